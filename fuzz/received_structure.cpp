// A received file built from the input as a hostile sender would: each table the merge
// reads made a table, a view (one without end among them), a virtual table or a table with
// a generated column, with triggers, and rows of keys nested in the local tournament's,
// BLOB and number keys and values up to a megabyte. The inspection refuses every table
// that is not plain; a merge leaves the local tournament's rows whole, stores only text
// keys, takes only rows in the key space of a tournament it adds, and either goes through
// whole or changes nothing.
#include "FuzzInput.h"
#include "maintenance/ForeignFile.h"
#include "maintenance/ReceiveDatabase.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "tournaments/TournamentRules.h"

#include <QFile>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {

// The input read a choice at a time; past its end every choice is 0.
struct Choices {
    QByteArray bytes;
    qsizetype at = 0;
    int next(int n) { return at < bytes.size() ? uchar(bytes[at++]) % n : 0; }
};

const char* const kKeys[] = {"L",       "L-Bis", "R",  "R-X", "L-E-1", "R-E-1", "R-E-2",
                             "R-X-E-1", "3",     "35", "",    "r",     "R-"};

struct Table {
    const char* name;
    const char* columns[6];
};
const Table kTables[] = {
    {"torneo", {"id_tor", "Nombre", "Inicio", "Fin", "vivo", nullptr}},
    {"atleta", {"id_atl", "Nombre", "Club", "asociacion", "federacionpro", "federacionnac"}},
    {"salto", {"id_pru", "nombre", nullptr}},
    {"salto_tor_atl", {"id_pru", "id_atl", "id_tor", "marca", nullptr}},
    {"combinadas_tor_atl", {"id_pru", "id_atl", "id_tor", "nombre", nullptr}},
};

QByteArray value(Choices& c)
{
    switch (c.next(7)) {
    case 0:
    case 1:
        return QByteArray("'") + kKeys[c.next(std::size(kKeys))] + "'";
    case 2:
        return "x'" + QByteArray(kKeys[c.next(std::size(kKeys))]).toHex() + "'";
    case 3:
        return QByteArray::number(c.next(100));
    case 4:
        return "NULL";
    case 5: // up to a megabyte of text
        return "replace(hex(zeroblob(" + QByteArray::number(c.next(256) * 2048) + ")), '0', 'x')";
    default:
        return "'S'";
    }
}

QByteArray script(Choices& c)
{
    QByteArray sql = "BEGIN;";
    for (const Table& t : kTables) {
        QByteArray columns, names;
        for (const char* column : t.columns)
            if (column) {
                columns += QByteArray(columns.isEmpty() ? "" : ", ") + column + " TEXT";
                names += QByteArray(names.isEmpty() ? "" : ", ") + column;
            }
        const QByteArray table = t.name;
        switch (c.next(8)) {
        case 5: // a view, one without end when asked
            sql += "CREATE TABLE base_" + table + " (" + columns + ");";
            sql += c.next(2) ? "CREATE VIEW " + table +
                                   " AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                   "FROM n) SELECT " +
                                   names + " FROM base_" + table + ", n;"
                             : "CREATE VIEW " + table + " AS SELECT * FROM base_" + table + ";";
            continue;
        case 6:
            sql += "CREATE VIRTUAL TABLE " + table + " USING fts5(" + names + ");";
            break;
        case 7:
            sql += "CREATE TABLE " + table + " (" + columns + ", extra TEXT GENERATED ALWAYS AS (" +
                   t.columns[0] + " || 'x') VIRTUAL);";
            break;
        default:
            sql += "CREATE TABLE " + table + " (" + columns + ");";
        }
        if (c.next(3) == 0)
            sql += "CREATE TRIGGER trg_" + table + " AFTER INSERT ON " + table +
                   " BEGIN DELETE FROM " + table + "; END;";
        for (int rows = c.next(5); rows > 0; --rows) {
            QByteArray values;
            int n = 0;
            for (const char* column : t.columns)
                if (column)
                    values += QByteArray(n++ ? ", " : "") + value(c);
            sql += "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ");";
        }
    }
    return sql + "COMMIT;";
}

