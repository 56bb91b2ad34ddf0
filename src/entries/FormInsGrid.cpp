// The entries window's grid: title, loading, layout, record caption, editing and saving,
// team names, sorting and search.
#include "entries/FormIns.h"

#include "entries/AthleteEntries.h"
#include "entries/EntriesGrid.h"
#include "entries/EntriesGridLayout.h"
#include "entries/EntryCarry.h"
#include "entries/EventTypes.h"
#include "entries/GridCellDelegate.h"
#include "entries/MarkMask.h"
#include "entries/MarkValue.h"
#include "entries/RoadRaceCategories.h"
#include "entries/TeamCodeNames.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/Jet.h"
#include "platform/ui/ColumnWidth.h"
#include "platform/ui/GridEditor.h"
#include "platform/ui/Twips.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/RecordCaption.h"
#include "shell/RowGone.h"
#include "shell/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace entries {

using shell::FormMen;
using shell::Rut_Traducir_Texto;

namespace {

// Numbers stored as text (bib, birth date, age) in the order of their values; texts that
// are no number after every number.
int compareNumbers(const QVariant& a, const QVariant& b)
{
    const auto number = [](const QVariant& v) -> std::optional<double> {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    };
    const auto x = number(a), y = number(b);
    if (!x || !y)
        return x ? -1 : (y ? 1 : 0);
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
}

} // namespace

EventSelection FormIns::selection() const
{
    return {m_tournament.id_tor,
            list_Cat->currentText(),
            list_sex->currentText(),
            List_pru->currentText(),
            List_Crono->currentText(),
            m_context == kContextResults ? m_resultsTimingShown : List_Crono->isVisibleTo(this)};
}

void FormIns::Rut_Gen_Clav_Pru()
{
    if (const auto key = entries::Rut_Gen_Clav_Pru(m_context, selection(), FormMen().AuxSer))
        ClavePru = *key;
}

void FormIns::Rut_Tabla()
{
    // The title names the event as this window's lists show it.
    EventSelection shown = selection();
    shown.timingShown = List_Crono->isVisibleTo(this);
    std::optional<QVariant> distance;
    if (!shown.timingShown && isDistanceEvent(shown.event)) {
        Rut_Gen_Clav_Pru();
        if (const auto stored = storedEventDistance(shown.event, ClavePru))
            distance = stored->distancia;
    }
    TitIns->setText(entriesTitle(shown, distance));
    Rut_Car_Dat();
    Rut_Formato();
    Movi_Reg();
    TxTMej->setToolTip(QString());
    if (TxtClave->text() == QLatin1String("-"))
        TxtClave->clear();
}

void FormIns::Rut_Car_Dat()
{
    // A reload would drop the grid's pending edit: it is written first, or the grid stays.
    if (!savePendingEdit())
        return;
    if (m_gridHeld) {
        Rut_Gen_Clav_Pru();
        return;
    }
    const QString previousKey = ClavePru;
    const QString previousType = FormMen().AuxTabla;
    const qint64 keptRow = currentRowId();
    const int keptColumn = Tabla->currentIndex().column();

    Tabla->setUpdatesEnabled(false);
    ++m_loads;
    Rut_Gen_Clav_Pru();
    Fecha_Hora.clear();
    shell::FormMenState& men = FormMen();
    GridRequest request{selection(), m_context,           men.AuxSer,
                        QString(),   m_tournament.inicio, m_tournament.otr};
    if (const auto key = gridEventKey(request))
        ClavePru = *key;
    if (!m_gridLoaded)
        men.AuxTabla.clear();

    const QString name = List_pru->currentText();
    m_gridEvent = name;
    m_gridTiming = List_Crono->currentText();
    if (const std::optional<QString> type = eventTypeOfName(name)) {
        request.eventType = *type;
        const bool roadRace = filtersRoadRaceRows(request);
        // A road-race tournament's marathon entries are read once, then only filtered.
        const bool reuse = roadRace && men.AuxTabla == tipo::kMarathon &&
                           m_context != kContextResults && m_marathonRowsLoaded;
        QString error;
        if (loadEntriesGrid(*Datos, request, reuse, &error)) {
            m_marathonRowsLoaded = roadRace;
            m_loadFilter = roadRace ? roadRaceRowFilter(request.event.category, request.event.sex,
                                                        name, request.event.timing)
                                    : QList<platform::FieldCriterion>();
            if (*type != tipo::kCombinada)
                if (const auto final = finalDateTime(*type, ClavePru)) {
                    men.fecha_datos = final->fecha;
                    Fecha_Hora = QStringLiteral("Fecha: ") + final->fecha +
                                 QStringLiteral(" Hora: ") + final->hora;
                }
            showDistanceBoxes(name);
        } else {
            m_marathonRowsLoaded = false;
            m_loadFilter.clear();
            shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {error});
        }
        men.AuxTabla = *type;
        ColBus = defaultSearchColumn(*type);
    } else {
        // No event, or a name of no type: no rows of another event stay on show.
        Datos->recordset().close();
        m_marathonRowsLoaded = false;
        m_loadFilter.clear();
    }
    m_gridLoaded = true;
    Rut_Tam_Col();
    dato->setToolTip(Rut_Traducir_Texto(QStringLiteral("Buscar por:")) + u' ' +
                     Datos->recordset().fieldName(ColBus).toUpper());
    // A reload of the same event stays on the row it was on.
    if (keptRow != 0 && ClavePru == previousKey && men.AuxTabla == previousType)
        goToRow(keptRow, keptColumn);
    else
        syncCurrentCell(keptColumn);
    Tabla->setUpdatesEnabled(true);
}

