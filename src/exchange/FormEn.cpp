/*
 * Lets the user choose what to send and where, then has buildExchangeFile() write it. load() fills
 * the window and must run before it is shown; the mode buttons then decide whether the date boxes
 * or the current row of the list counts. The date checks serve twice, on leaving a box and again
 * when choice() gathers the input. Rut_Ace() ties it together: choice, file name, refusal of
 * protected files, build, and the notices on the result.
 */
#include "exchange/FormEn.h"

#include "exchange/ReducedCopy.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/seams/Seams.h"
#include "platform/text/Jet.h"
#include "platform/ui/ColumnWidth.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"
#include "signin/LeaveChecks.h"

#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>

namespace exchange {
namespace {

// Id_tor must stay the first column, since choice() reads the picked key with value(0). LIKE
// ignores case here, so a lower-case x counts too.
const QString kSource =
    QStringLiteral("SELECT id_tor AS Id_tor, nombre, inicio FROM torneo WHERE Automatico LIKE 'X' "
                   "ORDER BY DateKey(inicio) DESC");
const QString kBadDate = QString::fromUtf8("El formato de la fecha no es válida");
const QString kBadRange = QStringLiteral("La fecha final debe ser posterior a la de comienzo");

std::optional<QDate> dateOf(const QLineEdit* box)
{
    return platform::parseStoredDate(box->text());
}

} // namespace

// m_model is built on the recordset of Consulta, so Consulta must stay declared before it in the
// class: members are initialised in the order of their declaration.
FormEn::FormEn(QWidget* parent)
    : QDialog(parent), Consulta(new platform::DataControl(this)),
      m_model(new platform::RecordsetModel(&Consulta->recordset(), this))
{
    setObjectName(QStringLiteral("FormEn"));
    setWindowTitle(QStringLiteral("Enviar Datos"));
    setWindowFlags(
        (windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint) |
        Qt::MSWindowsFixedSizeDialogHint);
    resize(platform::twipsSize(6500, 5000));

    auto* bar = new QMenuBar(this);
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));
    CmdAce = platform::addNamedAction(bar, "CmdAce", QStringLiteral("Aceptar"));

    Fec = new QRadioButton(QStringLiteral("Por Fecha"), this);
    Fec->setObjectName(QStringLiteral("Fec"));
    Tor = new QRadioButton(QStringLiteral("Por Torneo"), this);
    Tor->setObjectName(QStringLiteral("Tor"));
    Label2 = new QLabel(QStringLiteral("Desde el"), this);
    Label1 = new QLabel(QStringLiteral("Hasta el"), this);
    Des = new QLineEdit(this);
    Des->setObjectName(QStringLiteral("Des"));
    Has = new QLineEdit(this);
    Has->setObjectName(QStringLiteral("Has"));
    // Ten characters are just enough for dd/MM/yyyy, slashes included; eventFilter() puts those in
    // while the user types.
    for (QLineEdit* box : {Des, Has}) {
        box->setMaxLength(10);
        box->installEventFilter(this);
    }
    Tabla = new QTableView(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_model->setAllReadOnly(true);
    platform::bindGrid(Tabla, m_model);

    auto* grid = new QGridLayout(this);
    grid->setMenuBar(bar);
    grid->addWidget(Fec, 0, 0);
    grid->addWidget(Tor, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Des, 1, 1);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Has, 2, 1);
    grid->addWidget(Tabla, 3, 0, 1, 2);

    auto* checks = new signin::LeaveChecks(this);
    checks->onLeave(Des, [this] { return leaveDes(); });
    checks->onLeave(Has, [this] { return leaveHas(); });
    for (QLineEdit* box : {Des, Has})
        checks->onEnter(box, [box] { box->selectAll(); });

    // The two buttons share a parent and exclude each other, so Fec toggles whichever of them is
    // clicked and one connection covers both directions.
    connect(Fec, &QRadioButton::toggled, this, &FormEn::modeChanged);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormEn::clickHeader);
    connect(CmdAce, &QAction::triggered, this, &FormEn::Rut_Ace);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Enviar")); });
    shell::installEnterAsTab(this);
}

FormEn::~FormEn() = default;

platform::Recordset& FormEn::rows()
{
    return Consulta->recordset();
}

void FormEn::load()
{
    const QString today = platform::seams::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    Des->setText(today);
    Has->setText(today);
    Fec->setChecked(true);
    // Called directly as well, because setChecked() emits toggled only on a change: with Fec
    // already checked, the list and "Aceptar" would keep their earlier state.
    modeChanged();
    Rut_Traducir();
    Consulta->query(kSource);
    // The loop has to follow the query, which is what gives the recordset its fields.
    for (int c = 0; c < rows().fieldCount(); ++c) {
        m_model->setHeader(c, shell::columnCaption(rows().fieldName(c)));
        platform::fitColumn(Tabla, c);
    }
}

