// Sign-in: the login window, its three strikes, profiles, the first password of the
// built-in account, and what the main menu gets from this folder.
#include "SigninFixture.h"

#include "platform/ui/MenuBarKeys.h"
#include "shell/FormMenWindow.h"
#include "shell/StartUp.h"
#include "signin/Accounts.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/FormUsu.h"
#include "signin/LeaveChecks.h"
#include "signin/Register.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace signin;
using shell::FormMenWindow;

namespace {

class LoginTest : public signin_testing::SigninTest {
protected:
    void SetUp() override
    {
        SigninTest::SetUp();
        registerWindows();
        addAccount("ANA", "Clave1", "Administrador");
    }

    struct MainWindowSeen {
        bool shown = false;
        bool securityVisible = false;
        bool securityEnabled = false; // any of the four
        bool accountsEnabled = false;
        bool timerRunning = false;
        QStringList log;
    };
    // Records the main window when it shows, then closes it.
    void expectMainWindow(MainWindowSeen& seen)
    {
        seams.onNext<FormMenWindow>([&seen](FormMenWindow& men) {
            seen.shown = true;
            seen.securityVisible = true;
            for (QAction* a : {men.GenCopSeg, men.ResCoSeg, men.Usuar, men.VisSuc}) {
                seen.securityVisible &= a->isVisible();
                seen.securityEnabled |= a->isEnabled();
            }
            seen.accountsEnabled = men.Usuar->isEnabled() && men.VisSuc->isEnabled();
            seen.timerRunning = men.Tiempo->isActive() && shell::FormMen().a == 1;
            seen.log = logRows();
            men.Tiempo->stop();
            return int(QDialog::Accepted);
        });
    }
    // "ANA" and a wrong password typed by the keyboard into the login window shown: refused,
    // the notice answered as the test scripted it, then the window active again as the
    // desktop gives it back, the focus in the password box.
    static void typeAWrongPassword(FormIng& w)
    {
        testing_support::showActive(w);
        testing_support::typeKeys("ANA");
        testing_support::key(Qt::Key_Return);
        ASSERT_TRUE(testing_support::focusOn(w.txtContra));
        testing_support::typeKeys("clave1");
        testing_support::key(Qt::Key_Return);
        testing_support::showActive(w);
        ASSERT_TRUE(testing_support::focusOn(w.txtContra));
    }
    // Runs the login window as the splash does; `drive` acts on it while it shows.
    int runLogin(const std::function<void(FormIng&)>& drive)
    {
        int result = -1;
        seams.onNext<FormIng>([&](FormIng& w) {
            drive(w);
            result = w.result();
            return result;
        });
        // The login window comes first, whatever else was scripted already.
        seams.modalHandlers.push_front(std::move(seams.modalHandlers.back()));
        seams.modalHandlers.pop_back();
        shell::openLoginWindow();
        return result;
    }
    static void press(FormIng& w, const QString& name, const QString& password)
    {
        w.TxtUsu->setEditText(name);
        w.txtContra->setText(password);
        w.cmdIngresar->click();
    }
};

} // namespace

