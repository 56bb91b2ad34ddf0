// Personalisation: title, logo and language, stored and applied to the running program.
#include "platform/db/Sql.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/FormPer.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/QtTranslations.h"
#include "shell/Register.h"
#include "shell/StartUp.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace shell;
using platform::execSql;
using platform::scalar;

namespace {

class PersonalisationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        clearLaunchers();
        registerWindows();
        ASSERT_TRUE(testing_support::writeTranslations(
            "Español,Spanish\r\nEspañol2,Spanish 2\r\nIngles,English\r\n"
            "Portugues,Portuguese\r\nSe han guardado con éxito,Saved\r\n"));
    }
    void TearDown() override { clearLaunchers(); }

    // Queues the personalisation window (driven by `drive`) and the notice after it.
    void onPersonalisation(std::function<void(FormPer&)> drive)
    {
        seams.onNext<FormPer>([drive](FormPer& w) {
            drive(w);
            return int(QDialog::Rejected);
        });
    }
    void expectNotice(QString* text)
    {
        seams.onNext<FormAten>([text](FormAten& box) {
            *text = box.men();
            return int(QDialog::Rejected);
        });
    }
    QString stored(const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM parametro").arg(column))->toString();
    }

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
};

} // namespace

TEST_F(PersonalisationTest, SavingStoresTheSpanishLanguageNameAndAppliesTitleAndLanguage)
{
    const struct {
        const char* uiLanguage;
        const char* shownAtOpening;
        int pick; // item chosen
        const char* title;
        const char* storedLanguage;
        const char* storedTitle;
        const char* notice;
    } cases[] = {
        // Another language: the notice says that the open windows change at the next start.
        {"Español", "Español", 2, "   ", "Ingles", " Velmarok-Version 5.6",
         "Saved Successfully. The Open Windows (the Main One Too) Change Language When The "
         "Program Starts Again"},
        {"Ingles", "English", 1, "", "Español2", " Velmarok -Versión 5.6",
         "Se Han Guardado Con Éxito. Las Ventanas Abiertas (también La Principal) Cambian De "
         "Idioma Al Volver A Iniciar El Programa"},
        {"Ingles", "English", 3, "Copa Sur ", "Portugues", "Copa Sur ",
         "Salvo Com Sucesso. As Janelas Abertas (também A Principal) Mudam De Idioma Ao Iniciar "
         "O Programa De Novo"},
        // The same language: the plain notice.
        {"Portugues", "Português", 3, "", "Portugues", "", "Salvo Com Sucesso"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLanguage);
        mod().Idioma_Actual = QString::fromUtf8(c.uiLanguage);
        execSql("UPDATE parametro SET titulo_sistema = 'Copa Vieja', logo = '/no/logo.jpg'");
        FormMenWindow men;
        men.load();
        const QString logo = FormMen().LogSis;
        QString shownLanguage, shownTitle, notice;
        onPersonalisation([&](FormPer& w) {
            shownLanguage = w.List_Idi->currentText();
            shownTitle = w.TxtTit->text();
            w.List_Idi->setCurrentIndex(c.pick);
            w.TxtTit->setText(QString::fromUtf8(c.title));
            w.CmdApl->trigger();
        });
        expectNotice(&notice);
        men.Perso->trigger();

        EXPECT_EQ(shownLanguage, QString::fromUtf8(c.shownAtOpening));
        EXPECT_EQ(shownTitle, "Copa Vieja");
        EXPECT_EQ(stored("idioma"), QString::fromUtf8(c.storedLanguage));
        EXPECT_EQ(stored("titulo_sistema"), QString::fromUtf8(c.storedTitle));
        EXPECT_EQ(stored("logo"), logo);
        EXPECT_EQ(scalar("SELECT count(*) FROM parametro")->toInt(), 1);
        EXPECT_EQ(men.windowTitle(), QString::fromUtf8(c.storedTitle));
        EXPECT_EQ(mod().Idioma_Actual, QString::fromUtf8(c.storedLanguage));
        EXPECT_EQ(notice, QString::fromUtf8(c.notice)) << "shown in the new language";
    }
}

TEST_F(PersonalisationTest, OnlyTheListedLanguagesCanBeChosen)
{
    // A language stored before (by hand, or by an older version) that is not listed.
    mod().Idioma_Actual = "Klingon";
    execSql("UPDATE parametro SET idioma = 'Klingon', titulo_sistema = 'Copa'");
    FormPer w;
    EXPECT_FALSE(w.List_Idi->isEditable()) << "no language can be typed in";
    EXPECT_EQ(w.List_Idi->currentIndex(), -1);
    EXPECT_EQ(w.List_Idi->count(), 4);
    QString notice;
    expectNotice(&notice);
    w.CmdApl->trigger();
    EXPECT_EQ(notice, "Elija El Idioma De La Lista");
    EXPECT_EQ(stored("idioma"), "Klingon") << "nothing saved";
    EXPECT_EQ(stored("titulo_sistema"), "Copa");

    // It does not survive a restart either.
    EXPECT_EQ(languageOfSettings(), QString::fromUtf8("Español"));
    execSql("UPDATE parametro SET idioma = '  ingles '");
    EXPECT_EQ(languageOfSettings(), "Ingles");
    execSql("UPDATE parametro SET idioma = NULL");
    EXPECT_EQ(languageOfSettings(), QString::fromUtf8("Español"));
}

