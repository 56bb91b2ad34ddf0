// The keys each column of the results grid takes, by event type.
#include "results/GridLayout.h"
#include "results/GridTyping.h"
#include "results/LaneCount.h"

#include <gtest/gtest.h>

using namespace results;
using entries::CellKey;
using Kind = CellTyping::Kind;

TEST(GridTyping, EachLayoutTypesItsColumnsAsTheirRoles)
{
    const CellTyping free{}, place{Kind::Digits, 4}, lane{Kind::Digits, 2}, mark{Kind::Mark, 0},
        wind{Kind::Wind, 5}, relayRemark{Kind::Text, 6}, remark{Kind::Remark, 255};
    const struct {
        const char* type;
        std::vector<std::pair<int, CellTyping>> columns;
    } cases[] = {
        {"VELOCIDAD",
         {{0, free},
          {4, free},
          {5, place},
          {6, mark},
          {7, lane},
          {8, place},
          {9, free},
          {14, free},
          {18, remark},
          {19, mark},
          {20, free}}},
        {"OBSTACULO", {{5, place}, {6, mark}, {7, lane}, {8, place}, {18, remark}, {19, mark}}},
        {"SALTO VIENTO", {{5, place}, {6, mark}, {7, wind}, {8, place}, {18, remark}, {19, mark}}},
        {"SALTO", {{5, place}, {6, mark}, {7, place}, {8, free}, {17, remark}, {18, mark}}},
        {"LANZAMIENTO", {{5, place}, {6, mark}, {7, place}, {17, remark}, {18, mark}}},
        {"Posta",
         {{6, place},
          {7, mark},
          {8, lane},
          {9, place},
          {10, free},
          {15, relayRemark},
          {16, mark},
          {17, free}}},
        {"Marcha",
         {{4, place}, {5, mark}, {6, place}, {7, free}, {16, remark}, {17, mark}, {18, free}}},
        {"Prueba Calle", {{4, place}, {5, mark}, {6, place}, {16, remark}, {17, mark}}},
        {"Campo a Traves", {{4, place}, {5, mark}, {6, place}, {16, remark}, {17, mark}}},
        {"Marathon",
         {{4, place}, {5, mark}, {6, place}, {16, remark}, {17, mark}, {18, free}, {20, free}}},
        {"Combinada", {{4, place}, {5, mark}, {6, place}, {16, remark}, {17, mark}}},
        {"", {{5, free}, {6, free}}},
        {"velocidad", {{6, free}}},
    };
    for (const auto& c : cases)
        for (const auto& [column, typing] : c.columns)
            EXPECT_EQ(cellTyping(c.type, column), typing) << c.type << " column " << column;
}

