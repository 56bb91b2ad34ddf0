// Letter case, LIKE and the old engine's functions, as the database and the program see them.
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Jet.h"
#include "platform/text/Like.h"
#include "platform/text/TextFile.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

// An empty optional from scalar() becomes a null QVariant, which toInt() reads as 0 and toString()
// as empty text. A test that must tell NULL from 0 therefore asks isNull() instead.
QVariant sqlValue(const QString& sql, const QVariantList& params = {})
{
    auto v = scalar(sql, params);
    return v ? *v : QVariant();
}

} // namespace

TEST(CaseFolding, DatabaseIgnoresCaseOfEveryLetterButKeepsAccents)
{
    // The SQL helpers take no connection argument, so the temporary database has to be declared
    // before the first statement and live to the end of the test.
    testing_support::TempDatabase db;
    struct Case {
        const char* stored;
        const char* probe;
        bool equal;
    } cases[] = {
        {"Ñandú", "ñANDÚ", true},  {"Álvarez", "álvarez", true},
        {"Local", "LOCAL", true},  {"Ibáñez", "IBAÑEZ", false}, // the accent still counts
        {"Muñoz", "Munoz", false},
    };
    for (const auto& c : cases) {
        // The cases reuse the key 'X', so the former row must go before the next insert. It also
        // leaves one row at most, which is why the counts below can only be 0 or 1.
        execSql("DELETE FROM Club");
        // Asserted because a failed insert would leave the table empty, and the cases that expect
        // 0 would then pass without comparing anything.
        ASSERT_TRUE(execSql("INSERT INTO Club (Id_Clu, nombre) VALUES ('X', ?)",
                            {QString::fromUtf8(c.stored)}));
        EXPECT_EQ(
            sqlValue("SELECT count(*) FROM Club WHERE nombre = ?", {QString::fromUtf8(c.probe)})
                .toInt(),
            c.equal ? 1 : 0)
            << c.stored << " = " << c.probe;
        // The probes hold no wildcard, so LIKE has to match the whole name and give the same
        // answer as the equals sign above.
        EXPECT_EQ(
            sqlValue("SELECT count(*) FROM Club WHERE nombre LIKE ?", {QString::fromUtf8(c.probe)})
                .toInt(),
            c.equal ? 1 : 0)
            << c.stored << " LIKE " << c.probe;
    }
}

TEST(CaseFolding, UniqueKeysOrderingAndUpperFoldNonAsciiLetters)
{
    testing_support::TempDatabase db;
    ASSERT_TRUE(execSql("INSERT INTO Club (Id_Clu, nombre) VALUES ('ÑU', 'b')"));
    EXPECT_FALSE(execSql("INSERT INTO Club (Id_Clu, nombre) VALUES ('ñu', 'c')"))
        << "a key differing only in letter case is the same key";

    // These keys begin with A so that the query below can leave out the 'ÑU' row, which is still
    // in the table.
    execSql("INSERT INTO Club (Id_Clu, nombre) VALUES ('A1', 'zeta'), ('A2', 'Árbol'), "
            "('A3', 'árbol'), ('A4', 'Zapato')");
    QSqlQuery q(platform::Database::connection());
    // "Árbol" and "árbol" compare equal once case is ignored, so Id_Clu decides between them: A2
    // comes before A3. "Zapato" precedes "zeta" by its second letter, and the accented names come
    // after both because Á is not sorted as A.
    ASSERT_TRUE(q.exec("SELECT nombre FROM Club WHERE Id_Clu LIKE 'A%' ORDER BY nombre, Id_Clu"));
    QStringList order;
    while (q.next())
        order << q.value(0).toString();
    EXPECT_EQ(order, QStringList({"Zapato", "zeta", "Árbol", "árbol"}));

    EXPECT_EQ(sqlValue("SELECT upper('ñandú')").toString(), QString::fromUtf8("ÑANDÚ"));
    EXPECT_EQ(sqlValue("SELECT lower('ÁLVAREZ')").toString(), QString::fromUtf8("álvarez"));
}

