#include "CopiedFiles.h"

#include "Programme.h"
#include "exchange/ExchangeFile.h"
#include "photofinish/EventFiles.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/SqlFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sqlite3.h>

namespace killtest {
namespace {

QString exchangeFileBeside(const QString& databaseFile)
{
    return QFileInfo(databaseFile).absolutePath() + QStringLiteral("/envio.db");
}

const QString kEarlierCopyMark = QStringLiteral("COPIA-ANTERIOR");

const QStringList kEventFileNames{photofinish::kEventFile, photofinish::kScheduleFile,
                                  photofinish::kFieldScheduleFile, photofinish::kPeopleFile};

// The photo-finish output folder beside the database file, and the folder of the files it
// must hold once replaced.
QString eventFolderBeside(const QString& databaseFile, bool expected = false)
{
    return QFileInfo(databaseFile).absolutePath() +
           (expected ? QStringLiteral("/lynx_esperado/") : QStringLiteral("/lynx/"));
}

QByteArray earlierEventFile(const QString& name)
{
    return "anterior " + name.toLatin1() + "\r\n";
}

// The bytes of `path`, or none when it is not there.
std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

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

bool writeEventFilesBeside(QString* error)
{
    const std::optional<photofinish::EventFiles> files =
        photofinish::buildEventFiles(programme::tournament(), {}, error);
    if (!files)
        return false;
    const QString database = platform::Database::filePath();
    if (!QDir().mkpath(eventFolderBeside(database, true))) {
        *error = QStringLiteral("cannot make ") + eventFolderBeside(database, true);
        return false;
    }
    for (const bool expected : {true, false}) {
        if (const auto refused =
                photofinish::writeEventFiles(eventFolderBeside(database, expected), *files)) {
            *error = refused->path + QStringLiteral(": ") + platform::writeFault(refused->failure);
            return false;
        }
    }
    return true;
}

bool placeEarlierEventFiles(const QString& workingFile, QString* error)
{
    const QString folder = eventFolderBeside(workingFile);
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make ") + folder;
        return false;
    }
    for (const QString& name : kEventFileNames) {
        QFile file(folder + name);
        const QByteArray bytes = earlierEventFile(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            *error = QStringLiteral("cannot write ") + file.fileName();
            return false;
        }
    }
    return true;
}

qint64 eventFilesBeside(const CheckedFile& f)
{
    const QString database = f.db().databaseName();
    int replaced = 0;
    for (const QString& name : kEventFileNames) {
        const std::optional<QByteArray> bytes = bytesOf(eventFolderBeside(database) + name);
        if (bytes == earlierEventFile(name))
            continue;
        // Not the earlier file: the new one, as the finished run wrote it beside.
        const std::optional<QByteArray> expected =
            bytesOf(eventFolderBeside(database, true) + name);
        if (!bytes || bytes != expected)
            return -1;
        ++replaced;
    }
    return replaced == kEventFileNames.size() ? 2 : 1;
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
