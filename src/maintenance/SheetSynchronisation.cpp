/*
 * Brings clubs, associations and athletes from a workbook into their tables, updating a row whose
 * key is stored and inserting the others. A layout per table says which sheet column feeds which
 * field; the same layout drives the reading of the cells, the building of the SQL and the binding
 * of the values. The chosen workbook is read completely into text rows before the database is
 * touched. The rows are then written inside one transaction, with an inner one per row, so a
 * refused row is skipped and counted while the rest go on.
 */
#include "maintenance/SheetSynchronisation.h"

#include "platform/Pace.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookDialogs.h"
#include "shell/ColumnCaptions.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "spreadsheets/WorkbookReading.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace maintenance {
namespace {

using platform::quoteIdentifier;

const QString kChooseWorkbook =
    QStringLiteral("SELECCIONE EL ARCHIVO DESDE DONDE SE RECIBIRAN LOS DATOS");
const QString kNoFile = QStringLiteral("No se ha Encontrado el Archivo");

// The prepared statements of a layout, used for every row.
class RowWriter {
public:
    explicit RowWriter(const SyncLayout& layout)
        : m_layout(layout), m_lookup(platform::Database::connection()),
          m_update(platform::Database::connection()), m_insert(platform::Database::connection())
    {
    }

    // Must succeed before write is called. For clubs the statements are "SET nombre = ? WHERE
    // Id_Clu = ?" and an insert of Id_Clu and nombre. A layout needs at least one column with
    // onUpdate, or the SET list would be empty and the update would not prepare.
    bool prepare(QString* error)
    {
        const QString table = quoteIdentifier(m_layout.table);
        const QString key = quoteIdentifier(m_layout.keyField);
        QStringList assignments;
        QStringList inserted{key};
        for (const SyncColumn& c : m_layout.columns) {
            inserted << quoteIdentifier(c.field);
            if (c.onUpdate)
                assignments << quoteIdentifier(c.field) + QStringLiteral(" = ?");
        }
        // One mark per inserted column, the key included: 2 for clubs, 15 for athletes (the key
        // and 14 columns).
        const QString marks = QStringList(inserted.size(), QStringLiteral("?")).join(u',');
        m_lookup.setForwardOnly(true);
        return platform::prepare(
                   m_lookup,
                   QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, key), {},
                   error) &&
               platform::prepare(m_update,
                                 QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                     .arg(table, assignments.join(QStringLiteral(", ")), key),
                                 {}, error) &&
               platform::prepare(m_insert,
                                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(table, inserted.join(QStringLiteral(", ")), marks),
                                 {}, error);
    }

    // Looks the key up anew for each row, so a key repeated further down the sheet finds the row
    // inserted earlier and updates it: the later row wins for the columns an update writes.
    bool write(const SyncRow& row, QString* error)
    {
        m_lookup.bindValue(0, row.key);
        if (!m_lookup.exec())
            return refused(m_lookup, error);
        const bool found = m_lookup.next();
        // Ends the read before the same table is written; the prepared lookup stays usable for the
        // next row.
        m_lookup.finish();

        // The two statements take the key at opposite ends. An athlete's insert binds the key in
        // slot 0 and 14 values in slots 1 to 14; the update binds 12 values in slots 0 to 11 and
        // the key in slot 12.
        QSqlQuery& q = found ? m_update : m_insert;
        int slot = 0;
        if (!found)
            q.bindValue(slot++, row.key);
        // Same column order and same onUpdate test as in prepare. If the two loops drifted apart,
        // values would land in the wrong fields without an error.
        for (std::size_t i = 0; i < m_layout.columns.size(); ++i)
            if (!found || m_layout.columns[i].onUpdate)
                q.bindValue(slot++, row.values.value(int(i)));
        if (found)
            q.bindValue(slot, row.key);
        if (!q.exec())
            return refused(q, error);
        return true;
    }

private:
    static bool refused(const QSqlQuery& q, QString* error)
    {
        *error = platform::refusalOf(q);
        return false;
    }

    // Held by reference, so the layout must outlive the writer; those from syncLayout are static.
    const SyncLayout& m_layout;
    QSqlQuery m_lookup;
    QSqlQuery m_update;
    QSqlQuery m_insert;
};

// An empty cell writes an empty text, never a Null.
QString cellText(const platform::workbook::Sheet& sheet, int row, int column)
{
    const QString text = sheet.text(row, column);
    // Qt binds a null QString as SQL NULL, hence the swap for an empty text that is not null.
    return text.isNull() ? QStringLiteral("") : text;
}