TEST(Like, WildcardsEscapeAndCase)
{
    // Patterns must cover the whole text, and pieces between "%" must appear in order: "%a%b%"
    // fits "xxaxxbxx" but not "xxbxxaxx", where no b follows the a. The doubled backslash is C++
    // spelling; the matcher receives one.
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"%", "", true},
        {"a%", "ABC", true},
        {"%ñu%", "GÑU salvaje", true},
        {"_bc", "abc", true},
        {"_bc", "bc", false},
        {"a%c", "abxc", true},
        {"a%c", "abxcd", false},
        {"%U18%", "ARG-Menores U18-X", true},
        {"%a%b%", "xxaxxbxx", true},
        {"%a%b%", "xxbxxaxx", false},
        {"Serie\\_1%", "Serie_10", true},
        {"Serie\\_1%", "SerieX10", false},
        {"100\\%", "100%", true},
        {"100\\%", "1000", false},
        {"[Marathon]%", "[Marathon] Rosario", true}, // brackets are plain characters
    };
    testing_support::TempDatabase db;
    for (const auto& c : cases) {
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text), u'\\'),
                  c.match)
            << c.pattern << " ~ " << c.text;
        // The database reads ASCII texts on their bytes: the same answer.
        EXPECT_EQ(sqlValue("SELECT ? LIKE ? ESCAPE '\\'",
                           {QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)})
                      .toInt(),
                  c.match ? 1 : 0)
            << c.pattern << " ~ " << c.text;
    }
    // With no "%" at the end, the final 0 of "Serie_10" is left unmatched, so the answer is 0.
    EXPECT_EQ(sqlValue("SELECT 'Serie_10' LIKE 'Serie\\_1' ESCAPE '\\'").toInt(), 0);
    EXPECT_EQ(sqlValue("SELECT 'Serie_1' LIKE 'serie\\_1' ESCAPE '\\'").toInt(), 1);
    EXPECT_EQ(sqlValue("SELECT 'ÑANDU' LIKE 'ñ%'").toInt(), 1);
    // The escape character is itself escaped, along with "_" and "%"; otherwise a backslash in the
    // text would change the meaning of the character after it.
    EXPECT_EQ(likeEscape(QStringLiteral("a_b%c\\")), QStringLiteral("a\\_b\\%c\\\\"));
}

// The byte matcher answers as likeMatch for every short ASCII pattern and text of letters
// in both cases, wildcards and the escape, with and without an escape character.
TEST(Like, AsciiBytesMatchAsTheFoldedTexts)
{
    // The letters have opposite case in the two sets (a and B against A and b), so a letter can
    // only match through case folding.
    const std::string patternLetters = "aB%_\\", textLetters = "Ab_%\\";
    // Builds the strings by length, starting from the empty one: five letters give 1 + 5 + 25 +
    // 125 = 156 strings.
    const auto allUpTo3 = [](const std::string& letters) {
        std::vector<std::string> all{""};
        for (std::size_t from = 0, length = 1; length <= 3; ++length) {
            // The end is fixed before the loop because push_back lengthens the vector. Only
            // strings of the previous length, from "from" up to "to", are extended; reading
            // all.size() in the condition instead would never let the loop end. Indexes stay valid
            // when the vector reallocates, where iterators would not.
            const std::size_t to = all.size();
            for (std::size_t i = from; i < to; ++i)
                for (const char c : letters)
                    all.push_back(all[i] + c);
            from = to;
        }
        return all;
    };
    const std::vector<std::string> patterns = allUpTo3(patternLetters);
    const std::vector<std::string> texts = allUpTo3(textLetters);
    // A null QChar means no escape, which makes the backslash an ordinary character. The two
    // settings over 156 patterns and 156 texts give 48,672 comparisons. The expected value is a
    // filled optional, so a byte matcher that declines a pair fails too.
    for (const QChar escape : {QChar(), QChar(u'\\')})
        for (const std::string& p : patterns)
            for (const std::string& t : texts)
                ASSERT_EQ(likeMatchUtf8(p, t, escape),
                          std::optional<bool>(likeMatch(QString::fromStdString(p),
                                                        QString::fromStdString(t), escape)))
                    << p << " ~ " << t << (escape.isNull() ? "" : " escaped");
}

