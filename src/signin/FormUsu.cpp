/*
 * Edits the usuario table one row at a time, with m_mode deciding which boxes and commands are
 * open. load sets the query, and reread fetches the rows, shows the first and sets the controls; a
 * successful save, a cancel and a successful deletion end in reread as well. The move commands go
 * through afterMove, which brings the boxes, the navigation commands and the caption in line with
 * the current row. Agregar and Modificar only open the boxes: the recordset is not written until
 * Guardar has checked the input and hashed the password.
 */
#include "signin/FormUsu.h"
#include "platform/ui/NamedAction.h"
#include "shell/RecordCaption.h"

#include "platform/db/DataControl.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/TypingLimit.h"
#include "shell/EnterAsTab.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"
#include "signin/Accounts.h"
#include "signin/LeaveChecks.h"
#include "signin/Passwords.h"
#include "signin/SignedIn.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace signin {
namespace {

// These words are both the entries of List_Usu and the values stored in Perfil, and showRow
// matches them exactly. Rut_Traducir leaves the list alone for that reason: a translated entry
// would no longer match a stored profile and would itself be saved.
const QString kAdministrador = QStringLiteral("Administrador");
const QString kLimitado = QStringLiteral("Limitado");

} // namespace

FormUsu::FormUsu(QWidget* parent) : QDialog(parent), Usuarios(new platform::DataControl(this))
{
    setObjectName(QStringLiteral("FormUsu"));
    setWindowTitle(QStringLiteral("Usuarios"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);

    auto* bar = new QMenuBar(this);
    CmdPrimero = platform::addNamedAction(bar, "CmdPrimero", "<< Primero |");
    CmdAnterior = platform::addNamedAction(bar, "CmdAnterior", "< Anterior |");
    CmdSiguiente = platform::addNamedAction(bar, "CmdSiguiente", "| Siguiente >");
    CmdUltimo = platform::addNamedAction(bar, "CmdUltimo", "| Ultimo >>");
    platform::chooseLettersLast({CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo});
    CmdAgr = platform::addNamedAction(bar, "CmdAgr", "Agregar");
    CmdEli = platform::addNamedAction(bar, "CmdEli", "Eliminar");
    CmdMod = platform::addNamedAction(bar, "CmdMod", "Modificar");
    CmdGua = platform::addNamedAction(bar, "CmdGua", "Guardar");
    CmdCan = platform::addNamedAction(bar, "CmdCan", "Cancelar");
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", "[Ayuda]");

    const char* const labels[] = {"Nombre de usuario", "Contraseña", "Repetir", "Perfil"};
    auto* grid = new QGridLayout;
    // The captions go into grid row 1, under the boxes in row 0. Column i pairs Label[i] with
    // txtUsu[i], and column 3 pairs "Perfil" with List_Usu.
    for (int i = 0; i < 4; ++i) {
        Label[i] = new QLabel(QString::fromUtf8(labels[i]), this);
        grid->addWidget(Label[i], 1, i);
    }
    for (int i = 0; i < 3; ++i) {
        txtUsu[i] = new QLineEdit(this);
        txtUsu[i]->setObjectName(QStringLiteral("txtUsu%1").arg(i));
        txtUsu[i]->setEnabled(false);
        grid->addWidget(txtUsu[i], 0, i);
    }
    platform::limitTyping(txtUsu[0], 15); // a stored name goes in whole
    shell::installKeyFilter(txtUsu[0], shell::Entrada_Texto);
    for (QLineEdit* box : {txtUsu[1], txtUsu[2]}) {
        box->setEchoMode(QLineEdit::Password);
        // Ten is also kLongestClearPassword in Passwords.cpp, the length up to which a stored
        // value is read as a clear password.
        box->setMaxLength(10);
    }
    List_Usu = new QComboBox(this);
    List_Usu->setObjectName(QStringLiteral("List_Usu"));
    List_Usu->addItems({kAdministrador, kLimitado});
    List_Usu->setEnabled(false);
    grid->addWidget(List_Usu, 0, 3);

    detalle = new QGroupBox(QStringLiteral("[Perfiles]"), this);
    detalleAdm = new QLabel(
        QStringLiteral("Administrador: Tiene acceso a todas las opciones del menu."), detalle);
    detalleLim =
        new QLabel(QStringLiteral("Limitado: Tiene acceso a algunas opciones del menu."), detalle);
    auto* frame = new QVBoxLayout(detalle);
    frame->addWidget(detalleAdm);
    frame->addWidget(detalleLim);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(grid);
    layout->addWidget(detalle);

    // Tab runs from the repetition to the name, then to the password and the profile. The leave
    // check of the password box overrides the last step and goes to the repetition instead.
    setTabOrder(txtUsu[2], txtUsu[0]);
    setTabOrder(txtUsu[0], txtUsu[1]);
    setTabOrder(txtUsu[1], List_Usu);

    checks = new LeaveChecks(this);
    checks->onLeave(txtUsu[0], [this] { return checkName(); });
    checks->onLeave(txtUsu[1], [this] {
        // A refusal returns before the move, so LeaveChecks can put the focus back into this box.
        // After an accepted password, moveFocus pulls the focus out of the control it had just
        // reached; no further check runs, because this one is still running.
        if (!checkContrasena())
            return false;
        // The repetition always comes next, wherever the focus was going.
        checks->moveFocus(txtUsu[2]);
        return true;
    });
    checks->onLeave(txtUsu[2], [this] { return checkRepetir(); });
    checks->onEnter(txtUsu[0], [this] { txtUsu[0]->selectAll(); });
    // Entering the password box empties the repetition, so a password that may be about to change
    // has to be confirmed again. Returning to the window from another one does not count as
    // entering and keeps what was typed.
    checks->onEnter(txtUsu[1], [this] {
        txtUsu[1]->selectAll();
        txtUsu[2]->clear();
    });
    checks->onEnter(txtUsu[2], [this] { txtUsu[2]->selectAll(); });

    connect(CmdPrimero, &QAction::triggered, this, &FormUsu::Primero);
    connect(CmdAnterior, &QAction::triggered, this, &FormUsu::Anterior);
    connect(CmdSiguiente, &QAction::triggered, this, &FormUsu::Siguiente);
    connect(CmdUltimo, &QAction::triggered, this, &FormUsu::Ultimo);
    connect(CmdAgr, &QAction::triggered, this, &FormUsu::Agregar);
    connect(CmdEli, &QAction::triggered, this, &FormUsu::Eliminar);
    connect(CmdMod, &QAction::triggered, this, &FormUsu::Modificar);
    connect(CmdGua, &QAction::triggered, this, &FormUsu::Guardar);
    connect(CmdCan, &QAction::triggered, this, &FormUsu::Cancelar);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Usuarios")); });
    shell::installEnterAsTab(this);
}

FormUsu::~FormUsu() = default;

platform::Recordset& FormUsu::rows()
{
    return Usuarios->recordset();
}

void FormUsu::load()
{
    m_title = QStringLiteral("Usuarios");
    // The rows are read by the Refresh in reread, which therefore comes last, once the title is
    // translated and the mode is Browsing.
    Usuarios->setRecordSource(
        QStringLiteral("select * from usuario order by id_usuario COLLATE DISPLAY"));
    Rut_Traducir();
    setEditing(Mode::Browsing);
    reread();
}

void FormUsu::Rut_Traducir()
{
    for (QAction* a : {CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo, CmdAgr, CmdEli, CmdMod,
                       CmdGua, CmdCan, CmdAyu})
        a->setText(shell::Rut_Traducir_Texto(a->text()));
    m_title = shell::Rut_Traducir_Texto(m_title);
    for (QLabel* l : {Label[0], Label[1], Label[2], Label[3], detalleAdm, detalleLim})
        l->setText(shell::Rut_Traducir_Texto(l->text()));
    detalle->setTitle(shell::Rut_Traducir_Texto(detalle->title()));
}

void FormUsu::Movi_Reg()
{
    setWindowTitle(shell::recordCaption(m_title, rows().AbsolutePosition(), rows().RecordCount()));
}

// The shown account. The password boxes never hold what is stored.
void FormUsu::showRow()
{
    // A stored profile that is not in the list gives index -1 and leaves the list without a
    // choice. Guardar then saves kLimitado, the lesser profile, unless the user picks another.
    txtUsu[0]->setText(rows().value(u"Id_Usuario").toString());
    txtUsu[1]->clear();
    txtUsu[2]->clear();
    List_Usu->setCurrentIndex(List_Usu->findText(rows().value(u"Perfil").toString(),
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void FormUsu::afterMove()
{
    showRow();
    applyNavigation();
    Movi_Reg();
}

// Positions count from 1. With three accounts, position 1 allows only forward moves, position 2
// both directions and position 3 only back moves; a position below 1 allows none. While editing,
// all four commands are off, so the current row stays the one that Guardar will write.
void FormUsu::applyNavigation()
{
    const bool browsing = m_mode == Mode::Browsing;
    const int position = rows().AbsolutePosition();
    const bool back = browsing && position > 1;
    const bool forward = browsing && position >= 1 && position < rows().RecordCount();
    CmdPrimero->setEnabled(back);
    CmdAnterior->setEnabled(back);
    CmdSiguiente->setEnabled(forward);
    CmdUltimo->setEnabled(forward);
}

void FormUsu::setBoxesVisible(bool visible)
{
    for (QLineEdit* box : txtUsu)
        box->setVisible(visible);
    List_Usu->setVisible(visible);
}

// Reads Nom_Ant and m_empty, so both must be up to date before the call. The mode is tested
// together with Nom_Ant because Nom_Ant keeps its value after a modification ends: without that
// test, adding an account after modifying the built-in one would find the name box locked.
void FormUsu::setEditing(Mode mode)
{
    m_mode = mode;
    const bool editing = mode != Mode::Browsing;
    // The built-in account keeps its name and its profile.
    const bool nameAndProfile =
        mode == Mode::Adding || (mode == Mode::Modifying && Nom_Ant != kBuiltInAccount);
    txtUsu[0]->setEnabled(nameAndProfile);
    List_Usu->setEnabled(nameAndProfile);
    txtUsu[1]->setEnabled(editing);
    txtUsu[2]->setEnabled(editing);
    CmdAgr->setEnabled(!editing);
    CmdMod->setEnabled(!editing && !m_empty);
    CmdEli->setEnabled(!editing && !m_empty);
    CmdGua->setEnabled(editing);
    CmdCan->setEnabled(editing);
    applyNavigation();
}

// Reads the accounts again and shows the first.
void FormUsu::reread()
{
    Usuarios->Refresh();
    // Set before setEditing runs below, which uses it to switch off Modificar and Eliminar when
    // there is no account.
    m_empty = rows().RecordCount() == 0;
    setBoxesVisible(!m_empty);
    if (m_empty) {
        for (QLineEdit* box : txtUsu)
            box->clear();
    } else {
        rows().MoveFirst();
        showRow();
    }
    setEditing(m_mode);
    Movi_Reg();
}

void FormUsu::Primero()
{
    rows().MoveFirst();
    afterMove();
}

void FormUsu::Anterior()
{
    // When there is no row to step to, the first is made current again, so that showRow has a row
    // to read. Siguiente does the same with the last.
    if (!rows().MovePrevious())
        rows().MoveFirst();
    afterMove();
}

void FormUsu::Siguiente()
{
    if (!rows().MoveNext())
        rows().MoveLast();
    afterMove();
}

void FormUsu::Ultimo()
{
    rows().MoveLast();
    afterMove();
}

// An empty table has left the boxes hidden, so they are shown first. They must also be enabled by
// setEditing before moveFocus, since Qt gives no focus to a disabled box.
void FormUsu::Agregar()
{
    setBoxesVisible(true);
    for (QLineEdit* box : txtUsu)
        box->clear();
    List_Usu->setCurrentText(kLimitado);
    setEditing(Mode::Adding);
    checks->moveFocus(txtUsu[0]);
}

void FormUsu::Modificar()
{
    // Taken from the box while it still shows the stored name, and before setEditing, which
    // compares it with the built-in account. checkName later uses it to let an unchanged name
    // pass.
    Nom_Ant = txtUsu[0]->text();
    setEditing(Mode::Modifying);
    txtUsu[1]->clear();
    txtUsu[2]->clear();
    checks->moveFocus(txtUsu[1]);
}

// When modifying, only the exact old name skips the search for duplicates. A change of letter case
// alone, such as "Ana" to "ana", is looked up like a new name.
bool FormUsu::checkName()
{
    const QString name = txtUsu[0]->text();
    if (isBlank(name)) {
        shell::notice(QStringLiteral("Debe ingresar un nombre de usuario"));
        return false;
    }
    if (m_mode == Mode::Modifying && name == Nom_Ant)
        return true;
    if (accountExists(name)) {
        shell::notice(QStringLiteral("El usuario ya existe"));
        return false;
    }
    return true;
}

bool FormUsu::checkContrasena()
{
    if (isBlank(txtUsu[1]->text())) {
        shell::notice(QStringLiteral("Debe ingresar una contraseña"));
        return false;
    }
    return true;
}

bool FormUsu::checkRepetir()
{
    if (isBlank(txtUsu[2]->text())) {
        shell::notice(QStringLiteral("Debe confirmar la contraseña"));
        return false;
    }
    if (txtUsu[2]->text() != txtUsu[1]->text()) {
        shell::notice(QStringLiteral("La contraseña ingresada es distinta de la anterior"));
        txtUsu[2]->selectAll();
        return false;
    }
    return true;
}

// Checks everything before touching the recordset, so a refusal leaves no half-written row and the
// edit stays open. The password box needs no check of its own here: the test for blanks below
// covers it.
void FormUsu::Guardar()
{
    if (m_mode == Mode::Browsing)
        return;
    if (isBlank(txtUsu[0]->text()) || isBlank(txtUsu[1]->text()) || isBlank(txtUsu[2]->text())) {
        shell::notice(
            QStringLiteral("Debe completar el nombre del usuario contraseña repetir contraseña"));
        return;
    }
    // The checks of the boxes run again: the box typed into last may never have been left.
    if (!checkName()) {
        checks->moveFocus(txtUsu[0]);
        return;
    }
    if (!checkRepetir()) {
        checks->moveFocus(txtUsu[2]);
        return;
    }
    // Nom_Ant may be left over from an earlier modification, so the mode has to agree; otherwise a
    // new account could be saved under the built-in name.
    const bool builtIn = m_mode == Mode::Modifying && Nom_Ant == kBuiltInAccount;
    const QString name = builtIn ? Nom_Ant : txtUsu[0]->text();
    // Hashing can fail and then returns an empty string. It is done before AddNew and setValue so
    // that a failure leaves nothing to undo.
    const QString hash = hashPassword(txtUsu[2]->text());
    if (hash.isEmpty()) {
        shell::notice(kPasswordNotStored);
        return;
    }

    shell::logEvent(QStringLiteral("Actualiza al usuario"), name);
    auto& rs = rows();
    // Without AddNew the values go into the current row, which is the account shown when Modificar
    // was chosen.
    if (m_mode == Mode::Adding)
        rs.AddNew();
    if (!builtIn) {
        rs.setValue(u"Id_Usuario", name);
        rs.setValue(u"Perfil", List_Usu->currentIndex() >= 0 ? List_Usu->currentText() : kLimitado);
    }
    rs.setValue(u"Contraseña", hash);
    // A failed write drops the pending values but keeps the mode and the boxes, so the user can
    // correct the input and save again.
    if (!rs.Update()) {
        const QString why = rs.lastError();
        rs.CancelUpdate();
        shell::notice(why);
        return;
    }
    shell::notice(QStringLiteral("Se han guardado con éxito"));
    // reread applies the mode it finds, so the edit has to end first. Afterwards the first account
    // is shown, not necessarily the one just saved.
    m_mode = Mode::Browsing;
    reread();
}

void FormUsu::Cancelar()
{
    // Nothing has to be undone in the recordset, because AddNew and setValue are called only
    // within Guardar. Reading again replaces what was typed with stored values.
    m_mode = Mode::Browsing;
    reread();
}

void FormUsu::Eliminar()
{
    const QString name = txtUsu[0]->text();
    // While browsing, the name box is disabled and so holds the stored name. An empty name means
    // that no account is shown, and it gets the same notice as the built-in one.
    if (name.isEmpty() || name == kBuiltInAccount) {
        shell::notice(QStringLiteral("No Se Puede Eliminar El Usuario Administrador"));
    } else if (shell::question(QStringLiteral("¿ Desea eliminar el registro Actual ?"))) {
        if (name == signedInProfile().usu) {
            shell::notice(
                QStringLiteral("El registro no se puede eliminar porque está siendo utilizado"));
        } else {
            shell::logEvent(QStringLiteral("Elimina a usuario"), name);
            // After a failed deletion the account stays on screen, since reread is skipped.
            if (!rows().Delete()) {
                shell::notice(rows().lastError());
                return;
            }
            reread();
            shell::notice(QStringLiteral("El usuario ha sido eliminado con éxito"));
        }
    }
}

} // namespace signin
