// Change of password: only the signed-in user's own row, only after the current password
// matched, one log row per change, and nothing stored or shown in clear.
#include "SigninFixture.h"

#include "platform/Files.h"
#include "signin/Accounts.h"
#include "signin/FormCamCon.h"
#include "signin/LeaveChecks.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/MenuBars.h"
#include "support/ModalNotice.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace signin;

namespace {

class ChangePasswordTest : public signin_testing::SigninTest {
protected:
    void SetUp() override
    {
        SigninTest::SetUp();
        addAccount("ANA", "Vieja1", "Administrador");
        addAccount("LUIS", "Otra1", "Limitado");
        recordSignedIn("ANA", "Administrador");
    }
};

} // namespace

TEST_F(ChangePasswordTest, AceptarChangesOnlyTheOwnRowAfterTheCurrentPasswordMatched)
{
    struct Case {
        QString actual, nueva, repite;
        QString notice; // the refusal, or the confirmation
        bool changed;
    } cases[] = {
        {"", "", "", "Debe completar todas las contraseñas", false},
        {"Vieja1", "   ", "   ", "Debe completar todas las contraseñas", false},
        {"vieja1", "Nueva1", "Nueva1", "La contraseña ingresada es incorrecta", false},
        {"Otra1", "Nueva1", "Nueva1", "La contraseña ingresada es incorrecta", false},
        {"Vieja1", "Nueva1", "nueva1", "La contraseña ingresada es distinta de la anterior", false},
        {"Vieja1", "Nueva1", "Nueva1", "La contraseña se ha cambiado correctamente", true},
    };
    const QVariant luisBefore = storedPassword("LUIS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actual.toStdString() + "/" + c.repite.toStdString());
        shown.clear();
        FormCamCon w;
        w.load();
        w.txtActual->setText(c.actual);
        w.txtNueva->setText(c.nueva);
        w.txtRepite->setText(c.repite);
        answerNotice();
        w.Aceptar();
        EXPECT_EQ(shown, QStringList{asShown(c.notice)});
        EXPECT_EQ(w.windowTitle(), "Cambiar Contraseña") << "the title never shows a password";
        EXPECT_EQ(verifyPassword("Nueva1", storedPassword("ANA")), c.changed);
        EXPECT_EQ(verifyPassword("Vieja1", storedPassword("ANA")), !c.changed);
        EXPECT_EQ(w.CmdOK->isEnabled(), !c.changed);
        if (c.changed) {
            EXPECT_TRUE(w.txtActual->text().isEmpty() && w.txtRepite->text().isEmpty());
        }
    }
    EXPECT_EQ(storedPassword("LUIS"), luisBefore) << "another account is never touched";
    EXPECT_NE(storedPassword("ANA").toString(), "Nueva1");
    EXPECT_EQ(logRows(), QStringList({"Cambia la Contraseña ANA|ANA", "Cambia la Contraseña|ANA"}))
        << "a change is logged with its account, then alone";
}

// A change the database's disk has no room for says why, in the interface language, and the
// stored password stays.
TEST_F(ChangePasswordTest, AChangeRefusedByAFullDiskSaysWhy)
{
    QTemporaryDir elsewhere;
    const QString folder = elsewhere.path() + QStringLiteral("/disco/");
    const testing_support::SmallDisk disk(folder, 4 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    const QString fixtureFile = platform::Database::filePath();
    const auto fixtureBack = qScopeGuard([&] { platform::Database::open(fixtureFile); });
    ASSERT_TRUE(platform::Database::open(folder + platform::files::kDatabase));
    addAccount("ANA", "Vieja1", "Administrador");
    // The journal emptied, so that the change must grow it; then the rest of the disk taken.
    ASSERT_TRUE(platform::execSql("PRAGMA wal_checkpoint(TRUNCATE)"));
    ASSERT_TRUE(testing_support::SmallDisk::fillUp(folder + QStringLiteral("relleno")));
    const QVariant stored = storedPassword("ANA");
    ASSERT_TRUE(testing_support::useShippedTranslations());
    const std::pair<const char*, QString> notices[] = {
        {"Español", QString::fromUtf8("No Se Pudo Guardar La Contraseña: El Disco De La Base De "
                                      "Datos Está Lleno")},
        {"Ingles", "The Password Could Not Be Saved: The Disk Of The Database Is Full"},
    };
    for (const auto& [language, notice] : notices) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        shown.clear();
        FormCamCon w;
        w.txtActual->setText("Vieja1");
        w.txtNueva->setText("Nueva1");
        w.txtRepite->setText("Nueva1");
        answerNotice();
        w.Aceptar();
        EXPECT_EQ(shown, QStringList{notice});
        EXPECT_EQ(storedPassword("ANA"), stored);
    }
}

