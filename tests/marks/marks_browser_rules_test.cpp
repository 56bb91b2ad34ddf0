// What the marks browser shows around its grid, and the details of a ranked mark, without
// the window.
#include "MarksFixture.h"
#include "marks/MarkDetails.h"
#include "marks/MarksBrowserRules.h"
#include "marks/MarksLoad.h"
#include "platform/db/DataControl.h"

using namespace marks;

namespace {

// Event rows go into the first table and the athletes' entries into the second. Both are joined by
// one composed key: tournament, category, sex, event, timing and series, as in
// "T1-U20-M-100-Electronico-Final_A".
const QString kSprints = QStringLiteral("velocidad_medio_fondo_fondo");
const QString kSprintEntries = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");

TEST(MarksBrowserRules, CaptionAndTitleLine)
{
    // The caption is the title, a blank and "row/count". With row and count both 0 the bare title
    // is left, while an empty title still keeps the blank in front of "1/1".
    EXPECT_EQ(browserCaption("Ranking", 3, 20), "Ranking 3/20");
    EXPECT_EQ(browserCaption("Records", 0, 0), "Records");
    EXPECT_EQ(browserCaption("", 1, 1), " 1/1");
    // The mode is matched with its exact letters: "ranking" gets an empty title, just as an empty
    // mode does.
    for (const auto& [mode, title] :
         std::initializer_list<std::pair<const char*, const char*>>{{"MARCAS", "Marcas"},
                                                                    {"MARCASRESULTADOS", "Marcas"},
                                                                    {"RANKING", "Ranking"},
                                                                    {"RECORDS", "Records"},
                                                                    {"ranking", ""},
                                                                    {"", ""}})
        EXPECT_EQ(browserTitle(mode), title) << mode;
    // The timing brings its own closing hyphen, so "M-100- Electronico-SUDAMERICA" shrinks to
    // "F-Bala- Norte" when there is none; the blank before it stays. Scope, sub-category text and
    // stadium are joined with nothing between them.
    EXPECT_EQ(selectionTitle("U20", "M", "100", QString("Electronico"), "SUDAMERICA",
                             "Incluyendo Sub Categorias", "Estadio Descubierto"),
              " U20-M-100- Electronico-SUDAMERICAIncluyendo Sub CategoriasEstadio Descubierto");
    EXPECT_EQ(selectionTitle("Mayores", "F", "Bala", std::nullopt, "Norte",
                             "Sin Incluir Sub Categorias", "Estadio Cubierto"),
              " Mayores-F-Bala- NorteSin Incluir Sub CategoriasEstadio Cubierto");
}

TEST(MarksBrowserRules, YearAndCountBoxes)
{
    struct Case {
        const char* text;
        bool year, count;
    };
    // The year needs four characters, so "202" fails and "0000" passes. The count refuses an empty
    // text and those here that begin with 0: "05" fails where "1" and "20" pass.
    for (const Case& c :
         {Case{"202", false, true}, Case{"2024", true, true}, Case{"0000", true, false},
          Case{"", false, false}, Case{"0", false, false}, Case{"05", false, false},
          Case{"1", false, true}, Case{"20", false, true}}) {
        EXPECT_EQ(yearTextAccepted(c.text), c.year) << c.text;
        EXPECT_EQ(countTextAccepted(c.text), c.count) << c.text;
    }
}

TEST(MarksBrowserRules, CombinedPrefixLeavesTheSubEvent)
{
    // The prefix goes only together with its hyphen and a sub-event after it, so a bare
    // "Decathlon" stays whole and "Posta 4x100" is left alone.
    for (const auto& [event, shown] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Decathlon-100", "100"},
                                                                    {"Heptathlon-Alto", "Alto"},
                                                                    {"Pentathlon-800", "800"},
                                                                    {"Decathlon", "Decathlon"},
                                                                    {"100", "100"},
                                                                    {"Posta 4x100", "Posta 4x100"}})
        EXPECT_EQ(withoutCombinedPrefix(event), shown) << event;
}

