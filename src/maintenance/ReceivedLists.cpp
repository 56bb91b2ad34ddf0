#include "maintenance/ReceivedLists.h"

#include "maintenance/ReceivedBounds.h"
#include "platform/Pace.h"
#include "platform/db/SqlFunctions.h"
#include "platform/text/CaseFold.h"
#include "platform/workbook/ReadMessages.h"

#include <QSet>
#include <sqlite3.h>

namespace maintenance {
namespace {

using platform::workbook::messages::countText;

QString text(const Row& row, size_t column)
{
    return column < row.size() ? row[column].toString() : QString();
}

bool anyEmpty(const Row& row, size_t columns)
{
    for (size_t c = 0; c < columns; ++c)
        if (c >= row.size() || row[c].isNull())
            return true;
    return false;
}

// A list line as the viewer shows it: at most kListLineLength characters.
QString cut(const QString& line)
{
    return line.size() <= kListLineLength ? line : line.left(kListLineLength - 1) + QChar(0x2026);
}

// Tells the progress: a step as it begins, and the rows of a step at most ten times a
// second (the reading must not wait on a window).
class Pacer {
public:
    explicit Pacer(const ListsControl& control) : m_control(control) {}
    // Whether a count told now would be seen: none was told in the last tenth of a second.
    bool due() const { return m_control.progress && m_pace.due(); }
    void tell(const shell::FilledText& status)
    {
        if (!m_control.progress)
            return;
        m_pace.happened();
        m_control.progress(status);
    }

private:
    const ListsControl& m_control;
    platform::Pace m_pace{100};
};

// Reads the rows of a list: `columns` of `table` in `order`, the first `shown` of them no
// longer than a list line can show (one character over it, so that cut() marks the value
// as cut). In the same read every value of the row the program defines is held to its
// stored bound (overBoundColumnSql), as the merge holds it, not only the listed ones: a
// ten-megabyte programme is refused before the question too. Each row is told to `take`
// (its first values those of `columns`), which may stop the reading by returning false.
// False with the engine's reason, with the first value over its bound (its row named as
// the file names it, nothing translated), or when `take` stopped it.
bool readList(const ForeignFile& file, const char* table, const std::vector<const char*>& columns,
              size_t shown, const QString& order, const std::function<bool(const Row&)>& take,
              std::optional<ValueTooLong>& tooLong, QString* error)
{
    QStringList read;
    for (size_t c = 0; c < columns.size(); ++c) {
        const QString name = QString::fromUtf8(columns[c]);
        read << (c < shown ? QStringLiteral("substr(%1, 1, %2)").arg(name).arg(kListLineLength + 1)
                           : name);
    }
    const QString tableName = QString::fromUtf8(table);
    const QString sql =
        QStringLiteral("SELECT %1, %2, rowid FROM %3 %4")
            .arg(read.join(QStringLiteral(", ")),
                 overBoundColumnSql(tableName,
                                    fileColumns(file.handle(), QStringLiteral("main"), tableName)),
                 tableName, order);
    // The row over a bound is named once its statement has ended.
    std::optional<std::pair<QString, qint64>> over; // column, rowid
    const bool whole = file.forEach(
        sql.toUtf8().constData(),
        [&](const Row& row) {
            if (const QVariant& column = row[columns.size()]; !column.isNull()) {
                over.emplace(column.toString(), row.back().toLongLong());
                return false;
            }
            return take(row);
        },
        error);
    if (over)
        tooLong = overBoundValue(file.handle(), QStringLiteral("main"), tableName, over->first,
                                 over->second);
    return whole;
}

// The reading of one file, its outcome gathered as it goes.
class ListsReader {
public:
    ListsReader(const QString& path, const QStringList& storedKeys, ReceivedLists& lists,
                const ListsControl& control)
        : m_path(path), m_control(control), m_pacer(control), m_lists(lists),
          m_storedKeys(storedKeys)
    {
        for (const QString& key : storedKeys)
            m_stored.insert(platform::folded(key));
    }

    ListsOutcome read()
    {
        m_pacer.tell(shell::FilledText(QStringLiteral("Revisando el archivo recibido...")));
        m_file.emplace(m_path, receivedFileNeeds(), [this] { return cancelled(); });
        if (cancelled()) {
            m_outcome.status = ListsOutcome::Cancelled;
            return m_outcome;
        }
        if (const auto& refusal = m_file->refusalText())
            return refused(*refusal);
        if (!registerReceivedFits(m_file->handle()) ||
            !platform::registerDisplayCollation(m_file->handle()))
            return refused(
                shell::FilledText(QStringLiteral("No se pudo leer el archivo: %1"),
                                  {QString::fromUtf8(sqlite3_errmsg(m_file->handle()))}));
        qint64 tournaments = 0, athletes = 0;
        if (!count("torneo", tournaments) || !count("atleta", athletes))
            return m_outcome;
        if (tournaments > kReceivedTournamentsLimit)
            return refused(shell::FilledText(
                QStringLiteral("El archivo trae %1 torneos: se reciben a lo sumo %2 por archivo."),
                {countText(tournaments), countText(kReceivedTournamentsLimit)}));
        if (athletes > kReceivedAthletesLimit)
            return refused(shell::FilledText(
                QStringLiteral("El archivo trae %1 atletas: se reciben a lo sumo %2 por archivo."),
                {countText(athletes), countText(kReceivedAthletesLimit)}));
        if (!readTournaments(tournaments))
            return m_outcome;
        if (const auto nested = nestedTournamentKeys(m_liveKeys, m_storedKeys)) {
            m_outcome.status = ListsOutcome::NestedKeys;
            m_outcome.keys = *nested;
            return m_outcome;
        }
        if (!readAthletes(athletes))
            return m_outcome;
        m_outcome.status = ListsOutcome::Listed;
        return m_outcome;
    }

private:
    bool cancelled() const { return m_control.cancelled && m_control.cancelled(); }

