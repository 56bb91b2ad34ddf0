// "Recibir Inscripciones .XLS Festival U14" and "Recibir Resultados .XLS" through the
// entries window: the festival's athletes keep the sub-events the sheet names, with their
// marks; a results sheet's rows go by the results road, never over a recorded result, and
// "Orden y puesto" places them.
#include "ImportFixture.h"

#include "catalogue/EntriesLists.h"
#include "entries/EntryService.h"
#include "entries/GridCellInput.h"
#include "platform/text/TimesPastTheTop.h"

#include "results/HeatRows.h"
#include "results/OrderAndPlace.h"
#include "signin/SignedIn.h"
#include "support/SqlRows.h"

using namespace spreadsheets_test;
using entries::FormIns;

namespace {

const QString kU14Festival = T + "-U14-F-Festithlon";

class FestivalImport : public ImportTest {
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        registered("ARG", "601", "Festi Uno", "2013", "F");
        registered("ARG", "602", "Festi Dos", "2013", "F");
        registered("ARG", "603", "Festi Tres", "2011", "F");
        registered("ARG", "604", "Festi Cuatro", "2013", "F");
    }
    // The festival sub-event entries: sub-event, athlete, seed mark.
    static QStringList festivalEntries(const QString& festival = kU14Festival)
    {
        QStringList all;
        for (const char* table : {"velocidad_medio_fondo_fondo_tor_atl", "obstaculo_tor_atl",
                                  "salto_tor_atl", "lanzamiento_tor_atl", "marcha_tor_atl"})
            all << rows(QStringLiteral("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl "
                                       "|| '|' || ifnull(mejor_marca, '<null>') FROM %1 WHERE "
                                       "substr(id_pru, 1, length(?)) = ?")
                            .arg(QString::fromLatin1(table)),
                        {festival, festival, festival});
        all.sort();
        return all;
    }
};

} // namespace

TEST_F(FestivalImport, EachAthleteKeepsTheSubEventsTheSheetNamesWithTheirMarks)
{
    FormIns w;
    w.load(meeting());
    // Before the sheet: Festi Cuatro in the festival by hand, Festi Uno in the pentathlon,
    // and a result of hers stored without a seed mark.
    testing_support::choose(w.list_Cat, "U14");
    testing_support::choose(w.list_sex, "F");
    for (const auto& [event, athlete] :
         {std::pair{"Festithlon", "ARG-604"}, std::pair{"Pentathlon", "ARG-601"}}) {
        testing_support::choose(w.List_pru, event);
        w.entryPickerCaller().athleteChosen(*entries::storedAthlete(athlete));
        w.TxTMej->setInputMask({});
        w.TxTMej->setText("2500");
        w.Rut_CmdAgr();
    }
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_tor, id_atl, marca) "
         "VALUES (?, ?, 'ARG-601', '11.00')",
         {T + "-U14-F-80-Electronico-Final_A", T});
    const QStringList others = rows("SELECT id_pru || '|' || id_atl || '|' || "
                                    "ifnull(mejor_marca, '<null>') FROM salto_tor_atl WHERE "
                                    "instr(id_pru, 'Pentathlon') > 0 ORDER BY rowid") +
                               rows("SELECT id_pru || '|' || ifnull(mejor_marca, '<null>') "
                                    "FROM velocidad_medio_fondo_fondo_tor_atl WHERE marca = "
                                    "'11.00'");
    ASSERT_EQ(messages, QStringList{});

    const QString path = workbook({
        sheetRow("U14", "F", "80", "Festi Uno", "601", "2013", "11.20"),
        sheetRow("U14", "F", "largo", "Festi Uno", "601", "2013", "4.10"),
        sheetRow("u14", "f", "Bala", "Festi Uno", "601", "2013", ""),
        sheetRow("U14", "F", "Posta 4x100", "Festi Uno", "601", "2013", "55.00"),
        sheetRow("U14", "F", "150", "Festi Tres", "603", "2011", "abc"),
        sheetRow("U16", "F", "80", "Festi Tres", "603", "2011", "11.50"),
        sheetRow("U14", "F", "Alto", "Festi Dos", "602", "2013", "1.30"),
        sheetRow("U14", "F", "Disco", "Festi Dos", "602", "2013", "20.00"),
        sheetRow("U 14", "F", "80", "Festi Dos", "602", "2013", "11.90"),
    });
    receive(w.CmdRecInsU14, path);

    // Counted entered: a row that entered its athlete or put its mark into one of her
    // sub-events; her "Posta 4x100" and Festi Tres's refused row did neither.
    const QString uno = shown(QString::fromUtf8("Festi Uno ya está Inscripto en esta prueba"));
    EXPECT_EQ(
        messages,
        (QStringList{uno, uno, uno, markRefused(7, "abc", "0000"), listNotice(kEventKey, 8, 3),
                     shown(QString::fromUtf8("Festi Dos ya está Inscripto en esta prueba")),
                     listNotice(kCategoryKey, 11, 1), closing(5, 4)}));
    QStringList kept{"80-Final_A|ARG-601|11.20", "Largo-Final_A|ARG-601|4.10",
                     "Bala-Final_A|ARG-601|", "Alto-Final_A|ARG-602|1.30",
                     "Disco-Final_A|ARG-602|20.00"};
    for (const char* sub : {"80", "150", "1200", "80 C/V", "Largo", "Alto", "Garrocha", "Bala",
                            "Disco", "Jabalina", "Martillo", "Marcha 3 Km"})
        kept << QString::fromUtf8(sub) + "-Final_A|ARG-604|";
    kept.sort();
    EXPECT_EQ(festivalEntries(), kept) << "Festi Cuatro, not on the sheet, keeps all twelve";
    EXPECT_EQ(rows("SELECT id_atl || '|' || mejor_marca FROM combinadas_tor_atl WHERE id_pru = ? "
                   "ORDER BY rowid",
                   {kU14Festival}),
              (QStringList{"ARG-604|2500", "ARG-601|11.20", "ARG-602|1.30"}));
    EXPECT_EQ(rows("SELECT id_pru || '|' || id_atl || '|' || ifnull(mejor_marca, '<null>') FROM "
                   "salto_tor_atl WHERE instr(id_pru, 'Pentathlon') > 0 ORDER BY rowid") +
                  rows("SELECT id_pru || '|' || ifnull(mejor_marca, '<null>') FROM "
                       "velocidad_medio_fondo_fondo_tor_atl WHERE marca = '11.00'"),
              others)
        << "another combined event's entries and a result stay";
}

