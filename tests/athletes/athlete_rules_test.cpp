// The rules of the athlete record that stand without the window: key, required fields,
// age categories, case rules, birth-date checks and the list searches.
#include "athletes/AgeCategories.h"
#include "athletes/AthletePhotos.h"
#include "athletes/AthleteRecord.h"
#include "athletes/AthleteSearch.h"
#include "athletes/FieldRules.h"
#include "platform/db/DataControl.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace athletes;

// Calls the athlete rules as plain functions, mostly from tables of input and expected result. The
// current year or date is handed in as an argument, so the age and birth-date rows hold whatever
// day the tests run. The search queries are the exception: they are built as SQL with parameters
// and run on a temporary database, because what they match and how they sort only shows there.
// Column limits are compared with the schema, so the window and the register cannot drift apart
// unnoticed.
TEST(AthleteRecord, KeyIsCountryHyphenDocumentAsTyped)
{
    EXPECT_EQ(athleteKey("ARG", "30111222"), "ARG-30111222");
    // Neither part is trimmed or changed in case: "arg " and " 7" joined by the hyphen give "arg -
    // 7", blanks included.
    EXPECT_EQ(athleteKey("arg ", " 7"), "arg - 7");
    EXPECT_EQ(atletaColumns().size(), kColumnCount);
    EXPECT_EQ(boxColumn(BoxYear), QString::fromUtf8("Año"));
}

TEST(AthleteRecord, EachBoxTakesWhatItsColumnTakes)
{
    // The window's numbers, held by the register's one table of limits; the remarks, free
    // text, take what any writer stores there.
    const struct {
        int box;
        int length;
    } cases[] = {{BoxKey, 255},      {BoxName, 35},     {BoxAddress, 198},    {BoxCountry, 5},
                 {BoxDay, 2},        {BoxYear, 4},      {BoxMonth, 2},        {BoxRemarks, 1000000},
                 {BoxClub, 5},       {BoxDocument, 20}, {BoxDocumentType, 7}, {BoxHeight, 4},
                 {BoxOccupation, 58}};
    for (const auto& c : cases)
        EXPECT_EQ(boxMaxLength(c.box), c.length) << c.box;
    // Samples the mapping from box number to column at several places, so a shifted entry in the
    // middle of the table is caught and not only one at its ends.
    EXPECT_EQ((QStringList{boxColumn(BoxCountry), boxColumn(BoxClub), boxColumn(BoxTracksuit),
                           boxColumn(BoxBirthPlace), boxColumn(32), boxColumn(BoxCoach)}),
              (QStringList{"pais", "Club", "buzo", "Lugar_Nacimiento", "Vencimiento_Pasaporte",
                           "Nombre_Entrenador"}));
    QStringList columns;
    for (int box = 0; box < kBoxCount; ++box)
        columns << boxColumn(box);
    // removeDuplicates returns how many elements it took out; 0 means that no two boxes share a
    // column.
    EXPECT_EQ(columns.removeDuplicates(), 0);
    for (int box = 0; box < kBoxCount; ++box) {
        const std::optional<int> column = platform::schema::maxLength(u"atleta", boxColumn(box));
        ASSERT_TRUE(column) << box;
        // Free text takes what any writer stores there.
        EXPECT_EQ(boxMaxLength(box), *column > 0                          ? *column
                                     : *column == platform::schema::kMemo ? 1000000
                                                                          : 0)
            << box;
    }
}

