#include "heats/QualifierDefaults.h"

#include "platform/text/NamePattern.h"

#include <initializer_list>

namespace heats {
namespace {

struct Row {
    const char* label;
    QualifierCounts counts;
};

struct Group {
    std::initializer_list<const char*> patterns;
    bool onlyBeforeFinal;
    std::initializer_list<Row> rows;
};

// Rows "Serie_14" to "Serie_20" share one proposal; they are listed by the caller.
const Group kGroups[] = {
    // Middle and long distance
    {{"1500", "*-1500", "3000", "5000"},
     true,
     {{"Serie_2", {8, 0}}, {"Serie_3", {5, 0}}, {"Serie_4", {6, 0}}, {"Semi_2", {6, 0}}}},
    // Steeplechase
    {{"3000 C/Obst"}, true, {{"Semi_3", {5, 0}}}},
    // Sprints and hurdles
    {{"60", "80", "100", "*-100", "200", "*-200", "400", "*-400", "100 C/V", "*-100 C/V", "110 C/V",
      "*-110 C/V", "400 C/V", "*-400 C/V", "200 C/V"},
     false,
     {{"Serie_2", {3, 2}},
      {"Serie_3", {2, 2}},
      {"Serie_4", {3, 4}},
      {"Serie_5", {4, 4}},
      {"Serie_6", {4, 8}},
      {"Serie_7", {4, 4}},
      {"Serie_8", {3, 8}},
      {"Serie_9", {3, 5}},
      {"Serie_10", {3, 2}},
      {"Serie_11", {3, 7}},
      {"Serie_12", {3, 4}},
      {"Serie_13", {3, 9}},
      {"Serie_14+", {3, 6}},
      {"Semi_2", {3, 2}},
      {"Semi_3", {2, 2}},
      {"Semi_4", {3, 4}},
      {"Semi_5", {4, 4}},
      {"Semi_6", {4, 8}}}},
    // 800 m and relays
    {{"800", "*-800", "Posta 4x100", "Posta 4x400"},
     false,
     {{"Serie_2", {3, 2}},
      {"Serie_3", {2, 2}},
      {"Serie_4", {3, 4}},
      {"Serie_5", {2, 6}},
      {"Serie_6", {2, 4}},
      {"Serie_7", {2, 2}},
      {"Serie_8", {2, 8}},
      {"Serie_9", {3, 5}},
      {"Serie_10", {3, 2}},
      {"Serie_11", {3, 7}},
      {"Serie_12", {3, 4}},
      {"Serie_13", {3, 9}},
      {"Serie_14+", {3, 6}}}},
};

// "Serie_14" .. "Serie_20" read as the shared row "Serie_14+".
QString rowLabel(const QString& label)
{
    for (int n = 14; n <= 20; ++n)
        if (label == QStringLiteral("Serie_%1").arg(n))
            return QStringLiteral("Serie_14+");
    return label;
}

} // namespace

std::optional<QualifierCounts> qualifierDefaults(const QString& eventName,
                                                 const QString& roundLabel, bool finalSelected)
{
    const QString label = rowLabel(roundLabel);
    for (const Group& group : kGroups) {
        if ((group.onlyBeforeFinal && !finalSelected) ||
            !platform::matchesAnyName(eventName, group.patterns))
            continue;
        for (const Row& row : group.rows)
            if (label == QLatin1String(row.label))
                return row.counts;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace heats
