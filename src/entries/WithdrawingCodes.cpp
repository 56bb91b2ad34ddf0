/*
 * Compares the whole trimmed remark with each code, so " dnf " matches and "DNF 2" does not.
 */
#include "entries/WithdrawingCodes.h"

namespace entries {

bool remarkWithdrawsMark(const QString& remark)
{
    const QString code = remark.trimmed();
    for (const char* withdrawn : {"DNS", "DQ", "DNF", "FP"})
        if (code.compare(QLatin1String(withdrawn), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace entries
