/*
 * Holds the rows of one SELECT in memory as an editable cursor. open reads them into m_store, and
 * m_view lists the storage rows that pass the filter, in sort order; positions and signals speak
 * of m_view indexes, m_editRow and m_deleted of storage rows. setValue gathers changes in
 * m_pending, and Update, which moves, sorts and filters call first, writes them through the rowids
 * read beside the fields. m_store is rewritten after the database has taken the write. Methods
 * that fail return false and leave the reason through fail.
 */
#include "platform/db/Recordset.h"

#include "platform/db/PreparedScope.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/db/UndoneChanges.h"
#include "platform/text/Like.h"
#include "platform/text/Messages.h"
#include "platform/text/SearchFold.h"

#include <algorithm>
#include <map>
#include <sqlite3.h>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

// A row write or delete that reached no row: another window or program changed its key or
// deleted it after the set was read. The user sees it inside "could not save the row".
QString rowChangedSinceRead()
{
    return messageFilled(QString::fromUtf8("la fila se cambió o se borró desde que se leyó"), {});
}

// Binds by the variant's own type at a 1-based index. A type without a case here goes in as the
// text its toString gives.
bool bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int64(stmt, index, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; it is needed because `b` is gone
        // when this block ends, before the statement is stepped.
        return sqlite3_bind_blob(stmt, index, b.constData(), static_cast<int>(b.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default: {
        const QByteArray utf8 = v.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}

// Finalises the statement on every way out of execWrite. sqlite3_finalize accepts null, so a
// failed prepare needs no case of its own.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// What `given` holds for the field `name`, whatever the letter case of its key: the first
// one given (not empty), else an empty one.
template <typename Given> Given givenFor(const QHash<QString, Given>& given, const QString& name)
{
    for (auto it = given.begin(); it != given.end(); ++it)
        if (it.value() && it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return Given();
}

} // namespace

Recordset::Recordset(QSqlDatabase db, QObject* parent) : QObject(parent), m_db(db) {}

Recordset::~Recordset() = default;

sqlite3* Recordset::handle() const
{
    return Database::handleOf(m_db);
}

// Sets the reason and its kind together, so the kind of an earlier failure does not outlast it.
// The caller still has to return false.
void Recordset::fail(const QString& why, Refusal refusal)
{
    m_error = why;
    m_refusal = refusal;
}

// Listeners hear aboutToReset while the old rows still stand and resetDone once the set is empty.
void Recordset::close()
{
    emit aboutToReset();
    clear();
    emit resetDone();
}

// Sends no signal, so that open can put new rows in place of old ones within one aboutToReset and
// resetDone pair. The last error is left readable.
void Recordset::clear()
{
    m_open = false;
    m_sql.clear();
    m_params.clear();
    m_fields.clear();
    m_store.reset();
    m_deleted.clear();
    m_view.clear();
    m_pos = -1;
    m_onDeleted = false;
    m_editRow = -1;
    m_adding = false;
    m_pending.clear();
    m_sortText.clear();
    m_sortKeys.clear();
    m_sortOrders.clear();
    m_sortValueKeys.clear();
    m_sortRowKeys.clear();
    m_sortRowWith.clear();
    m_filter.clear();
    m_filterFields.clear();
    m_analysis = {};
}

bool Recordset::open(const QString& sql, const QVariantList& params, OnRefusal onRefusal)
{
    // The rows held stay until the new ones are in only where they are the same read's;
    // otherwise they go first, and their memory with them.
    if (onRefusal != OnRefusal::KeepRows || !m_open || sql != m_sql || params != m_params)
        close();
    m_error.clear();
    // Filled apart from the members: when the read fails, the set stays as it was at this point,
    // with its old rows under KeepRows for the same read and empty otherwise.
    Read read;
    if (!readRows(sql, params, read))
        return false;
    emit aboutToReset();
    clear();
    m_analysis = std::move(read.analysis);
    m_fields = std::move(read.fields);
    m_store.swap(read.store);
    const int rows = m_store.rowCount();
    m_deleted.assign(rows, false);
    m_open = true;
    m_sql = sql;
    m_params = params;
    // clear dropped the filter and the sort, so the view starts as every row in the order read.
    m_view.resize(rows);
    for (int r = 0; r < rows; ++r)
        m_view[r] = r;
    // With no rows this still gives no current row: isBOF and isEOF both hold for an empty view.
    m_pos = 0;
    emit resetDone();
    emit positionChanged(currentRow());
    return true;
}

bool Recordset::readRows(const QString& sql, const QVariantList& params, Read& out)
{
    sqlite3* db = handle();
    if (!db) {
        fail(QStringLiteral("the database is not open"));
        return false;
    }
    if (const std::optional<QString> undone = undoneChange(db)) {
        fail(*undone);
        return false;
    }

    SelectAnalysis& analysis = out.analysis;
    // Inside a prepared scope the statement and the reading of its text serve again.
    struct InUse {
        sqlite3* db;
        const QString& sql;
        // A reference, so what is given back with the statement is the reading as the code below
        // leaves it, including a text found to be read only.
        const SelectAnalysis& analysis;
        sqlite3_stmt* stmt = nullptr;
        ~InUse()
        {
            // Runs on every return, also after a wrong parameter count or a failed step. giveBack
            // declines without a scope on this connection or when the same text is already kept,
            // and then the statement still belongs to this function.
            if (stmt && !PreparedScope::giveBack(db, sql, {stmt, analysis}))
                sqlite3_finalize(stmt);
        }
    } st{db, sql, analysis};
    PreparedScope::Kept kept;
    if (PreparedScope::take(db, sql, kept)) {
        analysis = std::move(kept.analysis);
        st.stmt = kept.stmt;
    } else {
        analysis = analyseSelect(sql);
        QByteArray text = withRowids(sql, analysis).toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &st.stmt,
                               nullptr) != SQLITE_OK) {
            // Not a statement we can extend with rowids (a view, an unusual FROM): read only.
            analysis.updatable = false;
            // With no sources, no trailing column is taken for a rowid below and no field is tied
            // to a table, so setValue and AddNew refuse.
            analysis.sources.clear();
            text = sql.toUtf8();
            if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &st.stmt,
                                   nullptr) != SQLITE_OK) {
                fail(refusalOf(db));
                return false;
            }
        }
        if (!analysis.updatable)
            analysis.sources.clear();
    }

    // SQLite reads an unbound parameter as NULL, so a missing value would run without complaint
    // and return the wrong rows.
    if (sqlite3_bind_parameter_count(st.stmt) != params.size()) {
        fail(QStringLiteral("the statement expects %1 values, %2 given")
                 .arg(sqlite3_bind_parameter_count(st.stmt))
                 .arg(params.size()));
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        bindValue(st.stmt, i + 1, params[i]);

    const int sources = static_cast<int>(analysis.sources.size());
    const int total = sqlite3_column_count(st.stmt);
    // The rowids follow the statement's own columns, one for each source: 7 columns with 2 sources
    // are 5 fields and 2 rowids. A read-only statement has no sources, so all its columns are
    // fields.
    const int fields = total - sources;
    for (int i = 0; i < fields; ++i) {
        Field f;
        f.name = QString::fromUtf8(sqlite3_column_name(st.stmt, i));
        // Both names see through an alias: for `a.x AS y` the origin is x, the name a write needs.
        // They are null for an expression, which leaves the field without a source and so not
        // updatable.
        const char* table = sqlite3_column_table_name(st.stmt, i);
        const char* origin = sqlite3_column_origin_name(st.stmt, i);
        if (table && origin) {
            const QString t = QString::fromUtf8(table);
            int match = -1, count = 0;
            for (int k = 0; k < sources; ++k) {
                if (analysis.sources[k].table.compare(t, Qt::CaseInsensitive) == 0) {
                    match = k;
                    ++count;
                }
            }
            // A table joined to itself matches two sources, and its name does not tell which of
            // them the column came from. Such a field gets no source rather than a guessed one,
            // which could send a write to the wrong row.
            if (count == 1) {
                f.source = match;
                f.column = QString::fromUtf8(origin);
            }
        }
        out.fields.push_back(f);
    }

    out.store.reset(fields, sources);
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW)
        out.store.appendRow(st.stmt);
    // A step can fail after some rows have arrived. The part already read stays in `out`, which
    // open then discards.
    if (rc != SQLITE_DONE) {
        fail(refusalOf(db));
        return false;
    }
    return true;
}

