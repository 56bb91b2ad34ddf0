#pragma once

#include "Snapshot.h"

#include <QString>

namespace killtest {

// "Enviar" of one tournament into an exchange file beside the working database (the
// program's open file), replacing one left by an earlier run.
bool sendBeside(const QString& tournament, QString* error);

// The tournament rows of the exchange file beside the checked file: 0 when there is none,
// -1 when it is not sound.
qint64 sentTournaments(const CheckedFile& f);

} // namespace killtest
