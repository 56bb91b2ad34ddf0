// The results window's grid: typing into its cells, writing the row being edited, the
// click that saves and looks up team codes, the points of a combined sub-event, and the
// header click that sorts.
#include "results/FormRes.h"

#include "combined/SubEventScoring.h"
#include "entries/AthleteEntries.h"
#include "entries/EntryCarry.h"
#include "entries/GridCellDelegate.h"
#include "entries/MarkValue.h"
#include "platform/db/DataControl.h"
#include "platform/ui/GridEditor.h"
#include "results/ColumnOrder.h"
#include "results/EntryFormat.h"
#include "results/EventTypeRule.h"
#include "results/GridLayout.h"
#include "results/GridTyping.h"
#include "results/GridWindows.h"
#include "results/LaneCount.h"
#include "results/ResultsGridModel.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/RowGone.h"
#include "shell/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <utility>

namespace results {

using shell::FormMen;

void FormRes::wireGrid()
{
    m_refusedRow.attach({Tabla, &Datos->recordset(), &m_refusedCell,
                         [this](const QModelIndex& cell) { makeCurrentCell(cell); },
                         [this] { refusedRowWritten(); }, [this] { return dropGoneRow(); }});
    m_cells = new entries::GridCellDelegate([this](int column) { return cellRule(column); }, this);
    m_cells->setCommitCheck([this](const QModelIndex& index, const QString& text) {
        return committedCellRefusal(index, text);
    });
    Tabla->setItemDelegate(m_cells);
    Tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Tabla->horizontalHeader()->setSectionsClickable(true);
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FormRes::currentCellMoved);
    connect(Tabla, &QTableView::clicked, this, &FormRes::cellClicked);
    connect(Tabla, &QTableView::doubleClicked, this, &FormRes::cellDoubleClicked);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormRes::headerClicked);
    connect(DatosModel, &platform::RecordsetModel::writeFailed, this, [this] {
        rowRefused(DatosModel->index(Datos->recordset().currentRow(),
                                     std::max(Tabla->currentIndex().column(), 0)));
    });
    // Whoever moves the record set (a search, a sort, another window) moves the grid.
    connect(&Datos->recordset(), &platform::Recordset::positionChanged, this, [this](int row) {
        if (!m_movingCell && row >= 0 && Tabla->currentIndex().row() != row)
            showCurrentCell(Tabla->currentIndex().column());
    });
    connect(static_cast<ResultsGridModel*>(DatosModel), &ResultsGridModel::cellEdited, this,
            &FormRes::cellEdited);
    m_cells->setOnRefused([this](const QModelIndex& index, const QString& text,
                                 entries::Points points) { cellRefused(index, text, points); });
    // Every row the grid writes, however it is left (Enter, Tab, arrows, a click, leaving
    // the grid, closing): a new mark of a combined sub-event is scored in the same write,
    // so that no total leaves it out, and a typed bib goes to all the athlete's entries.
    Datos->recordset().setWriteStep([this](platform::Recordset& rows, QString* error) {
        if (isCombinedSubEvent(m_loadedName))
            combined::scoreCurrentRow(rows, subEventContext(), rows.value(u"marca").toString());
        return entries::carryTypedBib(rows, m_tournament.id_tor, m_tournament.nombre, error);
    });
    // Leaving the grid for another control of the window writes the row. A row that
    // cannot be written keeps its edit; the reason is told when something would drop it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (platform::focusLeftGrid(Tabla, old, now))
            saveEditedRow(false);
    });
}

std::optional<entries::CellRule> FormRes::cellRule(int column) const
{
    return typingRule(
        cellTyping(FormMen().AuxTabla, column), [this] { return Entrada->text(); },
        [this] { return m_loadedName; });
}

// A bib is checked as the entry road checks it; a lane has to be one of the heat's.
shell::FilledText FormRes::committedCellRefusal(const QModelIndex& index, const QString& text) const
{
    const ResultsColumns columns = resultsColumns(FormMen().AuxTabla);
    const platform::Recordset& rs = Datos->recordset();
    if (index.column() == columns.bib)
        return entries::gridBibRefusal(rs, index.row(), text, m_tournament.id_tor,
                                       m_tournament.nombre);
    if (index.column() == columns.lane) {
        QStringList otherLanes;
        for (int row = 0; row < rs.RecordCount(); ++row)
            if (row != index.row())
                otherLanes << rs.valueAt(row, columns.lane).toString();
        return laneRefusal(text, heatLaneCount(otherLanes, rs.RecordCount()))
            .value_or(shell::FilledText());
    }
    return {};
}

