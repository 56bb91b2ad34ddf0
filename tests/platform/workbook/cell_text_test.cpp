// How a received workbook's numbers, dates and times read as text.
#include "platform/workbook/DateText.h"
#include "platform/workbook/Sheet.h"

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

    // Writing a value keeps the colour; a colour keeps the value.
    sheet.setFontColour(2, 1, 0x0000FF);
    sheet.setNumber(2, 1, 7);
    EXPECT_EQ(sheet.cell(2, 1)->fontRgb, 0x0000FFu);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("7"));
}
