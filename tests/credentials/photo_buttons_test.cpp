// The athletes window's photo buttons: remove and choose.
#include "PhotoFixture.h"

#include <QFile>
#include <QMessageBox>

using namespace athletes;
using namespace credentials_test;

namespace {

using PhotoButtons = PhotoTest;

// Compares two sources of a photo: 111.jpg is found through the athlete's document number with
// nothing stored, while x.jpg is named in the athlete's row. Only the second can be taken away
// with the button.
TEST_F(PhotoButtons, RemoveGivesBackTheDocumentNumberPhoto)
{
    insertAthlete("ARG", "111", "Con Foto");
    insertAthlete("ARG", "222", "Foto Elegida");
    ASSERT_TRUE(execSql("UPDATE atleta SET foto = 'x.jpg' WHERE Num_dni = '222'"));
    picture(photoPath("111.jpg"));
    picture(photoPath("x.jpg"));

    FormAtle& w = modify("Con Foto");
    EXPECT_EQ(w.boxText(BoxPhoto), "111.jpg");
    w.CmdEliFot->click();
    EXPECT_EQ(w.boxText(BoxPhoto), "111.jpg") << "a document-number photo cannot be removed";
    EXPECT_TRUE(showsPicture(w));
    // Leaves the first edit without saving, so that the next athlete can be searched for and
    // modified in the same window.
    w.CmdCan->trigger();

    search(w, "Foto Elegida");
    w.CmdMod->trigger();
    w.CmdEliFot->click();
    EXPECT_EQ(w.boxText(BoxPhoto), "Falla.gif");
    EXPECT_FALSE(showsPicture(w));
    EXPECT_EQ(scalar("SELECT foto FROM atleta WHERE Num_dni = '222'")->toString(), "x.jpg")
        << "stored by the save only";
    // The answer is set up before the save, because the message window opens while the save is
    // still running.
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(scalar("SELECT foto FROM atleta WHERE Num_dni = '222'")->toString(), "Falla.gif");
}

TEST_F(PhotoButtons, TheChooserTakesAPictureOfThePhotoFolder)
{
    insertAthlete("ARG", "111", "Perez Juan");
    picture(photoPath("2019/x.jpg"), "JPG");
    picture(db.baseFolder() + "fuera.jpg", "JPG");
    // A text file with a picture's extension: it passes as a choice by its name and folder, and
    // fails only when it is loaded.
    QFile text(photoPath("texto.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no es una foto");
    text.close();
    const QString outside = shown(QString::fromUtf8(
        "La foto elegida no está en la carpeta Atletas de la base: cópiela allí y elíjala de "
        "nuevo."));
    ASSERT_TRUE(execSql("UPDATE atleta SET foto = 'antes.jpg'"));
    picture(photoPath("antes.jpg"));

    // The name in the box and the picture on show are expected separately. For texto.jpg the name
    // becomes kNoPhoto while a picture is still shown, and the error box appears instead of the
    // message window.
    const struct {
        QString chosen;
        QString photo;
        bool picture;
        QString message;    // in the message window
        bool error = false; // "error:" box
    } cases[] = {
        {photoPath("2019/x.jpg"), "2019/x.jpg", true, {}},
        {db.baseFolder() + "fuera.jpg", kNoPhoto, false, outside},
        {"", kNoPhoto, false, {}},
        {photoPath("texto.jpg"), kNoPhoto, true, {}, true},
    };
    FormAtle& w = modify("Perez Juan");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // Each case starts again from antes.jpg, both in the box and on show, so its result cannot
        // come from the case before.
        w.setBoxText(BoxPhoto, "antes.jpg");
        w.Existe_Foto();
        seams.fileAnswers = {c.chosen};
        seams.fileCaptions.clear();
        messages.clear();
        if (!c.message.isEmpty())
            answerNext();
        QString errorText;
        if (c.error)
            seams.onNext<QMessageBox>([&errorText](QMessageBox& box) {
                errorText = box.text();
                return int(QMessageBox::Ok);
            });
        w.CmdExa->click();
        EXPECT_EQ(seams.fileCaptions, QStringList{"SELECCIONE LA FOTO DEL ATLETA"});
        EXPECT_EQ(w.boxText(BoxPhoto), c.photo);
        EXPECT_EQ(showsPicture(w), c.picture);
        // value(0) gives an empty string when no message was recorded, which matches the cases
        // that expect none.
        EXPECT_EQ(messages.value(0), c.message);
        EXPECT_EQ(errorText.startsWith("error:"), c.error) << errorText.toStdString();
    }
    EXPECT_EQ(storedPhoto(), "antes.jpg") << "nothing stored while editing";
}

// Cancelling clears a chosen photo, as the empty answer in the table above shows, but a photo
// found by document number must stay.
TEST_F(PhotoButtons, ACancelledChooserKeepsADocumentNumberPhoto)
{
    insertAthlete("ARG", "111", "Perez Juan");
    picture(photoPath("111.png"));
    FormAtle& w = modify("Perez Juan");
    seams.fileAnswers = {""};
    w.CmdExa->click();
    EXPECT_EQ(w.boxText(BoxPhoto), "111.png");
    EXPECT_TRUE(showsPicture(w));
}

} // namespace