QString Recordset::fieldName(int field) const
{
    return field >= 0 && field < fieldCount() ? m_fields[field].name : QString();
}

// Letter case is ignored and the first field wins when a join yields the same name twice. The -1
// for an unknown name may be passed on to value, which answers it with an empty variant.
int Recordset::fieldIndex(QStringView name) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Recordset::isFieldUpdatable(int field) const
{
    return field >= 0 && field < fieldCount() && m_fields[field].source >= 0;
}

QString Recordset::fieldTable(int field) const
{
    if (!isFieldUpdatable(field))
        return {};
    return m_analysis.sources[m_fields[field].source].table;
}

// Lays the unsaved changes over the stored row. setValue keeps one entry for each field, so the
// first match is the latest value; m_editRow is -1 outside an edit and matches no storage row.
QVariant Recordset::pendingOr(int storageRow, int field) const
{
    if (storageRow == m_editRow)
        for (const auto& [f, v] : m_pending)
            if (f == field)
                return v;
    return m_store.value(storageRow, field);
}

bool Recordset::isBOF() const
{
    return m_view.empty() || m_pos < 0;
}

bool Recordset::isEOF() const
{
    return m_view.empty() || m_pos >= RecordCount();
}

// The visible row, or -1 before the first, after the last and on a row just deleted. In that last
// case m_pos holds a usable index, but of the row that followed, so reads and writes must go
// through this method and not m_pos.
int Recordset::currentRow() const
{
    return (m_onDeleted || isBOF() || isEOF()) ? -1 : m_pos;
}

