#pragma once

#include <QString>

namespace entries {

// Whether a status code takes an entry row out of the placing whatever its mark: did not
// start, disqualified, did not finish, out of competition ("DNS", "DQ", "DNF", "FP", in
// either case). The results grid keeps the code in the row's remark, a road race's grid
// (whose remark holds the runner's class) in its place. Such a row is placed as one
// without a mark, scores no combined points and never goes on to the next round. A
// retired athlete ("R") keeps what he achieved before he retired.
bool remarkWithdrawsMark(const QString& remark);

// Whether either field of a row holds such a code.
inline bool rowWithdrawn(const QString& remark, const QString& place)
{
    return remarkWithdrawsMark(remark) || remarkWithdrawsMark(place);
}

} // namespace entries
