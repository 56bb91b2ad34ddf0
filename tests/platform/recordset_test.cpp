// The record set behind every data control: walking, fields, write-back, order and search.
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedScope.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/MarkValue.h"
#include "support/AnotherTool.h"
#include "support/TempDatabase.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>

using namespace platform;

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, pais, Club) VALUES "
                            "('ARG-1', 'Ana Paz', 'ARG', 'C1'), ('ARG-2', 'Luis Ñañez', 'ARG', "
                            "'C2'), ('URU-3', 'eva Ríos', 'URU', 'C1')"));
        ASSERT_TRUE(execSql(
            "INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, numero, marca) VALUES "
            "('T-M-Alto-Final_A', 'ARG-1', 'T', '10', '1.80'), ('T-M-Alto-Final_A', 'ARG-2', "
            "'T', '11', '1.75')"));
    }

    QVariant cell(const QString& sql, const QVariantList& params = {})
    {
        auto v = scalar(sql, params);
        return v ? *v : QVariant();
    }

    testing_support::TempDatabase db;
    DataControl dc;
};

// A value with its exact type: "qlonglong:-129", "double:0.1", "QString:ñ", "QByteArray:00ff".
QString exactly(const QVariant& v)
{
    if (v.isNull())
        return v.typeId() == QMetaType::UnknownType ? QStringLiteral("NULL")
                                                    : QStringLiteral("null %1").arg(v.typeName());
    const QString type = QString::fromLatin1(v.typeName()) + u':';
    switch (v.typeId()) {
    case QMetaType::Double:
        return type + QString::number(v.toDouble(), 'g', 17);
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        if (b.size() <= 16)
            return type + QString::fromLatin1(b.toHex());
        return type + QString::number(b.size()) + u'/' +
               QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex());
    }
    default:
        return type + v.toString();
    }
}

QStringList exactly(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << exactly(v);
    return out;
}

// Column v of the current rows of the record set, in its order.
QVariantList valuesOf(Recordset& rs, int field)
{
    QVariantList out;
    for (int row = 0; row < rs.RecordCount(); ++row)
        out << rs.valueAt(row, field);
    return out;
}

} // namespace

TEST_F(RecordsetTest, WalksLikeAStaticCursor)
{
    ASSERT_TRUE(
        dc.query("SELECT id_atl, nombre FROM atleta WHERE pais = ? ORDER BY id_atl", {"arg"}));
    auto& rs = dc.recordset();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_TRUE(rs.MoveNext());
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_TRUE(rs.value(0).isNull());
    EXPECT_TRUE(rs.MovePrevious());
    EXPECT_TRUE(rs.MoveFirst());
    EXPECT_FALSE(rs.MovePrevious());
    EXPECT_TRUE(rs.isBOF());
    EXPECT_TRUE(rs.setAbsolutePosition(2));
    EXPECT_EQ(rs.value(0).toString(), "ARG-2");

    ASSERT_TRUE(dc.query("SELECT * FROM atleta WHERE id_atl = 'none'"));
    EXPECT_TRUE(rs.isBOF());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.fieldCount(), 35) << "an empty result still has its columns";

    EXPECT_FALSE(dc.query("SELECT * FROM no_such_table"));
    EXPECT_FALSE(dc.lastError().isEmpty());
    EXPECT_FALSE(dc.query("SELECT * FROM atleta WHERE id_atl = ?", {}));
}

// Another program takes the whole file (outside the write-ahead journal, where that keeps
// readers out): a read of the rows the set holds, asked to keep them, leaves them as they
// were, order, filter and current row too; any other read refused leaves none. Once the
// file is free, the same read brings what is stored now.
TEST_F(RecordsetTest, AReadAgainThatIsRefusedKeepsTheRowsOnlyWhereAsked)
{
    const QString sql = "SELECT id_atl, nombre, Club FROM atleta WHERE pais = ?";
    struct Case {
        const char* what;
        QVariantList values;
        Recordset::OnRefusal onRefusal;
        QStringList left;
    };
    const Case cases[] = {
        {"the same read, its rows kept", {"ARG"}, Recordset::OnRefusal::KeepRows, {"ARG-1"}},
        {"the same read, none kept", {"ARG"}, Recordset::OnRefusal::Close, {}},
        {"another read", {"URU"}, Recordset::OnRefusal::KeepRows, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recordset rs(Database::connection());
        ASSERT_TRUE(rs.open(sql, {"ARG"}));
        ASSERT_TRUE(rs.setSort("nombre DESC"));
        ASSERT_TRUE(rs.setFilter({{"Club", FieldCriterion::Equal, "C1"}}));
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, pais, Club) VALUES "
                            "('ARG-4', 'Zoe Paz', 'ARG', 'C1')"));
        {
            testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            EXPECT_FALSE(rs.open(sql, c.values, c.onRefusal));
            EXPECT_FALSE(rs.lastError().isEmpty());
        }
        QStringList left;
        for (int row = 0; row < rs.RecordCount(); ++row)
            left << rs.valueAt(row, 0).toString();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(rs.isOpen(), !c.left.isEmpty());
        EXPECT_EQ(rs.currentRow(), c.left.isEmpty() ? -1 : 0);
        EXPECT_EQ(rs.Sort(), c.left.isEmpty() ? "" : "nombre DESC");
        ASSERT_TRUE(rs.open(sql, {"ARG"}, c.onRefusal));
        EXPECT_EQ(rs.RecordCount(), 3) << "what is stored now";
        ASSERT_TRUE(execSql("DELETE FROM atleta WHERE id_atl = 'ARG-4'"));
    }

    // A data control asked to keep its rows reads its source again so.
    dc.setKeepsRowsWhenRefused(true);
    ASSERT_TRUE(dc.query(sql, {"ARG"}));
    testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
    ASSERT_TRUE(other.held);
    EXPECT_FALSE(dc.Refresh());
    EXPECT_EQ(dc.recordset().RecordCount(), 2);
    EXPECT_FALSE(dc.query(sql, {"URU"}));
    EXPECT_EQ(dc.recordset().RecordCount(), 0);
}