// Counts from 1, and gives 0 when there is no current row.
int Recordset::AbsolutePosition() const
{
    return currentRow() + 1;
}

// Both ends are valid resting places: -1 is before the first row and RecordCount() after the last.
// It does not save a pending edit, so callers deal with that first.
void Recordset::setPosition(int pos)
{
    m_pos = std::clamp(pos, -1, RecordCount());
    m_onDeleted = false;
    emit positionChanged(currentRow());
}

// Saves a pending edit before leaving its row; if that fails, neither the position nor the edit
// changes. The result tells whether a row was reached: with 3 rows, moveTo(3) goes past the end
// and returns false.
bool Recordset::moveTo(int pos)
{
    if (!m_open)
        return false;
    if (isEditing() && !Update())
        return false;
    setPosition(pos);
    return currentRow() >= 0;
}

bool Recordset::MoveFirst()
{
    return moveTo(0);
}

bool Recordset::MoveLast()
{
    return moveTo(RecordCount() - 1);
}

bool Recordset::MoveNext()
{
    if (m_onDeleted)
        return moveTo(m_pos); // the row after the deleted one already sits here
    if (isEOF())
        return false;
    return moveTo(m_pos + 1);
}

bool Recordset::MovePrevious()
{
    // Deleting the only row leaves the view empty, which counts as isBOF. The second test still
    // lets the move through, so that setPosition takes the cursor off the deleted row.
    if (isBOF() && !m_onDeleted)
        return false;
    // Right after a delete too: with row 2 deleted m_pos is still 2, and the row before the gap is
    // 1.
    return moveTo(m_pos - 1);
}

// Takes a position counted from 1. One outside the rows is refused with the cursor left in place,
// where moveTo would clamp it to an end.
bool Recordset::setAbsolutePosition(int position)
{
    if (position < 1 || position > RecordCount())
        return false;
    return moveTo(position - 1);
}

QVariant Recordset::value(int field) const
{
    const int row = currentRow();
    if (row < 0 || field < 0 || field >= fieldCount())
        return {};
    return pendingOr(m_view[row], field);
}

// A row of a join has one rowid for each source, so the field chooses whose is returned. A field
// without a source gives -1.
qint64 Recordset::rowidAt(int row, int field) const
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= fieldCount() ||
        m_fields[field].source < 0)
        return -1;
    return m_store.rowid(m_view[row], m_fields[field].source);
}

RowAsRead Recordset::rowAsReadAt(int row, int field) const
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= fieldCount() ||
        m_fields[field].source < 0)
        return {};
    return storedRow(m_view[row], m_fields[field].source);
}

// Builds what sameRow needs to find the row again for a write: the rowid and the table's key
// columns. A key column the SELECT did not read is left out, so the check is only as strict as the
// fields allow.
RowAsRead Recordset::storedRow(int storageRow, int source) const
{
    RowAsRead row{m_store.rowid(storageRow, source)};
    // The stored values, not an edit still pending: the key as last read or written.
    for (const QString& column : schema::rowKey(m_analysis.sources[source].table))
        for (int f = 0; f < fieldCount(); ++f)
            if (m_fields[f].source == source &&
                m_fields[f].column.compare(column, Qt::CaseInsensitive) == 0) {
                row.key.emplace_back(column, m_store.value(storageRow, f));
                // A key column read twice goes in once; withTwins keeps both copies equal after an
                // edit.
                break;
            }
    return row;
}

QVariant Recordset::value(QStringView name) const
{
    return value(fieldIndex(name));
}

QVariant Recordset::valueAt(int row, int field) const
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= fieldCount())
        return {};
    return pendingOr(m_view[row], field);
}

// Passes over m_pending, so during an edit it still gives the value from before the change.
QVariant Recordset::storedValueAt(int row, int field) const
{
    if (row < 0 || row >= RecordCount() || field < 0 || field >= fieldCount())
        return {};
    return m_store.value(m_view[row], field);
}

// Only notes the change in m_pending; the database sees nothing until Update. Listeners are told
// at once, since value and valueAt already show it.
bool Recordset::setValue(int field, const QVariant& v)
{
    const int row = currentRow();
    if (row < 0) {
        fail(QStringLiteral("there is no current row"));
        return false;
    }
    if (!isFieldUpdatable(field)) {
        fail(QStringLiteral("field %1 cannot be changed").arg(fieldName(field)));
        return false;
    }
    // A new row is inserted into a single table. AddNew refuses a join without a unique table, so
    // source 0 stands for the only source there is.
    const int insertSource = m_uniqueSource >= 0 ? m_uniqueSource : 0;
    if (m_adding && m_fields[field].source != insertSource) {
        fail(QStringLiteral("field %1 belongs to another table").arg(fieldName(field)));
        return false;
    }
    m_editRow = m_view[row];
    // Replacing the earlier entry keeps one for each field, so setting a field twice does not list
    // its column twice in the SQL.
    for (auto& [f, old] : m_pending) {
        if (f == field) {
            old = v;
            emit rowChanged(row);
            return true;
        }
    }
    m_pending.emplace_back(field, v);
    emit rowChanged(row);
    return true;
}