TEST_F(LoginTest, EachAttemptSignsInOrIsRefusedWithItsNoticeAndLogRow)
{
    struct Case {
        QString name, password;
        QString notice;  // empty: signs in
        QString logRow;  // the row the attempt writes
        QString boxName; // what the boxes hold afterwards
        QString boxPassword;
    } cases[] = {
        {"ANA", "Clave1", "", "Ingresa al sistema|ANA", "", ""},
        {"ana", "Clave1", "", "Ingresa al sistema|ANA", "", ""}, // the name as stored
        {"ANA", "clave1", "Contraseña errónea", "***ingresa una contraseña equivocada***|", "ANA",
         " "},
        {"PEDRO", "Clave1", "Nombre de usuario inexistente",
         "Ingresa un nombre de usuario inexistente|", " ", " "},
        {"", "Clave1", "Debe ingresar un nombre de usuario", "No ingresa el nombre de usuario|", "",
         "Clave1"},
        {"ANA", "", "Debe ingresar una contraseña", "No ingresa una contraseña|", "ANA", ""},
        {"ANA'--", "x", "Nombre de usuario inexistente",
         "Ingresa un nombre de usuario inexistente|", " ", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "/" + c.password.toStdString());
        platform::execSql("DELETE FROM Visor");
        resetSignedIn();
        shown.clear();
        const bool signsIn = c.notice.isEmpty();
        MainWindowSeen seen;
        if (signsIn)
            expectMainWindow(seen);
        else
            answerNotice();
        int failures = -1;
        QString boxName, boxPassword;
        const int result = runLogin([&](FormIng& w) {
            EXPECT_EQ(w.TxtUsu->count(), 2); // ADMINISTRADOR and ANA
            press(w, c.name, c.password);
            failures = w.intentos();
            boxName = w.TxtUsu->currentText();
            boxPassword = w.txtContra->text();
        });
        EXPECT_EQ(seen.shown, signsIn);
        EXPECT_EQ(result, signsIn ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(logRows(), QStringList{c.logRow});
        if (signsIn) {
            EXPECT_TRUE(shown.isEmpty());
            EXPECT_EQ(seen.log, QStringList{c.logRow}) << "logged before the main window shows";
            EXPECT_TRUE(seen.timerRunning);
            EXPECT_EQ(signedInProfile().usu, "ANA");
            EXPECT_EQ(signedInProfile().Per, "Administrador");
            EXPECT_EQ(shell::FormMen().usuario_login, "ANA");
        } else {
            EXPECT_EQ(shown, QStringList{asShown(c.notice)});
            EXPECT_EQ(failures, 1);
            EXPECT_EQ(boxName, c.boxName);
            EXPECT_EQ(boxPassword, c.boxPassword);
            EXPECT_TRUE(signedInProfile().usu.isEmpty());
        }
    }
}

TEST_F(LoginTest, ThirdPressEndsTheProgramEvenWithTheRightPassword)
{
    for (int i = 0; i < 3; ++i)
        answerNotice();
    const int result = runLogin([&](FormIng& w) {
        press(w, "ANA", "mala");
        press(w, "NADIE", "x");
        EXPECT_EQ(programEnds, 0);
        press(w, "ANA", "Clave1");
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(shown.last(), asShown("El Sistema se ha cerrado por seguridad"));
    EXPECT_EQ(logRows(), QStringList({"***ingresa una contraseña equivocada***|",
                                      "Ingresa un nombre de usuario inexistente|",
                                      "Sale del Sistema por Seguridad|"}));
    EXPECT_TRUE(signedInProfile().usu.isEmpty());
}

TEST_F(LoginTest, LeavingAnEmptyBoxIsRefusedWithoutCountingButTheMenuCounts)
{
    answerNotice();
    answerNotice();
    runLogin([&](FormIng& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.TxtUsu->setFocus();
        QTest::keyClick(w.TxtUsu->lineEdit(), Qt::Key_Return); // Enter leaves the empty box
        EXPECT_TRUE(testing_support::focusOn(w.TxtUsu));
        EXPECT_TRUE(w.checks->refused());
        EXPECT_EQ(w.intentos(), 0);
        EXPECT_TRUE(logRows().isEmpty());
        w.CmdOK->trigger(); // the menu moves no focus: the same empty box counts
        EXPECT_EQ(w.intentos(), 1);
        w.hide();
    });
    EXPECT_EQ(shown, QStringList({asShown("Debe ingresar un nombre de usuario"),
                                  asShown("Debe ingresar un nombre de usuario")}));
    EXPECT_EQ(logRows(), QStringList{"No ingresa el nombre de usuario|"});
}

TEST_F(LoginTest, TheKeyboardAloneSignsInAndChoosesTheFirstPassword)
{
    using testing_support::key;
    using testing_support::showActive;
    const auto type = testing_support::typeKeys;

    // The name, Enter, the password, Enter: signed in from the password box.
    MainWindowSeen seen;
    expectMainWindow(seen);
    runLogin([&](FormIng& w) {
        showActive(w);
        ASSERT_TRUE(testing_support::focusOn(w.TxtUsu));
        type("AN"); // the list completes it
        key(Qt::Key_Return);
        ASSERT_TRUE(testing_support::focusOn(w.txtContra));
        type("x");
        // Round to the user box again: its name is left as it is, so that the next key
        // edits it instead of replacing it.
        key(Qt::Key_Tab);
        EXPECT_TRUE(testing_support::focusOn(w.cmdIngresar));
        key(Qt::Key_Tab);
        ASSERT_TRUE(testing_support::focusOn(w.TxtUsu));
        EXPECT_FALSE(w.TxtUsu->lineEdit()->hasSelectedText());
        key(Qt::Key_Backspace);
        EXPECT_EQ(w.TxtUsu->currentText(), "AN");
        type("A");
        key(Qt::Key_Return);
        ASSERT_TRUE(testing_support::focusOn(w.txtContra));
        type("Clave1"); // entering the password box selected its text: this replaces it
        key(Qt::Key_Return);
    });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(signedInProfile().usu, "ANA");

    // The built-in account: Enter in its empty password box opens the first password's
    // window.
    resetSignedIn();
    bool asked = false;
    seams.onNext<FormCamCon>([&asked](FormCamCon& w) {
        asked = true;
        w.reject();
        return w.result();
    });
    runLogin([&](FormIng& w) {
        showActive(w);
        type("ADMINISTRADOR");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    });
    EXPECT_TRUE(asked);

    // Its "Aceptar", an item of the menu bar, is reached by the keyboard too.
    answerNotice();
    FormCamCon first(nullptr, kBuiltInAccount);
    first.load();
    showActive(first);
    ASSERT_TRUE(testing_support::focusOn(first.txtNueva));
    type("Nueva1");
    key(Qt::Key_Return);
    type("Nueva1");
    key(Qt::Key_F10);
    ASSERT_TRUE(testing_support::lit(first.CmdOK));
    EXPECT_EQ(platform::captionOf(first.CmdOK), "Aceptar");
    EXPECT_EQ(first.CmdOK->text(), "&Aceptar");
    key(Qt::Key_Return);
    EXPECT_EQ(first.result(), QDialog::Accepted);
    EXPECT_EQ(shown, QStringList{asShown("La contraseña se ha cambiado correctamente")});
    EXPECT_TRUE(verifyPassword("Nueva1", storedPassword(kBuiltInAccount)));
}

// After a refusal the notice is closed by the keyboard or the mouse, and the focus comes back
// to the box the refusal chose with the window's activation. The password box then has its
// one space selected, so that the password typed next replaces it; the user box leaves its
// space as it is.
TEST_F(LoginTest, AfterARefusalTheNextPasswordReplacesTheSpaceHoweverTheNoticeIsClosed)
{
    using testing_support::key;
    using testing_support::showActive;
    const auto type = testing_support::typeKeys;
    enum class Close { MenuEnter, Escape, Click, Letter };
    for (const Close how : {Close::MenuEnter, Close::Escape, Close::Click, Close::Letter}) {
        SCOPED_TRACE(int(how));
        resetSignedIn();
        seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
            shown << box.men();
            showActive(box);
            auto* bar = box.findChild<QMenuBar*>();
            switch (how) {
            case Close::MenuEnter: // F10 lights "Cancelar/Cerrar", the one item shown
                key(Qt::Key_F10);
                EXPECT_TRUE(testing_support::lit(box.cmdCerMen));
                key(Qt::Key_Return);
                break;
            case Close::Escape:
                key(Qt::Key_Escape);
                break;
            case Close::Click:
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->actionGeometry(box.cmdCerMen).center());
                break;
            case Close::Letter:
                testing_support::pressLetterOf(box.cmdCerMen);
                break;
            }
            EXPECT_FALSE(box.isVisible());
            return box.result();
        });
        MainWindowSeen seen;
        expectMainWindow(seen);
        QString left;
        runLogin([&](FormIng& w) {
            typeAWrongPassword(w);
            EXPECT_EQ(w.txtContra->selectedText(), " ");
            type("Clave1");
            left = w.txtContra->text();
            key(Qt::Key_Return);
        });
        EXPECT_EQ(shown.last(), asShown("Contraseña errónea"));
        EXPECT_EQ(left, "Clave1");
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(signedInProfile().usu, "ANA");
    }

    // An unknown name: the user box gets the focus back with its space unselected.
    answerNotice();
    runLogin([&](FormIng& w) {
        showActive(w);
        type("NADIE");
        key(Qt::Key_Return);
        type("x");
        key(Qt::Key_Return);
        showActive(w);
        ASSERT_TRUE(testing_support::focusOn(w.TxtUsu));
        EXPECT_EQ(w.TxtUsu->currentText(), " ");
        EXPECT_FALSE(w.TxtUsu->lineEdit()->hasSelectedText());
        w.reject();
    });
    EXPECT_EQ(shown.last(), asShown("Nombre de usuario inexistente"));
}