// Values a statement beside the set wrote show in the rows they went to, found by the rowid
// of each field's table, also where the column is read twice; the rows take their places in
// the set's order, the current row stays current, and nothing is left to write. A rowid the
// set does not hold changes nothing.
TEST_F(RecordsetTest, ValuesStoredBesideTheSetShowInItsRowsAndOrder)
{
    ASSERT_TRUE(dc.query("SELECT P.numero, P.marca, A.nombre, P.marca AS again FROM "
                         "salto_tor_atl P, atleta A WHERE P.id_atl = A.id_atl"));
    Recordset& rs = dc.recordset();
    ASSERT_TRUE(rs.setSort("marca DESC"));
    ASSERT_TRUE(rs.setAbsolutePosition(2));
    ASSERT_EQ(rs.value(u"numero").toString(), "11");
    const qint64 rowid = rs.rowidAt(1, rs.fieldIndex(u"marca"));
    ASSERT_TRUE(execSql("UPDATE salto_tor_atl SET marca = '1.90' WHERE rowid = ?", {rowid}));
    rs.showStored(
        {{rowid, rs.fieldIndex(u"marca"), "1.90"}, {rowid + 100, rs.fieldIndex(u"marca"), "9.99"}});
    const auto rows = [&rs] {
        QStringList out;
        for (int row = 0; row < rs.RecordCount(); ++row) {
            QStringList cells;
            for (int field = 0; field < rs.fieldCount(); ++field)
                cells << rs.valueAt(row, field).toString();
            out << cells.join('|');
        }
        return out;
    };
    const QStringList shown{"11|1.90|Luis Ñañez|1.90", "10|1.80|Ana Paz|1.80"};
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(rs.value(u"numero").toString(), "11");
    EXPECT_EQ(rs.currentRow(), 0);
    EXPECT_FALSE(rs.isEditing());
    ASSERT_TRUE(dc.Refresh());
    ASSERT_TRUE(rs.setSort("marca DESC"));
    EXPECT_EQ(rows(), shown) << "as stored";
}

TEST_F(RecordsetTest, FieldsByPositionAndByNameInAnyCase)
{
    ASSERT_TRUE(dc.query("SELECT * FROM atleta WHERE id_atl = 'ARG-2'"));
    auto& rs = dc.recordset();
    EXPECT_EQ(rs.fieldName(8), QString::fromUtf8("Año"));
    EXPECT_EQ(rs.value(1).toString(), QString::fromUtf8("Luis Ñañez"));
    EXPECT_EQ(rs.value(u"NOMBRE").toString(), QString::fromUtf8("Luis Ñañez"));
    EXPECT_EQ(rs.value(u"club").toString(), "C2");
    EXPECT_EQ(rs.fieldIndex(u"no_field"), -1);
    EXPECT_TRUE(rs.value(u"no_field").isNull());
    EXPECT_TRUE(rs.value(u"foto").isNull());
}