bool Recordset::setValue(QStringView name, const QVariant& v)
{
    const int field = fieldIndex(name);
    if (field < 0) {
        fail(QStringLiteral("no field %1").arg(name));
        return false;
    }
    return setValue(field, v);
}

// `changes` is written only on success. Callers that need exactly one row must check it, because
// an UPDATE or DELETE that matches nothing is no error to SQLite.
bool Recordset::execWrite(const QString& sql, const QVariantList& params, qint64* changes)
{
    sqlite3* db = handle();
    if (const std::optional<QString> undone = undoneChange(db)) {
        fail(*undone);
        return false;
    }
    Statement st;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &st.stmt,
                           nullptr) != SQLITE_OK) {
        fail(refusalOf(db));
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        bindValue(st.stmt, i + 1, params[i]);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) {
        fail(refusalOf(db));
        return false;
    }
    // Read before any other statement can replace the count. It covers the rows this statement
    // changed itself, not those changed by triggers or foreign key actions, so these do not upset
    // the callers' test for 1.
    if (changes)
        *changes = sqlite3_changes64(db);
    return true;
}

// A new row becomes one INSERT. A changed row becomes one UPDATE for each source touched, all
// within one Transaction that is committed last, since a join row may span several tables. Any
// failure returns before m_pending and m_editRow are cleared, so the edit can be corrected and
// saved again or cancelled.
bool Recordset::commitPending()
{
    const int row = m_editRow;
    const size_t nSources = m_analysis.sources.size();
    int insertedSource = -1;
    qint64 insertedRowid = -1;

    if (m_adding) {
        const int source = m_uniqueSource >= 0 ? m_uniqueSource : 0;
        QStringList cols, marks;
        QVariantList values;
        for (const auto& [f, v] : m_pending) {
            cols << quoteIdentifier(m_fields[f].column);
            marks << QStringLiteral("?");
            values << v;
        }
        const QString table = quoteIdentifier(m_analysis.sources[source].table);
        // Update straight after AddNew has no columns to name, and SQLite does not accept an empty
        // column list. With fields a and b set, the other form gives (a,b) VALUES (?,?), the names
        // quoted.
        const QString sql = cols.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, cols.join(u','), marks.join(u','));
        if (!execWrite(sql, values))
            return false;
        insertedSource = source;
        // Must follow the INSERT directly, as another insert on the connection would replace it.
        // Stored with the row below, it lets a later Update or Delete find the new row.
        insertedRowid = sqlite3_last_insert_rowid(handle());
    } else {
        Transaction tx(m_db);
        if (!tx.isActive()) {
            fail(tx.failure());
            return false;
        }
        // The step runs before the SET lists are built, so values it sets on this row are saved in
        // the same transaction. m_inWriteStep keeps an Update made inside the step from starting
        // the step again.
        if (m_writeStep && !m_inWriteStep) {
            // The step sees the row it writes as the current one.
            if (const int visible = currentRow(); visible < 0 || m_view[visible] != row) {
                fail(QStringLiteral("the row being written is not the current row"));
                return false;
            }
            QString why;
            m_inWriteStep = true;
            const bool stepped = m_writeStep(*this, &why);
            m_inWriteStep = false;
            if (!stepped) {
                fail(why);
                return false;
            }
        }
        // Sorts the changes by source. Pending x and z of source 0 and y of source 1 give sets[0]
        // = \"x = ?, z = ?\" and sets[1] = \"y = ?\", with the values in the same order.
        std::vector<QStringList> sets(nSources);
        std::vector<QVariantList> values(nSources);
        for (const auto& [f, v] : m_pending) {
            const int s = m_fields[f].source;
            sets[s] << quoteIdentifier(m_fields[f].column) + QStringLiteral(" = ?");
            values[s] << v;
        }
        for (size_t s = 0; s < nSources; ++s) {
            if (sets[s].isEmpty())
                continue;
            const RowAsRead stored = storedRow(row, static_cast<int>(s));
            // In an outer join a source may have had no matching row. There is then nothing to
            // update, and the whole edit is refused.
            if (stored.rowid < 0) {
                fail(QStringLiteral("this row has no %1 row to change")
                         .arg(m_analysis.sources[s].table));
                return false;
            }
            const SqlCondition where = sameRow(stored);
            // Placeholders are numbered from left to right and WHERE comes after SET, so its
            // values must be added last.
            values[s] += where.params;
            qint64 changed = 0;
            if (!execWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                               .arg(quoteIdentifier(m_analysis.sources[s].table),
                                    sets[s].join(QLatin1String(", ")), where.sql),
                           values[s], &changed))
                return false;
            if (changed != 1) {
                fail(rowChangedSinceRead(), Refusal::RowGone);
                return false;
            }
        }
        QString why;
        if (!tx.commit(&why)) {
            fail(why);
            return false;
        }
    }
    // Done only after the commit, so a refused write leaves the stored values as they were. For a
    // changed row the two insert arguments are still -1.
    m_store.rewrite(row, withTwins(m_pending), insertedSource, insertedRowid);
    m_pending.clear();
    m_editRow = -1;
    m_adding = false;
    return true;
}