// The entries workbook of a festival tournament names each sub-event's row as the results
// window lists it ("Festithlon-80"): received by another tournament, every athlete keeps
// the sub-events and marks the workbook lists, and nothing else.
TEST_F(FestivalImport, AFestivalTournamentsOwnWorkbookBringsBackItsSubEventMarks)
{
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecInsU14, workbook({
                                sheetRow("U14", "F", "80", "Festi Uno", "601", "2013", "11.20"),
                                sheetRow("U14", "F", "Largo", "Festi Uno", "601", "2013", "4.10"),
                                sheetRow("U14", "F", "Bala", "Festi Uno", "601", "2013", "8.50"),
                                sheetRow("U14", "F", "Alto", "Festi Dos", "602", "2013", "1.30"),
                                sheetRow("U14", "F", "Disco", "Festi Dos", "602", "2013", "20.00"),
                            }));
    ASSERT_EQ(messages.size(), 4) << messages.join('\n').toStdString();
    ASSERT_EQ(messages.back(), closing(5, 0));
    messages.clear();
    const QStringList kept = festivalEntries();
    ASSERT_EQ(kept, (QStringList{"80-Final_A|ARG-601|11.20", "Alto-Final_A|ARG-602|1.30",
                                 "Bala-Final_A|ARG-601|8.50", "Disco-Final_A|ARG-602|20.00",
                                 "Largo-Final_A|ARG-601|4.10"}));
    const QString exported = exportedEntries(w);

    FormIns other;
    other.load(trofeo(meeting()));
    acceptQuestions = true;
    receive(other.CmdRecInsU14, exported);
    // Row 2 is Festi Dos's discus, asked about under the sub-event's own name.
    const QString second =
        shell::messageText(QString::fromUtf8(kSecondRowKey), {"U14 - F - Disco - Festi Dos"});
    EXPECT_EQ(questions, QStringList{second});
    questions.clear();
    // Three rows of Festi Dos (two sub-events and the festival) and four of Festi Uno: the
    // festival entered once an athlete, by her first row; her festival row after her
    // sub-events' rows enters nothing more, and is counted apart as entered already, not
    // refused nor told so.
    const QString uno = shown(QString::fromUtf8("Festi Uno ya está Inscripto en esta prueba"));
    const QString dos = shown(QString::fromUtf8("Festi Dos ya está Inscripto en esta prueba"));
    EXPECT_EQ(messages, (QStringList{second, dos, uno, uno, closingApart(5, 0, 0, 2)}));
    EXPECT_EQ(festivalEntries(testing_support::T2 + "-U14-F-Festithlon"), kept);
}