// Why a row's key or value cannot be stored: longer than its column's stored bound. The
// register's cells go in as they are, longer than the athletes window takes if need be,
// never longer than any writer of the program stores.
std::optional<QString> overBound(const SyncRow& row, const SyncLayout& layout)
{
    if (auto why = shell::overStoredBound(layout.table, layout.keyField, row.key))
        return why;
    // Checks the columns an update leaves alone as well, because it is not yet known whether the
    // key is stored: an overlong sex skips the row even for an athlete already there.
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        if (auto why = shell::overStoredBound(layout.table, layout.columns[i].field,
                                              row.values.value(int(i))))
            return why;
    return std::nullopt;
}

QString rowProblem(int row, const QString& why)
{
    return shell::Rut_Traducir_Con(QStringLiteral("Fila %1: %2"), {QString::number(row), why});
}

// The status line repainted for a row only now and then: painting it for each of
// thousands of rows would cost more than writing them.
std::function<void(const shell::FilledText&)> statusLineEvery(int milliseconds)
{
    // Shared, because a std::function can be copied and the copies must measure the same interval.
    auto pace = std::make_shared<platform::Pace>(milliseconds);
    return [pace](const shell::FilledText& text) {
        // An empty text passes whatever the interval, so the clearing at the end of a run is not
        // swallowed and no row's text stays behind.
        if (!text.isEmpty() && !pace->due())
            return;
        pace->happened();
        shell::setStatusLineFilled(text.key, text.values);
    };
}

// The common path of the three menu items. A missing file or an unreadable workbook ends it with a
// notice before any row is written.
void synchronise(SyncTable table)
{
    const QString path = platform::workbook::chooseWorkbookToRead(
        shell::FormMenWindow::loadedInstance(), shell::Rut_Traducir_Texto(kChooseWorkbook),
        shell::mod().Ruta_Base);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        shell::notice(kNoFile);
        return;
    }
    // (The data from row 2 on, under one heading row: as the reader's limits count them.)
    const SyncLayout& layout = syncLayout(table);
    QString error;
    const std::optional<platform::workbook::Sheet> sheet = spreadsheets::readChosenWorkbook(
        shell::FormMenWindow::loadedInstance(), path, syncCellsRead(layout), &error);
    if (!sheet) {
        // The reader's message names the file, whose letter case matters: it goes as it is.
        shell::notice(QString::fromUtf8("No se pudo leer el libro; no se escribió nada."), error);
        return;
    }
    const SyncOutcome outcome =
        synchroniseRows(syncRows(*sheet, layout), layout, statusLineEvery(100));
    // A first problem exists only after a run that went through but skipped rows; a failed run
    // carries its error inside the summary.
    if (outcome.firstProblem.isEmpty())
        shell::notice(syncSummary(outcome));
    else
        shell::notice(syncSummary(outcome), outcome.firstProblem);
}

} // namespace

// The layouts are function statics, built on first use and alive until the program ends, so
// callers may keep the reference. Clubs and associations take their key from column 2 and also
// show it in the status line; athletes have the key in column 1 and show the name from column 2.
const SyncLayout& syncLayout(SyncTable table)
{
    static const SyncLayout clubs{QStringLiteral("Club"),
                                  QStringLiteral("Id_Clu"),
                                  2,
                                  {{3, QStringLiteral("nombre")}},
                                  QStringLiteral("Procesando la fila %1 y actualizando el Club %2"),
                                  2};
    static const SyncLayout associations{
        QStringLiteral("Asociacion"),
        QStringLiteral("Id_Aso"),
        2,
        {{3, QStringLiteral("nombre")}},
        QString::fromUtf8("Procesando la fila %1 y actualizando la Asociación %2"),
        2};
    // Columns 11 and 12 are not read; an update keeps the sex and the document number.
    static const SyncLayout athletes{QStringLiteral("atleta"),
                                     QStringLiteral("id_atl"),
                                     1,
                                     {{2, QStringLiteral("nombre")},
                                      {3, QStringLiteral("direccion")},
                                      {4, QStringLiteral("telefono")},
                                      {5, QStringLiteral("e_mail")},
                                      {6, QStringLiteral("sexo"), false},
                                      {7, QStringLiteral("Dia")},
                                      {8, QStringLiteral("Mes")},
                                      {9, QString::fromUtf8("Año")},
                                      {10, QStringLiteral("pais")},
                                      {13, QStringLiteral("Club")},
                                      {14, QStringLiteral("asociacion")},
                                      {15, QStringLiteral("federacionpro")},
                                      {16, QStringLiteral("federacionnac")},
                                      {17, QStringLiteral("Num_dni"), false}},
                                     QStringLiteral("Procesando la fila %1 y actualizando el "
                                                    "atleta %2"),
                                     2};
    switch (table) {
    case SyncTable::Clubs:
        return clubs;
    case SyncTable::Associations:
        return associations;
    case SyncTable::Athletes:
        break;
    }
    return athletes;
}