TEST(AthleteRecord, RequiredFieldsAreTestedInOrder)
{
    // A complete athlete that passes; each case below blanks or alters a few of these values, so
    // the message can only come from that change.
    const QHash<int, QString> filled{
        {BoxName, "Perez Juan"},        {kSexBox, "M"},
        {BoxDocument, "30111222"},      {BoxYear, "1990"},
        {BoxDocumentType, "DNI"},       {BoxClub, "CLU"},
        {BoxAssociation, "ASO"},        {BoxProvincialFederation, "FP"},
        {BoxNationalFederation, "ARG"}, {BoxCountry, "ARG"}};
    EXPECT_FALSE(firstMissingRequired(filled));

    // The first two cases blank two fields at once and expect the message of the earlier one,
    // which is what pins the order. The club rows hold a boundary: 29 blanks count as missing, 30
    // are accepted.
    struct Case {
        QList<std::pair<int, QString>> change;
        const char* message; // nullptr: nothing missing
    } cases[] = {
        {{{BoxName, ""}, {kSexBox, ""}}, "Debe Completar el Apellido y Nombre"},
        {{{kSexBox, ""}, {BoxCountry, ""}}, "Debe Completar el Sexo"},
        {{{BoxDocument, ""}}, "Debe Completar el Nº de Documento"},
        {{{BoxYear, "   "}}, "Debe Completar el Año"},
        {{{BoxDocumentType, ""}}, "Debe Completar el Tipo de Documento"},
        {{{BoxClub, QString(29, ' ')}}, "Debe Completar el Club"},
        {{{BoxClub, QString(30, ' ')}}, nullptr},
        {{{BoxAssociation, "  \tA"}}, "Debe Completar la Asociación"},
        {{{BoxProvincialFederation, ""}}, "Debe Completar la Federación Provincial"},
        {{{BoxNationalFederation, ""}}, "Debe Completar la Federación Nacional"},
        {{{BoxCountry, ""}}, "Debe Completar el País"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's blanks do not reach the next.
        QHash<int, QString> values = filled;
        for (const auto& [box, text] : c.change)
            values[box] = text;
        const auto missing = firstMissingRequired(values);
        if (!c.message) {
            EXPECT_FALSE(missing);
            continue;
        }
        ASSERT_TRUE(missing) << c.message;
        EXPECT_EQ(missing->message, QString::fromUtf8(c.message));
    }
}

TEST(AgeCategories, AgeToCategoriesTable)
{
    // Boxes in the order Sub_23, may, Juv, Men, Cad, Inf, Pre_Inf.
    struct Case {
        const char* year;
        const char* edad;
        // One digit per box in the order above. "1100000" for 2005 means that at 21 both Sub_23
        // and may are ticked; the two overlap for ages 21 and 22, and from 23 only may remains.
        const char* ticks;
    } cases[] = {
        {"2006", "20", "1000000"},
        {"2005", "21", "1100000"},
        {"2004", "22", "1100000"},
        {"2003", "23", "0100000"},
        {"1950", "76", "0100000"},
        {"2008", "18", "1010000"},
        {"2007", "19", "1010000"},
        {"2010", "16", "1001000"},
        {"2009", "17", "1001000"},
        {"2012", "14", "0000100"},
        {"2011", "15", "0000100"},
        {"2014", "12", "0000010"},
        {"2013", "13", "0000010"},
        {"2016", "10", "0000001"},
        {"2015", "11", "0000001"},
        {"2017", "9", "0000000"},
        {"2030", "-4", "0000000"},
        {"199", "-", "0000000"},
        {"", "-", "0000000"},
        {"19900", "-", "0000000"},
        // A stored year is four digits or none at all.
        {"9E99", "-", "0000000"},
        {"1e03", "-", "0000000"},
        {" 199", "-", "0000000"},
        {"-199", "-", "0000000"},
        {"２００６", "-", "0000000"},
    };
    for (const Case& c : cases) {
        // The age is the plain difference of years, 2026 - 2003 = 23, with no regard to day or
        // month. A year ahead gives a negative age, 2030 gives -4, and ticks nothing. The
        // full-width digits of the last row are digits to Unicode but do not count as a stored
        // year.
        const AgeCategories a = ageCategories(QString::fromUtf8(c.year), true, 2026);
        const QString ticks = QString("%1%2%3%4%5%6%7")
                                  .arg(a.Sub_23)
                                  .arg(a.may)
                                  .arg(a.Juv)
                                  .arg(a.Men)
                                  .arg(a.Cad)
                                  .arg(a.Inf)
                                  .arg(a.Pre_Inf);
        EXPECT_EQ(a.edadText(), c.edad) << c.year;
        EXPECT_EQ(ticks, c.ticks) << c.year;
    }
    // The second argument says whether there is a current athlete; with false even a valid year
    // gives "-".
    EXPECT_EQ(ageCategories("1990", false, 2026).edadText(), "-") << "no current athlete";
}

TEST(FieldRules, CaseRulesWhenABoxIsLeft)
{
    // The first letter of each word is raised and the rest lowered, accented letters and "ñ"
    // included, while leading and repeated blanks stay as typed.
    EXPECT_EQ(properCase(QString::fromUtf8("  juAN   péREZ ñandú")),
              QString::fromUtf8("  Juan   Pérez Ñandú"));
    EXPECT_EQ(properCase(" ana"), " Ana");
    EXPECT_EQ(properCase(""), "");
    EXPECT_EQ(applyCaseRule(BoxName, "PEREZ juan"), "Perez Juan");
    // Only a blank starts a new word, so the M after "@" is lowered instead of kept as a capital.
    EXPECT_EQ(applyCaseRule(BoxEmail, "Juan@Mail.com"), "Juan@mail.com");
    for (int box :
         {BoxCountry, BoxClub, BoxAssociation, BoxProvincialFederation, BoxNationalFederation})
        EXPECT_EQ(applyCaseRule(box, "arg"), "ARG") << box;
    // The document is left as typed because it becomes part of the key, and the document type has
    // no case rule either.
    EXPECT_EQ(applyCaseRule(BoxDocument, "ab12"), "ab12");
    EXPECT_EQ(applyCaseRule(BoxDocumentType, "dni"), "dni");
}

TEST(FieldRules, BirthDateChecks)
{
    struct Case {
        int box;
        const char* text;
        bool refused;
    } cases[] = {
        {BoxDay, "0", true},      {BoxDay, "32", true},    {BoxDay, "31", false},
        {BoxDay, "1", false},     {BoxDay, "", false},     {BoxMonth, "0", true},
        {BoxMonth, "13", true},   {BoxMonth, "1", false},  {BoxMonth, "12", false},
        {BoxMonth, "", false},    {BoxYear, "", true},     {BoxYear, "85", true},
        {BoxYear, "1985", false}, {BoxName, "", false},    {BoxYear, "2026", false},
        {BoxYear, "2027", true},  {BoxYear, "3000", true}, {BoxYear, "9E99", true},
    };
    // An empty day or month is accepted, since both are optional, but an empty year is refused.
    // The upper limit is the year passed in: 2026 is accepted and 2027 is not.
    for (const Case& c : cases)
        EXPECT_EQ(birthDateError(c.box, QString::fromLatin1(c.text), 2026).has_value(), c.refused)
            << c.box << " '" << c.text << "'";
    // The notice says what it accepts: 1 and 12 are months.
    EXPECT_EQ(*birthDateError(BoxMonth, "13", 2026),
              "El mes debe ser mayor que o igual a 1 y menor o igual que 12");
}

TEST(FieldRules, TheSaveChecksTheWholeBirthDate)
{
    // The rows lie around this day: 14/3/2026 passes and 15/3/2026 is refused. Without a day the
    // month decides, so month 3 passes and month 4 is refused.
    const QDate today(2026, 3, 14);
    const QString noDate = "La fecha de nacimiento no existe";
    const QString future = "La fecha de nacimiento no puede ser posterior a hoy";
    struct Case {
        const char *day, *month, *year;
        // The box the problem is reported on. A date that does not exist points at the day; a
        // future one points at the most precise part given, so a missing day moves it to the
        // month. For accepted rows the 0 is not compared.
        int box;
        QString message; // empty: accepted
    } cases[] = {
        {"31", "2", "2008", BoxDay, noDate},
        {"29", "2", "2007", BoxDay, noDate},
        {"29", "02", "2008", 0, {}},
        {"31", "12", "2000", 0, {}},
        {"", "", "2000", 0, {}},
        {"15", "", "2026", 0, {}},
        {"14", "3", "2026", 0, {}},
        {"15", "3", "2026", BoxDay, future},
        {"", "4", "2026", BoxMonth, future},
        {"", "3", "2026", 0, {}},
        {"1", "1", "3000", BoxYear, "El año de nacimiento no puede ser posterior al actual"},
        {"45", "1", "2000", BoxDay, "El día debe ser mayor que o igual a 1 y menor o igual que 31"},
        {"1", "13", "2000", BoxMonth,
         "El mes debe ser mayor que o igual a 1 y menor o igual que 12"},
        {"1", "1", "9E99", BoxYear, "El año debe tener 4 dígitos"},
        {"1", "1", "", BoxYear, "El año debe tener 4 caracteres"},
    };
    for (const Case& c : cases) {
        const auto p = birthDateProblem(c.day, c.month, QString::fromUtf8(c.year), today);
        const std::string date = std::string(c.day) + "/" + c.month + "/" + c.year;
        if (c.message.isEmpty()) {
            // p is empty when this passes. Reading p->message is harmless then, because gtest
            // evaluates the streamed text only when the expectation fails.
            EXPECT_FALSE(p) << date << ": " << p->message.toStdString();
            continue;
        }
        ASSERT_TRUE(p) << date;
        EXPECT_EQ(p->box, c.box) << date;
        EXPECT_EQ(p->message, c.message) << date;
    }

    // The required fields come first, then the date.
    QHash<int, QString> values{{BoxName, "Perez Juan"},
                               {kSexBox, "M"},
                               {BoxDocument, "1"},
                               {BoxYear, "2008"},
                               {BoxDay, "31"},
                               {BoxMonth, "2"},
                               {BoxDocumentType, "DNI"},
                               {BoxClub, "CLU"},
                               {BoxAssociation, "ASO"},
                               {BoxProvincialFederation, "FP"},
                               {BoxNationalFederation, "FN"},
                               {BoxCountry, "ARG"}};
    EXPECT_EQ(athleteProblem(values, today)->message, noDate);
    // The date is still 31/2/2008, so getting the club's message here proves that the required
    // fields are tested before the date.
    values[BoxClub] = "";
    EXPECT_EQ(athleteProblem(values, today)->message, "Debe Completar el Club");
}

TEST(AthleteSearch, ColumnAlphabetAndDocumentSearches)
{
    testing_support::TempDatabase db;
    platform::execSql("INSERT INTO atleta (id_atl, nombre, Num_dni, pais, Club, \"Año\") VALUES "
                      "('ARG-111', 'O''Brien Ana', '111', 'ARG', 'C1', '1990'),"
                      "('ARG-222', 'Chavez Luis', '222', 'ARG', 'C_1', '1991'),"
                      "('ARG-333', 'Castro 111 Eva', '333', 'ARG', 'C%', '1992'),"
                      "('URU-4111', 'Nuñez Pia', '4111', 'URU', 'X', '1993'),"
                      "('ARG-555', 'Ñandu Teo', '555', 'ARG', 'X', '1994')");
    // Runs a query and returns the names in the order it gave them, so the list comparisons below
    // check the sorting as well as the matches.
    const auto names = [](const ListQuery& q) {
        platform::DataControl dc;
        EXPECT_TRUE(dc.query(q.sql, q.params)) << dc.lastError().toStdString();
        QStringList out;
        // MoveFirst returns false on an empty result, which skips the loop and gives an empty
        // list.
        for (bool ok = dc.recordset().MoveFirst(); ok; ok = dc.recordset().MoveNext())
            out << dc.recordset().value(QStringLiteral("nombre")).toString();
        return out;
    };
    EXPECT_EQ(names(columnSearchQuery(kColumnNombre, "o'bri")), QStringList{"O'Brien Ana"});
    // Digits find the names holding them and the athlete whose document they are.
    EXPECT_EQ(names(columnSearchQuery(kColumnNombre, "111")),
              QStringList({"Castro 111 Eva", "O'Brien Ana"}));
    // "_" stands for any character in LIKE. Unescaped it would match the club of all five athletes
    // instead of C_1 alone.
    EXPECT_EQ(names(columnSearchQuery(12, "_")), QStringList{"Chavez Luis"}) << "Club, literal _";
    EXPECT_EQ(names(columnSearchQuery(8, "199")).size(), 5) << "column Año";
    EXPECT_EQ(names(alphabetQuery("C")), QStringList({"Castro 111 Eva", "Chavez Luis"}));
    EXPECT_EQ(names(alphabetQuery("CH")), QStringList{"Chavez Luis"});
    // "Ñandu Teo" is absent: for the letter buttons "ñ" is a letter of its own, although "CH"
    // still counts under "C" above.
    EXPECT_EQ(names(alphabetQuery("N")), QStringList{QString::fromUtf8("Nuñez Pia")});
    EXPECT_EQ(names(alphabetQuery(QString::fromUtf8("Ñ"))),
              QStringList{QString::fromUtf8("Ñandu Teo")});
    EXPECT_TRUE(names(emptyListQuery()).isEmpty());

    // Only a search by document number is proposed as the new athlete's document.
    const int documentColumn = static_cast<int>(atletaColumns().indexOf("Num_dni"));
    EXPECT_TRUE(searchedByDocument(kColumnNombre, "30111222"));
    EXPECT_TRUE(searchedByDocument(kColumnNombre, "30.111.222"));
    // Digits mixed with letters are no document number when the name column is searched, while
    // dots between the digits are accepted. In the document column itself anything goes, as
    // "AB123" shows.
    EXPECT_FALSE(searchedByDocument(kColumnNombre, QString::fromUtf8("núñez35111222")));
    EXPECT_FALSE(searchedByDocument(kColumnNombre, "Perez"));
    EXPECT_TRUE(searchedByDocument(documentColumn, "AB123"));
    EXPECT_EQ(names(singleAthleteQuery("arg-222")), QStringList{"Chavez Luis"});
}

// The name a photo the licence service sends is kept under, the one the look-up finds it
// by; nothing for a name the look-up would never find.
TEST(AthletePhotos, OnlyAPhotoNamedAfterTheDocumentIsTakenInAnyLetterCaseOfItsEnding)
{
    // The part before the ending must equal the document exactly, letter case included; only the
    // ending is forgiving. It is stored in lower case, and "jpeg" becomes "jpg", so
    // "30111222.JPEG" is kept as "30111222.jpg". A document that is empty or holds a path step is
    // refused even when the name matches it.
    struct Case {
        const char* document;
        const char* name;
        std::optional<QString> kept;
    } cases[] = {
        {"30111222", "30111222.jpg", "30111222.jpg"},
        {"30111222", "30111222.png", "30111222.png"},
        {"30111222", "30111222.gif", "30111222.gif"},
        // As cameras and phones name them.
        {"30111222", "30111222.JPG", "30111222.jpg"},
        {"30111222", "30111222.Jpg", "30111222.jpg"},
        {"30111222", "30111222.PNG", "30111222.png"},
        {"30111222", "30111222.GiF", "30111222.gif"},
        {"30111222", "30111222.jpeg", "30111222.jpg"},
        {"30111222", "30111222.Jpeg", "30111222.jpg"},
        {"30111222", "30111222.JPEG", "30111222.jpg"},
        {"ab123", "ab123.PNG", "ab123.png"},
        {"ab123", "AB123.png", std::nullopt}, // the document as it is written
        {"30111222", "30111222.bmp", std::nullopt},
        {"30111222", "30111222.JPG.exe", std::nullopt},
        {"30111222", "30111222jpg", std::nullopt},
        {"30111222", "30111222.", std::nullopt},
        {"30111222", "foto.png", std::nullopt},
        {"30111222", "FOTO.PNG", std::nullopt},
        {"30111222", "3011122.png", std::nullopt},
        {"30111222", "301112222.png", std::nullopt},
        {"30111222", "../30111222.png", std::nullopt},
        {"30111222", "../30111222.PNG", std::nullopt},
        {"30111222", "30111222.png.exe", std::nullopt},
        {"../x", "../x.png", std::nullopt},
        {"", ".png", std::nullopt},
        {"", ".PNG", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(photoNameFor(c.document, c.name), c.kept) << c.document << " " << c.name;
}