TEST(MarksBrowserRules, GridLayouts)
{
    using C = GridColumn;
    const QStringList ranking{"MarcaMin", "Nombre", "Dia", "Mes", "Año", "id_Atl"};
    // The first argument selects the ranking layout, and each entry is a width with an optional
    // hidden flag. The athlete's key in the last column keeps its place in the list with width 0
    // and hidden.
    EXPECT_EQ(gridLayout(true, "VELOCIDAD", "100", ranking),
              (QList<C>{{1000}, {6200}, {300}, {300}, {500}, {0, true}}));
    // A relay ranking has wider columns, 1300 against 1000 for the mark and 8000 against 6200 for
    // the name, and the two headers passed in give two entries.
    EXPECT_EQ(gridLayout(true, "Posta", "Posta 4x100", {"MarcaMin", "Nombre"}),
              (QList<C>{{1300}, {8000}}));
    // A throw: the wind is a constant.
    const QStringList throwColumns{
        "marca",          "ExprViento", "Nombre",        "Dia",           "Mes",   "Año",
        "Club",           "asociacion", "federacionpro", "federacionnac", "lugar", "fecha",
        "ser_semi_final", "combinada",  "observacion",   "Automatico"};
    const QList<C> throws = gridLayout(false, "LANZAMIENTO", "Bala", throwColumns);
    // This has to stop the test on a wrong size, because the checks below index up to entry 15.
    ASSERT_EQ(throws.size(), 16);
    // A hidden column keeps its width and its position. The entries after it do not shift, so
    // index 10 is still "lugar" with its 1500.
    EXPECT_EQ(throws[1], (C{600, true}));
    EXPECT_EQ(throws[0], C{1000});
    EXPECT_EQ(throws[10], C{1500});
    EXPECT_EQ(throws[15], C{200});
    // A relay list: birth day, month and year are constants, the four members hidden.
    QStringList relay = throwColumns;
    // The wind at position 1 now carries its real column name, and positions 3 to 5 carry names of
    // constants. The four member keys are appended at positions 16 to 19.
    relay[1] = "viento";
    relay[3] = "ExprDia";
    relay[4] = "ExprMes";
    relay[5] = "ExprAnio";
    relay << "id_atl_1"
          << "id_atl_2"
          << "id_atl_3"
          << "id_atl_4";
    const QList<C> relays = gridLayout(false, "Posta", "Posta 4x100", relay);
    ASSERT_EQ(relays.size(), 20);
    QList<bool> hidden;
    for (const C& c : relays)
        hidden << c.hidden;
    // Of the 20 flags, true stands at 3, 4 and 5 for the birth columns and at 16 to 19 for the
    // members; the wind at 1 is shown, unlike in the throw.
    EXPECT_EQ(hidden,
              (QList<bool>{false, false, false, true,  true,  true,  false, false, false, false,
                           false, false, false, false, false, false, true,  true,  true,  true}));
    // Fewer columns than the layout names: only those there are.
    EXPECT_EQ(gridLayout(true, "SALTO", "Alto", {"MarcaMax", "Nombre"}).size(), 2);
}

// Adds the code tables the details are read against. Tests either look up codes and format a
// hand-made row, or store tournaments, events and entries first and then ask for the details of a
// mark within the statement that ranking() builds.
class MarkDetailsTest : public testing_support::MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        // The doubled quotes are SQL's way of storing one, so the third club's code is O'H. C2
        // exists with an empty name, to tell a club found without a name from a code that is not
        // there.
        exec("INSERT INTO club (id_clu, nombre) VALUES ('C1', 'Norte'), ('C2', ''), "
             "('O''H', 'O''Higgins')");
        exec("INSERT INTO Federacion_Nacional (id_fed, nombre) VALUES ('F1', 'Sur')");
        exec("INSERT INTO lugar (nombre, Informacion) VALUES ('CBA', 'Cordoba')");
    }
    // The ranking statement of the men's U20 100 m, every year, every scope.
    static Statement ranking(const QString& event = "100")
    {
        Selection s;
        s.mode = Mode::Ranking;
        s.category = "U20";
        s.event = event;
        s.annual = false;
        const Built built = buildStatement(s, Scope{});
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed build is
        // reported here and the statement is returned all the same.
        EXPECT_EQ(built.status, Built::Status::Built);
        return built.statement;
    }
};

