// The event record line of the sheet comment, its scope, and the best-mark format check.
#include "results/EventRecord.h"
#include "results/StatusCodes.h"

#include <gtest/gtest.h>

using namespace results;

TEST(EventRecord, LineScopeAndDate)
{
    EXPECT_EQ(recordLine("10.05", "Juan Perez", "CBA", "12/04/2019"),
              " 10.05-Juan Perez-CBA 12/04/2019");
    // A Null federation or date still leaves both separators.
    EXPECT_EQ(recordLine("41.20", "/Equipo", QVariant(), QVariant()), " 41.20-/Equipo- ");

    const RecordScope southAmerican = recordScope("Sudamericano", "ARG");
    EXPECT_EQ(southAmerican, (RecordScope{RecordScope::Kind::SouthAmerican,
                                          {"ARG", "BOL", "BRA", "CHI", "COL", "ECU", "GUY", "PAN",
                                           "PAR", "PER", "SUR", "URU", "VEN"},
                                          "federacionnac"}));
    EXPECT_EQ(recordScope("Nacional", "ARG"),
              (RecordScope{RecordScope::Kind::National, {"ARG"}, "federacionpro"}));
    // The country goes as a value: a quote in it stays a value.
    EXPECT_EQ(recordScope("sudamericano", "A'R").nationalFederations, QStringList{"A'R"});

    EXPECT_EQ(recordDateColumn("Decathlon"), "inicio");
    EXPECT_EQ(recordDateColumn("Pentathlon Lan."), "inicio");
    EXPECT_EQ(recordDateColumn("Decathlon-100"), "fecha");
    EXPECT_EQ(recordDateColumn("100"), "fecha");
}

TEST(BestMarkFormat, FirstRowWhoseLengthDiffers)
{
    EXPECT_EQ(firstBestMarkOffFormat({QVariant(), QVariant()}, "99.99"), -1);
    EXPECT_EQ(firstBestMarkOffFormat({"10.52", "99.99", "00.00"}, "99.99"), -1);
    EXPECT_EQ(firstBestMarkOffFormat({"10.52", QVariant(), "", "9.9"}, "99.99"), 2);
    EXPECT_EQ(firstBestMarkOffFormat({"9.98", "10.52"}, "99.99"), 0);
}

TEST(StatusCodes, ButtonsCodesAndWhereTheyAreOffered)
{
    QStringList shown;
    for (const StatusCode& s : statusCodes())
        shown << QString("%1|%2|%3").arg(s.caption, QString::fromUtf8(s.toolTip), s.code);
    EXPECT_EQ(shown,
              (QStringList{QString::fromUtf8("DNS|No se presentó|DNS"), "DQ|Descalificado|DQ",
                           "FP|Fuera de prueba|FP", "DNF|Fuera de prueba|DNF", "R|Retirado|R"}));
    EXPECT_TRUE(remarkTakesStatusCodes("Marathon", false));
    EXPECT_FALSE(remarkTakesStatusCodes("Marathon", true));
    EXPECT_TRUE(remarkTakesStatusCodes("Prueba Calle", true));
    EXPECT_TRUE(remarkTakesStatusCodes("VELOCIDAD", true));
}