TEST_F(RecordsetTest, EditedRowOfAJoinIsWrittenToEachOfItsTables)
{
    ASSERT_TRUE(dc.query("SELECT PTA.numero, A.nombre, PTA.marca, PTA.marca || '' AS copia "
                         "FROM salto_tor_atl PTA, atleta A WHERE A.id_atl = PTA.id_atl "
                         "ORDER BY PTA.numero"));
    auto& rs = dc.recordset();
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(rs.isFieldUpdatable(0));
    EXPECT_EQ(rs.fieldTable(1), "atleta");
    EXPECT_FALSE(rs.isFieldUpdatable(3)) << "an expression has no row to go back to";
    EXPECT_FALSE(rs.setValue(3, "x"));

    ASSERT_TRUE(rs.setAbsolutePosition(2));
    ASSERT_TRUE(rs.setValue(u"marca", "1.78"));
    ASSERT_TRUE(rs.setValue(u"nombre", "Luis Ñáñez"));
    EXPECT_EQ(rs.value(2).toString(), "1.78") << "the pending value shows at once";
    EXPECT_EQ(cell("SELECT marca FROM salto_tor_atl WHERE id_atl = 'ARG-2'").toString(), "1.75");

    ASSERT_TRUE(rs.MoveFirst()) << "moving off the row saves it";
    EXPECT_EQ(cell("SELECT marca FROM salto_tor_atl WHERE id_atl = 'ARG-2'").toString(), "1.78");
    EXPECT_EQ(cell("SELECT nombre FROM atleta WHERE id_atl = 'ARG-2'").toString(),
              QString::fromUtf8("Luis Ñáñez"));
    EXPECT_EQ(cell("SELECT marca FROM salto_tor_atl WHERE id_atl = 'ARG-1'").toString(), "1.80");

    // A row changed under the record set is not overwritten blindly.
    execSql("DELETE FROM salto_tor_atl WHERE id_atl = 'ARG-1'");
    ASSERT_TRUE(rs.setValue(u"marca", "1.90"));
    EXPECT_FALSE(rs.Update());
    EXPECT_TRUE(rs.isEditing()) << "a refused save keeps the edit";
    rs.CancelUpdate();
    EXPECT_EQ(rs.value(u"marca").toString(), "1.80");
}

TEST_F(RecordsetTest, AWriteStepRunsInTheRowsTransactionAndItsRefusalUndoesItAll)
{
    ASSERT_TRUE(dc.query("SELECT PTA.numero, PTA.marca, PTA.id_atl, A.nombre FROM salto_tor_atl "
                         "PTA, atleta A WHERE A.id_atl = PTA.id_atl ORDER BY PTA.numero"));
    auto& rs = dc.recordset();
    // The step copies a new bib into the athlete's club and marks the row it writes.
    QStringList stepped;
    bool refuse = false;
    rs.setWriteStep([&](Recordset& rows, QString* error) {
        stepped << rows.value(u"id_atl").toString();
        if (rows.isPending(rows.fieldIndex(u"numero")) &&
            !execSql("UPDATE atleta SET Club = ? WHERE id_atl = ?",
                     {rows.value(u"numero"), rows.value(u"id_atl")}, error))
            return false;
        if (!rows.setValue(u"marca", rows.value(u"marca").toString() + "*"))
            return false;
        if (refuse)
            *error = "refused";
        return !refuse;
    });
    const auto stored = [this] {
        return cell("SELECT group_concat(r, ' ') FROM (SELECT S.numero || '/' || S.marca || '/' "
                    "|| A.Club AS r FROM salto_tor_atl S, atleta A WHERE A.id_atl = S.id_atl "
                    "ORDER BY S.numero)")
            .toString();
    };
    ASSERT_EQ(stored(), "10/1.80/C1 11/1.75/C2");

    EXPECT_FALSE(rs.isPending(0));
    ASSERT_TRUE(rs.setValue(u"numero", "12"));
    EXPECT_TRUE(rs.isPending(0));
    EXPECT_FALSE(rs.isPending(1));
    refuse = true;
    EXPECT_FALSE(rs.MoveNext()) << "a refused write keeps the row";
    EXPECT_EQ(rs.lastError(), "refused");
    EXPECT_TRUE(rs.isEditing());
    EXPECT_EQ(stored(), "10/1.80/C1 11/1.75/C2") << "the step's own write undone";

    refuse = false;
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(stored(), "11/1.75/C2 12/1.80**/12") << "the step's change in the row's write";
    EXPECT_EQ(stepped, (QStringList{"ARG-1", "ARG-1"}));
    EXPECT_TRUE(rs.Update()) << "nothing pending: no write, no step";
    EXPECT_EQ(stepped.size(), 2);
}

