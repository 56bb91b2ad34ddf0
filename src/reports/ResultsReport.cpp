#include "reports/ResultsReport.h"

#include "catalogue/ResultsEventList.h"
#include "catalogue/TimingRule.h"
#include "combined/CombinedTotals.h"
#include "entries/EntryCategories.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/PreparedScope.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/Jet.h"
#include "platform/text/NamePattern.h"
#include "reports/AttemptSeries.h"
#include "reports/ResultBlocks.h"
#include "reports/ResultLines.h"
#include "reports/WindowSources.h"
#include "results/Categories.h"
#include "results/EventTypeRule.h"
#include "results/HeatRows.h"
#include "results/KeyAndTitle.h"
#include "results/RoundLists.h"
#include "results/SetupRules.h"
#include "sheets/TeamLevel.h"
#include "shell/Translation.h"
#include "tournaments/TournamentStore.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <sqlite3.h>

namespace reports {
namespace {

namespace tipo = entries::tipo;
using platform::Recordset;

std::function<CombinedResultsDetail()>& combinedDetailMaker()
{
    static std::function<CombinedResultsDetail()> installed;
    return installed;
}

// Keys are compared as the database compares them: letter case ignored.
QString folded(const QString& key)
{
    return key.toCaseFolded();
}

// One event and heat as the results window's lists would show it.
struct HeatChoice {
    QString category;
    QString sex;
    QString event;
    QString timing; // empty: the event has no timing list
    QString round;  // empty: the event has no heat list
};

// A heat once read: what the results window shows after loading it.
struct Heat {
    HeatChoice choice;
    QString type;
    QString key;
    bool wholeCombined = false;
    bool subEvent = false;
    HeatConditions conditions;
    QString implement;      // the stored hurdle height or implement weight
    QString distance;       // the stored distance of a walk, road race or cross-country
    QString subEventTiming; // the timing of a combined sub-event, in the interface language
    bool sequences = false; // the event keeps attempt sequences
};

// Which block a heat gets (Rut_Dat_Atl_Res1, Rut_Dat_Atl_Res2, Rut_Dat_Atl_Sub).
enum class Block { None, Ordinary, Detailed, SubEventAlone };

// The columns of the loaded rows that the lines read, found once per heat.
struct Columns {
    explicit Columns(const Recordset& rs)
    {
        const auto at = [&rs](const char* name) {
            return rs.fieldIndex(QString::fromLatin1(name));
        };
        place = at("puesto");
        bib = at("numero");
        name = at("nombre");
        day = at("dia");
        month = at("mes");
        year = rs.fieldIndex(u"año");
        club = at("club");
        association = at("asociacion");
        provincial = at("federacionpro");
        national = at("federacionnac");
        mark = at("marca");
        remark = at("observacion");
        lane = at("andanivel");
        wind = at("viento");
        points = at("puntos");
        athlete = at("id_atl");
        for (int m = 0; m < 8; ++m)
            members[m] = rs.fieldIndex(QStringLiteral("id_atl_%1").arg(m + 1));
    }
    int place, bib, name, day, month, year, club, association, provincial, national, mark, remark,
        lane, wind, points, athlete;
    int members[8];
};

QVariant valueOf(const Recordset& rs, int field)
{
    return field < 0 ? QVariant() : rs.value(field);
}

class Walk {
public:
    explicit Walk(const ResultsReportRequest& request);
    ResultsReportText run();

private:
    bool fail(const QString& why);
    bool readEnteredKeys();
    bool mayHaveEntries(const QString& type, bool wholeCombined, const QString& key) const;
    void walkAll();
    void walkHeatsOfShown();
    bool heat(const HeatChoice& choice);
    bool heat(const HeatChoice& choice, const QString& type, const QString& key,
              const results::HeatRowOrder& order);
    bool readConditions(Heat& heat);
    QString subEventTiming(const Heat& heat) const;
    Block blockOf(const Heat& heat) const;
    bool placed() const;
    bool writeBlock(const Heat& heat, Block block);
    bool writeLines(const Heat& heat);
    bool cellsOf(const Heat& heat, const Columns& col, ResultCells& cells);
    bool membersOf(const Columns& col, QList<RelayMember>& members);
    std::optional<Person> athlete(const QString& key, QString* error);
    std::optional<QString> associationName(const QString& code);
    bool writeDetail(const Heat& heat, const QString& athleteKey);
    QString shown(const QString& spanish) const;