// The database refuses the mark of the row that enters an athlete in the festival: the
// receive stops there, and the festival entry the row made goes with its mark, so that the
// row, as its notice says, entered nothing.
TEST_F(FestivalImport, ARowWhoseMarkCannotBeSavedStopsTheReceiveAndLeavesNoEntryOfIt)
{
    FormIns w;
    w.load(meeting());
    const QStringList before = state();
    exec("CREATE TEMP TRIGGER fail BEFORE UPDATE ON velocidad_medio_fondo_fondo_tor_atl "
         "WHEN NEW.mejor_marca = '11.20' BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    receive(w.CmdRecInsU14,
            workbook({sheetRow("U14", "F", "80", "Festi Uno", "601", "2013", "11.20"),
                      sheetRow("U14", "F", "Alto", "Festi Dos", "602", "2013", "1.30")}));
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    const QString reason = messages[0].section(u'(', 1).section(u')', 0, 0);
    EXPECT_TRUE(reason.startsWith("disco lleno")) << reason.toStdString();
    EXPECT_EQ(messages[0],
              shell::messageText(QString::fromUtf8("La Importación se Detuvo en la Fila %1: no se "
                                                   "pudo Guardar (%2). Antes de Ella %3 Filas "
                                                   "Inscriptas y %4 Rechazadas; ni Ella ni las "
                                                   "que la Siguen se Inscribieron."),
                                 {"3", reason, "0", "0"}));
    EXPECT_EQ(state(), before);
}

namespace {

class ResultsImport : public SeniorsImportTest {
protected:
    static tournaments::Tournament timedBy(const QString& timing)
    {
        tournaments::Tournament t = copa();
        t.controlpista = timing;
        return t;
    }

    // The results of the 400 m's athletes, in their entry order.
    static QStringList results400()
    {
        return rows("SELECT id_atl || '|' || ifnull(marca, '<null>') FROM "
                    "velocidad_medio_fondo_fondo_tor_atl WHERE instr(id_pru, '-400-') > 0 "
                    "ORDER BY rowid");
    }
};

} // namespace

TEST_F(ResultsImport, RowsAreStoredAsResultsAndPlacedByOrderAndPlace)
{
    FormIns w;
    w.load(meeting());
    // Pablo entered beforehand by an entries sheet.
    receive(w.CmdRecIns, workbook({sheetRow("Mayores", "M", "100", "Diaz Pablo", "30111222", "1990",
                                            "10.52", "42")},
                                  "inscripciones.xlsx"));
    ASSERT_EQ(messages, QStringList{closing(1, 0)});
    messages.clear();

    const QString path = workbook({
        sheetRow("Mayores", "M", "100", "Diaz Pablo", "30111222", "1990", "10.48", "7"),
        sheetRow("Mayores", "M", "100", "Sosa Bruno", "41234567", "1992", "10.5", "8"),
        sheetRow("Mayores", "M", "Posta 4x100", "Sosa Bruno", "41234567", "1992", "40.10"),
        sheetRow("Mayores", "M", "100", "Nueve Atleta", "9", "1990", ""),
        sheetRow("Mayores", "M", "100", "Cero Atleta", "10", "1990", "0"),
        sheetRow("Mayores", "M", "100", "Descalificado", "11", "1990", "DQ"),
        sheetRow("U18", "M", "100", "Diaz Pablo", "30111222", "1990", "11.00"),
        sheetRow("U 18", "M", "100", "Diaz Pablo", "30111222", "1990", "11.00"),
    });
    receive(w.CmdRecRes, path);
    EXPECT_EQ(messages,
              (QStringList{
                  shown("No se pueden importar resultados de la prueba Posta 4x100 (fila 5)"),
                  shell::messageText(
                      "La Fila %1 no se Inscribe: %2",
                      {"6", shown(QString::fromUtf8("La Celda del Resultado está Vacía"))}),
                  markRefused(8, "DQ", "99.99"),
                  shell::messageText("La Fila %1 no se Inscribe: %2",
                                     {"9", shown("La Edad del Atleta es Superior a la Edad Maxima "
                                                 "de la Categoria. Edad de Categoria Maxima "
                                                 "Permitida: 17")}),
                  listNotice(kCategoryKey, 10, 1), listNotice(kEventKey, 10, 3), closing(3, 5)}));
    EXPECT_EQ(
        entryRows("velocidad_medio_fondo_fondo_tor_atl"),
        (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-30111222|042|10.52|10.48|-|-|-|-|-",
                     "Mayores-M-100-Electronico-Final_A|ARG-41234567|8|<null>|10.74|-|-|-|-|-",
                     "Mayores-M-100-Electronico-Final_A|ARG-10||<null>|0|-|-|-|-|-"}))
        << "the entered athlete's result on his entry; a tenths result converted; bib as read";

    // "Orden y puesto" over the heat the sheet filled.
    results::HeatSelection heat;
    heat.eventType = "VELOCIDAD";
    heat.eventName = "100";
    heat.key = T + "-Mayores-M-100-Electronico-Final_A";
    heat.tournament = T;
    heat.startDate = "01/03/2026";
    const results::PlacingOutcome placed = results::placeHeat(heat);
    ASSERT_EQ(placed.result, results::PlacingOutcome::Result::Placed) << placed.error.toStdString();
    EXPECT_EQ(rows("SELECT id_atl || '|' || puesto FROM velocidad_medio_fondo_fondo_tor_atl "
                   "ORDER BY puesto"),
              (QStringList{"ARG-30111222|01", "ARG-41234567|02", "ARG-10|99"}))
        << "a zero result places after every mark";
}