TEST_F(MarkDetailsTest, CodeLookUpsBindTheCode)
{
    // The first argument is the column's position in the marks grid: 6 is the club, 9 the national
    // federation and 10 the place. The same code can therefore mean something in one column and
    // nothing in another.
    EXPECT_EQ(codeDescription(6, "C1"), "Norte");
    EXPECT_EQ(codeDescription(6, "O'H"), "O'Higgins");
    EXPECT_EQ(codeDescription(6, "C2"), std::nullopt); // a club without a name
    EXPECT_EQ(codeDescription(9, "F1"), "Sur");
    EXPECT_EQ(codeDescription(10, "CBA"), "Cordoba");
    // Bound as a value, the whole text is one code that no place has. Pasted into the SQL, its OR
    // would hold for every row and the answer would be "Cordoba".
    EXPECT_EQ(codeDescription(10, "x' OR '1'='1"), std::nullopt);
    // Column 5 holds no code, so even the known club code C1 gives nothing.
    EXPECT_EQ(codeDescription(5, "C1"), std::nullopt);
    // The tool tip turns a missing description into a fixed sentence; the code itself is not added
    // after its closing blank.
    EXPECT_EQ(codeToolTip(7, "A9"), "No se encontro la descripcion de la sigla ");
    EXPECT_EQ(codeToolTip(6, "C1"), "Norte");
}

TEST_F(MarkDetailsTest, DetailsTextLines)
{
    // The row is filled by position: wind, club, association, provincial and national federation,
    // place, series, date, note and kind. A changed field order would silently mix up these texts.
    MarkDetailsRow row{"+1.2", "C1", "A1", "BA", "F1", "CBA", "Final_A", "10/03", "Buena", "X"};
    // The club's name follows its code directly, "C1Norte", while place and national federation
    // put a blank between. For the kind "X" the last line is a hint and the note "Buena" does not
    // appear.
    EXPECT_EQ(markDetailsText(row, false),
              "Sigla-Lugar: CBA Cordoba\r\nClub: C1Norte\r\nAsociacion: A1\r\n"
              "Fed.Provincial: BA\r\nFed.Nacional: F1 Sur\r\nViento: +1.2\r\nSerie: Final_A\r\n"
              "Fecha: 10/03\r\nx: modifique este registro a traves del torneo\r\n");
    struct Case {
        QVariant kind;
        bool relay;
        const char* last;
    };
    // The kind and the relay flag together choose the last line. Without a kind the note itself is
    // printed, in lower case: "Buena" becomes "buena".
    for (const Case& c :
         {Case{"X", true, "x: el registro se puede modificar desde el torneo"},
          Case{"-", false, "-: modifique este registro a traves de menu actualizar"},
          Case{"-", true, "-: el registro se puede modificar a traves del boton actualizar"},
          Case{QVariant(), false, "buena"}}) {
        row.kind = c.kind;
        const QStringList lines = markDetailsText(row, c.relay).split("\r\n");
        ASSERT_EQ(lines.size(), 10);
        EXPECT_EQ(lines[8], c.last) << c.kind.toString().toStdString();
        EXPECT_EQ(lines[9], ""); // the text ends with CR LF
    }
    // Unknown codes and no wind: the labels with their blank.
    const MarkDetailsRow bare{"", "ZZ", "", "", "", "", "", "", "", QVariant()};
    // The blank after the place and the national federation is written even with no code. The
    // unknown club ZZ is shown alone, and the empty note leaves an empty last line.
    EXPECT_EQ(markDetailsText(bare, false),
              "Sigla-Lugar:  \r\nClub: ZZ\r\nAsociacion: \r\nFed.Provincial: \r\n"
              "Fed.Nacional:  \r\nViento: \r\nSerie: \r\nFecha: \r\n\r\n");
}

