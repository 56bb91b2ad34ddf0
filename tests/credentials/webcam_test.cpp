// The webcam window on pictures handed in by the test, the settings file it reads, and
// once on the real camera source of a machine without a camera.
#include "PhotoFixture.h"
#include "credentials/CaptureSettings.h"
#include "credentials/FormCapImg.h"
#include "credentials/FrameSource.h"
#include "platform/Files.h"

#include <QAction>
#include <QCameraDevice>
#include <QFile>
#include <QImageReader>
#include <QInputDialog>
#include <QMediaDevices>
#include <QPushButton>
#include <QTimer>

using namespace athletes;
using namespace credentials;
using namespace credentials_test;

namespace {

// Pictures and formats as the test gives them.
class HandedFrames : public FrameSource {
public:
    QString name() const override { return QStringLiteral("Cámara de prueba"); }
    QStringList formats() const override { return offered; }
    int currentFormat() const override { return chosen; }
    void setFormat(int index) override { chosen = index; }
    // Frames arrive only when a test calls this, so a test decides exactly which picture comes
    // before a timer tick and which after.
    void send(const QImage& frame) { emit frameArrived(frame); }

    QStringList offered;
    // Stays at -1 until a format is set, so a test can tell a real choice of the first format, 0,
    // from no choice.
    int chosen = -1;
};

class Webcam : public PhotoTest {
protected:
    void SetUp() override
    {
        PhotoTest::SetUp();
        // The maker runs when the window asks for its source, so a test has to fill `offered`
        // before it opens the window. Ownership goes to the caller with the returned pointer.
        // `frames` only observes the source and is meant for use inside the window's handler.
        setFrameSourceMaker([this] {
            auto source = std::make_unique<HandedFrames>();
            source->offered = offered;
            frames = source.get();
            return source;
        });
    }
    void TearDown() override
    {
        // The maker captures this fixture, so it has to be taken out before the fixture is
        // destroyed. An empty maker brings back the real camera source.
        setFrameSourceMaker({});
        PhotoTest::TearDown();
    }
    // The webcam button; `use` drives the window and gives its result.
    void openWebcam(FormAtle& w, std::function<int(FormCapImg&)> use)
    {
        // The handler must be registered before the click, because the window is opened and
        // finished within it.
        seams.onNext<FormCapImg>(std::move(use));
        w.CmdWeb->click();
    }
    static QImage frame(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    static void writeSettings(const QByteArray& text)
    {
        // The file is closed when the function ends, so the text is completely written before a
        // window reads it.
        QFile file(shell::dataFile(platform::files::kCaptureSettings));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QStringList offered;
    HandedFrames* frames = nullptr;
};

// Commas and line breaks both separate items, and blanks around a number are ignored: "1\n2, 40
// \n4" gives 40. The third item must be a whole number from 0 to 65535. Anything else, such as
// 2.5, -5, 65536 or a missing item, gives the default interval.
TEST(CaptureSettings, TheThirdItemIsTheStillPictureInterval)
{
    const struct {
        const char* text;
        int interval;
    } cases[] = {
        {"1,2,250,4", 250},
        {"1.5\r\n2.5\r\n250\r\n4\r\n", 250},
        {"1\n2, 40 \n4", 40},
        {"1,2,0,4", 0},
        {"1,2,65535,4", 65535},
        {"", kDefaultRefreshMs},
        {"1,2", kDefaultRefreshMs},
        {"1,2,,4", kDefaultRefreshMs},
        {"1,2,x,4", kDefaultRefreshMs},
        {"1,2,2.5,4", kDefaultRefreshMs},
        {"1,2,-5,4", kDefaultRefreshMs},
        {"1,2,65536,4", kDefaultRefreshMs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refreshIntervalOf(QString::fromUtf8(c.text)), c.interval) << c.text;
}

TEST_F(Webcam, TheCaptureSavesAJpegUnderTheNumberAndShowsIt)
{
    // The number with blanks around it: file and photo name go without them.
    for (const QString& document : {QStringLiteral("123"), QStringLiteral(" 123 ")}) {
        SCOPED_TRACE(document.toStdString());
        ASSERT_TRUE(execSql("DELETE FROM atleta"));
        insertAthlete("ARG", document, "Perez Juan");
        picture(photoPath("123.png"));
        picture(photoPath("123.gif"), "PNG");
        // PNG data under a .jpg name: when the format is later read as "jpeg", the file must have
        // been written anew and not merely left in place.
        picture(photoPath("123.jpg"), "PNG"); // replaced

        FormAtle& w = modify("Perez Juan");
        openWebcam(w, [this](FormCapImg& cam) {
            frames->send(frame(64, 48));
            // The tick takes the latest frame as the still picture, and the capture saves that
            // still. The 32 x 32 frame sent afterwards has no tick of its own, so the saved file
            // must measure 64 x 48.
            cam.Timer1_Timer();
            frames->send(frame(32, 32)); // after the timer: not the picture saved
            cam.CmdCap->click();
            return cam.result();
        });
        QImageReader saved(photoPath("123.jpg"));
        EXPECT_EQ(saved.format(), "jpeg");
        EXPECT_EQ(saved.size(), QSize(64, 48));
        // The capture also removes the number's photos of other types, leaving 123.jpg as the one
        // file for that athlete.
        EXPECT_FALSE(QFile::exists(photoPath("123.png")));
        EXPECT_FALSE(QFile::exists(photoPath("123.gif")));
        EXPECT_EQ(w.boxText(BoxPhoto), "123.jpg");
        EXPECT_TRUE(showsPicture(w));
        answerNext();
        w.CmdGua->trigger();
        EXPECT_EQ(storedPhoto(), "123.jpg");
        // Unloads the window so that the second document number starts with a new one.
        athletes::unloadFormAtle();
    }
}

// Each case breaks one condition: no picture has arrived, the number contains a path separator, or
// the number is empty. Each must give its own message, keep the window open and leave the photo
// name as it was.
TEST_F(Webcam, NothingIsSavedWithoutAPictureOrANumberThatNamesAFile)
{
    insertAthlete("ARG", "123", "Sin Imagen");
    insertAthlete("ARG", "a/b", "Barra");
    insertAthlete("ARG", "", "Sin Numero");
    picture(photoPath("123.jpg"));
    const struct {
        const char* name;
        bool frame;
        QString message;
    } cases[] = {
        {"Sin Imagen", false,
         QString::fromUtf8("Todavía no llegó ninguna imagen de la cámara. No se guardó la foto.")},
        {"Barra", true,
         QString::fromUtf8("El Nº de Documento \"a/b\" no puede ser el nombre de un archivo. No "
                           "se guardó la foto.")},
        {"Sin Numero", true,
         QString::fromUtf8("La foto se guarda con el Nº de Documento del atleta y está vacío. "
                           "No se guardó la foto.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormAtle& w = modify(c.name);
        const QString before = w.boxText(BoxPhoto);
        messages.clear();
        openWebcam(w, [this, &c](FormCapImg& cam) {
            if (c.frame) {
                frames->send(frame(8, 8));
                // Without this tick the frame would have arrived but not become the still picture,
                // and the case would fail for lack of a picture instead of for its number.
                cam.Timer1_Timer();
            }
            answerNext();
            cam.CmdCap->click();
            // An accepted dialog would have closed with another result, so Rejected here means
            // that the refused capture did not finish the window.
            EXPECT_EQ(cam.result(), QDialog::Rejected) << "the window stays open";
            return QDialog::Rejected; // closed by its close box
        });
        EXPECT_EQ(messages, QStringList{shown(c.message)});
        EXPECT_EQ(w.boxText(BoxPhoto), before);
        // Ends the edit without saving, so that the next case can modify another athlete.
        w.CmdCan->trigger();
    }
    // The fixture wrote this file as PNG in spite of its name, so a capture that had replaced it
    // would show up as "jpeg".
    EXPECT_EQ(QImageReader(photoPath("123.jpg")).format(), "png") << "the photo is untouched";
    EXPECT_EQ(QDir(photoFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"123.jpg"});
    EXPECT_FALSE(QFile::exists(db.baseFolder() + "a")) << "nothing outside the folder";
}

TEST_F(Webcam, AFailedWriteIsReportedAndLeavesThePhotoName)
{
    insertAthlete("ARG", "123", "Perez Juan");
    // A folder with the photo's own name makes the write fail without depending on file
    // permissions.
    ASSERT_TRUE(QDir().mkpath(photoPath("123.jpg"))); // a folder where the photo would go
    FormAtle& w = modify("Perez Juan");
    openWebcam(w, [this](FormCapImg& cam) {
        frames->send(frame(8, 8));
        cam.Timer1_Timer();
        answerNext();
        cam.CmdCap->click();
        return QDialog::Rejected;
    });
    ASSERT_EQ(messages.size(), 1);
    // Only the beginning is compared, because the reason for the failure follows it. The last
    // character of the expected text is cut off before the comparison.
    EXPECT_TRUE(messages[0].startsWith(shown("No se pudo guardar la foto 123.jpg en la carpeta "
                                             "Atletas: ")
                                           .chopped(1)))
        << messages[0].toStdString();
    EXPECT_EQ(w.boxText(BoxPhoto), kNoPhoto);
}

// Opens the window three times with different settings and formats. Each opening reads the
// settings file and the offered formats afresh, so both are changed between openings.
TEST_F(Webcam, TheWindowTakesItsIntervalAndOffersFormatsOnlyToChooseFrom)
{
    insertAthlete("ARG", "123", "Perez Juan");
    FormAtle& w = modify("Perez Juan");
    openWebcam(w, [](FormCapImg& cam) {
        EXPECT_EQ(cam.windowTitle(), "Capturar Imagen de la Webcam");
        EXPECT_TRUE(cam.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(cam.CamaraNombre->text(), QString::fromUtf8("Cámara de prueba"));
        EXPECT_EQ(cam.Timer1->interval(), kDefaultRefreshMs) << "no settings file";
        EXPECT_TRUE(cam.Timer1->isActive());
        EXPECT_FALSE(cam.mnuFormat->isEnabled()) << "no format to choose";
        return QDialog::Rejected;
    });

    writeSettings("1,2,0,4\r\n");
    offered = {"640 x 480, 30 fps, YUYV"};
    openWebcam(w, [](FormCapImg& cam) {
        // An interval of 0 turns the timer off; it does not mean a tick as often as possible.
        EXPECT_FALSE(cam.Timer1->isActive()) << "0: never";
        EXPECT_FALSE(cam.mnuFormat->isEnabled()) << "one format";
        return QDialog::Rejected;
    });

    writeSettings("1,2,250,4\r\n");
    offered = {"640 x 480, 30 fps, YUYV", "1280 x 720, 10 fps, YUYV"};
    openWebcam(w, [this](FormCapImg& cam) {
        EXPECT_EQ(cam.Timer1->interval(), 250);
        EXPECT_TRUE(cam.mnuFormat->isEnabled());
        // The format dialog opens inside the trigger below, so its answer has to be registered
        // first. Choosing the second text must reach the source as index 1.
        seams.onNext<QInputDialog>([](QInputDialog& choice) {
            EXPECT_EQ(choice.comboBoxItems(),
                      QStringList({"640 x 480, 30 fps, YUYV", "1280 x 720, 10 fps, YUYV"}));
            choice.setTextValue("1280 x 720, 10 fps, YUYV");
            return int(QDialog::Accepted);
        });
        cam.mnuFormat->trigger();
        EXPECT_EQ(frames->chosen, 1);
        return QDialog::Rejected;
    });
    EXPECT_EQ(w.boxText(BoxPhoto), kNoPhoto) << "closing saves nothing";
}

// The real camera source (Qt Multimedia on GStreamer) on a machine without a camera: the
// window opens, offers no format and refuses to capture.
class HeavyWebcam : public Webcam {
protected:
    // Clears the maker after the base class has installed its own, so the window builds the real
    // source. `frames` stays null here, and tests of this class must not use it.
    void SetUp() override
    {
        Webcam::SetUp();
        setFrameSourceMaker({});
    }
};

TEST_F(HeavyWebcam, TheCameraSourceWithoutACameraRefusesToCapture)
{
    // The expectations hold only on a machine without a camera, so with one connected the test is
    // skipped and does not fail.
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "a camera is connected";
    insertAthlete("ARG", "123", "Perez Juan");
    FormAtle& w = modify("Perez Juan");
    openWebcam(w, [this](FormCapImg& cam) {
        EXPECT_FALSE(cam.mnuFormat->isEnabled());
        EXPECT_EQ(cam.CamaraNombre->text(), "");
        EXPECT_EQ(cam.Camara->text(), QString::fromUtf8("No se encontró una cámara"));
        // Grabbing the window makes it paint itself, which has to work even though no picture ever
        // arrived.
        EXPECT_FALSE(cam.grab().isNull());
        answerNext();
        cam.CmdCap->click();
        return cam.result();
    });
    // The refusal is the same as with a handed source that has sent no frame, so a lacking camera
    // needs no message of its own at capture.
    EXPECT_EQ(messages,
              QStringList{shown(QString::fromUtf8("Todavía no llegó ninguna imagen de la cámara. "
                                                  "No se guardó la foto."))});
    EXPECT_FALSE(QFile::exists(photoPath("123.jpg")));
}

} // namespace