RowStore::Values Recordset::withTwins(RowStore::Values values) const
{
    // The count is taken first because the list grows in the loop. Walking the added entries too
    // would have two twins add each other without end. For `name, name AS shown` a change of field
    // 1 also yields field 2.
    const size_t given = values.size();
    for (size_t i = 0; i < given; ++i) {
        const int f = values[i].first;
        // The same column read twice in one row shows the new value in both places.
        for (int g = 0; g < fieldCount(); ++g)
            if (g != f && m_fields[f].source >= 0 && m_fields[g].source == m_fields[f].source &&
                m_fields[g].column.compare(m_fields[f].column, Qt::CaseInsensitive) == 0)
                values.emplace_back(g, values[i].second);
    }
    return values;
}

// Puts values addressed by field and rowid into the rows held, without reading or writing the
// database. Values whose field has no source, or whose rowid is not held, are passed over.
void Recordset::showStored(const std::vector<StoredValue>& values)
{
    std::map<std::pair<int, qint64>, int> rowOf; // (source, rowid): storage row
    for (int r = 0; r < m_store.rowCount(); ++r)
        if (!m_deleted[r])
            for (int s = 0; s < static_cast<int>(m_analysis.sources.size()); ++s)
                if (const qint64 rowid = m_store.rowid(r, s); rowid >= 0)
                    rowOf.emplace(std::pair{s, rowid}, r);
    std::map<int, RowStore::Values> byRow; // storage row: its values
    for (const StoredValue& v : values)
        if (isFieldUpdatable(v.field))
            if (const auto it = rowOf.find({m_fields[v.field].source, v.rowid}); it != rowOf.end())
                byRow[it->second].emplace_back(v.field, v.value);
    // Nothing held is concerned, so listeners are spared a reset.
    if (byRow.empty())
        return;
    // Remembered as a storage row, because new values can move it in the sort or drop it from the
    // filter. It is looked up again after the rebuild, and the first row is taken if it has gone.
    const int current = currentRow() >= 0 ? m_view[currentRow()] : -1;
    emit aboutToReset();
    for (const auto& [row, stored] : byRow)
        m_store.rewrite(row, withTwins(stored));
    rebuildView();
    emit resetDone();
    const auto it = std::find(m_view.begin(), m_view.end(), current);
    setPosition(it == m_view.end() ? 0 : static_cast<int>(it - m_view.begin()));
}

bool Recordset::isPending(int field) const
{
    if (!isEditing())
        return false;
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [field](const auto& change) { return change.first == field; });
}

// True when there is nothing to save, so callers can treat false as a failed write. The view is
// not rebuilt: a row whose new values no longer suit the filter or the sort stays in place until
// the next rebuildView.
bool Recordset::Update()
{
    if (!isEditing())
        return true;
    if (!commitPending())
        return false;
    if (const int visible = currentRow(); visible >= 0)
        emit rowChanged(visible);
    return true;
}

void Recordset::CancelUpdate()
{
    if (!isEditing())
        return;
    const int row = m_editRow;
    m_pending.clear();
    m_editRow = -1;
    if (m_adding) {
        m_adding = false;
        // The row is only marked, not removed from m_store: m_view and m_deleted refer to rows by
        // storage index, which must not shift.
        m_deleted[row] = true;
        const auto it = std::find(m_view.begin(), m_view.end(), row);
        if (it != m_view.end()) {
            const int visible = static_cast<int>(it - m_view.begin());
            emit aboutToRemoveRow(visible);
            m_view.erase(it);
            emit rowRemoved(visible);
        }
        setPosition(RecordCount() - 1);
        return;
    }
    const int visible = currentRow();
    if (visible >= 0)
        emit rowChanged(visible);
}

