// How a received workbook's numbers, dates and times read as text.
#include "platform/workbook/DateText.h"
#include "platform/workbook/Sheet.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform::workbook;

TEST(CellText, NumbersReadAsTheirShortestDecimal)
{
    const struct {
        double number;
        const char* text;
    } cases[] = {{7, "7"},
                 {10.52, "10.52"},
                 {1985, "1985"},
                 {30123456, "30123456"},
                 {-0.5, "-0.5"},
                 {0.0, "0"},
                 {-0.0, "0"},
                 {1e6, "1000000"},
                 {1e-7, "0.0000001"},
                 // as the spreadsheet shows them: 15 significant digits
                 {10.1 + 0.42, "10.52"},
                 {0.1 + 0.2, "0.3"},
                 {123456789012345678.0, "123456789012346000"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.number), QLatin1String(c.text)) << c.number;
}

TEST(CellText, NumbersReadWithTheDecimalsTheirFormatShows)
{
    const struct {
        double number;
        ShownDecimals decimals;
        const char* text;
    } cases[] = {{10.5, {2, 2}, "10.50"},
                 {11.8, {2, 2}, "11.80"},
                 {10.525, {2, 2}, "10.53"}, // rounded as shown, not as stored in binary
                 {10.1 + 0.42, {2, 2}, "10.52"},
                 {9.999, {2, 2}, "10.00"},
                 {99.995, {2, 2}, "100.00"},
                 {7, {0, 0}, "7"},
                 {0.5, {0, 0}, "1"},
                 {10.5, {1, 2}, "10.5"},
                 {10.504, {1, 2}, "10.5"},
                 {10.506, {1, 2}, "10.51"},
                 {-0.001, {2, 2}, "0.00"},
                 {-2.5, {1, 1}, "-2.5"},
                 {0.05, {3, 3}, "0.050"},
                 {1234567.891, {2, 2}, "1234567.89"},
                 {1e-9, {2, 2}, "0.00"},
                 {10.5, {}, "10.5"}}; // "General": the shortest text
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.number, c.decimals), QLatin1String(c.text))
            << c.number << " " << int(c.decimals.least) << "-" << int(c.decimals.most);
    EXPECT_EQ(numberText(std::nan(""), {2, 2}), QString());

    const struct {
        int id;
        const char* code;
        ShownDecimals decimals;
    } formats[] = {{2, "", {2, 2}},
                   {4, "", {2, 2}},
                   {1, "", {0, 0}},
                   {0, "", {}},
                   {10, "", {}}, // "0.00%"
                   {14, "", {}}, // a date
                   {49, "", {}}, // text
                   {164, "0.00", {2, 2}},
                   {164, "#,##0.00", {2, 2}},
                   {164, "0.0#", {1, 2}},
                   {164, "0", {0, 0}},
                   {164, R"(0.00\ "s")", {2, 2}},
                   {164, "[Red]0.00;-0.00", {2, 2}},
                   {164, "0.000_);(0.000)", {3, 3}},
                   {164, "General", {}},
                   {164, "0.00%", {}},
                   {164, "0.00E+00", {}},
                   {164, "# ?/?", {}},
                   {164, "0.00,", {}},
                   {164, "@", {}},
                   {164, R"("Marca")", {}},
                   {164, "dd/mm/yyyy", {}},
                   {164, "mm:ss.00", {}}};
    for (const auto& f : formats)
        EXPECT_EQ(shownDecimals(f.id, QString::fromUtf8(f.code)), f.decimals)
            << f.id << " " << f.code;
}

