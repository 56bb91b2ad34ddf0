#include "reports/EntryList.h"

#include "catalogue/EntriesCatalogue.h"
#include "catalogue/TimingRule.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryCategories.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "reports/EntrantLookups.h"
#include "reports/EntryListLines.h"
#include "reports/ReportLines.h"
#include "reports/WindowSources.h"
#include "sheets/TeamLevel.h"
#include "shell/Translation.h"

namespace reports {
namespace {

namespace tipo = entries::tipo;
using platform::Recordset;

// One event of the walk as the entries window's lists would show it.
struct Combination {
    QString category;
    QString sex;
    QString event;
    QString timing; // empty: the event has no timing list
};

// The columns of the loaded rows that the lines read.
struct EntryColumns {
    explicit EntryColumns(const Recordset& rs)
    {
        const auto at = [&rs](const char* name) {
            return rs.fieldIndex(QString::fromLatin1(name));
        };
        key = at("id_pru");
        bib = at("numero");
        name = at("nombre");
        day = at("dia");
        month = at("mes");
        year = rs.fieldIndex(u"año");
        club = at("club");
        association = at("asociacion");
        provincial = at("federacionpro");
        national = at("federacionnac");
        mark = at("mejor_marca");
        for (int m = 0; m < 6; ++m)
            members[m] = rs.fieldIndex(QStringLiteral("id_atl_%1").arg(m + 1));
    }
    int key, bib, name, day, month, year, club, association, provincial, national, mark;
    int members[6];
};

QVariant valueAt(const Recordset& rs, int row, int field)
{
    return field < 0 ? QVariant() : rs.valueAt(row, field);
}

bool sameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The rows of the event that its list shows: every heat of a race, hurdle race or relay
// once heats are built ("-Serie_1" exists), of a jump or throw once it has groups; else
// the rows of "-Final_A"; every row of any other type.
QList<int> listedRows(const Recordset& rs, int keyField, const QString& type, const QString& key)
{
    QList<int> all;
    for (int row = 0; row < rs.RecordCount(); ++row)
        all << row;
    const bool heats = type == tipo::kVelocidad || type == tipo::kObstaculo || type == tipo::kPosta;
    const bool groups = type == tipo::kSalto || type == tipo::kLanzamiento;
    if (!heats && !groups)
        return all;
    const QString serie = key + QStringLiteral("-Serie_");
    const auto rowKey = [&](int row) { return valueAt(rs, row, keyField).toString(); };
    const auto inHeats = [&](int row) {
        return rowKey(row).startsWith(serie, Qt::CaseInsensitive);
    };
    bool split = false;
    for (int row : all)
        if (heats ? sameKey(rowKey(row), serie + u'1') : inHeats(row))
            split = true;
    QList<int> listed;
    for (int row : all)
        if (split ? inHeats(row) : sameKey(rowKey(row), key + QStringLiteral("-Final_A")))
            listed << row;
    return listed;
}

class EntryWalk {
public:
    explicit EntryWalk(const EntryListRequest& request);
    EntryListText run();

private:
    bool fail(const QString& why);
    bool combination(const Combination& c);
    QString shown(const QString& spanish) const;
    std::optional<QString> distanceShown(const QString& event) const;
    bool writeEntrants(const Combination& c, const QString& type, const QString& key);
    bool cellsOf(const EntryColumns& col, int row, int number, EntryCells& cells);
    bool membersOf(const EntryColumns& col, int row, QList<RelayMember>& members);