void FormEn::Rut_Traducir()
{
    for (QAction* a : {CmdAyu, CmdAce})
        a->setText(shell::Rut_Traducir_Texto(a->text()));
    setWindowTitle(shell::Rut_Traducir_Texto(windowTitle()));
    for (QRadioButton* b : {Fec, Tor})
        b->setText(shell::Rut_Traducir_Texto(b->text()));
    for (QLabel* l : {Label2, Label1})
        l->setText(shell::Rut_Traducir_Texto(l->text()));
}

void FormEn::modeChanged()
{
    const bool byTournament = Tor->isChecked();
    Tabla->setEnabled(byTournament);
    // Nothing to send "Por Torneo" from an empty list.
    CmdAce->setEnabled(!byTournament || rows().currentRow() >= 0);
}

void FormEn::clickHeader(int column)
{
    // Without a current row there is nothing to sort, and the column must name an existing field
    // before fieldName() is asked for it.
    if (rows().currentRow() < 0 || column >= rows().fieldCount())
        return;
    rows().setSort(rows().fieldName(column) + QStringLiteral(" ASC"));
}

void FormEn::refuseDate(const QString& notice)
{
    shell::notice(notice);
    // The start date's text, also when the end date is refused (the focus stays there).
    Des->selectAll();
}

bool FormEn::leaveDes()
{
    if (dateOf(Des))
        return true;
    refuseDate(kBadDate);
    return false;
}

// The start date is checked first, so a bad one is told as a format error even on leaving the end
// box. An unreadable end date gets the range notice instead. The same day in both boxes passes, as
// only a start later than the end is refused.
bool FormEn::leaveHas()
{
    const auto first = dateOf(Des);
    if (!first) {
        refuseDate(kBadDate);
        return false;
    }
    const auto last = dateOf(Has);
    if (!last || *first > *last) {
        refuseDate(kBadRange);
        return false;
    }
    return true;
}

std::optional<SendChoice> FormEn::choice()
{
    SendChoice c;
    // The date boxes are not read in this mode, so their text does not affect what is sent.
    if (Tor->isChecked()) {
        if (rows().currentRow() < 0)
            return std::nullopt;
        c.mode = SendChoice::ByTournament;
        c.idTor = rows().value(0).toString();
        return c;
    }
    // Text typed and never left reaches here unchecked: both dates are checked again.
    if (!leaveDes() || !leaveHas())
        return std::nullopt;
    // Both checks have just parsed these same texts, so each optional holds a date and can be
    // dereferenced.
    c.first = *dateOf(Des);
    c.last = *dateOf(Has);
    return c;
}

void FormEn::Rut_Ace()
{
    const auto send = choice();
    if (!send)
        return;
    const QString file = platform::seams::fileDialogs().saveFile(
        this, shell::Rut_Traducir_Texto(QStringLiteral("GUARDAR BASE DE DATOS EN..")),
        Ubicacion.isEmpty() ? QDir::homePath() : Ubicacion,
        shell::Rut_Traducir_Texto(QStringLiteral("Bases de datos (*.db)")), QStringLiteral("db"));
    if (file.isEmpty())
        return;
    // buildReducedCopy() makes this check too, but here it runs before Ubicacion is set, so a
    // refused file does not become the next suggestion.
    if (refusedTarget(file)) {
        shell::notice(refusedTargetNotice(), file);
        return;
    }
    // Set before the build, so after a failure the next dialog still starts from the file just
    // chosen.
    Ubicacion = file;
    const CopyOutcome outcome = buildExchangeFile(*send, file, shell::setStatusLine);
    if (!outcome.ok) {
        shell::notice(QStringLiteral("No se pudo crear la base de datos"), outcome.error);
        return;
    }
    // At this point the file is already in place, only not compacted. The failure is shown first
    // and the success notice still follows.
    if (outcome.compactionFailure)
        showCompactionFailure(*outcome.compactionFailure);
    shell::notice(QStringLiteral("La base de datos se ha creado con exito"));
}

// Completes the slashes and filters the characters of the two date boxes; other widgets and events
// go straight to QDialog. Typing 05032026 gives 05/03/2026: the third digit finds two characters
// and the fifth digit finds five, and each time the slash goes in before the digit is handled.
bool FormEn::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() != QEvent::KeyPress || (box != Des && box != Has))
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool backspace = key->key() == Qt::Key_Backspace;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!backspace && !enter && !shell::typesCharacter(*key))
        return QDialog::eventFilter(watched, event);
    // Whatever the key, a date at its second or fifth character gets its "/" first.
    const auto length = box->text().size();
    if (length == 2 || length == 5) {
        box->setText(box->text() + u'/');
        box->setCursorPosition(int(box->text().size()));
    }
    // text().at(0) needs a key that carries text, which is why only keys passed by
    // typesCharacter() get this far. A result of 0 swallows the key; otherwise the box receives it
    // as usual.
    if (!backspace && !enter && shell::Entrada_Fecha(key->text().at(0).unicode()) == 0)
        return true;
    return QDialog::eventFilter(watched, event);
}

void openFormEn()
{
    // A new window for each call, so Ubicacion is remembered between sends only while the window
    // stays open.
    FormEn window;
    window.load();
    platform::seams::execModal(window);
}

} // namespace exchange
