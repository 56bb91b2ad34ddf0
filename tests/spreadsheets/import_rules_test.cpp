// The cell rules of a received sheet's rows, the choice of list items, the mark step,
// the athletes found by document number and the athlete added from a row.
#include "entries/EntriesFixture.h"
#include "platform/text/EventTypeNames.h"
#include "shell/Translation.h"
#include "spreadsheets/CombinedRows.h"
#include "spreadsheets/ImportAthletes.h"
#include "spreadsheets/ImportLists.h"
#include "spreadsheets/ImportMarks.h"
#include "spreadsheets/ImportRows.h"

#include <functional>

using namespace spreadsheets;
using platform::workbook::Sheet;

namespace {

Sheet oneRow(const QStringList& cells, qint32 row = kFirstDataRow)
{
    Sheet sheet;
    for (qsizetype c = 0; c < cells.size(); ++c)
        if (!cells[c].isEmpty())
            sheet.setText(row, static_cast<qint32>(c + 1), cells[c]);
    return sheet;
}

} // namespace

TEST(ImportCells, EachColumnHasItsRule)
{
    Sheet sheet = oneRow({" U18 ", "M", "100", "Perez Juan", "URU", "30111222", "5", "7", "85",
                          "10.52", "7", "", "ASO", "", "FN", "", "columna 17"});
    const ImportRow row = readImportRow(sheet, kFirstDataRow, ImportKind::Entries);
    ImportRow expected;
    expected.row = kFirstDataRow;
    expected.category = "U18";
    expected.sex = "M";
    expected.event = "100";
    expected.athlete = {"Perez Juan", "30111222", "5", "7", "1985", "-", "ASO", "-", "FN", "URU"};
    expected.mark = "10.52";
    expected.bib = "007";
    expected.remark = "-";
    EXPECT_EQ(row, expected);

    // A results sheet takes the bib as it stands.
    EXPECT_EQ(readImportRow(sheet, kFirstDataRow, ImportKind::Results).bib, "7");
    EXPECT_EQ(readImportRow(sheet, kFirstDataRow, ImportKind::Festival).bib, "007");

    // Numbers read as their text.
    sheet.setNumber(kFirstDataRow, 9, 2011);
    sheet.setNumber(kFirstDataRow, 11, 42);
    const ImportRow numbers = readImportRow(sheet, kFirstDataRow, ImportKind::Entries);
    EXPECT_EQ(numbers.athlete.VarAnio, "2011");
    EXPECT_EQ(numbers.bib, "042");

    // The country: a lone "-" (an earlier entries workbook's athlete without national
    // federation) is no country, in every sheet; any other text stays as read.
    const struct {
        QString cell, country;
    } countries[] = {{"-", ""},        {" - ", ""},    {"", ""},        {"--", "--"},
                     {"-ARG", "-ARG"}, {"ARG", "ARG"}, {"cada", "cada"}};
    for (const auto& c : countries) {
        sheet.setText(kFirstDataRow, 5, c.cell);
        for (const ImportKind kind :
             {ImportKind::Entries, ImportKind::Festival, ImportKind::Results})
            EXPECT_EQ(readImportRow(sheet, kFirstDataRow, kind).athlete.VarPais, c.country)
                << c.cell.toStdString() << " " << int(kind);
    }

    // The seed: a lone "-", as a value the athlete lacks is written in the other columns,
    // is no seed; a results sheet's result stays as read, for the results road to judge.
    const struct {
        QString cell, seed;
    } seeds[] = {{"-", ""}, {" - ", ""}, {"--", "--"}, {"-1", "-1"}, {"10.52", "10.52"}};
    for (const auto& c : seeds) {
        sheet.setText(kFirstDataRow, 10, c.cell);
        for (const ImportKind kind : {ImportKind::Entries, ImportKind::Festival})
            EXPECT_EQ(readImportRow(sheet, kFirstDataRow, kind).mark, c.seed)
                << c.cell.toStdString() << " " << int(kind);
        EXPECT_EQ(readImportRow(sheet, kFirstDataRow, ImportKind::Results).mark, c.cell.trimmed());
    }
}

// A festival row's sub-event as the entries workbook names it ("Festithlon-80") is the
// sub-event's own name; an entries row's event is read as it stands.
TEST(ImportCells, AFestivalRowsSubEventIsItsOwnName)
{
    const struct {
        QString cell, festival, entries;
    } cases[] = {
        {"Festithlon-80", "80", "Festithlon-80"},
        {"festithlon-Marcha 3 Km", "Marcha 3 Km", "festithlon-Marcha 3 Km"},
        {"Largo", "Largo", "Largo"},
        {"Festithlon", "Festithlon", "Festithlon"},
        {"Heptathlon-Alto", "Heptathlon-Alto", "Heptathlon-Alto"},
    };
    for (const auto& c : cases) {
        const Sheet sheet = oneRow({"U14", "F", c.cell});
        EXPECT_EQ(readImportRow(sheet, kFirstDataRow, ImportKind::Festival).event, c.festival);
        EXPECT_EQ(readImportRow(sheet, kFirstDataRow, ImportKind::Entries).event, c.entries);
    }
}

