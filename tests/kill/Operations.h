#pragma once

#include "Snapshot.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace killtest {

// A few numbers that show where a change stands (rows under the old and the new key...).
using Counts = QList<qint64>;

// One multi-row change of the program, run as the program runs it on its open database.
// `counts` reads the numbers on a file; `whenDone` says what they become when the whole
// change is in, from what they were before. Untouched, they stay as they were. `prepare`,
// when given, puts beside each fresh working file what the change finds there when it
// starts (an earlier copy it replaces).
struct Operation {
    QString name;
    std::function<bool(QString* error)> run;
    std::function<Counts(const CheckedFile&)> counts;
    std::function<Counts(const Counts& before)> whenDone;
    std::function<bool(const QString& workingFile, QString* error)> prepare = {};
};

// Every multi-row change the kill test interrupts.
const std::vector<Operation>& operations();

} // namespace killtest
