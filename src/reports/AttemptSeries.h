#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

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

// One athlete's series in a heat, read from the database: nothing when the event has no
// series or no row holds the athlete's entry with its event, athlete and tournament rows.
// A query that fails gives nothing, with the reason in `error`. A report reads a series
// for every athlete of every jump and throw: each kind's statement is prepared once and
// run again with the next athlete's values.
class AttemptSeriesReader {
public:
    explicit AttemptSeriesReader(QSqlDatabase db);
    QString series(SeriesKind kind, const QString& eventKey, const QString& athleteKey,
                   QString* error = nullptr);

private:
    struct Prepared {
        std::optional<QSqlQuery> query;
        int columns = 0;
    };
    QSqlQuery* prepared(SeriesKind kind, QString* error);

    QSqlDatabase m_db;
    std::array<Prepared, 4> m_prepared; // by kind
};

} // namespace reports
