#pragma once

#include "combined/SubEventScoring.h"

#include <gtest/gtest.h>
#include <span>

namespace combined_test {

inline constexpr const char* kE = "Electronico";
inline constexpr const char* kH = "Manual";

// Points tables without rows, as a fresh installation has them.
struct NoTables : combined::PointsTables {
    QList<combined::PointsRow> rows(combined::PointsTable, const QString&) const override
    {
        return {};
    }
};

// One worked value: the sub-event row and the points it must end with (nullptr: no rule
// scores it and nothing is written).
struct Worked {
    const char* subEvent;
    const char* sex;
    const char* category;
    const char* timing;
    const char* marca;
    const char* points;
    const char* cell = nullptr; // the typed cell, when it differs from the mark
    bool youthGames = false;    // the tournament's name holds "Dudaz" (in any case)
    bool indoor = false;
};

inline combined::SubEventContext contextOf(const Worked& w)
{
    return {QString::fromUtf8(w.subEvent),
            QString::fromUtf8(w.sex),
            QString::fromUtf8(w.category),
            QString::fromUtf8(w.timing),
            w.youthGames ? QStringLiteral("Juegos DudAz 2018")
                         : QStringLiteral("Campeonato Nacional"),
            w.indoor};
}

inline std::optional<QString> score(const Worked& w, const combined::PointsTables& tables)
{
    const QString marca = QString::fromUtf8(w.marca);
    return combined::scoreSubEvent(contextOf(w), marca, w.cell ? QString::fromUtf8(w.cell) : marca,
                                   tables);
}

inline std::string describe(const Worked& w)
{
    return std::string(w.subEvent) + " " + w.sex + " " + w.category + " " + w.timing + " [" +
           w.marca + "]" + (w.cell ? std::string(" cell ") + w.cell : "") +
           (w.youthGames ? " youth games" : "") + (w.indoor ? " indoor" : "");
}

inline void expectWorked(std::span<const Worked> cases,
                         const combined::PointsTables& tables = NoTables())
{
    for (const Worked& w : cases) {
        const std::optional<QString> got = score(w, tables);
        if (!w.points)
            EXPECT_FALSE(got.has_value()) << describe(w) << " wrote " << got->toStdString();
        else
            EXPECT_EQ(got.value_or(QStringLiteral("<nothing>")).toStdString(), w.points)
                << describe(w);
    }
}

} // namespace combined_test
