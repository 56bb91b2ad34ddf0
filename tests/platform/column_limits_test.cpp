// The one table of column limits: every column of the tables that workbooks and received
// files fill has its typing limit (a length, free text or a number), the windows' numbers
// among them, and its stored bound (what any writer stores, what a received file may hold),
// asked by table and column as SQLite names them; values are measured as a reader counts
// characters.
#include "platform/db/Schema.h"

#include <gtest/gtest.h>

using namespace platform::schema;

// Checks a column's two sizes against written-out expectations: maxLength, what may be typed, and
// storedBound, what may be stored. Lookups by table and column name come first, then a walk over
// the schema's own Table and Column records, then the functions that measure a value: fitsColumn,
// fitsLength and fitsStored. No database is opened and the tests share no state of their own, so
// they can run in any order.
TEST(ColumnLimits, EachColumnTakesWhatItsWindowOrWriterTakes)
{
    const struct {
        const char* table;
        const char* column;
        // An unknown table or column answers nullopt, which is not the same as kMemo or kNumber:
        // those are values inside the optional, so a known column without a plain length still has
        // an answer.
        std::optional<int> limit;
    } cases[] = {
        {"torneo", "nombre", 40},
        {"torneo", "lugar", 15}, // a hand-entered mark's place
        {"torneo", "inicio", 10},
        {"torneo", "Prueba_del_Torneo", kMemo},
        {"torneo", "atletas_x_prueba", kNumber},
        {"torneo", "wma", 10},
        {"torneo", "id_tor", 255},
        {"atleta", "nombre", 35},
        {"ATLETA", "NOMBRE", 35}, // names as SQLite compares them
        {"atleta", "Año", 4},
        {"atleta", "pais", 5},
        {"atleta", "Club", 5},
        {"atleta", "Num_dni", 20},
        {"atleta", "observacion", kMemo},
        {"atleta", "filtro_web", 255},
        {"velocidad_medio_fondo_fondo", "marca_planilla", 49},
        {"velocidad_medio_fondo_fondo", "parciales", kMemo},
        {"salto", "Alt_18", 4},
        {"marcha", "distancia", 12},
        {"velocidad_medio_fondo_fondo_tor_atl", "numero", 4},
        {"velocidad_medio_fondo_fondo_tor_atl", "Club", 7},
        {"velocidad_medio_fondo_fondo_tor_atl", "marca", 15},
        {"velocidad_medio_fondo_fondo_tor_atl", "observacion", 7},
        {"velocidad_medio_fondo_fondo_tor_atl", "Andanivel", kNumber},
        {"salto_tor_atl", "vie_sex", 5},
        {"marcha_tor_atl", "puntos", 10},
        {"combinadas_tor_atl", "mejor_marca", 4},
        {"combinadas_tor_atl", "resumen", kMemo},
        {"posta_tor_atl", "Nombre", kMemo},
        {"posta_tor_atl", "observacion", 7},
        {"posta_tor_atl", "id_atl_8", 255},
        {"Club", "Id_Clu", 5},
        {"Asociacion", "nombre", 119},
        {"Federacion_Provincial", "Id_Fed", 7}, // a province's code
        {"Federacion_Nacional", "Id_Fed", 5},
        {"atleta", "no_existe", std::nullopt},
        {"no_existe", "nombre", std::nullopt},
    };
    // Names are decoded from UTF-8 because of columns such as Año, whose ñ takes two bytes in the
    // literal.
    for (const auto& c : cases)
        EXPECT_EQ(maxLength(QString::fromUtf8(c.table), QString::fromUtf8(c.column)), c.limit)
            << c.table << "." << c.column;
}

TEST(ColumnLimits, EveryColumnOfTheMergedTablesSaysItsLimit)
{
    const QStringList merged{"torneo",
                             "atleta",
                             "velocidad_medio_fondo_fondo",
                             "obstaculo",
                             "salto",
                             "lanzamiento",
                             "marcha",
                             "posta",
                             "prueba_de_calle",
                             "marathon",
                             "Campo_a_Traves",
                             "velocidad_medio_fondo_fondo_tor_atl",
                             "obstaculo_tor_atl",
                             "salto_tor_atl",
                             "lanzamiento_tor_atl",
                             "marcha_tor_atl",
                             "prueba_de_calle_tor_atl",
                             "marathon_tor_atl",
                             "Campo_a_Traves_tor_atl",
                             "combinadas_tor_atl",
                             "posta_tor_atl",
                             "Club",
                             "Asociacion",
                             "Federacion_Provincial",
                             "Federacion_Nacional"};
    // The columns come from the schema itself, so one added to a listed table is checked without
    // touching this test; a new table has to be added to the list by hand.
    for (const QString& name : merged) {
        const Table* table = findTable(name);
        // The assertion ends the test here, since the loop below dereferences the pointer.
        ASSERT_NE(table, nullptr) << name.toStdString();
        for (const Column& c : table->columns) {
            const bool number = c.type == kInteger;
            // An integer column must carry exactly kNumber; any other type needs a positive length
            // or kMemo.
            EXPECT_TRUE(number ? c.maxLength == kNumber : c.maxLength > 0 || c.maxLength == kMemo)
                << name.toStdString() << "." << c.name.toStdString() << " " << c.maxLength;
        }
    }
}

