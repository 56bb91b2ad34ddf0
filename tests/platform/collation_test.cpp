// The database's NOCASE and DISPLAY collations and the record set's own comparisons
// agree on every pair of texts, ignorable and format characters included; the program re-indexes a
// file whose indexes another tool built with ASCII-only NOCASE, telling its progress.
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"
#include "support/TempDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace platform;

namespace {

// Texts stored as these UTF-8 bytes (the last few not valid UTF-8).
const std::vector<QByteArray> kTricky{
    "ARG-123",
    "arg-123",
    "ARG-\uFEFF123",       // U+FEFF after ASCII
    "\uFEFFARG-123",       // U+FEFF first
    "\uFEFF\uFEFFARG-123", // twice
    "ARG-\u200B123",       // zero-width space
    "ARG-\u00AD123",       // soft hyphen
    "ARG-\u2060123",       // word joiner
    "\u00D1and\u00FA",     // Ñandú
    "\u00F1AND\u00DA",     // ñANDÚ
    "e\u0301",             // e + combining acute
    "\u00E9",              // é
    "\u00C9",              // É
    "\u00DF",              // ß
    "ss",
    "\u1E9E", // capital sharp s
    "\u212A", // Kelvin sign
    "k",
    "K1",
    "\u0130", // I with dot
    "\u0131", // dotless i
    "i",
    "\u03C2", // final sigma
    "\u03C3", // sigma
    "\u03A3", // capital sigma
    "\uFF21", // fullwidth A
    "a",
    "\U0001F600", // two UTF-16 units
    "\uE000",     // private use
    "\uFFFD",     // replacement character
    "",
    " ",
    QByteArray("a\0b", 3),
    "a",
    "A\xFF",
    "A\xFE",
};

int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

class Collation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(execSql("CREATE TABLE raro (n INTEGER, s TEXT COLLATE NOCASE)"));
        for (size_t n = 0; n < kTricky.size(); ++n)
            ASSERT_TRUE(execSql("INSERT INTO raro (n, s) VALUES (?, CAST(? AS TEXT))",
                                {int(n), kTricky[n]}));
    }

    // n of the rows the database finds for "s <op> (text of row probe)", in n's order.
    QList<int> sqlRows(const char* op, int probe)
    {
        QSqlQuery q(Database::connection());
        EXPECT_TRUE(prepare(q,
                            QStringLiteral("SELECT a.n FROM raro a, raro b WHERE b.n = ? AND "
                                           "a.s %1 b.s ORDER BY a.n")
                                .arg(QLatin1String(op)),
                            {probe}));
        EXPECT_TRUE(q.exec());
        QList<int> rows;
        while (q.next())
            rows << q.value(0).toInt();
        return rows;
    }

    testing_support::TempDatabase db;
};

QList<int> visibleRows(Recordset& rs)
{
    QList<int> rows;
    for (int r = 0; r < rs.RecordCount(); ++r)
        rows << rs.valueAt(r, 0).toInt();
    return rows;
}

} // namespace

TEST_F(Collation, DatabaseAndRecordSetAgreeOnEveryPair)
{
    DataControl dc;
    ASSERT_TRUE(dc.query("SELECT n, s FROM raro ORDER BY n"));
    Recordset& rs = dc.recordset();
    const int count = static_cast<int>(kTricky.size());
    ASSERT_EQ(rs.RecordCount(), count);
    QStringList texts;
    for (int n = 0; n < count; ++n)
        texts << rs.valueAt(n, 1).toString();
    const struct {
        const char* sql;
        FieldCriterion::Op op;
    } ops[] = {{"=", FieldCriterion::Equal}, {"<", FieldCriterion::Less}};
    for (int probe = 0; probe < count; ++probe) {
        for (const auto& op : ops) {
            ASSERT_TRUE(rs.setFilter({{"s", op.op, texts[probe]}}));
            EXPECT_EQ(visibleRows(rs), sqlRows(op.sql, probe))
                << "s " << op.sql << " text of row " << probe;
        }
        for (int other = 0; other < count; ++other) {
            const QByteArray& a = kTricky[other];
            const QByteArray& b = kTricky[probe];
            EXPECT_EQ(
                sign(foldCompareUtf8(a.constData(), int(a.size()), b.constData(), int(b.size()))),
                sign(foldCompare(texts[other], texts[probe])))
                << "rows " << other << " and " << probe;
        }
    }
    rs.clearFilter();

    // A sort is the order of name lists, the same in memory as in the database.
    ASSERT_TRUE(rs.setSort("s"));
    QSqlQuery q(Database::connection());
    ASSERT_TRUE(q.exec("SELECT n FROM raro ORDER BY s COLLATE DISPLAY, n"));
    QList<int> sqlOrder;
    while (q.next())
        sqlOrder << q.value(0).toInt();
    EXPECT_EQ(visibleRows(rs), sqlOrder);
}

// The in-place ASCII run must order every pair as folding both texts whole does, with the
// non-ASCII letter anywhere: first, after a common run, or against an ASCII letter.
TEST(FoldCompare, OrdersAsFoldingBothTextsWhole)
{
    QStringList texts;
    for (const QByteArray& t : kTricky)
        texts << QString::fromUtf8(t) << QStringLiteral("ab") + QString::fromUtf8(t)
              << QString::fromUtf8(t) + QStringLiteral("z");
    texts << QString() << QStringLiteral("a") << QStringLiteral("ab") << QStringLiteral("AB");
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(sign(foldCompare(a, b)),
                      sign(QString::compare(folded(a), folded(b), Qt::CaseSensitive)))
                << a.toStdString() << " / " << b.toStdString();
}