TEST(GridTyping, KeysByRule)
{
    const CellTyping place{Kind::Digits, 4}, lane{Kind::Digits, 2}, mark{Kind::Mark, 0},
        wind{Kind::Wind, 5}, relayRemark{Kind::Text, 6}, free{}, remark{Kind::Remark, 255};
    const struct {
        CellTyping typing;
        const char* text;
        char16_t key;
        const char* format;
        CellKey expected;
    } cases[] = {
        {place, "12", u'3', "", CellKey::Accepted},
        {place, "123", u'4', "", CellKey::Accepted},
        {place, "1234", u'5', "", CellKey::Refused},
        {place, "1234", 8, "", CellKey::Accepted}, // backspace
        {place, "", u'a', "", CellKey::Refused},
        {lane, "7", u'8', "", CellKey::Accepted},
        {lane, "78", u'1', "", CellKey::Refused},
        {lane, "123", u'1', "", CellKey::Refused}, // stored longer than its bound
        {wind, "", u'+', "", CellKey::Accepted},
        {wind, "+1", u'.', "", CellKey::Accepted},
        {wind, "+1", u'5', "", CellKey::PointThenAccepted}, // "+1.5", as in the wind box
        {wind, "-0", u'8', "", CellKey::PointThenAccepted},
        {wind, "+1.", u'.', "", CellKey::Refused},
        {wind, "+1.8", u'5', "", CellKey::Accepted},
        {wind, "+1.85", u'0', "", CellKey::Refused},
        {wind, "+1", u'x', "", CellKey::Refused},
        {wind, "1", u'2', "", CellKey::Accepted}, // no sign: the check at the end refuses it
        {relayRemark, "DQ R1", u'x', "", CellKey::Accepted},
        {relayRemark, "DQ R1x", u'y', "", CellKey::Refused},
        {free, "a very long remark", u'!', "", CellKey::Accepted},
        {remark, "Descalificado", u'!', "", CellKey::Accepted},
        // Marks: the automatic point of the format, the format's length.
        {mark, "12", u'3', "99.99", CellKey::PointThenAccepted},
        {mark, "12.3", u'4', "99.99", CellKey::Accepted},
        // A key past the full cell: one taken, for the commit to refuse; no more.
        {mark, "12.34", u'5', "99.99", CellKey::Accepted},
        {mark, "12.345", u'6', "99.99", CellKey::Refused},
        {mark, "9.9", u'8', "99.99", CellKey::Accepted}, // "9.98" stays as typed
        {mark, "1.23", u'4', "9.99.99", CellKey::PointThenAccepted},
        {mark, "12", u'a', "99.99", CellKey::Refused},
        {mark, "", u'+', "9.99", CellKey::Refused}, // a sign is a wind's, never a mark's
        {mark, "6.1", u'-', "9.99", CellKey::Refused},
        // A point beyond the format's points ("9.9." read as 549 s).
        {mark, "9.9", u'.', "99.99", CellKey::Refused},
        {mark, "0.7", u'.', "0.00", CellKey::Refused},
        {mark, "1.02", u'.', "9.99.99", CellKey::Accepted},
        {mark, "1.02.3", u'.', "9.99.99", CellKey::Refused},
        {mark, "999", u'9', "9999", CellKey::Accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            typingKey(c.typing, c.text, static_cast<int>(qstrlen(c.text)), QChar(c.key), c.format),
            c.expected)
            << c.text << " + " << char(c.key) << " (" << int(c.typing.kind) << ")";
}

TEST(GridTyping, TextsHandedOverWholeFollowTheSameRules)
{
    EXPECT_TRUE(typingAccepts({Kind::Digits, 4}, "0123", {}));
    EXPECT_FALSE(typingAccepts({Kind::Digits, 4}, "01234", {}));
    EXPECT_FALSE(typingAccepts({Kind::Digits, 2}, "1a", {}));
    EXPECT_TRUE(typingAccepts({Kind::Wind, 5}, "-0.4", {}));
    EXPECT_TRUE(typingAccepts({Kind::Wind, 5}, "0", {}));
    EXPECT_TRUE(typingAccepts({Kind::Wind, 5}, "", {}));
    EXPECT_FALSE(typingAccepts({Kind::Wind, 5}, "+1.8m", {}));
    EXPECT_FALSE(typingAccepts({Kind::Wind, 5}, "+15", {})) << "typing gives +1.5";
    EXPECT_FALSE(typingAccepts({Kind::Wind, 5}, "1.5", {})) << "no sign";
    EXPECT_FALSE(typingAccepts({Kind::Mark, 0}, "9.9.", "99.99"));
    EXPECT_TRUE(typingAccepts({Kind::Mark, 0}, "10.52", "99.99"));
    EXPECT_FALSE(typingAccepts({Kind::Mark, 0}, "1052", "99.99"));
    EXPECT_TRUE(typingAccepts({}, "anything at all", "99.99"));
    // A remark counts its characters as a reader does: an emoji is one.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_TRUE(typingAccepts({Kind::Remark, 255}, QString(254, u'a') + emoji, {}));
    EXPECT_FALSE(typingAccepts({Kind::Remark, 255}, QString(255, u'a') + emoji, {}));
    EXPECT_EQ(typingKey({Kind::Remark, 255}, QString(254, u'a') + emoji, 255, u'b', {}),
              CellKey::Refused);
    EXPECT_EQ(typingKey({Kind::Remark, 255}, QString(254, u'a') + emoji, 255, QChar(8), {}),
              CellKey::Accepted);
    const auto remarks = typingRule({Kind::Remark, 255}, [] { return QString(); });
    ASSERT_TRUE(remarks);
    EXPECT_EQ(remarks->typingLimit, 255) << "the editor cuts typing and pasting there";

    const auto rule = typingRule({Kind::Digits, 2}, [] { return QString(); });
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->refusal("7").spanish(), "");
    EXPECT_EQ(rule->refusal("123").spanish(),
              "La celda admite solo digitos y hasta 2 caracteres: 123");
    EXPECT_FALSE(typingRule({}, [] { return QString(); }));
    const auto marks = typingRule({Kind::Mark, 0}, [] { return QString("99.99"); });
    ASSERT_TRUE(marks);
    EXPECT_EQ(marks->refusal("1052").spanish(), "La marca 1052 no corresponde al formato 99.99");
    // A group counted in sixties of 60 or more, as the event shown reads its marks.
    EXPECT_FALSE(typingAccepts({Kind::Mark, 0}, "1.75.00", "9.99.99", "800"));
    EXPECT_TRUE(typingAccepts({Kind::Mark, 0}, "10.75", "99.99", "100"));
    const auto road = typingRule(
        {Kind::Mark, 0}, [] { return QString("99.99"); }, [] { return QString("5 kms Marathon"); });
    ASSERT_TRUE(road);
    // A road race's words name the shape its times are typed in, past the format's top too.
    EXPECT_EQ(road->refusal("15.75").spanish(),
              "La marca 15.75 no corresponde al formato 99.99 (minutos.segundos; hasta 9:59:59): "
              "escriba 45.30 para 45:30 y 105.10 o 1.45.10 para 1:45:10");
    EXPECT_EQ(road->refusal("15.35").spanish(), "");
    EXPECT_EQ(marks->refusal("15.75").spanish(), "") << "a sprint's hundredths";
    const auto winds = typingRule({Kind::Wind, 5}, [] { return QString(); });
    ASSERT_TRUE(winds);
    EXPECT_EQ(winds->refusal("+1.5").spanish(), "");
    EXPECT_EQ(winds->refusal("15").spanish(),
              "El viento debe tener el + o el - o 0 si no hubo viento");
}

TEST(GridTyping, ALaneBeyondTheHeatsLanesIsRefused)
{
    EXPECT_EQ(heatLaneCount({"1", "2", ""}, 3), 8) << "the track's eight";
    EXPECT_EQ(heatLaneCount({}, 10), 10) << "a draw of ten entrants";
    EXPECT_EQ(heatLaneCount({"9", "x", " 3 "}, 5), 9) << "a straight laid with nine";
    const struct {
        const char* lane;
        int lanes;
        bool refused;
    } cases[] = {{"", 8, false},  {"1", 8, false}, {"8", 8, false},  {"9", 8, true},
                 {"11", 8, true}, {"0", 8, true},  {"10", 10, false}};
    for (const auto& c : cases)
        EXPECT_EQ(laneRefusal(c.lane, c.lanes).has_value(), c.refused) << c.lane;
    EXPECT_EQ(laneRefusal("11", 8).value_or(shell::FilledText()).spanish(),
              "El andarivel debe estar entre 1 y 8: 11");
}