namespace {

// The refusal of a results row whose athlete holds another result: the sheet's text, and
// what the timing conversion made of it when it made another text.
QString resultKept(int row, const QString& name, const QString& recorded, const QString& sheet,
                   const QString& converted = {})
{
    if (converted.isEmpty())
        return shell::messageText(
            "La Fila %1 no se Inscribe: %2 ya tiene el Resultado %3 y el Libro da %4",
            {QString::number(row), name, recorded, sheet});
    return shell::messageText("La Fila %1 no se Inscribe: %2 ya tiene el Resultado %3 y el "
                              "Libro da %4 (%5 con el Cronometraje de la Prueba)",
                              {QString::number(row), name, recorded, sheet, converted});
}

} // namespace

// A results sheet never changes a recorded result: a second sheet's other marks are refused
// naming their rows and both marks, the first sheet again passes silently, counted entered,
// and an athlete entered without a result takes the sheet's.
TEST_F(ResultsImport, ARecordedResultIsKeptAndAnotherMarkRefusedNamingItsRow)
{
    registered("ARG", "30999888", "Vera Tomas", "1991");
    FormIns w;
    w.load(timedBy("Manual"));
    const QList<QStringList> first{
        sheetRow("Mayores", "M", "400", "Diaz Pablo", "30111222", "1990", "48.5"),
        sheetRow("Mayores", "M", "400", "Sosa Bruno", "41234567", "1992", "49.0"),
    };
    receive(w.CmdRecRes, workbook(first, "primero.xlsx"));
    ASSERT_EQ(messages, QStringList{closing(2, 0)});
    ASSERT_EQ(results400(), (QStringList{"ARG-30111222|48.5", "ARG-41234567|49.0"}));
    const QStringList before = testing_support::everyRowOf(platform::Database::connection());

    messages.clear();
    receive(w.CmdRecRes,
            workbook({sheetRow("Mayores", "M", "400", "Diaz Pablo", "30111222", "1990", "47.0"),
                      sheetRow("Mayores", "M", "400", "Sosa Bruno", "41234567", "1992", "46.0")},
                     "segundo.xlsx"));
    EXPECT_EQ(messages,
              (QStringList{resultKept(3, "Diaz Pablo", "48.5", "47.0"),
                           resultKept(4, "Sosa Bruno", "49.0", "46.0"), closing(0, 2)}));
    EXPECT_EQ(testing_support::everyRowOf(platform::Database::connection()), before)
        << "nothing of the refused rows, nor anything else, changed";

    messages.clear();
    receive(w.CmdRecRes, workbook(first, "primero.xlsx"));
    EXPECT_EQ(messages, QStringList{closing(2, 0)});
    EXPECT_EQ(testing_support::everyRowOf(platform::Database::connection()), before)
        << "the same sheet again changes nothing, not even the log";

    // Tomas entered by an entries sheet, without a result: the results sheet gives it.
    messages.clear();
    receive(w.CmdRecIns,
            workbook({sheetRow("Mayores", "M", "400", "Vera Tomas", "30999888", "1991", "0.49.10")},
                     "inscripciones.xlsx"));
    ASSERT_EQ(messages, QStringList{closing(1, 0)});
    messages.clear();
    receive(w.CmdRecRes,
            workbook(first + QList<QStringList>{sheetRow("Mayores", "M", "400", "Vera Tomas",
                                                         "30999888", "1991", "48.9")},
                     "tercero.xlsx"));
    EXPECT_EQ(messages, QStringList{closing(3, 0)});
    EXPECT_EQ(results400(),
              (QStringList{"ARG-30111222|48.5", "ARG-41234567|49.0", "ARG-30999888|48.9"}));
    EXPECT_EQ(rows("SELECT mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = "
                   "'ARG-30999888'"),
              QStringList{"0.49.1"})
        << "his seed stays";
}