// Keys sharing long starts, as an index's do, compared eight bytes at a time: a letter of
// another case, another letter or a non-ASCII letter at every place (each side of a word's
// edge), a shorter text, and the bytes around "@", "[", "`" and "{" next to the letters.
TEST(FoldCompare, LongSharedStartsOrderAsFoldingBothTextsWhole)
{
    const QString key = QStringLiteral("ARG-T1234-2003-Mayores-M-100-Final_A");
    QStringList texts{key, key.toLower(), key.toUpper(), key.left(8), key.left(16), key + "@"};
    for (int at = 0; at < key.size(); ++at) {
        for (const QChar c : {QChar(u'@'), QChar(u'['), QChar(u'`'), QChar(u'{'), QChar(u'a'),
                              QChar(u'Z'), QChar(u'\u00D1'), QChar(u'\u00F1')}) {
            QString t = key;
            t[at] = c;
            texts << t;
        }
        QString swapped = key;
        swapped[at] = swapped[at].isUpper() ? swapped[at].toLower() : swapped[at].toUpper();
        texts << swapped;
    }
    for (const QString& a : texts) {
        const QByteArray ua = a.toUtf8();
        for (const QString& b : texts) {
            const QByteArray ub = b.toUtf8();
            EXPECT_EQ(sign(foldCompareUtf8(ua.constData(), int(ua.size()), ub.constData(),
                                           int(ub.size()))),
                      sign(QString::compare(folded(a), folded(b), Qt::CaseSensitive)))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST_F(Collation, TextsThatDifferOnlyByAFormatCharacterAreDifferentKeys)
{
    ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES ('ARG-123', 'Ana')"));
    for (const char* key : {"ARG-\uFEFF123", "\uFEFFARG-123", "ARG-\u200B123"}) {
        EXPECT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES (CAST(? AS TEXT), 'Otro')",
                            {QByteArray(key)}))
            << key;
    }
    EXPECT_FALSE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES ('arg-123', 'Ana')"));
    EXPECT_EQ(scalar("PRAGMA integrity_check").value_or(QVariant()).toString(), "ok");
}

TEST_F(Collation, ReindexRebuildsIndexesAnotherToolBuiltWithAsciiNocase)
{
    // The standard tool's NOCASE folds only A-Z: "Ñb" < "ña" there, "ña" < "Ñb" here.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.databaseFile()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO atleta (id_atl, nombre) VALUES ('\u00D1b', 'x'), "
                           "('\u00F1a', 'y'), ('\u00D1c', 'z'); REINDEX;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_NE(scalar("PRAGMA integrity_check").value_or(QVariant()).toString(), "ok")
        << "an index in the other tool's order";

    QString error;
    ASSERT_TRUE(Database::reindex(&error)) << error.toStdString();
    EXPECT_EQ(scalar("PRAGMA integrity_check").value_or(QVariant()).toString(), "ok");
    EXPECT_EQ(scalar("SELECT nombre FROM atleta WHERE id_atl = ?", {QString::fromUtf8("ÑA")})
                  .value_or(QVariant())
                  .toString(),
              "y");

    // Two keys only this program finds equal: the repair is refused and says why.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO atleta (id_atl, nombre) VALUES ('\u00F1b', 'w')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_FALSE(Database::reindex(&error));
    EXPECT_TRUE(error.contains("UNIQUE", Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM atleta").value_or(QVariant()).toInt(), 4)
        << "nothing lost";
}

TEST_F(Collation, AReindexIsToldTableByTableAndAgainAtMostEveryTenthOfASecondInsideALongOne)
{
    // An index whose every key takes 2 ms to make: its table's rebuild lasts a second.
    const auto slowKey = [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        sqlite3_result_value(ctx, argv[0]);
    };
    ASSERT_EQ(sqlite3_create_function_v2(Database::handle(), "slow_key", 1,
                                         SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, slowKey,
                                         nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(execSql("CREATE TABLE lenta (x TEXT)"));
    ASSERT_TRUE(execSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 500) INSERT INTO lenta SELECT i FROM n"));
    ASSERT_TRUE(execSql("CREATE INDEX lenta_clave ON lenta (slow_key(x))"));
    const int slow = scalar("SELECT count(DISTINCT tbl_name) FROM sqlite_schema WHERE type = "
                            "'index' AND tbl_name < 'lenta'")
                         ->toInt();

    struct Told {
        int done, total;
        qint64 at;
    };
    std::vector<Told> told;
    QElapsedTimer clock;
    clock.start();
    QString error;
    ASSERT_TRUE(Database::reindex(
        Database::connection(),
        [&](int done, int total) {
            told.push_back({done, total, clock.elapsed()});
        },
        &error))
        << error.toStdString();

    const int total = told.front().total;
    int inside = 0;
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].total, total);
        if (i == 0)
            continue;
        // Rising one table at a time; the same count again only after a tenth of a second.
        EXPECT_TRUE(told[i].done == told[i - 1].done + 1 || told[i].done == told[i - 1].done);
        if (told[i].done == told[i - 1].done) {
            EXPECT_GE(told[i].at - told[i - 1].at, 100);
            inside += told[i].done == slow ? 1 : 0;
        }
    }
    EXPECT_EQ(told.front().done, 0);
    EXPECT_EQ(told.back().done, total);
    EXPECT_GE(inside, 3) << "a second inside the long table";
}
