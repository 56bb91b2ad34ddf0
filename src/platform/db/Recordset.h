#pragma once

#include "platform/db/RowAsRead.h"
#include "platform/db/RowStore.h"
#include "platform/db/SelectSources.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

struct sqlite3;

namespace platform {

// A condition on one field, for Filter and Find. Like compares as SQL LIKE does
// ("%", "_", letter case ignored); Contains holds when the field's text holds the value
// as a search box finds names (SearchFold.h: "%", "_" and quotes literal, letter case and
// accents and the tilde of "ñ" ignored), as containsText does in SQL; the others compare
// as the database orders.
struct FieldCriterion {
    enum Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, Contains };
    QString field;
    Op op = Equal;
    QVariant value;
};

// The rows of one SELECT, held in memory and walked like a static client-side cursor:
// move first/next/previous/last, beginning and end of file, absolute position, count,
// fields by name (letter case ignored) or position, add, edit and delete, sort,
// filter and find. Each row remembers the rowid of every table of its FROM clause,
// so an edited field is written back to exactly the row it came from, also for a
// join or a table without a key. Moving off an edited row saves it first. A row of a table
// with a row key (schema::rowKey) is written or deleted only while it still holds the key
// the set last read or wrote there, as far as the statement reads its key columns: a rowid
// another row has taken since, or a key another program changed, is a row gone.
class Recordset : public QObject {
    Q_OBJECT
public:
    explicit Recordset(QSqlDatabase db, QObject* parent = nullptr);
    ~Recordset() override;

    // Runs the statement with its bound values and holds its rows; the current row is
    // the first. False (and no rows) when the statement fails. With KeepRows, a read of the
    // statement and values the set already holds that the database refuses (another
    // program holding the file) leaves the rows as they were, with their order, filter,
    // position and edit: a grid read again keeps showing what it showed.
    enum class OnRefusal { Close, KeepRows };
    bool open(const QString& sql, const QVariantList& params = {},
              OnRefusal onRefusal = OnRefusal::Close);
    void close();
    bool isOpen() const { return m_open; }
    QString lastError() const { return m_error; }
    // What refused the last change the set tried, as far as telling it apart matters: the
    // row it was for was changed (its key) or deleted by another program since the set was
    // read, which no later try of that row mends; or anything else. lastError() words both.
    enum class Refusal { Other, RowGone };
    Refusal lastRefusal() const { return m_refusal; }
    QSqlDatabase database() const { return m_db; }

    // Fields
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    QString fieldName(int field) const;
    int fieldIndex(QStringView name) const; // -1 when there is no such field
    bool isFieldUpdatable(int field) const;
    // The table a field was read from ("" for an expression).
    QString fieldTable(int field) const;

    // Navigation over the visible rows (after filter and sort)
    int RecordCount() const { return static_cast<int>(m_view.size()); }
    bool isBOF() const;
    bool isEOF() const;
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    // 1-based position of the current row; 0 when there is none.
    int AbsolutePosition() const;
    bool setAbsolutePosition(int position);
    int currentRow() const; // 0-based visible row, -1 when there is none

    // Fields of the current row (an unsaved edit shows its new value)
    QVariant value(int field) const;
    QVariant value(QStringView name) const;
    bool setValue(int field, const QVariant& value);
    bool setValue(QStringView name, const QVariant& value);
    // Any visible row, for grids.
    QVariant valueAt(int row, int field) const;
    // The same as the set last read or wrote it, without an edit still pending.
    QVariant storedValueAt(int row, int field) const;
    // The rowid of the row of the table `field` was read from, in a visible row; -1
    // when there is none (an expression, a row not written yet).
    qint64 rowidAt(int row, int field) const;
    // That row as the set last read or wrote it: its rowid and the values of its table's
    // key columns the statement reads, for a command that writes or deletes it
    // (platform::sameRow). A rowid of -1 when there is none.
    RowAsRead rowAsReadAt(int row, int field) const;

    // Editing
    bool isEditing() const { return m_editRow >= 0; }
    bool isAdding() const { return m_adding; }
    bool AddNew(); // a new empty row at the end becomes current (one-table sources)
    bool Update(); // writes the current row's changes; false leaves them pending
    // Whether the row being edited has a change of `field` not yet written.
    bool isPending(int field) const;
    // The changes of the row being edited not yet written, field and value, as first made.
    const std::vector<std::pair<int, QVariant>>& pendingChanges() const { return m_pending; }
    // A step of every write of an edited row (not of a row being added), run inside the
    // write's transaction before the row's own changes go out, with that row current: it
    // may change more fields of the row (setValue) and write other rows. False refuses
    // the whole write, the step's other writes undone and the row left pending, `error`
    // saying why. What a grid does with every row it writes, however the row is left.
    using WriteStep = std::function<bool(Recordset& rows, QString* error)>;
    void setWriteStep(WriteStep step) { m_writeStep = std::move(step); }
    void CancelUpdate();
    bool Delete(); // deletes the current row from its table
    // For a join: the table whose row Delete removes (by name or alias).
    void setUniqueTable(const QString& tableOrAlias);

