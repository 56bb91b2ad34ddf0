// Names searched and listed as a Spanish reader expects: accents, letter case and the tilde
// of "ñ" ignored by a search, "ñ" a letter of its own after "n" in the order and for the
// letter buttons, "%" and "_" no wildcards. The SQL searches, the
// record set's filter and sort, and ORDER BY ... COLLATE DISPLAY all agree.
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/text/DisplayOrder.h"
#include "platform/text/SearchFold.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::sqlRows;

namespace {

// In the order a Spanish reader expects.
const QStringList kOrdered{"alvarez", "Álvarez", "Chávez",   "de la Fuente", "Del Potro", "Gomez",
                           "Gómez",   "gómez",   "GONZÁLEZ", "Llanos",       "Nunez",     "Núñez",
                           "ÑANDÚ",   "Ñandú",   "O'Brien",  "Óscar",        "Zapata",    "Zúñiga"};

} // namespace

TEST(NameSearch, ASearchFoldsAccentsCaseAndTheEnyeTheLetterButtonsKeepTheEnye)
{
    // The two folds part only at the tilde of the n: "ÑANDÚ" gives "nandu" for a search and
    // "ñandu" for the buttons. An accent written as a separate combining mark must fold as the
    // single character does, and a mark with no letter before it folds to nothing. "Ø" and "ß"
    // have no mark that can be taken off, so they lose at most their capital. The final Greek
    // sigma becomes the ordinary one, so that both forms match.
    const struct {
        const char* text;
        const char* folded;
        const char* letters; // as the letter buttons fold it
    } cases[] = {
        {"Álvarez", "alvarez", "alvarez"},
        {"ÑANDÚ", "nandu", "ñandu"},
        {"Müller Çelik", "muller celik", "muller celik"},
        {"A\u0301lvarez", "alvarez", "alvarez"},
        {"N\u0303andu", "nandu", "ñandu"},
        {"n\u0303", "n", "ñ"},
        {"50%_ a\\b", "50%_ a\\b", "50%_ a\\b"},
        {"Øre ß Ǆ", "øre ß ǆ", "øre ß ǆ"},
        {"\U0001F600x", "\U0001F600x", "\U0001F600x"},
        {"Ὀδυσσεύς", "οδυσσευσ", "οδυσσευσ"},
        {"\u0301", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(searchFolded(QString::fromUtf8(c.text)), QString::fromUtf8(c.folded)) << c.text;
        EXPECT_EQ(letterFolded(QString::fromUtf8(c.text)), QString::fromUtf8(c.letters)) << c.text;
    }

    // Text and wanted text are both folded before they are compared, so "ñ" finds "Nandu" just as
    // "nunez" finds "Núñez". An underscore stands for itself: in "10_0" the text "0_" starts at
    // the second character, so it is contained but does not begin the name, and "1_" occurs
    // nowhere. An empty wanted text matches.
    const struct {
        const char* text;
        const char* wanted;
        bool contains;
        bool begins;
    } matches[] = {
        {"José Álvarez", "alvarez", true, false},
        {"Álvarez", "ALV", true, true},
        {"Núñez", "nunez", true, true},
        {"Núñez", "NÚÑ", true, true},
        {"Peña", "pena", true, true},
        {"Pena", "PEÑA", true, true},
        {"Ñaña", "n", true, true},
        {"Nandu", "ñ", true, true},
        {"100%", "0%", true, false},
        {"10_0", "1_", false, false},
        {"10_0", "0_", true, false},
        {"Ana", "", true, true},
    };
    for (const auto& m : matches) {
        const QString text = QString::fromUtf8(m.text), wanted = QString::fromUtf8(m.wanted);
        EXPECT_EQ(searchContains(text, wanted), m.contains) << m.text << " / " << m.wanted;
        EXPECT_EQ(searchBegins(text, wanted), m.begins) << m.text << " / " << m.wanted;
    }

    // The letter buttons: the letters of the Spanish alphabet.
    const struct {
        const char* text;
        const char* letter;
        bool begins;
    } letters[] = {
        {"Ñaña", "N", false},   {"Ñaña", "Ñ", true},        {"Nandu", "Ñ", false},
        {"Núñez", "N", true},   {"N\u0303andu", "Ñ", true}, {"Chávez", "C", true},
        {"Chávez", "CH", true}, {"Castro", "CH", false},    {"Llanos", "LL", true},
        {"Lopez", "LL", false}, {"Álvarez", "A", true},
    };
    // Here "N" refuses "Ñaña", which the search for "n" above accepts, and a tilde written as a
    // combining mark counts as part of the letter. "CH" and "LL" are plain two-letter beginnings:
    // "Chávez" answers to "C" as well as to "CH".
    for (const auto& l : letters)
        EXPECT_EQ(letterBegins(QString::fromUtf8(l.text), QString::fromUtf8(l.letter)), l.begins)
            << l.text << " / " << l.letter;
}

TEST(NameSearch, TheDisplayOrderIsSpanishAndTotal)
{
    QStringList shuffled = kOrdered;
    // Of the 18 names the list now starts at "Nunez", runs backwards to "alvarez" and goes on from
    // "Zúñiga" down to "Núñez".
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
    // The sort has to be stable for ties to show: were "Gómez" and "gómez" to compare equal, they
    // would keep their shuffled order, "gómez" first, and the list would differ from the expected
    // one.
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const QString& a, const QString& b) { return displayCompare(a, b) < 0; });
    EXPECT_EQ(shuffled, kOrdered);
    for (const QString& a : kOrdered) {
        for (const QString& b : kOrdered) {
            const QByteArray x = a.toUtf8(), y = b.toUtf8();
            // The numbers themselves are compared, not just their signs, so both functions must
            // return the same value for a pair. The byte version takes lengths, in bytes and not
            // in characters.
            EXPECT_EQ(displayCompare(a, b), displayCompareUtf8(x.constData(), int(x.size()),
                                                               y.constData(), int(y.size())))
                << a.toStdString() << " / " << b.toStdString();
            // Zero is for identical strings alone. Names that differ just in case or accent still
            // need a fixed order, or lists sorted in different places could disagree about them.
            EXPECT_EQ(displayCompare(a, b) == 0, a == b)
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST(NameSearch, TheDatabaseAndTheRecordSetListAndFindTheSame)
{
    testing_support::TempDatabase db;
    QStringList shuffled = kOrdered;
    // Insertion starts at "Núñez", which gets key 1, while "alvarez" gets key 8. Neither the order
    // of insertion nor that of the keys can pass for the display order.
    std::rotate(shuffled.begin(), shuffled.begin() + 11, shuffled.end());
    int key = 0;
    for (const QString& name : shuffled)
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES (?, ?)",
                            {QString::number(++key), name}));
    EXPECT_EQ(sqlRows("SELECT nombre FROM atleta ORDER BY " + displayOrder("nombre")), kOrdered);

    DataControl dc;
    // The query asks for no order, so the one checked below comes from the record set's own sort.
    ASSERT_TRUE(dc.query("SELECT id_atl, nombre FROM atleta"));
    Recordset& rs = dc.recordset();
    ASSERT_TRUE(rs.setSort("nombre"));
    // Column 1 is nombre, after id_atl. The lambda reads the record set afresh at each call, so
    // the same call shows the sorted list here and the filtered lists further down.
    const auto visible = [&rs] {
        QStringList names;
        for (int r = 0; r < rs.RecordCount(); ++r)
            names << rs.valueAt(r, 1).toString();
        return names;
    };
    EXPECT_EQ(visible(), kOrdered);

    const struct {
        const char* wanted;
        QStringList contains;
        QStringList begins;
    } searches[] = {
        {"alvarez", {"alvarez", "Álvarez"}, {"alvarez", "Álvarez"}},
        {"NUNEZ", {"Nunez", "Núñez"}, {"Nunez", "Núñez"}},
        {"ñand", {"ÑANDÚ", "Ñandú"}, {"ÑANDÚ", "Ñandú"}},
        {"zuni", {"Zúñiga"}, {"Zúñiga"}},
        {"o'b", {"O'Brien"}, {"O'Brien"}},
        {"LA F", {"de la Fuente"}, {}},
        {"%", {}, {}},
        {"_", {}, {}},
    };
    // Each wanted text goes three ways: the two SQL conditions, with the text passed as a
    // parameter beside the SQL, and the record set's filter. "LA F" tells containing from
    // beginning, and "%" or "_" taken as a wildcard would list names where none is expected.
    for (const auto& s : searches) {
        const QString wanted = QString::fromUtf8(s.wanted);
        const auto contains = containsText("nombre", wanted);
        const auto begins = beginsWithText("nombre", wanted);
        const QString order = " ORDER BY " + displayOrder("nombre");
        EXPECT_EQ(
            sqlRows("SELECT nombre FROM atleta WHERE " + contains.sql + order, contains.params),
            s.contains)
            << s.wanted;
        EXPECT_EQ(sqlRows("SELECT nombre FROM atleta WHERE " + begins.sql + order, begins.params),
                  s.begins)
            << s.wanted;
        // A new filter must replace the last one: if they added up, "NUNEZ" after "alvarez" would
        // leave no rows. The sort set before the loop has to survive the change, since the names
        // are still expected in display order.
        ASSERT_TRUE(rs.setFilter({{"nombre", FieldCriterion::Contains, wanted}}));
        EXPECT_EQ(visible(), s.contains) << s.wanted;
    }

    // The letter buttons list the names of their letter alone.
    const struct {
        const char* letter;
        QStringList names;
    } buttons[] = {
        {"N", {"Nunez", "Núñez"}}, {"Ñ", {"ÑANDÚ", "Ñandú"}}, {"C", {"Chávez"}},
        {"CH", {"Chávez"}},        {"LL", {"Llanos"}},        {"L", {"Llanos"}},
    };
    for (const auto& b : buttons) {
        const auto letter = beginsWithLetter("nombre", QString::fromUtf8(b.letter));
        EXPECT_EQ(sqlRows("SELECT nombre FROM atleta WHERE " + letter.sql + " ORDER BY " +
                              displayOrder("nombre"),
                          letter.params),
                  b.names)
            << b.letter;
    }
}

