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
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/Jet.h"
#include "tournaments/TournamentStore.h"

#include <QSet>
#include <QSqlQuery>

namespace entries {

namespace {

constexpr int kLastBib = 9999;

// The first bib the athlete carries in an entry of the tournament, or "".
QString bibOfAthlete(const QString& athleteKey, const QString& tournamentKey)
{
    QStringList probes;
    QVariantList params;
    for (const QString& table : athleteEntryTables()) {
        probes << QStringLiteral("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor = ? AND "
                                 "numero <> ''")
                      .arg(platform::quoteIdentifier(table));
        params << athleteKey << tournamentKey;
    }
    return platform::scalar(probes.join(QLatin1String(" UNION ALL ")) + QStringLiteral(" LIMIT 1"),
                            params)
        .value_or(QVariant())
        .toString();
}

bool carriesCode(const platform::Recordset& rs, const QString& code)
{
    for (const char* column : {"Club", "asociacion", "federacionpro", "federacionnac"}) {
        const QVariant v = rs.value(QString::fromLatin1(column));
        if (!v.isNull() && v.toString() == code)
            return true;
    }
    return false;
}

} // namespace

qint64 highestBib(const QString& tournamentKey)
{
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
    const bool oneGroup = tournamentSharesBibs(t.nombre);
    QList<EventSelection> events;
    const QStringList categories = oneGroup ? QStringList{o.category} : entriesCategories(t);
    for (const QString& category : categories) {
        const QStringList sexes = oneGroup ? QStringList{o.sex} : categorySexes(category, t.otr);
        for (const QString& sex : sexes) {
            const QStringList names = catalogue::entriesEventNames(
                {t.otr, t.pistaCubierta, category, sex, t.pais, o.profile});
            for (const QString& name : names) {
                EventSelection event{t.id_tor, category, sex, name, {}, false};
                if (!catalogue::isTimedEvent(catalogue::TimingWindow::Entries, name)) {
                    if (!o.skipUntimed && programmeHasLine(programme, Lin_Pru_Tor(event)))
                        events << event;
                    continue;
                }
                event.timingShown = true;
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

BibLoadResult loadBibNumbers(const tournaments::Tournament& t, const BibLoadOptions& o)
{
    BibLoadResult out;
    QString why;
    const auto programme = tournaments::storedProgramme(t.id_tor, &why);
    if (!programme) {
        out.ok = false;
        out.error = why;
        return out;
    }
    int next = o.first;
    QSet<QString> done; // athletes whose entries all carry their bib now
    const auto walk = [&](QString* error) {
        platform::DataControl rows;
        for (const EventSelection& event : programmeEventsToNumber(t, *programme, o)) {
            if (o.middleDistanceOnly && !middleDistanceEvents().contains(event.event))
                continue;
            const QString type = eventTypeOfName(event.event).value_or(QString());
            if (type.isEmpty())
                continue;
            if (!loadEntriesGrid(rows, {event, kContextEntries, kFinalA, type, t.inicio, t.otr},
                                 false, error))
                return false;
            platform::Recordset& rs = rows.recordset();
            for (int row = 0; row < rs.RecordCount(); ++row) {
                rs.setAbsolutePosition(row + 1);
                if (!rs.value(u"numero").toString().isEmpty())
                    continue;
                if (type == tipo::kPosta) {
                    ++out.relayTeams;
                    continue;
                }
                if (!o.teamCode.isEmpty() && !carriesCode(rs, o.teamCode))
                    continue;
                // The grid was read before this event's numbers: an athlete done in one
                // of its rounds shows his other rounds still empty.
                const QString athlete = rs.value(u"id_atl").toString();
                if (done.contains(athlete))
                    continue;
                if (const QString held = bibOfAthlete(athlete, t.id_tor); !held.isEmpty()) {
                    CarryRequest own{10, held, athlete, t.id_tor, t.nombre, false};
                    own.onlyWhereEmpty = true;
                    const CarryOutcome carried = Cam_Sigl(own);
                    if (carried.result != CarryOutcome::Result::Carried) {
                        *error = carried.reason;
                        return false;
                    }
                    done.insert(athlete);
                    ++out.alreadyHeld;
                    continue;
                }
                if (next > kLastBib) {
                    ++out.leftWithoutNumber;
                    continue;
                }
                for (; next <= kLastBib; ++next) {
                    const CarryOutcome carried =
                        Cam_Sigl({10, QString::number(next), athlete, t.id_tor, t.nombre, false});
                    if (carried.result == CarryOutcome::Result::Refused) {
                        ++out.numbersSkipped;
                        continue;
                    }
                    if (carried.result != CarryOutcome::Result::Carried) {
                        *error = carried.reason;
                        return false;
                    }
                    done.insert(athlete);
                    if (out.numbered++ == 0)
                        out.firstGiven = next;
                    out.lastGiven = next++;
                    break;
                }
                if (!done.contains(athlete))
                    ++out.leftWithoutNumber;
            }
        }
        return true;
    };
    if (!platform::inTransaction(walk, &why)) {
        out = {};
        out.ok = false;
        out.error = why;
    }
    return out;
}

shell::FilledTexts bibLoadSummary(const BibLoadResult& r)
{
    using shell::FilledText;
    if (!r.ok)
        return {FilledText(QString::fromUtf8("No se asignaron números. Error: %1"), {r.error})};
    const auto count = [](int n) { return QStringList{QString::number(n)}; };
    shell::FilledTexts lines;
    lines << (r.numbered == 0
                  ? FilledText(QString::fromUtf8("No se asignaron números."))
                  : FilledText(QString::fromUtf8("Se asignaron %1 números: del %2 al %3."),
                               {QString::number(r.numbered), QString::number(r.firstGiven),
                                QString::number(r.lastGiven)}));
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