TEST(ColumnLimits, ValuesAreMeasuredAsAReaderCountsTheirCharacters)
{
    // "Ñandú" written with combining marks: seven code units, five characters.
    const QString combining = QString::fromUtf8("N\u0303andu\u0301");
    // Guards the premise of the rows below: were the literal stored precomposed it would have five
    // units, and a plain count of code units would pass them too.
    ASSERT_EQ(combining.size(), 7);
    // Letters each carrying twenty combining marks: one character each, however long.
    const auto marked = [](int letters) {
        QString text;
        // Each round adds 21 code units, one letter and its twenty marks. marked(5) is thus 105
        // units but five characters, which pais takes, while marked(6) is six characters and is
        // refused.
        for (int i = 0; i < letters; ++i)
            text += u'a' + QString(20, QChar(0x0301));
        return text;
    };
    const struct {
        const char* column;
        QString value;
        // The limit is inclusive: ARGEN fills the five of pais exactly. A column the table lacks
        // fits nothing, not even a single letter.
        bool fits;
    } cases[] = {
        {"pais", "ARG", true},
        {"pais", "ARGEN", true},
        {"pais", "Argentina", false},
        {"pais", combining, true},
        {"pais", combining + "x", false},
        {"pais", marked(5), true},
        {"pais", marked(6), false},
        {"Dia", "", true},
        {"observacion", QString(1000000, u'x'), true}, // free text, as any writer stores it
        {"observacion", QString(1000001, u'x'), false},
        {"nombre", QString(10 * 1024 * 1024, u'x'), false},
        {"no_existe", "x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitsColumn(u"atleta", QString::fromUtf8(c.column), c.value), c.fits)
            << c.column << " " << c.value.left(20).toStdString();
        // A received value, as the engine hands it over, is measured the same way.
        if (const auto limit = maxLength(u"atleta", QString::fromUtf8(c.column))) {
            // Here the text is UTF-8 bytes: the combining "Ñandú" is nine bytes and must still fit
            // five characters. A kMemo limit is not endless either, as the observacion row of
            // 1000001 characters has to be refused. The row with an unknown column has no limit to
            // pass and is skipped.
            EXPECT_EQ(fitsLength(c.value.toUtf8(), *limit), c.fits)
                << c.column << " " << c.value.left(20).toStdString();
        }
    }
    // Twenty digits are more than a signed 64-bit integer holds, so a true answer speaks of length
    // only, not of whether the number can be stored as one.
    EXPECT_TRUE(fitsColumn(u"torneo", u"total_masculino", "12345678901234567890"))
        << "a number column has no text length";
}

TEST(ColumnLimits, EveryWriterStoresUpToTheAccessColumnsLengthWhateverTheWindowTakes)
{
    const struct {
        const char* table;
        const char* column;
        std::optional<int> bound;
    } cases[] = {
        {"atleta", "nombre", 255},                                   // the window takes 35
        {"atleta", "Club", 255},                                     // 5
        {"velocidad_medio_fondo_fondo_tor_atl", "observacion", 255}, // 7
        {"velocidad_medio_fondo_fondo", "marca_planilla", 255},      // 49
        {"torneo", "Prueba_del_Torneo", 1000000},
        {"posta_tor_atl", "Nombre", 1000000}, // eight members' names
        {"velocidad_medio_fondo_fondo", "parciales", 1000000},
        {"torneo", "atletas_x_prueba", kNumber},
        {"no_existe", "nombre", std::nullopt},
    };
    // The same columns give different answers here and in maxLength: atleta.Club is 255 against 5.
    // Number columns answer kNumber to both questions.
    for (const auto& c : cases)
        EXPECT_EQ(storedBound(QString::fromUtf8(c.table), QString::fromUtf8(c.column)), c.bound)
            << c.table << "." << c.column;
    // No window takes more than any writer stores.
    for (const Table& t : tables())
        for (const Column& c : t.columns)
            EXPECT_TRUE(c.maxLength < 0 || c.maxLength <= storedBound(c))
                << t.name.toStdString() << "." << c.name.toStdString();
    // Both sides of the edge: 255 characters are stored, 256 are not.
    EXPECT_TRUE(fitsStored(u"atleta", u"nombre", QString(255, u'x')));
    EXPECT_FALSE(fitsStored(u"atleta", u"nombre", QString(256, u'x')));
    // One past the typing limit of 35 yet far below 255: fitsColumn refuses a name that fitsStored
    // accepts, so swapping the two would turn away texts that writers may store.
    EXPECT_FALSE(fitsColumn(u"atleta", u"nombre", QString(36, u'x')));
    EXPECT_TRUE(fitsStored(u"torneo", u"Prueba_del_Torneo", QString(1000000, u'x')));
    EXPECT_FALSE(fitsStored(u"torneo", u"Prueba_del_Torneo", QString(1000001, u'x')));
}