// After "Contraseña errónea" the password box holds one space: a click into it, rather than
// typing at once, selects that space, so that the right password typed next signs in; a
// password being typed is not selected by a click.
TEST_F(LoginTest, AClickIntoThePasswordBoxHoldingItsSpaceSelectsIt)
{
    using testing_support::key;
    const auto type = testing_support::typeKeys;
    const auto clickInto = [](QLineEdit* box, int x) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    };
    answerNotice();
    MainWindowSeen seen;
    expectMainWindow(seen);
    QString left;
    runLogin([&](FormIng& w) {
        typeAWrongPassword(w);
        for (const int x : {2, w.txtContra->width() - 4}) { // before the space and after it
            clickInto(w.txtContra, x);
            EXPECT_EQ(w.txtContra->selectedText(), " ") << x;
        }
        type("Clave1");
        clickInto(w.txtContra, 2);
        EXPECT_FALSE(w.txtContra->hasSelectedText()) << "a typed password keeps its caret";
        left = w.txtContra->text();
        key(Qt::Key_Return);
    });
    EXPECT_EQ(left, "Clave1");
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(signedInProfile().usu, "ANA");
}

TEST_F(LoginTest, OnlyTheAdministradorProfileKeepsTheSecurityMenus)
{
    struct Case {
        QString profile;
        bool security;
    } cases[] = {
        {"Administrador", true}, {"Limitado", false}, {"limitado", false}, {"Jefe", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile.toStdString());
        platform::execSql("DELETE FROM usuario WHERE Id_Usuario = 'LUIS'");
        addAccount("LUIS", "pw", c.profile);
        MainWindowSeen seen;
        expectMainWindow(seen);
        runLogin([&](FormIng& w) { press(w, "LUIS", "pw"); });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.securityVisible, c.security);
        EXPECT_EQ(seen.accountsEnabled, c.security);
        if (!c.security) {
            EXPECT_FALSE(seen.securityEnabled) << "no shortcut reaches a hidden item";
        }
        EXPECT_EQ(isAdministrator(), c.security);
        // No other way into the security windows either.
        if (c.security)
            seams.onNext<FormUsu>([](FormUsu&) { return int(QDialog::Rejected); });
        shell::menuAction("Usuar")();
        EXPECT_TRUE(seams.modalHandlers.empty());
    }
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(LoginTest, ClearPasswordIsReplacedByItsHashAtTheNextGoodSignIn)
{
    addAccount("LUIS", "abc", "Limitado", /*clear*/ true);
    answerNotice();
    runLogin([&](FormIng& w) { press(w, "LUIS", "ABC"); });
    EXPECT_EQ(storedPassword("LUIS").toString(), "abc") << "a failure leaves it alone";

    MainWindowSeen seen;
    expectMainWindow(seen);
    runLogin([&](FormIng& w) { press(w, "LUIS", "abc"); });
    ASSERT_TRUE(seen.shown);
    const QString stored = storedPassword("LUIS").toString();
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_FALSE(stored.contains("abc"));
    EXPECT_TRUE(verifyPassword("abc", stored));
}