TEST_F(PersonalisationTest, QtsOwnDialogsSpeakTheChosenLanguage)
{
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    EXPECT_EQ(qtTranslationFile(QString::fromUtf8("Español")), "qtbase_es");
    EXPECT_EQ(qtTranslationFile(QString::fromUtf8("español2")), "qtbase_es");
    EXPECT_EQ(qtTranslationFile("Ingles"), "qtbase_en");
    EXPECT_EQ(qtTranslationFile("Portugues"), "qtbase_pt_BR");
    EXPECT_EQ(qtTranslationFile(""), "qtbase_es");
    EXPECT_EQ(qtTranslationFile("Klingon"), "");

    ASSERT_TRUE(useQtTranslations(QString::fromUtf8("Español")))
        << "Qt's translations are installed by tools/setup";
    EXPECT_EQ(cancel(), "Cancelar");
    EXPECT_EQ(lookIn(), "Ver en:");
    ASSERT_TRUE(useQtTranslations("Portugues"));
    EXPECT_EQ(cancel(), "Cancelar");
    EXPECT_EQ(lookIn(), "Procurar em:");

    // Saving the language in the personalisation window changes them at once.
    FormPer w;
    w.List_Idi->setCurrentIndex(2); // "Ingles"
    QString notice;
    expectNotice(&notice);
    w.CmdApl->trigger();
    EXPECT_EQ(cancel(), "Cancel");
    EXPECT_EQ(lookIn(), "Look in:");
    EXPECT_FALSE(useQtTranslations("Klingon"));
    EXPECT_EQ(lookIn(), "Look in:");
    useQtTranslations(QString::fromUtf8("Español"));
}

TEST_F(PersonalisationTest, LogoChangesOnlyWhenAFileIsChosen)
{
    const QString picture = db.baseFolder() + "escudo.bmp";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    const QString notAPicture = db.baseFolder() + "notas.jpg";
    {
        QFile f(notAPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    execSql("UPDATE parametro SET logo = '/no/logo.jpg'");
    FormMenWindow men;
    men.load();
    const QString fallback = db.baseFolder() + "falla.jpg";
    ASSERT_EQ(FormMen().LogSis, fallback);
    ASSERT_TRUE(men.Ani->pixmap().isNull());

    QStringList logos;
    QString notice;
    onPersonalisation([&](FormPer& w) {
        FormMen().LogSis = "/before/any/choice.jpg";
        for (const QString& answer : {QString(), picture, QString(), notAPicture}) {
            seams.fileAnswers.push_back(answer);
            w.CmdCamLog->trigger();
            logos << FormMen().LogSis;
            if (answer == picture) {
                EXPECT_FALSE(w.LogSis->pixmap().isNull());
                w.CmdApl->trigger();
            }
        }
    });
    expectNotice(&notice);
    men.Perso->trigger();

    EXPECT_EQ(logos, QStringList({"/before/any/choice.jpg", picture, picture, fallback}))
        << "cancelling keeps the logo; an unreadable picture gives the fallback";
    EXPECT_EQ(seams.fileCaptions.first(), "Elegir Logo del Sistema");
    EXPECT_EQ(stored("logo"), picture);
    EXPECT_FALSE(men.Ani->pixmap().isNull()) << "the main window shows the saved logo";
}

TEST_F(PersonalisationTest, AddsTheSettingsRowWhenTheTableIsEmptyAndReportsAFailedSave)
{
    execSql("DELETE FROM parametro");
    QString notice;
    {
        FormPer w;
        EXPECT_EQ(w.TxtTit->text(), "");
        EXPECT_EQ(w.List_Idi->currentText(), QString::fromUtf8("Español"));
        w.TxtTit->setText("Torneo");
        expectNotice(&notice);
        w.CmdApl->trigger();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM parametro")->toInt(), 1);
    EXPECT_EQ(stored("titulo_sistema"), "Torneo");
    EXPECT_EQ(stored("idioma"), QString::fromUtf8("Español"));

    execSql("DROP TABLE parametro");
    FormPer w;
    w.List_Idi->setCurrentIndex(2);
    expectNotice(&notice);
    w.CmdApl->trigger();
    EXPECT_TRUE(notice.startsWith("No Se Han Podido Guardar Los Cambios")) << notice.toStdString();
    EXPECT_EQ(mod().Idioma_Actual, QString::fromUtf8("Español")) << "nothing applied";
}
