#pragma once

#include "entries/EventTypes.h"

#include "combined/PointsLookup.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <span>

namespace platform {
class Recordset;
}

namespace combined {

namespace rules {
struct Rule;
}

// What the results window knows of the sub-event row being scored.
struct SubEventContext {
    QString subEvent;       // the combined event, "-" and the sub-event: "Decathlon-Largo"
    QString sex;            // "M" or "F"
    QString category;       // "Mayores", "U16", "U12 A", ...
    QString timing;         // the stored key: "Electronico", "Manual", or empty
    QString tournamentName; // the current tournament's name
    bool indoor = false;    // the tournament's "Pista cubierta" box
};

// Sub-events of a combined event are the ones whose marks are scored.
using entries::isCombinedSubEvent;

// `puntos` of a sub-event row scored without a value, and of a row whose mark was edited:
// the text the scoring takes up again.
inline const QString kNoPoints = QStringLiteral(" ");

// Whether a row is to be scored: it has a mark and its points are unset (Null) or " ".
// Any other points, the empty text included, are left alone.
bool needsScoring(const QVariant& marca, const QVariant& puntos);

// The points of one athlete's mark in one sub-event of a combined event: the men's rules
// (sex "M"), the women's rules (sex "F", and outdoors also the men's heptathlon), then the
// numbered triathlons and the festithlon. `cell` is the mark as the grid shows it, which
// the range checks read. Nothing when no rule scores the sub-event: its points stay. A
// mark without a value (empty, "0", "0.00.00", a code such as "DNF") scores " ".
std::optional<QString> scoreSubEvent(const SubEventContext& context, const QString& marca,
                                     const QString& cell, const PointsTables& tables);
std::optional<QString> scoreSubEvent(const SubEventContext& context, const QString& marca,
                                     const PointsTables& tables);

// The same over `rules` alone (part of one of the scorer's tables, each "then" step after
// the rule it belongs to), without the gates by sex and by combined event that choose the
// tables; nothing when no rule matches.
std::optional<QString> scoreByRules(std::span<const rules::Rule> rules,
                                    const SubEventContext& context, const QString& marca,
                                    const QString& cell, const PointsTables& tables);

// The points tables of the program's database.
const PointsTables& installedPointsTables();

enum class ScoringCall {
    NoRow,      // the record set has no current row: nothing written, nothing to refresh
    Saved,      // the row was scored when it had to be, and saved
    SaveFailed, // the save was refused; the change stays pending
};

// The current row of `datos` (fields `marca` and `puntos`) scored when needsScoring holds:
// its points set in the row, to be written with it. The results grid does this with every
// sub-event row it writes, however the row is left.
void scoreCurrentRow(platform::Recordset& datos, const SubEventContext& context,
                     const QString& cell, const PointsTables& tables = installedPointsTables());

// Rut_Cal_Pun_Com: the results grid calls it when the mark column of a sub-event row
// (event Like "*thlon-*" or "*thlon Lan.-*") becomes current. It scores the current row
// (scoreCurrentRow), then saves the row; the window refreshes its grid afterwards (also
// after a failed save). A row withdrawn by a code in its remark `observacion` or its place
// `puesto` (entries::rowWithdrawn) scores " " whatever its mark and points: this is where
// every caller's scoring decides it, and the row is scored again once the code is gone.
ScoringCall Rut_Cal_Pun_Com(platform::Recordset& datos, const SubEventContext& context,
                            const QString& cell,
                            const PointsTables& tables = installedPointsTables());

// The results grid calls this when the mark of a sub-event row is edited: `puntos` of the
// current row becomes " ", so that the next Rut_Cal_Pun_Com scores the new mark. False
// when there is no current row or no `puntos` field.
bool blankPointsAfterMarkEdit(platform::Recordset& datos);

} // namespace combined