TEST_F(LoginTest, BuiltInAccountChoosesItsFirstPasswordBeforeTheMainWindowOpens)
{
    ASSERT_TRUE(storedPassword(kBuiltInAccount).isNull());

    // Closing the password window signs nobody in.
    seams.onNext<FormCamCon>([](FormCamCon& w) {
        EXPECT_TRUE(w.txtActual->isHidden());
        w.reject();
        return w.result();
    });
    runLogin([&](FormIng& w) { press(w, "ADMINISTRADOR", ""); });
    EXPECT_TRUE(storedPassword(kBuiltInAccount).isNull());
    EXPECT_TRUE(signedInProfile().usu.isEmpty());

    seams.onNext<FormCamCon>([](FormCamCon& w) {
        w.txtNueva->setText("Nueva1");
        w.txtRepite->setText("Nueva2");
        w.CmdOK->trigger(); // the repetition differs
        w.txtRepite->setText("Nueva1");
        w.CmdOK->trigger();
        return w.result();
    });
    answerNotice();
    answerNotice();
    MainWindowSeen seen;
    expectMainWindow(seen);
    runLogin([&](FormIng& w) { press(w, "administrador", ""); });
    EXPECT_EQ(shown, QStringList({asShown("La contraseña ingresada es distinta de la anterior"),
                                  asShown("La contraseña se ha cambiado correctamente")}));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(signedInProfile().usu, kBuiltInAccount);
    const QVariant stored = storedPassword(kBuiltInAccount);
    EXPECT_NE(stored.toString(), "Nueva1");
    EXPECT_TRUE(verifyPassword("Nueva1", stored));
    EXPECT_EQ(logRows(),
              QStringList({"Cambia la Contraseña ADMINISTRADOR|", "Cambia la Contraseña|",
                           "Ingresa al sistema|ADMINISTRADOR"}));

    // From now on it signs in like any account; an empty password no longer does.
    answerNotice();
    runLogin([&](FormIng& w) { press(w, "ADMINISTRADOR", ""); });
    EXPECT_EQ(shown.last(), asShown("Debe ingresar una contraseña"));
}

TEST_F(LoginTest, MainMenuItemsOfThisFolderAreRegistered)
{
    for (const char* item : {"CamContra", "Usuar", "VisSuc", "Acer"})
        EXPECT_TRUE(shell::menuAction(item)) << item;
}

// The menu "Ingresar" is read in the interface language; the button beside the boxes keeps
// "Ingresar" in every language.
TEST_F(LoginTest, TheMenuSpeaksTheInterfaceLanguageAndTheButtonKeepsItsWord)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    const std::pair<const char*, const char*> menus[] = {
        {"Español", "Ingresar"}, {"Ingles", "Sign In"}, {"Portugues", "Entrar"}};
    for (const auto& [language, menu] : menus) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        FormIng w;
        w.load();
        EXPECT_EQ(platform::captionOf(w.CmdOK), QString::fromUtf8(menu));
        EXPECT_EQ(w.cmdIngresar->text(), "Ingresar");
    }
}