TEST(CellText, DateFormatsAreToldFromNumberFormats)
{
    const struct {
        int id;
        const char* code;
        bool date;
    } cases[] = {{14, "", true},
                 {22, "", true},
                 {46, "", true},
                 {0, "", false},
                 {2, "", false},
                 {49, "", false},
                 {165, "dd/mm/yyyy", true},
                 {166, "hh:mm:ss", true},
                 {167, "[h]:mm", true},
                 {168, "mm:ss.00", true},
                 {164, "General", false},
                 {169, "0.00", false},
                 {170, "#,##0.00\\ [$€-C0A]", false},
                 {171, "0\" días\"", false},
                 {172, "[Red]0.0", false},
                 {173, "0;[Red]-0;\"d\"", false},
                 {174, "_(* #,##0_)", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isDateFormat(c.id, QString::fromUtf8(c.code)), c.date) << c.id << " " << c.code;
}

TEST(CellText, DateSerialsReadAsTheSpreadsheetShowsThem)
{
    const struct {
        double serial;
        bool epoch1904;
        const char* text;
    } cases[] = {{31792, false, "15/01/1987"},
                 {31792.5, false, "15/01/1987 12:00:00"},
                 {0.000960648148148148, false, "00:01:23"},
                 {0, false, "00:00:00"},
                 {61, false, "01/03/1900"},
                 {1, false, "01/01/1900"},
                 {59, false, "28/02/1900"},
                 {60, false, "29/02/1900"},
                 {30330, true, "15/01/1987"},
                 {31792.99999999, false, "16/01/1987"}, // rounds to the next midnight
                 {2958465, false, "31/12/9999"}};
    for (const auto& c : cases)
        EXPECT_EQ(dateSerialText(c.serial, c.epoch1904), QLatin1String(c.text)) << c.serial;
    EXPECT_EQ(dateSerialText(-1, false), std::nullopt);
    EXPECT_EQ(dateSerialText(2958466, false), std::nullopt);
}

// A time cell's format shows the groups from its first down to the seconds, and their
// decimals; the first holds the whole time above it. Dates, times of day in twelve hours
// and formats without seconds show none: such a cell reads as before.
TEST(CellText, TimeFormatsShowTheirGroupsDownToTheSeconds)
{
    using First = ShownTime::First;
    const struct {
        int id;
        const char* code;
        ShownTime time;
    } formats[] = {{164, "mm:ss.00", {First::Minutes, 2, 2}},
                   {164, "MM:SS.00", {First::Minutes, 2, 2}}, // as LibreOffice writes it
                   {164, "[h]:mm:ss", {First::Hours, 1, 0}},
                   {164, "[HH]:MM:SS", {First::Hours, 2, 0}},
                   {164, "h:mm:ss.00", {First::Hours, 1, 2}},
                   {164, "hh:mm:ss", {First::Hours, 2, 0}},
                   {164, "m:ss.000", {First::Minutes, 1, 3}},
                   {164, "[mm]:ss.0", {First::Minutes, 2, 1}},
                   {164, "ss.00", {First::Seconds, 2, 2}},
                   {164, "[ss].00", {First::Seconds, 2, 2}},
                   {164, R"([Blue]mm:ss.00;[Red]-mm:ss.00)", {First::Minutes, 2, 2}},
                   {164, R"(mm:ss.00\ "min")", {First::Minutes, 2, 2}},
                   {21, "", {First::Hours, 1, 0}},
                   {45, "", {First::Minutes, 2, 0}},
                   {46, "", {First::Hours, 1, 0}},
                   {47, "", {First::Minutes, 2, 1}},
                   {20, "", {}}, // "h:mm"
                   {14, "", {}},
                   {0, "", {}},
                   {164, "h:mm", {}},
                   {164, "mm", {}}, // a month
                   {164, "h:mm:ss AM/PM", {}},
                   {164, "dd/mm/yyyy hh:mm:ss", {}},
                   {164, "mm:ss.0000", {}},
                   {164, "ss:mm", {}},
                   {164, "mm:ss:ss", {}},
                   {164, "ss.00.00", {}},
                   {164, "0.00", {}},
                   {164, "General", {}},
                   {164, "mm:ss.00;", {First::Minutes, 2, 2}},
                   {164, "[h", {}}};
    for (const auto& f : formats)
        EXPECT_EQ(shownTime(f.id, QString::fromUtf8(f.code)), f.time) << f.id << " " << f.code;

    // 1 min 45.3 s, 1 h 1 min 5.3 s and a day and a half, stored as a spreadsheet stores
    // them: parts of a day, with the error of binary fractions.
    const double lap = 105.3 / 86400, hour = 3665.3 / 86400;
    const struct {
        double serial;
        ShownTime time;
        const char* text;
    } times[] = {{lap, {First::Minutes, 2, 2}, "01:45.30"},
                 {lap, {First::Minutes, 1, 2}, "1:45.30"},
                 {lap, {First::Hours, 1, 0}, "0:01:45"},
                 {lap, {First::Hours, 2, 2}, "00:01:45.30"},
                 {lap, {First::Seconds, 2, 1}, "105.3"},
                 {lap, {First::Minutes, 2, 0}, "01:45"},
                 {hour, {First::Hours, 1, 2}, "1:01:05.30"},
                 {hour, {First::Minutes, 2, 2}, "61:05.30"}, // the hour stays in the minutes
                 {hour, {First::Hours, 1, 3}, "1:01:05.300"},
                 {1.5, {First::Hours, 1, 0}, "36:00:00"},
                 {0, {First::Minutes, 2, 2}, "00:00.00"},
                 {59.996 / 86400, {First::Minutes, 2, 2}, "01:00.00"}, // rounded, with carry
                 {9.87 / 86400, {First::Seconds, 1, 2}, "9.87"}};
    for (const auto& t : times)
        EXPECT_EQ(timeSerialText(t.serial, t.time), QLatin1String(t.text)) << t.text;
    EXPECT_EQ(timeSerialText(lap, {}), std::nullopt);
    EXPECT_EQ(timeSerialText(-lap, {First::Minutes, 2, 2}), std::nullopt);
    EXPECT_EQ(timeSerialText(std::nan(""), {First::Minutes, 2, 2}), std::nullopt);
    EXPECT_EQ(timeSerialText(2958466, {First::Hours, 1, 0}), std::nullopt);

    // The cell keeps its serial and shape: it reads as before, and shows its time.
    Sheet sheet;
    sheet.setDate(1, 1, "00:01:45", lap, {First::Minutes, 2, 2});
    sheet.setDate(1, 2, "15/01/1987", 31792);
    EXPECT_EQ(sheet.text(1, 1), "00:01:45");
    EXPECT_EQ(sheet.shownText(1, 1), "01:45.30");
    EXPECT_EQ(sheet.shownText(1, 2), "15/01/1987");
    EXPECT_EQ(sheet.cell(1, 1)->shownTime(), (ShownTime{First::Minutes, 2, 2}));
    sheet.setText(1, 1, "1.45.30");
    EXPECT_EQ(sheet.shownText(1, 1), "1.45.30");
    EXPECT_FALSE(sheet.cell(1, 1)->shownTime().shown()) << "a value written over it is the cell's";
}

TEST(CellText, ASheetReadsTrimmedTextAndNumbersAsText)
{
    Sheet sheet;
    sheet.setText(1, 1, QStringLiteral("  Juveniles \t"));
    sheet.setText(1, 2, QStringLiteral("   "));
    sheet.setNumber(2, 1, 10.52);
    sheet.setFormula(2, 2, QStringLiteral("=A2+1"), 11.52);
    sheet.setFontColour(3, 3, 0xC00000);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("Juveniles"));
    EXPECT_EQ(sheet.text(1, 2), QString());
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("10.52"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("11.52"));
    EXPECT_EQ(sheet.text(3, 3), QString()); // coloured, still empty
    EXPECT_EQ(sheet.text(9, 9), QString());
    EXPECT_EQ(sheet.text(0, -1), QString());
    EXPECT_EQ(sheet.lastRow(), 3);
    EXPECT_EQ(sheet.lastColumn(), 3);

    // A number as its format shows it; dates and formulas without their value as read.
    sheet.setNumber(4, 1, 10.5, {2, 2});
    sheet.setDate(4, 2, QStringLiteral("21/07/1990"));
    sheet.setFormulaWithoutValue(4, 3, QStringLiteral("=A4*2"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("10.5"));
    EXPECT_EQ(sheet.shownText(4, 1), QStringLiteral("10.50"));
    EXPECT_EQ(sheet.shownText(4, 2), QStringLiteral("21/07/1990"));
    EXPECT_TRUE(sheet.cell(4, 2)->date);
    EXPECT_EQ(sheet.text(4, 3), QString());
    EXPECT_TRUE(sheet.cell(4, 3)->valueMissing);
    sheet.setText(4, 3, QStringLiteral("x"));
    EXPECT_FALSE(sheet.cell(4, 3)->valueMissing) << "a value written over it is the cell's";

    // Writing a value keeps the colour; a colour keeps the value.
    sheet.setFontColour(2, 1, 0x0000FF);
    sheet.setNumber(2, 1, 7);
    EXPECT_EQ(sheet.cell(2, 1)->fontRgb, 0x0000FFu);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("7"));
}

