/*
 * Builds the database rows that results report tests read: a small track meeting, a larger one
 * with more event families, and a road race. `entry` and `eventRow` put the key columns first and
 * hand over to `insertRow`, which composes the INSERT for `exec`. An event and its entries are
 * tied together by the same id_pru text. Nothing is filled on its own: a test calls the fill it
 * needs and takes the matching Tournament from `track`, `everyFamily` or `roadRace`.
 * `fillEveryFamily` runs `fillTrack` first, while `fillRoadRace` stands alone under T2.
 */
#pragma once

// Two small tournaments in the database for the results report: a track meeting of
// Paraguay (flat-race heats with wind, a relay of six and one of four, a horizontal and a
// vertical jump with their series, a decathlon) and a road race.
#include "ReportsFixture.h"
#include "tournaments/Tournament.h"

namespace testing_support {

class ResultsReportTest : public ReportsTest {
protected:
    // The name is a QVariant so that a null can be stored, as for A4. Day, month and year go into
    // three separate text columns.
    static void athlete(const QString& id, const QVariant& name, const QString& sex,
                        const QString& day, const QString& month, const QString& year)
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\") VALUES (?,?,?,?,?,?)",
             {id, name, sex, day, month, year});
    }

    // A row of `table` with the columns of `values` after the given key columns.
    static void insertRow(const QString& table, QStringList columns, QVariantList params,
                          const QVariantMap& values)
    {
        // Columns and parameters grow in the same pass, which keeps each value under its own
        // column whatever order the map yields. A key column must not appear in `values` too, or
        // the statement would name it twice.
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << '"' + it.key() + '"';
            params << it.value();
        }
        // One placeholder is written per parameter: two keys and three values give five. Table and
        // column names are spliced into the text rather than bound, so they have to be plain
        // literals from this fixture.
        exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns.join(", "), QStringList(params.size(), "?").join(", ")),
             params);
    }
    // An entry of `table` in heat `key` of tournament `tor`.
    static void entry(const QString& table, const QString& key, const QString& tor,
                      const QVariantMap& values)
    {
        insertRow(table, {"id_pru", "id_tor"}, {key, tor}, values);
    }
    // A track-meeting entry's team codes, unless `values` gives its own.
    static QVariantMap teams(QVariantMap values)
    {
        // The test is on the presence of the key, not on its value, so a null given by the caller
        // survives: A2's heat entry keeps a null federacionnac instead of getting "PAR". Keys are
        // case-sensitive, so an override has to be spelled exactly as here.
        for (const auto& [column, code] :
             {std::pair{"Club", "CLU"}, std::pair{"federacionpro", "FPC"},
              std::pair{"federacionnac", "PAR"}})
            if (!values.contains(column))
                values.insert(column, code);
        return values;
    }
    // Event rows have no id_tor column filled; the tournament shows only as the prefix of the key,
    // such as "T1-". Entries carry both.
    static void eventRow(const QString& table, const QString& key, const QVariantMap& values)
    {
        insertRow(table, {"id_pru"}, {key}, values);
    }

    static tournaments::Tournament tournament(const QString& id, const QString& name,
                                              const QString& country, const QString& day)
    {
        tournaments::Tournament t;
        t.exists = true;
        t.id_tor = id;
        t.nombre = name;
        // The venue code hangs on the id: T1 gets "ASU" and any other id gets "ROS", so a third
        // tournament would share the road race's venue.
        t.lugar = id == "T1" ? "ASU" : "ROS";
        t.pais = country;
        t.inicio = day;
        // Start and end are the same day here; `track` overwrites the end to make a two-day
        // meeting.
        t.fin = day;
        t.controlpista = "Electronico";
        return t;
    }
    static tournaments::Tournament track()
    {
        tournaments::Tournament t = tournament("T1", "Copa Asunción", "PAR", "01/03/2024");
        t.fin = "02/03/2024";
        t.tipo_nivel = "Nacional";
        t.tipo_equipo = "Club";
        t.mayores = true;
        // The programme is one text, with a heading and then an event per line, each closed by "-"
        // and CRLF. It names events in capitals and without heats: the single line
        // MAYORES-M-100-ELECTRONICO- stands for both Serie_2 and Serie_10 below.
        t.Pruebas = "PRUEBAS DEL TORNEO \r\nMAYORES-M-100-ELECTRONICO-\r\nMAYORES-M-100-MANUAL-\r\n"
                    "MAYORES-M-POSTA 4X100-ELECTRONICO-\r\nMAYORES-M-LARGO-\r\n"
                    "MAYORES-F-ALTO-\r\nMAYORES-M-DECATHLON-\r\n";
        return t;
    }
    static tournaments::Tournament roadRace()
    {
        tournaments::Tournament t = tournament("T2", "Maratón del Río", "ARG", "05/05/2024");
        t.tipo_nivel = "Local";
        t.tipo_equipo = "Asociación";
        t.otr = true;
        // Unlike the track programme, this one has no heading line, so the first line is already
        // an event.
        t.Pruebas = "F-GENERAL-F-10 KMS MARATHON-ELECTRONICO-\r\n";
        return t;
    }
    static void tournamentRow(const tournaments::Tournament& t)
    {
        // Thirteen columns take twelve parameters, because Automatico is the literal 'X' between
        // tipo_equipo and the programme. Booleans are stored as "X" or "-". Fields of the
        // Tournament that are not listed here do not reach the database, so a test that depends on
        // another one must add it in both places.
        exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, tipo_nivel, "
             "tipo_equipo, Automatico, Prueba_del_Torneo, controlpista, mayores, otr) "
             "VALUES (?,?,?,?,?,?,?,?,'X',?,?,?,?)",
             {t.id_tor, t.nombre, t.lugar, t.pais, t.inicio, t.fin, t.tipo_nivel, t.tipo_equipo,
              t.Pruebas, t.controlpista, t.mayores ? "X" : "-", t.otr ? "X" : "-"});
    }

    void fillTrack()
    {
        tournamentRow(track());
        // The entries cover different association cases: ASU has a name, ITA has a row with an
        // empty name, XYZ (used by A2) has no row, and A4's entry gives no association.
        exec("INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('ASU', 'Central'), "
             "('ITA', '')");
        athlete("A1", "Gómez, Juan", "M", "05", "03", "1998");
        athlete("A2", "Benítez, Luis", "M", "17", "11", "2001");
        athlete("A3", "Acosta, Raúl", "M", "02", "02", "2000");
        // A null name, as opposed to an empty one, reaches the report through A4's entry in the
        // manual 100.
        athlete("A4", QVariant(), "M", "09", "09", "1999");
        athlete("F1", "Duarte, Ana", "F", "21", "06", "2002");
        // Ten relay runners with distinct birth dates: R1 is born on 01/01/1991 and R10 on
        // 10/01/2000. The day is padded to two digits to match the other athletes.
        for (int i = 1; i <= 10; ++i)
            athlete(QString("R%1").arg(i), QString("Relevo %1").arg(i), "M",
                    QString::number(i).rightJustified(2, '0'), "01", QString::number(1990 + i));

        const QString v = "velocidad_medio_fondo_fondo";
        // The heat numbers 2 and 10 are chosen so that text order and numeric order differ:
        // compared as text, Serie_10 comes before Serie_2.
        const QString heat2 = "T1-Mayores-M-100-Electronico-Serie_2";
        const QString heat10 = "T1-Mayores-M-100-Electronico-Serie_10";
        const QString manual = "T1-Mayores-M-100-Manual-Final_A";
        eventRow(v, heat2,
                 {{"nombre", "100"},
                  {"fecha", "01/03/2024"},
                  {"hora", "14.30"},
                  {"viento", "+1.2"},
                  {"temperatura", "25"},
                  {"humedad", "60"},
                  {"presion", "1013"},
                  {"marca_planilla", "Serie rápida"},
                  {"parciales", "60m: 6.70"}});
        // This heat has a name and nothing else, so date, time, wind and the other details are
        // absent, in contrast with the fully described heat above.
        eventRow(v, heat10, {{"nombre", "100"}});
        // The hour has no leading zero, so as text "9.05" sorts after "14.30", although it is the
        // earlier time.
        eventRow(v, manual, {{"nombre", "100"}, {"fecha", "02/03/2024"}, {"hora", "9.05"}});
        // Entry tables carry the event table's name plus "_tor_atl"; the same pattern holds for
        // the other families.
        const QString e = v + "_tor_atl";
        entry(e, heat2, "T1",
              teams({{"id_atl", "A1"},
                     {"numero", "12"},
                     {"asociacion", "ASU"},
                     {"marca", "10.52"},
                     {"puesto", "01"},
                     {"Andanivel", 4}}));
        // This entry gathers the awkward values of the heat: a null nationality, a nine-letter
        // club code, an association without a row and a remark.
        entry(e, heat2, "T1",
              teams({{"id_atl", "A2"},
                     {"federacionnac", QVariant()},
                     {"numero", "7"},
                     {"Club", "ABCDEFGHI"},
                     {"asociacion", "XYZ"},
                     {"marca", "10.61"},
                     {"puesto", "02"},
                     {"Andanivel", 5},
                     {"observacion", "R"}}));
        entry(e, heat10, "T1",
              teams({{"id_atl", "A3"},
                     {"numero", "30"},
                     {"asociacion", "ITA"},
                     {"marca", "10.90"},
                     {"puesto", "01"},
                     {"Andanivel", 3}}));
        entry(e, manual, "T1",
              teams({{"id_atl", "A4"}, {"numero", "41"}, {"marca", "11.2"}, {"puesto", "01"}}));

        const QString relay = "T1-Mayores-M-Posta 4x100-Electronico-Final_A";
        eventRow("posta", relay, {{"nombre", "Posta 4x100"}, {"fecha", "02/03/2024"}});
        // Relay entries name their members in id_atl_1 to id_atl_6 and have no id_atl. This team
        // fills all six places; the next one fills four and leaves the last two columns out of its
        // INSERT. Between them they use R1 to R10 once each.
        entry("posta_tor_atl", relay, "T1",
              teams({{"id_atl_1", "R1"},
                     {"id_atl_2", "R2"},
                     {"id_atl_3", "R3"},
                     {"id_atl_4", "R4"},
                     {"id_atl_5", "R5"},
                     {"id_atl_6", "R6"},
                     {"numero", "1"},
                     {"Nombre", "/Equipo A"},
                     {"asociacion", "ASU"},
                     {"marca", "40.10"},
                     {"puesto", "01"},
                     {"Andanivel", 3}}));
        entry("posta_tor_atl", relay, "T1",
              teams({{"id_atl_1", "R7"},
                     {"id_atl_2", "R8"},
                     {"id_atl_3", "R9"},
                     {"id_atl_4", "R10"},
                     {"numero", "2"},
                     {"Nombre", "/Equipo B"},
                     {"marca", "41.00"},
                     {"puesto", "02"},
                     {"Andanivel", 4}}));

        const QString longJump = "T1-Mayores-M-Largo-Final_A";
        eventRow(
            "salto", longJump,
            {{"nombre", "Largo"}, {"fecha", "01/03/2024"}, {"hora", "16.00"}, {"secuencia", "X"}});
        // The figures agree with one another: of 7.10, X and 7.45 the best is 7.45, which is
        // repeated in cla and marca, and the wind of that jump, +1.2, is repeated in vie_cla and
        // viento. The failed second attempt has no wind, and later attempts are left out. Change
        // one figure and its copies must follow.
        entry("salto_tor_atl", longJump, "T1",
              teams({{"id_atl", "A1"},
                     {"numero", "12"},
                     {"asociacion", "ASU"},
                     {"marca", "7.45"},
                     {"puesto", "01"},
                     {"viento", "+1.2"},
                     {"pri", "7.10"},
                     {"seg", "X"},
                     {"ter", "7.45"},
                     {"cla", "7.45"},
                     {"cua", "7.30"},
                     {"vie_pri", "+0.5"},
                     {"vie_ter", "+1.2"},
                     {"vie_cla", "+1.2"},
                     {"vie_cua", "-0.3"}}));
        // A placed athlete with a mark but no attempts, so the series columns are missing for one
        // row of an event that has them for another.
        entry("salto_tor_atl", longJump, "T1",
              teams({{"id_atl", "A2"}, {"numero", "7"}, {"marca", "7.10"}, {"puesto", "02"}}));

        const QString highJump = "T1-Mayores-F-Alto-Final_A";
        QVariantMap bars{{"nombre", "Alto"}, {"secuencia", "X"}, {"fecha", "02/03/2024"}};
        const char* heights[] = {"1.60", "1.65", "1.70", "1.73"};
        // All eighteen height columns are written, the first four with values and the rest as
        // empty strings, not nulls. The `h <= 4` test also guards the array: h = 4 reads
        // heights[3], "1.73", and h = 5 must not read further.
        for (int h = 1; h <= 18; ++h)
            bars.insert(QString("Alt_%1").arg(h), h <= 4 ? heights[h - 1] : "");
        eventRow("salto", highJump, bars);
        // Attempt columns are Alt_<height>_<attempt>. Here 1.60 is cleared at the first try, 1.65
        // at the second and 1.70 at the third after a pass and an empty cell, then 1.73 is missed
        // three times, which is why the mark is 1.70.
        entry("salto_tor_atl", highJump, "T1",
              teams({{"id_atl", "F1"},
                     {"numero", "5"},
                     {"asociacion", "ASU"},
                     {"marca", "1.70"},
                     {"puesto", "01"},
                     {"Alt_1_1", "O"},
                     {"Alt_2_1", "X"},
                     {"Alt_2_2", "O"},
                     {"Alt_3_1", "-"},
                     {"Alt_3_2", ""},
                     {"Alt_3_3", "O"},
                     {"Alt_4_1", "X"},
                     {"Alt_4_2", "X"},
                     {"Alt_4_3", "X"}}));

        const QString decathlon = "T1-Mayores-M-Decathlon";
        // The combined entry hangs on a key without a heat, and no event row is written for that
        // key. The sub-events extend it with their own name and heat and live in the tables of
        // their own family.
        entry("combinadas_tor_atl", decathlon, "T1",
              teams({{"id_atl", "A3"},
                     {"numero", "30"},
                     {"asociacion", "ASU"},
                     {"nombre", "Decathlon"},
                     {"marca_planilla", "Dos días"}}));
        // The timing is held in the crono column, because a sub-event's key has no Electronico or
        // Manual part as the plain 100 has. The combinada column names the parent event.
        eventRow(v, decathlon + "-100-Final_A",
                 {{"nombre", "100"},
                  {"combinada", "Decathlon"},
                  {"crono", "Manual"},
                  {"fecha", "01/03/2024"},
                  {"hora", "10.00"}});
        // The points belong to the sub-event's entry; the decathlon entry above carries neither
        // points nor a mark.
        entry(e, decathlon + "-100-Final_A", "T1",
              teams({{"id_atl", "A3"},
                     {"numero", "30"},
                     {"marca", "11.0"},
                     {"puesto", "01"},
                     {"puntos", "861"}}));
    }

    // The track meeting with every other family of events the report prints: a hurdles
    // final and a 200 with ties and the codes "DNF", "DQ" and "DNS", a throw and a triple
    // jump with series holding empty, "X", "-" and zero attempts, a pole vault with its
    // heights, a high jump without sequences, a relay disqualified with an unknown member, a
    // heptathlon with a vertical sub-event. The throw also holds an athlete entered twice
    // (under another tournament too) and one whose tournament has no row.
    static tournaments::Tournament everyFamily()
    {
        tournaments::Tournament t = track();
        // Appending works because the text from `track` already ends in CRLF. `fillEveryFamily`
        // stores its torneo row from `track`, so the longer programme exists only in the object
        // returned here.
        t.Pruebas += "MAYORES-M-200-ELECTRONICO-\r\nMAYORES-M-BALA-\r\nMAYORES-M-ALTO-\r\n"
                     "MAYORES-M-POSTA 4X400-ELECTRONICO-\r\nMAYORES-F-100 C/V-ELECTRONICO-\r\n"
                     "MAYORES-F-TRIPLE-\r\nMAYORES-F-GARROCHA-\r\nMAYORES-F-HEPTATHLON-\r\n";
        return t;
    }
    void fillEveryFamily()
    {
        // This brings in T1, the associations and the athletes reused below. A test that called
        // both fills would insert all of those rows twice.
        fillTrack();
        // T0 has only an id and a name; it exists to own A1's second throw entry.
        exec("INSERT INTO torneo (id_tor, nombre) VALUES ('T0', 'Anterior')");
        athlete("F2", "Ferreira, Eva", "F", "11", "04", "2003");
        athlete("F3", "Ibáñez, Sol", "F", "30", "12", "1999");
        athlete("F4", "Núñez, Lía", "F", "01", "01", "2004");

        const QString v = "velocidad_medio_fondo_fondo";
        const QString e = v + "_tor_atl";
        const QString twoHundred = "T1-Mayores-M-200-Electronico-Final_A";
        eventRow(
            v, twoHundred,
            {{"nombre", "200"}, {"fecha", "02/03/2024"}, {"hora", "15.10"}, {"viento", "-0.4"}});
        // Each runner is a separate case: A1 and A2 share place 01 on equal marks, A3 has the code
        // in both mark and place, A4 has a mark of "0" and a null place, and R1 has an empty mark
        // with neither place nor lane.
        const struct {
            const char* id;
            QVariant mark, place, lane;
        } runners[] = {{"A1", "21.50", "01", 3},
                       {"A2", "21.50", "01", 4},
                       {"A3", "DNS", "DNS", 5},
                       {"A4", "0", QVariant(), 6},
                       {"R1", "", QVariant(), QVariant()}};
        // The bib is the id without its first letter, so A1 and R1 both run with "1". Rows have to
        // be told apart by athlete, not by bib.
        for (const auto& r : runners)
            entry(e, twoHundred, "T1",
                  teams({{"id_atl", r.id},
                         {"numero", QString(r.id).mid(1)},
                         {"marca", r.mark},
                         {"puesto", r.place},
                         {"Andanivel", r.lane}}));

        const QString hurdles = "T1-Mayores-F-100 C/V-Electronico-Final_A";
        eventRow("obstaculo", hurdles,
                 {{"nombre", "100 C/V"},
                  {"fecha", "01/03/2024"},
                  {"hora", "11.00"},
                  {"viento", "+2.3"},
                  {"altura", "0.84"},
                  {"marca_planilla", "Viento a favor"}});
        // The rows are not inserted in result order: the two athletes tied on 13.50 stand first
        // and last, with a DNF and a DQ between them. Only the disqualified one has a remark.
        const struct {
            const char* id;
            QVariant mark, place, lane, remark;
        } hurdlers[] = {{"F1", "13.50", "01", 4, QVariant()},
                        {"F2", "DNF", "DNF", 5, QVariant()},
                        {"F3", "DQ", "DQ", 3, "R"},
                        {"F4", "13.50", "01", 6, QVariant()}};
        for (const auto& r : hurdlers)
            entry("obstaculo_tor_atl", hurdles, "T1",
                  teams({{"id_atl", r.id},
                         {"numero", QString(r.id).mid(1) + "0"},
                         {"asociacion", "ASU"},
                         {"marca", r.mark},
                         {"puesto", r.place},
                         {"Andanivel", r.lane},
                         {"observacion", r.remark}}));

        const QString shot = "T1-Mayores-M-Bala-Final_A";
        eventRow("lanzamiento", shot,
                 {{"nombre", "Bala"},
                  {"fecha", "01/03/2024"},
                  {"hora", "17.00"},
                  {"secuencia", "X"},
                  {"peso", "7.260"}});
        // The tournament is a parameter, so the same shot event can hold entries of T1, T0 and T9.
        // The map is taken by value, so adding id_atl changes only the local copy.
        const auto throwEntry = [&](const QString& id, const QString& tor, QVariantMap values) {
            values.insert("id_atl", id);
            entry("lanzamiento_tor_atl", shot, tor, teams(values));
        };
        // The best of the first three attempts, 15.20, is repeated in cla and marca. The last
        // three attempts hold "-", an empty string and "0", three different ways of having no
        // distance.
        throwEntry("A1", "T1",
                   {{"numero", "12"},
                    {"marca", "15.20"},
                    {"puesto", "01"},
                    {"pri", "14.00"},
                    {"seg", "X"},
                    {"ter", "15.20"},
                    {"cla", "15.20"},
                    {"cua", "-"},
                    {"qui", ""},
                    {"sex", "0"}});
        // Same athlete and same event key as the entry above, differing in id_tor. A query that
        // matched on id_pru and athlete alone would return both, and 9.99 would show up beside
        // 15.20.
        throwEntry("A1", "T0", {{"numero", "99"}, {"marca", "9.99"}, {"pri", "9.99"}});
        // Ties with A1 on mark and place, but by another route: the first attempt is "0.00", the
        // third is not stored at all, and the last three are fouls.
        throwEntry("A2", "T1",
                   {{"numero", "7"},
                    {"marca", "15.20"},
                    {"puesto", "01"},
                    {"pri", "0.00"},
                    {"seg", "15.20"},
                    {"cla", "15.20"},
                    {"cua", "X"},
                    {"qui", "X"},
                    {"sex", "X"}});
        throwEntry("A3", "T1", {{"numero", "30"}, {"marca", "DNS"}, {"puesto", "DNS"}});
        throwEntry("A4", "T1",
                   {{"numero", "41"},
                    {"marca", "DQ"},
                    {"puesto", "DQ"},
                    {"pri", "X"},
                    {"seg", "X"},
                    {"ter", "X"},
                    {"cla", "X"}});
        // No torneo row has the id T9, so an inner join with torneo loses this entry while an
        // outer join keeps it with null tournament columns.
        throwEntry("R1", "T9", {{"numero", "1"}, {"marca", "12.00"}, {"pri", "12.00"}});

        const QString highJump = "T1-Mayores-M-Alto-Final_A";
        // Neither secuencia nor any height is set on this event, although its entry below stores
        // an "O" for the first height. The men's key differs from the women's high jump of
        // `fillTrack` in the sex and so does not collide with it.
        eventRow("salto", highJump, {{"nombre", "Alto"}, {"fecha", "02/03/2024"}});
        entry("salto_tor_atl", highJump, "T1",
              teams({{"id_atl", "A2"},
                     {"numero", "7"},
                     {"marca", "2.05"},
                     {"puesto", "01"},
                     {"Alt_1_1", "O"}}));

        const QString triple = "T1-Mayores-F-Triple-Final_A";
        eventRow("salto", triple,
                 {{"nombre", "Triple"}, {"fecha", "02/03/2024"}, {"secuencia", "X"}});
        // The winds cover both present and absent values: the foul and the pass have none, while
        // the fourth attempt pairs a distance of "0" with a measured wind of "0.0". The wind of
        // the best jump, +2.1, is the one copied to vie_cla and viento.
        entry("salto_tor_atl", triple, "T1",
              teams({{"id_atl", "F1"},
                     {"numero", "5"},
                     {"marca", "13.10"},
                     {"puesto", "01"},
                     {"viento", "+2.1"},
                     {"pri", "13.10"},
                     {"seg", "X"},
                     {"ter", "-"},
                     {"cla", "13.10"},
                     {"cua", "0"},
                     {"qui", ""},
                     {"vie_pri", "+2.1"},
                     {"vie_cla", "+2.1"},
                     {"vie_cua", "0.0"}}));
        // Level with F1 on mark and place but with a headwind, and with a single attempt stored.
        entry("salto_tor_atl", triple, "T1",
              teams({{"id_atl", "F3"},
                     {"numero", "8"},
                     {"marca", "13.10"},
                     {"puesto", "01"},
                     {"viento", "-0.5"},
                     {"pri", "13.10"},
                     {"cla", "13.10"},
                     {"vie_pri", "-0.5"},
                     {"vie_cla", "-0.5"}}));
        // The mark is an empty string and only the place tells that the athlete did not finish,
        // unlike the hurdles, where the code is in both columns.
        entry("salto_tor_atl", triple, "T1",
              teams({{"id_atl", "F2"}, {"numero", "6"}, {"marca", ""}, {"puesto", "DNF"}}));

        const QString pole = "T1-Mayores-F-Garrocha-Final_A";
        // Only three heights are named, the third being "0"; the other height columns are left out
        // of the INSERT, whereas the women's high jump fills them with empty strings.
        QVariantMap bars{{"nombre", "Garrocha"}, {"secuencia", "X"}, {"fecha", "01/03/2024"}};
        bars.insert("Alt_1", "3.80");
        bars.insert("Alt_2", "4.00");
        bars.insert("Alt_3", "0");
        eventRow("salto", pole, bars);
        // 3.80 is passed and 4.00 cleared at the third try, giving the mark. The cell under the
        // "0" height is an empty string.
        entry("salto_tor_atl", pole, "T1",
              teams({{"id_atl", "F4"},
                     {"numero", "9"},
                     {"marca", "4.00"},
                     {"puesto", "01"},
                     {"Alt_1_1", "-"},
                     {"Alt_2_1", "X"},
                     {"Alt_2_2", "X"},
                     {"Alt_2_3", "O"},
                     {"Alt_3_1", ""}}));
        // Mark and place hold different codes here, NM and DNS, and there are no attempts.
        entry("salto_tor_atl", pole, "T1",
              teams({{"id_atl", "F2"}, {"numero", "6"}, {"marca", "NM"}, {"puesto", "DNS"}}));

        const QString relay = "T1-Mayores-M-Posta 4x400-Electronico-Final_A";
        eventRow("posta", relay, {{"nombre", "Posta 4x400"}, {"fecha", "02/03/2024"}});
        // No athlete has the id NADIE, so the second member cannot be resolved while the other
        // three can. Those three also ran in the 4x100, so a runner may belong to several teams.
        entry("posta_tor_atl", relay, "T1",
              teams({{"id_atl_1", "R1"},
                     {"id_atl_2", "NADIE"},
                     {"id_atl_3", "R3"},
                     {"id_atl_4", "R4"},
                     {"numero", "3"},
                     {"Nombre", "/Equipo C"},
                     {"marca", "DQ"},
                     {"puesto", "DQ"},
                     {"Andanivel", 2}}));

        const QString heptathlon = "T1-Mayores-F-Heptathlon";
        // The bib of the combined entry is the whole id, "F1", while the sub-event below uses "1";
        // the two entries match by id_atl, not by bib.
        for (const char* id : {"F1", "F2"})
            entry("combinadas_tor_atl", heptathlon, "T1",
                  teams({{"id_atl", id}, {"numero", id}, {"nombre", "Heptathlon"}}));
        const QString subHigh = heptathlon + "-Alto-Final_A";
        eventRow("salto", subHigh,
                 {{"nombre", "Alto"},
                  {"combinada", "Heptathlon"},
                  {"secuencia", "X"},
                  {"fecha", "01/03/2024"},
                  {"hora", "12.00"},
                  {"Alt_1", "1.50"},
                  {"Alt_2", "1.53"}});
        // F1 spreads the second height over two columns, X and then O. F2 below writes "XO" into a
        // single attempt column, so both notations occur in one event, with equal marks, places
        // and points.
        entry("salto_tor_atl", subHigh, "T1",
              teams({{"id_atl", "F1"},
                     {"numero", "1"},
                     {"marca", "1.53"},
                     {"puesto", "01"},
                     {"puntos", "655"},
                     {"Alt_1_1", "O"},
                     {"Alt_2_1", "X"},
                     {"Alt_2_2", "O"}}));
        entry("salto_tor_atl", subHigh, "T1",
              teams({{"id_atl", "F2"},
                     {"numero", "2"},
                     {"marca", "1.53"},
                     {"puesto", "01"},
                     {"puntos", "655"},
                     {"Alt_1_1", "XO"},
                     {"Alt_2_1", "O"}}));
    }

    void fillRoadRace()
    {
        tournamentRow(roadRace());
        // Ages follow from the race year, 2024. Each birthday falls before race day, 05/05, so
        // subtracting years and counting completed years agree: 2024 - 1987 = 37 for W1. W4 would
        // be 34, inside F-30-34, but her entry marks her as special.
        athlete("W1", "Wanda Ruiz", "F", "01", "01", "1987"); // 37: F-35-39
        athlete("W2", "Xena Paz", "F", "02", "02", "1988");   // 36: F-35-39
        athlete("W3", "Yola Sosa", "F", "03", "03", "1991");  // 33: F-30-34
        athlete("W4", "Zoe Luna", "F", "04", "04", "1990");   // special class
        const QString key = "T2-F-General-F-10 kms Marathon-Electronico-Final_A";
        eventRow("marathon", key,
                 {{"nombre", "10 kms Marathon"},
                  {"crono", "Electronico"},
                  {"distancia", "10 KMS"},
                  {"fecha", "05/05/2024"},
                  {"hora", "08.00"},
                  {"temperatura", "18"}});
        // Places are text padded to three digits, against two in the track events. The winner is
        // the second row, 39:50 against 40:10, so insertion order differs from finishing order.
        const struct {
            const char* id;
            const char* bib;
            const char* mark;
            const char* place;
            const char* kind;
        } runners[] = {{"W1", "101", "40:10", "002", "General"},
                       {"W2", "102", "39:50", "001", "General"},
                       {"W3", "103", "45:00", "003", "General"},
                       {"W4", "104", "50:00", "004", "Espe"}};
        // Entries skip `teams`, because its defaults belong to the Paraguayan meeting; the codes
        // are given in full here. The runner's class, General or Espe, is stored in observacion,
        // the column that holds remarks such as "R" in the track events.
        for (const auto& r : runners)
            entry("marathon_tor_atl", key, "T2",
                  {{"id_atl", r.id},
                   {"numero", r.bib},
                   {"Club", "CLU"},
                   {"asociacion", "ROS"},
                   {"federacionpro", "FPS"},
                   {"federacionnac", "ARG"},
                   {"marca", r.mark},
                   {"puesto", r.place},
                   {"observacion", r.kind}});
    }
};

} // namespace testing_support