TEST(ImportCells, YearsBibsAndCodes)
{
    const struct {
        QString cell, year, bib, code;
    } cases[] = {
        {"85", "1985", "085", "85"},      {"5", "5", "005", "5"},
        {"1985", "1985", "1985", "1985"}, {"", "", "", "-"},
        {"1234", "1234", "1234", "1234"}, {"42", "1942", "042", "42"},
        {"7", "7", "007", "7"},           {"-", "-", "", "-"},
        {"abc", "abc", "abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(birthYear(c.cell), c.year) << c.cell.toStdString();
        EXPECT_EQ(paddedBib(c.cell), c.bib) << c.cell.toStdString();
        EXPECT_EQ(dashWhenEmpty(c.cell), c.code) << c.cell.toStdString();
    }
}

TEST(ImportCells, MarksAndBirthDatesReadAsTheSheetShowsThem)
{
    Sheet sheet = oneRow({"Mayores", "M", "100", "Diaz Pablo", "ARG", "30111222"});
    const qint32 r = kFirstDataRow;
    // A typed 10.50 is the number 10.5; shown "0.00" it is a mark of five characters.
    sheet.setNumber(r, 10, 10.5, {2, 2});
    sheet.setNumber(r, 11, 7, {2, 2}); // only the mark column is read as shown
    sheet.setDate(r, 7, "21/07/1996");
    sheet.setDate(r, 8, "05/03/1996 10:30:00");
    sheet.setDate(r, 9, "01/01/1990");
    ImportRow row = readImportRow(sheet, r, ImportKind::Entries);
    EXPECT_EQ(row.mark, "10.50");
    EXPECT_EQ(row.bib, "007");
    EXPECT_EQ((QStringList{row.athlete.VarDia, row.athlete.VarMes, row.athlete.VarAnio}),
              (QStringList{"21", "03", "1990"}));
    EXPECT_EQ(readImportRow(sheet, r, ImportKind::Results).mark, "10.50");

    // As before: "General" numbers, texts that look like dates, a time alone.
    sheet.setNumber(r, 10, 10.5);
    sheet.setText(r, 7, "21/07/1996");
    sheet.setDate(r, 8, "10:30:00");
    sheet.setNumber(r, 9, 85);
    row = readImportRow(sheet, r, ImportKind::Entries);
    EXPECT_EQ(row.mark, "10.5");
    EXPECT_EQ((QStringList{row.athlete.VarDia, row.athlete.VarMes, row.athlete.VarAnio}),
              (QStringList{"21/07/1996", "10:30:00", "1985"}));
}

// A number formatted with more decimals than its value holds is read in the event's timing:
// a hand time's tenths under "Manual", the hundredths shown under "Electronico" (and where
// no timing is listed); a value with hundredths, and a text, as shown under both; in an
// event whose format keeps its hundredths by hand (a jump, a road race), as shown.
TEST(ImportCells, ANumberShowingHundredthsItLacksIsAHandTimeUnderManual)
{
    Sheet sheet = oneRow({"Mayores", "M", "400", "Diaz Pablo", "ARG", "30111222"});
    const qint32 r = kFirstDataRow;
    const struct {
        std::function<void(Sheet&)> cell;
        QString manual, electronic;
    } cases[] = {
        {[r](Sheet& s) {
             s.setNumber(r, 10, 50.2, {2, 2});
         },
         "50.2", "50.20"},
        {[r](Sheet& s) {
             s.setNumber(r, 10, 50, {2, 2});
         },
         "50.0", "50.00"},
        {[r](Sheet& s) {
             s.setNumber(r, 10, 49.7, {3, 3});
         },
         "49.7", "49.700"},
        {[r](Sheet& s) {
             s.setNumber(r, 10, 50.25, {2, 2});
         },
         "50.25", "50.25"},
        {[r](Sheet& s) {
             s.setNumber(r, 10, 50.2, {1, 2});
         },
         "50.2", "50.2"},
        {[r](Sheet& s) {
             s.setNumber(r, 10, 50.2, {1, 1});
         },
         "50.2", "50.2"},
        {[r](Sheet& s) { s.setNumber(r, 10, 50.2); }, "50.2", "50.2"},
        {[r](Sheet& s) { s.setText(r, 10, "50.20"); }, "50.20", "50.20"},
    };
    for (const auto& c : cases) {
        c.cell(sheet);
        for (const ImportKind kind : {ImportKind::Entries, ImportKind::Results}) {
            const ImportRow row = readImportRow(sheet, r, kind);
            SCOPED_TRACE(row.mark.toStdString());
            EXPECT_EQ(markOfTiming(row, "400", "Manual"), c.manual);
            EXPECT_EQ(markOfTiming(row, "400", "Electronico"), c.electronic);
            EXPECT_EQ(markOfTiming(row, "400", ""), c.electronic) << "an event of no timing list";
            // Formats that keep their digits by hand: a jump, races timed to the whole second.
            for (const char* event :
                 {"Largo", "Bala", "Ruta 10K", "10 kms Marathon", "Campo a Traves 2 Km"})
                EXPECT_EQ(markOfTiming(row, event, "Manual"), c.electronic) << event;
        }
    }
}

TEST(ImportCells, AValueLongerThanItsColumnIsFoundByItsSheetColumn)
{
    const Sheet sheet = oneRow({"Mayores", "M", "100", QString(100, u'x'), "Argentina", "123", "21",
                                "7", "1990", "10.52", "42", "CLU", "ASO", "FP", "FN", "ok"});
    const ImportRow fitting = readImportRow(sheet, kFirstDataRow, ImportKind::Entries);
    EXPECT_EQ(firstTooLong(fitting, ImportKind::Entries), std::nullopt)
        << "name and country are judged when a new athlete is added";
    const struct {
        int column;
        QString value;
        std::optional<TooLong> tooLong;
    } cases[] = {
        {7, "210", TooLong{7, 2}},
        {8, "07", std::nullopt},
        {9, "19900", TooLong{9, 4}},
        {10, "1234567890123456", TooLong{10, 15}},
        {10, QString(10 * 1024 * 1024, u'1'), TooLong{10, 15}},
        {11, "12345", TooLong{11, 4}},
        // Team codes as long as the register stores them, which the entry takes whole.
        {12, "CLUBES7", std::nullopt},
        {13, "ASOCIAC8", std::nullopt},
        {15, QString(255, u'F'), std::nullopt},
        {14, QString(256, u'F'), TooLong{14, 255}},
        {16, "observa", std::nullopt},
        {16, "observac", TooLong{16, 7}},
    };
    for (const auto& c : cases) {
        ImportRow row = fitting;
        Sheet changed = sheet;
        changed.setText(kFirstDataRow, c.column, c.value);
        row = readImportRow(changed, kFirstDataRow, ImportKind::Results);
        EXPECT_EQ(firstTooLong(row, ImportKind::Results), c.tooLong)
            << c.column << " " << c.value.left(20).toStdString();
    }
}

TEST(ImportCells, RowsLeftUnreadAndFormulasWithoutTheirValue)
{
    Sheet sheet;
    sheet.setText(1, 1, "INSCRIPCIONES");
    sheet.setText(3, 1, "Mayores");
    sheet.setText(4, 2, "  ");    // blanks: nothing to read
    sheet.setText(5, 17, "nota"); // past the columns read
    EXPECT_EQ(firstRowLeftUnread(sheet, 4), 0);
    sheet.setNumber(6, 10, 10.5);
    sheet.setText(7, 1, "Mayores");
    EXPECT_EQ(firstRowLeftUnread(sheet, 4), 6);
    EXPECT_EQ(firstRowLeftUnread(sheet, 6), 7);
    EXPECT_EQ(firstRowLeftUnread(sheet, 7), 0);
}

TEST(ImportCells, OnlyAFormulaWithoutItsValueInACellTheImportReadsIsNamed)
{
    // Rows 3 and 4 hold entries; row 5's empty column 1 ends them.
    Sheet base;
    base.setText(1, 1, "INSCRIPCIONES");
    base.setText(2, 1, "Categoria");
    base.setText(2, 4, "Apellido y Nombre");
    base.setText(3, 1, "Mayores");
    base.setText(4, 1, "Mayores");
    base.setText(6, 1, "Mayores"); // below the end: never read
    const struct {
        const char* what;
        std::function<void(Sheet&)> change;
        std::optional<QString> named;
    } cases[] = {
        {"none", [](Sheet&) {}, std::nullopt},
        {"the title row", [](Sheet& s) { s.setFormulaWithoutValue(1, 2, "=HOY()"); }, std::nullopt},
        {"a heading of row 2, which may be an entry",
         [](Sheet& s) { s.setFormulaWithoutValue(2, 3, "=C1"); }, "C2"},
        {"row 2 with no category: its name only",
         [](Sheet& s) {
             s.clear(2, 1);
             s.setFormulaWithoutValue(2, 3, "=C1");
             s.setFormulaWithoutValue(2, 4, "=D1");
         },
         "D2"},
        {"row 2 with no category and no name",
         [](Sheet& s) {
             s.clear(2, 1);
             s.setFormulaWithoutValue(2, 3, "=C1");
         },
         std::nullopt},
        {"row 2's category", [](Sheet& s) { s.setFormulaWithoutValue(2, 1, "=A1"); }, "A2"},
        {"inside the list, the first in row order",
         [](Sheet& s) {
             s.setFormulaWithoutValue(4, 3, "=C3");
             s.setFormulaWithoutValue(4, 16, "=P3");
             s.setFormulaWithoutValue(3, 2, "=B2");
         },
         "B3"},
        {"past the columns read", [](Sheet& s) { s.setFormulaWithoutValue(4, 17, "=A4"); },
         std::nullopt},
        {"column 1 right under the data", [](Sheet& s) { s.setFormulaWithoutValue(5, 1, "=A4"); },
         "A5"},
        {"the row that ends the list", [](Sheet& s) { s.setFormulaWithoutValue(5, 2, "=B4"); },
         "B5"},
        {"a total under the blank row",
         [](Sheet& s) {
             s.setFormulaWithoutValue(6, 2, "=COUNTA(A3:A4)");
             s.setFormulaWithoutValue(9, 1, "=A8");
         },
         std::nullopt},
        {"a formula with its value goes on with the list",
         [](Sheet& s) {
             s.setFormula(5, 1, "=A4", 1);
             s.setFormulaWithoutValue(6, 2, "=B5");
         },
         "B6"},
    };
    for (const auto& c : cases) {
        Sheet sheet = base;
        c.change(sheet);
        EXPECT_EQ(firstFormulaWithoutValue(sheet, importedCells()), c.named) << c.what;
    }
}

TEST(ImportCells, DataEndAtTheFirstEmptyColumnOne)
{
    Sheet sheet;
    sheet.setText(1, 1, "Categoria");
    sheet.setText(3, 1, "U18");
    sheet.setText(4, 2, "M"); // column 1 empty: the data end here
    sheet.setText(5, 1, "U18");
    EXPECT_TRUE(isDataRow(sheet, 3));
    EXPECT_FALSE(isDataRow(sheet, 4));
    EXPECT_TRUE(isDataRow(sheet, 5));
    sheet.setText(4, 1, "   ");
    EXPECT_FALSE(isDataRow(sheet, 4)) << "blanks read as the empty text";
}

TEST(ImportLists, CategorySexAndEventItems)
{
    const QStringList categories{"Mayores", "U18", "U16", "U14", "U12 A", "U12 B"};
    const QStringList sexes{"M", "F"};
    const QStringList events{"100", "Largo ", "Posta 4x100", "Festithlon"};
    const struct {
        ImportKind kind;
        QString category;
        qsizetype categoryItem;
    } categoryCases[] = {
        {ImportKind::Entries, "u 18", 1},    {ImportKind::Entries, "U18", 1},
        {ImportKind::Entries, "U12 A", 4},   {ImportKind::Entries, "u12a", 4},
        {ImportKind::Entries, "MAYORES", 0}, {ImportKind::Entries, "U20", -1},
        {ImportKind::Entries, "", -1},       {ImportKind::Festival, "U12 A", 4},
        {ImportKind::Festival, "u12 a", 4},  {ImportKind::Festival, "U12A", -1},
        {ImportKind::Festival, "u 18", -1},  {ImportKind::Results, "U12 A", 4},
        {ImportKind::Results, "U12A", -1},   {ImportKind::Results, "u14", 3},
    };
    for (const auto& c : categoryCases)
        EXPECT_EQ(categoryItem(categories, c.category, c.kind), c.categoryItem)
            << c.category.toStdString() << " " << static_cast<int>(c.kind);

    EXPECT_EQ(sexItem(sexes, "m"), 0);
    EXPECT_EQ(sexItem(sexes, "F"), 1);
    EXPECT_EQ(sexItem(sexes, "X"), -1);
    EXPECT_EQ(sexItem(sexes, "M "), -1) << "a cell is trimmed when read, not here";

    for (const ImportKind kind : {ImportKind::Entries, ImportKind::Results}) {
        EXPECT_EQ(eventItem(events, "posta 4X100", kind), 2);
        EXPECT_EQ(eventItem(events, "largo", kind), 1) << "the item's blanks do not count";
        EXPECT_EQ(eventItem(events, "200", kind), -1);
    }
    EXPECT_EQ(eventItem(events, "Posta 4x100", ImportKind::Festival), 3)
        << "a festival row's event is the festival whatever its cell names";
    EXPECT_EQ(eventItem(events, "80", ImportKind::Festival), 3);
    EXPECT_EQ(eventItem({"100", "Largo"}, "Largo", ImportKind::Festival), -1);
    EXPECT_EQ(eventItem({}, "100", ImportKind::Entries), -1);
}

// A composed name is told whatever its letter case; in the case the results window writes
// it, exactly the names the program takes for a sub-event everywhere else.
TEST(ImportCombinedRows, ACompositeNameGivesItsCombinedEventInAnyLetterCase)
{
    const struct {
        const char* name;
        const char* combined; // nullptr: no composed name
    } cases[] = {
        {"Heptathlon-Alto", "Heptathlon"},
        {"HEPTATHLON-ALTO", "HEPTATHLON"},
        {"decathlon-110 c/v", "decathlon"},
        {"Pentathlon Lan.-Bala", "Pentathlon Lan."},
        {"PENTATHLON LAN.-BALA", "PENTATHLON LAN."},
        {"1-Triathlon-Alto", "1-Triathlon"},
        {"Festithlon-80", "Festithlon"},
        {"Heptathlon-", "Heptathlon"},
        {"1-Triathlon", nullptr},
        {"Heptathlon", nullptr},
        {"Pentathlon Lan.", nullptr},
        {"Alto", nullptr},
        {"Posta 4x100", nullptr},
        {"Marcha 20 km", nullptr},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const std::optional<QString> combined = composedCombinedEvent(name);
        EXPECT_EQ(combined.value_or("<none>"), c.combined ? c.combined : "<none>") << c.name;
        if (name == name.toUpper() || name == name.toLower())
            continue;
        EXPECT_EQ(combined.has_value(), platform::isCombinedSubEvent(name)) << c.name;
    }
}

namespace {

// The rows of one sheet as "event|athlete|seed" ("-" for none), from row 3, athletes by
// name with their documents "1", "2"...; a fourth field is the category, "Mayores" when
// there is none. The combined events are "Heptathlon" in any letter case, "Pentathlon"
// with no member serving it, and "Decathlon"; the lists refuse "Hexathlon" and the
// category "U20", whose rows have every composition of their combined event.
QList<ListedRow> listedRows(const QStringList& rows)
{
    static const QHash<QString, QString> documents{{"Ana", "1"}, {"Bea", "2"}, {"Ana2", "3"}};
    QList<ListedRow> listed;
    qint32 row = kFirstDataRow;
    for (const QString& r : rows) {
        const QStringList v = r.split(u'|');
        const QString name = v[1] == "Ana2" ? "Ana" : v[1]; // Ana's name, another document
        listed.append(
            {row++, v.value(3, "Mayores"), "F", v[0], name, documents.value(v[1]), v[2] != "-"});
    }
    return listed;
}

const QStringList kHeptathlon{"200", "800", "100 C/V", "Largo", "Alto", "Bala", "Jabalina"};

std::optional<CombinedOfRow> combinedOf(const ListedRow& row)
{
    if (row.event.compare("Heptathlon", Qt::CaseInsensitive) == 0) {
        if (row.category == "U20")
            return CombinedOfRow{
                "Heptathlon",
                {kHeptathlon, {"60", "1000", "Largo", "Alto", "Garrocha", "Bala", "60 C/V"}},
                false};
        return CombinedOfRow{"Heptathlon", {kHeptathlon}};
    }
    if (row.event == "Decathlon")
        return CombinedOfRow{"Decathlon",
                             {{"100", "Largo", "Bala", "Alto", "400", "110 C/V", "Disco",
                               "Garrocha", "Jabalina", "1500"}}};
    if (row.event == "Pentathlon")
        return CombinedOfRow{"Pentathlon", {{}}};
    if (row.event == "Hexathlon")
        return CombinedOfRow{"Hexathlon",
                             {{"1000", "80 C/V", "Largo", "Alto", "Bala", "Jabalina"},
                              {"80", "800", "Largo", "Alto", "80 C/V", "Bala", "Jabalina"}},
                             false};
    return std::nullopt;
}

// Ana's seven heptathlon sub-events without a seed, but for `without`.
QStringList heptathlonRows(const QString& athlete, const QString& without = {})
{
    QStringList rows;
    for (const QString& sub : kHeptathlon)
        if (without != sub)
            rows << QStringLiteral("%1|%2|-").arg(sub, athlete);
    return rows;
}

} // namespace

// The component rows an earlier version's workbook writes, named plainly: taken for the
// athlete's combined row only when they name every sub-event of it without a seed; two rows
// of one sub-event give the unseeded one, else the first; composed names go to the
// athlete's combined row of their combined event, or to none.
TEST(ImportCombinedRows, PlainlyNamedSubEventsBelongToTheCombinedRowThatNamesThemAll)
{
    const struct {
        const char* what;
        QStringList rows;
        QList<std::pair<qint32, qint32>> subEventRows; // sheet row, its combined row (0: none)
    } cases[] = {
        {"an earlier version's workbook: the components before the combined row, beside an "
         "open long jump with its seed",
         QStringList{"Largo|Ana|6.10"} + heptathlonRows("Ana") + QStringList{"Heptathlon|Ana|5800"},
         {{4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}}},
        {"one sub-event missing: no row is a component",
         heptathlonRows("Ana", "Jabalina") +
             QStringList{"Heptathlon|Ana|5800", "Jabalina|Ana|40.00"},
         {}},
        {"two unseeded high jumps: the first is the component, the second an entry",
         heptathlonRows("Ana") + QStringList{"Alto|Ana|-", "heptathlon|Ana|-"},
         {{3, 11}, {4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 11}}},
        {"a seeded high jump before the unseeded one: the unseeded is the component",
         QStringList{"Alto|Ana|1.75"} + heptathlonRows("Ana") + QStringList{"Heptathlon|Ana|-"},
         {{4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}}},
        {"the rows of another athlete of the same name, or of another athlete, are not hers",
         heptathlonRows("Ana2") + heptathlonRows("Bea") + QStringList{"Heptathlon|Ana|-"},
         {}},
        {"letter case and blanks of a plain name do not count",
         QStringList{"200|Ana|-", "800|Ana|-", "100 c/v|Ana|-", "LARGO|Ana|-", "alto|Ana|-",
                     "Bala|Ana|-", "Jabalina|Ana|-", "Heptathlon|Ana|-"},
         {{3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}}},
        {"a combined event no member serves has no components",
         QStringList{"Largo|Ana|-", "Pentathlon|Ana|-", "Pentathlon-Alto|Ana|-"},
         {{5, 4}}},
        {"composed names: the athlete's row of that combined event, or none",
         QStringList{"HEPTATHLON-ALTO|Ana|-", "Heptathlon|Ana|-", "Decathlon-Alto|Ana|-",
                     "Heptathlon-Alto|Bea|-", "Decathlon|Bea|-"},
         {{3, 4}, {5, 0}, {6, 0}}},
        {"a heptathlon and a decathlon of one athlete: each takes its own",
         heptathlonRows("Ana") + QStringList{"Heptathlon|Ana|-", "100|Ana|-", "Largo|Ana|-",
                                             "Bala|Ana|-", "Alto|Ana|-", "400|Ana|-",
                                             "110 C/V|Ana|-", "Disco|Ana|-", "Garrocha|Ana|-",
                                             "Jabalina|Ana|-", "1500|Ana|-", "Decathlon|Ana|-"},
         {{3, 10},
          {4, 10},
          {5, 10},
          {6, 10},
          {7, 10},
          {8, 10},
          {9, 10},
          {11, 21},
          {12, 21},
          {13, 21},
          {14, 21},
          {15, 21},
          {16, 21},
          {17, 21},
          {18, 21},
          {19, 21},
          {20, 21}}},
        {"a combined row the lists refuse: the plain rows of any of its compositions, the "
         "longest first, and its composed rows",
         QStringList{"Hexathlon-Disco|Ana|-", "1000|Ana|-", "80|Ana|-", "800|Ana|-", "80 C/V|Ana|-",
                     "Largo|Ana|-", "Alto|Ana|-", "Bala|Ana|-", "Jabalina|Ana|-",
                     "Hexathlon|Ana|-"},
         {{3, 12}, {5, 12}, {6, 12}, {7, 12}, {8, 12}, {9, 12}, {10, 12}, {11, 12}}},
        {"a row the lists hold takes its plain rows before a refused one above it",
         QStringList{"Hexathlon|Ana|-", "1000|Ana|-", "80 C/V|Ana|-"} + heptathlonRows("Ana") +
             QStringList{"Heptathlon|Ana|-"},
         {{6, 13}, {7, 13}, {8, 13}, {9, 13}, {10, 13}, {11, 13}, {12, 13}}},
        {"composed rows belong to her row the lists hold, else to the first one they refuse",
         QStringList{"Heptathlon|Ana|-|U20", "Heptathlon-Alto|Ana|-", "Heptathlon|Ana|-",
                     "Heptathlon|Bea|-|U20", "Heptathlon|Bea|-|U20", "Heptathlon-Alto|Bea|-"},
         {{4, 5}, {8, 6}}},
        {"a refused row's plain rows name a whole composition, or none is taken",
         QStringList{"Heptathlon|Bea|-|U20", "60|Bea|-", "1000|Bea|-", "Largo|Bea|-", "Alto|Bea|-",
                     "Garrocha|Bea|-", "Bala|Bea|-"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<ListedRow> rows = listedRows(c.rows);
        const SheetCombinedRows read(rows, combinedOf);
        QList<std::pair<qint32, qint32>> subEventRows;
        QHash<qint32, QList<qint32>> byCombinedRow;
        for (const ListedRow& row : rows) {
            if (read.isSubEventRow(row.row))
                subEventRows.append({row.row, read.combinedRowOf(row.row)});
            if (read.combinedRowOf(row.row) != 0)
                byCombinedRow[read.combinedRowOf(row.row)] << row.row;
        }
        EXPECT_EQ(subEventRows, c.subEventRows);
        for (auto it = byCombinedRow.cbegin(); it != byCombinedRow.cend(); ++it) {
            EXPECT_EQ(read.subEventRowsOf(it.key()), it.value());
            EXPECT_EQ(read.combinedEventOf(it.key()),
                      combinedOf(rows[it.key() - kFirstDataRow])->event);
        }
    }
}

TEST(ImportMarks, TheMarkFitsTheBoxOrCutsTheEventsMask)
{
    using entries::MaskedMark;
    const MaskedMark electronic{"##.##", "99.99"};
    const struct {
        MaskedMark box;
        QString mark;
        std::optional<MaskedMark> format;
        ImportKind kind;
        MarkStep step;
    } cases[] = {
        // Five characters under "##.##": in as they stand, then converted (a no-op).
        {electronic, "10.52", electronic, ImportKind::Entries, {{"##.##", "10.52"}, true}},
        // Four: the mask cut to four, then converted to the event's timing.
        {electronic, "10.5", electronic, ImportKind::Entries, {{"##.#", "10.5"}, true}},
        // A proposal left the box without a mask.
        {{"", "10.48"}, "10.5", electronic, ImportKind::Entries, {{"##.#", "10.5"}, true}},
        {{"", "10.48"}, "10.50", electronic, ImportKind::Entries, {{"", "10.50"}, true}},
        // An event without a mask cuts the box's own.
        {{"#.##", "0.00"}, "12", std::nullopt, ImportKind::Festival, {{"#.", "12"}, true}},
        // A results sheet converts only a mark that did not fit the box.
        {electronic, "10.52", electronic, ImportKind::Results, {{"##.##", "10.52"}, false}},
        {electronic, "10.5", electronic, ImportKind::Results, {{"##.#", "10.5"}, true}},
        // Codes and longer marks: the mask cut to their length, or whole.
        {electronic, "DNF", electronic, ImportKind::Results, {{"##.", "DNF"}, true}},
        {electronic, "10.523", electronic, ImportKind::Entries, {{"##.##", "10.523"}, true}},
        {electronic, "0", electronic, ImportKind::Entries, {{"#", "0"}, true}},
    };
    for (const auto& c : cases) {
        const MarkStep step = markStep(c.box, c.mark, "100", "Electronico", c.format, c.kind);
        EXPECT_EQ(step.box, c.step.box) << c.mark.toStdString();
        EXPECT_EQ(step.convert, c.step.convert) << c.mark.toStdString();
    }

    // Either timing's no-mark text of the event is no seed: the event's own text under the
    // box's timing, never converted; a result of a results sheet is the time it is.
    const MaskedMark manual{"##.#", "99.9"};
    const MaskedMark walk{"#.##.##.##", "9.99.99.99"};
    const struct {
        const char* event;
        QString mark;
        MaskedMark format;
        ImportKind kind;
        MarkStep step;
    } fills[] = {
        {"100", "99.9", electronic, ImportKind::Entries, {electronic, false}},
        {"100", "99.99", manual, ImportKind::Entries, {manual, false}},
        {"100", "99.99", manual, ImportKind::Festival, {manual, false}},
        {"Marcha 20 km", "9.99.99.9", walk, ImportKind::Entries, {walk, false}},
        {"100", "99.99", manual, ImportKind::Results, {{"##.#", "99.99"}, true}},
        {"200", "9.99.99.9", walk, ImportKind::Entries, {{"#.##.##.#", "9.99.99.9"}, true}},
    };
    for (const auto& c : fills) {
        const QString timing = c.format == manual ? "Manual" : "Electronico";
        const MarkStep step = markStep(c.format, c.mark, c.event, timing, c.format, c.kind);
        EXPECT_EQ(step.box, c.step.box) << c.event << " " << c.mark.toStdString();
        EXPECT_EQ(step.convert, c.step.convert) << c.event << " " << c.mark.toStdString();
    }
}

// An entries sheet's seed in the electronic shape of a hand-timed event goes into the box
// cut to tenths, not converted; the same mark of a results or festival sheet goes in whole,
// as a mark of another timing always did, and so does a seed of an event timed to the
// whole second or of the box's own timing.
TEST(ImportMarks, AnEntriesSeedOfTheOtherTimingIsCutToTheBoxsTenths)
{
    using entries::MaskedMark;
    const MaskedMark oneLap{"#.##.#", "9.99.9"};
    const MaskedMark oneLapElectronic{"#.##.##", "9.99.99"};
    const MaskedMark sprint{"##.#", "99.9"};
    const struct {
        const char* event;
        const char* timing;
        MaskedMark format;
        QString mark;
        ImportKind kind;
        MarkStep step;
    } cases[] = {
        {"400", "Manual", oneLap, "0.48.31", ImportKind::Entries, {{"#.##.#", "0.48.3"}, false}},
        {"400", "Manual", oneLap, "0.48.31", ImportKind::Results, {{"#.##.#", "0.48.31"}, true}},
        {"400", "Manual", oneLap, "0.48.31", ImportKind::Festival, {{"#.##.#", "0.48.31"}, true}},
        {"400",
         "Electronico",
         oneLapElectronic,
         "0.48.31",
         ImportKind::Entries,
         {{"#.##.##", "0.48.31"}, true}},
        {"100", "Manual", sprint, "10.74", ImportKind::Entries, {{"##.#", "10.74"}, true}},
        {"Marathon",
         "Manual",
         oneLap,
         "2.15.30",
         ImportKind::Entries,
         {{"#.##.#", "2.15.30"}, true}},
    };
    for (const auto& c : cases) {
        const MarkStep step = markStep(c.format, c.mark, c.event, c.timing, c.format, c.kind);
        EXPECT_EQ(step.box, c.step.box) << c.event << " " << c.mark.toStdString();
        EXPECT_EQ(step.convert, c.step.convert) << c.event << " " << c.mark.toStdString();
    }
}

// A mark stored as a time reads as its format shows it, then goes into the groups of the
// event's format as the photo-finish import writes a time; a text reads as it stands.
TEST(ImportMarks, ATimeCellIsWrittenInTheGroupsOfTheEventsFormat)
{
    Sheet sheet = oneRow({"Mayores", "M", "800", "Diaz Pablo", "ARG", "30111222"});
    using First = platform::workbook::ShownTime::First;
    sheet.setDate(kFirstDataRow, 10, "00:01:45", 105.3 / 86400, {First::Minutes, 2, 2});
    ImportRow row = readImportRow(sheet, kFirstDataRow, ImportKind::Entries);
    EXPECT_EQ(row.mark, "01:45.30");
    EXPECT_TRUE(row.markTime);
    sheet.setDate(kFirstDataRow, 10, "15/01/1987", 31792);
    row = readImportRow(sheet, kFirstDataRow, ImportKind::Entries);
    EXPECT_EQ(row.mark, "15/01/1987");
    EXPECT_FALSE(row.markTime) << "a date is no time";

    const struct {
        const char* mark;
        bool time;
        const char* event;
        const char* format;
        const char* entered;
    } cases[] = {
        {"01:45.30", true, "800", "9.99.99", "1.45.30"},
        {"0:01:46", true, "800", "9.99.99", "1.46.00"},
        {"00:01:45.30", true, "800", "9.99.9", "1.45.30"}, // the timing's rounding follows
        {"00:47.23", true, "400", "9.99.99", "0.47.23"},
        {"1:01:05.30", true, "10000", "99.99.99", "61.05.30"},
        {"61:05.30", true, "10000", "99.99.99", "61.05.30"},
        {"0:31:05", true, "Ruta 10K", "99.99.99", "00.31.05"},
        {"00:10.52", true, "100", "99.99", "10.52"},
        {"9.87", true, "100", "99.99", "09.87"},
        {"0:00:09.87", true, "100", "99.99", "09.87"},
        {"01:10.52", true, "100", "99.99", "01:10.52"}, // no group for the minute: refused
        {"01:45.30", true, "Martillo", "", "01:45.30"},
        {"01:45.30", false, "800", "9.99.99", "01:45.30"}, // texts as they stand
        {"1.45.30", false, "800", "9.99.99", "1.45.30"},
        {"105.3", false, "800", "9.99.99", "105.3"},
    };
    for (const auto& c : cases) {
        ImportRow r;
        r.mark = QString::fromLatin1(c.mark);
        r.markTime = c.time;
        EXPECT_EQ(importedMark(r, QString::fromLatin1(c.event), QString::fromLatin1(c.format)),
                  QLatin1String(c.entered))
            << c.mark << " " << c.event;
    }
}

namespace {

class ImportAthletesTest : public testing_support::EntriesTest {
protected:
    static void registered(const QString& key, const QString& document, const QString& country,
                           const QString& federation = {})
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Num_dni, pais, federacionnac) "
             "VALUES (?, ?, 'F', ?, ?, ?)",
             {key, "Atleta " + key, document, country, federation});
    }
};

} // namespace