    const ResultsReportRequest& m_request;
    const tournaments::Tournament& m_tournament;
    const bool m_spanish;
    sheets::TeamLevel m_teamLevel = sheets::TeamLevel::Other;
    bool m_namesAssociations = false;
    QSet<QString> m_entered; // keys of the heats with entries
    QSet<QString> m_stems;   // their beginnings up to each "-", that included
    platform::DataControl m_rows;
    QHash<QString, Columns> m_columns; // by the statement of the heat's rows
    platform::DataControl m_eventRow;
    bool m_marathonRows = false; // m_rows holds the tournament's marathon entries
    bool m_titleDue = true;      // the category title is still to be written
    AttemptSeriesReader m_series;
    std::optional<QSqlQuery> m_athleteQuery;
    QHash<QString, std::optional<Person>> m_athletes;
    QHash<QString, QString> m_associations;
    std::optional<CombinedResultsDetail> m_detail; // taken at the first detail line
    ResultsReportText m_out;
};

Walk::Walk(const ResultsReportRequest& request)
    : m_request(request), m_tournament(request.tournament), m_spanish(shell::isSpanishInterface()),
      m_series(platform::Database::connection())
{
}

bool Walk::fail(const QString& why)
{
    m_out.error = why;
    return false;
}

QString Walk::shown(const QString& spanish) const
{
    return m_spanish || spanish.isEmpty() ? spanish : shell::Rut_Traducir_Texto(spanish);
}

ResultsReportText Walk::run()
{
    // Team and tournament levels as the tournament row stores them.
    const sheets::TournamentLevels levels = sheets::tournamentLevels(m_tournament.id_tor);
    m_teamLevel = levels.team;
    m_namesAssociations = namesAssociations(m_tournament.pais, levels.level);
    if (!readEnteredKeys())
        return m_out;
    const ResultsSelection& shown = m_request.shown;
    switch (m_request.scope) {
    case ResultsScope::All:
    case ResultsScope::WithMarks:
        walkAll();
        break;
    case ResultsScope::HeatsOfCurrent:
        walkHeatsOfShown();
        break;
    case ResultsScope::Current:
        if (!shown.event.isEmpty())
            heat({shown.category, shown.sex, shown.event, shown.timing, shown.round});
        break;
    }
    return m_out;
}

// Only heats with entries can give a block: the walk reads no other.
bool Walk::readEnteredKeys()
{
    QSqlQuery query(platform::Database::connection());
    for (const QString& table : tournaments::entryTables()) {
        QString error;
        if (!platform::prepare(query,
                               QStringLiteral("SELECT DISTINCT id_pru FROM %1 WHERE id_tor = ?")
                                   .arg(platform::quoteIdentifier(table)),
                               {m_tournament.id_tor}, &error))
            return fail(error);
        if (!query.exec())
            return fail(platform::refusalOf(query));
        while (query.next())
            m_entered.insert(folded(query.value(0).toString()));
    }
    for (const QString& key : std::as_const(m_entered))
        for (qsizetype dash = key.indexOf(u'-'); dash >= 0; dash = key.indexOf(u'-', dash + 1))
            m_stems.insert(key.left(dash + 1));
    return true;
}

// False when no heat of the event and timing can have entries, so that its rounds need
// not be tried one by one: no entered key begins with the event's key and "-" (a whole
// combined event: no entered key is its key). `key` is the event's key without its round,
// case folded.
bool Walk::mayHaveEntries(const QString& type, bool wholeCombined, const QString& key) const
{
    if (type == tipo::kMarathon)
        return true; // read for the whole tournament
    return wholeCombined ? m_entered.contains(key) : m_stems.contains(key);
}

void Walk::walkAll()
{
    const tournaments::Tournament& t = m_tournament;
    for (const QString& category : results::offeredCategories(t).items) {
        for (const QString& sex : entries::categorySexes(category, t.otr)) {
            m_titleDue = true;
            for (const QString& event :
                 catalogue::resultsEventNames(results::eventListInput(t, category, sex))) {
                const std::optional<QString> type = results::resultsEventType(event);
                if (!type)
                    continue; // a name of no event type has no rows of its own
                const bool wholeCombined = entries::isWholeCombinedEvent(event);
                const bool marathon = *type == tipo::kMarathon;
                const results::RoundList rounds = results::roundList(event);
                const QStringList heats =
                    rounds.kind == results::RoundKind::None ? QStringList{QString()} : rounds.items;
                QStringList foldedHeats;
                for (const QString& round : heats)
                    foldedHeats << folded(round);
                std::optional<results::HeatRowOrder> order; // found at the event's first heat
                for (const QString& timing : results::keyTimings(event)) {
                    // The key of a heat is the event's followed by its round, but for a whole
                    // combined event, whose key is the event's alone.
                    const QString base = results::resultsEventKey(
                        {t.id_tor, category, sex, event, timing, !timing.isEmpty()}, QString());
                    const QString foldedBase = folded(base);
                    if (!mayHaveEntries(*type, wholeCombined, foldedBase))
                        continue;
                    for (qsizetype i = 0; i < heats.size(); ++i) {
                        if (!marathon &&
                            !m_entered.contains(wholeCombined ? foldedBase
                                                              : foldedBase + foldedHeats[i]))
                            continue;
                        if (!order)
                            order = results::heatRowOrder(event, *type);
                        if (!heat({category, sex, event, timing, heats[i]}, *type,
                                  wholeCombined ? base : base + heats[i], *order))
                            return;
                    }
                }
            }
        }
    }
    m_out.wholeWalk = true;
}

void Walk::walkHeatsOfShown()
{
    const ResultsSelection& s = m_request.shown;
    if (s.event.isEmpty())
        return;
    const results::RoundList rounds = results::roundList(s.event);
    if (rounds.kind == results::RoundKind::None) {
        heat({s.category, s.sex, s.event, s.timing, QString()});
        return;
    }
    for (const QString& round : rounds.items)
        if (!heat({s.category, s.sex, s.event, s.timing, round}))
            return;
}

// Rut_Tit_Res_Pru_Pri: one event and heat.
bool Walk::heat(const HeatChoice& choice)
{
    const std::optional<QString> type = results::resultsEventType(choice.event);
    if (!type)
        return true; // a name of no event type has no rows of its own
    return heat(choice, *type,
                results::resultsEventKey({m_tournament.id_tor, choice.category, choice.sex,
                                          choice.event, choice.timing, !choice.timing.isEmpty()},
                                         choice.round),
                results::heatRowOrder(choice.event, *type));
}

// The heat of an event of type `type`, whose key is `key`, its rows in the event's order.
bool Walk::heat(const HeatChoice& choice, const QString& type, const QString& key,
                const results::HeatRowOrder& order)
{
    Heat h;
    h.choice = choice;
    h.type = type;
    h.key = key;
    // Marathon entries are read for the whole tournament and picked by category.
    const bool marathon = h.type == tipo::kMarathon;
    if (!marathon && !m_entered.contains(folded(h.key)))
        return true;
    h.wholeCombined = entries::isWholeCombinedEvent(choice.event);
    h.subEvent = entries::isCombinedSubEvent(choice.event);

    QString error;
    if (h.wholeCombined && !combined::Rut_Tot_Pun_Com(h.key, &error))
        return fail(error);
    const results::HeatSelection selection{
        h.type,           choice.event,    h.key,      m_tournament.id_tor, m_tournament.inicio,
        m_tournament.otr, choice.category, choice.sex, choice.timing};
    if (!results::loadHeatRows(m_rows, selection, marathon && m_marathonRows, order, &error)) {
        m_marathonRows = false;
        return fail(error);
    }
    m_marathonRows = marathon;
    if (m_rows.recordset().RecordCount() == 0)
        return true;
    if (m_request.progress)
        m_request.progress(walkProgressText(shown(choice.category), choice.sex, shown(choice.event),
                                            shown(choice.timing), choice.round));
    if (!readConditions(h))
        return false;
    const Block block = blockOf(h);
    return block == Block::None || writeBlock(h, block);
}

// The event row as the results window reads it into its condition boxes, and what the
// window's set-up takes from the database for the heat.
bool Walk::readConditions(Heat& h)
{
    QString error;
    if (!results::loadEventRow(m_eventRow, h.type, h.key, &error))
        return fail(error);
    const Recordset& row = m_eventRow.recordset();
    HeatConditions& c = h.conditions;
    if (row.RecordCount() > 0) {
        const auto text = [&row](int field) { return row.valueAt(0, field).toString(); };
        const auto blankForNull = [&row](int field) {
            const QVariant v = row.valueAt(0, field);
            return v.isNull() ? QStringLiteral(" ") : v.toString();
        };
        if (h.wholeCombined) {
            c.comment = blankForNull(0); // a whole combined event has no date of its own
        } else {
            c.date = text(0);
            c.hour = blankForNull(1);
            c.comment = blankForNull(2);
            c.temperature = blankForNull(3);
            if (results::conditionFields(h.choice.event).wind && !row.valueAt(0, 4).isNull())
                c.wind = text(4);
            c.humidity = blankForNull(5);
            c.pressure = blankForNull(6);
            const QVariant own = row.fieldCount() > 8 ? row.valueAt(0, 8) : QVariant();
            if (!own.isNull()) {
                if (h.type == tipo::kVelocidad)
                    c.partials = own.toString();
                else if (h.type == tipo::kObstaculo || h.type == tipo::kSalto ||
                         h.type == tipo::kSaltoViento || h.type == tipo::kLanzamiento)
                    h.implement = own.toString();
            }
        }
    }
    if (const std::optional<QVariant> distance = results::storedDistance(h.choice.event, h.key))
        h.distance = distance->toString();
    h.sequences = results::storedSequenceFlag(h.type, h.key);
    h.subEventTiming = subEventTiming(h);
    return true;
}

// A sub-event shows the timing stored with its row, or the tournament's until one is.
QString Walk::subEventTiming(const Heat& h) const
{
    if (!h.subEvent)
        return {};
    QString timing =
        catalogue::defaultTiming(catalogue::TimingWindow::Entries, m_tournament.controlpista);
    if (h.type == tipo::kVelocidad || h.type == tipo::kObstaculo || h.type == tipo::kMarcha) {
        const std::optional<QVariant> stored = results::storedSubEventTiming(h.type, h.key);
        if (stored && !stored->toString().isEmpty())
            timing = stored->toString();
    }
    return shell::Rut_Traducir_Texto(timing);
}

// "Pruebas con marcas": the first row has a place.
bool Walk::placed() const
{
    const Recordset& rs = m_rows.recordset();
    const int place = rs.fieldIndex(u"puesto");
    return place >= 0 && !rs.valueAt(0, place).isNull();
}

Block Walk::blockOf(const Heat& h) const
{
    const ResultsScope scope = m_request.scope;
    if (!m_request.day.isEmpty()) {
        // A whole combined event has no date: only "Registro actual" reports it.
        const HeatConditions& c = h.conditions;
        const bool inHours = hourValue(m_request.fromHour) <= hourValue(c.hour) &&
                             hourValue(m_request.toHour) >= hourValue(c.hour);
        const bool written =
            scope == ResultsScope::Current ||
            (!h.wholeCombined && !c.date.isEmpty() && isDay(c.date, m_request.day) && inHours);
        return !written ? Block::None : h.subEvent ? Block::Detailed : Block::Ordinary;
    }
    const bool unplaced = scope == ResultsScope::WithMarks && !placed();
    if (m_request.shown.combinedDetail)
        return unplaced ? Block::None : Block::Detailed;
    if (h.subEvent)
        return scope == ResultsScope::Current ? Block::SubEventAlone : Block::None;
    return unplaced ? Block::None : Block::Ordinary;
}

bool Walk::writeBlock(const Heat& h, Block block)
{
    const HeatChoice& c = h.choice;
    QString& text = m_out.text;
    if (m_titleDue) {
        text += categoryTitleLine(shown(c.category), c.sex);
        m_titleDue = false;
    }
    text += separatorLine();
    // The detailed block names event and category in Spanish in every language.
    const bool spanishNames = block == Block::Detailed;
    const QString timing =
        block == Block::Ordinary && !h.wholeCombined ? shown(c.timing) : h.subEventTiming;
    text += eventTitleLine(spanishNames ? c.event : shown(c.event), timing, h.implement, h.distance,
                           spanishNames ? c.category : shown(c.category), c.sex);
    const bool header = block == Block::Detailed ? h.subEvent : !h.wholeCombined;
    if (header)
        text += heatHeaderLine(c.round, h.conditions);
    text += separatorLine();
    return writeLines(h);
}

// Rut_Car_Atl_Res: the athletes' lines of the heat, counted by the event's sex.
bool Walk::writeLines(const Heat& h)
{
    Recordset& rs = m_rows.recordset();
    QString& text = m_out.text;
    int rows = rs.RecordCount();
    if (!m_request.rowsPerHeat.isEmpty() && platform::jetVal(m_request.rowsPerHeat) <= rows)
        rows = static_cast<int>(platform::jetVal(m_request.rowsPerHeat));
    const HeatChoice& c = h.choice;
    // In a road-race tournament only the general and special classes are counted.
    const bool counted = !m_tournament.otr || platform::nameMatches(u"*General*", c.category) ||
                         platform::nameMatches(u"*Esp*", c.category);
    int& counter = c.sex == QLatin1String("F") ? m_out.female : m_out.male;
    const SeriesKind series = h.sequences ? seriesKind(c.event) : SeriesKind::None;
    const bool details =
        combinedDetailMaker() && h.wholeCombined && !m_request.shown.combinedDetail;
    // Heats of a type share their statement, and so the columns' places.
    auto found = m_columns.constFind(m_rows.RecordSource());
    if (found == m_columns.constEnd())
        found = m_columns.insert(m_rows.RecordSource(), Columns(rs));
    const Columns& col = *found;
    const bool relay = h.type == tipo::kPosta;

    rs.MoveFirst();
    for (int i = 0; i < rows; ++i) {
        if (counted)
            ++counter;
        ResultCells cells;
        if (!cellsOf(h, col, cells))
            return false;
        if (relay) {
            QList<RelayMember> members;
            if (!membersOf(col, members))
                return false;
            text += relayBlock(cells, members);
        } else {
            putAthleteLine(text, cells,
                           {valueOf(rs, col.name), valueOf(rs, col.day), valueOf(rs, col.month),
                            valueOf(rs, col.year)});
        }
        if (details && !writeDetail(h, valueOf(rs, col.athlete).toString()))
            return false;
        if (series != SeriesKind::None) {
            // The whole heat's series are read under its first athlete's line.
            QString error;
            if (i == 0 && !m_series.readHeat(series, h.key, &error))
                return fail(error);
            // The athlete's key stands fifth in the rows of jumps and throws.
            text += m_series.seriesOf(rs.value(4).toString());
        }
        rs.MoveNext();
    }
    text += heatClosingLines(h.conditions);
    return true;
}

// Rut_Com_Res: the detail line under the athlete's line.
bool Walk::writeDetail(const Heat& h, const QString& athleteKey)
{
    if (!m_detail)
        m_detail = combinedDetailMaker()();
    if (!*m_detail)
        return true;
    const HeatChoice& c = h.choice;
    QString error;
    const std::optional<QString> line =
        (*m_detail)({m_tournament, h.key, athleteKey, c.category, c.sex, c.event}, &error);
    if (!error.isEmpty())
        return fail(error);
    if (line)
        m_out.text += QString(6, u' ') + *line + kLineEnd;
    return true;
}

bool Walk::cellsOf(const Heat& h, const Columns& col, ResultCells& cells)
{
    const Recordset& rs = m_rows.recordset();
    cells.place = cell(valueOf(rs, col.place), 3);
    cells.bib = cell(valueOf(rs, col.bib), 4);
    const bool lanes =
        h.type == tipo::kVelocidad || h.type == tipo::kObstaculo || h.type == tipo::kPosta;
    cells.lane = lanes ? cell(valueOf(rs, col.lane), 2) : QStringLiteral("  ");
    const QVariant association = valueOf(rs, col.association);
    std::optional<QString> name;
    if (m_namesAssociations && !association.isNull() &&
        !(name = associationName(association.toString())))
        return false;
    cells.teams = {cell(valueOf(rs, col.club), 7),
                   associationCell(association, m_namesAssociations, name.value_or(QString())),
                   cell(valueOf(rs, col.provincial), 7), cell(valueOf(rs, col.national), 7, 4)};
    cells.mark = cell(valueOf(rs, col.mark), 11);
    cells.remark = h.type == tipo::kMarathon ? QString() : valueOf(rs, col.remark).toString();
    const QVariant wind = valueOf(rs, col.wind);
    if (h.type == tipo::kSaltoViento && !wind.isNull())
        cells.mark += u' ' + wind.toString();
    blankTeamColumns(cells.teams, m_teamLevel);
    const QVariant points = valueOf(rs, col.points);
    if (h.subEvent && !points.isNull())
        cells.mark += u' ' + points.toString();
    if (m_tournament.otr)
        cells.place = roadRacePlace(rs.AbsolutePosition(), cells.place, h.choice.category);
    return true;
}

// Members 1 to 4 are looked up in turn; 5 to 8 only when member 4 was found.
bool Walk::membersOf(const Columns& col, QList<RelayMember>& members)
{
    const Recordset& rs = m_rows.recordset();
    for (int m = 0; m < 8; ++m) {
        const QVariant key = valueOf(rs, col.members[m]);
        std::optional<Person> person;
        if (!key.isNull()) {
            QString error;
            person = athlete(key.toString(), &error);
            if (!error.isEmpty())
                return fail(error);
        }
        members << (person ? RelayMember::of(*person) : RelayMember{});
        if (m == 3 && !person)
            break;
    }
    return true;
}

std::optional<Person> Walk::athlete(const QString& key, QString* error)
{
    const QString id = folded(key);
    if (const auto known = m_athletes.constFind(id); known != m_athletes.constEnd())
        return *known;
    // Prepared once for the whole walk, as relay members are many.
    if (!m_athleteQuery) {
        QSqlQuery query(platform::Database::connection());
        if (!query.prepare(QStringLiteral("SELECT nombre, dia, mes, \"año\" FROM atleta "
                                          "WHERE id_atl = ? LIMIT 1"))) {
            *error = platform::refusalOf(query);
            return std::nullopt;
        }
        m_athleteQuery = std::move(query);
    }
    QSqlQuery& query = *m_athleteQuery;
    query.bindValue(0, key);
    if (!query.exec()) {
        *error = platform::refusalOf(query);
        return std::nullopt;
    }
    std::optional<Person> person;
    if (query.next())
        person = Person{query.value(0), query.value(1), query.value(2), query.value(3)};
    query.finish();
    m_athletes.insert(id, person);
    return person;
}

// The association's name; empty when it has none. Nothing when it cannot be read.
std::optional<QString> Walk::associationName(const QString& code)
{
    const QString id = folded(code);
    if (const auto known = m_associations.constFind(id); known != m_associations.constEnd())
        return *known;
    QString error;
    const std::optional<QVariant> name = platform::scalar(
        QStringLiteral("SELECT nombre FROM Asociacion WHERE Id_Aso = ? LIMIT 1"), {code}, &error);
    if (!error.isEmpty()) {
        fail(error);
        return std::nullopt;
    }
    const QString text = name ? name->toString() : QString();
    m_associations.insert(id, text);
    return text;
}

// Moves whenever another connection commits to the file (read outside a transaction).
qint64 dataVersion()
{
    return platform::scalar(QStringLiteral("PRAGMA data_version"))
        .value_or(QVariant(-1))
        .toLongLong();
}

} // namespace

ResultsReportText resultsReport(const ResultsReportRequest& request)
{
    // Thousands of captions and cells are looked up: the translation file is checked once.
    const shell::TranslationScope oneCheck;
    // One reading of the file for the whole walk: its hundreds of statements see the file
    // as it was when the walk began, and take the file's read lock once between them, not
    // each its own. The totals and summaries a walk stores for combined events are kept
    // with it, as each was when written alone. The engine refuses the first of those
    // writes when another program wrote to the file since the reading began (the reading
    // is stale, and nothing was written yet): the walk then runs once more.
    sqlite3* const db = platform::Database::handle();
    const bool ownReading = db && sqlite3_get_autocommit(db) != 0;
    for (int walk = 1;; ++walk) {
        const qint64 fileVersion = ownReading ? dataVersion() : -1;
        platform::Transaction oneReading;
        ResultsReportText report;
        {
            // Every heat loads its rows with the same few statements: each is prepared once.
            const platform::PreparedScope preparedOnce(db);
            report = Walk(request).run();
        }
        QString error;
        if (oneReading.isActive() && !oneReading.commit(&error) && report.error.isEmpty())
            report.error = error;
        if (!report.error.isEmpty() && ownReading && walk == 1 && dataVersion() != fileVersion)
            continue;
        return report;
    }
}

void registerCombinedResultsDetail(std::function<CombinedResultsDetail()> makeDetail)
{
    combinedDetailMaker() = std::move(makeDetail);
}

} // namespace reports