TEST_F(RecordsetTest, RowsOfAKeylessTableAreWrittenOneByOne)
{
    execSql("INSERT INTO Claves (Id) VALUES ('K'), ('K'), ('K')");
    ASSERT_TRUE(dc.query("SELECT * FROM Claves"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setAbsolutePosition(2));
    ASSERT_TRUE(rs.setValue(0, "Changed"));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(cell("SELECT count(*) FROM Claves WHERE Id = 'K'").toInt(), 2);
    ASSERT_TRUE(rs.MoveFirst());
    ASSERT_TRUE(rs.Delete());
    EXPECT_EQ(cell("SELECT count(*) FROM Claves").toInt(), 2);
    EXPECT_EQ(rs.AbsolutePosition(), 0) << "the deleted row stays current until the next move";
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_EQ(rs.value(0).toString(), "Changed");
}

// The user reads this inside "could not save the row", so it is a key of the program's own
// words, not the engine's English; and the grids tell such a row, which no later write
// mends, from any other refusal by its kind, not by its words. The edit stays pending, as
// for any refusal, with what was typed.
TEST_F(RecordsetTest, ARowDeletedSinceTheSetWasReadIsToldInTheProgramsWords)
{
    ASSERT_TRUE(dc.query("SELECT numero, marca FROM salto_tor_atl ORDER BY numero"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(execSql("DELETE FROM salto_tor_atl WHERE numero = '10'"));
    const QString told = QString::fromUtf8("la fila se cambió o se borró desde que se leyó");

    ASSERT_TRUE(rs.setValue(u"marca", "1.85"));
    EXPECT_FALSE(rs.Update());
    EXPECT_EQ(rs.lastError(), told);
    EXPECT_EQ(rs.lastRefusal(), Recordset::Refusal::RowGone);
    EXPECT_TRUE(rs.isEditing());
    using Change = std::pair<int, QVariant>;
    EXPECT_EQ(rs.pendingChanges(), (std::vector<Change>{{1, QVariant("1.85")}}));
    rs.CancelUpdate();
    EXPECT_FALSE(rs.Delete());
    EXPECT_EQ(rs.lastError(), told);
    EXPECT_EQ(rs.lastRefusal(), Recordset::Refusal::RowGone);
    EXPECT_EQ(cell("SELECT group_concat(numero || '/' || marca) FROM salto_tor_atl").toString(),
              "11/1.75");

    // The row that is still there, refused for another reason (a step of the write says
    // why): a refusal of another kind.
    rs.setWriteStep([](Recordset&, QString* error) {
        *error = QStringLiteral("otra razón");
        return false;
    });
    ASSERT_TRUE(rs.MoveNext());
    ASSERT_TRUE(rs.setValue(u"marca", "1.90"));
    EXPECT_FALSE(rs.Update());
    EXPECT_EQ(rs.lastRefusal(), Recordset::Refusal::Other);
}

// The engine gives a deleted row's rowid to the next row inserted, and another program may
// change an entry's key in place: a row of an entry table is written or deleted only while
// it holds the key (event, athlete, tournament) the set last read or wrote there. Otherwise
// it is a row gone, and the row that holds its rowid now is left alone. The key's letter
// case is no change (keys compare ignoring it), and a key the set wrote itself is the row's
// key from then on.
TEST_F(RecordsetTest, AnEntryRowIsWrittenOrDeletedOnlyWhileItHoldsTheKeyTheSetRead)
{
    struct Case {
        const char* name;
        const char* byAnother; // what another program does to ARG-2's entry (rowid 2)
        bool gone;
        const char* after; // the entries as stored after the write and the deletion
    };
    const Case cases[] = {
        {"its rowid taken by another athlete's entry",
         "DELETE FROM salto_tor_atl WHERE id_atl = 'ARG-2'; INSERT INTO salto_tor_atl (id_pru, "
         "id_atl, id_tor, numero) VALUES ('T-M-Largo-Final_A', 'URU-3', 'T', '12')",
         true, "1/ARG-1/1.80,2/URU-3/"},
        {"its athlete changed in place",
         "UPDATE salto_tor_atl SET id_atl = 'URU-3' WHERE rowid = 2", true,
         "1/ARG-1/1.80,2/URU-3/1.75"},
        {"its event changed in place",
         "UPDATE salto_tor_atl SET id_pru = 'T-M-Largo-Final_A' WHERE rowid = 2", true,
         "1/ARG-1/1.80,2/ARG-2/1.75"},
        {"its athlete's letter case changed",
         "UPDATE salto_tor_atl SET id_atl = 'arg-2' WHERE rowid = 2", false, "1/ARG-1/1.80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(execSql("DELETE FROM salto_tor_atl"));
        ASSERT_TRUE(execSql(
            "INSERT INTO salto_tor_atl (rowid, id_pru, id_atl, id_tor, numero, marca) VALUES "
            "(1, 'T-M-Alto-Final_A', 'ARG-1', 'T', '10', '1.80'), (2, 'T-M-Alto-Final_A', "
            "'ARG-2', 'T', '11', '1.75')"));
        ASSERT_TRUE(dc.query("SELECT id_pru, id_atl, id_tor, numero, marca FROM salto_tor_atl "
                             "ORDER BY numero"));
        auto& rs = dc.recordset();
        ASSERT_TRUE(rs.setAbsolutePosition(2));
        testing_support::AnotherTool other(db.databaseFile());
        ASSERT_TRUE(other.run(c.byAnother));

        ASSERT_TRUE(rs.setValue(u"marca", "1.95"));
        EXPECT_EQ(rs.Update(), !c.gone);
        if (c.gone) {
            EXPECT_EQ(rs.lastRefusal(), Recordset::Refusal::RowGone);
        }
        rs.CancelUpdate();
        EXPECT_EQ(rs.Delete(), !c.gone);
        if (c.gone) {
            EXPECT_EQ(rs.lastRefusal(), Recordset::Refusal::RowGone);
        }
        EXPECT_EQ(cell("SELECT group_concat(rowid || '/' || id_atl || '/' || ifnull(marca, ''))"
                       " FROM salto_tor_atl ORDER BY rowid")
                      .toString(),
                  QString::fromLatin1(c.after));
    }

    // The set's own change of the key: the next write finds the row by the key written.
    ASSERT_TRUE(dc.query("SELECT id_pru, id_atl, id_tor, marca FROM salto_tor_atl"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setValue(u"id_atl", "ARG-7"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.setValue(u"marca", "2.01"));
    ASSERT_TRUE(rs.Update()) << rs.lastError().toStdString();
    EXPECT_EQ(cell("SELECT id_atl || '/' || marca FROM salto_tor_atl").toString(), "ARG-7/2.01");
}

TEST_F(RecordsetTest, DeletingEveryRowInALoopAndAddingRows)
{
    ASSERT_TRUE(dc.query("SELECT * FROM atleta WHERE pais = 'ARG'"));
    auto& rs = dc.recordset();
    int deleted = 0;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext()) {
        ASSERT_TRUE(rs.Delete());
        ++deleted;
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(cell("SELECT count(*) FROM atleta").toInt(), 1);

    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.setValue(u"id_atl", "ARG-9"));
    ASSERT_TRUE(rs.setValue(u"nombre", "Nuevo"));
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(cell("SELECT nombre FROM atleta WHERE id_atl = 'ARG-9'").toString(), "Nuevo");
    EXPECT_EQ(rs.RecordCount(), 1);

    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.setValue(u"id_atl", "arg-9")); // the key exists in another case
    EXPECT_FALSE(rs.Update());
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value(u"id_atl").toString(), "ARG-9");

    ASSERT_TRUE(dc.query("SELECT A.nombre, PTA.marca FROM atleta A, salto_tor_atl PTA"));
    EXPECT_FALSE(rs.AddNew()) << "a join needs a unique table to add to";
}

TEST_F(RecordsetTest, ValuesOfEveryKindRoundTripThroughEditsSortAndFilter)
{
    const QByteArray big(3 << 20, 'x'); // larger than any block the rows share
    const QString bomKey = QChar(0xFEFF) + QStringLiteral("ARG-1"); // a character, not a mark
    const QVariantList mixed{
        QVariant(),
        qlonglong(0),
        qlonglong(-1),
        qlonglong(127),
        qlonglong(128),
        qlonglong(-129),
        qlonglong(1) << 40,
        std::numeric_limits<qlonglong>::min(),
        std::numeric_limits<qlonglong>::max(),
        1.5,
        -2.0,
        0.1,
        1e300,
        QString::fromUtf8("ñandú"),
        QString::fromUtf8("Ñandú"),
        QString(""),
        bomKey,
        QString::fromUtf8("ñ").repeated(300),
        QByteArray("\0\xFF", 2),
        QByteArray(""),
        big,
    };
    ASSERT_TRUE(execSql("CREATE TABLE mezcla (n INTEGER, v COLLATE NOCASE)"));
    for (int n = 0; n < mixed.size(); ++n) {
        // Text goes in as its UTF-8 bytes: the engine drops a leading U+FEFF from text
        // bound as UTF-16, as the Qt driver binds it.
        const bool text = mixed[n].typeId() == QMetaType::QString;
        ASSERT_TRUE(execSql(text ? "INSERT INTO mezcla (n, v) VALUES (?, CAST(? AS TEXT))"
                                 : "INSERT INTO mezcla (n, v) VALUES (?, ?)",
                            {n, text ? mixed[n].toString().toUtf8() : mixed[n]}));
    }
    const QString all = QStringLiteral("SELECT n, v FROM mezcla ORDER BY n");
    ASSERT_TRUE(dc.query(all));
    auto& rs = dc.recordset();
    EXPECT_EQ(exactly(valuesOf(rs, 1)), exactly(mixed)) << "as loaded";

    // Every row takes the next row's value; moving on saves each.
    QVariantList rotated = mixed;
    rotated.append(rotated.takeFirst());
    for (int n = 0; n < mixed.size(); ++n) {
        ASSERT_TRUE(rs.setAbsolutePosition(n + 1)) << rs.lastError().toStdString();
        ASSERT_TRUE(rs.setValue(1, rotated[n]));
    }
    ASSERT_TRUE(rs.MoveFirst()) << rs.lastError().toStdString();
    EXPECT_EQ(exactly(valuesOf(rs, 1)), exactly(rotated)) << "as written";
    const QStringList sortedValues{
        "NULL",
        exactly(std::numeric_limits<qlonglong>::min()),
        "qlonglong:-129",
        "double:-2",
        "qlonglong:-1",
        "qlonglong:0",
        "double:0.10000000000000001",
        "double:1.5",
        "qlonglong:127",
        "qlonglong:128",
        "qlonglong:1099511627776",
        exactly(std::numeric_limits<qlonglong>::max()),
        "double:1.0000000000000001e+300",
        "QString:",
        // Text in the order of name lists: U+FEFF counts for nothing there, letter case
        // only between texts otherwise the same.
        exactly(bomKey),
        exactly(QString::fromUtf8("Ñandú")),
        exactly(QString::fromUtf8("ñandú")),
        exactly(QString::fromUtf8("ñ").repeated(300)),
        "QByteArray:",
        "QByteArray:00ff",
        exactly(big),
    };
    ASSERT_TRUE(rs.setSort("v"));
    EXPECT_EQ(exactly(valuesOf(rs, 1)), sortedValues) << "values written, sorted";

    // The database holds exactly what was written and orders it the same way.
    ASSERT_TRUE(dc.query(all));
    EXPECT_EQ(exactly(valuesOf(rs, 1)), exactly(rotated)) << "read again";
    ASSERT_TRUE(rs.setSort("v"));
    EXPECT_EQ(exactly(valuesOf(rs, 1)), sortedValues) << "values loaded, sorted";
    ASSERT_TRUE(dc.query("SELECT n, v FROM mezcla ORDER BY v COLLATE DISPLAY, n"));
    EXPECT_EQ(exactly(valuesOf(rs, 1)), sortedValues) << "the database's own order";

    ASSERT_TRUE(dc.query(all));
    ASSERT_TRUE(rs.setFilter({{"v", FieldCriterion::Equal, QString::fromUtf8("ÑANDÚ")}}));
    EXPECT_EQ(exactly(valuesOf(rs, 1)),
              exactly(QVariantList{QString::fromUtf8("ñandú"), QString::fromUtf8("Ñandú")}));
    ASSERT_TRUE(rs.setFilter({{"v", FieldCriterion::Less, 0}}));
    EXPECT_EQ(exactly(valuesOf(rs, 1)),
              exactly(QVariantList{-1LL, -129LL, std::numeric_limits<qlonglong>::min(), -2.0}));
    ASSERT_TRUE(rs.setFilter({{"v", FieldCriterion::Greater, QString::fromUtf8("ñandú")},
                              {"v", FieldCriterion::Less, QByteArray()}}));
    EXPECT_EQ(exactly(valuesOf(rs, 1)),
              exactly(QVariantList{bomKey, QString::fromUtf8("ñ").repeated(300)}));
    rs.clearFilter();
    ASSERT_TRUE(rs.Find({"v", FieldCriterion::Equal, QByteArray("\0\xFF", 2)}));
    EXPECT_EQ(rs.value(u"n").toInt(), 17);
    EXPECT_EQ(exactly(valuesOf(rs, 1)), exactly(rotated)) << "unchanged by filter and find";
}

TEST_F(RecordsetTest, EveryCellOfManyWideRowsReadsAsTheDatabaseHoldsIt)
{
    // Rows of every length, long runs of NULLs between the first and last column, and
    // enough of them to fill several blocks.
    Transaction tx;
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(
            execSql("INSERT INTO atleta (id_atl, nombre, Club, filtro_web) "
                    "VALUES (?, ?, ?, ?)",
                    {QStringLiteral("K-%1").arg(i), QString::fromUtf8("ñ").repeated(i % 70),
                     i % 5 ? QVariant() : QVariant(i), i % 3 ? QVariant("w") : QVariant()}));
    const QString sql = QStringLiteral("SELECT * FROM atleta ORDER BY id_atl");
    ASSERT_TRUE(dc.query(sql));
    auto& rs = dc.recordset();
    QSqlQuery q(Database::connection());
    ASSERT_TRUE(q.exec(sql));
    QStringList expected, read;
    for (int row = 0; q.next(); ++row)
        for (int f = 0; f < rs.fieldCount(); ++f) {
            expected << exactly(q.isNull(f) ? QVariant() : q.value(f)); // the driver types NULL
            read << exactly(rs.valueAt(row, f));
        }
    EXPECT_EQ(rs.RecordCount(), 3003);
    EXPECT_EQ(read, expected);
}

TEST_F(RecordsetTest, SortFilterAndFindIgnoreLetterCase)
{
    ASSERT_TRUE(dc.query("SELECT id_atl, nombre, Club FROM atleta"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setSort("nombre DESC"));
    EXPECT_EQ(rs.valueAt(0, 1).toString(), QString::fromUtf8("Luis Ñañez"));
    EXPECT_EQ(rs.valueAt(1, 1).toString(), QString::fromUtf8("eva Ríos"));
    ASSERT_TRUE(rs.setSort("Club ASC, id_atl DESC"));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "URU-3");
    EXPECT_FALSE(rs.setSort("nope"));

    ASSERT_TRUE(rs.setFilter({{"nombre", FieldCriterion::Like, "%ÑAÑ%"}}));
    EXPECT_EQ(rs.RecordCount(), 1);
    ASSERT_TRUE(rs.setFilter({{"club", FieldCriterion::Equal, "c1"}}));
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.clearFilter();
    EXPECT_EQ(rs.RecordCount(), 3);

    ASSERT_TRUE(rs.setSort(""));
    ASSERT_TRUE(rs.MoveFirst());
    EXPECT_TRUE(rs.Find({"Club", FieldCriterion::Equal, "C1"}, true));
    EXPECT_EQ(rs.value(0).toString(), "URU-3");
    EXPECT_FALSE(rs.Find({"Club", FieldCriterion::Equal, "C9"}));
    EXPECT_TRUE(rs.isEOF());
}

TEST_F(RecordsetTest, AFilterJudgesEveryRowByItsOwnValues)
{
    // Many rows repeating a few values (letter case apart), NULLs alone and in runs, and
    // rows written after loading: each row is kept exactly when its own values hold.
    Transaction tx;
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, Club, filtro_web) VALUES (?, ?, ?)",
                            {QStringLiteral("K-%1").arg(i, 3, 10, QChar(u'0')),
                             i % 3 == 2 ? QVariant() : QVariant(i % 3 ? "c1" : "C1"),
                             i % 5 == 0 ? QVariant() : QVariant(i % 7)}));
    tx.commit();
    ASSERT_TRUE(dc.query("SELECT id_atl, Club, pais, CAST(filtro_web AS INTEGER) AS web FROM "
                         "atleta WHERE id_atl LIKE 'K-%' ORDER BY id_atl"));
    auto& rs = dc.recordset();
    const QList<FieldCriterion> filter{{"Club", FieldCriterion::Equal, "c1"},
                                       {"web", FieldCriterion::GreaterOrEqual, 2},
                                       {"web", FieldCriterion::LessOrEqual, "4"}};
    const auto expected = [&] {
        rs.clearFilter();
        QVariantList kept;
        for (int row = 0; row < rs.RecordCount(); ++row) {
            const QVariant club = rs.valueAt(row, 1), web = rs.valueAt(row, 3);
            if (club.toString().compare("c1", Qt::CaseInsensitive) == 0 && !web.isNull() &&
                web.toInt() >= 2 && web.toInt() <= 4)
                kept << rs.valueAt(row, 0);
        }
        return kept;
    };
    QVariantList kept = expected();
    ASSERT_TRUE(rs.setFilter(filter));
    EXPECT_EQ(valuesOf(rs, 0), kept);
    EXPECT_EQ(kept.size(), 69);

    // One row comes in and one goes out by values written since the load.
    ASSERT_TRUE(rs.setAbsolutePosition(1));
    const QVariant out = rs.value(0);
    ASSERT_TRUE(rs.setValue(1, "C9"));
    ASSERT_TRUE(rs.Update());
    rs.clearFilter();
    ASSERT_TRUE(rs.Find({"id_atl", FieldCriterion::Equal, "K-002"}));
    ASSERT_TRUE(rs.setValue(1, "C1"));
    kept = expected();
    EXPECT_TRUE(kept.contains("K-002"));
    EXPECT_FALSE(kept.contains(out));
    ASSERT_TRUE(rs.setFilter(filter));
    EXPECT_EQ(valuesOf(rs, 0), kept);
}

