// The photo store: which names of `foto` stay inside the photo folder, what the photo
// search makes of a document number and `foto`, and the chooser's names.
#include "athletes/AthletePhotos.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace athletes;

namespace {

class PhotoStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        for (const char* name : {"n.jpg", "n.gif", "m.jpg", "2019/x.jpg"})
            picture(photoPath(name));
        picture(db.baseFolder() + "fuera.jpg");
        QDir().mkpath(photoPath("carpeta.jpg"));
    }
    static void picture(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }
    testing_support::TempDatabase db;
};

TEST_F(PhotoStore, NamesFromOutsideStayInsideThePhotoFolder)
{
    const struct {
        const char* photo;
        std::optional<QString> name;
    } cases[] = {
        {"a1.jpg", "a1.jpg"},
        {"2019\\a1.jpg", "2019/a1.jpg"},
        {"./2019//a1.jpg", "2019/a1.jpg"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"/", std::nullopt},
        {"../x.jpg", std::nullopt},
        {"2019/../../x.jpg", std::nullopt},
        {"a\\..\\..\\x", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\servidor\\fotos\\x.jpg", std::nullopt},
        {"C:\\Velmarok\\Atletas\\x.jpg", std::nullopt},
        {"x\n.jpg", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(photoFolderName(QString::fromUtf8(c.photo)), c.name) << c.photo;
}

TEST_F(PhotoStore, SearchByDocumentNumberThenByTheNameInFoto)
{
    const QString absolute = db.baseFolder() + "fuera.jpg";
    const struct {
        QString document;
        QString photo;
        PhotoSearch expected;
    } cases[] = {
        // A document-number photo wins over `foto`; of n.jpg and n.gif the GIF.
        {"n", "m.jpg", {PhotoSearch::Found, "n.gif", photoPath("n.gif")}},
        {"n", "Falla.gif", {PhotoSearch::Found, "n.gif", photoPath("n.gif")}},
        // Without one, the chosen file stands, in a sub-folder too, "\" as written on Windows.
        {"z", "2019/x.jpg", {PhotoSearch::Found, "2019/x.jpg", photoPath("2019/x.jpg")}},
        {"z", "2019\\x.jpg", {PhotoSearch::Found, "2019\\x.jpg", photoPath("2019/x.jpg")}},
        {"z", "m.jpg", {PhotoSearch::Found, "m.jpg", photoPath("m.jpg")}},
        // The no-photo value in any case shows the notice and stays as it is.
        {"z", "Falla.gif", {PhotoSearch::NoPhoto, "Falla.gif", {}}},
        {"z", "FALLA.GIF", {PhotoSearch::NoPhoto, "FALLA.GIF", {}}},
        // Nothing to show: the no-photo value.
        {"z", "nada.jpg", {PhotoSearch::Missing, kNoPhoto, {}}},
        {"z", "", {PhotoSearch::Missing, kNoPhoto, {}}},
        {"z", "carpeta.jpg", {PhotoSearch::Missing, kNoPhoto, {}}},
        {"z", "../fuera.jpg", {PhotoSearch::Missing, kNoPhoto, {}}},
        {"z", absolute, {PhotoSearch::Missing, kNoPhoto, {}}},
        // A number that is no plain file name is not searched by.
        {"../fuera", "", {PhotoSearch::Missing, kNoPhoto, {}}},
        // The number exactly as stored: blanks around it find no "n" photo.
        {" n ", "m.jpg", {PhotoSearch::Found, "m.jpg", photoPath("m.jpg")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchPhoto(c.document, c.photo), c.expected)
            << c.document.toStdString() << " / " << c.photo.toStdString();
}

TEST_F(PhotoStore, TheChooserTakesOnlyFilesOfThePhotoFolder)
{
    const QString folder = photoFolder();
    const struct {
        QString chosen;
        std::optional<QString> name;
    } cases[] = {
        {folder + "/2019/x.jpg", "2019/x.jpg"},
        {folder + "/m.jpg", "m.jpg"},
        {folder + "/2019/../m.jpg", "m.jpg"},
        {db.baseFolder() + "fuera.jpg", std::nullopt},
        {folder + "/../fuera.jpg", std::nullopt},
        {folder + "2/x.jpg", std::nullopt}, // "Atletas2" only begins like the folder
        {folder, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosenPhotoName(c.chosen), c.name) << c.chosen.toStdString();
}

TEST_F(PhotoStore, PicturesAreReadByTheirContent)
{
    QImage bitmap(5, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    ASSERT_TRUE(bitmap.save(photoPath("bmp.jpg"), "BMP"));
    int error = -1;
    EXPECT_EQ(readPhoto(photoPath("bmp.jpg"), &error).size(), QSize(5, 2));
    EXPECT_EQ(error, 0);

    QFile text(photoPath("texto.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no es una foto\n");
    text.close();
    EXPECT_TRUE(readPhoto(text.fileName(), &error).isNull());
    EXPECT_NE(error, 0);
    EXPECT_TRUE(readPhotoWithin(text.fileName(), QSize(10, 10), &error).isNull());
    EXPECT_NE(error, 0);
}

// Read within a size: a larger photo comes down to it, proportions kept, whatever its
// format; a smaller one stays as it is.
TEST_F(PhotoStore, APhotoIsReadWithinASize)
{
    QImage photo(800, 400, QImage::Format_RGB32);
    photo.fill(Qt::green);
    for (const char* format : {"JPEG", "PNG", "BMP"})
        ASSERT_TRUE(photo.save(photoPath(QStringLiteral("grande.%1").arg(format)), format));
    for (const char* format : {"JPEG", "PNG", "BMP"})
        EXPECT_EQ(
            readPhotoWithin(photoPath(QStringLiteral("grande.%1").arg(format)), QSize(200, 200))
                .size(),
            QSize(200, 100))
            << format;
    EXPECT_EQ(readPhotoWithin(photoPath("grande.PNG"), QSize(1000, 1000)).size(), QSize(800, 400));
}

} // namespace