void FormIns::showDistanceBoxes(const QString& name)
{
    if (!isDistanceEvent(name))
        return;
    const bool walk = name == QLatin1String("Marcha");
    L_T_P->setVisible(walk);
    List_P_C->setVisible(walk);
    TxtDis->setVisible(true);
    L_D->setVisible(true);
    // The distance of the first event row that has entries, in the grid's order.
    const platform::Recordset& rs = Datos->recordset();
    if (rs.RecordCount() == 0)
        return;
    const auto stored = storedEventDistance(name, rs.valueAt(0, 1).toString());
    if (!stored)
        return;
    if (walk && !stored->pistaCalle.isNull()) {
        const QSignalBlocker hold(List_P_C);
        const QString kind = stored->pistaCalle.toString();
        if (List_P_C->findText(kind) < 0)
            List_P_C->addItem(kind);
        List_P_C->setCurrentIndex(List_P_C->findText(kind));
    }
    // What a missing distance shows differs by event, as the boxes always showed it.
    const QString missing =
        walk ? QStringLiteral("0")
             : (name == QLatin1String("Campo a Traves") ? QStringLiteral(" ") : QString());
    TxtDis->setText(stored->distancia.isNull() ? missing : stored->distancia.toString());
}

void FormIns::Rut_Tam_Col()
{
    const platform::Recordset& rs = Datos->recordset();
    const int columns = DatosModel->columnCount();
    const GridFamily family = gridFamily(FormMen().AuxTabla);
    // Every load starts from field-name captions, shown and editable columns.
    for (int c = 0; c < columns; ++c) {
        Tabla->setColumnHidden(c, c >= gridFieldCount(family)); // the rows' own rowids
        DatosModel->setReadOnly(c, c >= gridFieldCount(family));
        DatosModel->setHeader(c, rs.fieldName(c));
    }
    const std::vector<GridColumn> layout = gridColumns(family);
    for (const GridColumn& column : layout) {
        if (column.column >= columns)
            continue; // a grid that failed to load has fewer columns
        Tabla->setColumnHidden(column.column, column.hidden);
        DatosModel->setReadOnly(column.column, !column.editable);
    }
    for (int c = 0; c < columns; ++c)
        if (!Tabla->isColumnHidden(c))
            DatosModel->setHeader(c, shell::columnCaption(rs.fieldName(c)));
    // The designed widths, widened where this screen's font needs more for the header or
    // the values.
    for (const GridColumn& column : layout)
        if (column.column < columns && !column.hidden)
            platform::fitColumn(Tabla, column.column, platform::twips(column.widthTwips));
}

void FormIns::Movi_Reg()
{
    const platform::Recordset& rs = Datos->recordset();
    if (!gridHasRow()) {
        setWindowTitle(Titu);
        Tabla->setToolTip(QString());
        return;
    }
    setWindowTitle(shell::recordCaption(Titu, rs.AbsolutePosition(), rs.RecordCount()));
    Tabla->setToolTip(rs.value(nameColumn(FormMen().AuxTabla)).toString());
}

bool FormIns::gridHasRow() const
{
    const platform::Recordset& rs = Datos->recordset();
    return rs.isOpen() && rs.currentRow() >= 0;
}

