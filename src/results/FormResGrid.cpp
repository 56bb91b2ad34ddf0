// The results window's grid: typing into its cells, writing the row being edited, the
// click that saves and looks up team codes, the points of a combined sub-event, and the
// header click that sorts.
#include "results/FormRes.h"

#include "combined/SubEventScoring.h"
#include "entries/GridCellDelegate.h"
#include "entries/MarkValue.h"
#include "platform/db/DataControl.h"
#include "results/ColumnOrder.h"
#include "results/EventTypeRule.h"
#include "results/GridLayout.h"
#include "results/GridTyping.h"
#include "results/ResultsGridModel.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace results {

using shell::FormMen;

namespace {

// The column a click in the grid moves to: the mark of the running, jumping and
// throwing layouts, where the points of a combined sub-event are scored.
constexpr int kClickColumn = 6;

bool within(const QWidget* container, const QWidget* w)
{
    return w && (w == container || container->isAncestorOf(w));
}

} // namespace

void FormRes::wireGrid()
{
    m_cells = new entries::GridCellDelegate([this](int column) { return cellRule(column); }, this);
    Tabla->setItemDelegate(m_cells);
    Tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Tabla->horizontalHeader()->setSectionsClickable(true);
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FormRes::currentCellMoved);
    connect(Tabla, &QTableView::clicked, this, &FormRes::cellClicked);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormRes::headerClicked);
    connect(DatosModel, &platform::RecordsetModel::writeFailed, this, &FormRes::rowRefused);
    // Whoever moves the record set (a search, a sort, another window) moves the grid.
    connect(&Datos->recordset(), &platform::Recordset::positionChanged, this, [this](int row) {
        if (!m_movingCell && row >= 0 && Tabla->currentIndex().row() != row)
            showCurrentCell(Tabla->currentIndex().column());
    });
    connect(static_cast<ResultsGridModel*>(DatosModel), &ResultsGridModel::cellEdited, this,
            &FormRes::cellEdited);
    // Leaving the grid for another control of the window writes the row. A row that
    // cannot be written keeps its edit; the reason is told when something would drop it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (within(Tabla, old) && now && !within(Tabla, now) && now->window() == this)
            saveEditedRow(false);
    });
}

std::optional<entries::CellRule> FormRes::cellRule(int column) const
{
    return typingRule(cellTyping(FormMen().AuxTabla, column), [this] { return Entrada->text(); });
}

void FormRes::commitOpenEditor()
{
    m_cells->commitOpenEditor();
}

bool FormRes::saveEditedRow(bool tell)
{
    commitOpenEditor();
    platform::Recordset& rs = Datos->recordset();
    if (!rs.isEditing() || rs.Update())
        return true;
    if (tell)
        shell::notice(QStringLiteral("No se pudieron guardar los datos de la fila, Error: ") +
                      rs.lastError());
    return false;
}

bool FormRes::Rut_Gua_Fil()
{
    return saveEditedRow(true);
}

bool FormRes::settleEditedRowOnClose()
{
    if (saveEditedRow(false))
        return true;
    platform::Recordset& rs = Datos->recordset();
    if (shell::question(QStringLiteral("No se pudieron guardar los datos de la fila, Error: ") +
                        rs.lastError() +
                        QString::fromUtf8(". ¿ Desea descartar el cambio de la fila ?"))) {
        rs.CancelUpdate();
        return true;
    }
    showCurrentCell(Tabla->currentIndex().column());
    Tabla->setFocus();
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
        column = std::min(kClickColumn, DatosModel->columnCount() - 1);
    ++m_movingCell;
    Tabla->selectionModel()->setCurrentIndex(DatosModel->index(row, column),
                                             QItemSelectionModel::ClearAndSelect);
    --m_movingCell;
}

// A row that cannot be written keeps the grid on it, its edit in place.
void FormRes::rowRefused(const QString& reason)
{
    shell::notice(QStringLiteral("No se pudieron guardar los datos de la fila, Error: ") + reason);
    showCurrentCell(Tabla->currentIndex().column());
}

// Moving to another row writes the row left first.
void FormRes::currentCellMoved(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_movingCell || !current.isValid())
        return;
    platform::Recordset& rs = Datos->recordset();
    commitOpenEditor();
    if (rs.currentRow() != current.row() && !rs.setAbsolutePosition(current.row() + 1)) {
        if (rs.isEditing())
            rowRefused(rs.lastError());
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
    if (DatosModel->columnCount() > kClickColumn && rs.currentRow() >= 0)
        Tabla->selectionModel()->setCurrentIndex(DatosModel->index(rs.currentRow(), kClickColumn),
                                                 QItemSelectionModel::ClearAndSelect);
    scoreSubEventRow();
}

// The points of a combined sub-event's row, when its mark column is current: scored
// once, while they are unset.
void FormRes::scoreSubEventRow()
{
    platform::Recordset& rs = Datos->recordset();
    const int row = rs.currentRow();
    if (row < 0 || Tabla->currentIndex().column() != kClickColumn ||
        !isCombinedSubEvent(m_loadedName))
        return;
    const combined::SubEventContext context{
        m_loadedName,     m_loadedSelection.sex, m_loadedSelection.category,
        m_subEventTiming, m_tournament.nombre,   m_tournament.pistaCubierta};
    const QString cell = rs.valueAt(row, kClickColumn).toString();
    if (combined::Rut_Cal_Pun_Com(rs, context, cell) == combined::ScoringCall::SaveFailed)
        shell::notice(QStringLiteral("No se pudieron guardar los datos de la fila, Error: ") +
                      rs.lastError());
}

// A new mark of a combined sub-event is scored again: its points become unset.
void FormRes::cellEdited(const QModelIndex& index)
{
    platform::Recordset& rs = Datos->recordset();
    if (isCombinedSubEvent(m_loadedName) &&
        rs.fieldName(index.column()).compare(QLatin1String("marca"), Qt::CaseInsensitive) == 0)
        combined::blankPointsAfterMarkEdit(rs);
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
        if (!rs.setSort(field + QStringLiteral(" ASC"), columnOrders(direction)))
            shell::notice(QStringLiteral("No se pudo ordenar la tabla: ") + rs.lastError());
        showCurrentCell(Tabla->currentIndex().column());
        Movi_Reg();
    }
    m_colBus = column;
    dato->setToolTip(field);
}

} // namespace results