TEST_F(ImportAthletesTest, AthletesAreFoundByTheirWholeDocumentNumberWhateverTheCountryCell)
{
    registered("ARG-41234567", "41234567", "ARG", "FAT");
    registered("ARG-123", "123", "ARG");
    registered("URU-123", "123", "URU");
    registered("PAR-55", "", "PAR"); // stored without its number: known by its key
    registered("x-Ñu", "ñu7", "CHI");
    registered("URU-601", "601", "", "FEDU"); // a synchronised record without a country

    AthleteDocuments documents;
    QString error;
    ASSERT_TRUE(documents.load(&error)) << error.toStdString();
    const struct {
        QString document, country;
        QStringList keys;
        bool sure;
    } cases[] = {
        // One holder: his country, his federation's code or nothing is he; any other
        // country cell is for the user to judge.
        {"41234567", "", {"ARG-41234567"}, true},
        {"41234567", "arg", {"ARG-41234567"}, true},
        {"41234567", "FAT", {"ARG-41234567"}, true},
        {"41234567", "Argentina", {"ARG-41234567"}, false},
        {"41234567", "URU", {"ARG-41234567"}, false},
        // Several holders are always the user's choice.
        {"123", "", {"ARG-123", "URU-123"}, false},
        {"123", "uru", {"ARG-123", "URU-123"}, false},
        {"123", "BRA", {"ARG-123", "URU-123"}, false},
        {"1234567", "", {}, false},
        {"4123456", "", {}, false},
        {"12", "ARG", {}, false},
        {"55", "PAR", {"PAR-55"}, true},
        {"55", "", {}, false},
        {"Ñu7", "", {"x-Ñu"}, true},
        // The country his key was made with, which the entries workbook writes for him.
        {"601", "URU", {"URU-601"}, true},
        {"601", "uru", {"URU-601"}, true},
        {"601", "", {"URU-601"}, true},
        {"601", "ARG", {"URU-601"}, false},
        {"", "", {}, false},
        {"", "ARG", {}, false},
    };
    for (const auto& c : cases) {
        const AthleteDocuments::Found found = documents.find(c.document, c.country);
        EXPECT_EQ(found.keys, c.keys) << c.document.toStdString() << "/" << c.country.toStdString();
        EXPECT_EQ(found.sure, c.sure) << c.document.toStdString() << "/" << c.country.toStdString();
    }

    documents.add("BRA-124", "124", "BRA", "CBAt");
    EXPECT_EQ(documents.find("124", "cbat").keys, QStringList{"BRA-124"});
    EXPECT_TRUE(documents.find("124", "cbat").sure);
    documents.add("BRA-123", "123", "BRA", "CBAt");
    EXPECT_EQ(documents.find("123", "").keys, (QStringList{"ARG-123", "URU-123", "BRA-123"}));
}