    const EntryListRequest& m_request;
    const tournaments::Tournament& m_tournament;
    const bool m_spanish;
    sheets::TeamLevel m_teamLevel = sheets::TeamLevel::Other;
    bool m_namesAssociations = false;
    platform::DataControl m_rows;
    bool m_marathonRows = false; // m_rows holds the tournament's road-race entries
    bool m_titleDue = true;
    EntrantLookups m_lookups;
    EntryListText m_out;
};

EntryWalk::EntryWalk(const EntryListRequest& request)
    : m_request(request), m_tournament(request.tournament), m_spanish(shell::isSpanishInterface())
{
}

bool EntryWalk::fail(const QString& why)
{
    m_out.error = why;
    return false;
}

QString EntryWalk::shown(const QString& spanish) const
{
    return m_spanish || spanish.isEmpty() ? spanish : shell::Rut_Traducir_Texto(spanish);
}

EntryListText EntryWalk::run()
{
    const tournaments::Tournament& t = m_tournament;
    const sheets::TournamentLevels levels = sheets::tournamentLevels(t.id_tor);
    m_teamLevel = levels.team;
    m_namesAssociations = namesAssociations(t.pais, levels.level);
    for (const QString& category : entries::entriesCategories(t)) {
        for (const QString& sex : entries::categorySexes(category, t.otr)) {
            m_titleDue = true;
            const catalogue::EntriesCatalogueInput offered{t.otr,  t.pistaCubierta,  category, sex,
                                                           t.pais, m_request.profile};
            for (const QString& event : catalogue::entriesEventNames(offered)) {
                if (m_request.progress)
                    m_request.progress(
                        walkProgressText(shown(category), sex, shown(event), {}, {}));
                const bool timed = catalogue::isTimedEvent(catalogue::TimingWindow::Entries, event);
                for (const QString& timing :
                     timed ? catalogue::timingMethods() : QStringList{QString()})
                    if (!combination({category, sex, event, timing}))
                        return m_out;
            }
        }
    }
    return m_out;
}

// One category, sex, event and timing: written when the programme holds it and it has
// entries.
bool EntryWalk::combination(const Combination& c)
{
    const QString& programme = m_tournament.Pruebas;
    if (!programme.contains(programmeKey(c.category, c.sex, c.event, c.timing, m_tournament.otr)))
        return true;
    const std::optional<QString> type = entries::eventTypeOfName(c.event);
    if (!type)
        return true; // a name of no event type has no entries of its own
    entries::GridRequest request{
        {m_tournament.id_tor, c.category, c.sex, c.event, c.timing, !c.timing.isEmpty()},
        entries::kContextEntries,
        entries::kFinalA,
        *type,
        m_tournament.inicio,
        m_tournament.otr};
    const QString key = entries::gridEventKey(request).value_or(QString());
    // A road-race tournament's marathon entries are read once, then only filtered.
    const bool roadRace = entries::filtersRoadRaceRows(request);
    QString error;
    if (!entries::loadEntriesGrid(m_rows, request, roadRace && m_marathonRows, &error)) {
        m_marathonRows = false;
        return fail(error);
    }
    m_marathonRows = roadRace;
    if (m_rows.recordset().RecordCount() == 0)
        return true;

    QString& text = m_out.text;
    if (m_titleDue) {
        text += categoryTitleLine(shown(c.category), c.sex);
        m_titleDue = false;
    }
    text += separatorLine();
    text += entryEventTitle(shown(c.event), shown(c.timing), distanceShown(c.event),
                            shown(c.category), c.sex);
    QString dateAndHour;
    if (*type != tipo::kCombinada)
        if (const auto final = entries::finalDateTime(*type, key))
            dateAndHour =
                QStringLiteral("Fecha: ") + final->fecha + QStringLiteral(" Hora: ") + final->hora;
    text += entryDateLine(dateAndHour);
    text += separatorLine();
    return writeEntrants(c, *type, key);
}

// The distance box of a walk, road race or cross-country event as the entries window
// fills it: the distance of the event row of its first entry, else what that event
// shows for none.
std::optional<QString> EntryWalk::distanceShown(const QString& event) const
{
    if (!entries::isDistanceEvent(event))
        return std::nullopt;
    const Recordset& rs = m_rows.recordset();
    const auto stored =
        entries::storedEventDistance(event, rs.valueAt(0, rs.fieldIndex(u"id_pru")).toString());
    if (!stored)
        return QString();
    if (!stored->distancia.isNull())
        return stored->distancia.toString();
    if (event == QLatin1String("Marcha"))
        return QStringLiteral("0");
    return event == QLatin1String("Campo a Traves") ? QStringLiteral(" ") : QString();
}

// Rut_Car_Atl_Ins: the entrants of the listed rows, numbered from 1, counted by the
// event's sex.
bool EntryWalk::writeEntrants(const Combination& c, const QString& type, const QString& key)
{
    const Recordset& rs = m_rows.recordset();
    const EntryColumns col(rs);
    const QList<int> rows = listedRows(rs, col.key, type, key);
    if (rows.isEmpty())
        return true;
    const bool counted = countsParticipant(m_tournament.otr, c.category);
    int& counter = c.sex == QLatin1String("F") ? m_out.female : m_out.male;
    const bool relay = type == tipo::kPosta;
    QString& text = m_out.text;
    int number = 0;
    for (int row : rows) {
        if (counted)
            ++counter;
        EntryCells cells;
        if (!cellsOf(col, row, ++number, cells))
            return false;
        if (relay) {
            QList<RelayMember> members;
            if (!membersOf(col, row, members))
                return false;
            text += relayEntryBlock(cells, members);
        } else {
            text += entryLine(cells, {valueAt(rs, row, col.name), valueAt(rs, row, col.day),
                                      valueAt(rs, row, col.month), valueAt(rs, row, col.year)});
        }
    }
    text += kLineEnd;
    return true;
}

bool EntryWalk::cellsOf(const EntryColumns& col, int row, int number, EntryCells& cells)
{
    const Recordset& rs = m_rows.recordset();
    cells.number = cell(QString::number(number), 4);
    cells.bib = cell(valueAt(rs, row, col.bib), 4);
    const QVariant association = valueAt(rs, row, col.association);
    std::optional<QString> name;
    if (m_namesAssociations && !association.isNull() &&
        !(name = m_lookups.associationName(association.toString(), &m_out.error)))
        return false;
    cells.teams = {cell(valueAt(rs, row, col.club), 7),
                   entryAssociationCell(association, m_namesAssociations, name.value_or(QString())),
                   cell(valueAt(rs, row, col.provincial), 7),
                   cell(valueAt(rs, row, col.national), 7, 4)};
    blankTeamColumns(cells.teams, m_teamLevel);
    cells.mark = cell(valueAt(rs, row, col.mark), 11);
    return true;
}

bool EntryWalk::membersOf(const EntryColumns& col, int row, QList<RelayMember>& members)
{
    const Recordset& rs = m_rows.recordset();
    for (int m = 0; m < 6; ++m) {
        const QVariant key = valueAt(rs, row, col.members[m]);
        std::optional<Person> person;
        if (!key.isNull()) {
            person = m_lookups.athlete(key.toString(), &m_out.error);
            if (!m_out.error.isEmpty())
                return false;
        }
        members << (person ? RelayMember::of(*person) : RelayMember{});
    }
    return true;
}

} // namespace

EntryListText entryListReport(const EntryListRequest& request)
{
    return EntryWalk(request).run();
}

} // namespace reports