TEST(CellText, ASheetFilledInAnyOrderKeepsItsCellsInOrder)
{
    // Row by row, then column by column over it, then a cell before every other: each
    // cell found, walked in position order, over-written where it already was.
    Sheet sheet;
    for (qint32 row = 1; row <= 3; ++row)
        sheet.setNumber(row, 1, row * 10 + 1);
    for (qint32 column = 3; column >= 2; --column)
        for (qint32 row = 1; row <= 3; ++row)
            sheet.setNumber(row, column, row * 10 + column);
    sheet.setFontColour(2, 1, 0xC00000);
    sheet.setText(2, 1, QStringLiteral("x"));
    sheet.setText(2, 3, QStringLiteral("y"));
    sheet.setNumber(1, 1, 11);

    QStringList walked;
    for (const auto& [position, cell] : sheet.cells())
        walked << QStringLiteral("%1,%2=%3")
                      .arg(position.first)
                      .arg(position.second)
                      .arg(sheet.text(position.first, position.second));
    EXPECT_EQ(walked, QStringList({"1,1=11", "1,2=12", "1,3=13", "2,1=x", "2,2=22", "2,3=y",
                                   "3,1=31", "3,2=32", "3,3=33"}));
    EXPECT_EQ(sheet.cells().size(), 9u);
    EXPECT_EQ(sheet.cell(2, 1)->fontRgb, 0xC00000u);
    EXPECT_EQ(sheet.cell(2, 2)->fontRgb, std::nullopt);
    EXPECT_EQ(sheet.cells().lower_bound({2, 2})->first, Sheet::Position(2, 2));
    EXPECT_EQ(sheet.cells().upper_bound({2, 3})->first, Sheet::Position(3, 1));
    EXPECT_EQ(sheet.cells().upper_bound({3, 3}), sheet.cells().end());
    EXPECT_EQ(sheet.lastRow(), 3);
    EXPECT_EQ(sheet.lastColumn(), 3);

    // Cleared cells are gone as if never set, wherever they were kept; the rest stay
    // in order and can be set again.
    for (const auto& [row, column] :
         {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 3}, std::pair{7, 7}}) {
        Sheet cleared = sheet;
        cleared.clear(row, column);
        EXPECT_EQ(cleared.cell(row, column), nullptr) << row << "," << column;
        EXPECT_EQ(cleared.cells().size(), row == 7 ? 9u : 8u);
        QStringList rest;
        for (const auto& entry : cleared.cells())
            rest << QStringLiteral("%1,%2").arg(entry.first.first).arg(entry.first.second);
        QStringList expected{"1,1", "1,2", "1,3", "2,1", "2,2", "2,3", "3,1", "3,2", "3,3"};
        expected.removeOne(QStringLiteral("%1,%2").arg(row).arg(column));
        EXPECT_EQ(rest, expected);
        cleared.setText(row, column, QStringLiteral("z"));
        EXPECT_EQ(cleared.text(row, column), QStringLiteral("z"));
    }

    Sheet copy;
    copy.setText(9, 9, QStringLiteral("antes"));
    copy = sheet;
    EXPECT_EQ(copy.cells().size(), 9u);
    EXPECT_EQ(copy.text(2, 3), QStringLiteral("y"));
    EXPECT_EQ(copy.cell(9, 9), nullptr);
}
