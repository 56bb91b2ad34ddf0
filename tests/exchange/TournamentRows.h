/*
 * Reads a whole tournament out of the working database as text lines, so that two states of it can
 * be compared with one equality.
 */
#pragma once

#include "support/SqlRows.h"
#include "tournaments/TournamentStore.h"

#include <QStringList>

namespace testing_support {

// Every row of a tournament: its own, its events and its entries, whole.
inline QStringList tournamentRows(const QString& key)
{
    QStringList rows = sqlRows("SELECT * FROM torneo WHERE id_tor = ?", {key});
    // Comparing the first characters instead of using LIKE keeps "_" literal: for CBA_26 the first
    // 7 must be "CBA_26-", which CBAX26 does not match.
    for (const QString& t : tournaments::eventTables())
        for (const QString& r : sqlRows(QStringLiteral("SELECT * FROM %1 WHERE substr(id_pru, "
                                                       "1, ?) = ? ORDER BY id_pru")
                                            .arg(t),
                                        {key.size() + 1, key + '-'}))
            rows << t + ':' + r;
    // Ordering by the first three columns keeps the lines comparable between two reads.
    for (const QString& t : tournaments::entryTables())
        for (const QString& r :
             sqlRows(QStringLiteral("SELECT * FROM %1 WHERE id_tor = ? ORDER BY 1, 2, 3").arg(t),
                     {key}))
            rows << t + ':' + r;
    return rows;
}

} // namespace testing_support