void localMeeting()
{
    for (const maintenance::MergeStep& step : maintenance::mergeSteps())
        platform::execSql(
            QStringLiteral("DELETE FROM %1").arg(platform::quoteIdentifier(step.table)));
    platform::execSql("INSERT INTO torneo (id_tor, nombre, vivo) VALUES ('L', 'Local', 'S')");
    platform::execSql("INSERT INTO atleta (id_atl, nombre) VALUES ('A', 'Ana')");
    platform::execSql("INSERT INTO salto (id_pru, nombre) VALUES ('L-E-1', 'Largo')");
    platform::execSql("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, marca) VALUES "
                      "('L-E-1', 'A', 'L', '7.00')");
}

QStringList rows(const QString& sql)
{
    QStringList out;
    QSqlQuery q(platform::Database::connection());
    if (q.exec(sql))
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 4; ++i)
                cells << q.value(i).toString() + u'/' + QString::number(q.value(i).typeId());
            out << cells.join(u'|');
        }
    return out;
}

QStringList stored()
{
    return rows("SELECT id_tor, nombre, vivo, NULL FROM torneo UNION ALL SELECT id_atl, nombre, "
                "NULL, NULL FROM atleta UNION ALL SELECT id_pru, nombre, NULL, NULL FROM salto "
                "UNION ALL SELECT id_pru, id_atl, id_tor, marca FROM salto_tor_atl UNION ALL "
                "SELECT id_pru, id_atl, id_tor, nombre FROM combinadas_tor_atl ORDER BY 1, 2, 3");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 512)
        return 0;
    Choices choices{fuzz::inputBytes(data, size)};
    const QString folder = fuzz::scratchFolder();
    static const bool opened = platform::Database::open(folder + QStringLiteral("work.db"));
    FUZZ_CHECK(opened);
    localMeeting();
    const QString file = folder + QStringLiteral("estructura.db");
    QFile::remove(file);
    {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        if (sqlite3_exec(db, script(choices).constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const maintenance::ForeignFile inspected(file, maintenance::receivedFileNeeds());
    if (inspected.refusal())
        return 0;
    // Accepted: every table the merge reads is plain.
    std::vector<maintenance::Row> odd;
    FUZZ_CHECK(inspected.select("SELECT name FROM sqlite_schema WHERE type = 'view' OR sql "
                                "LIKE 'CREATE VIRTUAL%' OR sql LIKE '%GENERATED%'",
                                odd));
    for (const maintenance::Row& r : odd)
        for (const Table& t : kTables)
            FUZZ_CHECK(r.front().toString().compare(QLatin1String(t.name), Qt::CaseInsensitive));

    const QStringList before = stored();
    const QStringList local = rows("SELECT id_pru, id_atl, id_tor, marca FROM salto_tor_atl");
    const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
    if (out.status != maintenance::MergeOutcome::Merged) {
        FUZZ_CHECK(stored() == before);
        return 0;
    }
    // The local tournament's entry stands whole, and nothing came into its key space.
    FUZZ_CHECK(rows("SELECT id_pru, id_atl, id_tor, marca FROM salto_tor_atl WHERE id_tor = "
                    "'L' OR id_pru = 'L' OR substr(id_pru, 1, 2) = 'L-'") == local);
    FUZZ_CHECK(platform::scalar("SELECT count(*) FROM salto WHERE id_pru = 'L' OR substr(id_pru, "
                                "1, 2) = 'L-' COLLATE NOCASE")
                   .value_or(-1)
                   .toInt() == 1);
    // Keys are text; every entry lies in the key space of its own tournament.
    QSqlQuery q(platform::Database::connection());
    FUZZ_CHECK(q.exec("SELECT id_pru, id_tor, typeof(id_pru) || typeof(id_atl) || typeof(id_tor) "
                      "FROM salto_tor_atl UNION ALL SELECT id_pru, id_tor, typeof(id_pru) || "
                      "typeof(id_atl) || typeof(id_tor) FROM combinadas_tor_atl"));
    while (q.next()) {
        FUZZ_CHECK(q.value(2).toString() == QLatin1String("texttexttext"));
        FUZZ_CHECK(tournaments::inKeySpace(q.value(0).toString(), q.value(1).toString()));
    }
    FUZZ_CHECK(platform::scalar("SELECT count(*) FROM torneo WHERE typeof(id_tor) <> 'text'")
                   .value_or(-1)
                   .toInt() == 0);
    FUZZ_CHECK(platform::scalar("SELECT count(*) FROM atleta WHERE typeof(id_atl) <> 'text'")
                   .value_or(-1)
                   .toInt() == 0);
    return 0;
}