// Latin letters are read on their UTF-8 bytes, one character whatever its bytes, with the
// answer of likeMatch: the database's LIKE, the byte matcher and likeMatch agree on each
// case, and a text with a character of three bytes or more is left to likeMatch.
TEST(Like, LatinLettersOnTheirBytesAsTheFoldedTexts)
{
    // "match" is the answer of likeMatch and of the database, while "onBytes" tells whether the
    // byte matcher must answer at all. A wide character in the pattern also makes it decline, as
    // "ẞ%" against "ßa" shows. An empty escape means none.
    struct Case {
        const char* pattern;
        const char* text;
        const char* escape;
        bool match;
        bool onBytes;
    } cases[] = {
        {"%ñu%", "GÑU salvaje", "", true, true},
        {"ÑANDÚ", "ñandú", "", true, true},
        {"%-Gómez 12", "ARG-GÓMEZ 12", "\\", true, true},
        {"%-Gómez 12", "ARG-Gomez 12", "\\", false, true}, // the accent counts
        {"%-Gomez 12", "ARG-Gómez 12", "\\", false, true},
        {"%-Muñoz%", "ARG-Munoz 3", "", false, true},
        {"G_mez", "Gómez", "", true, true}, // "_" is one character, not one byte
        {"G__mez", "Gómez", "", false, true},
        {"Mu_oz", "MUÑOZ", "", true, true},
        {"%_", "ñ", "", true, true},
        {"__", "ñ", "", false, true},
        {"%ez", "Ibáñez", "", true, true},
        {"á\\%", "Á%", "\\", true, true},
        {"á\\%", "Áx", "\\", false, true},
        {"á\\_b", "Á_B", "\\", true, true},
        {"á\\_b", "áxb", "\\", false, true},
        {"añ%b", "A%B", "ñ", true, true}, // an escape of two bytes, in either case
        {"aÑ%b", "AxB", "ñ", false, true},
        {"ñ", "ñ", "ñ", true, true},    // an escape last in the pattern is itself
        {"%s", "Dioſ", "", true, true}, // the long s folds to "s"
        {"ΣΟΦ_Α", "σοφία", "", true, true},
        {"%ς", "ΟΔΟΣ", "", true, true},
        {"%€", "10 €", "", true, false}, // three bytes: likeMatch reads it
        {"_", "€", "", true, false},
        {"ẞ%", "ßa", "", true, false},
        {"k%", "\u212Aelvin", "", true, false},
        {"%ñ", "año 😀ñ", "", true, false},
        {"año _", "AÑO 😀", "", false, false}, // "_" is one unit of UTF-16 there
    };
    testing_support::TempDatabase db;
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern), text = QString::fromUtf8(c.text);
        const QString escape = QString::fromUtf8(c.escape);
        // Only the first UTF-16 unit is taken, which is enough because the escapes in the table
        // are a single unit, "ñ" included.
        const QChar e = escape.isEmpty() ? QChar() : escape[0];
        EXPECT_EQ(likeMatch(pattern, text, e), c.match) << c.pattern << " ~ " << c.text;
        const std::optional<bool> onBytes = likeMatchUtf8(c.pattern, c.text, e);
        EXPECT_EQ(onBytes.has_value(), c.onBytes) << c.pattern << " ~ " << c.text;
        // When the byte matcher declines, value_or supplies the expected answer, so this line
        // checks only real answers; the line above has already checked whether it should decline.
        EXPECT_EQ(onBytes.value_or(c.match), c.match) << c.pattern << " ~ " << c.text;
        // With no escape the clause is left out altogether, instead of binding an empty text to
        // it.
        const QVariant sql = escape.isEmpty()
                                 ? sqlValue("SELECT ? LIKE ?", {text, pattern})
                                 : sqlValue("SELECT ? LIKE ? ESCAPE ?", {text, pattern, escape});
        EXPECT_EQ(sql.toInt(), c.match ? 1 : 0) << c.pattern << " ~ " << c.text;
    }
}

