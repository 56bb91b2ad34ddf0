#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace reports {

// The attempt series that the results report prints under an athlete's line when the
// event keeps its sequences (Rut_Sec_Alt_Lan).

// Which series an event has, by its Spanish name (capitals and small letters count; a
// sub-event ends in its event's name): vertical jumps ("*Alto", "*Garrocha") the bar
// heights and three tries at each; throws ("*Martillo", "*Jabalina", "*Bala", "*Disco",
// and the event "Pelota de Beisbol" itself) six attempts and the best of the first three;
// horizontal jumps ("*Largo", "*Triple") the same with the wind of each.
enum class SeriesKind { None, Vertical, Throw, Horizontal };
SeriesKind seriesKind(const QString& eventName);

// A vertical jump's two lines from the 18 bar heights and the 54 tries (three per height,
// height by height): the heights in cells of 6 after 16 blanks; the tries, each as
// stored (a Null one a blank), in groups of a blank, three tries and two blanks after 15
// blanks. Every blank of both lines is a no-break space, so that the columns hold.
QString verticalSeriesLines(const QVariantList& heights, const QVariantList& tries);

// A throw's or horizontal jump's lines from its seven attempt columns (attempts 1 to 3,
// the best of them, attempts 4 to 6) and, for a jump, their seven winds: a header line,
// the marks and the winds, in cells of 10 after 15 blanks.
QString attemptLines(const QVariantList& attempts, const std::optional<QVariantList>& winds);

// The athletes' series of a heat, read from the database: an athlete has one when a row
// holds its entry with its event, athlete and tournament rows (the first such row by
// tournament when it is entered more than once). A report reads the series of every
// athlete of every jump and throw: each heat's are read in one statement, prepared once
// per kind and run again with the next heat's key.
class AttemptSeriesReader {
public:
    explicit AttemptSeriesReader(QSqlDatabase db);
    ~AttemptSeriesReader();
    AttemptSeriesReader(const AttemptSeriesReader&) = delete;
    AttemptSeriesReader& operator=(const AttemptSeriesReader&) = delete;

    // Reads the series of every athlete of the heat; false, with the reason in `error`,
    // when the query fails (no heat is held then). Nothing is read for SeriesKind::None.
    bool readHeat(SeriesKind kind, const QString& eventKey, QString* error = nullptr);
    // The lines of one athlete of the heat last read; empty when it has no series.
    QString seriesOf(const QString& athleteKey) const;
    // One athlete's series, its heat read afresh; nothing when the query fails.
    QString series(SeriesKind kind, const QString& eventKey, const QString& athleteKey,
                   QString* error = nullptr);

private:
    sqlite3_stmt* prepared(SeriesKind kind, QString* error);

    sqlite3* m_db;
    std::array<sqlite3_stmt*, 4> m_prepared{}; // by kind
    QHash<QString, QString> m_athletes;        // lines by the athlete's key, case folded
};

} // namespace reports
