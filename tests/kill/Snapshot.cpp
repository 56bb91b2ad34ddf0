/*
 * Reads a SQLite file back for comparison: an integrity report, a digest of its rows and single
 * numbers, all over one named connection that the constructor opens and the destructor
 * unregisters. Qt's connection names are process-wide, so two objects must not hold the same name
 * at once.
 */
#include "Snapshot.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlFunctions.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace killtest {
namespace {
const QString kConnection = QStringLiteral("killtest_check");
}

CheckedFile::CheckedFile(const QString& path)
    : m_connection(kConnection), m_db(platform::Database::openConnection(path, kConnection))
{
}

CheckedFile::CheckedFile(const QString& path, const QString& connection)
    : m_connection(connection),
      m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection))
{
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The program's collation orders its indexes: integrity_check walks them under it.
    if (m_db.open() && !platform::registerSqlFunctions(platform::Database::handleOf(m_db)))
        m_db.close();
}

CheckedFile::~CheckedFile()
{
    m_db.close();
    // removeDatabase() expects no QSqlDatabase still using the name, so the member lets go first;
    // copies taken through db() must be gone by then too.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

QString CheckedFile::integrity() const
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        return QStringLiteral("integrity_check could not run");
    QStringList found;
    while (q.next())
        found << q.value(0).toString();
    return found.join(u'\n');
}

QByteArray CheckedFile::contents() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QSqlQuery tables(m_db);
    tables.exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        hash.addData(table.toUtf8());
        QSqlQuery rows(m_db);
        rows.setForwardOnly(true);
        // Selecting rowid by name brings a renumbered row into the digest, and ordering by it
        // makes the digest independent of the scan order.
        rows.exec(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid")
                      .arg(platform::quoteIdentifier(table)));
        while (rows.next()) {
            const int columns = rows.record().count();
            for (int c = 0; c < columns; ++c) {
                const QVariant v = rows.value(c);
                // The leading byte keeps NULL apart from text: NULL adds 01 and "N", an empty
                // string only 02.
                hash.addData(v.isNull() ? QByteArray("\x01N") : "\x02" + v.toString().toUtf8());
            }
            hash.addData("\n");
        }
    }
    return hash.result();
}

qint64 CheckedFile::number(const QString& sql, const QVariantList& params) const
{
    // -1 means the query gave no value, which no row count can be.
    return platform::scalar(m_db, sql, params).value_or(QVariant(-1)).toLongLong();
}

} // namespace killtest
