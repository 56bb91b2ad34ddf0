#include "signin/FormIng.h"

#include "platform/db/Database.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "shell/EnterAsTab.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Help.h"
#include "shell/Translation.h"
#include "signin/Accounts.h"
#include "signin/FormCamCon.h"
#include "signin/LeaveChecks.h"
#include "signin/ProgramEnd.h"
#include "signin/SignedIn.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

namespace signin {
namespace {

// Rows this window writes itself: fixed phrases, untranslated, with the (still empty)
// signed-in user.
void logLoginEvent(const QString& phrase)
{
    shell::FormMen().AuxVisor = phrase;
    shell::Rut_Visor();
}

// The user box's line: coming into it leaves the name unselected, the caret at its end, so
// that the next key adds to the name instead of replacing it.
class NameLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        deselect();
        end(false);
    }
};

// The password box's line: after a refused password it holds one space, which a click into
// it selects, as coming into it by the keyboard does, so that the password typed next
// replaces it instead of following it.
class PasswordLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (text() == QLatin1String(" "))
            selectAll();
    }
};

} // namespace

FormIng::FormIng(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormIng"));
    setWindowTitle(QStringLiteral("Ingreso al Sistema"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);

    auto* bar = new QMenuBar(this);
    CmdOK = platform::addNamedAction(bar, "CmdOK", QStringLiteral("Ingresar"));
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));

    Label1 = new QLabel(QStringLiteral("Seleccione un Usuario"), this);
    Label2 = new QLabel(QStringLiteral("Contraseña"), this);
    TxtUsu = new QComboBox(this);
    TxtUsu->setObjectName(QStringLiteral("TxtUsu"));
    TxtUsu->setEditable(true);
    TxtUsu->setLineEdit(new NameLine(TxtUsu));
    TxtUsu->setInsertPolicy(QComboBox::NoInsert);
    txtContra = new PasswordLine(this);
    txtContra->setObjectName(QStringLiteral("txtContra"));
    txtContra->setEchoMode(QLineEdit::Password);
    txtContra->setMaxLength(10);
    cmdIngresar = new QPushButton(QStringLiteral("Ingresar"), this);
    cmdIngresar->setObjectName(QStringLiteral("cmdIngresar"));
    cmdIngresar->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setMenuBar(bar);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(TxtUsu, 1, 0);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(txtContra, 3, 0);
    grid->addWidget(cmdIngresar, 0, 1, 4, 1);
    setTabOrder(TxtUsu, txtContra);
    setTabOrder(txtContra, cmdIngresar);
    setFixedSize(sizeHint());

    checks = new LeaveChecks(this);
    checks->onLeave(TxtUsu, [this] {
        if (!isBlank(TxtUsu->currentText()))
            return true;
        shell::notice(QStringLiteral("Debe ingresar un nombre de usuario"));
        return false;
    });
    checks->onLeave(txtContra, [this] {
        if (!isBlank(txtContra->text()) || nameAwaitsFirstPassword())
            return true;
        shell::notice(QStringLiteral("Debe ingresar una contraseña"));
        return false;
    });
    checks->onEnter(txtContra, [this] { txtContra->selectAll(); });

    // The button acts only when the focus could leave the box it came from.
    connect(cmdIngresar, &QPushButton::clicked, this, [this] {
        if (!checks->refused())
            Ingresar();
    });
    connect(CmdOK, &QAction::triggered, this, &FormIng::Ingresar);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Ingreso")); });
    shell::installEnterAsTab(this, [this](QWidget* focus) {
        // Enter goes on from box to box; once both are filled it signs in from the
        // password box, and on the button it presses it.
        if (focus == txtContra && !isBlank(TxtUsu->currentText()) &&
            (!isBlank(txtContra->text()) || nameAwaitsFirstPassword())) {
            Ingresar();
            return true;
        }
        if (focus == cmdIngresar) {
            cmdIngresar->click();
            return true;
        }
        return false;
    });
    TxtUsu->setFocus();
}