    // Order and selection
    // "field [ASC|DESC], ..."; empty text restores the statement's order. A field named
    // in `orders` (by name, letter case ignored) is compared by its function instead of
    // the database's order (marks by value): <0, 0, >0 as `a` goes before, with or after `b`.
    using ValueOrder = std::function<int(const QVariant& a, const QVariant& b)>;
    bool setSort(const QString& sortText, const QHash<QString, ValueOrder>& orders = {});
    // The same where a field's order is a number read once from each row's value (lower
    // first, equal numbers tie and keep their order): reading a value costs once per row,
    // not twice per comparison.
    using ValueKey = std::function<double(const QVariant& value)>;
    bool setSortByKeys(const QString& sortText, const QHash<QString, ValueKey>& keys);
    // The same where a field's number also reads other fields of its row (a declared seed
    // read with whoever holds it): `with` names them, and `key` gets their values in that
    // order. A field named in `rowKeys` is ordered by it, not by `keys`.
    struct RowKey {
        QStringList with;
        std::function<double(const QVariant& value, const QVariantList& with)> key;
        explicit operator bool() const { return bool(key); }
    };
    bool setSortByKeys(const QString& sortText, const QHash<QString, ValueKey>& keys,
                       const QHash<QString, RowKey>& rowKeys);
    QString Sort() const { return m_sortText; }
    bool setFilter(const QList<FieldCriterion>& criteria); // all must hold
    void clearFilter();
    // Searches from the current row (or the next one with skipCurrent) forward or
    // backward; on success the found row is current, otherwise EOF (or BOF backward).
    bool Find(const FieldCriterion& criterion, bool skipCurrent = false, bool forward = true);

    // What statements beside the set wrote into rows it holds, each field's row found by
    // the rowid of the table the field was read from, shown as those rows' values without
    // being written again; the rows are then ordered and filtered as the set orders them,
    // the current row kept: for a set that cannot be read afresh after such a write.
    struct StoredValue {
        qint64 rowid = -1; // see rowidAt
        int field = -1;
        QVariant value;
    };
    void showStored(const std::vector<StoredValue>& values);

signals:
    void aboutToReset();
    void resetDone();
    void rowChanged(int row);
    void aboutToInsertRow(int row);
    void rowInserted(int row);
    void aboutToRemoveRow(int row);
    void rowRemoved(int row);
    void positionChanged(int row);

private:
    struct Field {
        QString name;
        int source = -1; // index into m_analysis.sources, -1 for an expression
        QString column;  // origin column name in its table
    };
    // A statement's rows as read, before they take the place of those held.
    struct Read {
        SelectAnalysis analysis;
        std::vector<Field> fields;
        RowStore store;
    };

    bool readRows(const QString& sql, const QVariantList& params, Read& out);
    void clear();
    // `values` with the same value for every other field read from the same column.
    RowStore::Values withTwins(RowStore::Values values) const;

    bool matches(int storageRow, const FieldCriterion& c, int field) const;
    static bool holds(const QVariant& value, const FieldCriterion& c);
    QVariant pendingOr(int storageRow, int field) const;
    bool commitPending();
    RowAsRead storedRow(int storageRow, int source) const;
    bool execWrite(const QString& sql, const QVariantList& params, qint64* changes = nullptr);
    void rebuildView();
    bool moveTo(int pos);
    void setPosition(int pos);
    void fail(const QString& why, Refusal refusal = Refusal::Other);
    sqlite3* handle() const;

    QSqlDatabase m_db;
    bool m_open = false;
    QString m_sql; // the statement and values of the rows held
    QVariantList m_params;
    QString m_error;
    Refusal m_refusal = Refusal::Other;
    SelectAnalysis m_analysis;
    std::vector<Field> m_fields;
    RowStore m_store;
    std::vector<bool> m_deleted; // storage rows

    std::vector<int> m_view; // visible storage rows, in order
    int m_pos = -1;          // index into m_view; -1 BOF, size() EOF
    bool m_onDeleted = false;

    int m_editRow = -1; // storage row with pending changes
    bool m_adding = false;
    std::vector<std::pair<int, QVariant>> m_pending;
    int m_uniqueSource = -1;
    WriteStep m_writeStep;
    bool m_inWriteStep = false;

    QString m_sortText;
    bool sortBy(const QString& sortText, const QHash<QString, ValueOrder>& orders,
                const QHash<QString, ValueKey>& valueKeys,
                const QHash<QString, RowKey>& rowKeys = {});

    std::vector<std::pair<int, bool>> m_sortKeys; // field, descending
    std::vector<ValueOrder> m_sortOrders;         // per key; empty: the database's order
    std::vector<ValueKey> m_sortValueKeys;        // per key; empty: by m_sortOrders
    std::vector<RowKey> m_sortRowKeys;            // per key; empty: by m_sortValueKeys
    std::vector<std::vector<int>> m_sortRowWith;  // per key, the fields its row key reads
    QList<FieldCriterion> m_filter;
    std::vector<int> m_filterFields;
};

} // namespace platform