TEST_F(ImportAthletesTest, ANewAthleteIsStoredWithTheSavesRulesOrNotAtAll)
{
    const QDate today(2026, 3, 14);
    athletes::ImportedAthlete row{"perez JUAN", "30111222", "5", "7",  "1985",
                                  "clu",        "-",        "-", "FN", ""};
    const AddedAthlete added = addImportedAthlete(row, "M", today);
    ASSERT_TRUE(added.added()) << added.problem.toStdString();
    EXPECT_EQ(added.key, "ARG-30111222");
    EXPECT_EQ(added.country, "ARG");
    EXPECT_EQ(added.nationalFederation, "FN");
    EXPECT_EQ(rows("SELECT id_atl, nombre, sexo, Num_dni, Tipo_dni, Dia, Mes, \"Año\", Club, "
                   "asociacion, federacionpro, federacionnac, pais FROM atleta WHERE id_atl = ?",
                   {added.key}),
              QStringList{"ARG-30111222|Perez Juan|M|30111222|DNI|5|7|1985|CLU|-|-|FN|ARG"});
    EXPECT_EQ(logRows(), QStringList{"Agrega el atleta Perez Juan"});

    // A name and team codes longer than the athletes window lets a person type, as a
    // synchronised register holds them, are stored whole.
    const QString longName = "Fernandez Gutierrez De La Torre Martinez Un Decatlon";
    const AddedAthlete whole =
        addImportedAthlete({longName, "30111223", "5", "7", "1985", "CLUBROSARIO", "ATLBA0012",
                            "FEDPROVMZA12", "FEDARGENTINA", "ARG"},
                           "M", today);
    ASSERT_TRUE(whole.added()) << whole.problem.toStdString();
    EXPECT_EQ(rows("SELECT nombre, Club, asociacion, federacionpro, federacionnac, pais FROM "
                   "atleta WHERE id_atl = ?",
                   {whole.key}),
              QStringList{longName + "|CLUBROSARIO|ATLBA0012|FEDPROVMZA12|FEDARGENTINA|ARG"});

    const QStringList before = state();
    const struct {
        athletes::ImportedAthlete row;
        QString sex;
        QString problem;
    } refused[] = {
        {{"Sin Documento", "", "", "", "1990", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText(QString::fromUtf8("Debe Completar el Nº de Documento"))},
        {{"Sin Sexo", "77", "", "", "1990", "C", "A", "P", "N", "ARG"},
         "",
         shell::messageText("Debe Completar el Sexo")},
        {{"Sin Anio", "78", "", "", "", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText(QString::fromUtf8("Debe Completar el Año"))},
        {{"Anio Corto", "78", "", "", "5", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText(QString::fromUtf8("El año debe tener 4 caracteres"))},
        {{"Futuro", "79", "1", "1", "2030", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText(
             QString::fromUtf8("El año de nacimiento no puede ser posterior al actual"))},
        {{"Otra Persona", "30111222", "", "", "1990", "C", "A", "P", "N", "arg"},
         "F",
         shell::messageText("La Clave del Nuevo Atleta ya Existe- pertenece a: %1",
                            {"Perez Juan"})},
        // The name and the team codes within what the register stores; the country and the
        // document, which make the key, within the athletes window's limits.
        {{QString(256, u'x'), "80", "", "", "1990", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"nombre", "255"})},
        {{QString(10 * 1024 * 1024, u'x'), "80", "", "", "1990", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"nombre", "255"})},
        {{"Pais Largo", "81", "", "", "1990", "C", "A", "P", "N", "Argentina"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"pais", "5"})},
        {{"Pais Federacion", "81", "", "", "1990", "C", "A", "P", "N", "FEDARGENTINA"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"pais", "5"})},
        {{"Club Largo", "82", "", "", "1990", QString(256, u'C'), "A", "P", "N", "ARG"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"Club", "255"})},
        {{"Federacion Larga", "83", "", "", "1990", "C", "A", "P", QString(256, u'N'), "ARG"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"federacionnac", "255"})},
        {{"Documento Largo", QString(21, u'9'), "", "", "1990", "C", "A", "P", "N", "ARG"},
         "F",
         shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"Num_dni", "20"})},
    };
    for (const auto& c : refused) {
        const AddedAthlete out = addImportedAthlete(c.row, c.sex, today);
        EXPECT_FALSE(out.added()) << c.row.VarNom.left(20).toStdString();
        EXPECT_EQ(out.problem, c.problem) << c.row.VarNom.left(20).toStdString();
    }
    EXPECT_EQ(state(), before);
}