TEST_F(ChangePasswordTest, AccountWithoutAStoredPasswordOrWithoutARowNeverMatches)
{
    for (const char* sql : {"UPDATE usuario SET \"Contraseña\" = NULL WHERE Id_Usuario = 'ANA'",
                            "UPDATE usuario SET \"Contraseña\" = '' WHERE Id_Usuario = 'ANA'",
                            "DELETE FROM usuario WHERE Id_Usuario = 'ANA'"}) {
        SCOPED_TRACE(sql);
        platform::execSql(sql);
        shown.clear();
        FormCamCon w;
        w.txtActual->setText("cualquiera");
        w.txtNueva->setText("Nueva1");
        w.txtRepite->setText("Nueva1");
        answerNotice();
        w.Aceptar();
        EXPECT_EQ(shown, QStringList{asShown("La contraseña ingresada es incorrecta")});
    }
    EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(ChangePasswordTest, LeavingTheCurrentPasswordBoxChecksItAgainstTheOwnRow)
{
    FormCamCon w;
    w.load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(testing_support::focusOn(w.txtNueva));
    EXPECT_FALSE(w.txtActual->isHidden());

    w.txtNueva->setText("Nueva1");
    w.txtActual->setFocus();
    w.txtActual->setText("Otra1"); // another account's password
    answerNotice();
    w.txtRepite->setFocus();
    EXPECT_TRUE(testing_support::focusOn(w.txtActual));
    EXPECT_EQ(shown, QStringList{asShown("La contraseña ingresada es incorrecta")});

    w.txtActual->setText("Vieja1");
    w.txtRepite->setFocus();
    EXPECT_TRUE(testing_support::focusOn(w.txtRepite));
    EXPECT_EQ(shown.size(), 1);
    w.hide();
}

// The first password's window, its new password box left empty: F10 or Alt alone takes the
// focus to the menu bar and tells nothing, again and again, and Escape gives the box back.
// Going on from the bar to another box with the mouse leaves the box: its refusal is told
// then, once, in a real modal loop, and the focus goes back to it. "Aceptar" chosen on the
// bar checks the boxes itself. Before, the bar taking the focus told the box's refusal inside
// its own key handling.
TEST_F(ChangePasswordTest, AMenuBarTakingTheFocusLeavesABoxUnjudged)
{
    using testing_support::key;
    using testing_support::MenuWay;
    QStringList told;
    testing_support::closeEveryModalByEscape(seams, told);
    FormCamCon first(nullptr, kBuiltInAccount);
    first.load();
    testing_support::showActive(first);
    ASSERT_TRUE(testing_support::focusOn(first.txtNueva));
    for (const MenuWay way : {MenuWay::F10, MenuWay::Alt, MenuWay::F10}) {
        SCOPED_TRACE(testing_support::wayName(way));
        testing_support::enterMenuBarByKey(way);
        EXPECT_TRUE(testing_support::lit(first.CmdOK));
        EXPECT_EQ(told, QStringList()) << "nothing told on the way in";
        key(Qt::Key_Escape);
        EXPECT_TRUE(testing_support::focusOn(first.txtNueva));
        EXPECT_EQ(told, QStringList()) << "nothing told on the way out";
    }
    key(Qt::Key_F10);
    ASSERT_TRUE(testing_support::lit(first.CmdOK));
    QTest::mouseClick(first.txtRepite, Qt::LeftButton);
    EXPECT_TRUE(testing_support::eventually([&told] { return !told.isEmpty(); }, "told"));
    EXPECT_EQ(told, QStringList{asShown("Debe ingresar una contraseña")});
    EXPECT_TRUE(testing_support::focusOn(first.txtNueva));
    told.clear();
    key(Qt::Key_F10);
    ASSERT_TRUE(testing_support::lit(first.CmdOK));
    key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::eventually([&told] { return !told.isEmpty(); }, "told"));
    EXPECT_EQ(told, QStringList{asShown("Debe completar todas las contraseñas")});
    EXPECT_TRUE(first.isVisible());
    first.hide();
}

TEST_F(ChangePasswordTest, EnterInTheFilledRepeatBoxAcceptsTheFirstPasswordOnly)
{
    using testing_support::key;
    const auto type = testing_support::typeKeys;
    const auto focusOn = [](QWidget* box) {
        return QTest::qWaitFor([box] { return box->hasFocus(); });
    };

    // The first password: a different repetition is refused in its box, the right one is
    // accepted by the same Enter.
    FormCamCon first(nullptr, kBuiltInAccount);
    first.load();
    testing_support::showActive(first);
    ASSERT_TRUE(focusOn(first.txtNueva));
    type("Nueva1");
    key(Qt::Key_Return);
    ASSERT_TRUE(focusOn(first.txtRepite));
    type("Nueva2");
    answerNotice();
    key(Qt::Key_Return);
    EXPECT_EQ(shown, QStringList{asShown("La contraseña ingresada es distinta de la anterior")});
    ASSERT_TRUE(focusOn(first.txtRepite));
    EXPECT_TRUE(first.txtRepite->hasSelectedText());
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(storedPassword(kBuiltInAccount).isNull());
    type("Nueva1"); // replaces the refused repetition
    answerNotice();
    key(Qt::Key_Return);
    EXPECT_EQ(shown.value(1), asShown("La contraseña se ha cambiado correctamente"));
    EXPECT_EQ(first.result(), QDialog::Accepted);
    EXPECT_TRUE(verifyPassword("Nueva1", storedPassword(kBuiltInAccount)));

    // Changing a password: Enter goes round the boxes; only "Aceptar" stores.
    shown.clear();
    FormCamCon w;
    w.load();
    testing_support::showActive(w);
    ASSERT_TRUE(focusOn(w.txtNueva));
    type("Nueva1");
    key(Qt::Key_Return);
    ASSERT_TRUE(focusOn(w.txtActual));
    type("Vieja1");
    key(Qt::Key_Return);
    ASSERT_TRUE(focusOn(w.txtRepite));
    type("Nueva1");
    key(Qt::Key_Return);
    ASSERT_TRUE(focusOn(w.txtNueva));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.CmdOK->isEnabled());
    EXPECT_TRUE(verifyPassword("Vieja1", storedPassword("ANA")));
    w.hide();
}
