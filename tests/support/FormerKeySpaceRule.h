#pragma once

// The rule of a tournament's own rows as it stood when it read the whole tournament table
// for every row it judged: the reference that the rule of today must match row for row
// (tests) and the floor it is timed against (benchmarks).
#include "platform/db/SqlMatch.h"

namespace testing_support {

// The rows whose `id_pru` lies in the space of `key` (the key itself, or the key and "-"
// in front, letter case ignored) and in the space of no longer stored key that begins
// with it and "-".
inline platform::SqlCondition formerOwnRows(const QString& key)
{
    const platform::SqlCondition under = platform::keyPrefix(QStringLiteral("id_pru"), key + u'-');
    return {QStringLiteral("((id_pru = ? COLLATE NOCASE OR %1) AND NOT EXISTS (SELECT 1 FROM "
                           "torneo o WHERE length(o.id_tor) > ? AND (substr(o.id_tor, 1, ?) "
                           "COLLATE NOCASE) = ? AND (id_pru = o.id_tor OR (substr(id_pru, 1, "
                           "length(o.id_tor) + 1) COLLATE NOCASE) = o.id_tor || '-')))")
                .arg(under.sql),
            QVariantList{key} + under.params +
                QVariantList{key.size() + 1, key.size() + 1, key + u'-'}};
}

} // namespace testing_support