qint64 FormIns::currentRowId() const
{
    return gridHasRow() ? Datos->recordset().value(kGridRowId).toLongLong() : 0;
}

QString FormIns::markTemplate() const
{
    return markTemplate(List_pru->currentText(), List_Crono->currentText());
}

QString FormIns::gridMarkTemplate() const
{
    return markTemplate(m_gridEvent, m_gridTiming);
}

QString FormIns::markTemplate(const QString& event, const QString& timing) const
{
    // The event's own mask: a best mark proposed in the box, or one typed there, is no
    // template. An event of no mask keeps the mask the box was given last.
    if (const auto mask = entries::Rut_Formato(event, timing))
        return mask->text;
    return TxTMej->inputMask().isEmpty() ? QString() : TxTMej->displayText();
}

void FormIns::commitOpenEditor()
{
    m_cells->commitOpenEditor();
}

bool FormIns::savePendingEdit()
{
    return writePendingEdit(true);
}

// A refused cell opens again where it was typed, its text kept for correcting: its row is
// not written, and nothing that would load another row goes on. So does a row whose write
// was refused, settled first: unless it has been written after all, or its edit dropped
// (the row gone), it is told and held.
bool FormIns::takeBackRefusedCell()
{
    if (m_refusedRow.settle() == RefusedRow::Settled::Held)
        return true;
    return m_refusedCell.takeBack(Tabla,
                                  [this](const QModelIndex& cell) { makeCurrentCell(cell); });
}

void FormIns::makeCurrentCell(const QModelIndex& cell)
{
    ++m_movingRow;
    Tabla->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    --m_movingRow;
}

// The notice has been shown. A cell refused while the grid keeps the focus (Return, Tab,
// an arrow, a click on another cell or a header, a command, by mouse or from a menu bar the
// keyboard took, closing) keeps its row: it opens again once the grid is done with the key
// or the click, however far it went.
// Refused as the focus leaves the grid for another control of the window, the typed text
// is dropped, the cell showing what it held, and the row is written with its other edits
// as leaving writes it; the control goes on with what it was chosen for (a list's choice
// then loads its event). The focus is the window's own: the notice has just taken the
// application's, and the window may not be active again yet.
void FormIns::cellRefused(const QModelIndex& index, const QString& text, Points points)
{
    if (!platform::gridKeepsFocus(Tabla)) {
        // The notice came between the leaving and its write: written once the cell is closed.
        QTimer::singleShot(0, this, [this] {
            if (gridHasRow())
                writePendingEdit(false);
        });
        return;
    }
    m_refusedCell.hold(index, text, points);
    QTimer::singleShot(0, this, [this] { takeBackRefusedCell(); });
}

bool FormIns::writePendingEdit(bool tellWhy)
{
    if (m_saving)
        return false;
    commitOpenEditor();
    if (takeBackRefusedCell())
        return false;
    platform::Recordset& rs = Datos->recordset();
    if (!rs.isEditing())
        return true;
    m_saving = true;
    const bool written = rs.Update();
    // The edit stays in the grid, as the user typed it, until it can be written; that of a
    // row another program has taken away is dropped, and nothing is left pending.
    const bool dropped = !written && tellWhy && dropGoneRow();
    if (!written && tellWhy && !dropped) {
        shell::noticeFilled(
            QStringLiteral("No se pudieron guardar los datos de la fila. Error: %1"),
            {rs.lastError()});
        m_refusedRow.hold();
    }
    m_saving = false;
    return written || dropped;
}

// The row being edited was changed or deleted by another program since it was read: told,
// naming the athlete and what was typed in the grid's shown cells, and its edit dropped.
bool FormIns::dropGoneEdit()
{
    platform::Recordset& rs = Datos->recordset();
    return shell::dropRowGone(rs, rs.value(nameColumn(FormMen().AuxTabla)).toString(),
                              [this](int field) { return !Tabla->isColumnHidden(field); });
}

// The same, the grid then read afresh on the row highlighted once the event at hand is done
// (a choice of the lists may be under way).
bool FormIns::dropGoneRow()
{
    if (!dropGoneEdit())
        return false;
    ++m_droppedRows;
    followHighlight();
    const int column = Tabla->currentIndex().column();
    QTimer::singleShot(0, this, [this, column] {
        m_marathonRowsLoaded = false; // read again, not only filtered
        reloadKeepingColumn(column);
    });
    return true;
}

