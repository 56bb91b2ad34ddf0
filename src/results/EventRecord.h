#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace results {

// The record of the selected event, as the sheet comment shows it, and the scope it is
// sought in. The marks browser finds the record; these say what it looks for and how the
// line reads.

// Where the record holder must come from, by the tournament's level: at level
// "Sudamericano" (exactly so) an athlete of the South-American national federations, at
// any other level one of the host country's national federation. The codes are values
// for bound parameters, never joined into a statement.
struct RecordScope {
    enum class Kind { SouthAmerican, National };
    Kind kind = Kind::National;
    QStringList nationalFederations; // the holder's `federacionnac` is one of these
    QString federationColumn;        // the code the line shows: federacionnac or federacionpro
    bool operator==(const RecordScope&) const = default;
};
RecordScope recordScope(const QString& tournamentLevel, const QString& countryCode);

// The column of the record row that dates the record: the tournament's start `inicio`
// for a whole combined event, the event's date `fecha` otherwise.
QString recordDateColumn(const QString& eventName);

// The line: a blank, the mark, "-", the holder's name (a relay's team name), "-", the
// federation code, a blank and the date, each Null piece as an empty text. A line longer
// than the sheet comment's stored bound (more than its box lets a person type, which the
// line may be) has the holder's name cut so that it fits.
QString recordLine(const QVariant& mark, const QVariant& name, const QVariant& federation,
                   const QVariant& date);

} // namespace results
