/*
 * Fills an empty database with one invented tournament, its athletes and a set of events left at
 * different stages, from plain entries to heats with results. The filler fill() writes the
 * tournament row and the athletes first, then one event after another, and stops at the first
 * failure with its message in error. Most rows are inserted directly, while the decathlon and
 * festival entries go through entries::recordEntry and are then updated by SQL. Keys, names, bibs
 * and clubs are computed from an athlete's index alone, so other code can rebuild them without
 * reading the database.
 */
#include "Programme.h"

#include "Meeting.h"
#include "Rows.h"
#include "combined/Register.h"
#include "entries/EntryService.h"
#include "entries/RelayTeams.h"
#include "results/AttemptRows.h"
#include "shell/Translation.h"

namespace killtest::programme {
namespace {

// The surnames are UTF-8 and must go through text() to keep their accents. athleteName picks one
// with i % 10, so the array's length and that modulus have to change together.
const char* const kNames[] = {"Acuña",  "Benítez", "Cáceres", "Domínguez", "Echeverría",
                              "Fariña", "Giménez", "Ibáñez",  "Jerez",     "Núñez"};

// Serves both as a column value and as a segment of event keys, so a change of spelling changes
// the keys too.
const QString kElectronic = QStringLiteral("Electronico");

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Writes one row for each index below kAthletes; the ranges used by the events must lie within it
// for their entries to have an athlete. The cycles of 40 clubs, 8 associations and 4 federations
// are repeated in sprintEntry and entryRequest, and must match there. Athlete 47 gets CLU7, ASO7
// and FP3 in each place.
bool athletes(QString* error)
{
    Insert athlete("atleta", {"id_atl", "nombre", "sexo", "Dia", "Mes", "\"Año\"", "pais", "Club",
                              "asociacion", "federacionpro", "federacionnac"});
    for (int i = 0; i < kAthletes; ++i)
        if (!athlete({athleteKey(i), athleteName(i), "M", "01", "02",
                      QString::number(1990 + i % 10), "ARG", QStringLiteral("CLU%1").arg(i % 40),
                      QStringLiteral("ASO%1").arg(i % 8), QStringLiteral("FP%1").arg(i % 4), "ARG"},
                     error))
            return false;
    return true;
}

// Event rows of the sprints' table and the relays', with the round's label.
bool eventRow(const QString& table, const QString& event, const QString& round,
              const QVariant& timing, QString* error)
{
    // The key is built with kElectronic whatever timing holds: the relay stores Manual and the
    // 1500 m an empty value in crono, yet both keys carry the electronic segment.
    Insert row(table, {"id_pru", "ser_semi_final", "nombre", "crono", "categoria"});
    return row({eventKey(event, kElectronic, round), round, event, timing, "Mayores"}, error);
}

// An entry row of the sprints' table: declared mark, and in a heat its result and place.
bool sprintEntry(const QString& event, const QString& round, int i, const QVariant& tournamentKey,
                 const QString& best, const QVariant& mark, const QVariant& place, QString* error)
{
    static const QString table = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");
    Insert entry(table, {"id_pru", "id_atl", "id_tor", "Club", "asociacion", "federacionpro",
                         "federacionnac", "mejor_marca", "marca", "puesto"});
    // tournamentKey goes into id_tor only, while the event key is always built from kKey. That
    // lets fifteenHundred write a row whose id_tor disagrees with its own id_pru.
    return entry({eventKey(event, kElectronic, round), athleteKey(i), tournamentKey,
                  QStringLiteral("CLU%1").arg(i % 40), QStringLiteral("ASO%1").arg(i % 8),
                  QStringLiteral("FP%1").arg(i % 4), "ARG", best, mark, place},
                 error);
}

// Hundredths above 99 carry into the seconds, and the rest is padded to two digits: seconds(20,
// 102) gives 21.02. Minutes are never split off, so a base of 230 stays 230 and more. hundredths
// must not be negative.
QString seconds(int base, int hundredths)
{
    return QStringLiteral("%1.%2")
        .arg(base + hundredths / 100)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

bool hundred(QString* error)
{
    if (!eventRow("velocidad_medio_fondo_fondo", "100", "Final_A", kElectronic, error))
        return false;
    // The factor 37 scatters the declared marks over 10.00 to 11.49 so that they don't follow
    // entry order. It shares no divisor with 150, so a mark repeats only after 150 athletes.
    for (int i = kHundred.first; i < kHundred.end(); ++i)
        if (!sprintEntry("100", "Final_A", i, kKey, seconds(10, (i * 37) % 150), {}, {}, error))
            return false;
    return true;
}

// The 200 m: the final's entries and four heats run from them, results in.
bool twoHundred(QString* error)
{
    for (const QString round : {"Final_A", "Serie_1", "Serie_2", "Serie_3", "Serie_4"})
        if (!eventRow("velocidad_medio_fondo_fondo", "200", round, kElectronic, error))
            return false;
    for (int i = kTwoHundred.first; i < kTwoHundred.end(); ++i)
        if (!sprintEntry("200", "Final_A", i, kKey, seconds(21, (i * 53) % 200), {}, {}, error))
            return false;
    // The first 32 runners of the range also run a heat, eight to each, so kTwoHundred must hold
    // at least 32 for them all to be in the final's entries.
    for (int h = 0; h < 4; ++h)
        for (int j = 0; j < 8; ++j) {
            const int i = kTwoHundred.first + 8 * h + j;
            const QString place = QStringLiteral("%1").arg(j + 1, 2, 10, QLatin1Char('0'));
            // The declared mark uses the same formula as the final's entry. The heat result grows
            // by ten hundredths a place and by one a heat, so no two of the 32 are equal: h = 2
            // and j = 4 give 21.02 and place 05 in Serie_3.
            if (!sprintEntry("200", QStringLiteral("Serie_%1").arg(h + 1), i, kKey,
                             seconds(21, (i * 53) % 200), seconds(20, 60 + 10 * j + h), place,
                             error))
                return false;
        }
    return true;
}

// Sixteen teams named as when they were entered, before their members' names changed.
bool relay(QString* error)
{
    if (!eventRow("posta", "Posta 4x100", "Final_A", QStringLiteral("Manual"), error))
        return false;
    Insert team("posta_tor_atl", {"id_pru", "id_tor", "id_atl_1", "id_atl_2", "id_atl_3",
                                  "id_atl_4", "Nombre", "Club", "mejor_marca"});
    // Each team takes four consecutive athletes, so nobody runs in two teams; a remainder below
    // four would be left out. For t = 3 the members start at first + 12, the team is Equipo 4 of
    // CLU3 and its mark is 40.90.
    for (int t = 0; t < kRelayMembers.count / 4; ++t) {
        const int m = kRelayMembers.first + 4 * t;
        if (!team({eventKey("Posta 4x100", kElectronic, "Final_A"), kKey, athleteKey(m),
                   athleteKey(m + 1), athleteKey(m + 2), athleteKey(m + 3),
                   QStringLiteral("Equipo %1").arg(t + 1), QStringLiteral("CLU%1").arg(t),
                   seconds(40, 30 * t)},
                  error))
            return false;
    }
    return true;
}

// Through the entry road, as the entries window enters them; then scored.
bool decathlon(QString* error)
{
    // Registration precedes the first recordEntry call, since the entries made below are for a
    // combined event.
    combined::registerServices();
    for (int i = kDecathletes.first; i < kDecathletes.end(); ++i) {
        const entries::EntryOutcome out =
            entries::recordEntry(entryRequest(i, QStringLiteral("Decathlon"), {}));
        if (!out.written()) {
            *error =
                QStringLiteral("decathlon entry: ") + shell::spanishTexts(out.notices).join(u' ');
            return false;
        }
    }
    // Points run from 600 to 899 and are stored as text: rowid 1234 gives 634. The pattern takes
    // keys that continue after kDecathlon with a hyphen, so a row keyed by kDecathlon alone keeps
    // its points. Table names can't be bound as parameters, hence the concatenation of these fixed
    // names.
    for (const char* table : {"velocidad_medio_fondo_fondo_tor_atl", "obstaculo_tor_atl",
                              "salto_tor_atl", "lanzamiento_tor_atl"})
        if (!platform::execSql(QStringLiteral("UPDATE ") + QLatin1String(table) +
                                   QStringLiteral(" SET puntos = CAST(600 + rowid % 300 AS TEXT) "
                                                  "WHERE id_pru LIKE ? || '-%'"),
                               {kDecathlon}, error))
            return false;
    // Has to come after the loop, which also writes points in salto_tor_atl and could otherwise
    // fill them again. It leaves the long jump with marks from 6.50 to 6.89 and a single space for
    // points; rowid 85 gets 6.55.
    return platform::execSql(QStringLiteral("UPDATE salto_tor_atl SET marca = printf('6.%02d', "
                                            "50 + rowid % 40), puntos = ' ' WHERE id_pru = ?"),
                             {kDecathlonLongJump}, error);
}

// A 1500 m whose rows a repair brings into line with the tournament.
bool fifteenHundred(QString* error)
{
    if (!eventRow("velocidad_medio_fondo_fondo", "1500", "Final_A", {}, error))
        return false;
    for (int i = kFifteenHundred.first; i < kFifteenHundred.end(); ++i) {
        const int n = i - kFifteenHundred.first;
        // The first four rows carry another tournament's key, the next three this one's in lower
        // case, and the rest the right key. All share the same id_pru, so seven rows are out of
        // line in id_tor.
        const QString tournamentKey = n < 4   ? killtest::meeting::kTournaments[3]
                                      : n < 7 ? kKey.toLower()
                                              : kKey;
        if (!sprintEntry("1500", "Final_A", i, tournamentKey, seconds(230, i * 7), {}, {}, error))
            return false;
    }
    return true;
}

// The 400 m's final with every mark in and no place yet.
bool fourHundred(QString* error)
{
    if (!eventRow("velocidad_medio_fondo_fondo", "400", "Final_A", kElectronic, error))
        return false;
    for (int i = kFourHundred.first; i < kFourHundred.end(); ++i) {
        const int n = i - kFourHundred.first;
        // Runners 5, 22, 39 and so on get DNF, so the marks are not all numbers. The others spread
        // over 46.00 to 48.99 out of order, without ties within 300 runners; n = 11 gives 46.19.
        const QString mark = n % 17 == 5 ? QStringLiteral("DNF") : seconds(46, (n * 29) % 300);
        if (!sprintEntry("400", "Final_A", i, kKey, seconds(46, n * 7), mark, {}, error))
            return false;
    }
    return true;
}

// The high jump: jumper n clears bars 1 .. 2 + n % 6 at the first attempt and fails
// three times at the next; his mark is the last bar cleared.
bool highJump(QString* error)
{
    // columns and values are matched by position, so whatever is appended to one needs its partner
    // in the other. The bars past kBarsUsed are given blank heights.
    QStringList columns{"id_pru", "ser_semi_final", "nombre", "categoria", "secuencia"};
    QVariantList values{eventKey("Alto", {}, "Final_A"), "Final_A", "Alto", "Mayores", "X"};
    for (int h = 1; h <= results::kHeights; ++h) {
        columns << QStringLiteral("Alt_%1").arg(h);
        values << (h <= kBarsUsed ? barHeight(h) : QString(""));
    }
    Insert event("salto", columns);
    if (!event(values, error))
        return false;
    columns = QStringList{"id_pru", "id_atl", "id_tor", "Club", "mejor_marca", "marca"};
    for (int p = 0; p < results::kVerticalAttempts; ++p)
        columns << results::verticalAttemptColumn(p);
    Insert entry("salto_tor_atl", columns);
    for (int i = kHighJumpers.first; i < kHighJumpers.end(); ++i) {
        // Gives 2 to 7 bars cleared, with the failures one bar higher, so kBarsUsed must be at
        // least 8 for every failed bar to have a height.
        const int cleared = 2 + (i - kHighJumpers.first) % 6;
        values = {eventKey("Alto", {}, "Final_A"),     athleteKey(i), kKey,
                  QStringLiteral("CLU%1").arg(i % 40), "2.10",        barHeight(cleared)};
        // Attempts lie flat, three to a bar, in the order the columns were added. With two bars
        // cleared, p = 0 and p = 3 hold O, p = 6 to 8 hold X, and the others a space.
        for (int p = 0; p < results::kVerticalAttempts; ++p) {
            const int h = p / 3 + 1;
            values << (h <= cleared ? (p % 3 == 0 ? "O" : " ") : h == cleared + 1 ? "X" : " ");
        }
        if (!entry(values, error))
            return false;
    }
    return true;
}

// Through the entry road, then the marks of the sub-events their sheet named.
bool festival(QString* error)
{
    for (int i = kFestivalAthletes.first; i < kFestivalAthletes.end(); ++i) {
        entries::EntryRequest r = entryRequest(i, QStringLiteral("Festithlon"), {});
        // Category and mark replace the defaults from entryRequest, so they must be set before the
        // request is recorded.
        r.event.category = QStringLiteral("U14");
        r.mark = QStringLiteral("3000");
        const entries::EntryOutcome out = entries::recordEntry(r);
        if (!out.written()) {
            *error =
                QStringLiteral("festival entry: ") + shell::spanishTexts(out.notices).join(u' ');
            return false;
        }
        // The same update is tried on each of the three tables, which spares a lookup of where a
        // sub-event is kept. Where the key matches no row, the UPDATE changes nothing and is not
        // an SQL error.
        for (const QString& sub : festivalMarked(i))
            for (const char* table :
                 {"velocidad_medio_fondo_fondo_tor_atl", "salto_tor_atl", "lanzamiento_tor_atl"})
                if (!platform::execSql(QStringLiteral("UPDATE ") + QLatin1String(table) +
                                           QStringLiteral(" SET mejor_marca = '5.00' WHERE "
                                                          "id_pru = ? AND id_atl = ?"),
                                       {festivalSubEvent(sub), athleteKey(i)}, error))
                    return false;
    }
    return true;
}

} // namespace

QString festivalSubEvent(const QString& subEvent)
{
    return kFestival + u'-' + subEvent + QStringLiteral("-Final_A");
}

// i is the athlete's index, not his position in the festival range: 42 also has Bala, 43 only the
// first two.
QStringList festivalMarked(int i)
{
    QStringList named{QStringLiteral("80"), QStringLiteral("Largo")};
    if (i % 3 == 0)
        named << QStringLiteral("Bala");
    return named;
}

// Bars count from 1 and rise by 4 cm from 1.80, so bar 7 is 2.04. centimetresAdded shifts the
// result: bar 3 with 1 added is 1.89.
QString barHeight(int h, int centimetresAdded)
{
    const int cm = 180 + 4 * (h - 1) + centimetresAdded;
    return QStringLiteral("%1.%2").arg(cm / 100).arg(cm % 100, 2, 10, QLatin1Char('0'));
}

QString athleteKey(int i)
{
    return QStringLiteral("ARG-%1").arg(40000000 + i);
}

// Surnames repeat every ten athletes, and the index keeps the full names distinct: 13 is Domínguez
// 13, Juan.
QString athleteName(int i)
{
    return QStringLiteral("%1 %2, Juan").arg(text(kNames[i % 10])).arg(i);
}

QString bibOf(int i)
{
    return QString::number(500 + i);
}

// Joins tournament, category, sex, event, timing and round with hyphens, category and sex being
// fixed. An empty timing drops its segment along with the hyphen, so the high jump's key ends in
// Alto-Final_A and a 200 m heat's in 200-Electronico-Serie_2.
QString eventKey(const QString& event, const QString& timing, const QString& round)
{
    return QStringList{kKey, QStringLiteral("Mayores"), QStringLiteral("M"), event}.join(u'-') +
           (timing.isEmpty() ? QString() : u'-' + timing) + u'-' + round;
}

heats::HeatEvent heatEvent(const QString& event, const QString& type, const QString& timing)
{
    heats::HeatEvent e;
    e.selection = {kKey,   QStringLiteral("Mayores"), QStringLiteral("M"), event,
                   timing, !timing.isEmpty()};
    e.eventType = type;
    e.tournamentName = kName;
    e.tournamentStart = kStart;
    e.teamLevel = QStringLiteral("Club");
    e.profile = QStringLiteral("Administrador");
    return e;
}

// Both the row written by fill and the requests built by entryRequest come from here, which keeps
// the two in agreement.
tournaments::Tournament tournament()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kKey;
    t.nombre = kName;
    t.lugar = QStringLiteral("BUE");
    t.pais = QStringLiteral("ARG");
    t.inicio = kStart;
    t.fin = QStringLiteral("11/05/2025");
    t.tipo_nivel = QStringLiteral("Nacional");
    t.tipo_equipo = QStringLiteral("Club");
    t.controlpista = kElectronic;
    t.mayores = true;
    // After the two heading lines comes one event to a line, as category, sex, event and timing in
    // capitals, each line closed by a hyphen and CRLF.
    t.Pruebas = QStringLiteral(" PRUEBAS DEL Copa Programa\r\n---------------------------\r\n"
                               "MAYORES-M-100-ELECTRONICO-\r\nMAYORES-M-200-ELECTRONICO-\r\n"
                               "MAYORES-M-POSTA 4X100-ELECTRONICO-\r\n"
                               "MAYORES-M-1500-ELECTRONICO-\r\n");
    return t;
}

entries::EntryRequest entryRequest(int i, const QString& event, const QString& timing)
{
    entries::EntryRequest r;
    // Comes first so that the values set below stand over anything it fills in.
    entries::fillFromTournament(r, tournament());
    r.event.category = QStringLiteral("Mayores");
    r.event.sex = QStringLiteral("M");
    r.event.event = event;
    r.event.timing = timing;
    r.event.timingShown = !timing.isEmpty();
    r.profile = QStringLiteral("Administrador");
    r.athleteKey = athleteKey(i);
    r.name = athleteName(i);
    r.bib = bibOf(i);
    r.mark = event == QLatin1String("Decathlon") ? QStringLiteral("7000") : QStringLiteral("7.10");
    r.club = QStringLiteral("CLU%1").arg(i % 40);
    r.asociacion = QStringLiteral("ASO%1").arg(i % 8);
    r.federacionpro = QStringLiteral("FP%1").arg(i % 4);
    r.federacionnac = QStringLiteral("ARG");
    r.age = QStringLiteral("30");
    r.sex = QStringLiteral("M");
    r.notices = false;
    return r;
}

// Starts from the first member's request, so the team keeps his club, association and federations.
// His own key and bib are cleared, because the four members identify the team instead.
entries::EntryRequest teamRequest(const QString& event, const std::array<int, 4>& members)
{
    entries::EntryRequest r = entryRequest(members[0], event, kElectronic);
    r.athleteKey.clear();
    r.bib.clear();
    r.mark = QStringLiteral("3.10.50");
    // Only the first four of the eight places are filled, with the members' keys; the rest stay
    // empty variants.
    std::array<QVariant, 8> names;
    for (int m = 0; m < 4; ++m) {
        r.members[m] = athleteKey(members[m]);
        names[m] = r.members[m];
    }
    r.name = entries::teamName(names);
    return r;
}

bool fill(QString* error)
{
    Insert row("torneo",
               {"id_tor", "nombre", "lugar", "pais", "inicio", "fin", "mayores", "tipo_nivel",
                "tipo_equipo", "Automatico", "controlpista", "Prueba_del_Torneo"});
    const tournaments::Tournament t = tournament();
    // The && chain stops at the first step that fails, which leaves that step's message in error.
    // Rows written before it are not undone here. The order matters for the athletes, who are in
    // place before any event enters them.
    return row({t.id_tor, t.nombre, t.lugar, t.pais, t.inicio, t.fin, "X", t.tipo_nivel,
                t.tipo_equipo, "X", t.controlpista, t.Pruebas},
               error) &&
           athletes(error) && hundred(error) && twoHundred(error) && relay(error) &&
           decathlon(error) && fifteenHundred(error) && fourHundred(error) && highJump(error) &&
           festival(error);
}

} // namespace killtest::programme