void FormIns::goToRow(qint64 rowid, int column)
{
    platform::Recordset& rs = Datos->recordset();
    const int field = rs.fieldIndex(kGridRowId);
    for (int row = 0; row < rs.RecordCount(); ++row) {
        if (rs.valueAt(row, field).toLongLong() == rowid) {
            rs.setAbsolutePosition(row + 1);
            break;
        }
    }
    syncCurrentCell(column);
}

void FormIns::syncCurrentCell(int column)
{
    const int row = Datos->recordset().currentRow();
    if (row >= 0) {
        makeCurrentCell(DatosModel->index(row, std::max(0, column)));
        return;
    }
    ++m_movingRow;
    Tabla->selectionModel()->clearCurrentIndex();
    --m_movingRow;
}

void FormIns::wireGrid()
{
    m_refusedRow.attach({Tabla, &Datos->recordset(), &m_refusedCell,
                         [this](const QModelIndex& cell) { makeCurrentCell(cell); },
                         [this] { refusedRowWritten(); }, [this] { return dropGoneRow(); }});
    // A bib typed over is checked as the entry road checks it.
    m_cells->setCommitCheck([this](const QModelIndex& index, const QString& text) {
        const std::optional<GridRoles> roles = gridRoles(FormMen().AuxTabla);
        if (!roles || index.column() != roles->bib)
            return shell::FilledText();
        return gridBibRefusal(Datos->recordset(), index.row(), text, m_tournament.id_tor,
                              m_tournament.nombre);
    });
    m_cells->setOnRefused([this](const QModelIndex& index, const QString& text, Points points) {
        cellRefused(index, text, points);
    });
    // A bib written with its row goes to all the athlete's entries in the tournament.
    Datos->recordset().setWriteStep([this](platform::Recordset& rows, QString* error) {
        return carryTypedBib(rows, m_tournament.id_tor, m_tournament.nombre, error);
    });
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FormIns::currentCellMoved);
    // Whoever moves the record set (a search, a sort, another window) moves the grid.
    connect(&Datos->recordset(), &platform::Recordset::positionChanged, this, [this] {
        if (!m_movingRow)
            syncCurrentCell(Tabla->currentIndex().column());
    });
    connect(Tabla, &QTableView::clicked, this, &FormIns::cellClicked);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormIns::headerClicked);
    connect(CmdBus, &QPushButton::clicked, this, &FormIns::search);
    dato->installEventFilter(this);
    // Leaving the grid for another control of the window writes the row. A row that
    // cannot be written keeps its edit; the reason is told when something would drop it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (platform::focusLeftGrid(Tabla, old, now) && gridHasRow())
            writePendingEdit(false);
    });
}

void FormIns::currentCellMoved(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_movingRow || !current.isValid())
        return;
    platform::Recordset& rs = Datos->recordset();
    commitOpenEditor();
    // The row of a cell just refused, or of a write just refused, is not left: the cell
    // comes back.
    if (m_refusedCell.held() || m_refusedRow.pending())
        return;
    if (!rs.isEditing()) {
        if (rs.currentRow() != current.row())
            rs.setAbsolutePosition(current.row() + 1);
        Movi_Reg();
        return;
    }
    if (!writePendingEdit(false)) {
        // Back to the row being edited, once the grid is done with this move: the user sees
        // the edit and can correct it.
        if (rs.isEditing() && !m_refusedCell.held())
            m_refusedRow.refuse(RefusedRow::cellLeft(previous, current, rs.currentRow()));
        return;
    }
    // Saved: a new mark may change the order. The grid is reloaded once the view has
    // finished moving, on the row moved to.
    rs.setAbsolutePosition(current.row() + 1);
    Movi_Reg();
    const int column = current.column();
    QMetaObject::invokeMethod(
        this, [this, column] { reloadKeepingColumn(column); }, Qt::QueuedConnection);
}

void FormIns::reloadKeepingColumn(int column)
{
    Rut_Car_Dat();
    if (Tabla->currentIndex().column() != column && gridHasRow())
        syncCurrentCell(column);
    Movi_Reg();
}