TEST_F(RecordsetTest, ASortFieldCanBeComparedByItsOwnOrder)
{
    ASSERT_TRUE(execSql("UPDATE salto_tor_atl SET marca = CASE id_atl WHEN 'ARG-1' THEN '9.98' "
                        "ELSE '10.05' END"));
    ASSERT_TRUE(dc.query("SELECT id_atl, marca FROM salto_tor_atl"));
    auto& rs = dc.recordset();
    ASSERT_TRUE(rs.setSort("marca"));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "ARG-2") << "as text, \"10.05\" before \"9.98\"";
    const Recordset::ValueOrder byNumber = [](const QVariant& a, const QVariant& b) {
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    };
    ASSERT_TRUE(rs.setSort("Marca", {{"MARCA", byNumber}}));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "ARG-1");
    ASSERT_TRUE(rs.setSort("Marca DESC", {{"marca", byNumber}}));
    EXPECT_EQ(rs.valueAt(0, 0).toString(), "ARG-2");
}

TEST_F(RecordsetTest, MarksSortedByTheirKeyKeepTheOrderOfTheirComparison)
{
    // Every shape a mark takes, codes and blanks among them, ties included: the order by
    // a key read once per row is the order of the comparison, both ways and both
    // directions, ties in their stored order.
    const char* marks[] = {"10.05", "9.98", "",     "0",      "DNF",     "DQ",  "1.02.45", "62.45",
                           "9.98",  "-",    "10.5", "2.05.1", "0.62.45", "DNS", "1:02.45", "7.10"};
    ASSERT_TRUE(execSql("DELETE FROM salto_tor_atl"));
    for (int i = 0; i < int(std::size(marks)); ++i)
        ASSERT_TRUE(execSql("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, marca) VALUES "
                            "('T-M-Alto-Final_A', ?, 'T', ?)",
                            {QString::number(100 + i), QString::fromUtf8(marks[i])}));
    auto& rs = dc.recordset();
    const auto order = [&rs]() {
        QStringList ids;
        for (int r = 0; r < rs.RecordCount(); ++r)
            ids << rs.valueAt(r, 0).toString();
        return ids;
    };
    for (const MarkDirection direction :
         {MarkDirection::LowerIsBetter, MarkDirection::HigherIsBetter})
        for (const char* sort : {"marca", "marca DESC"}) {
            ASSERT_TRUE(dc.query("SELECT id_atl, marca FROM salto_tor_atl ORDER BY id_atl"));
            const Recordset::ValueOrder compared = [direction](const QVariant& a,
                                                               const QVariant& b) {
                return compareMarks(a.toString(), b.toString(), direction);
            };
            ASSERT_TRUE(rs.setSort(sort, {{"marca", compared}}));
            const QStringList expected = order();
            const Recordset::ValueKey keyed = [direction](const QVariant& mark) {
                return markOrderKey(markValue(mark.toString()), direction);
            };
            ASSERT_TRUE(rs.setSortByKeys(sort, {{"MARCA", keyed}}));
            EXPECT_EQ(order(), expected) << sort;
            ASSERT_TRUE(rs.setSort(""));
            ASSERT_TRUE(
                rs.setSortByKeys(QStringLiteral("id_atl DESC, ") + sort, {{"marca", keyed}}));
            EXPECT_EQ(order().first(), QString::number(100 + int(std::size(marks)) - 1));
        }
}

