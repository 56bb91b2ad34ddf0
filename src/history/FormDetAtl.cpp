/*
 * Shows, searches, sorts and prunes the marks of the athlete whose record is open in the athletes
 * window. Rut_Car_Dat is the centre: it turns the selectors into a request, loads Datos, then
 * refreshes the event list, the columns and the caption. The slots steer it through TotCam, which
 * must be 1 before a load that is to keep the chosen event and falls back to 0 after each load.
 * Col_Bus holds the column that the search filters, and a header click changes it. The lists show
 * translated texts but carry Spanish keys as item data, and requests are built from those keys.
 */
#include "history/FormDetAtl.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "entries/TeamCodeNames.h"
#include "history/MarksHistory.h"
#include "history/MarksHistoryLayout.h"
#include "history/MarksHistorySource.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/seams/Seams.h"
#include "platform/text/Jet.h"
#include "platform/ui/BoxesBesideMenus.h"
#include "platform/ui/ColumnWidth.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "reports/Register.h"
#include "reports/ReportModes.h"
#include "results/ColumnOrder.h"
#include "results/EntryFormat.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace history {
namespace {

// Looked up both as item text and as item data, so it must equal one of the history's type keys to
// the letter, irregular blanks included.
const QString kFirstType = QStringLiteral("Velocidad-  Medio Fondo Fondo");

QString shownAthlete(int box)
{
    // Empty when the athletes window is not loaded; the key, and with it the request's athlete, is
    // then empty too.
    return athletes::isFormAtleLoaded() ? athletes::formAtle().boxText(box) : QString();
}

// Dates stored "dd/mm/yyyy" by date; a text that is no date after every date.
int compareDates(const QVariant& a, const QVariant& b)
{
    // Compared as text, "02/01/2020" would come before "31/12/2019"; parsed, it comes after.
    const auto x = platform::parseStoredDate(a.toString());
    const auto y = platform::parseStoredDate(b.toString());
    if (x && y)
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    // With only a readable, this is 0 - 1 = -1 and a goes first; with only b readable it is 1. Two
    // unreadable texts give 0 and count as equal.
    return int(y.has_value()) - int(x.has_value());
}

QLabel* labelUnder(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

FormDetAtl::FormDetAtl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDetAtl"));
    setWindowTitle(QStringLiteral("Detalle de torneos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* bar = new QMenuBar(this);
    CmdEli = platform::addNamedAction(bar, "CmdEli", "Eliminar marca");
    CmdRep = platform::addNamedAction(bar, "CmdRep", "Informes");
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", "[Ayuda]");

    List_pru = new QComboBox(this);
    List_pru->setObjectName(QStringLiteral("List_pru"));
    // The key is stored twice, as text and as data. Only the text may later be translated;
    // typeKey() reads the data.
    for (const QString& key : historyTypeKeys())
        List_pru->addItem(key, key);
    List_pru->setCurrentText(kFirstType);
    List_Pru_Det = new QComboBox(this);
    List_Pru_Det->setObjectName(QStringLiteral("List_Pru_Det"));
    List_Pru_Det->setMinimumContentsLength(22);
    List_Pru_Det->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TxtAnio = new QLineEdit(this);
    TxtAnio->setObjectName(QStringLiteral("TxtAnio"));
    TxtAnio->setMaxLength(4);
    TxtAnio->setFixedWidth(platform::twips(900));
    dato = new QLineEdit(this);
    dato->setObjectName(QStringLiteral("dato"));
    dato->setMaxLength(20);
    CmdBus = new QPushButton(QStringLiteral("Buscar"), this);
    CmdBus->setObjectName(QStringLiteral("CmdBus"));
    CmdBus->setToolTip(QStringLiteral("Buscar"));
    // Push buttons in a QDialog are auto-default, and Enter in another control could press this
    // one. Enter is handled by the filter installed further down.
    CmdBus->setAutoDefault(false);
    Label1_6 = labelUnder(QStringLiteral("Tipos de pruebas"), this);
    l_3 = labelUnder(QStringLiteral("Prueba"), this);
    Anio = labelUnder(QString::fromUtf8("Año"), this);
    Label3 = labelUnder(QStringLiteral("Datos a Buscar"), this);

    auto* selectors = new QGridLayout;
    selectors->addWidget(List_pru, 0, 0);
    selectors->addWidget(List_Pru_Det, 0, 1);
    selectors->addWidget(TxtAnio, 0, 2);
    selectors->addWidget(dato, 0, 3);
    selectors->addWidget(CmdBus, 0, 4);
    selectors->addWidget(Label1_6, 1, 0);
    selectors->addWidget(l_3, 1, 1);
    selectors->addWidget(Anio, 1, 2);
    selectors->addWidget(Label3, 1, 3);
    selectors->setColumnStretch(3, 1);

    auto* Separador = new QFrame(this);
    Separador->setFrameShape(QFrame::HLine);
    Separador->setFrameShadow(QFrame::Sunken);

    Tabla = new QTableView(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabla->setSelectionBehavior(QAbstractItemView::SelectItems);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the next control instead of walking through its cells.
    Tabla->setTabKeyNavigation(false);
    Tabla->horizontalHeader()->setSectionsClickable(true);
    Tabla->verticalHeader()->setDefaultSectionSize(platform::twips(285));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(selectors);
    layout->addWidget(Separador);
    layout->addWidget(Tabla, 1);

    Datos = new platform::DataControl(this);
    // The model is built on the recordset owned by Datos, the same object that the search, the
    // sort and the caption work on.
    DatosModel = new platform::RecordsetModel(&Datos->recordset(), this);
    DatosModel->setAllReadOnly(true);
    platform::bindGrid(Tabla, DatosModel);

    setTabOrder(List_pru, List_Pru_Det);
    setTabOrder(List_Pru_Det, TxtAnio);
    setTabOrder(TxtAnio, dato);
    setTabOrder(dato, CmdBus);
    setTabOrder(CmdBus, Tabla);

    // The activated signal comes only from a choice by the user, so filling the lists from code
    // starts no load. TotCam is still 0 at this point, and the event list is rebuilt for the new
    // type.
    connect(List_pru, &QComboBox::activated, this, [this] { Rut_Car_Dat(); });
    connect(List_Pru_Det, &QComboBox::activated, this, [this] {
        // Without this the load would rebuild the event list and jump to its last event, losing
        // the one just chosen.
        TotCam = 1;
        Rut_Car_Dat();
    });
    connect(CmdBus, &QPushButton::clicked, this, &FormDetAtl::buscar);
    // A new year typed is read when the box is left for another control, and by a command
    // chosen from the menu bar, first: never on the bar's way in, where a notice would run
    // inside the bar's own event handling.
    m_judgedBoxes = new platform::BoxesBesideMenus(this);
    m_judgedBoxes->add(TxtAnio, [this] {
        // The event list holds every year's events: a new year keeps the event chosen.
        TotCam = 1;
        return Rut_Car_Dat();
    });
    // Shared by the three menu commands as their condition: the year box is judged first, and its
    // judgement is the result of Rut_Car_Dat.
    const auto ready = [this] { return m_judgedBoxes->judgeForCommand(); };
    platform::onChosenWhen(CmdEli, this, ready, [this] { eliminarMarca(); });
    platform::onChosenWhen(CmdRep, this, ready, [this] { informes(); });
    platform::onChosenWhen(CmdAyu, this, ready,
                           [] { shell::openHelp(QStringLiteral("DetalleAtleta")); });
    connect(Tabla, &QTableView::clicked, this, &FormDetAtl::cellClicked);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FormDetAtl::headerClicked);
    // The caption follows the current row, whether moved by the mouse or the keyboard.
    connect(&Datos->recordset(), &platform::Recordset::positionChanged, this,
            [this] { Movi_Reg(); });
    // The list and the search box send their events through eventFilter, which treats typed
    // characters and focus specially.
    List_pru->installEventFilter(this);
    dato->installEventFilter(this);
    // Enter moves on as Tab does, except where it answers the search: in the search box
    // and on its button it searches.
    shell::installEnterAsTab(this, [this](QWidget* focus) {
        if (focus != dato && focus != CmdBus)
            return false;
        buscar();
        return true;
    });

    // Load
    TxtAnio->setText(QString::number(platform::seams::now().date().year()));
    // In another language the list is filled again with translated texts over the same Spanish
    // keys. Clearing it drops the selection, which is then found again by data, since the text no
    // longer matches the key.
    if (!shell::isSpanishInterface()) {
        List_pru->clear();
        for (const QString& key : historyTypeKeys())
            List_pru->addItem(shell::Rut_Traducir_Texto(key), key);
        List_pru->setCurrentIndex(List_pru->findData(kFirstType));
    }
    Titu = shell::Rut_Traducir_Texto(QStringLiteral("Detalles de Marcas")) + u' ' +
           shownAthlete(athletes::BoxName);
    // Set before the first load, because Rut_Car_Dat names this column in the tool tip of the
    // search box.
    Col_Bus = column::kEvent;
    // The first load has no event list to keep, so it must build one.
    TotCam = 0;
    Rut_Car_Dat();
    Rut_Traducir();
    resize(platform::twipsSize(16200, 7200));
}

FormDetAtl::~FormDetAtl() = default;

QString FormDetAtl::athleteKey() const
{
    return shownAthlete(athletes::BoxKey);
}

QString FormDetAtl::typeKey() const
{
    // Taken from the item data, so it stays Spanish whatever the interface shows. Without a
    // current item the data is invalid and the key is empty.
    return List_pru->currentData().toString();
}

QString FormDetAtl::eventName() const
{
    return List_Pru_Det->currentData().toString();
}

// Reads the selectors, loads, and then lays out the columns and caption again whatever the
// outcome. Only a failed read returns false; an unknown type returns true. As the year box passes
// this result on as its own judgement, a failed read also counts against the menu command that
// caused it.
bool FormDetAtl::Rut_Car_Dat()
{
    // The grid is redrawn once the rows, the layout and the caption are in place.
    Tabla->setUpdatesEnabled(false);
    HistoryRequest request;
    request.athlete = athleteKey();
    request.typeKey = typeKey();
    request.event = eventName();
    request.year = TxtAnio->text();
    // After a change of type the event box still holds an event of the former type. A false flag
    // marks that choice as one not to be kept.
    request.keepEventList = TotCam != 0;
    const HistoryLoad load = loadHistory(*Datos, request);
    switch (load.status) {
    case HistoryLoad::Status::Loaded:
        if (!request.keepEventList)
            Rut_car_Pru(load.events);
        break;
    case HistoryLoad::Status::UnknownType:
        Datos->Refresh(); // the query it had, run again
        break;
    case HistoryLoad::Status::Failed:
        shell::noticeFilled(QStringLiteral("No se pudo cargar el historial de marcas: %1"),
                            {load.message});
        break;
    }
    // Needed after each load, because the set of fields, and so the hidden columns and captions,
    // can differ between results.
    Rut_Tam_Col();
    Movi_Reg();
    dato->setToolTip(shell::Rut_Traducir_Texto(QStringLiteral("Buscar por:")) + u' ' +
                     Datos->recordset().fieldName(Col_Bus).toUpper());
    Tabla->setUpdatesEnabled(true);
    // The request to keep the events holds for one load only. A caller that wants it again must
    // set TotCam again.
    TotCam = 0;
    return load.status != HistoryLoad::Status::Failed;
}

// Refills the event box and selects its last entry. An empty list gives index 0 - 1 = -1, no
// selection, and eventName() then returns an empty text. Setting the index from code does not emit
// activated, so no second load follows.
void FormDetAtl::Rut_car_Pru(const QStringList& events)
{
    List_Pru_Det->clear();
    for (const QString& event : events)
        List_Pru_Det->addItem(shell::Rut_Traducir_Texto(event), event);
    List_Pru_Det->setCurrentIndex(List_Pru_Det->count() - 1);
}

void FormDetAtl::Rut_Tam_Col()
{
    const platform::Recordset& rs = Datos->recordset();
    QStringList names;
    for (int f = 0; f < rs.fieldCount(); ++f)
        names << rs.fieldName(f);
    const QList<HistoryColumn> layout = historyColumnLayout(names);
    // Entry c of the layout describes grid column c and field c, so historyColumnLayout has to
    // answer in the order of the names it was given.
    for (int c = 0; c < layout.size(); ++c) {
        Tabla->setColumnHidden(c, layout[c].hidden);
        // A hidden column needs neither caption nor width.
        if (layout[c].hidden)
            continue;
        DatosModel->setHeader(c, shell::columnCaption(names[c]));
        platform::fitColumn(Tabla, c, platform::twips(layout[c].widthTwips));
    }
}

// Runs on each move of the current row and after loads, searches and clicks, so that the position
// and count in the caption agree with the recordset.
void FormDetAtl::Movi_Reg()
{
    const platform::Recordset& rs = Datos->recordset();
    setWindowTitle(historyCaption(Titu, rs.AbsolutePosition(), rs.RecordCount()));
    // The tip describes the code of one clicked cell and would be wrong for the next row.
    Tabla->setToolTip(QString());
}

// Filters the loaded rows to those whose Col_Bus column contains the text; the database is asked
// again only when the box is empty. A recordset that is not open is left alone without a notice.
void FormDetAtl::buscar()
{
    platform::Recordset& rs = Datos->recordset();
    const QString text = dato->text();
    if (text.isEmpty()) {
        Datos->Refresh();
        // The query has been run again, so the column layout is applied anew.
        Rut_Tam_Col();
    } else if (rs.isOpen() &&
               !rs.setFilter({{rs.fieldName(Col_Bus), platform::FieldCriterion::Contains, text}})) {
        shell::noticeFilled(QStringLiteral("No se pudo buscar: %1"), {rs.lastError()});
    }
    Movi_Reg();
}

void FormDetAtl::eliminarMarca()
{
    const platform::Recordset& rs = Datos->recordset();
    // No current row, as in an empty history: there is nothing to delete and no question is asked.
    if (rs.currentRow() < 0)
        return;
    if (!shell::question(QString::fromUtf8("¿ Desea eliminar la marca seleccionada ?")))
        return;
    QString error;
    // The mark is identified by type, event key and athlete together. The event key comes from the
    // current row, not from the selectors.
    const MarkDeletion deletion =
        deleteHistoryMark(typeKey(), rs.value(column::kEventKey).toString(), athleteKey(), &error);
    // Only a failure is told and stops here; any other outcome goes on to the reload, so the grid
    // shows what the database now holds.
    if (deletion == MarkDeletion::Failed) {
        shell::noticeFilled(QStringLiteral("No se pudo eliminar la marca: %1"), {error});
        return;
    }
    // The mark may have been the athlete's only one in that event, so the event list has to be
    // rebuilt as well. The selection moves to its last event.
    TotCam = 0;
    Rut_Car_Dat();
}

void FormDetAtl::informes()
{
    // The source lives on the stack and wraps this window. It is gone when informes returns, so
    // the report window may use the pointer only during the call.
    MarksHistorySource source(*this);
    reports::openReportWindow(reports::AthleteMarks, &source);
}

// Sorts by the clicked column, ascending on each click, and makes that column the one searched.
// The search column changes even if the sort is skipped or refused.
void FormDetAtl::headerClicked(int column)
{
    platform::Recordset& rs = Datos->recordset();
    const QString name = rs.fieldName(column);
    // Without a current row or a field name there is nothing to sort.
    if (rs.currentRow() >= 0 && !name.isEmpty()) {
        const std::optional<marks::Family> family = historyFamily(typeKey());
        // How a result column is ordered depends on the event: the mark direction is worked out
        // from the event's name and its family's type. An unknown family passes an empty type.
        auto orders = results::columnOrders(
            platform::markDirection(eventName(), family ? marks::eventTypeOf(*family) : QString()),
            eventName());
        // These two columns hold dates as text with the day first, so they need compareDates to
        // follow the calendar.
        orders.insert(QStringLiteral("fecha"), compareDates);
        orders.insert(QStringLiteral("inicio"), compareDates);
        if (!rs.setSort(name + QStringLiteral(" ASC"), orders))
            shell::noticeFilled(QStringLiteral("No se pudo ordenar la tabla: %1"),
                                {rs.lastError()});
    }
    Col_Bus = column;
    dato->setToolTip(name);
}

// Explains the code in a clicked team or place column. The tip is set on the grid and also shown
// at once under the cell.
void FormDetAtl::cellClicked(const QModelIndex& index)
{
    // Clears the former tip first, so a click in a column without codes, which leaves through the
    // default case, shows none.
    Movi_Reg();
    const platform::Recordset& rs = Datos->recordset();
    if (rs.currentRow() < 0 || !index.isValid())
        return;
    const QString code = rs.valueAt(index.row(), index.column()).toString();
    std::optional<QString> description;
    switch (index.column()) {
    case column::kClub:
        description = entries::teamCodeName(entries::TeamCode::Club, code);
        break;
    case column::kAssociation:
        description = entries::teamCodeName(entries::TeamCode::Association, code);
        break;
    case column::kProvincialFederation:
        description = entries::teamCodeName(entries::TeamCode::ProvincialFederation, code);
        break;
    case column::kNationalFederation:
        description = entries::teamCodeName(entries::TeamCode::NationalFederation, code);
        break;
    case column::kTournamentPlace:
        description = placeDescription(code);
        break;
    default:
        return;
    }
    // A code without a description still gets an answer, a translated text saying that none was
    // found.
    const QString tip = description.value_or(
        shell::Rut_Traducir_Texto(QStringLiteral("No se encontro la descripcion de la sigla")));
    Tabla->setToolTip(tip);
    // Shown at once beside the cell, not only when the pointer rests on the grid.
    const QRect cell = Tabla->visualRect(index);
    // visualRect answers in viewport coordinates, so the viewport must do the mapping; the table's
    // own origin lies beside its headers.
    QToolTip::showText(Tabla->viewport()->mapToGlobal(cell.bottomLeft()), tip, Tabla);
}

// Uses the texts on display as the source to translate, so it is meant to run once, while they are
// still Spanish. CmdAyu is not in the list and keeps its caption.
void FormDetAtl::Rut_Traducir()
{
    using shell::Rut_Traducir_Texto;
    for (QLabel* label : {Anio, l_3, Label1_6, Label3})
        label->setText(Rut_Traducir_Texto(label->text()));
    for (QAction* action : {CmdEli, CmdRep})
        action->setText(Rut_Traducir_Texto(action->text()));
    CmdBus->setToolTip(Rut_Traducir_Texto(CmdBus->toolTip()));
    CmdBus->setText(Rut_Traducir_Texto(CmdBus->text()));
}

bool FormDetAtl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List_pru && event->type() == QEvent::KeyPress) {
        // Typed letters choose nothing; the arrows and the list's own keys still do.
        if (shell::typesCharacter(*static_cast<QKeyEvent*>(event)))
            return true;
    } else if (watched == dato && event->type() == QEvent::FocusIn) {
        // Put off to the next turn of the event loop: when a mouse click gives the focus, the
        // press is handled after this event and would undo a selection made now.
        QTimer::singleShot(0, dato, &QLineEdit::selectAll);
    } else if (watched == dato && event->type() == QEvent::KeyPress) {
        // From the sixth key on each key searches, with the text as it stood before it.
        if (shell::typesCharacter(*static_cast<QKeyEvent*>(event)) && dato->text().size() > 4)
            CmdBus->click();
    }
    // A key typed in the search box goes on to the box after the search. With "Madri" in it,
    // typing "d" searches for "Madri", and then the box shows "Madrid".
    return QDialog::eventFilter(watched, event);
}

void openMarksHistory()
{
    // The athletes window is the parent when it is loaded, and it is also where the athlete's key
    // and name come from. The dialog lives on the stack until its modal run ends.
    FormDetAtl window(athletes::isFormAtleLoaded() ? &athletes::formAtle() : nullptr);
    platform::seams::execModal(window);
}

} // namespace history