void FormIng::load()
{
    Intentos = 0;
    QSqlQuery q(platform::Database::connection());
    if (q.exec(
            QStringLiteral("SELECT Id_Usuario FROM usuario ORDER BY id_usuario COLLATE DISPLAY")))
        while (q.next())
            TxtUsu->addItem(q.value(0).toString());
    TxtUsu->setCurrentIndex(-1);
    TxtUsu->setEditText(QString());
    Rut_Traducir();
}

void FormIng::Rut_Traducir()
{
    for (QAction* a : {CmdOK, CmdAyu})
        a->setText(shell::Rut_Traducir_Texto(a->text()));
    setWindowTitle(shell::Rut_Traducir_Texto(windowTitle()));
    for (QLabel* l : {Label1, Label2})
        l->setText(shell::Rut_Traducir_Texto(l->text()));
}

bool FormIng::nameAwaitsFirstPassword() const
{
    const auto account = findAccount(TxtUsu->currentText());
    return account && awaitsFirstPassword(*account);
}

void FormIng::refuse(const QString& message, const QString& logPhrase, QWidget* focus)
{
    shell::notice(message);
    logLoginEvent(logPhrase);
    checks->moveFocus(focus);
    ++Intentos;
}

void FormIng::Ingresar()
{
    if (Intentos >= 2) {
        logLoginEvent(QStringLiteral("Sale del Sistema por Seguridad"));
        shell::notice(QStringLiteral("El Sistema se ha cerrado por seguridad"));
        done(QDialog::Rejected);
        endProgram();
        return;
    }
    const QString name = TxtUsu->currentText();
    const QString password = txtContra->text();
    if (name.isEmpty()) {
        refuse(QStringLiteral("Debe ingresar un nombre de usuario"),
               QStringLiteral("No ingresa el nombre de usuario"), TxtUsu);
        return;
    }
    if (password.isEmpty() && !nameAwaitsFirstPassword()) {
        refuse(QStringLiteral("Debe ingresar una contraseña"),
               QStringLiteral("No ingresa una contraseña"), txtContra);
        return;
    }

    const SignInCheck check = checkSignIn(name, password);
    switch (check.outcome) {
    case SignInOutcome::UnknownUser:
        TxtUsu->setEditText(QStringLiteral(" "));
        txtContra->setText(QStringLiteral(" "));
        refuse(QStringLiteral("Nombre de usuario inexistente"),
               QStringLiteral("Ingresa un nombre de usuario inexistente"), TxtUsu);
        return;
    case SignInOutcome::WrongPassword:
        txtContra->setText(QStringLiteral(" "));
        refuse(QStringLiteral("Contraseña errónea"),
               QStringLiteral("***ingresa una contraseña equivocada***"), txtContra);
        return;
    case SignInOutcome::FirstPassword: {
        // The built-in account has no password yet: it chooses one before anything opens.
        FormCamCon first(this, check.account.name);
        first.load();
        if (platform::seams::execModal(first) == QDialog::Accepted)
            signIn(check.account);
        return;
    }
    case SignInOutcome::SignedIn:
        signIn(check.account);
        return;
    }
}

void FormIng::signIn(const Account& account)
{
    // The main window loads before the user is known: nothing in its load depends on it.
    shell::FormMenWindow men;
    men.load();
    recordSignedIn(account.name, account.profile);
    if (!isAdministrator()) {
        men.hideSecurityMenus();
        // Hidden items must not answer their shortcut keys either.
        for (QAction* a : {men.GenCopSeg, men.ResCoSeg, men.Usuar, men.VisSuc})
            a->setEnabled(false);
    }
    shell::logEvent(QStringLiteral("Ingresa al sistema"));
    done(QDialog::Accepted);
    shell::FormMen().a = 1;
    men.Tiempo->start();
    platform::seams::execModal(men);
}

} // namespace signin