// Column 1 marks the end of the data, even for clubs and associations, whose key is in column 2.
// With an empty first cell in row 5, rows 2 to 4 are taken and whatever lies below is ignored. A
// row with column 1 filled but no key is still returned, and synchroniseRows skips it.
std::vector<SyncRow> syncRows(const platform::workbook::Sheet& sheet, const SyncLayout& layout)
{
    std::vector<SyncRow> rows;
    // Past the sheet's last row every first cell is empty: the walk always ends.
    for (int r = 2; !sheet.text(r, 1).isEmpty(); ++r) {
        SyncRow row{
            r, cellText(sheet, r, layout.keyColumn), {}, cellText(sheet, r, layout.namedColumn)};
        for (const SyncColumn& c : layout.columns)
            row.values << cellText(sheet, r, c.sheetColumn);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Has to name every column syncRows asks for, including column 1 for its end test. A column may be
// named twice: clubs give 1, 2, 2, 3.
spreadsheets::CellsRead syncCellsRead(const SyncLayout& layout)
{
    spreadsheets::CellsRead read;
    read.firstRow = 2;
    read.columns = {1, layout.keyColumn, layout.namedColumn};
    for (const SyncColumn& c : layout.columns)
        read.columns << c.sheetColumn;
    return read;
}

shell::FilledText syncProgress(const SyncLayout& layout, const SyncRow& row)
{
    return {layout.progress, {QString::number(row.row), row.named}};
}

SyncOutcome synchroniseRows(const std::vector<SyncRow>& rows, const SyncLayout& layout,
                            const std::function<void(const shell::FilledText&)>& status)
{
    SyncOutcome out;
    // Counts every skipped row but keeps only the first reason, which the notice shows with its
    // sheet row number.
    const auto skip = [&out](const SyncRow& row, const QString& why) {
        ++out.skipped;
        if (out.firstProblem.isEmpty())
            out.firstProblem = rowProblem(row.row, why);
    };
    // Returning false gives up the whole run, with the reason in out.error; a problem of a single
    // row goes through skip and the loop continues.
    out.ok = platform::inTransaction(
        [&](QString* error) {
            RowWriter writer(layout);
            if (!writer.prepare(error))
                return false;
            for (const SyncRow& row : rows) {
                // Told before the row is checked, so skipped rows appear in the status line too.
                if (status)
                    status(syncProgress(layout, row));
                if (row.key.isEmpty()) {
                    skip(row, shell::Rut_Traducir_Texto(QString::fromUtf8("la clave está vacía")));
                    continue;
                }
                if (const auto why = overBound(row, layout)) {
                    skip(row, *why);
                    continue;
                }
                // The row's own transaction inside the run's: a refused write leaves it
                // uncommitted without giving up the rows before it. Failing to open it is not a
                // matter of one row and ends the run.
                platform::Transaction rowChange;
                if (!rowChange.isActive()) {
                    *error = rowChange.failure();
                    return false;
                }
                QString why;
                // The commit is tried only after a successful write, and a row counts as written
                // only when both succeed; otherwise why holds the reason of the one that failed.
                if (writer.write(row, &why) && rowChange.commit(&why))
                    ++out.written;
                else
                    skip(row, why);
            }
            return true;
        },
        &out.error);
    if (status)
        status({});
    // The counts were raised while the run was still open, so after a failure they describe rows
    // that were not kept.
    if (!out.ok) {
        out.written = 0;
        out.skipped = 0;
        out.firstProblem.clear();
    }
    return out;
}

// Gives the text and its values separately: 40 rows written and 2 skipped give the values "40" and
// "2" for %1 and %2.
shell::FilledText syncSummary(const SyncOutcome& outcome)
{
    if (!outcome.ok)
        return {QString::fromUtf8("No se pudo sincronizar; la base de datos quedó como estaba: %1"),
                {outcome.error}};
    return {QString::fromUtf8("Sincronización terminada. Filas escritas: %1. Filas omitidas: %2."),
            {QString::number(outcome.written), QString::number(outcome.skipped)}};
}

void synchroniseClubs()
{
    synchronise(SyncTable::Clubs);
}

void synchroniseAssociations()
{
    synchronise(SyncTable::Associations);
}

void synchroniseAthletes()
{
    synchronise(SyncTable::Athletes);
}

} // namespace maintenance