// One athlete's recorded result (written as the grid or the photo-finish stores it) against
// a results sheet's mark: an empty result takes the sheet's; a recorded one (a code or zero
// too) is kept, the same value, once the sheet's text is converted to the event's timing,
// passing silently; a sheet's code is refused by its format, whatever is recorded.
TEST_F(ResultsImport, TheSameResultIsTheSameValueAfterTheTimingConversion)
{
    const struct {
        const char* timing;
        const char* event;
        const char* recorded; // nullptr: Null, an entry without a result
        QString sheet;
        const char* stored; // the result after the sheet
        QString refusal;    // the row's notice
    } cases[] = {
        {"Manual", "400", nullptr, "48.5", "48.5", {}},
        {"Manual", "400", "", "48.5", "48.5", {}},
        {"Manual", "400", " ", "48.31", "48.1", {}},
        {"Manual", "400", "48.5", "48.5", "48.5", {}},
        {"Manual", "400", "48.5", "47.0", "48.5", resultKept(3, "Diaz Pablo", "48.5", "47.0")},
        {"Manual",
         "400",
         "48.5",
         "48.50",
         "48.5",
         resultKept(3, "Diaz Pablo", "48.5", "48.50", "48.3")},
        {"Electronico", "400", "48.5", "48.50", "48.5", {}},
        {"Electronico", "100", "10.74", "10.5", "10.74", {}},
        {"Electronico", "100", "10.5", "10.50", "10.5", {}},
        {"Electronico",
         "100",
         "10.5",
         "10.5",
         "10.5",
         resultKept(3, "Diaz Pablo", "10.5", "10.5", "10.74")},
        {"Manual", "400", "DNF", "48.5", "DNF", resultKept(3, "Diaz Pablo", "DNF", "48.5")},
        {"Manual", "400", "0", "48.5", "0", resultKept(3, "Diaz Pablo", "0", "48.5")},
        {"Manual", "400", "0", "0", "0", {}},
        {"Manual", "400", "48.5", "0", "48.5", resultKept(3, "Diaz Pablo", "48.5", "0")},
        {"Manual", "400", "DNF", "DNF", "DNF", markRefused(3, "DNF", "9.99.9")},
        {"Manual", "400", nullptr, "DNF", "<null>", markRefused(3, "DNF", "9.99.9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2: %3 against %4")
                         .arg(c.timing, c.event, c.recorded ? c.recorded : "<null>", c.sheet)
                         .toStdString());
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_tor, id_atl, marca) "
             "VALUES (?, ?, 'ARG-30111222', ?)",
             {QStringLiteral("%1-Mayores-M-%2-%3-Final_A").arg(T, c.event, c.timing), T,
              c.recorded ? QVariant(QString::fromUtf8(c.recorded)) : QVariant()});
        messages.clear();
        FormIns w;
        w.load(timedBy(c.timing));
        receive(w.CmdRecRes, workbook({sheetRow("Mayores", "M", c.event, "Diaz Pablo",
                                                "30111222", "1990", c.sheet)}));
        const QStringList told = c.refusal.isEmpty() ? QStringList{closing(1, 0)}
                                                     : QStringList{c.refusal, closing(0, 1)};
        EXPECT_EQ(messages, told);
        EXPECT_EQ(rows("SELECT ifnull(marca, '<null>') FROM velocidad_medio_fondo_fondo_tor_atl"),
                  QStringList{c.stored});
    }
}