TEST_F(MarkDetailsTest, RankedMarkFindsItsOwnEntry)
{
    tournament("T1", "10/03/2024");
    // T2 differs from T1 in its place and its last argument, so details taken from the wrong
    // tournament would show.
    tournament("T2", "02/06/2024", "-", "MZA", "-");
    athlete("A", "Alan", "M", "2006");
    athlete("B", "Beto", "M", "2006");
    eventRow(kSprints, "T1-U20-M-100-Electronico-Final_A", "100", "10/03/2024",
             {{"crono", "Electronico"}, {"viento", "+1.0"}, {"ser_semi_final", "Final_A"}});
    eventRow(kSprints, "T2-U20-M-100-Electronico-Serie_1", "100", "02/06/2024",
             {{"crono", "Electronico"}, {"viento", "+0.3"}, {"ser_semi_final", "Serie_1"}});
    entry(kSprintEntries, "T1-U20-M-100-Electronico-Final_A", "T1", "A", "10.20");
    entry(kSprintEntries, "T1-U20-M-100-Electronico-Final_A", "T1", "B", "10.05",
          {{"Club", "C1"}, {"observacion", "Nota"}});
    // Beto's same mark later, for another club: the earlier one is his best.
    entry(kSprintEntries, "T2-U20-M-100-Electronico-Serie_1", "T2", "B", "10.05", {{"Club", "C9"}});
    entry(kSprintEntries, "T2-U20-M-100-Electronico-Serie_1", "T2", "A", "DNF");

    platform::DataControl rows;
    Scope scope;
    Selection s;
    s.mode = Mode::Ranking;
    s.category = "U20";
    s.event = "100";
    s.annual = false;
    s.scopeText = "MUNDIALES";
    ASSERT_EQ(loadMarks(rows, s, scope).status, Loaded::Status::Loaded);
    // Built with the same mode, category, event and annual flag as the rows just loaded, so that
    // the mark of a loaded row is found again among the statement's own rows.
    const Statement statement = ranking();
    // The recordset still stands on its first row after the load: Beto's 10.05, ahead of Alan's
    // 10.20.
    const MarkDetailsLookup first = rankingRowDetails(statement, false, rows.recordset());
    ASSERT_EQ(first.status, MarkDetailsLookup::Status::Found);
    // Wind +1.0 and club C1 come from the March final; the June heat with the same 10.05 would
    // give +0.3 and C9.
    EXPECT_EQ(first.row, (MarkDetailsRow{"+1.0", "C1", "A1", "BA", "ARG", "CBA", "Final_A",
                                         "10/03/2024", "Nota", "X"}));
    // In an annual list the date is day and month.
    EXPECT_EQ(markDetails(statement, true, "10.20", "A").row.date, "10/03");
    // A mark that is not the athlete's, an empty or null mark, zero, a code (Alan's "DNF" is
    // stored, but is no ranked mark): nothing.
    for (const QVariant& mark : {QVariant("10.20"), QVariant(""), QVariant(), QVariant("0"),
                                 QVariant("DNF"), QVariant("DQ")})
        for (const char* who : {"A", "B"})
            if (!(mark == QVariant("10.20") && QString(who) == "A")) {
                // Six marks for two athletes make twelve pairs, and the one real pair is skipped.
                // Beto with "10.20" stays in: the mark exists, but belongs to Alan.
                EXPECT_EQ(markDetails(statement, false, mark, who).status,
                          MarkDetailsLookup::Status::None)
                    << mark.toString().toStdString() << who;
            }
    // Past the last row: nothing.
    rows.recordset().MoveLast();
    // One step beyond the last row there is no current row, so the look-up must answer None
    // without a mark or key to go by.
    rows.recordset().MoveNext();
    EXPECT_EQ(rankingRowDetails(statement, false, rows.recordset()).status,
              MarkDetailsLookup::Status::None);
}

TEST_F(MarkDetailsTest, RelayDetailsAreTheTeamsOwn)
{
    tournament("T1", "10/03/2024");
    const QString key = "T1-U20-M-Posta 4x100-Electronico-Final_A";
    eventRow("posta", key, "Posta 4x100", "10/03/2024",
             {{"crono", "Electronico"}, {"ser_semi_final", "Final_A"}});
    // Both teams share the event key and the mark 41.50, so the mark alone cannot tell them apart.
    // The team's name takes the place of the athlete's key in the look-up.
    for (const auto& [team, club] : {std::pair{"Norte A", "C1"}, std::pair{"Sur B", "C2"}})
        insert("posta_tor_atl", {"id_pru", "id_tor", "Nombre", "marca", "Club"},
               {key, "T1", team, "41.50", club});
    const MarkDetailsLookup sur = markDetails(ranking("Posta 4x100"), false, "41.50", "Sur B");
    ASSERT_EQ(sur.status, MarkDetailsLookup::Status::Found);
    EXPECT_EQ(sur.row.club, "C2");
    EXPECT_EQ(markDetails(ranking("Posta 4x100"), false, "41.50", "Norte A").row.club, "C1");
    // The mark exists but no such team does, so neither of the two rows with 41.50 may be
    // returned.
    EXPECT_EQ(markDetails(ranking("Posta 4x100"), false, "41.50", "Este").status,
              MarkDetailsLookup::Status::None);
}

} // namespace