// The byte matcher answers as likeMatch on random texts and patterns of Latin, Greek and
// ASCII letters in both cases, wildcards and escapes, and leaves to it every text with a
// character of three bytes.
TEST(Like, TwoByteLettersMatchAsTheFoldedTextsOnRandomTexts)
{
    // Splitting at spaces gives seventeen one-letter entries. The s and ſ, and the three sigmas,
    // are there because more than a simple upper and lower pair folds together.
    const QStringList letters = QString::fromUtf8("a A ñ Ñ á Á s ſ σ Σ ς ü Ü % _ \\ €").split(u' ');
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced. Plain
    // remainders are used below because the results of the standard distributions may differ
    // between libraries.
    std::mt19937 random(20260315);
    // The length runs from 0 to "longest" inclusive, so empty patterns and empty texts are drawn
    // as well.
    const auto draw = [&](int longest) {
        QString out;
        for (int n = int(random() % unsigned(longest + 1)); n > 0; --n)
            out += letters[int(random() % unsigned(letters.size()))];
        return out;
    };
    for (int round = 0; round < 200000; ++round) {
        const QString pattern = draw(6), text = draw(6);
        // Rounds cycle through no escape, backslash and "ñ". The space can stand for "none"
        // because it is never one of the drawn letters.
        const QChar escape = QStringLiteral(" \\ñ")[round % 3];
        const QChar e = escape == u' ' ? QChar() : escape;
        // Named variables keep the bytes alive while the matcher reads them through pointer and
        // length.
        const QByteArray p = pattern.toUtf8(), t = text.toUtf8();
        const std::optional<bool> onBytes = likeMatchUtf8(
            {p.constData(), std::size_t(p.size())}, {t.constData(), std::size_t(t.size())}, e);
        // The euro sign is the only letter in the set with three bytes, so the matcher must
        // decline exactly when it occurs in the pattern or the text, even if an earlier character
        // already settles the match.
        const bool threeBytes = (pattern + text).contains(QString::fromUtf8("€"));
        ASSERT_EQ(onBytes.has_value(), !threeBytes) << p.toStdString() << " ~ " << t.toStdString();
        if (onBytes) {
            ASSERT_EQ(*onBytes, likeMatch(pattern, text, e))
                << p.toStdString() << " ~ " << t.toStdString() << " escape " << int(e.unicode());
        }
    }
}

