/*
 * Enters marks by bib number through two boxes. Leaving the bib box runs findRunner(), which moves
 * the results grid's record set to the matching row and remembers it in m_runner; leaving the mark
 * box runs writeMark(), which checks the text, writes it to that current row, then empties the
 * mark box and forgets the runner. The two methods share the record set's position, so writeMark()
 * relies on the row findRunner() set. reject() settles a mark still in its box before the window
 * closes.
 */
#include "results/FormCarMara.h"

#include "combined/SubEventScoring.h"
#include "entries/CellKeys.h"
#include "entries/GridCellInput.h"
#include "platform/db/DataControl.h"
#include "platform/ui/SelectOnEntry.h"
#include "results/AttemptRules.h"
#include "results/BibSearch.h"
#include "results/FormRes.h"
#include "results/GridWindows.h"
#include "shell/FormAten.h"
#include "signin/LeaveChecks.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace results {

FormCarMara::FormCarMara(FormRes& results, QWidget* parent) : QDialog(parent), m_results(results)
{
    setUpWindow(*this, "FormCarMara", QStringLiteral("Cargar Marcas Por Numeros"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);

    num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("num"));
    marca = new QLineEdit(this);
    marca->setObjectName(QStringLiteral("marca"));
    LabNum = new QLabel(QStringLiteral(" Numero"), this);
    LabNum->setObjectName(QStringLiteral("LabNum"));
    LabMarca = new QLabel(QStringLiteral("Marca"), this);
    LabMarca->setObjectName(QStringLiteral("LabMarca"));
    Atleta = new QLabel(this);
    Atleta->setObjectName(QStringLiteral("Atleta"));
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("9.99.99.99")) + 24;
    for (QLineEdit* box : {num, marca}) {
        box->setFixedWidth(boxWidth);
        platform::selectAllOnEntry(box);
    }
    entries::installCellKeys(
        num, [](const QString& text, int, QChar key) { return entries::bibKey(text, key); });
    // The rule of the grid's mark cells: a time past the top of a race read in whole
    // seconds is typed here too.
    entries::installCellKeys(
        marca, [this](const QString& text, int cursor, QChar key, bool pointTyped) {
            // m_format is read at each key, so the filter follows the format load() puts there
            // after the constructor has run.
            return entries::markKey(text, cursor, key, m_format, m_results.List_pru->currentText(),
                                    pointTyped);
        });
    setTabOrder(num, marca);

    auto* grid = new QGridLayout;
    grid->addWidget(num, 0, 0);
    grid->addWidget(marca, 0, 1);
    grid->addWidget(LabNum, 1, 0);
    grid->addWidget(LabMarca, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Atleta);

    m_checks = new signin::LeaveChecks(this);
    m_checks->onLeave(num, [this] { return findRunner(); });
    m_checks->onLeave(marca, [this] { return writeMark(); });
}

void FormCarMara::load()
{
    m_format = m_results.Entrada->text();
    // Room for the name is reserved before the size is fixed, because the label is still empty
    // when sizeHint() is taken.
    Atleta->setMinimumWidth(2 * num->width());
    setFixedSize(sizeHint());
    num->setFocus();
}

void FormCarMara::forgetRunner()
{
    m_runner = -1;
    Atleta->clear();
}