// Adds an empty row at the end of the view, whatever the filter or sort, and starts an edit on it.
// The INSERT waits for Update, and CancelUpdate takes the row away again.
bool Recordset::AddNew()
{
    if (!m_open || !m_analysis.updatable) {
        fail(QStringLiteral("rows cannot be added to this record source"));
        return false;
    }
    if (m_analysis.sources.size() != 1 && m_uniqueSource < 0) {
        fail(QStringLiteral("rows of a join are added only with a unique table"));
        return false;
    }
    if (isEditing() && !Update())
        return false;
    // The storage index and the visible one differ once rows are filtered out or deleted: with 10
    // rows stored and 4 shown, the new row is 10 in m_store and 4 in m_view. m_deleted has to grow
    // along with m_store.
    const int row = m_store.appendEmptyRow();
    m_deleted.push_back(false);
    const int visible = RecordCount();
    emit aboutToInsertRow(visible);
    m_view.push_back(row);
    emit rowInserted(visible);
    setPosition(visible);
    m_editRow = row;
    m_adding = true;
    return true;
}

// Chooses the source that AddNew and Delete work on. The sources are known only after open, so
// call it then; a name that matches none leaves no choice. The last match wins, so a table joined
// to itself is better named by its alias.
void Recordset::setUniqueTable(const QString& tableOrAlias)
{
    m_uniqueSource = -1;
    for (size_t k = 0; k < m_analysis.sources.size(); ++k) {
        const auto& s = m_analysis.sources[k];
        if (s.table.compare(tableOrAlias, Qt::CaseInsensitive) == 0 ||
            s.alias.compare(tableOrAlias, Qt::CaseInsensitive) == 0)
            m_uniqueSource = static_cast<int>(k);
    }
}

bool Recordset::Delete()
{
    // A new row not yet saved has nothing in the database to delete, so cancelling it is enough.
    if (m_adding) {
        CancelUpdate();
        return true;
    }
    const int visible = currentRow();
    if (visible < 0) {
        fail(QStringLiteral("there is no current row"));
        return false;
    }
    const size_t nSources = m_analysis.sources.size();
    // A join needs setUniqueTable first, since deleting from a guessed table could remove a row
    // that other joined rows share.
    int source = m_uniqueSource;
    if (source < 0 && nSources == 1)
        source = 0;
    if (source < 0) {
        fail(QStringLiteral("this record source has no single table to delete from"));
        return false;
    }
    const int row = m_view[visible];
    const RowAsRead stored = storedRow(row, source);
    const SqlCondition where = sameRow(stored);
    qint64 changed = 0;
    if (stored.rowid < 0 ||
        !execWrite(QStringLiteral("DELETE FROM %1 WHERE %2")
                       .arg(quoteIdentifier(m_analysis.sources[source].table), where.sql),
                   where.params, &changed))
        return false;
    if (changed != 1) {
        fail(rowChangedSinceRead(), Refusal::RowGone);
        return false;
    }
    // An unsaved edit of this row goes with it; left in place, the next move would try to write
    // it.
    m_pending.clear();
    m_editRow = -1;
    m_deleted[row] = true;
    emit aboutToRemoveRow(visible);
    m_view.erase(m_view.begin() + visible);
    emit rowRemoved(visible);
    // Like a static cursor, the deleted row stays current until the next move.
    m_pos = visible;
    m_onDeleted = true;
    emit positionChanged(-1);
    return true;
}

bool Recordset::matches(int storageRow, const FieldCriterion& c, int field) const
{
    return holds(pendingOr(storageRow, field), c);
}

bool Recordset::holds(const QVariant& v, const FieldCriterion& c)
{
    // As in SQL, a null value meets no condition, NotEqual included.
    if (v.isNull())
        return false;
    if (c.op == FieldCriterion::Like)
        return likeMatch(c.value.toString(), v.toString());
    if (c.op == FieldCriterion::Contains)
        return searchContains(v.toString(), c.value.toString());
    QVariant probe = c.value;
    // A criterion typed as text is compared as a number against a numeric cell: 9 is less than
    // \"10\", though as text it would sort after it. Text that is not a number stays text.
    if (isNumericValue(v) && !isNumericValue(probe)) {
        bool ok = false;
        const double d = probe.toString().toDouble(&ok);
        if (ok)
            probe = d;
    }
    const int cmp = compareValues(v, probe);
    switch (c.op) {
    case FieldCriterion::Equal:
        return cmp == 0;
    case FieldCriterion::NotEqual:
        return cmp != 0;
    case FieldCriterion::Less:
        return cmp < 0;
    case FieldCriterion::LessOrEqual:
        return cmp <= 0;
    case FieldCriterion::Greater:
        return cmp > 0;
    case FieldCriterion::GreaterOrEqual:
        return cmp >= 0;
    case FieldCriterion::Like:
    case FieldCriterion::Contains:
        break;
    }
    return false;
}