// A hand-timed tournament's results sheet made from other sheets: the seed-box texts the
// entries workbook writes for an athlete without a seed are no results, refused as empty
// cells; a runner the results window marked "DNF" holds that result against the sheet's
// mark; a column formatted "0.00" holds hand times, read as the secretary typed them.
TEST_F(ResultsImport, SeedBoxTextsAreNoResultsACodeIsOneAndHandTimesShownWithHundredthsAreRead)
{
    registered("ARG", "30999888", "Vera Tomas", "1991");
    registered("ARG", "30888777", "Luna Ramon", "1993");
    const QString k400 = T + "-Mayores-M-400-Manual-Final_A";
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_tor, id_atl, marca, "
         "observacion) VALUES (?, ?, 'ARG-41234567', NULL, 'DNF'), (?, ?, 'ARG-30999888', "
         "'49.7', '-')",
         {k400, T, k400, T});
    FormIns w;
    w.load(timedBy("Manual"));
    const QString path = workbook(
        {
            sheetRow("Mayores", "M", "1500", "Diaz Pablo", "30111222", "1990", "9.99.99"),
            sheetRow("Mayores", "M", "Marcha 20 Km", "Diaz Pablo", "30111222", "1990", "9.99.99.9"),
            sheetRow("Mayores", "M", "Largo", "Diaz Pablo", "30111222", "1990", "0.00"),
            sheetRow("Mayores", "M", "400", "Sosa Bruno", "41234567", "1992", "48.5"),
            sheetRow("Mayores", "M", "400", "Vera Tomas", "30999888", "1991", ""),
            sheetRow("Mayores", "M", "400", "Luna Ramon", "30888777", "1993", ""),
            sheetRow("Mayores", "M", "100", "Luna Ramon", "30888777", "1993", ""),
        },
        "recibido.xlsx", [](platform::workbook::Sheet& sheet) {
            sheet.setNumber(7, 10, 49.7, {2, 2});
            sheet.setNumber(8, 10, 50.2, {2, 2});
            sheet.setNumber(9, 10, 11.25, {2, 2});
        });
    receive(w.CmdRecRes, path);
    const auto empty = [](int row) {
        return shell::messageText(
            "La Fila %1 no se Inscribe: %2",
            {QString::number(row), shown(QString::fromUtf8("La Celda del Resultado está Vacía"))});
    };
    EXPECT_EQ(messages, (QStringList{empty(3), empty(4), empty(5),
                                     resultKept(6, "Sosa Bruno", "DNF", "48.5"), closing(3, 4)}));
    EXPECT_EQ(rows("SELECT count(*) FROM marcha_tor_atl UNION ALL SELECT count(*) FROM "
                   "salto_tor_atl"),
              (QStringList{"0", "0"}))
        << "no seed-box text written as a result";
    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl || '|' || "
                   "ifnull(marca, '<null>') || '|' || ifnull(observacion, '<null>') FROM "
                   "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-400-Manual-Final_A|ARG-41234567|<null>|DNF",
                           "Mayores-M-400-Manual-Final_A|ARG-30999888|49.7|-",
                           "Mayores-M-400-Manual-Final_A|ARG-30888777|50.2|-",
                           "Mayores-M-100-Manual-Final_A|ARG-30888777|11.0|-"}))
        << "49.7 as recorded, 50.2 as read, 11.25 (hundredths) converted to the hand 11.0";
}

// A workbook row refused for its athlete's sex, or a results row for its empty result, is
// named as the other refusals are; the empty result is told as a result, not a best mark.
TEST_F(ResultsImport, ASexOrAnEmptyResultRefusalNamesItsRow)
{
    const QString sex = shell::messageText(
        "La Fila %1 no se Inscribe: %2",
        {"3", shown("El Sexo del Atleta no Concuerda con el Sexo de la Categoria")});
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, workbook({sheetRow("Mayores", "F", "100", "Diaz Pablo", "30111222",
                                            "1990", "10.52")},
                                  "inscripciones.xlsx"));
    EXPECT_EQ(messages, (QStringList{sex, closing(0, 1)}));

    messages.clear();
    receive(w.CmdRecRes,
            workbook({sheetRow("Mayores", "F", "100", "Diaz Pablo", "30111222", "1990", "10.48"),
                      sheetRow("Mayores", "M", "100", "Sosa Bruno", "41234567", "1992", "")}));
    EXPECT_EQ(messages,
              (QStringList{sex,
                           shell::messageText("La Fila %1 no se Inscribe: %2",
                                              {"4", shown(QString::fromUtf8(
                                                        "La Celda del Resultado está Vacía"))}),
                           closing(0, 2)}));
    EXPECT_EQ(rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl"), QStringList{});
}

