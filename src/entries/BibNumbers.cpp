/*
 * Gives bib numbers to the athletes entered in a tournament's programme and words a summary of the
 * run. loadBibNumbers reads the stored programme, programmeEventsToNumber turns it into an ordered
 * list of events, and walkBibEntries visits their rows without a bib and calls a step for the
 * athlete. The step copies a bib he already carries or takes the next free number. TournamentBibs
 * holds the tournament's bibs in memory and must hear of each number written, or later checks
 * would miss it. Reading and writing run in one transaction, so a failed run is reported as having
 * numbered nobody.
 */
#include "entries/BibNumbers.h"

#include "catalogue/EntriesCatalogue.h"
#include "catalogue/TimingRule.h"
#include "entries/AthleteEntries.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryCarry.h"
#include "entries/EntryCategories.h"
#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedScope.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Jet.h"
#include "tournaments/TournamentStore.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace entries {

namespace {

// The summary's text for athletes left without a number also names 9999, so the two must change
// together.
constexpr int kLastBib = 9999;
// Rows of one event between two reports of progress.
constexpr int kRowsBetweenReports = 256;

// One matching column is enough. The comparison is exact, letter case included, and Null columns
// are passed over.
bool carriesCode(const platform::Recordset& rs, const QString& code)
{
    for (const QString& column : teamCodeColumns()) {
        const QVariant v = rs.value(column);
        if (!v.isNull() && v.toString() == code)
            return true;
    }
    return false;
}

// Who holds what in the tournament's entries: read once when a run starts and kept up
// to date by the run's own writes, so that most athletes need no statement before their
// number is written. Keys are kept folded, as the database compares them (its text columns
// ignore case): an entry keyed "p1" is written with athlete "P1"'s; bibs as the entry's
// check compares them (bibIdentity: "007" holds the number 7).
class TournamentBibs {
public:
    bool read(const QString& tournamentKey, QString* error)
    {
        const QStringList& tables = athleteEntryTables();
        // The position `i` is what gets stored for an athlete, so the order of athleteEntryTables
        // must stay the same while this object lives.
        for (int i = 0; i < tables.size(); ++i)
            if (!eachRow(
                    QStringLiteral("SELECT id_atl, numero FROM %1 WHERE id_tor = ?")
                        .arg(platform::quoteIdentifier(tables[i])),
                    {tournamentKey},
                    [&](const QSqlQuery& q) {
                        if (q.value(0).isNull())
                            return; // no athlete key compares equal to a Null one
                        const QString athlete = platform::folded(q.value(0).toString());
                        QList<int>& in = m_tables[athlete];
                        // Tables are read one after another in rising order, so comparing with the
                        // last position is enough to list each table once.
                        if (in.isEmpty() || in.back() != i)
                            in << i;
                        // An entry without a bib has still been listed in m_tables, because that
                        // is where a number will have to be written.
                        const QVariant bib = q.value(1);
                        if (!bib.isNull() && !bib.toString().isEmpty())
                            hold(bib.toString(), athlete);
                    },
                    error))
                return false;
        return true;
    }

    // The entry tables (positions in athleteEntryTables) that hold entries of the athlete.
    QList<int> tablesOf(const QString& athlete) const
    {
        // An athlete with no entries gets an empty list, and carryBib then writes nothing and
        // succeeds.
        return m_tables.value(platform::folded(athlete));
    }
    // Whether an entry of the athlete carries a bib (which one the database says).
    bool holdsABib(const QString& athlete) const
    {
        return m_holding.contains(platform::folded(athlete));
    }
    bool heldByAnother(const QString& bib, const QString& athlete) const
    {
        // The lookup goes by bibIdentity, so the number 7 is found taken when somebody carries
        // "007".
        const auto holders = m_holders.constFind(bibIdentity(bib));
        if (holders == m_holders.cend())
            return false;
        const QString self = platform::folded(athlete);
        // A bib can have several holders, the athlete among them, so finding him does not settle
        // the question; someone else has to be in the set.
        return std::any_of(holders->cbegin(), holders->cend(),
                           [&self](const QString& holder) { return holder != self; });
    }
    // The athlete's entries carry `bib` now.
    void given(const QString& bib, const QString& athlete) { hold(bib, platform::folded(athlete)); }

private:
    // Both indexes are updated together. They only grow, since a run gives numbers to athletes
    // without one and takes none away.
    void hold(const QString& bib, const QString& foldedAthlete)
    {
        m_holding.insert(foldedAthlete);
        m_holders[bibIdentity(bib)].insert(foldedAthlete);
    }