// The SQL functions answer as the folding does, for names of plain ASCII (matched on their
// bytes) and for the others alike: capitals, wanted texts longer than the name, wanted
// texts that fold to ASCII from accented letters, and ones that never fold to ASCII.
TEST(NameSearch, TheSqlSearchesAnswerAsTheFoldingForAsciiNamesAndTheOthers)
{
    // The loops below read no table; the database is needed to run the SQL functions.
    testing_support::TempDatabase db;
    const char* const texts[] = {"Perez 21", "PEREZ 210", "perez", "Pérez 21", "Nunez",
                                 "O'Brien",  "50%_a\\b",  "",      "Chavez",   "Llanos",
                                 "n\u0303a", "Zz",        "\177A", "Øre"};
    const char* const wanted[] = {"perez 21", "PEREZ", "érez", "ez 2", "ñu", "NU", "o'b", "%_A",
                                  "",         "z",     "zzz",  "ch",   "LL", "Ñ",  "ø",   "\177a"};
    for (const char* t : texts)
        for (const char* w : wanted) {
            const QString text = QString::fromUtf8(t), want = QString::fromUtf8(w);
            const QStringList got =
                sqlRows("SELECT search_contains(?, ?), search_begins(?, ?), letter_begins(?, ?)",
                        {text, want, text, want, text, want});
            // The single row comes back with its columns joined by "|". For "Pérez 21" and "érez"
            // that is "1|0|0": contained, but no beginning by either fold.
            const QString expected = QStringLiteral("%1|%2|%3")
                                         .arg(int(searchContains(text, want)))
                                         .arg(int(searchBegins(text, want)))
                                         .arg(int(letterBegins(text, want)));
            EXPECT_EQ(got, QStringList{expected}) << t << " / " << w;
        }
    // A wanted text that is no constant of the statement is folded row by row.
    ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, Club) VALUES ('1', 'Pérez', 'PER'), "
                        "('2', 'Gomez', 'mez'), ('3', 'Diaz', 'x')"));
    // "PER" is in "Pérez" and "mez" in "Gomez", but "x" is not in "Diaz". A wanted text folded
    // once, for the first row, and kept would lose row 2.
    EXPECT_EQ(sqlRows("SELECT id_atl FROM atleta WHERE search_contains(nombre, Club) "
                      "ORDER BY id_atl"),
              (QStringList{"1", "2"}));
}
