// User accounts: the built-in account and the signed-in user are protected, names are
// unique in any letter case, and "Guardar" runs every check of the boxes itself.
#include "SigninFixture.h"

#include "platform/db/Recordset.h"
#include "signin/Accounts.h"
#include "signin/FormUsu.h"
#include "support/FocusWaits.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace signin;

namespace {

// Drives the accounts window through its actions and compares what each leaves behind: the notices
// gathered in shown, the rows of usuario and the log. Each test starts from the same three
// accounts with ANA signed in. Answers are queued with answerNotice before the action that raises
// the notice. Tests that fill the boxes through type() move no focus, so the refusals they see
// come from Guardar; the last test shows the window and moves the real focus to reach the checks
// made on leaving a box.
class AccountsWindowTest : public signin_testing::SigninTest {
protected:
    void SetUp() override
    {
        SigninTest::SetUp();
        // Emptied so that the counts and the "1/ 3" title rest only on the three accounts added
        // below, whatever rows the base SetUp left.
        platform::execSql("DELETE FROM usuario");
        addAccount("ADMINISTRADOR", "Raiz1", "Administrador");
        addAccount("ANA", "Ana1", "Administrador");
        addAccount("luis", "Luis1", "Limitado");
        // Makes ANA the protected signed-in user, and the name after the bar in the expected log
        // rows.
        recordSignedIn("ANA", "Administrador");
    }
    // setText also works on disabled boxes, which lets a test put text where a user could not
    // type.
    static void type(FormUsu& w, const QString& name, const QString& password,
                     const QString& repeat)
    {
        w.txtUsu[0]->setText(name);
        w.txtUsu[1]->setText(password);
        w.txtUsu[2]->setText(repeat);
    }
    static int accounts() { return platform::scalar("SELECT count(*) FROM usuario")->toInt(); }
};

} // namespace

TEST_F(AccountsWindowTest, BuiltInAccountKeepsNameAndProfileAndCannotBeDeleted)
{
    FormUsu w;
    w.load();
    ASSERT_EQ(w.txtUsu[0]->text(), kBuiltInAccount);
    EXPECT_EQ(w.windowTitle(), "Usuarios  1/ 3");
    EXPECT_TRUE(w.txtUsu[1]->text().isEmpty() && w.txtUsu[2]->text().isEmpty())
        << "stored passwords are never shown";

    answerNotice(); // no question is asked
    w.Eliminar();
    EXPECT_EQ(shown, QStringList{asShown("No Se Puede Eliminar El Usuario Administrador")});
    EXPECT_EQ(accounts(), 3);

    w.Modificar();
    EXPECT_FALSE(w.txtUsu[0]->isEnabled());
    EXPECT_FALSE(w.List_Usu->isEnabled());
    EXPECT_TRUE(w.txtUsu[1]->isEnabled() && w.txtUsu[2]->isEnabled());
    type(w, "OTRO", "Nueva1", "Nueva1"); // whatever reaches the disabled boxes
    // The disabled list is changed by code as well, so the unchanged profile below shows that
    // saving ignores it for this account.
    w.List_Usu->setCurrentText("Limitado");
    answerNotice();
    w.Guardar();
    EXPECT_EQ(shown.last(), asShown("Se han guardado con éxito"));
    EXPECT_EQ(platform::scalar("SELECT Perfil FROM usuario WHERE Id_Usuario = 'ADMINISTRADOR'")
                  ->toString(),
              "Administrador");
    EXPECT_TRUE(verifyPassword("Nueva1", storedPassword(kBuiltInAccount)));
    // The name put into the disabled box neither renamed the row nor added one; only the password
    // was taken.
    EXPECT_FALSE(accountExists("OTRO"));
    EXPECT_EQ(logRows(), QStringList{"Actualiza al usuario ADMINISTRADOR|ANA"});
}

TEST_F(AccountsWindowTest, SignedInUserIsAskedAboutThenRefusedOthersAreDeleted)
{
    FormUsu w;
    w.load();
    w.Siguiente();
    ASSERT_EQ(w.txtUsu[0]->text(), "ANA");
    // Two answers, used in order: the first accepts the question, the second closes the refusal
    // that follows. The built-in account is refused without the question.
    answerNotice(/*accept*/ true);
    answerNotice();
    w.Eliminar();
    EXPECT_EQ(
        shown,
        QStringList({asShown("¿ Desea eliminar el registro Actual ?"),
                     asShown("El registro no se puede eliminar porque está siendo utilizado")}));
    EXPECT_EQ(accounts(), 3);

    shown.clear();
    w.Ultimo();
    ASSERT_EQ(w.txtUsu[0]->text(), "luis");
    answerNotice(true);
    answerNotice();
    w.Eliminar();
    EXPECT_EQ(shown.last(), asShown("El usuario ha sido eliminado con éxito"));
    EXPECT_FALSE(accountExists("luis"));
    EXPECT_EQ(logRows(), QStringList{"Elimina a usuario luis|ANA"});
    // After a deletion the window is back on the first of the remaining accounts, hence no way to
    // the first and an open way to the last.
    EXPECT_EQ(w.windowTitle(), "Usuarios  1/ 2");
    EXPECT_FALSE(w.CmdPrimero->isEnabled());
    EXPECT_TRUE(w.CmdUltimo->isEnabled());

    // An account of the same name in another case is not the built-in one.
    platform::execSql("UPDATE usuario SET Id_Usuario = 'Administrador' "
                      "WHERE Id_Usuario = 'ADMINISTRADOR'");
    // The row was renamed directly in the table, so the window has to read it again before its
    // boxes show the new case.
    w.load();
    ASSERT_EQ(w.txtUsu[0]->text(), "Administrador");
    answerNotice(true);
    answerNotice();
    w.Eliminar();
    // Two accounts were left before this, so a count of one means the renamed row went and only
    // ANA remains.
    EXPECT_EQ(accounts(), 1);
    EXPECT_EQ(w.windowTitle(), "Usuarios  1/ 1");
    for (QAction* a : {w.CmdPrimero, w.CmdAnterior, w.CmdSiguiente, w.CmdUltimo})
        EXPECT_FALSE(a->isEnabled()) << "one account: nowhere to move";
}

