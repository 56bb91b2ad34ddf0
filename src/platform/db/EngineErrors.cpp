#include "platform/db/EngineErrors.h"

#include "platform/WholeWrite.h"
#include "platform/db/Database.h"
#include "platform/db/UndoneChanges.h"
#include "platform/text/Messages.h"

#include <QSqlError>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace platform {

// The engine's own faults as the user is told them, in the interface language: they stand
// inside other messages ("No se pudo guardar la marca: %1").
QString engineRefusal(int code, const QString& engineText)
{
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return messageFilled(QString::fromUtf8("otro programa está usando la base de datos"), {});
    case SQLITE_READONLY:
        return messageFilled(QString::fromUtf8("la base de datos es de solo lectura"), {});
    case SQLITE_PERM:
        return messageFilled(QString::fromUtf8("no hay permiso para escribir la base de datos"),
                             {});
    case SQLITE_FULL:
        return messageFilled(QString::fromUtf8("el disco de la base de datos está lleno"), {});
    case SQLITE_CANTOPEN:
        return messageFilled(QString::fromUtf8("no se puede abrir el archivo de la base de datos"),
                             {});
    case SQLITE_IOERR:
        return messageFilled(
            QString::fromUtf8("error de lectura o escritura en el disco de la base de datos"), {});
    case SQLITE_CORRUPT:
        return messageFilled(QString::fromUtf8("el archivo de la base de datos está dañado"), {});
    case SQLITE_NOTADB:
        return messageFilled(QString::fromUtf8("el archivo no es una base de datos"), {});
    default:
        return engineText;
    }
}

// The usual reasons a file or folder cannot be made, read or written, in the program's own
// words; a rarer one in the system's.
QString fileFault(int code)
{
    switch (code) {
    case ENOSPC:
        return engineRefusal(SQLITE_FULL, {});
    case EACCES:
    case EPERM:
        return messageFilled(QStringLiteral("permiso denegado"), {});
    case EROFS:
        return messageFilled(QStringLiteral("el disco es de solo lectura"), {});
    case ENOENT:
        return messageFilled(QStringLiteral("no existe"), {});
    case EISDIR:
        return messageFilled(QStringLiteral("es una carpeta"), {});
    case ENOTDIR:
        return messageFilled(QStringLiteral("una parte de la ruta no es una carpeta"), {});
    default:
        return QString::fromLocal8Bit(strerror(code));
    }
}

QString writeFault(int code)
{
    switch (code) {
    case ENOSPC:
        return messageFilled(QString::fromUtf8("el disco está lleno"), {});
    case EACCES:
    case EPERM:
        return messageFilled(QStringLiteral("no hay permiso para escribir en la carpeta"), {});
    case ENOENT:
        return messageFilled(QStringLiteral("la carpeta no existe"), {});
    case ENAMETOOLONG:
        return messageFilled(QStringLiteral("el nombre del archivo es demasiado largo"), {});
    case kProtectedFile:
        return messageFilled(QString::fromUtf8("el archivo está protegido contra escritura"), {});
    default:
        return fileFault(code);
    }
}

namespace {

QString refusal(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric ? engineRefusal(code, error.text()) : error.text();
}

} // namespace

QString refusalOf(const QSqlQuery& query)
{
    return changeFailure(Database::handleOf(query.driver()), refusal(query.lastError()));
}

QString refusalOf(const QSqlDatabase& db)
{
    return changeFailure(Database::handleOf(db), refusal(db.lastError()));
}

QString refusalOf(sqlite3* db)
{
    return changeFailure(db, engineRefusalOf(db));
}

QString engineRefusalOf(sqlite3* db)
{
    if (!db)
        return QStringLiteral("the database is not open");
    const int code = sqlite3_extended_errcode(db);
    // The engine tells a journal's index that the disk has no room for (a nearly full disk at
    // the start) as a fault of the disk; the system's reason says the disk is full.
    if ((code & 0xFF) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC)
        return engineRefusal(SQLITE_FULL, {});
    return engineRefusal(code, QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace platform