// Only an event that drops a digit by hand reads a number cell at its tenths: a jump's
// "6.50" and a road race's "31.50", whose formats keep their hundredths under either
// timing, are read as shown under "Manual" too.
TEST_F(ResultsImport, ANumberCellIsReadAtItsTenthsOnlyWhereTheHandFormatDropsADigit)
{
    signin::recordSignedIn("ADMINISTRADOR", "Administrador"); // the road races listed
    tournaments::Tournament roadRaces = timedBy("Manual");
    roadRaces.otr = true;
    FormIns w;
    w.load(roadRaces);
    const QString path = workbook(
        {
            sheetRow("Mayores", "M", "Largo", "Diaz Pablo", "30111222", "1990", ""),
            sheetRow("Mayores", "F", "Ruta 10K", "Sosa Ana", "41234999", "1992", ""),
        },
        "recibido.xlsx", [](platform::workbook::Sheet& sheet) {
            sheet.setNumber(3, 10, 6.5, {2, 2});
            sheet.setNumber(4, 10, 31.5, {2, 2});
        });
    receive(w.CmdRecRes, path);
    EXPECT_EQ(messages, QStringList{closing(2, 0)});
    EXPECT_EQ(rows("SELECT marca FROM salto_tor_atl UNION ALL SELECT marca FROM "
                   "velocidad_medio_fondo_fondo_tor_atl"),
              (QStringList{"6.50", "31.50"}));
}

// The races read in whole seconds whose finishers pass their format's top and whose results
// this import serves: a sheet's row in the shape the results grid stores such a time
// ("10.30.00" in a "Long trail", ten and a half hours) is taken as the grid takes it typed,
// under both timings; a time of the format's own shape goes in as before, and one no typing
// makes (past 99 hours) is refused.
TEST_F(ResultsImport, AnHourRacesTimePastTheTopIsReadAsTheGridStoresIt)
{
    QStringList served;
    const auto gather = [&served](catalogue::EventNames names) {
        for (const char* name : names) {
            const QString event = QString::fromUtf8(name);
            if (!served.contains(event) && platform::pastTheTopFormat(event) &&
                entries::resultsImportServes(event))
                served << event;
        }
    };
    gather(catalogue::entries::marathonDistances());
    for (const catalogue::entries::CategoryLists& lists : catalogue::entries::categoryChain())
        for (const auto names : {lists.men, lists.menAdmin, lists.women, lists.womenAdmin})
            gather(names);
    served.sort();
    ASSERT_EQ(served, (QStringList{"Km Vertical", "Long trail", "Short trail", "Trail Classic"}));

    signin::recordSignedIn("ADMINISTRADOR", "Administrador"); // the road races listed
    for (const char* timing : {"Electronico", "Manual"}) {
        SCOPED_TRACE(timing);
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        tournaments::Tournament roadRaces = timedBy(timing);
        roadRaces.otr = true;
        FormIns w;
        w.load(roadRaces);
        QList<QStringList> sheet;
        QStringList expected;
        for (const QString& race : served) {
            sheet << sheetRow("Mayores", "M", race, "Diaz Pablo", "30111222", "1990", "10.30.00")
                  << sheetRow("Mayores", "M", race, "Sosa Bruno", "41234567", "1992", "2.15.30")
                  << sheetRow("Mayores", "F", race, "Sosa Ana", "41234999", "1992", "100.30.00");
            const QString key = QStringLiteral("Mayores-M-%1-%2-Final_A|").arg(race, timing);
            expected << key + entries::storedTypedMark("10.30.00", race) << key + "2.15.30";
        }
        messages.clear();
        receive(w.CmdRecRes, workbook(sheet));
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last(), closing(8, 4));
        for (qsizetype i = 0; i + 1 < messages.size(); ++i)
            EXPECT_TRUE(messages[i].contains("100.30.00")) << messages[i].toStdString();
        EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || marca FROM "
                       "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                       {T}),
                  expected);
    }
}