// A row whose write was refused as the grid left it has been written after all (the other
// program let go before the refusal was told): the record set goes on to the row the key or
// the click reached, and the grid is read again as after any row written, unless that key
// opened a cell there that waits for what is typed next.
void FormIns::refusedRowWritten()
{
    const QModelIndex reached = Tabla->currentIndex();
    if (!reached.isValid())
        return;
    followHighlight();
    if (!Tabla->indexWidget(reached))
        reloadKeepingColumn(reached.column());
}

// Nothing left to write, the record set's row is the one the grid highlights.
void FormIns::followHighlight()
{
    const QModelIndex highlighted = Tabla->currentIndex();
    platform::Recordset& rs = Datos->recordset();
    if (!highlighted.isValid() || rs.isEditing() || rs.currentRow() == highlighted.row())
        return;
    ++m_movingRow;
    rs.setAbsolutePosition(highlighted.row() + 1);
    --m_movingRow;
    Movi_Reg();
}

void FormIns::cellClicked(const QModelIndex& index)
{
    Movi_Reg();
    if (!gridHasRow() || !savePendingEdit())
        return;
    const std::optional<GridRoles> roles = gridRoles(FormMen().AuxTabla);
    if (!roles)
        return;
    for (int k = 0; k < 4; ++k) {
        if (roles->teamCodes[static_cast<size_t>(k)] != index.column())
            continue;
        const std::optional<QString> name =
            teamCodeName(static_cast<TeamCode>(k), index.data(Qt::EditRole).toString());
        Tabla->setToolTip(name ? *name
                               : Rut_Traducir_Texto(
                                     QStringLiteral("No se encontro la descripcion de la sigla ")));
    }
}

void FormIns::headerClicked(int column)
{
    if (!savePendingEdit())
        return;
    platform::Recordset& rs = Datos->recordset();
    const QString field = rs.fieldName(column);
    if (gridHasRow() && !field.isEmpty()) {
        const QString sort = field + QStringLiteral(" ASC");
        bool sorted = false;
        QString why; // the seeds' refusal: an event row that could not be read
        switch (columnOrder(FormMen().AuxTabla, column)) {
        case ColumnOrder::Mark: {
            // The seed column reads each seed as the grid's load does (under the name its
            // event row stores, the seed box's starting text no mark); a result is read as
            // the value it is.
            const QString event = List_pru->currentText();
            if (field.compare(QLatin1String("mejor_marca"), Qt::CaseInsensitive) == 0) {
                sorted = sortBySeeds(rs, sort, event, FormMen().AuxTabla, &why);
                break;
            }
            sorted = rs.setSortByKeys(
                sort, {{field, platform::markOrder(platform::eventMarkReader(event),
                                                   markDirection(event, FormMen().AuxTabla))}});
            break;
        }
        case ColumnOrder::Number:
            sorted = rs.setSort(sort, {{field, compareNumbers}});
            break;
        case ColumnOrder::Text:
            sorted = rs.setSort(sort);
            break;
        }
        if (!sorted)
            shell::noticeFilled(QStringLiteral("No se pudo ordenar la tabla: %1"),
                                {why.isEmpty() ? rs.lastError() : why});
        syncCurrentCell(Tabla->currentIndex().column());
        Movi_Reg();
    }
    ColBus = column;
    dato->setToolTip(field);
}

void FormIns::search()
{
    if (!savePendingEdit())
        return;
    platform::Recordset& rs = Datos->recordset();
    const QString text = dato->text();
    if (text.isEmpty()) {
        Rut_Car_Dat();
    } else if (rs.isOpen()) {
        // Within what the event shows (a road-race category's rows stay its own).
        QList<platform::FieldCriterion> filter = m_loadFilter;
        // The text as typed: "%" and "_" are no wildcards, as in the results window.
        filter << platform::FieldCriterion{rs.fieldName(ColBus), platform::FieldCriterion::Contains,
                                           text};
        if (!rs.setFilter(filter))
            shell::noticeFilled(QStringLiteral("No se pudo buscar: %1"), {rs.lastError()});
        syncCurrentCell(Tabla->currentIndex().column());
    }
    Movi_Reg();
}

bool FormIns::eventFilter(QObject* watched, QEvent* event)
{
    if (athleteRowEvent(watched, event) || eventListKey(watched, event))
        return true;
    if (watched == list_Cat && event->type() == QEvent::FocusIn) {
        categoryFocused();
    } else if (watched == dato) {
        if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(dato, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            // From the fifth character on, each key searches the text as it stood before.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (dato->text().size() >= 5 && !key->text().isEmpty())
                search();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace entries