TEST_F(AccountsWindowTest, GuardarRunsTheChecksOfEveryBoxItself)
{
    // The cases fail in turn on an empty name, a repetition of spaces only, a name that differs
    // from a stored one in case alone ("LUIS" against "luis"), and a repetition that differs in
    // case.
    struct Case {
        QString name, password, repeat;
        QString notice;
    } cases[] = {
        {"", "a1", "a1", "Debe completar el nombre del usuario contraseña repetir contraseña"},
        {"Pedro", "a1", "  ", "Debe completar el nombre del usuario contraseña repetir contraseña"},
        {"LUIS", "a1", "a1", "El usuario ya existe"},
        {"administrador", "a1", "a1", "El usuario ya existe"},
        {"Pedro", "a1", "A1", "La contraseña ingresada es distinta de la anterior"},
    };
    FormUsu w;
    w.load();
    // Called once for the whole table: a refused save stays in Adding, so the next case simply
    // overwrites the boxes.
    w.Agregar();
    EXPECT_EQ(w.List_Usu->currentText(), "Limitado");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        shown.clear();
        type(w, c.name, c.password, c.repeat);
        answerNotice();
        w.Guardar();
        EXPECT_EQ(shown, QStringList{asShown(c.notice)});
        EXPECT_EQ(w.mode(), FormUsu::Mode::Adding);
        EXPECT_EQ(accounts(), 3);
    }
    // None of the five refused saves may leave a log row.
    EXPECT_TRUE(logRows().isEmpty());

    type(w, "Pedro", "a1", "a1");
    answerNotice();
    w.Guardar();
    EXPECT_EQ(w.mode(), FormUsu::Mode::Browsing);
    EXPECT_EQ(w.windowTitle(), "Usuarios  1/ 4") << "the first account is shown, not the saved one";
    const auto pedro = findAccount("Pedro");
    // Stops the test here if the account was not stored, since pedro is dereferenced below.
    ASSERT_TRUE(pedro);
    EXPECT_EQ(pedro->profile, "Limitado");
    EXPECT_NE(pedro->password.toString(), "a1");
    EXPECT_TRUE(verifyPassword("a1", pedro->password));

    // Renaming: keeping the name passes, another case of it (or another account's) does not.
    w.Ultimo();
    ASSERT_EQ(w.txtUsu[0]->text(), "Pedro");
    w.Modificar();
    EXPECT_TRUE(w.txtUsu[1]->text().isEmpty()) << "a modification types the password again";
    // The refused name comes first: its refusal leaves the modification open, and the second pass
    // saves that same edit under the unchanged name.
    for (const auto& [name, notice] :
         {std::pair{QString("PEDRO"), QString("El usuario ya existe")},
          std::pair{QString("Pedro"), QString("Se han guardado con éxito")}}) {
        shown.clear();
        type(w, name, "b2", "b2");
        answerNotice();
        w.Guardar();
        EXPECT_EQ(shown, QStringList{asShown(notice)});
    }
    EXPECT_TRUE(verifyPassword("b2", storedPassword("Pedro")));
}

TEST_F(AccountsWindowTest, LeavingTheBoxesChecksThemAndSavingAsksNothingMore)
{
    FormUsu w;
    w.load();
    w.show();
    QApplication::setActiveWindow(&w);
    // Focus changes reach the boxes only while the window is active, so the test cannot go on
    // without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Agregar();
    ASSERT_TRUE(testing_support::focusOn(w.txtUsu[0]));

    w.txtUsu[0]->setText("Luis");
    // Queued before the focus moves, because leaving the box is what raises the notice.
    answerNotice();
    w.txtUsu[1]->setFocus();
    EXPECT_TRUE(testing_support::focusOn(w.txtUsu[0]));
    EXPECT_EQ(shown, QStringList{asShown("El usuario ya existe")});

    w.txtUsu[0]->setText("Pedro");
    // "Pedro" is free, so this time the focus may move on and no answer is queued.
    w.txtUsu[1]->setFocus();
    w.txtUsu[1]->setText("a1");
    w.txtUsu[0]->setFocus(); // the repetition comes next, wherever the user was going
    EXPECT_TRUE(testing_support::focusOn(w.txtUsu[2]));
    w.txtUsu[2]->setText("a1");

    // Saving disables the boxes under the focus: no further check, no further notice.
    answerNotice();
    // One answer is queued for the confirmation alone; a leave check set off by the boxes being
    // disabled would raise a notice with no answer waiting.
    w.CmdGua->trigger();
    EXPECT_EQ(shown.last(), asShown("Se han guardado con éxito"));
    EXPECT_TRUE(accountExists("Pedro"));
    EXPECT_EQ(seams.unexpectedModals, 0);
    w.hide();
}
