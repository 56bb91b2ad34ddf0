// The manual marks register's rules without a window: weights, boxes, grid widths, what a
// row puts into the boxes, the moves' look-ahead, the enabling of each state and the checks.
#include "entries/GridCellInput.h"
#include "entries/SeedMark.h"
#include "marks/ManualMarksRules.h"
#include "marks/ManualMarksStore.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"
#include "support/MarkNotices.h"

#include <gtest/gtest.h>

using namespace marks::manual;

namespace {

TEST(ManualMarksRules, WeightsByImplementCategoryAndSex)
{
    struct Case {
        const char *event, *category, *sex;
        QStringList weights;
    };
    const Case cases[] = {
        {"Martillo", "U20", "M", {"6.000 Kgs", "7.260 Kgs"}},
        {"Martillo", "U14", "F", {"- Kgs"}},
        {"Martillo", "Mayores", "F", {"4.000 Kgs"}},
        {"Bala", "U14", "M", {"4.000 Kgs"}},
        {"Disco", "U20", "M", {"1.750 Kgs", "2.000 Kgs"}},
        {"Jabalina", "U18", "M", {"0.700 Kgs"}},
        {"Jabalina", "U12", "M", {}},
        {"Martillo Adaptado", "U20", "M", {}},
        {"Bala", "U20", "X", {}},
        {"100", "U20", "M", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(registerWeights(c.event, c.category, c.sex), c.weights)
            << c.event << " " << c.category << " " << c.sex;
}

TEST(ManualMarksRules, BoxesByEvent)
{
    struct Case {
        const char *type, *event;
        Boxes boxes; // wind, timing, distance, weight, summary
    };
    const Case cases[] = {
        {"VELOCIDAD", "150", {true, true, false, false, false}},
        {"VELOCIDAD", "400", {false, true, false, false, false}},
        {"VELOCIDAD", "75", {false, true, false, false, false}},
        {"OBSTACULO", "100 C/V", {true, true, false, false, false}},
        {"OBSTACULO", "400 C/V", {false, true, false, false, false}},
        {"SALTO", "Largo", {true, false, false, false, false}},
        {"SALTO VIENTO", "Triple", {true, false, false, false, false}},
        {"SALTO", "Alto", {}},
        {"LANZAMIENTO", "Bala", {false, false, false, true, false}},
        {"Marcha", "Marcha", {false, true, true, false, false}},
        {"Marcha", "Marcha 10 Km", {false, true, false, false, false}},
        {"Prueba Calle", "Pruebas Calle", {false, true, true, false, false}},
        {"Posta", "Posta 4x100", {false, true, false, false, false}},
        {"Combinada", "Decathlon", {false, false, false, false, true}},
        {"Marathon", "Marathon", {false, true, false, false, false}},
        {"", "100", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxesFor(c.type, c.event), c.boxes) << c.type << " " << c.event;
}

TEST(ManualMarksRules, GridWidthsByType)
{
    const QList<int> base{1200, 4000, 700, 700, 700, 700, 1500, 1000};
    struct Case {
        const char *type, *event;
        QList<int> widths;
    };
    const Case cases[] = {
        {"VELOCIDAD", "100", base + QList<int>{600, 1500, 0, 0, 0, 0, 0, 0, 0}},
        {"SALTO VIENTO", "Largo", base + QList<int>{600, 1500, 0, 0, 0, 0, 0, 0}},
        {"LANZAMIENTO", "Bala", base + QList<int>{600, 1500, 0, 0, 0, 0, 0, 0}},
        {"Combinada", "Decathlon", base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0}},
        {"Marcha", "Marcha", base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0, 1500, 0}},
        {"Prueba Calle", "Pruebas Calle 15 Km",
         base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0, 1500, -1}},
        {"Prueba Calle", "Pruebas Calle", base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0, 1500, 0}},
        {"Campo a Traves", "Campo a Traves 8 Km",
         base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Marathon", "Marathon", base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0, 0}},
        {"Posta", "Posta 4x100", base + QList<int>{0, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", "100", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(columnWidths(c.type, c.event), c.widths) << c.type << " " << c.event;
        EXPECT_EQ(columnWidths(c.type, c.event), columnWidths(c.type, c.event));
    }
}

TEST(ManualMarksRules, RowIntoBoxes)
{
    // A flat race: mark stored Null, remark Null, wind and timing shown.
    QVariantList race{QVariant(), "Pérez", "C1", "A1", "BA", "ARG", "CBA", "01/02/2026", "+1.2",
                      QVariant(), "5",     "5",  "K1", "K1", "5",   "5",   "Manual"};
    ShownMark m = shownMark("VELOCIDAD", "100", race);
    EXPECT_EQ(m.mark, "0");
    EXPECT_EQ(m.remark, " ");
    EXPECT_EQ(m.key, "K1");
    EXPECT_EQ(m.wind, "+1.2");
    EXPECT_EQ(m.timing, "Manual");
    EXPECT_FALSE(m.weight);
    EXPECT_FALSE(m.summary);

    // A jump of the results window shows its stored wind as a jump does.
    QVariantList jump{"7.10", "Gómez", "C1", "A1", "BA", "ARG", "CBA", "01/02/2026",
                      "+0.4", "",      "6",  "6",  "K2", "K2",  "6",   "6"};
    EXPECT_EQ(shownMark("SALTO VIENTO", "Largo", jump).wind, "+0.4");
    EXPECT_FALSE(shownMark("SALTO VIENTO", "Largo", jump).timing);

    // A relay: no athlete key; a combined event: the summary, the wind left alone.
    QVariantList relay{"41.00",      "/A/B/C/D", "C1",       "A1", "BA",         "ARG", "CBA",
                       "01/02/2026", "",         "",         "7",  "7-U20-F-",   "A",   "B",
                       "C",          "D",        "7-U20-F-", "7",  "Electronico"};
    m = shownMark("Posta", "Posta 4x100", relay);
    EXPECT_EQ(m.key, "");
    EXPECT_EQ(m.name, "/A/B/C/D");
    EXPECT_EQ(m.timing, "Electronico");
    QVariantList combined{"7001",     "Ruiz", "C1", "A1", "BA", "ARG", "CBA", "01/02/2026",
                          "100:10.9", "",     "8",  "8",  "K3", "K3",  "8",   "8"};
    m = shownMark("Combinada", "Decathlon", combined);
    EXPECT_EQ(m.summary, "100:10.9");
    EXPECT_FALSE(m.wind);
    // A throw: the weight from position 8.
    QVariantList thr{"18.20",     "Sosa", "C1", "A1", "BA", "ARG", "CBA", "01/02/2026",
                     "7.260 Kgs", "",     "9",  "9",  "K4", "K4",  "9",   "9"};
    EXPECT_EQ(shownMark("LANZAMIENTO", "Bala", thr).weight, "7.260 Kgs");

    EXPECT_EQ(caption("Actualizar-100-M-U23", 3, 12), "Actualizar-100-M-U23 3/12");
    EXPECT_EQ(caption("Actualizar-100-M-U23", 0, 0), "Actualizar-100-M-U23");
}

TEST(ManualMarksRules, MovesLookAhead)
{
    const Navigation all{true, true, true, true};
    // One mark: next keeps it and disables next and last; first enables them again.
    Moved m = move(Move::Load, 0, 1, {});
    EXPECT_EQ(m.menus, all);
    m = move(Move::Next, 0, 1, m.menus);
    EXPECT_EQ(m.row, 0);
    EXPECT_EQ(m.menus, (Navigation{true, true, false, false}));
    m = move(Move::First, m.row, 1, m.menus);
    EXPECT_EQ(m.menus, (Navigation{false, false, true, true}));
    // Two marks: previous on the second shows the first and disables first and previous.
    m = move(Move::Previous, 1, 2, all);
    EXPECT_EQ(m.row, 0);
    EXPECT_EQ(m.menus, (Navigation{false, false, true, true}));
    // Previous on the first stays there.
    m = move(Move::Previous, 0, 2, all);
    EXPECT_EQ(m.row, 0);
    EXPECT_EQ(m.menus, (Navigation{false, false, true, true}));
    // Three marks: next from the first shows the second with all four; again: the third.
    m = move(Move::Next, 0, 3, all);
    EXPECT_EQ(m.row, 1);
    EXPECT_EQ(m.menus, all);
    m = move(Move::Next, 1, 3, m.menus);
    EXPECT_EQ(m.row, 2);
    EXPECT_EQ(m.menus, (Navigation{true, true, false, false}));
    // Previous on the third shows the second and leaves all four enabled.
    m = move(Move::Previous, 2, 3, m.menus);
    EXPECT_EQ(m.row, 1);
    EXPECT_EQ(m.menus, all);
    EXPECT_EQ(move(Move::Last, 0, 3, {}).row, 2);
    EXPECT_EQ(move(Move::Load, 0, 0, all).row, -1);
    EXPECT_EQ(move(Move::Load, 0, 0, all).menus, Navigation{});
    // A row shown without a move offers the moves that have a row to go to.
    EXPECT_EQ(menusAt(0, 3), (Navigation{false, false, true, true}));
    EXPECT_EQ(menusAt(1, 3), all);
    EXPECT_EQ(menusAt(2, 3), (Navigation{true, true, false, false}));
    EXPECT_EQ(menusAt(0, 1), Navigation{});
}

// A mark is saved only with a value as its event reads it under its own entry format: every
// shape the formats store, the road races' whole seconds, and what no event stores.
TEST(ManualMarksRules, AMarkFitsItsEventsFormat)
{
    struct Case {
        const char* mark;
        const char* event;
        const char* format;
        bool fits;
    };
    const Case cases[] = {
        {"10.55", "100", "99.99", true},
        {"9.98", "100", "99.99", true},
        {"10.5", "100", "99.99", true},
        {"1.0.55", "100", "99.99", false},
        {"10.5.", "100", "99.99", false},
        {"10..5", "100", "99.99", false},
        {"10.55", "100", "99.9", true},
        {"1.52.30", "800", "9.99.99", true},
        {"1.75.00", "800", "9.99.99", false},
        {"48.43", "400", "9.99.99", true},
        {"2.15.30", "Marathon", "9.99.99", true},
        {"2.15.30.1", "Marathon", "9.99.99", true}, // the photo-finish fraction
        {"2.15.30.1.5", "Marathon", "9.99.99", false},
        {"15.35", "5 kms Marathon", "99.99", true},
        {"15.75", "5 kms Marathon", "99.99", false},
        {"7.45", "Largo", "0.00", true},
        {"5800", "Decathlon", "0000", true},
        {"58.00", "Decathlon", "0000", false},
        {"10.55", "100", "", true},
        {"", "100", "99.99", false},
        {"0", "100", "99.99", false},
        {"0.00", "100", "99.99", false},
        {"DNF", "100", "99.99", false},
        {"DQ", "Largo", "", false},
        {"+1.5", "100", "99.99", false},
        // The seed box's starting text is a real result here: a very old masters' 200 m.
        {"99.99", "200", "99.99", true},
        {"99.9", "200", "99.9", true},
        {"99.9", "Pelota de Beisbol", "99.99.9", true},
        {"9999", "1-Triathlon", "9999", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitsFormat(c.mark, c.event, c.format), c.fits)
            << c.mark << " " << c.event << " " << c.format;
}

// The texts the entries window's seed box holds for an athlete without a mark are refused
// with a notice of their own, those that read as a value ("99.999" in an hour race, "9999"
// in a numbered triathlon) as much as those that do not; the sprint row's "99.99" and
// "99.9" are real times. A typed time with a short field between two points is refused
// only as the user's own text, and one whose automatic point made a field of 60 or more is
// told the text to type.
TEST(ManualMarksRules, TheMarkBoxRefusesNoMarkTextsAndShortTypedFields)
{
    const QString noMark = "La marca %1 es la de un atleta sin marca";
    const QString format = "La marca %1 no corresponde al formato %2";
    const QString shortField = format + ": cada campo entre dos puntos lleva todas sus cifras";
    const QString leadingZero = format + ": escriba %3 (con el cero inicial)";
    struct Case {
        const char* mark;
        const char* event;
        const char* format;
        bool typed;
        const QString* notice; // nothing: saved
    };
    const Case cases[] = {
        {"99.999", "1 Hora", "99.999", true, &noMark},
        {"99.999", "1Hs en Pista", "99.999", true, &noMark},
        {"99.999", "Marcha 1 Hora", "99.999", true, &noMark},
        {"99.999", "Marcha 2 Hora", "99.999", false, &noMark}, // stored before: still refused
        {"9999", "1-Triathlon", "9999", true, &noMark},
        {"9999", "5-Triathlon", "9999", true, &noMark},
        {"9999", "6-Triathlon", "9999", true, &noMark},
        {"9.99.99.99", "Marcha 20 Km", "9.99.99.99", true, &noMark},
        {"9.99.99.9", "Marcha 20 Km", "9.99.99.9", true, &noMark},
        {"0.00", "Largo", "0.00", true, &noMark},
        {"00.00", "Bala", "00.00", true, &noMark},
        {"0000", "Decathlon", "0000", true, &noMark},
        {"9.99.99", "1500", "9.99.99", true, &noMark},
        // The relay's box held the 1500 m's texts while it typed as the 1500 m.
        {"99.99.99", "Posta 4x1500", "99.99.99", true, &noMark},
        {"9.99.99", "Posta 4x1500", "99.99.99", false, &noMark},
        {"9.99.9", "Posta 4x1500", "99.99.9", false, &noMark},
        {"9.99.99", "Posta 4x1500 Mixta", "99.99.99", false, &format},
        {"99.99", "10 kms Marathon", "99.99", true, &noMark}, // 99 min 99 s: no time
        {"99.99", "200", "99.99", true, nullptr},
        {"99.9", "200", "99.9", true, nullptr},
        {"99.99", "Pelota de Beisbol", "99.99.99", true, nullptr},
        {"99.99", "Bala", "00.00", true, nullptr},
        {"18.500", "1 Hora", "99.999", true, nullptr},
        {"2150", "5-Triathlon", "9999", true, nullptr},
        {"99.99", "5-Triathlon", "9999", true, &format}, // another event's text: no points
        {"1.0.55", "100", "99.99", true, &format},
        {"4.8.90", "400", "9.99.99", true, &shortField},
        {"4.8.90", "400", "9.99.99", false, nullptr}, // shown as stored, left as it was
        {"0.48.90", "400", "9.99.99", true, nullptr},
        // "4831" typed for 48.31 s: the automatic point made 83 seconds of it.
        {"4.83.1", "400", "9.99.99", true, &leadingZero},
        {"4.83.1", "400", "9.99.99", false, &format},
    };
    for (const Case& c : cases) {
        const auto refusal = markBoxRefusal(c.mark, c.event, c.format, c.typed);
        EXPECT_EQ(refusal.has_value(), c.notice != nullptr) << c.mark << " " << c.event;
        if (refusal && c.notice) {
            EXPECT_EQ(refusal->key, *c.notice) << c.mark << " " << c.event;
        }
    }
    EXPECT_EQ(markBoxRefusal("99.999", "1 Hora", "99.999", true)->values, QStringList{"99.999"});
}

// A time typed without its last fields is read from the right: "4.35" in a 1500 m would be
// 4.35 s, "1.35.10" in a walk 95.1 s. It is refused, where the results grid, the entries
// grid, the seed box and the marks by bib commit a typed mark, where the register checks
// its box and where a workbook's row is entered, unless it is a two-field format's one
// field, or only a one-digit first field is missing. An event no format rule names is
// judged under the format of the named event beside it: its type's is wider than its times. An
// event timed to the whole second ends in the seconds under both timings: over the hour only the
// hours may be left out, each field as wide as the electronic format's ("31.05" in "Ruta 10K",
// never "2.15" in a marathon); a two-field one is read as it stands. A marathon's time typed
// without its hours, "0.63.0" for 6:30, is refused where it is typed, read as it stands when
// received. Marks that are no times read from the left and are never judged so.
TEST(ManualMarksRules, ATimeTypedWithoutItsLastFieldsIsRefusedWhereItWouldBeMisread)
{
    const QString lacking = "La marca %1 no corresponde al formato %2: escriba todos sus campos "
                            "y también los ceros";
    const QString zeroHour = "La marca %1 no corresponde al formato %2 (horas.minutos.segundos): "
                             "escriba 0.06.30 para 6:30 y 1.05.00 para 65 minutos";
    enum Refused { Nowhere, Everywhere, WhereTyped };
    struct Case {
        const char* mark;
        const char* event;
        const char* timing;
        Refused refused;
    };
    const Case cases[] = {
        {"4.35", "Decathlon-1500", "Electronico", Everywhere},
        {"1.35.10", "Marcha 20 Km", "Electronico", Everywhere},
        {"1.35.10", "Marcha 20 km", "Electronico", Everywhere}, // the event row's spelling
        {"1.35.10", "Marcha 20000 Mts", "Electronico", Everywhere},
        {"29.30", "10000", "Electronico", Everywhere},
        {"1.58", "800", "Electronico", Everywhere},
        {"1.58", "800", "Manual", Everywhere},
        {"08.45", "3000 C/Obst", "Electronico", Everywhere},
        {"4", "1500", "Electronico", Everywhere},
        {"1.35", "Marcha 20 Km", "Manual", Everywhere},
        {"4.35.00", "Decathlon-1500", "Electronico", Nowhere},
        {"1.35.10.00", "Marcha 20 Km", "Electronico", Nowhere},
        {"0.48.90", "400", "Electronico", Nowhere},
        {"48.31", "400", "Electronico", Nowhere}, // only the minute left out
        {"48.3", "400", "Manual", Nowhere},
        {"40.30.15", "Marcha 10000 Mts", "Electronico", Nowhere},
        {"9.98", "100", "Electronico", Nowhere},
        {"10", "100", "Electronico", Nowhere},
        {"10", "100", "Manual", Nowhere},
        {"1.58.3", "800", "Manual", Nowhere},
        // No format rule names them: judged under the format of the event beside them.
        {"1.05", "500", "Electronico", Everywhere}, // as "600"
        {"1.05", "500", "Manual", Everywhere},
        {"1.05.30", "500", "Electronico", Nowhere},
        {"65.30", "500", "Electronico", Nowhere},
        {"1.02.15", "20000", "Electronico", Everywhere}, // as "20Km en Pista"
        {"58.21", "20000", "Electronico", Everywhere},
        {"58.21.30", "20000", "Electronico", Nowhere},
        {"0.58.21.30", "20000", "Electronico", Nowhere},
        {"1.02.15.30", "20000", "Electronico", Nowhere},
        {"0.58.21.3", "20000", "Manual", Nowhere},
        {"1.02.15.3", "20000", "Manual", Nowhere},
        {"6.30", "2000 C/V", "Manual", Everywhere}, // as "2000 C/Obst"
        {"6.30.15", "2000 C/V", "Electronico", Nowhere},
        {"7.20", "Marcha 1600 Mts", "Electronico", Everywhere}, // as "Marcha 1500 Mts"
        {"7.20.15", "Marcha 1600 Mts", "Electronico", Nowhere},
        {"17.45", "Posta 4x1500 Mixta", "Electronico", Everywhere}, // its own "99.99.99"
        {"17.45.30", "Posta 4x1500 Mixta", "Electronico", Nowhere},
        {"17.45.3", "Posta 4x1500 Mixta", "Manual", Nowhere},
        {"42.35", "Posta 4x100 Mixta", "Electronico", Nowhere},    // as "Posta 4x100"
        {"45.10", "Posta 5x80 Combinada", "Electronico", Nowhere}, // as "Posta 5x80"
        {"7.85", "50 C/V", "Electronico", Nowhere},                // as the sprint hurdles
        {"11.2", "75 C/V", "Manual", Nowhere},
        {"42.10", "295 C/V", "Electronico", Nowhere},
        // Timed to the whole second, over the hour: only the hours may be left out.
        {"2.15", "Marathon", "Electronico", Everywhere}, // 2 h 15 min or 2 min 15 s
        {"2.15", "Marathon", "Manual", Everywhere},
        {"2.08", "42 kms Marathon", "Electronico", Everywhere},
        {"2.08", "42 kms Marathon", "Manual", Everywhere},
        {"1.05", "Media Marathon", "Manual", Everywhere},
        {"5.30", "Long trail", "Electronico", Everywhere},
        {"1.05", "Ruta 10K", "Electronico", Everywhere},
        {"1.05", "Ruta 10K", "Manual", Everywhere},
        {"31.5", "Ruta 10K", "Electronico", Everywhere},
        {"31", "Ruta 10K", "Manual", Everywhere},
        {"6.30", "2 kms Marathon", "Electronico", Everywhere},
        {"6.30", "2 kms Marathon", "Manual", Everywhere},
        {"4.35", "Campo a Traves 1.2 Km", "Manual", Everywhere},
        {"31.05", "Ruta 10K", "Electronico", Nowhere},
        {"31.05", "Ruta 10K", "Manual", Nowhere},
        {"31.00", "Ruta 10K", "Manual", Nowhere},
        {"31.05", "Pruebas Calle", "Electronico", Nowhere},
        // Received as 59:30; typed, no time of a race of hours: typing makes two fields of
        // them only from a point moved to make hours ("1.5" then a point gives "15.").
        {"59.30", "Media Marathon", "Electronico", WhereTyped},
        {"59.30", "Media Marathon", "Manual", WhereTyped},
        {"48.30", "15 kms Marathon", "Manual", WhereTyped},
        {"04.35", "Campo a Traves 1.2 Km", "Electronico", Nowhere},
        {"0.06.30", "2 kms Marathon", "Manual", Nowhere},
        {"2.15.30", "Marathon", "Electronico", Nowhere},
        {"2.15.30", "Marathon", "Manual", Nowhere},
        // The hand-timed shape stored before: received as it stands, typed no more.
        {"2.15.3", "Marathon", "Manual", WhereTyped},
        {"02.15.00", "Ruta 42K", "Electronico", Nowhere},
        {"65.00", "10 kms Marathon", "Electronico", Nowhere}, // two fields: minutes
        {"45", "10 kms Marathon", "Manual", Nowhere},
        // Typed without the hours' place: no time under the hour.
        {"0.63.0", "2 kms Marathon", "Manual", WhereTyped},
        {"0.43.5", "3 kms Marathon", "Manual", WhereTyped},
        {"0.65.00", "Marathon", "Electronico", WhereTyped},
        {"7.45", "Largo", "Electronico", Nowhere},
        {"55.35", "Pelota de Beisbol", "Electronico", Nowhere},
        {"18.500", "1 Hora", "Electronico", Nowhere},
        {"18.5", "1 Hora", "Electronico", Nowhere},
        {"850", "Decathlon", "Electronico", Nowhere},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " in " + c.event + " " + c.timing);
        const QString format = platform::entryFormat(c.event, c.timing).value_or(QString());
        // A race typed past its format's top names its shape, and its top, where typed.
        const bool pastTheTop = platform::pastTheTopFormat(c.event).has_value();
        const QString& notice = pastTheTop                 ? pastTheTopShape(format)
                                : c.refused == WhereTyped ? zeroHour
                                                          : lacking;
        QStringList values{c.mark, format};
        if (pastTheTop)
            values << platform::topOfFormat(format);
        // The commit check of a typed or pasted mark, after the typing rules' own (which
        // refuse a pasted "48.31" under "9.99.99": typing would have put the point).
        const auto commit = entries::shortFieldRefusal(c.mark, format, c.event);
        EXPECT_EQ(commit.has_value(), c.refused != Nowhere) << format.toStdString();
        const auto box = markBoxRefusal(c.mark, c.event, format, true);
        EXPECT_EQ(box.has_value(), c.refused != Nowhere);
        if (c.refused != Nowhere && commit && box) {
            EXPECT_EQ(commit->key, notice);
            EXPECT_EQ(commit->values, values);
            EXPECT_EQ(box->key, notice);
            // Where typing can give it ("58.21" under "9.99.99.99" it cannot).
            if (entries::acceptsMark(c.mark, format, c.event)) {
                EXPECT_EQ(entries::typedMarkRefusal(c.mark, format, c.event)->key, notice);
            }
        }
        // Shown as stored, left as it was: never judged.
        EXPECT_FALSE(markBoxRefusal(c.mark, c.event, format, false));
        // An entries or results workbook's row, under the template of the seed box.
        const QString templ = platform::seedBoxFormat(c.event, c.timing)->text;
        for (const auto source :
             {entries::SeedSource::WorkbookRow, entries::SeedSource::ResultsRow}) {
            const auto received = entries::seedMarkRefusal(c.mark, templ, c.event, source);
            EXPECT_EQ(received.has_value(), c.refused == Everywhere) << templ.toStdString();
            if (c.refused == Everywhere && received) {
                EXPECT_EQ(received->key, lacking);
            }
        }
    }
    // A last field left empty, in every event: one whole field and its point is that field,
    // judged as it ("10." is what the seed box's mask shows of "10" typed in a 100 m) and
    // saved without its point; any other text ("4.35.", the mask's "435" in a 1500 m) is no
    // mark, refused wherever it is typed or received.
    const struct {
        const char *mark, *event, *timing;
        const char* saved; // nothing: refused
    } closingPoints[] = {
        {"10.", "100", "Electronico", "10"},
        {"10.", "100", "Manual", "10"},
        {"7.", "Largo", "", "7"},
        {"15.", "Bala", "", "15"},
        {"55.", "Pelota de Beisbol", "Electronico", "55"}, // "99.99.99", its box "99.99"
        {"18.", "1 Hora", "", "18"},
        {"48.", "400", "Electronico", nullptr}, // "48" lacks the minute's field
        {"31.", "Pruebas Calle", "Electronico", nullptr},
        {"4.35.", "1500", "Electronico", nullptr},
        {"7.4.", "Largo", "", nullptr},
        {"31.05.", "Ruta 10K", "Manual", nullptr},
    };
    for (const auto& c : closingPoints) {
        SCOPED_TRACE(std::string(c.mark) + " in " + c.event + " " + c.timing);
        const QString format = platform::entryFormat(c.event, c.timing).value_or(QString());
        const auto commit = entries::shortFieldRefusal(c.mark, format, c.event);
        EXPECT_EQ(commit.has_value(), !c.saved);
        if (commit) {
            EXPECT_EQ(commit->key, lacking);
        }
        EXPECT_EQ(markBoxRefusal(c.mark, c.event, format, true).has_value(), !c.saved);
        const QString templ = platform::seedBoxFormat(c.event, c.timing)->text;
        for (const auto source : {entries::SeedSource::WorkbookRow, entries::SeedSource::ResultsRow,
                                  entries::SeedSource::Box})
            EXPECT_EQ(entries::seedMarkRefusal(c.mark, templ, c.event, source).has_value(),
                      !c.saved)
                << templ.toStdString();
        if (c.saved) {
            EXPECT_EQ(platform::withoutClosingPoint(c.mark), c.saved);
            EXPECT_EQ(entries::storedSeed(c.mark), c.saved);
        }
    }
    // Nothing else of a lacking time's shape is judged by it.
    for (const char* event : {"1500", "Marathon", "2 kms Marathon", "Ruta 10K", "10 kms Marathon",
                              "Largo", "500", "400"})
        for (const char* mark :
             {"", "0", "0.00", "0.0", "0.00.0", "0.00.00", "0.00.00.0", "DNF", "DQ"}) {
            SCOPED_TRACE(std::string(mark) + " in " + event);
            const QString format = platform::entryFormat(event, "Manual").value_or(QString());
            EXPECT_FALSE(platform::timeLacksFields(QString::fromLatin1(mark), event, format));
            EXPECT_FALSE(entries::shortFieldRefusal(mark, format, event));
            const QString text = QString::fromLatin1(mark);
            EXPECT_FALSE(platform::zeroHourMinutesPastTheHour(text, event, format));
            EXPECT_FALSE(platform::secondsNotTwoDigits(text, event, format));
            EXPECT_FALSE(platform::fourHundredMinutesMisread(text, event));
            EXPECT_EQ(platform::withoutClosingPoint(mark), mark);
        }
}

// A time typed with every field whose fields the typing's points from the left make
// another time is refused where it is typed (the grids, the seed box, "Cargar Marcas Por
// Numeros", the register), the words naming the shape or the texts the keys may have meant,
// each of which the whole check takes; a workbook's row and a stored mark are entered and
// read as they always were.
// - In a race read in whole seconds, seconds of one digit, whatever the hour ("3.52.0" from
//   keys 3 5 2 0 meant for 35:20 in "Km Vertical"); a lone field stays whole minutes.
// - Where the format has an hours field, hours typed 0 with 60 minutes or more ("0.72.01.5"
//   from keys 0 7 2 0 1 5 meant for 7:20.15 in a walk); a 400 m and a 10000 m have none.
// - In a 400 m, 4 minutes or more with a fraction of one digit ("4.51.2" from keys 4 5 1 2
//   meant for 45.12): electronically both readings, by hand the shape.
// - A text a refusal proposes passes the whole check, or none is proposed.
TEST(ManualMarksRules, ATimeWhoseFieldsTheTypingMisplacedIsRefusedNamingWhatToType)
{
    const QString format = "La marca %1 no corresponde al formato %2";
    const QString lacking = format + ": escriba todos sus campos y también los ceros";
    const QString leadingZero = format + ": escriba %3 (con el cero inicial)";
    const QString twoDigitHours = format + " (horas.minutos.segundos): escriba 00.06.30 para "
                                           "6:30 y 01.05.00 para 65 minutos";
    const QString hundredths = format + " (horas.minutos.segundos.centésimas): escriba "
                                        "0.07.20.15 para 7:20.15 y 1.05.00.00 para 65 minutos";
    const QString tenths = format + " (horas.minutos.segundos.décimas): escriba 0.07.20.1 para "
                                    "7:20.1 y 1.05.00.0 para 65 minutos";
    const QString handShape = kHandTimedFourHundredShape;
    const QString readings = format + ": escriba %3 para %4 o %5 para %6";
    struct Case {
        const char *mark, *event, *timing;
        const QString* notice; // nothing: taken
        QStringList told;      // the values after the mark and the format
        bool received;         // a workbook's row enters it
    };
    const Case cases[] = {
        // Seconds of one digit in a race read in whole seconds; those whose times pass
        // their format's top name the shape to type and the top.
        {"3.52.0", "Km Vertical", "Electronico", &kHoursShape, {"99:59:59"}, true},
        {"3.52.0", "Km Vertical", "Manual", &kHoursShape, {"99:59:59"}, true},
        {"0.35.2", "Km Vertical", "Manual", &kHoursShape, {"99:59:59"}, true},
        {"0.35.20", "Km Vertical", "Manual", nullptr, {}, true},
        {"2.16.4", "Marathon", "Manual", &kHoursShape, {"99:59:59"}, true},
        {"2.16.40", "Marathon", "Manual", nullptr, {}, true},
        {"1.43.5", "4 kms Marathon", "Manual", &kHoursShape, {"99:59:59"}, true},
        {"01.05.3", "Ruta 21K", "Manual", &twoDigitHours, {}, true},
        {"01.05.3", "Ruta 21K", "Electronico", &twoDigitHours, {}, true},
        {"01.05.35", "Ruta 21K", "Manual", nullptr, {}, true},
        {"45.3", "10 kms Marathon", "Manual", &kMinutesShape, {"9:59:59"}, true},
        {"45.1", "10 kms Marathon", "Electronico", &kMinutesShape, {"9:59:59"}, true},
        {"58.0", "Carrera Montaña 12 km", "Manual", &kMinutesShape, {"9:59:59"}, true},
        {"6.3", "Campo a Traves 2 Km", "Manual", &kShortMinutesShape, {"99:59"}, true},
        {"45", "10 kms Marathon", "Manual", nullptr, {}, true}, // whole minutes
        {"45.30", "10 kms Marathon", "Manual", nullptr, {}, true},
        {"58.09", "Carrera Montaña 12 km", "Manual", nullptr, {}, true},
        {"6.35", "Campo a Traves 2 Km", "Manual", nullptr, {}, true},
        // Read as the times they look, though another may have been meant.
        {"1.05", "5 kms Marathon", "Manual", nullptr, {}, true},        // not 1 h 05 min
        {"10.30", "Pruebas Calle 100 Km", "Manual", nullptr, {}, true}, // not 10 h 30 min
        {"02.15", "Ruta 42K", "Electronico", nullptr, {}, true},
        {"01.05", "Ruta 21K", "Manual", nullptr, {}, true},
        // Hours typed 0, minutes of 60 or more.
        {"0.72.01.5", "Marcha 1600 Mts", "Manual", &tenths, {}, true},
        {"0.72.01.5", "Marcha 1600 Mts", "Electronico", &hundredths, {}, true},
        {"0.72.01.50", "Marcha 20 Km", "Electronico", &hundredths, {}, true},
        {"0.72.01.5", "Marcha 20 Km", "Manual", &tenths, {}, true},
        {"0.72.01.50", "20000", "Electronico", &hundredths, {}, true},
        {"0.72.01.5", "500", "Manual", &tenths, {}, true},
        {"0.07.20.15", "Marcha 1600 Mts", "Electronico", nullptr, {}, true},
        {"1.75.00.00", "Marcha 20 Km", "Electronico", &format, {}, false},
        {"00.75.30", "Ruta 21K", "Manual", &twoDigitHours, {}, true},
        {"0.75.30", "Marathon", "Electronico", &kHoursShape, {"99:59:59"}, true},
        {"75.30", "Ruta 21K", "Manual", nullptr, {}, true},   // 1:15:30, the hours left out
        {"0.62.45", "400", "Electronico", nullptr, {}, true}, // no hours field
        {"00.62.30", "10000", "Electronico", nullptr, {}, true},
        // A 400 m of 4 minutes or more with a fraction of one digit.
        {"4.51.2",
         "400",
         "Electronico",
         &readings,
         {"0.45.12", "45.12", "4.51.20", "4:51.2"},
         true},
        {"5.23.4",
         "400 C/V",
         "Electronico",
         &readings,
         {"0.52.34", "52.34", "5.23.40", "5:23.4"},
         true},
        {"4.51.2",
         "Decathlon-400",
         "Electronico",
         &readings,
         {"0.45.12", "45.12", "4.51.20", "4:51.2"},
         true},
        {"4.51.2", "400", "Manual", &handShape, kHandTimedFourHundredItems, true},
        {"5.23.4", "Decathlon-400", "MANUAL", &handShape, kHandTimedFourHundredItems, true},
        {"4.51.20", "400", "Electronico", nullptr, {}, true},
        {"1.02.5", "400", "Manual", nullptr, {}, true},
        {"2.05.3", "400 C/V", "Manual", nullptr, {}, true},
        {"0.48.3", "400", "Manual", nullptr, {}, true},
        {"4.51.2", "800", "Electronico", nullptr, {}, true},
        // The text proposed is one the whole check takes; where none is, the general words.
        {"4.83.1", "400", "Electronico", &leadingZero, {"0.48.31"}, false},
        // Keys 4 8 3 1 2, the photo-finish program's 48.312: the keys after a zero are a
        // thousandth past the cell, read up to the hundredth as that program's times are.
        {"4.83.12", "400", "Electronico", &leadingZero, {"0.48.32"}, false},
        {"4.83.10", "400 C/V", "Electronico", &leadingZero, {"0.48.31"}, false},
        {"5.99.12", "Decathlon-400", "Electronico", &leadingZero, {"0.59.92"}, false},
        {"5.99.96", "400", "Electronico", &kMinutesWithPoints, {"1.00.00", "1:00.00"}, false},
        {"4.83.12", "400", "Manual", &handShape, kHandTimedFourHundredItems, false},
        {"4.83.12", "800", "Electronico", &format, {}, false},
        {"4.83", "400", "Manual", &leadingZero, {"0.48.3"}, false},
        {"4.83.0", "400", "Manual", &leadingZero, {"0.48.3"}, false},
        {"4.83.1", "400", "Manual", &handShape, kHandTimedFourHundredItems, false},
        {"5.95.9", "20000", "Electronico", &format, {}, false},  // not "0.59.59"
        {"1.60", "Marathon", "Electronico", &kHoursShape, {"99:59:59"}, false}, // not "0.16.0"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " in " + c.event + " " + c.timing);
        const QString event = QString::fromUtf8(c.event);
        const QString typing = platform::entryFormat(event, c.timing).value_or(QString());
        const QStringList values = QStringList{c.mark, typing} + c.told;
        // The grids, the seed box and "Cargar Marcas Por Numeros"; the register.
        const auto typed = entries::typedMarkRefusal(c.mark, typing, event);
        const auto box = markBoxRefusal(c.mark, event, typing, true);
        EXPECT_EQ(typed.has_value(), c.notice != nullptr) << typing.toStdString();
        EXPECT_EQ(box.has_value(), c.notice != nullptr);
        if (c.notice && typed && box) {
            EXPECT_EQ(typed->key, *c.notice);
            EXPECT_EQ(typed->values, values);
            EXPECT_EQ(box->key, *c.notice);
            EXPECT_EQ(box->values, values);
        }
        // Each text told is taken by the whole check.
        for (const QString& told : c.told)
            if (told.count(u'.') == typing.count(u'.')) {
                EXPECT_FALSE(entries::typedMarkRefusal(told, typing, event)) << told.toStdString();
                EXPECT_FALSE(markBoxRefusal(told, event, typing, true)) << told.toStdString();
            }
        // Stored, or a workbook's row: entered and read as it always was.
        EXPECT_FALSE(markBoxRefusal(c.mark, event, typing, false) && c.received);
        const QString templ = platform::seedBoxFormat(event, c.timing)->text;
        for (const auto source :
             {entries::SeedSource::WorkbookRow, entries::SeedSource::ResultsRow}) {
            if (c.received) {
                EXPECT_FALSE(entries::seedMarkRefusal(c.mark, templ, event, source))
                    << templ.toStdString();
            }
        }
    }
}

TEST(ManualMarksRules, EnablingOfEachState)
{
    Enabling browsingEmpty;
    browsingEmpty.add = true;
    Enabling browsing = browsingEmpty;
    browsing.modify = browsing.navigation = browsing.search = true;
    Enabling editing;
    editing.boxes = editing.teamCodes = editing.save = editing.cancel = editing.pickAthlete = true;
    Enabling relayModified = editing;
    relayModified.pickAthlete = false;
    EXPECT_EQ(enablingOf(State::Browsing, false, false), browsingEmpty);
    EXPECT_EQ(enablingOf(State::Browsing, true, false), browsing);
    EXPECT_EQ(enablingOf(State::Adding, true, false), editing);
    EXPECT_EQ(enablingOf(State::Adding, false, true), editing);
    EXPECT_EQ(enablingOf(State::Modifying, true, false), editing);
    EXPECT_EQ(enablingOf(State::Modifying, true, true), relayModified);
}

TEST(ManualMarksRules, ChecksOfTheBoxes)
{
    for (const char* wind : {"0", "+1.5", "-0.3", "+", "-"})
        EXPECT_FALSE(checkWind(wind)) << wind;
    for (const char* wind : {"00", "1.5", ""})
        EXPECT_EQ(checkWind(wind), "El viento debe tener el + o el - o 0 si no hubo viento")
            << wind;
    EXPECT_EQ(checkMark("10_5"), "Debe Ingresar una Marca");
    EXPECT_FALSE(checkMark(""));
    EXPECT_FALSE(checkMark("10.55"));

    EXPECT_EQ(timingIndex("Electronico"), 0);
    EXPECT_EQ(timingIndex("MANUAL"), 1);
    EXPECT_EQ(timingIndex(""), -1);
    EXPECT_EQ(resultsRowColumns("VELOCIDAD"), (std::array<int, 6>{4, 9, 14, 15, 16, 17}));
    EXPECT_EQ(resultsRowColumns("Marcha"), (std::array<int, 6>{3, 7, 12, 13, 14, 15}));
    EXPECT_FALSE(resultsRowColumns("Posta"));
}

TEST(ManualMarksRules, SaveChecksInOrder)
{
    ManualMark m;
    m.event = "100";
    m.name = "Pérez";
    m.place = "CBA";
    m.date = "01/02/2026";
    m.mark = "10.55";
    EXPECT_FALSE(firstFailedCheck(m, false, "99.99"));
    // The first box complete, a mark its event's format does not give: named with it.
    m.mark = "1.0.55";
    auto failure = firstFailedCheck(m, false, "99.99");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->notice, "La marca %1 no corresponde al formato %2");
    EXPECT_EQ(failure->values, (QStringList{"1.0.55", "99.99"}));
    EXPECT_EQ(failure->focus, CheckedBox::Mark);
    m.mark = "10.55";
    failure = firstFailedCheck(m, true, "99.99");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->notice, "Debe Completar el Viento");
    EXPECT_EQ(failure->focus, CheckedBox::Wind);
    m.mark = "10_55";
    EXPECT_EQ(firstFailedCheck(m, true, "99.99")->notice, "Debe Completar la Marca");
    m.date.clear();
    EXPECT_EQ(firstFailedCheck(m, true, "99.99")->notice, "Debe Completar la Fecha");
    m.place.clear();
    EXPECT_EQ(firstFailedCheck(m, true, "99.99")->notice, "Debe Completar el Lugar");
    m.name = QString(29, ' ');
    EXPECT_EQ(firstFailedCheck(m, true, "99.99")->focus, CheckedBox::Athlete);
    m.name = QString(30, ' ');
    EXPECT_EQ(firstFailedCheck(m, true, "99.99")->focus, CheckedBox::Place);
    EXPECT_FALSE(isBlank("  a"));
    EXPECT_TRUE(isBlank(" \t"));
}

} // namespace