namespace {

// The statements the connection holds prepared.
int statementsOf(sqlite3* handle)
{
    int n = 0;
    for (sqlite3_stmt* st = sqlite3_next_stmt(handle, nullptr); st;
         st = sqlite3_next_stmt(handle, st))
        ++n;
    return n;
}

} // namespace

TEST_F(RecordsetTest, InsideAPreparedScopeAStatementServesAgainWithItsNewValues)
{
    sqlite3* handle = Database::handle();
    const QString sql = "SELECT id_atl, nombre FROM atleta WHERE pais = ? ORDER BY id_atl";
    {
        const PreparedScope once(handle);
        const PreparedScope nested(handle);
        const auto statements = [handle] { return statementsOf(handle); };
        const int before = statements();
        auto& rs = dc.recordset();
        ASSERT_TRUE(dc.query(sql, {"ARG"}));
        EXPECT_EQ(rs.RecordCount(), 2);
        ASSERT_TRUE(dc.query(sql, {"URU"}));
        EXPECT_EQ(statements(), before + 1) << "one statement kept and served again";
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.valueAt(0, 1).toString(), QString::fromUtf8("eva Ríos"));
        ASSERT_TRUE(dc.query(sql, {QVariant()}));
        EXPECT_EQ(rs.RecordCount(), 0) << "no value of the earlier binding stays";
        // A row of a statement served again is written back to its table.
        ASSERT_TRUE(dc.query(sql, {"ARG"}));
        rs.setValue(1, "Ana María Paz");
        ASSERT_TRUE(rs.Update()) << rs.lastError().toStdString();
        EXPECT_EQ(cell("SELECT nombre FROM atleta WHERE id_atl = 'ARG-1'").toString(),
                  QString::fromUtf8("Ana María Paz"));
        // A second record set with the same text while the first is open.
        DataControl other;
        ASSERT_TRUE(other.query(sql, {"URU"}));
        ASSERT_TRUE(dc.query(sql, {"ARG"}));
        EXPECT_EQ(other.recordset().RecordCount(), 1);
        EXPECT_EQ(rs.RecordCount(), 2);
        // A statement the engine refuses is reported, and the next one still serves.
        EXPECT_FALSE(dc.query("SELECT nope FROM atleta"));
        ASSERT_TRUE(dc.query(sql, {"URU"}));
        EXPECT_EQ(rs.RecordCount(), 1);
    }
    EXPECT_EQ(sqlite3_next_stmt(handle, nullptr), nullptr)
        << "every statement kept is finalised when the scope ends";
    ASSERT_TRUE(dc.query(sql, {"URU"}));
    EXPECT_EQ(dc.recordset().RecordCount(), 1);
}