// Refills m_view from the filter and then the sort. It sends no signals and leaves m_pos alone, so
// callers wrap it in aboutToReset and resetDone and set the position afterwards.
void Recordset::rebuildView()
{
    m_view.clear();
    // Each condition is judged once per distinct stored cell, not once per row: the fields
    // a filter reads (a class, a sex, an age) hold few distinct values among many rows.
    // The row being edited reads its pending values instead.
    const size_t nFilter = m_filterFields.size();
    // One table for each condition. The keys are views of bytes held by m_store, which therefore
    // must not change during the loop. Among 10000 rows with 5 distinct values in a field, its
    // condition is judged at most 5 times, apart from a row being edited.
    std::vector<std::unordered_map<std::string_view, bool>> judged(nFilter);
    // The highest field the filter reads, so that cells need not go beyond it in each row.
    const int last = nFilter ? *std::max_element(m_filterFields.begin(), m_filterFields.end()) : -1;
    std::vector<RowStore::Cell> cells;
    for (int r = 0; r < m_store.rowCount(); ++r) {
        if (m_deleted[r])
            continue;
        bool keep = true;
        if (r == m_editRow) {
            for (size_t k = 0; keep && k < nFilter; ++k)
                keep = matches(r, m_filter[k], m_filterFields[k]);
        } else if (nFilter) {
            m_store.cells(r, last, cells);
            for (size_t k = 0; keep && k < nFilter; ++k) {
                const RowStore::Cell cell = cells[static_cast<size_t>(m_filterFields[k])];
                const auto [it, fresh] = judged[k].try_emplace(m_store.bytesOf(cell), false);
                if (fresh)
                    it->second = holds(m_store.value(cell), m_filter[k]);
                keep = it->second;
            }
        }
        if (keep)
            m_view.push_back(r);
    }
    // Without a sort the view keeps storage order, which is the order the SELECT gave followed by
    // added rows.
    if (m_sortKeys.empty())
        return;
    // Each row's sort cells are found once, not at every comparison, and so are the values
    // of the keys ordered by a function.
    const size_t nKeys = m_sortKeys.size();
    // Sized for all stored rows, not just the visible ones, so that a storage row number leads
    // straight to its keys: with 2 keys, the second key of row 3 is at 3 * 2 + 1 = 7.
    std::vector<RowStore::Cell> keys(static_cast<size_t>(m_store.rowCount()) * nKeys);
    // A key read as a number, from its value alone or with other fields of its row.
    std::vector<char> byNumber(nKeys);
    for (size_t k = 0; k < nKeys; ++k)
        byNumber[k] = m_sortRowKeys[k].key || m_sortValueKeys[k];
    const bool numbered = std::find(byNumber.begin(), byNumber.end(), 1) != byNumber.end();
    QVariantList with;
    const bool ordered = std::any_of(m_sortOrders.begin(), m_sortOrders.end(),
                                     [](const ValueOrder& order) { return bool(order); });
    std::vector<double> numbers(numbered ? keys.size() : 0);
    std::vector<QVariant> values(ordered ? keys.size() : 0);
    for (int r : m_view)
        for (size_t k = 0; k < nKeys; ++k) {
            const size_t at = r * nKeys + k;
            keys[at] = m_store.cell(r, m_sortKeys[k].first);
            // The order of choice for one key: a function of the row, then one of the value alone,
            // then an ordering function, and failing these the store's own comparison. The
            // comparator below must follow the same order.
            if (m_sortRowKeys[k].key) {
                with.clear();
                for (int field : m_sortRowWith[k])
                    with << m_store.value(m_store.cell(r, field));
                numbers[at] = m_sortRowKeys[k].key(m_store.value(keys[at]), with);
            } else if (m_sortValueKeys[k])
                numbers[at] = m_sortValueKeys[k](m_store.value(keys[at]));
            else if (ordered && m_sortOrders[k])
                values[at] = m_store.value(keys[at]);
        }
    // Stable, so rows equal in all keys stay in storage order and the same sort gives the same
    // view each time.
    std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
        for (size_t k = 0; k < nKeys; ++k) {
            const size_t x = a * nKeys + k;
            const size_t y = b * nKeys + k;
            int c = 0;
            if (byNumber[k]) {
                const double u = numbers[x];
                const double v = numbers[y];
                c = u < v ? -1 : (v < u ? 1 : 0);
            } else {
                c = m_sortOrders[k] ? m_sortOrders[k](values[x], values[y])
                                    : m_store.compare(keys[x], keys[y]);
            }
            if (c != 0)
                return m_sortKeys[k].second ? c > 0 : c < 0;
        }
        return false;
    });
}

bool Recordset::setSortByKeys(const QString& sortText, const QHash<QString, ValueKey>& keys)
{
    return sortBy(sortText, {}, keys);
}

bool Recordset::setSortByKeys(const QString& sortText, const QHash<QString, ValueKey>& keys,
                              const QHash<QString, RowKey>& rowKeys)
{
    return sortBy(sortText, {}, keys, rowKeys);
}

bool Recordset::setSort(const QString& sortText, const QHash<QString, ValueOrder>& orders)
{
    return sortBy(sortText, orders, {});
}

