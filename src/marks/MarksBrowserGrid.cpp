// The marks browser's grid: its load, columns, caption, details box, search and clicks.
#include "marks/MarksBrowser.h"

#include "marks/MarkDetails.h"
#include "marks/MarksBrowserParts.h"
#include "marks/MarksBrowserRules.h"
#include "marks/MarksLoad.h"
#include "marks/MarksState.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/EntryFormat.h"
#include "platform/ui/Twips.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolTip>

namespace marks {

using browser::kIdle;
using shell::Rut_Traducir_Texto;

// ---- The selection and its load ----

Selection FormDetMar::selection() const
{
    Selection s;
    s.mode = m_mode;
    s.category = list_Cat->currentText();
    s.sex = list_sex->currentText();
    s.event = List_pru->currentText();
    s.resultsEvent = m_resultsEvent;
    // A hidden timing list gives no timing at all rather than an empty text, and selectionTitle
    // then leaves that part out. isVisibleTo(this) asks whether the list would show inside the
    // dialog, so the answer holds before the dialog itself is on screen.
    s.timing =
        List_Crono->isVisibleTo(this) ? std::optional(List_Crono->currentText()) : std::nullopt;
    s.omitTiming = OpCrono->isChecked();
    // Index 1 alone means not annual; a list with nothing chosen (index -1) counts as annual.
    s.annual = List_Tip->currentIndex() != 1;
    s.year1 = TxtAnio->text();
    s.year2 = TxtAnio2->text();
    s.count = TxtMar->text();
    s.scopeText = List_lug->currentText();
    s.subCategories = Op_Sub_Cat->isChecked();
    s.indoor = Op_In->isChecked();
    // The implement stays unset when its list is hidden or its current text is empty, so a
    // leftover choice in a hidden list does not reach the load.
    if (List_Aux->isVisibleTo(this) && !List_Aux->currentText().isEmpty())
        s.implement = List_Aux->currentText();
    return s;
}

// Takes one snapshot of the selectors and uses it for both the load and the title line, so the two
// agree. The title, details box and caption are refreshed whatever the load's outcome, after a
// refusal or failure too.
void FormDetMar::Rut_Tabla()
{
    shell::FormMenState& men = shell::FormMen();
    const Selection chosen = selection();
    const Loaded loaded = loadMarks(*Datos, chosen, marksState().scope);
    switch (loaded.status) {
    case Loaded::Status::Loaded:
        m_statement = loaded.statement;
        // AuxTabla and m_statement must be set before Rut_Tam_Col, which reads AuxTabla to choose
        // between the ranking layouts.
        men.AuxTabla = m_statement->eventType;
        // A new load puts the search back on the statement's own column, replacing one picked by a
        // header click.
        m_colBus = m_statement->searchColumn;
        Rut_Tam_Col();
        break;
    case Loaded::Status::Unchanged:
        // The event type is taken over, but m_statement, the search column and the column layout
        // stay as the last load left them.
        men.AuxTabla = loaded.statement.eventType;
        break;
    case Loaded::Status::UnknownEvent:
        // With no statement, Rut_Inf_Atl clears the ranking details instead of looking a row up
        // with the former event's conditions.
        m_statement.reset();
        men.AuxTabla.clear();
        break;
    case Loaded::Status::Refused:
        // A refusal, like a failure below, keeps the previous m_statement and AuxTabla; the user
        // just gets the message.
        shell::notice(loaded.message);
        break;
    case Loaded::Status::Failed:
        shell::noticeFilled(QStringLiteral("No se pudieron leer las marcas: %1"), {loaded.message});
        break;
    }
    AuxSub =
        Rut_Traducir_Texto(Op_Sub_Cat->isChecked() ? QStringLiteral("Incluyendo Sub Categorias")
                                                   : QStringLiteral("Sin Incluir Sub Categorias"));
    AuxEst = Rut_Traducir_Texto(Op_In->isChecked() ? QStringLiteral("Estadio Cubierto")
                                                   : QStringLiteral("Estadio Descubierto"));
    TitIns->setText(selectionTitle(chosen.category, chosen.sex, chosen.event, chosen.timing,
                                   chosen.scopeText, AuxSub, AuxEst));
    Rut_Inf_Atl();
    Movi_Reg();
}

// Lays the columns out again from the recordset's present field names. Runs after each load,
// search and sort because the width depends on the values the model then holds.
void FormDetMar::Rut_Tam_Col()
{
    const platform::Recordset& rs = Datos->recordset();
    QStringList names;
    for (int i = 0; i < rs.fieldCount(); ++i)
        names << rs.fieldName(i);
    const QList<GridColumn> layout =
        gridLayout(m_ranking, shell::FormMen().AuxTabla, List_pru->currentText(), names);
    QHeaderView* header = Tabla->horizontalHeader();
    for (int i = 0; i < layout.size(); ++i) {
        // Set for shown columns too, so that one hidden by an earlier layout comes back when the
        // new layout shows it.
        Tabla->setColumnHidden(i, layout[i].hidden);
        if (layout[i].hidden)
            continue;
        DatosModel->setHeader(i, shell::columnCaption(names[i]));
        // The design's width, or what the caption or the values need when that is wider.
        if (layout[i].width > 0)
            Tabla->setColumnWidth(i, std::max({platform::twips(layout[i].width),
                                               header->sectionSizeHint(i), valuesWidth(i)}));
    }
}

// Measures the display text of each row in the grid's own font. An empty list gives the margin
// alone, so the design width or the caption decides.
int FormDetMar::valuesWidth(int column) const
{
    const QFontMetrics metrics = Tabla->fontMetrics();
    int widest = 0;
    // A list holds at most 999 rows.
    for (int row = 0; row < DatosModel->rowCount(); ++row)
        widest = std::max(
            widest, metrics.horizontalAdvance(DatosModel->index(row, column).data().toString()));
    return widest + platform::twips(180); // the cell's margins
}

void FormDetMar::Movi_Reg()
{
    const platform::Recordset& rs = Datos->recordset();
    // Without a current row, position 0 makes browserCaption return the bare title, and the tool
    // tip is emptied so that no earlier name lingers.
    if (!rs.isOpen() || rs.currentRow() < 0) {
        setWindowTitle(browserCaption(m_titu, 0, 0));
        Tabla->setToolTip({});
        return;
    }
    setWindowTitle(browserCaption(m_titu, rs.AbsolutePosition(), rs.RecordCount()));
    // The name is the second column of a ranking and the third of the other lists, matching the
    // wide columns in gridLayout.
    const int nameColumn = m_ranking ? 1 : 2;
    Tabla->setToolTip(nameColumn < rs.fieldCount() ? rs.value(nameColumn).toString() : QString());
}

void FormDetMar::Rut_Inf_Atl()
{
    const platform::Recordset& rs = Datos->recordset();
    if (!rs.isOpen() || rs.currentRow() < 0) {
        Inf_Atl->clear();
        return;
    }
    // Outside a ranking the box is left as it is while a row is current; it is cleared only when
    // there is none.
    if (!m_ranking)
        return;
    // The lookup runs only while AuxVisTxt holds the idle value and a statement exists, since the
    // row's details are sought through that statement.
    if (shell::FormMen().AuxVisTxt != kIdle || !m_statement) {
        Inf_Atl->clear();
        return;
    }
    const MarkDetailsLookup details = rankingRowDetails(*m_statement, selection().annual, rs);
    if (details.status != MarkDetailsLookup::Status::Found) {
        // Never the particulars of the row shown before.
        Inf_Atl->clear();
        if (details.status == MarkDetailsLookup::Status::Failed)
            shell::noticeFilled(QStringLiteral("No se pudieron leer los datos de la marca: %1"),
                                {details.error});
        return;
    }
    // The family comes from the loaded statement, not from the selectors, so the text fits the row
    // on display.
    QString text = markDetailsText(details.row, m_statement->family == Family::Relays);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Inf_Atl->setPlainText(text);
}

// ---- Search, cells and headers ----

void FormDetMar::Rut_CmdBus()
{
    platform::Recordset& rs = Datos->recordset();
    const QString text = dato->text();
    if (rs.isOpen()) {
        if (text.isEmpty()) {
            // The list as loaded: the search and a header's order dropped.
            if (!Datos->Refresh())
                shell::noticeFilled(QStringLiteral("No se pudieron leer las marcas: %1"),
                                    {Datos->lastError()});
        } else if (m_colBus < rs.fieldCount() &&
                   !rs.setFilter(
                       {{rs.fieldName(m_colBus), platform::FieldCriterion::Contains, text}})) {
            shell::noticeFilled(QStringLiteral("No se pudo buscar: %1"), {rs.lastError()});
        }
        Rut_Tam_Col();
    }
    Rut_Inf_Atl();
    Movi_Reg();
}

void FormDetMar::cellClicked(int column)
{
    // Must come first: it sets the row's name as the tool tip, which a click on a code column then
    // replaces with the code's description.
    Movi_Reg();
    const platform::Recordset& rs = Datos->recordset();
    if (!m_ranking && rs.isOpen() && rs.currentRow() >= 0 && isCodeColumn(column) &&
        column < rs.fieldCount()) {
        const QString tip = codeToolTip(column, rs.value(column).toString());
        Tabla->setToolTip(tip);
        if (Tabla->isVisible()) {
            // visualRect answers in viewport coordinates, so the point is mapped through the
            // viewport and not the table, whose headers would shift it.
            const QRect cell = Tabla->visualRect(Tabla->currentIndex());
            QToolTip::showText(Tabla->viewport()->mapToGlobal(cell.center()), tip, Tabla);
        }
    }
    Rut_Inf_Atl();
}

// Sorts ascending by the clicked column and makes it the search column for Rut_CmdBus. With no
// rows the sort is skipped, but the search column still changes.
void FormDetMar::headerClicked(int column)
{
    platform::Recordset& rs = Datos->recordset();
    if (column < 0 || column >= rs.fieldCount())
        return;
    const QString name = rs.fieldName(column);
    if (rs.isOpen() && rs.RecordCount() > 0) {
        // Marks order by value as their event reads them, whatever text they are stored as.
        if (column == 0)
            rs.setSortByKeys(
                name + QStringLiteral(" ASC"),
                {{name, platform::markOrder(platform::eventMarkReader(List_pru->currentText()),
                                            platform::MarkDirection::LowerIsBetter)}});
        else
            rs.setSort(name + QStringLiteral(" ASC"));
        // The order has changed, so the widths, the position in the caption and the details are
        // worked out again for the row now current.
        Rut_Tam_Col();
        Movi_Reg();
        Rut_Inf_Atl();
    }
    m_colBus = column;
    dato->setToolTip(name);
}

} // namespace marks