    ListsOutcome refused(const shell::FilledText& why)
    {
        m_outcome.status = ListsOutcome::Refused;
        m_outcome.reason = why;
        return m_outcome;
    }
    // After a reading that did not go through: why, unless it stopped at a stored
    // tournament or a value over its bound.
    bool stopped(const QString& error)
    {
        if (cancelled())
            m_outcome.status = ListsOutcome::Cancelled;
        else if (m_outcome.tooLong)
            m_outcome.status = ListsOutcome::Refused;
        else if (m_outcome.status != ListsOutcome::StoredTournament)
            refused(shell::FilledText(QStringLiteral("No se pudo leer el archivo: %1"), {error}));
        return false;
    }

    bool count(const char* table, qint64& rows)
    {
        QString error;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        return m_file->forEach(
                   sql.constData(),
                   [&rows](const Row& row) {
                       rows = row.front().toLongLong();
                       return true;
                   },
                   &error) ||
               stopped(error);
    }

    bool readTournaments(qint64 total)
    {
        QString error;
        qint64 done = 0;
        const bool read = readList(
            *m_file, "torneo", {"nombre", "inicio", "fin", "id_tor", "vivo"}, 3, QString(),
            [&](const Row& t) {
                if (cancelled())
                    return false;
                m_lists.tournaments.append(tournamentLine(t));
                if (m_stored.contains(platform::folded(text(t, 3)))) {
                    m_outcome.status = ListsOutcome::StoredTournament;
                    m_outcome.tournament = text(t, 0);
                    return false;
                }
                if (text(t, 4).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 &&
                    t[3].typeId() == QMetaType::QString)
                    m_liveKeys << text(t, 3);
                ++done;
                if (m_pacer.due())
                    m_pacer.tell(shell::FilledText(
                        QStringLiteral("Leyendo los torneos del archivo: %1 de %2"),
                        {countText(done), countText(total)}));
                return true;
            },
            m_outcome.tooLong, &error);
        return read ? sealed(m_lists.tournaments) : stopped(error);
    }

    bool readAthletes(qint64 total)
    {
        // The engine orders the rows before it gives the first: that takes a while.
        m_pacer.tell(shell::FilledText(QStringLiteral("Ordenando los %1 atletas del archivo..."),
                                       {countText(total)}));
        QString error;
        qint64 position = 0;
        const bool read = readList(
            *m_file, "atleta", {"nombre", "Club", "asociacion", "federacionpro", "federacionnac"},
            5, QStringLiteral("ORDER BY 1 COLLATE DISPLAY, rowid"),
            [&](const Row& a) {
                if (cancelled())
                    return false;
                if (const auto line = athleteLine(++position, a))
                    m_lists.athletes.append(*line);
                if (m_pacer.due())
                    m_pacer.tell(shell::FilledText(
                        QStringLiteral("Leyendo los atletas del archivo: %1 de %2"),
                        {countText(position), countText(total)}));
                return true;
            },
            m_outcome.tooLong, &error);
        m_lists.athleteRows = position;
        return read ? sealed(m_lists.athletes) : stopped(error);
    }

    // The end of a list: its lines readable, or why they could not be kept.
    bool sealed(platform::LineFile& lines)
    {
        if (lines.seal())
            return true;
        refused(lines.diskFull()
                    ? shell::FilledText(QString::fromUtf8(
                          "No se pudo guardar la lista: el disco de la base de datos está lleno"))
                    : shell::FilledText(QStringLiteral("No se pudo guardar la lista: %1"),
                                        {lines.error()}));
        return false;
    }

    const QString m_path;
    const ListsControl& m_control;
    Pacer m_pacer;
    ReceivedLists& m_lists;
    const QStringList m_storedKeys;
    QSet<QString> m_stored; // folded as the database compares keys
    QStringList m_liveKeys;
    ListsOutcome m_outcome;
    std::optional<ForeignFile> m_file;
};

} // namespace

QString tournamentLine(const Row& tournament)
{
    return cut(text(tournament, 0).toUpper() + u'/' + text(tournament, 1) + u'/' +
               text(tournament, 2));
}

std::optional<QString> athleteLine(qint64 position, const Row& athlete)
{
    if (anyEmpty(athlete, 5))
        return std::nullopt;
    return cut(
        QStringLiteral("  %1-").arg(position) + text(athlete, 0).toUpper() + u' ' +
        (text(athlete, 1) + text(athlete, 2) + text(athlete, 3) + text(athlete, 4)).toUpper());
}

ListsOutcome readReceivedLists(const QString& path, const QStringList& storedKeys,
                               ReceivedLists& lists, const ListsControl& control)
{
    return ListsReader(path, storedKeys, lists, control).read();
}

} // namespace maintenance