// Reads a list such as \"Name, [Start Time] DESC\" into local lists, one entry for each key in all
// five. They replace the members only when every name is known and a pending edit is saved, so a
// failure leaves the old sort in force. An empty text removes the sort.
bool Recordset::sortBy(const QString& sortText, const QHash<QString, ValueOrder>& orders,
                       const QHash<QString, ValueKey>& valueKeys,
                       const QHash<QString, RowKey>& rowKeys)
{
    std::vector<std::pair<int, bool>> keys;
    std::vector<ValueOrder> keyOrders;
    std::vector<ValueKey> keyValueKeys;
    std::vector<RowKey> keyRowKeys;
    std::vector<std::vector<int>> keyRowWith;
    for (const QString& part : sortText.split(u',', Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(u' ');
        bool desc = false;
        // A lone word is taken as a field name even if it reads DESC. Otherwise the last word
        // counts as a direction only if it is ASC or DESC: \"Start Time\" gets its last word back
        // as \"Start TIME\", which fieldIndex still finds because it ignores case.
        if (words.size() > 1) {
            const QString dir = words.takeLast().toUpper();
            if (dir == QLatin1String("DESC"))
                desc = true;
            else if (dir != QLatin1String("ASC"))
                words << dir;
        }
        QString name = words.join(u' ');
        if (name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2);
        const int field = fieldIndex(name);
        if (field < 0) {
            fail(QStringLiteral("no field %1 to sort by").arg(name));
            return false;
        }
        keys.emplace_back(field, desc);
        keyOrders.push_back(givenFor(orders, name));
        keyValueKeys.push_back(givenFor(valueKeys, name));
        RowKey rowKey = givenFor(rowKeys, name);
        std::vector<int> with;
        // The other fields are resolved now, so an unknown one refuses the sort here and
        // rebuildView can use the indexes unchecked.
        for (const QString& other : rowKey.key ? rowKey.with : QStringList()) {
            with.push_back(fieldIndex(other));
            if (with.back() < 0) {
                fail(QStringLiteral("no field %1 to sort by").arg(other));
                return false;
            }
        }
        keyRowKeys.push_back(std::move(rowKey));
        keyRowWith.push_back(std::move(with));
    }
    if (isEditing() && !Update())
        return false;
    const int current = currentRow() >= 0 ? m_view[currentRow()] : -1;
    emit aboutToReset();
    m_sortKeys = std::move(keys);
    m_sortOrders = std::move(keyOrders);
    m_sortValueKeys = std::move(keyValueKeys);
    m_sortRowKeys = std::move(keyRowKeys);
    m_sortRowWith = std::move(keyRowWith);
    m_sortText = sortText;
    rebuildView();
    emit resetDone();
    const auto it = std::find(m_view.begin(), m_view.end(), current);
    setPosition(it == m_view.end() ? 0 : static_cast<int>(it - m_view.begin()));
    return true;
}

// A row must meet all the criteria. Their fields are resolved before anything changes, so an
// unknown name leaves the old filter in force, and m_filterFields stays in step with m_filter. The
// sort is kept, but unlike sortBy this goes to the first row.
bool Recordset::setFilter(const QList<FieldCriterion>& criteria)
{
    std::vector<int> fields;
    for (const auto& c : criteria) {
        const int f = fieldIndex(c.field);
        if (f < 0) {
            fail(QStringLiteral("no field %1 to filter by").arg(c.field));
            return false;
        }
        fields.push_back(f);
    }
    if (isEditing() && !Update())
        return false;
    emit aboutToReset();
    m_filter = criteria;
    m_filterFields = std::move(fields);
    rebuildView();
    emit resetDone();
    setPosition(0);
    return true;
}

void Recordset::clearFilter()
{
    setFilter({});
}

// Searches the visible rows from the cursor towards one end, without wrapping round. Without a
// match the cursor is left past the end searched, so isEOF or isBOF holds afterwards.
bool Recordset::Find(const FieldCriterion& criterion, bool skipCurrent, bool forward)
{
    const int field = fieldIndex(criterion.field);
    if (field < 0) {
        fail(QStringLiteral("no field %1 to search").arg(criterion.field));
        return false;
    }
    if (isEditing() && !Update())
        return false;
    const int step = forward ? 1 : -1;
    // Brings a cursor resting at either end back onto a row. The inner max keeps the upper bound
    // at 0 for an empty view, as std::clamp needs bounds in order; the loop then does not run.
    int pos = std::clamp(m_pos, 0, std::max(0, RecordCount() - 1));
    // After a delete m_pos already points to the following row, which has not been looked at yet,
    // so it is not skipped.
    if (skipCurrent && !m_onDeleted)
        pos += step;
    for (; pos >= 0 && pos < RecordCount(); pos += step) {
        if (matches(m_view[pos], criterion, field)) {
            setPosition(pos);
            return true;
        }
    }
    setPosition(forward ? RecordCount() : -1);
    return false;
}

} // namespace platform