    // From the folded athlete key to the rising positions of the tables that hold his entries.
    QHash<QString, QList<int>> m_tables;
    // Folded keys of the athletes with at least one bib that is not empty.
    QSet<QString> m_holding;
    // From a bib's identity to the folded keys of everyone who carries it.
    QHash<QString, QSet<QString>> m_holders;
};

// The first bib the athlete carries in an entry of the tournament, "" for none; nothing
// when it cannot be read. Inside the walk's prepared scope its statement is prepared once.
std::optional<QString> heldBib(const QString& athlete, const QString& tournament, QString* error)
{
    // The text depends only on the list of tables, so it is built once for the life of the
    // program. It has one probe for each table, each taking the athlete and then the tournament,
    // as the loop below binds them.
    static const QString sql = [] {
        QStringList probes;
        for (const QString& table : athleteEntryTables())
            probes << QStringLiteral("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor = ? "
                                     "AND numero <> ''")
                          .arg(platform::quoteIdentifier(table));
        return probes.join(QLatin1String(" UNION ALL ")) + QStringLiteral(" LIMIT 1");
    }();
    QVariantList params;
    for (qsizetype t = 0; t < athleteEntryTables().size(); ++t)
        params << athlete << tournament;
    QString why;
    const std::optional<QVariant> bib = platform::scalar(sql, params, &why);
    // Finding no bib and failing to read both come back without a value; only a filled `why` tells
    // them apart.
    if (!bib && !why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return bib ? bib->toString() : QString();
}

// Writes `bib` into the athlete's entries of the tables (positions in athleteEntryTables;
// only where they hold none with `onlyWhereEmpty`), as the entry services carry a bib.
bool carryBib(const QString& bib, const QString& athlete, const QString& tournament,
              const QList<int>& tables, bool onlyWhereEmpty, QString* error)
{
    // The first failure stops the loop with earlier tables already written, so the caller must run
    // this inside a transaction that can be undone.
    for (const int t : tables)
        if (!platform::execSql(carryStatement(kCarriedBib, athleteEntryTables()[t], onlyWhereEmpty),
                               {textValue(bib), athlete, tournament}, error))
            return false;
    return true;
}

} // namespace

qint64 highestBib(const QString& tournamentKey)
{
    // Bibs are compared as numbers, since as texts "9" would rank above "10". The cast drops any
    // fraction, and a tournament without bibs gives 0.
    qint64 highest = 0;
    for (const QString& table : athleteEntryTables())
        eachRow(QStringLiteral("SELECT numero FROM %1 WHERE id_tor = ? AND numero IS NOT NULL")
                    .arg(platform::quoteIdentifier(table)),
                {tournamentKey}, [&highest](const QSqlQuery& q) {
                    highest = std::max(
                        highest, static_cast<qint64>(platform::jetVal(q.value(0).toString())));
                });
    return highest;
}

const QStringList& middleDistanceEvents()
{
    // walkBibEntries looks for the event name whole and with its letter case, so an entry must be
    // spelled here as in the catalogue.
    static const QStringList names{"600",
                                   "800",
                                   "1000",
                                   "1200",
                                   "1500",
                                   "2000",
                                   "2400",
                                   "3000",
                                   "5000",
                                   "10000",
                                   "20000",
                                   "1500 C/Obst",
                                   "2000 C/Obst",
                                   "3000 C/Obst",
                                   "Marcha",
                                   "Marcha 10 Km",
                                   "Marcha 15 Km",
                                   "Marcha 20000 Mts",
                                   "Marcha 30000 Mts",
                                   "Marcha 50000 Mts",
                                   "Marcha 30 Km",
                                   "Marcha 35 Km",
                                   "Marcha 50 Km",
                                   "Posta 4x100",
                                   "Posta 4x200",
                                   "Posta 4x400",
                                   "Posta 4x800"};
    return names;
}

QList<EventSelection> programmeEventsToNumber(const tournaments::Tournament& t,
                                              const QString& programme, const BibLoadOptions& o)
{
    // A tournament with shared bibs is numbered one group at a time, the category and sex of the
    // options. Otherwise all its categories and their sexes are taken.
    const bool oneGroup = tournamentSharesBibs(t.nombre);
    // The order of this list decides who gets the lowest numbers, because the walk follows it.
    QList<EventSelection> events;
    const QStringList categories = oneGroup ? QStringList{o.category} : entriesCategories(t);
    for (const QString& category : categories) {
        const QStringList sexes = oneGroup ? QStringList{o.sex} : categorySexes(category, t.otr);
        for (const QString& sex : sexes) {
            const QStringList names = catalogue::entriesEventNames(
                {t.otr, t.pistaCubierta, category, sex, t.pais, o.profile});
            for (const QString& name : names) {
                EventSelection event{t.id_tor, category, sex, name, {}, false};
                // An untimed event has one programme line without a timing, so it is tested once
                // and the loop over timing methods is skipped.
                if (!catalogue::isTimedEvent(catalogue::TimingWindow::Entries, name)) {
                    if (!o.skipUntimed && programmeHasLine(programme, Lin_Pru_Tor(event)))
                        events << event;
                    continue;
                }
                event.timingShown = true;
                // Each timing method is a separate event here, so a name listed under both timings
                // gives two selections.
                for (const QString& timing : catalogue::timingMethods()) {
                    event.timing = timing;
                    // A road-race tournament's event runs in every category of its line.
                    const bool listed =
                        t.otr ? programme.contains((u'-' + name + u'-' + timing + u'-').toUpper())
                              : programmeHasLine(programme, Lin_Pru_Tor(event));
                    if (listed)
                        events << event;
                }
            }
        }
    }
    return events;
}

bool walkBibEntries(const tournaments::Tournament& t, const QList<EventSelection>& events,
                    const BibLoadOptions& o, BibLoadResult& out, const BibStep& step,
                    const BibLoadProgress& progress, QString* error)
{
    // The progress callback may be empty, and calling an empty std::function would throw.
    const auto told = [&progress, &events](int done) {
        if (progress)
            progress(done, static_cast<int>(events.size()));
    };
    QSet<QString> done; // athletes whose entries all carry their bib now
    // Each event's rows are read by the grid's own statement, prepared once.
    const platform::PreparedScope preparedOnce(platform::Database::handle());
    platform::DataControl rows;
    for (int e = 0; e < events.size(); ++e) {
        told(e);
        const EventSelection& event = events[e];
        // Events left out by this option still move the progress on, since the report comes before
        // the test.
        if (o.middleDistanceOnly && !middleDistanceEvents().contains(event.event))
            continue;
        const QString type = eventTypeOfName(event.event).value_or(QString());
        if (type.isEmpty())
            continue;
        // The same control is loaded again for each event, and a failed load ends the walk instead
        // of skipping the event.
        if (!loadEntriesGrid(rows, {event, kContextEntries, kFinalA, type, t.inicio, t.otr}, false,
                             error))
            return false;
        platform::Recordset& rs = rows.recordset();
        for (int row = 0; row < rs.RecordCount(); ++row) {
            // With 256 rows between reports, the extra ones come at rows 255, 511 and so on; a
            // shorter event has none.
            if (row % kRowsBetweenReports == kRowsBetweenReports - 1)
                told(e); // a long event still lets the progress paint
            // Absolute positions count from 1, while `row` counts from 0.
            rs.setAbsolutePosition(row + 1);
            // A row that already shows a bib is left alone and is not counted.
            if (!rs.value(u"numero").toString().isEmpty())
                continue;
            // Relay teams are counted before the team filter, so their total covers the teams of
            // all codes.
            if (type == tipo::kPosta) {
                ++out.relayTeams;
                continue;
            }
            if (!o.teamCode.isEmpty() && !carriesCode(rs, o.teamCode))
                continue;
            // The grid was read before this event's numbers: an athlete done in one of
            // its rounds shows his other rounds still empty.
            const QString athlete = rs.value(u"id_atl").toString();
            // Without this test his second row would go through the step again and count him once
            // more as already holding a number.
            if (done.contains(athlete))
                continue;
            switch (step(athlete, error)) {
            case BibGiven::Given:
                done.insert(athlete);
                break;
            case BibGiven::NoneLeft:
                // The athlete is not added to `done`, so each of his empty rows is counted: the
                // total is of entries, not of athletes.
                ++out.leftWithoutNumber;
                break;
            case BibGiven::Failed:
                // Returning false ends the whole walk, and loadBibNumbers passes it on to the
                // transaction.
                return false;
            }
        }
    }
    // The last report has done equal to the total, also when the list of events is empty.
    told(static_cast<int>(events.size()));
    return true;
}

BibLoadResult loadBibNumbers(const tournaments::Tournament& t, const BibLoadOptions& o,
                             const BibLoadProgress& progress)
{
    BibLoadResult out;
    QString why;
    // Without the programme there is nothing to walk, so the run ends here before a transaction is
    // opened.
    const auto programme = tournaments::storedProgramme(t.id_tor, &why);
    if (!programme) {
        out.ok = false;
        out.error = why;
        return out;
    }
    const bool sharedBibs = tournamentSharesBibs(t.nombre);
    // Kept outside the step, so numbering goes on from one athlete and event to the next without
    // starting again.
    int next = o.first;
    const auto walk = [&](QString* error) {
        // Read inside the transaction and before the first write, so the picture in memory matches
        // the entries the walk will change.
        TournamentBibs bibs;
        if (!bibs.read(t.id_tor, error))
            return false;
        const auto step = [&](const QString& athlete, QString* error) {
            const QList<int> tables = bibs.tablesOf(athlete);
            // The test in memory spares a query for athletes without a bib; only for the others
            // does the database say which bib it is.
            if (bibs.holdsABib(athlete)) {
                const auto held = heldBib(athlete, t.id_tor, error);
                if (!held)
                    return BibGiven::Failed;
                // His own bib is not checked against other holders.
                if (!held->isEmpty()) {
                    // Only his empty entries are filled, so an entry that carries a different bib
                    // keeps it.
                    if (!carryBib(*held, athlete, t.id_tor, tables, true, error))
                        return BibGiven::Failed;
                    ++out.alreadyHeld;
                    return BibGiven::Given;
                }
            }
            // Shared bibs, or an entry with a blank athlete key, skip the search for other
            // holders, as in bibRefusal.
            const bool checked = !sharedBibs && !athlete.trimmed().isEmpty();
            // `next` keeps its place between calls, so a taken number is skipped and counted once.
            // Starting at 5 with 5 held by somebody else, the athlete gets 6 and the next one is
            // tried with 7.
            for (; next <= kLastBib; ++next) {
                const QString bib = QString::number(next);
                if (checked && bibs.heldByAnother(bib, athlete)) {
                    ++out.numbersSkipped;
                    continue;
                }
                if (!carryBib(bib, athlete, t.id_tor, tables, false, error))
                    return BibGiven::Failed;
                // Recorded only after the write succeeded, so that the number counts as taken and
                // the athlete as holding one from now on.
                bibs.given(bib, athlete);
                // The old count is compared, so the first number is noted just once, while the
                // last one is replaced each time.
                if (out.numbered++ == 0)
                    out.firstGiven = next;
                out.lastGiven = next++;
                return BibGiven::Given;
            }
            // `next` stays above the limit, so later athletes without a bib end here at once,
            // while those who hold one are still served above.
            return BibGiven::NoneLeft;
        };
        return walkBibEntries(t, programmeEventsToNumber(t, *programme, o), o, out, step, progress,
                              error);
    };
    if (!platform::inTransaction(walk, &why)) {
        // The counters describe writes that are not kept, so they are cleared before the error is
        // set.
        out = {};
        out.ok = false;
        out.error = why;
    }
    return out;
}

shell::FilledTexts bibLoadSummary(const BibLoadResult& r)
{
    using shell::FilledText;
    // A failed run gives this single line, because its counters hold nothing to report.
    if (!r.ok)
        return {FilledText(QString::fromUtf8("No se asignaron números. Error: %1"), {r.error})};
    const auto count = [](int n) { return QStringList{QString::number(n)}; };
    shell::FilledTexts lines;
    // The range runs from the first to the last number given and may include skipped ones: 5, 6
    // and 8 read as three numbers, from 5 to 8.
    lines << (r.numbered == 0
                  ? FilledText(QString::fromUtf8("No se asignaron números."))
                  : FilledText(QString::fromUtf8("Se asignaron %1 números: del %2 al %3."),
                               {QString::number(r.numbered), QString::number(r.firstGiven),
                                QString::number(r.lastGiven)}));
    // This line and the ones after it appear only when their count is above zero, so a plain run
    // gives a single line.
    if (r.alreadyHeld > 0)
        lines << FilledText(QString::fromUtf8("Atletas que ya tenían número y lo copiaron a sus "
                                              "inscripciones sin número: %1."),
                            count(r.alreadyHeld));
    if (r.numbersSkipped > 0)
        lines << FilledText(
            QString::fromUtf8("Números salteados porque los tiene otro atleta: %1."),
            count(r.numbersSkipped));
    if (r.relayTeams > 0)
        lines << FilledText(QString::fromUtf8("Equipos de postas sin número (no se numeran): %1."),
                            count(r.relayTeams));
    if (r.leftWithoutNumber > 0)
        lines << FilledText(QString::fromUtf8("Inscripciones sin número porque no quedan números "
                                              "hasta el 9999: %1."),
                            count(r.leftWithoutNumber));
    return lines;
}

} // namespace entries
