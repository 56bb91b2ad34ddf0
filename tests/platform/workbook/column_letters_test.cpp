// The column letters of the workbook commands' formulas and ranges.
#include "platform/workbook/ColumnLetters.h"

#include <gtest/gtest.h>

using platform::workbook::Rut_Let_Col;

TEST(ColumnLetters, NumbersGiveTheSpreadsheetsLetters)
{
    const struct {
        qint32 n;
        const char* letters;
    } cases[] = {{1, "A"},     {26, "Z"},      {27, "AA"},     {52, "AZ"},     {53, "BA"},
                 {78, "BZ"},   {256, "IV"},    {702, "ZZ"},    {703, "AAA"},   {728, "AAZ"},
                 {729, "ABA"}, {16384, "XFD"}, {18278, "ZZZ"}, {18279, "AAAA"}};
    for (const auto& c : cases) {
        QString LetCol = QStringLiteral("old");
        EXPECT_EQ(Rut_Let_Col(c.n, LetCol), QLatin1String(c.letters)) << c.n;
        EXPECT_EQ(LetCol, QLatin1String(c.letters)) << c.n;
    }
    QString LetCol;
    EXPECT_EQ(Rut_Let_Col(2147483647, LetCol), QStringLiteral("FXSHRXW"));
}

TEST(ColumnLetters, BelowOneGivesNothingAndKeepsTheFormerLetters)
{
    for (const qint32 n : {0, -1, -2147483647 - 1}) {
        QString LetCol = QStringLiteral("IV");
        EXPECT_EQ(Rut_Let_Col(n, LetCol), QString()) << n;
        EXPECT_EQ(LetCol, QStringLiteral("IV")) << n;
    }
}
