#include "CopiedFiles.h"

#include "exchange/ExchangeFile.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/SqlFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace killtest {
namespace {

QString exchangeFileBeside(const QString& databaseFile)
{
    return QFileInfo(databaseFile).absolutePath() + QStringLiteral("/envio.db");
}

const QString kEarlierCopyMark = QStringLiteral("COPIA-ANTERIOR");

bool sound(const CheckedFile& copy)
{
    return copy.isOpen() && copy.integrity() == QLatin1String("ok");
}

} // namespace

bool sendBeside(const QString& tournament, QString* error)
{
    const QString file = exchangeFileBeside(platform::Database::filePath());
    QFile::remove(file);
    exchange::SendChoice choice;
    choice.mode = exchange::SendChoice::ByTournament;
    choice.idTor = tournament;
    const exchange::CopyOutcome out = exchange::buildExchangeFile(choice, file);
    *error = out.error;
    return out.ok;
}

qint64 sentFile(const CheckedFile& f, const std::function<Counts(const CheckedFile&)>& measure)
{
    const QString file = exchangeFileBeside(f.db().databaseName());
    if (!QFileInfo::exists(file))
        return 0;
    const CheckedFile sent(file, QStringLiteral("killtest_sent"));
    return sound(sent) && measure(sent) == measure(f) ? 1 : -1;
}

QString backupCopyBeside(const QString& workingFile)
{
    const QString working = workingFile.isEmpty() ? platform::Database::filePath() : workingFile;
    return QFileInfo(working).absolutePath() + u'/' + platform::files::kBackup;
}

bool placeEarlierBackup(const QString& workingFile, QString* error)
{
    const QString copy = backupCopyBeside(workingFile);
    if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(workingFile, copy)) {
        *error = QStringLiteral("cannot write ") + copy;
        return false;
    }
    // A copy the program made: a single file with a rollback journal.
    return runOnFile(copy,
                     "PRAGMA journal_mode=DELETE; INSERT INTO torneo (id_tor, nombre) VALUES ('" +
                         kEarlierCopyMark.toUtf8() + "', 'Copia anterior');",
                     error);
}

qint64 backupCopy(const CheckedFile& f)
{
    const QString file = backupCopyBeside(f.db().databaseName());
    if (!QFileInfo::exists(file))
        return 0;
    const CheckedFile copy(file, QStringLiteral("killtest_copy"));
    // Bytes 18 and 19 of the header hold 1 in a file with a rollback journal: one whose
    // rows would partly lie in a "-wal" file beside it is no copy to carry away.
    QFile header(file);
    const QByteArray bytes = header.open(QIODevice::ReadOnly) ? header.read(20) : QByteArray();
    if (!sound(copy) || bytes.size() < 20 || bytes.at(18) != 1 || bytes.at(19) != 1)
        return -1;
    if (copy.number(QStringLiteral("SELECT count(*) FROM torneo WHERE id_tor = ?"),
                    {kEarlierCopyMark}) == 1)
        return 1;
    return copy.contents() == f.contents() ? 2 : -1;
}

bool runOnFile(const QString& file, const QByteArray& script, QString* error)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK &&
                    platform::registerSqlFunctions(db) &&
                    sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return ok;
}

} // namespace killtest