void FormRes::commitOpenEditor()
{
    m_cells->commitOpenEditor();
}

int FormRes::markColumn() const
{
    const int mark = resultsColumns(FormMen().AuxTabla).mark;
    return mark < DatosModel->columnCount() ? mark : -1;
}

// Enter after a mark, or after a jump's wind, goes down to the next row's mark, the way a
// judge's sheet is read (the next thing typed is a mark, never a bib); anywhere else it
// moves on as Tab does.
bool FormRes::enterInGrid(QWidget* focus)
{
    const QModelIndex current = Tabla->currentIndex();
    const int mark = markColumn();
    const int wind = resultsColumns(FormMen().AuxTabla).wind;
    if (!platform::within(Tabla, focus) || mark < 0 || !current.isValid() ||
        (current.column() != mark && (wind < 0 || current.column() != wind)))
        return false;
    commitOpenEditor();
    if (takeBackRefusedCell())
        return true;
    Tabla->setFocus();
    if (current.row() + 1 < DatosModel->rowCount())
        Tabla->selectionModel()->setCurrentIndex(DatosModel->index(current.row() + 1, mark),
                                                 QItemSelectionModel::ClearAndSelect);
    else
        saveEditedRow(true); // no row below whose move would write it
    return true;
}

// The notice has been shown. A cell refused while the grid keeps the focus (Enter, Tab, an
// arrow, a click on another row, a command, by mouse or from a menu bar the keyboard took)
// keeps the row, whatever its column (a mark, a seed, a wind, a bib, a lane): the cell
// takes the focus back, its text kept for correcting, once the grid is done with the key
// or the click, and the command does not run. Refused as the focus leaves the grid for
// another control, it is dropped and the row is written as leaving writes it, with the
// value the cell held, as it was told. The focus is the window's own: the notice has just
// taken the application's, and the window may not be active again yet.
void FormRes::cellRefused(const QModelIndex& index, const QString& text, entries::Points points)
{
    if (!platform::gridKeepsFocus(Tabla)) {
        // Leaving the grid writes the row, but the notice has come between: written here,
        // once the grid has closed the cell.
        QTimer::singleShot(0, this, [this] { saveEditedRow(false); });
        return;
    }
    m_refusedCell.hold(index, text, points);
    QTimer::singleShot(0, this, [this] { takeBackRefusedCell(); });
}

bool FormRes::takeBackRefusedCell()
{
    if (m_refusedRow.settle() == entries::RefusedRow::Settled::Held)
        return true;
    return m_refusedCell.takeBack(Tabla,
                                  [this](const QModelIndex& cell) { makeCurrentCell(cell); });
}

void FormRes::makeCurrentCell(const QModelIndex& cell)
{
    ++m_movingCell;
    Tabla->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    --m_movingCell;
}

bool FormRes::saveEditedRow(bool tell)
{
    commitOpenEditor();
    // A refused cell has been told; its row is not written while the grid holds it.
    if (takeBackRefusedCell())
        return false;
    platform::Recordset& rs = Datos->recordset();
    if (!rs.isEditing() || rs.Update())
        return true;
    // That of a row another program has taken away is dropped: nothing is left pending.
    if (tell && dropGoneRow())
        return true;
    if (tell) {
        shell::noticeFilled(
            QStringLiteral("No se pudieron guardar los datos de la fila. Error: %1"),
            {rs.lastError()});
        m_refusedRow.hold();
    }
    return false;
}

// The row being edited was changed or deleted by another program since it was read: told,
// naming the athlete and what was typed in the grid's shown cells, and its edit dropped.
bool FormRes::dropGoneEdit()
{
    platform::Recordset& rs = Datos->recordset();
    return shell::dropRowGone(rs, rs.value(u"Nombre").toString(),
                              [this](int field) { return !Tabla->isColumnHidden(field); });
}