TEST(JetFunctions, ValReadsTheLeadingNumberAsTheOldEngineDid)
{
    // Blanks, tabs and line breaks are skipped even between digits, so "1 2 3" is 123. Reading
    // stops at the first character that cannot continue the number: "1.2.3" gives 1.2 and "1,5"
    // gives 1. Both e and d introduce an exponent, ignored when no digits follow. Four hexadecimal
    // digits are read as a signed 16-bit number, so &HFFFF is 65535 - 65536 = -1.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},  {"12.30", 12.3}, {"  10.52 s", 10.52}, {"1 2 3", 123},
        {"-5.5", -5.5}, {".5", 0.5}, {"1.2.3", 1.2},  {"1,5", 1},           {"3e2", 300},
        {"2d1", 20},    {"7e", 7},   {"&HFF", 255},   {"&HFFFF", -1},       {"&O17", 15},
        {"1:02.35", 1}, {"+4", 4},   {"-", 0},        {"\t8\n9", 89},       {"09", 9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(jetVal(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';

    testing_support::TempDatabase db;
    // As numbers 10.05 is not below 9.98, hence 0; compared as text, "10.05" would come first.
    EXPECT_EQ(sqlValue("SELECT Val('10.05') < Val('9.98')").toInt(), 0);
    EXPECT_EQ(sqlValue("SELECT Val('12 m')").toInt(), 12);
    EXPECT_TRUE(sqlValue("SELECT Val(NULL)").isNull());
    EXPECT_EQ(sqlValue("SELECT Int('7.9')").toInt(), 7);
    // Int rounds down and does not cut towards zero, so -7.5 becomes -8.
    EXPECT_EQ(sqlValue("SELECT Int(-7.5)").toInt(), -8);
}

TEST(JetFunctions, YearMidAndDatesStoredAsText)
{
    testing_support::TempDatabase db;
    // A null year marks text that is no full calendar date: 31 February, day 00 or a year alone. A
    // trailing space is tolerated.
    struct Case {
        const char* text;
        QVariant year;
    } cases[] = {
        {"14/03/2025", 2025},       {"1/2/1999", 1999},         {"2024-12-31", 2024},
        {"31/02/2025", QVariant()}, {"", QVariant()},           {"2025", QVariant()},
        {"14/03/2025 ", 2025},      {"1a/03/2025", QVariant()}, {"00/03/2025", QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant y = sqlValue("SELECT Year(?)", {QString::fromUtf8(c.text)});
        // NULL needs its own check, since toInt() would turn it into 0.
        if (c.year.isNull())
            EXPECT_TRUE(y.isNull()) << c.text;
        else
            EXPECT_EQ(y.toInt(), c.year.toInt()) << c.text;
    }
    // Positions count from 1, so the seventh character of "Serie_12" is the 1; without a length
    // the rest of the text is returned.
    EXPECT_EQ(sqlValue("SELECT Mid('Serie_12', 7)").toString(), "12");
    EXPECT_EQ(sqlValue("SELECT Mid('abcdef', 2, 3)").toString(), "bcd");
    EXPECT_EQ(sqlValue("SELECT Mid('abc', 9, 1)").toString(), "");
    EXPECT_EQ(sqlValue("SELECT IIf(1 > 2, 'si', 'no')").toString(), "no");
    // Characters are counted, not bytes: "Ñandú" takes seven bytes in UTF-8.
    EXPECT_EQ(sqlValue("SELECT Len('Ñandú')").toInt(), 5);

    // Dates order by date, not as text.
    execSql("INSERT INTO torneo (id_tor, inicio) VALUES ('a', '02/01/2026'), ('b', "
            "'31/12/2025'), ('c', '15/06/2024')");
    QSqlQuery q(platform::Database::connection());
    // Newest first gives a, b, c. Sorting the stored text in descending order would give b, c, a,
    // because the day comes first in it.
    ASSERT_TRUE(q.exec("SELECT id_tor FROM torneo ORDER BY DateKey(inicio) DESC"));
    QStringList order;
    while (q.next())
        order << q.value(0).toString();
    EXPECT_EQ(order, QStringList({"a", "b", "c"}));
}

TEST(TextFiles, Utf8AndWindows1252AreBothRead)
{
    EXPECT_EQ(decodeText(QByteArray("Espa\xC3\xB1ol")), QString::fromUtf8("Español"));
    // The byte F1 followed by "o" is not valid UTF-8, so the text is read as Windows-1252, where
    // F1 is ñ and 80 is the euro sign.
    EXPECT_EQ(decodeText(QByteArray("Espa\xF1ol \x80")), QString::fromUtf8("Español €"));
    // A leading byte order mark is dropped from the result.
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBFok")), QStringLiteral("ok"));
}

TEST(TextFiles, FirstLineAloneIsDecodedAndALongOneRefused)
{
    const QByteArray longest(kMaxFirstLine, 'a');
    // The limit counts the line without its break, so exactly kMaxFirstLine bytes plus "\r\n"
    // still pass and one byte more is refused. A "\r" not followed by "\n" belongs to the line
    // here, which makes the last case too long. An empty input has an empty first line, which
    // differs from nullopt.
    const struct {
        QByteArray bytes;
        std::optional<QString> line;
    } cases[] = {
        {"C:\\Velmarok\\\r\nsegunda", QStringLiteral("C:\\Velmarok\\")},
        {"/home/secretaria/Velmarok", QStringLiteral("/home/secretaria/Velmarok")},
        {"", QString()},
        {"\r\n", QString()},
        {"\xEF\xBB\xBF/datos\n", QStringLiteral("/datos")},
        {"/datos/Espa\xF1ol\n", QString::fromUtf8("/datos/Español")},
        // A later line in another encoding does not change how the first is read.
        {"/datos/Espa\xC3\xB1ol\n\xF1\n", QString::fromUtf8("/datos/Español")},
        {longest + "\r\n", QString::fromLatin1(longest)},
        {longest + "a", std::nullopt},
        {longest + "a\r\n", std::nullopt},
        {longest + "\rX\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstLineOf(c.bytes), c.line) << c.bytes.left(40).toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath("basepath.txt");
    // The same table goes through a real file, so readFirstLine must agree with firstLineOf on the
    // same bytes.
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closing writes out the buffered bytes before the path is opened again for reading.
        file.close();
        EXPECT_EQ(readFirstLine(path), c.line) << c.bytes.left(40).toStdString();
    }
    // A huge file (here 512 MB of zero bytes, with no line break) is not read whole.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(file.resize(qint64(512) << 20));
    }
    EXPECT_EQ(readFirstLine(path), std::nullopt);
    // A missing file gives nullopt, the same result as a line that is too long.
    EXPECT_EQ(readFirstLine(dir.filePath("missing.txt")), std::nullopt);
}

TEST(TextFiles, FirstLineMayEndAtACarriageReturnAlone)
{
    const QByteArray longest(kMaxFirstLine, 'a');
    // With AnyBreak a lone "\r" ends the line, so "\r\r\n" starts with an empty one. The limit
    // applies to the first line and not to the file: the longest line passes even with another
    // kMaxFirstLine bytes after its break.
    const struct {
        QByteArray bytes;
        std::optional<QString> line;
    } cases[] = {
        {"1,1,1,D,+1.2\r1,101\r", QStringLiteral("1,1,1,D,+1.2")},
        {"1,1,1,D\r\n1,101\r\n", QStringLiteral("1,1,1,D")},
        {"1,1,1,D\n1\r", QStringLiteral("1,1,1,D")},
        {"\r\r\n", QString()},
        {longest + "\r" + QByteArray(kMaxFirstLine, 'b'), QString::fromLatin1(longest)},
        {longest + "a\r", std::nullopt},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("serie.lif");
    for (const auto& c : cases) {
        EXPECT_EQ(firstLineOf(c.bytes, LineBreaks::AnyBreak), c.line)
            << c.bytes.left(40).toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(readFirstLine(path, LineBreaks::AnyBreak), c.line)
            << c.bytes.left(40).toStdString();
    }
}

TEST(DataFiles, RoadRaceCategoryFileIsThePlaceCodeWhenItIsAPlainName)
{
    // value_or turns a refusal into an empty text, so it shows up as a failed comparison.
    EXPECT_EQ(platform::files::roadRaceCategoryFile("CBA").value_or(""), "CBA.txt");
    EXPECT_EQ(platform::files::roadRaceCategoryFile("Mar del Plata").value_or(""),
              "Mar del Plata.txt");
    // Path separators of both kinds, dots that could climb out of a folder, quotes, control
    // characters and the empty name are refused, while the spaces in "Mar del Plata" are accepted.
    for (const char* bad : {"", ".", "a/b", "..", "../CBA", "a\\b", "x..y", "a'b", "a\tb"})
        EXPECT_FALSE(platform::files::roadRaceCategoryFile(QString::fromUtf8(bad))) << bad;
}