bool FormCarMara::findRunner()
{
    const QString typed = num->text();
    // The previous runner goes first: if this search fails, m_runner is -1 and a mark cannot land
    // in the earlier runner's row.
    forgetRunner();
    if (typed.isEmpty())
        return true;
    platform::Recordset& rows = m_results.Datos->recordset();
    QStringList bibs;
    if (rows.isOpen()) {
        const int field = rows.fieldIndex(u"numero");
        // One entry per row, empty when the column is missing, so that a position in the list is
        // also the row number in the grid.
        for (int row = 0; row < rows.RecordCount(); ++row)
            bibs << (field < 0 ? QString() : rows.valueAt(row, field).toString());
    }
    const BibSearch search = findBib(typed, bibs);
    switch (search.outcome) {
    case BibOutcome::NotDigits:
        shell::noticeFilled(QStringLiteral("El Numero del Atleta lleva solo digitos: %1"), {typed});
        return false;
    case BibOutcome::NotFound:
        shell::notice(QStringLiteral("No se ha encontrado el Atleta"));
        return false;
    case BibOutcome::Several:
        shell::noticeFilled(QStringLiteral("Hay mas de un Atleta con el Numero %1"), {typed});
        return false;
    case BibOutcome::Found:
        break;
    }
    // Rows count from 0 in the search and from 1 in the record set: a bib found in row 0 is at
    // position 1. m_runner is set only after the move succeeds.
    if (!rows.setAbsolutePosition(search.row + 1)) {
        shell::noticeFilled(QStringLiteral("No se pudo guardar la fila del atleta: %1"),
                            {rows.lastError()});
        return false;
    }
    m_runner = search.row;
    const QString stored = rows.value(u"marca").toString();
    Atleta->setText(rows.value(u"nombre").toString() +
                    (stored.trimmed().isEmpty()
                         ? QString()
                         : QStringLiteral("  (") + stored + QStringLiteral(")")));
    return true;
}

bool FormCarMara::writeMark()
{
    const QString text = marca->text().trimmed();
    if (m_runner < 0) {
        // Kept in its box: it goes to the runner whose bib comes next.
        if (!text.isEmpty())
            shell::notice(QStringLiteral("Escriba primero el Numero del Atleta"));
        // True although nothing was written, so the focus can go to the bib box.
        return true;
    }
    const QString event = m_results.List_pru->currentText();
    // Typed here, as in the grid: "48.90" in a combined 400 m is no 4 min 8.90 s, nor
    // "4.35" in a combined 1500 m 4.35 s.
    if (const auto refusal =
            entries::typedMarkRefusal(text, m_format, event, entries::pointsOf(*marca))) {
        shell::notice(*refusal);
        return false;
    }
    platform::Recordset& rows = m_results.Datos->recordset();
    const QString stored = rows.value(u"marca").toString();
    const QString name = rows.value(u"nombre").toString();
    // "7." in a long jump is the "7" it was taken for, "1.45.10" in a 10 km road race 105:10.
    const QString mark = entries::storedTypedMark(text, event);
    // An unchanged mark is neither asked about nor written. Declining the question only skips the
    // write; the mark box and the runner are still cleared below.
    const bool write =
        mark != stored &&
        (!clearsMark(stored, mark) ||
         shell::questionFilled(QStringLiteral("El Atleta %1 tiene la marca %2. ¿Borrarla?"),
                               {name, stored}));
    if (write) {
        // A null string is swapped for an empty one, so a cleared mark is handed over as empty
        // text.
        rows.setValue(u"marca", mark.isEmpty() ? QStringLiteral("") : mark);
        // Done between setting the mark and Update(), while the row is still being edited.
        if (showsSubEvent(m_results))
            combined::blankPointsAfterMarkEdit(rows);
        if (!rows.Update()) {
            // Copied before CancelUpdate(), so the notice gives the reason for the failed write.
            const QString error = rows.lastError();
            rows.CancelUpdate();
            shell::noticeFilled(QStringLiteral("No se pudo guardar la marca: %1"), {error});
            return false;
        }
    }
    marca->clear();
    forgetRunner();
    return true;
}

void FormCarMara::reject()
{
    if (m_runner < 0 && !marca->text().trimmed().isEmpty() &&
        !shell::questionFilled(
            QString::fromUtf8("La marca %1 no tiene Atleta y no se guardará. ¿Cerrar?"),
            {marca->text().trimmed()}))
        return;
    // Runs only for a mark in the box: with a runner found and the box empty, closing writes
    // nothing, so a stored mark is not cleared by closing.
    if (m_runner >= 0 && !marca->text().trimmed().isEmpty() && !writeMark())
        return;
    QDialog::reject();
}

void openFormCarMara(FormRes& results)
{
    FormCarMara window(results, &results);
    execOverGrid(results, window, [&window] {
        window.load();
        return true;
    });
}

} // namespace results