// The same, the grid then read afresh once the event at hand is done (a choice of the lists
// may be under way), on the athlete it highlights when he is still there.
bool FormRes::dropGoneRow()
{
    if (!dropGoneEdit())
        return false;
    ++m_droppedRows;
    followHighlight();
    const platform::Recordset& rs = Datos->recordset();
    const int athleteField = rs.fieldIndex(u"id_atl");
    const QString athlete = athleteField >= 0 ? rs.value(athleteField).toString() : QString();
    const int column = Tabla->currentIndex().column();
    QTimer::singleShot(0, this, [this, athlete, column] {
        reloadGrid(*this);
        platform::Recordset& rows = Datos->recordset();
        const int field = rows.fieldIndex(u"id_atl");
        for (int row = 0; field >= 0 && !athlete.isEmpty() && row < rows.RecordCount(); ++row)
            if (rows.valueAt(row, field).toString() == athlete) {
                rows.setAbsolutePosition(row + 1);
                break;
            }
        showCurrentCell(column);
        Movi_Reg();
    });
    return true;
}

bool FormRes::Rut_Gua_Fil()
{
    return saveEditedRow(true);
}

bool FormRes::settleEditedRowOnClose()
{
    commitOpenEditor();
    if (takeBackRefusedCell())
        return false;
    platform::Recordset& rs = Datos->recordset();
    if (!rs.isEditing())
        return true;
    // A row typed and not yet left is neither written nor dropped without a word.
    if (!shell::question(QString::fromUtf8("¿ Desea guardar los cambios de la fila ?"))) {
        rs.CancelUpdate();
        return true;
    }
    if (saveEditedRow(false) || dropGoneEdit())
        return true;
    if (shell::questionFilled(
            QString::fromUtf8("No se pudieron guardar los datos de la fila. Error: %1. ¿ Desea "
                              "descartar el cambio de la fila ?"),
            {rs.lastError()})) {
        rs.CancelUpdate();
        return true;
    }
    showCurrentCell(Tabla->currentIndex().column());
    Tabla->setFocus();
    m_refusedRow.hold();
    return false;
}

// The grid's current cell on the record set's current row, in `column` (none yet: the
// column a click goes to).
void FormRes::showCurrentCell(int column)
{
    const int row = Datos->recordset().currentRow();
    if (row < 0)
        return;
    if (column < 0)
        column = std::max(markColumn(), 0);
    makeCurrentCell(DatosModel->index(row, column));
}

// A row that cannot be written keeps the grid on it, its edit in place: told, and the cell
// left open again, once the grid is done with the key or the click that tried to leave.
void FormRes::rowRefused(const QModelIndex& left)
{
    m_refusedRow.refuse(left);
}

// A row whose write was refused as the grid left it has been written after all (the other
// program let go before the refusal was told): the record set goes on to the row the key or
// the click reached, as after any row written.
void FormRes::refusedRowWritten()
{
    if (!Tabla->currentIndex().isValid())
        return;
    followHighlight();
    Movi_Reg();
    scoreSubEventRow();
}

// Nothing left to write, the record set's row is the one the grid highlights.
void FormRes::followHighlight()
{
    const QModelIndex highlighted = Tabla->currentIndex();
    platform::Recordset& rs = Datos->recordset();
    if (!highlighted.isValid() || rs.isEditing() || rs.currentRow() == highlighted.row())
        return;
    ++m_movingCell;
    rs.setAbsolutePosition(highlighted.row() + 1);
    --m_movingCell;
    Movi_Reg();
}

bool FormRes::commandReady(bool readsGrid)
{
    const int dropped = m_droppedRows;
    if (!Rut_Gua_Fil())
        return false;
    // A command acts on the athlete highlighted, never on another: not when the row it was
    // chosen on has just been found gone (told; the grid is read again).
    if (m_droppedRows != dropped)
        return false;
    // One that judges the grid's rows never judges rows a refused read left unread.
    if (readsGrid && !ensureRowsRead())
        return false;
    followHighlight();
    return true;
}

// Moving to another row writes the row left first.
void FormRes::currentCellMoved(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_movingCell || !current.isValid())
        return;
    platform::Recordset& rs = Datos->recordset();
    commitOpenEditor();
    // The row of a cell just refused, or of a write just refused, is not left: the cell
    // comes back.
    if (m_refusedCell.held() || m_refusedRow.pending())
        return;
    if (rs.currentRow() != current.row() && !rs.setAbsolutePosition(current.row() + 1)) {
        if (rs.isEditing())
            rowRefused(entries::RefusedRow::cellLeft(previous, current, rs.currentRow()));
        return;
    }
    if (current.row() != previous.row())
        Movi_Reg();
    scoreSubEventRow();
}

