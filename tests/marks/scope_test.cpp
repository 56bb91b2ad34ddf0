// The scope list's text as the teams whose marks are listed.
#include "marks/Scope.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace marks;
using Column = Scope::Column;

namespace {

// The order counts: the lists are compared element by element, and ConditionsBindEveryCode expects
// the thirteen codes bound in this same sequence.
const QStringList kSouthAmerica{"ARG", "BOL", "BRA", "CHI", "COL", "ECU", "GUY",
                                "PAN", "PAR", "PER", "SUR", "URU", "VEN"};

// Each test gets its own fixture object and with it its own temporary database, filled in SetUp
// with a few teams of every kind: club, association, provincial and national federation.
class ScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        // "Doble" is both a club and an association, to show which one wins, and the doubled quote
        // in O''Higgins is SQL's way of storing O'Higgins.
        for (const char* sql :
             {"INSERT INTO Club (Id_Clu, nombre) VALUES ('C1', 'Atletico Norte'), "
              "('C2', 'Club America'), ('C3', 'O''Higgins'), ('C4', 'Doble'), ('', 'Sin Codigo')",
              "INSERT INTO Asociacion (Id_Aso, nombre) VALUES ('A1', 'Doble'), ('A2', 'Sur')",
              "INSERT INTO Federacion_Provincial (Id_Fed, nombre) VALUES ('FCB', 'Cordoba')",
              "INSERT INTO Federacion_Nacional (Id_Fed, nombre) VALUES ('CHI', 'Chile')"})
            EXPECT_TRUE(platform::execSql(QString::fromUtf8(sql)));
    }
    // Resolves a text against the test database; kept is the scope in force before, from which the
    // result may take its code or, when the text names nothing, everything.
    static Scope resolve(const QString& text, const Scope& kept = {})
    {
        QString error;
        const std::optional<Scope> scope =
            resolveScope(platform::Database::connection(), text, kept, &error);
        // EXPECT and not ASSERT, which can't be used in a function that returns a value; after a
        // failure the default Scope lets the caller's comparison go on without reading an empty
        // optional.
        EXPECT_TRUE(scope.has_value()) << error.toStdString();
        return scope.value_or(Scope{});
    }
    testing_support::TempDatabase db;
};

} // namespace

TEST_F(ScopeTest, GroupsTeamsAndRegions)
{
    // No inserted team has the code C9, so a C9 in a result can only have been carried over from
    // this scope. "REGION NEA", for example, changes the type, column and codes but keeps C9.
    const Scope previous{"CLUB", "C9", Column::Club, {"C9"}, {}};
    const struct {
        const char* text;
        Scope scope;
    } cases[] = {
        // The fixed groups in any letter case; the code found last stays.
        {"SUDAMERICA", {"NACIONAL", "C9", Column::FederacionNac, kSouthAmerica, {}}},
        {"sudamerica", {"NACIONAL", "C9", Column::FederacionNac, kSouthAmerica, {}}},
        {"MUNDIALES", {"NACIONAL", "C9", Column::None, {}, {}}},
        // A team's name, whatever it holds: a club named "America" is the club.
        {"Club America", {"CLUB", "C2", Column::Club, {"C2"}, {}}},
        {"atletico norte", {"CLUB", "C1", Column::Club, {"C1"}, {}}},
        {"O'Higgins", {"CLUB", "C3", Column::Club, {"C3"}, {}}},
        // A club before an association of the same name.
        {"Doble", {"CLUB", "C4", Column::Club, {"C4"}, {}}},
        {"Sur", {"ASOCIACION", "A2", Column::Asociacion, {"A2"}, {}}},
        {"Cordoba", {"PROVINCIA", "FCB", Column::FederacionPro, {"FCB"}, {}}},
        {"Chile", {"NACIONAL", "CHI", Column::FederacionNac, {"CHI"}, {}}},
        // Regions of provincial federations of "ARG"; MNS belongs to two of them.
        {"REGION NEA",
         {"PROVINCIA", "C9", Column::FederacionPro, {"MNS", "CTS", "CHA", "FOR"}, "ARG"}},
        {"Region Cuyo", {"PROVINCIA", "C9", Column::FederacionPro, {"SL", "SJ", "MNS"}, "ARG"}},
        {"REGION BUENOS AIRES", {"PROVINCIA", "C9", Column::FederacionPro, {"BA"}, "ARG"}},
        // A text that names nothing keeps the scope it had.
        {"", previous},
        {"Nadie", previous},
        {"Sin Codigo", previous},
        {"(Clubes)", previous},
    };
    // Every case starts from the same previous scope, so none depends on the one before it.
    for (const auto& c : cases)
        EXPECT_EQ(resolve(c.text, previous), c.scope) << c.text;
}

TEST_F(ScopeTest, AGroupShownInTheInterfaceLanguage)
{
    // Each line pairs the Spanish text with its English one; with the language set to "Ingles"
    // below, the shown text must lead to the same group as the Spanish one does.
    ASSERT_TRUE(testing_support::writeTranslations("MUNDIALES,WORLD,,\r\nSUDAMERICA,SOUTH "
                                                   "AMERICA,,\r\n"));
    shell::mod().Idioma_Actual = QStringLiteral("Ingles");
    EXPECT_EQ(resolve("SOUTH AMERICA").codes, kSouthAmerica);
    // The translated name too is matched in any letter case: "World" finds WORLD. The worldwide
    // group has no column and no codes, as it filters nothing.
    EXPECT_EQ(resolve("World"), (Scope{"NACIONAL", "", Column::None, {}, {}}));
}

TEST_F(ScopeTest, ConditionsBindEveryCode)
{
    // Puts the SQL and its bound values in one text, in binding order, so a value bound to the
    // wrong placeholder shows up as a difference.
    const auto shown = [](const Scope& scope) {
        const platform::SqlCondition c = scopeCondition(scope);
        QStringList values;
        for (const QVariant& v : c.params)
            values << v.toString();
        return c.sql + " | " + values.join(u',');
    };
    // A scope without a column gives no condition and binds nothing.
    EXPECT_EQ(shown(Scope{}), " | ");
    // The quote stays in the bound value and never enters the SQL text.
    EXPECT_EQ(shown({"CLUB", "C3", Column::Club, {"O'H"}, {}}), "PTA.club IN (?) | O'H");
    // The country's placeholder comes first, so ARG is bound before the three provinces; it keeps
    // out an equal provincial code of another country.
    EXPECT_EQ(shown({"PROVINCIA", "", Column::FederacionPro, {"SL", "SJ", "MNS"}, "ARG"}),
              "PTA.federacionnac = ? AND PTA.federacionpro IN (?, ?, ?) | ARG,SL,SJ,MNS");
    // The level decides the codes here: the host's ARG gives way to all thirteen countries.
    EXPECT_EQ(shown(recordLookupScope("Sudamericano", "ARG")),
              "PTA.federacionnac IN (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) | " +
                  kSouthAmerica.join(u','));
    // For the South American level the code holds the level's name; for the national one, the host
    // country's code, which is also the single code searched.
    EXPECT_EQ(recordLookupScope("Sudamericano", "ARG").code, "Sudamericano");
    EXPECT_EQ(recordLookupScope("Nacional", "URU"),
              (Scope{"NACIONAL", "URU", Column::FederacionNac, {"URU"}, {}}));
}
