// The manual marks register's list: its load, the current mark in the boxes, the caption,
// the grid's columns, the moves, the search and the rules of the boxes.
#include "marks/FormMar.h"

#include "entries/CellKeys.h"
#include "marks/MarksBrowser.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/EntryFormat.h"
#include "platform/ui/Twips.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"
#include "tournaments/TournamentRules.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

namespace marks {

using manual::State;

// ---- The list ----

void FormMar::Rut_Car_Mar()
{
    // The boxes are arranged for the event before any data is read, so they are right even when
    // the list turns out empty.
    showBoxes(manual::boxesFor(eventType(), eventName()));
    const std::optional<Statement>& statement = m_browser.statement();
    // The list narrows the browser's own condition, so with no statement in the browser there is
    // no query and the list is closed below.
    const auto query = statement ? manual::listQuery(eventType(), statement->where) : std::nullopt;
    platform::Recordset& rs = Datos->recordset();
    if (query) {
        Datos->setRecordSource(query->sql, query->params);
        if (!Datos->Refresh())
            shell::noticeFilled(QStringLiteral("No se pudieron leer las marcas: %1"),
                                {Datos->lastError()});
    } else {
        rs.close(); // an event of no known type has no hand-entered marks to list
    }
    // A closed recordset counts as zero rows, which sends an event without a query down the same
    // path as an empty list.
    const int count = rs.isOpen() ? rs.RecordCount() : 0;
    if (count == 0) {
        applyEnabling();
        setNavigation({});
        // Both calls are needed: without a current row Rut_Ver_Dat empties most boxes but does not
        // touch TxtMar, List_Aux or m_shownMark.
        Rut_Lim_Txt();
        Rut_Ver_Dat();
    } else {
        // By name, whatever the type's order; that order decides between equal names.
        const auto shape = manual::listShapeOf(eventType());
        QHash<QString, platform::Recordset::ValueKey> keys;
        QString sort = QStringLiteral("nombre ASC");
        if (shape && shape->order != manual::ListOrder::ByName) {
            const auto direction = shape->order == manual::ListOrder::Ascending
                                       ? platform::MarkDirection::LowerIsBetter
                                       : platform::MarkDirection::HigherIsBetter;
            // The mark column is compared through this key, not as text. The direction is carried
            // by the key, which is why the sort below says ASC for both orders.
            keys.insert(QStringLiteral("marca"),
                        platform::markOrder(platform::eventMarkReader(eventName()), direction));
            sort += QStringLiteral(", marca ASC");
        }
        rs.setSortByKeys(sort, keys);
        rs.MoveFirst();
        applyEnabling();
        // While a mark is being added or modified the menus stay as that state set them; only
        // browsing gets the menus of the first row.
        if (m_state == State::Browsing)
            setNavigation(manual::move(manual::Move::Load, 0, count, m_menus).menus);
        Rut_Ver_Dat();
    }
    Movi_Reg();
}

// Values come in the query's column order, so callers may index them by column number. An empty
// list means there is no current row, because the list is closed or nothing is selected.
QList<QVariant> FormMar::currentRow() const
{
    const platform::Recordset& rs = Datos->recordset();
    QList<QVariant> values;
    if (!rs.isOpen() || rs.currentRow() < 0)
        return values;
    for (int i = 0; i < rs.fieldCount(); ++i)
        values << rs.value(i);
    return values;
}

// Fills the boxes from the list's current row and does not move it. Whoever changes the position
// must do so before calling this, as navigate and showMarkOf do.
void FormMar::Rut_Ver_Dat()
{
    const QList<QVariant> values = currentRow();
    if (values.isEmpty()) {
        for (QLineEdit* b : {TxtNom, TxtClub, TxtAso, TxtFedPro, TxtFedNac, TxtLug, TxtFec, TxtRes,
                             TxtObs, TxtVien, TxtDis, TxtClav})
            b->clear();
        // Index -1 leaves the timing list with nothing chosen.
        List_Crono->setCurrentIndex(-1);
        m_members = {};
        return;
    }
    const manual::ShownMark m = manual::shownMark(eventType(), eventName(), values);
    TxtNom->setText(m.name);
    TxtClub->setText(m.club);
    TxtAso->setText(m.asociacion);
    TxtFedPro->setText(m.federacionpro);
    TxtFedNac->setText(m.federacionnac);
    TxtLug->setText(m.place);
    TxtFec->setText(m.date);
    if (m.timing)
        List_Crono->setCurrentIndex(manual::timingIndex(*m.timing));
    TxtClav->setText(m.key);
    TxtMar->setText(m.mark);
    // Kept in step with the text just put into the box, so that the list's own mark can later be
    // told from one the user typed.
    m_shownMark = m.mark;
    TxtObs->setText(m.remark);
    if (m.distance)
        TxtDis->setText(*m.distance);
    // Summary and wind exclude each other here: a mark that has a summary does not write its wind.
    if (m.summary)
        TxtRes->setText(*m.summary);
    else if (m.wind)
        TxtVien->setText(*m.wind);
    if (m.weight)
        List_Aux->setEditText(*m.weight);
    // Cleared first, so that an individual mark does not keep the members of a relay shown before
    // it. A negative athlete key column marks the relay case, whose member keys sit in columns 12
    // to 15. A shorter row fills what it has: with 14 values only the first two members are set.
    m_members = {};
    if (manual::athleteKeyColumn(eventType()) < 0)
        for (int i = 0; i < 4 && 12 + i < values.size(); ++i)
            m_members[static_cast<size_t>(i)] = values[12 + i].toString();
}

// The caption shows position and total, or 0 and 0 when no row is current. It reads the recordset,
// so it must run after each move, search or reload.
void FormMar::Movi_Reg()
{
    const platform::Recordset& rs = Datos->recordset();
    const bool current = rs.isOpen() && rs.currentRow() >= 0;
    setWindowTitle(manual::caption(m_titulo, current ? rs.AbsolutePosition() : 0,
                                   current ? rs.RecordCount() : 0));
}

void FormMar::Rut_Tam_Col()
{
    const platform::Recordset& rs = Datos->recordset();
    const QList<int> widths = manual::columnWidths(eventType(), eventName());
    for (int i = 0; i < rs.fieldCount(); ++i) {
        // A width of 0 hides the column and a positive one is in twips. A column beyond the end of
        // the list gets -1: it is shown with its caption, but its width is left alone.
        const int width = i < widths.size() ? widths[i] : -1;
        Tabla->setColumnHidden(i, width == 0);
        if (width == 0)
            continue;
        DatosModel->setHeader(i, shell::columnCaption(rs.fieldName(i)));
        if (width <= 0)
            continue;
        // The design's width, or what the caption or the values need when that is wider.
        int widest = Tabla->horizontalHeader()->sectionSizeHint(i);
        // Every value of the column is measured, so the cost grows with rows times columns. The
        // 180 twips are room added around the text.
        for (int row = 0; row < rs.RecordCount(); ++row)
            widest = std::max(
                widest, Tabla->fontMetrics().horizontalAdvance(rs.valueAt(row, i).toString()) +
                            platform::twips(180));
        Tabla->setColumnWidth(i, std::max(platform::twips(width), widest));
    }
}

// Makes the mark of that tournament the current one and brings menus, caption and boxes along. If
// no listed row has the key, nothing changes.
void FormMar::showMarkOf(const QString& tournamentKey)
{
    // Column 10 is the entry's tournament, the hand-entered mark's own number.
    platform::Recordset& rs = Datos->recordset();
    const int count = rs.isOpen() ? rs.RecordCount() : 0;
    for (int row = 0; row < count; ++row) {
        if (rs.valueAt(row, 10).toString() != tournamentKey)
            continue;
        // Rows count from 0 but positions from 1, so row 0 is position 1.
        rs.setAbsolutePosition(row + 1);
        setNavigation(manual::menusAt(row, count));
        Movi_Reg();
        Rut_Ver_Dat();
        return;
    }
}

// ---- Moves, search, header ----

void FormMar::navigate(manual::Move how)
{
    platform::Recordset& rs = Datos->recordset();
    if (!rs.isOpen() || rs.RecordCount() == 0)
        return;
    // The rules work out the target row and the menus together; the position is set first because
    // the caption and the boxes are read from it.
    const manual::Moved moved = manual::move(how, rs.currentRow(), rs.RecordCount(), m_menus);
    rs.setAbsolutePosition(moved.row + 1);
    setNavigation(moved.menus);
    Movi_Reg();
    Rut_Ver_Dat();
}

void FormMar::buscar()
{
    platform::Recordset& rs = Datos->recordset();
    if (!rs.isOpen())
        return;
    // The previous search is dropped first, so each one runs over the whole list, and a text of
    // fewer than two characters simply brings the whole list back.
    rs.clearFilter();
    const QString text = txtBus->text();
    if (rs.RecordCount() > 0 && text.size() >= 2 && m_colBus < rs.fieldCount()) {
        if (!rs.setFilter({{rs.fieldName(m_colBus), platform::FieldCriterion::Contains, text}}))
            shell::noticeFilled(QStringLiteral("No se pudo buscar: %1"), {rs.lastError()});
        // No match: the whole list again, without a word.
        if (rs.RecordCount() == 0)
            rs.clearFilter();
    }
    rs.MoveFirst();
    setNavigation(manual::move(manual::Move::Load, 0, rs.RecordCount(), m_menus).menus);
    Movi_Reg();
    Rut_Ver_Dat();
}

void FormMar::headerClicked(int column)
{
    platform::Recordset& rs = Datos->recordset();
    if (column < 0 || column >= rs.fieldCount())
        return;
    const QString name = rs.fieldName(column);
    if (rs.isOpen() && rs.RecordCount() > 0) {
        // Marks by value as the event reads them. Nothing else follows the new order: the
        // boxes keep the mark they show.
        if (column == 0)
            rs.setSortByKeys(name + QStringLiteral(" ASC"),
                             {{name, platform::markOrder(platform::eventMarkReader(eventName()),
                                                         platform::MarkDirection::LowerIsBetter)}});
        else
            rs.setSort(name + QStringLiteral(" ASC"));
    }
    // The clicked column is also the one buscar looks in, and this holds even when the list is
    // empty and nothing was sorted.
    m_colBus = column;
    txtBus->setToolTip(name);
}

// ---- The boxes ----

bool FormMar::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Entering a box selects its whole text, so that the first key replaces it.
        if (box == TxtFec || box == TxtMar || box == TxtVien || box == TxtDis || box == TxtObs)
            QTimer::singleShot(0, box, [box] {
                // Selection waits for the event loop, since a mouse click that brings the focus
                // would still place the cursor and undo it. By then the focus may have moved on,
                // hence the test.
                if (box->hasFocus())
                    box->selectAll();
            });
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The filter sees a key before the box does: with "perez" typed, a further letter searches
        // for "perez" and is only then added.
        if (box == txtBus) {
            // From the sixth key on each key searches, with the text as it stood before it.
            if (txtBus->text().size() > 4 && shell::typesCharacter(*key))
                buscar();
        } else if (box == TxtFec) {
            // The result decides whether the box still gets the key: true means it was dealt with
            // here.
            return shell::typeIntoDateBox(box, *key);
        }
        break;
    }
    case QEvent::FocusOut: {
        // A notice shown during the check can itself take the focus, and so can the pending return
        // to a refused box. Without these two guards one refusal could set off further checks.
        if (m_checkingBox || m_refusedBox || !box->isEnabled())
            break;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching windows, opening a popup or the menu bar, or hiding the box does not count as
        // leaving it, so the text is not checked then.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason || !box->isVisible())
            break;
        m_checkingBox = true;
        if (!boxLeft(box)) {
            m_refusedBox = box;
            // The focus is still changing at this point, so it is given back from the event loop.
            // m_refusedBox is cleared only after setFocus, because that call makes another box
            // lose the focus, and its text must not be checked.
            QTimer::singleShot(0, box, [this, box] {
                box->setFocus(Qt::OtherFocusReason);
                box->selectAll();
                m_refusedBox = nullptr;
            });
        }
        m_checkingBox = false;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Tidies or checks the text of a box being left. False means the user has been told why and the
// caller must return the focus; boxes without a rule here are accepted.
bool FormMar::boxLeft(QLineEdit* box)
{
    if (box == TxtClub || box == TxtAso || box == TxtFedPro || box == TxtFedNac) {
        box->setText(box->text().toUpper());
        return true;
    }
    std::optional<QString> failure;
    if (box == TxtFec)
        failure = tournaments::checkDate(box->text());
    else if (box == TxtMar)
        failure = manual::checkMark(box->text());
    else if (box == TxtVien)
        failure = manual::checkWind(box->text());
    if (failure) {
        shell::notice(*failure);
        return false;
    }
    // A mark the register would not save is refused here already, not only at "Guardar".
    if (box == TxtMar && !box->text().isEmpty()) {
        // Reached only once checkMark has accepted the text. The format depends on the chosen
        // timing, so the same text may be judged differently after List_Crono changes. An empty
        // mark box can be left freely.
        if (const auto refusal =
                manual::markBoxRefusal(box->text(), eventName(), markFormat(), markTyped(),
                                       entries::pointsOf(*box))) {
            shell::notice(*refusal);
            return false;
        }
    }
    return true;
}

} // namespace marks
