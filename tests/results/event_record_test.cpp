// The event record line of the sheet comment, its scope, and the best-mark format check.
#include "platform/ui/TypingLimit.h"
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

    // A relay of eight members of 52 characters: the team's name gives way, so that the line
    // keeps to the comment's stored bound of 255 characters and still ends with the code and
    // the date; a name written in combining letters is never cut inside one.
    QString team;
    for (int m = 0; m < 8; ++m)
        team += u'/' + QString(52, QChar(u'A' + m));
    const QString accented = QString::fromUtf8("N\u0303");
    const struct {
        const char* name;
        QString holder;
        QString line;
    } bounded[] = {
        // " 10.05-" and "-CBA 12/04/2019" leave the name 233 characters.
        {"a line of 255", QString(233, u'x'), " 10.05-" + QString(233, u'x') + "-CBA 12/04/2019"},
        {"eight members", team, " 10.05-" + team.left(233) + "-CBA 12/04/2019"},
        {"combining letters", accented + QString(299, u'x'),
         " 10.05-" + accented + QString(232, u'x') + "-CBA 12/04/2019"},
    };
    for (const auto& c : bounded) {
        SCOPED_TRACE(c.name);
        const QString line = recordLine("10.05", c.holder, "CBA", "12/04/2019");
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(platform::characterCount(line), 255);
    }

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