TEST_F(RecordsetTest, InsideAPreparedScopeASingleValueIsReadAgainWithItsNewValues)
{
    sqlite3* handle = Database::handle();
    const QString sql = "SELECT nombre FROM atleta WHERE pais = ? ORDER BY id_atl";
    {
        const PreparedScope once(handle);
        const auto statements = [handle] { return statementsOf(handle); };
        const int before = statements();
        EXPECT_EQ(scalar(sql, {"URU"}), QVariant(QString::fromUtf8("eva Ríos")));
        EXPECT_EQ(scalar(sql, {"ARG"})->toString(), scalar(sql, {"ARG"})->toString());
        EXPECT_EQ(statements(), before + 1) << "one statement kept and read again";
        EXPECT_EQ(scalar(sql, {QVariant()}), std::nullopt) << "no row: nothing of the last";
        // A row read leaves the statement free: the table can be written meanwhile.
        EXPECT_TRUE(execSql("UPDATE atleta SET nombre = 'otra' WHERE pais = 'URU'"));
        EXPECT_EQ(scalar(sql, {"URU"}), QVariant("otra"));
        QString error;
        EXPECT_EQ(scalar("SELECT nope FROM atleta", {}, &error), std::nullopt);
        EXPECT_TRUE(error.contains("nope")) << error.toStdString();
    }
    EXPECT_EQ(sqlite3_next_stmt(handle, nullptr), nullptr)
        << "every statement kept is finalised when the scope ends";
    EXPECT_EQ(scalar(sql, {"URU"}), QVariant("otra"));
}