void FormRes::cellClicked(const QModelIndex& index)
{
    Movi_Reg();
    const platform::Recordset& rs = Datos->recordset();
    if (rs.currentRow() >= 0) {
        // A click on another row that could not be left has been answered already.
        if (index.row() != rs.currentRow() || !Rut_Gua_Fil())
            return;
        if (const auto code = teamCodeColumn(FormMen().AuxTabla, index.column())) {
            const std::optional<QString> name =
                entries::teamCodeName(*code, rs.valueAt(index.row(), index.column()).toString());
            Tabla->setToolTip(name ? *name
                                   : shell::Rut_Traducir_Texto(QStringLiteral(
                                         "No se encontro la descripcion de la sigla ")));
        }
    }
    // The cursor goes to the mark, whatever column was clicked, the time typed next being
    // the row's mark, never its bib; but a click on a jump's wind edits the wind.
    const int mark = markColumn();
    const bool wind = index.column() == resultsColumns(FormMen().AuxTabla).wind;
    if (mark >= 0 && rs.currentRow() >= 0 && !wind)
        Tabla->selectionModel()->setCurrentIndex(DatosModel->index(rs.currentRow(), mark),
                                                 QItemSelectionModel::ClearAndSelect);
    scoreSubEventRow();
}

// A double-click opens the cell under it, the usual way to correct a bib or a lane, though
// its first click sent the cursor to the mark: the cell opened becomes the current one, so
// that the highlight, the keys and the open cell are on one cell, as when it is reached by
// the arrows (a menu taking the focus leaves it open; a command judges it and holds it).
void FormRes::cellDoubleClicked(const QModelIndex& index)
{
    const QModelIndex current = Tabla->currentIndex();
    if (index.row() == current.row() && index != current &&
        (DatosModel->flags(index) & Qt::ItemIsEditable))
        Tabla->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

combined::SubEventContext FormRes::subEventContext() const
{
    return {m_loadedName,     m_loadedSelection.sex, m_loadedSelection.category,
            m_subEventTiming, m_tournament.nombre,   m_tournament.pistaCubierta};
}

// The points of a combined sub-event's row, when its mark column is current: scored
// once, while they are unset.
void FormRes::scoreSubEventRow()
{
    if (const int mark = markColumn(); mark >= 0 && Tabla->currentIndex().column() == mark)
        scoreCurrentRow();
}

// The points of the current row of a combined sub-event, by the scorer's rules (" " while
// a status code withdraws the row).
void FormRes::scoreCurrentRow()
{
    platform::Recordset& rs = Datos->recordset();
    const int row = rs.currentRow();
    const int mark = markColumn();
    if (row < 0 || mark < 0 || !isCombinedSubEvent(m_loadedName))
        return;
    const QString cell = rs.valueAt(row, mark).toString();
    if (combined::Rut_Cal_Pun_Com(rs, subEventContext(), cell) == combined::ScoringCall::SaveFailed)
        shell::noticeFilled(
            QStringLiteral("No se pudieron guardar los datos de la fila. Error: %1"),
            {rs.lastError()});
}

// A new mark of a combined sub-event is scored again: its points become unset.
void FormRes::cellEdited(const QModelIndex& index)
{
    platform::Recordset& rs = Datos->recordset();
    if (isCombinedSubEvent(m_loadedName) &&
        rs.fieldName(index.column()).compare(QLatin1String("marca"), Qt::CaseInsensitive) == 0)
        combined::blankPointsAfterMarkEdit(rs);
}

void FormRes::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormRes::headerClicked(int column)
{
    if (!Rut_Gua_Fil())
        return;
    platform::Recordset& rs = Datos->recordset();
    const QString field = rs.fieldName(column);
    if (rs.isOpen() && rs.RecordCount() > 0 && !field.isEmpty()) {
        const entries::MarkDirection direction =
            entries::markDirection(m_loadedName, FormMen().AuxTabla);
        // The seeds as the round reads them: a result it holds as a seed is that result.
        QString why;
        const auto seeds = roundSeedKeys(
            rs, m_loadedHeat.eventName, m_loadedHeat.eventType, m_loadedHeat.key,
            [direction](std::optional<double> value) {
                return platform::markOrderKey(value, direction);
            },
            &why);
        if (!seeds || !rs.setSortByKeys(field + QStringLiteral(" ASC"),
                                        columnKeys(direction, m_loadedName), *seeds))
            shell::noticeFilled(QStringLiteral("No se pudo ordenar la tabla: %1"),
                                {seeds ? rs.lastError() : why});
        showCurrentCell(Tabla->currentIndex().column());
        Movi_Reg();
    }
    m_colBus = column;
    dato->setToolTip(field);
}

} // namespace results
