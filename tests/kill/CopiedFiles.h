#pragma once

#include "Operations.h"
#include "Snapshot.h"

#include <QString>
#include <functional>

namespace killtest {

// The files a change writes beside the working file for someone else, and what the user
// finds there after a kill: the file whole or absent (or the earlier file it replaces,
// whole).

// "Enviar" of one tournament into an exchange file beside the working database (the
// program's open file), replacing one left by an earlier run.
bool sendBeside(const QString& tournament, QString* error);
// The exchange file beside the checked file: 0 when there is none, 1 when it is whole (it
// passes integrity_check, and `measure` reads on it what it reads on the working file),
// -1 otherwise.
qint64 sentFile(const CheckedFile& f, const std::function<Counts(const CheckedFile&)>& measure);

// The menu's backup copy beside the working file (`workingFile`, else the open one).
QString backupCopyBeside(const QString& workingFile = {});
// An earlier backup copy there: the working file as it was with one tournament more.
bool placeEarlierBackup(const QString& workingFile, QString* error);
// The backup copy beside the checked file: 0 when there is none, 1 when it is the earlier
// copy whole, 2 when it is a whole copy of the working file (a self-contained file with
// the same rows), -1 otherwise.
qint64 backupCopy(const CheckedFile& f);

// "Crear archivos de eventos" of the programme's tournament into the photo-finish output
// folder beside the working database, replacing the four files of an earlier run there. The
// same files are written first into a folder of their own: what each must hold once replaced.
bool writeEventFilesBeside(QString* error);
// The earlier run's four files in the output folder beside `workingFile`.
bool placeEarlierEventFiles(const QString& workingFile, QString* error);
// The four files beside the checked file: 1 while each is whole (the earlier one or the new
// one) and some are still the earlier ones, 2 when all four are the new ones, -1 when any is
// neither.
qint64 eventFilesBeside(const CheckedFile& f);

// Runs `script` on `file` through a plain connection of the engine (another program's),
// with the program's collation and functions.
bool runOnFile(const QString& file, const QByteArray& script, QString* error);

} // namespace killtest
