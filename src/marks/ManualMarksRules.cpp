/*
 * Turns an event type, an event name and a row's values into what the marks window needs: query
 * text, column positions and widths, box contents, menu states and refusals. Event types pass
 * through registerType in the list and box functions, so a jump with wind follows the jump rules
 * there. The select texts fix the column order, and the column helpers, the widths and shownMark
 * all read rows by those positions, so a change to one has to be carried to the others. Nothing
 * here keeps state between calls; the static tables are constant.
 */
#include "marks/ManualMarksRules.h"

#include "entries/GridCellInput.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"

#include <QRegularExpression>

namespace marks::manual {
namespace {

// These twelve columns take positions 0 to 11, so the type's own columns start at 12. The text
// ends in a comma, so whatever is appended must name at least one column.
const QString kCommon = QStringLiteral(
    "PTA.marca, %1, PTA.Club, PTA.asociacion, PTA.federacionpro, PTA.federacionnac, T.lugar, "
    "%2, %3, PTA.observacion, PTA.id_tor, PTA.id_pru, ");

QString selectText(const QString& name, const QString& date, const QString& own,
                   const QString& rest)
{
    // The three-argument arg() fills %1 to %3 in a single pass, so a percent sign inside one
    // inserted text is not taken for the next marker.
    return QStringLiteral("SELECT ") + kCommon.arg(name, date, own) + rest;
}

// Fills positions 12 to 15, which is why a column appended after it lands at 16 and a second one
// at 17.
const QString kKeys = QStringLiteral("PTA.id_atl, A.id_atl, P.id_pru, T.id_tor");

bool isDistanceEvent(const QString& eventName)
{
    // Compares whole event names, not types: the name is "Pruebas Calle" where the type is "Prueba
    // Calle".
    return eventName == QLatin1String("Pruebas Calle") || eventName == QLatin1String("Marcha") ||
           eventName == QLatin1String("Campo a Traves");
}

bool isCombinedName(const QString& eventName)
{
    return eventName.endsWith(QLatin1String("thlon")) ||
           eventName.endsWith(QLatin1String("thlon Lan."));
}

// Each type listed here also needs a position in timingColumn, because shownMark reads the timing
// of exactly these types through it.
bool isTimedType(const QString& t)
{
    static const QStringList timed{"Prueba Calle", "Marcha", "Campo a Traves", "VELOCIDAD",
                                   "OBSTACULO",    "Posta",  "Marathon"};
    return timed.contains(t);
}

QString text(const QVariantList& values, int column)
{
    // Accepts the -1 that the column helpers give for a column a type lacks, and a row that is too
    // short; both read as empty text.
    return column >= 0 && column < values.size() ? values[column].toString() : QString();
}

bool isNull(const QVariantList& values, int column)
{
    // A missing column counts as null, so shownMark gives a short or empty row the same stand-by
    // texts as a null value.
    return column < 0 || column >= values.size() || values[column].isNull();
}

} // namespace

// Applying it twice gives the same result, so callers may hand an already converted type to
// another function that converts again.
QString registerType(const QString& eventType)
{
    return eventType == QLatin1String("SALTO VIENTO") ? QStringLiteral("SALTO") : eventType;
}

std::optional<ListShape> listShapeOf(const QString& eventType)
{
    const QString t = registerType(eventType);
    const QString date = QStringLiteral("P.fecha");
    // An empty SQL literal holds position 8 for types without an own column, so the remark stays
    // at 9 and the keys at 12.
    const QString none = QStringLiteral("''");
    const QString name = QStringLiteral("A.nombre");
    if (t == QLatin1String("VELOCIDAD") || t == QLatin1String("OBSTACULO"))
        return ListShape{selectText(name, date, "P.viento", kKeys + ", P.crono"),
                         ListOrder::Ascending};
    if (t == QLatin1String("SALTO"))
        return ListShape{selectText(name, date, "PTA.viento", kKeys), ListOrder::Descending};
    if (t == QLatin1String("LANZAMIENTO"))
        return ListShape{selectText(name, date, "P.peso", kKeys), ListOrder::Descending};
    if (t == QLatin1String("Marcha") || t == QLatin1String("Prueba Calle") ||
        t == QLatin1String("Campo a Traves"))
        return ListShape{selectText(name, date, none, kKeys + ", P.distancia, P.crono"),
                         ListOrder::Ascending};
    // A relay row takes the team's name from the entry itself and puts four member keys at 12 to
    // 15. Event and tournament keys follow at 16 and 17, which moves the timing to 18.
    if (t == QLatin1String("Posta"))
        return ListShape{selectText("PTA.nombre", date, none,
                                    "PTA.id_atl_1, PTA.id_atl_2, PTA.id_atl_3, PTA.id_atl_4, "
                                    "P.id_pru, T.id_tor, P.crono"),
                         ListOrder::Ascending, true};
    // Takes the tournament's start under the name fecha, so position 7 is still a date column with
    // the name the other types give it.
    if (t == QLatin1String("Combinada"))
        return ListShape{selectText(name, "T.inicio AS fecha", "PTA.resumen",
                                    "PTA.id_atl, A.id_atl, PTA.id_pru, T.id_tor"),
                         ListOrder::Descending};
    if (t == QLatin1String("Marathon"))
        return ListShape{selectText(name, date, none, kKeys + ", P.crono"), ListOrder::ByName};
    return std::nullopt;
}

std::optional<platform::SqlCondition> listQuery(const QString& eventType,
                                                const platform::SqlCondition& where)
{
    const auto shape = listShapeOf(eventType);
    if (!shape)
        return std::nullopt;
    // The select text has no FROM, so the condition passed in must supply it along with a WHERE,
    // and must end where another AND can follow. The ListOrder is not written into the query; a
    // caller that wants the rows sorted has to apply it.
    return platform::SqlCondition{
        shape->select + u' ' + where.sql + QStringLiteral(" AND T.Automatico = '-'"), where.params};
}

int athleteKeyColumn(const QString& eventType)
{
    // A relay gives -1 because position 12 holds its first member there, not one athlete for the
    // whole mark.
    return registerType(eventType) == QLatin1String("Posta") ? -1 : 12;
}

int timingColumn(const QString& eventType)
{
    const QString t = registerType(eventType);
    if (t == QLatin1String("VELOCIDAD") || t == QLatin1String("OBSTACULO") ||
        t == QLatin1String("Marathon"))
        return 16;
    if (t == QLatin1String("Marcha") || t == QLatin1String("Prueba Calle") ||
        t == QLatin1String("Campo a Traves"))
        return 17;
    if (t == QLatin1String("Posta"))
        return 18;
    // Types without a timing get -1, which text() turns into an empty string.
    return -1;
}

int distanceColumn(const QString& eventType)
{
    const QString t = registerType(eventType);
    // These three types select P.distancia right after the four shared keys, at 16, which pushes
    // their timing to 17.
    return t == QLatin1String("Marcha") || t == QLatin1String("Prueba Calle") ||
                   t == QLatin1String("Campo a Traves")
               ? 16
               : -1;
}

Boxes boxesFor(const QString& eventType, const QString& eventName)
{
    // Matched as whole names, so "100" shows the wind box while "400" or "100 C/V" does not; the
    // hurdles have their own list.
    static const QStringList windyRaces{"150", "200", "50", "60", "80", "100"};
    static const QStringList windyHurdles{"64 C/V", "60 C/V",  "50 C/V",
                                          "80 C/V", "110 C/V", "100 C/V"};
    Boxes b;
    // Decided by the event's name before the type is looked at, and the type's branch below only
    // adds to it. "Marcha" therefore shows distance and timing through its name, while its type
    // alone would give only the timing.
    if (isDistanceEvent(eventName))
        b.distance = b.timing = true;
    const QString t = registerType(eventType);
    if (t == QLatin1String("VELOCIDAD")) {
        b.wind = b.wind || windyRaces.contains(eventName);
        b.timing = true;
    } else if (t == QLatin1String("OBSTACULO")) {
        b.wind = b.wind || windyHurdles.contains(eventName);
        b.timing = true;
    } else if (t == QLatin1String("SALTO")) {
        b.wind = eventName == QLatin1String("Triple") || eventName == QLatin1String("Largo");
    } else if (t == QLatin1String("LANZAMIENTO")) {
        b.weight = true;
    } else if (t == QLatin1String("Combinada")) {
        b.summary = true;
    } else if (isTimedType(t)) {
        // Reached by the road, walking, cross-country, relay and marathon types; sprints and
        // hurdles have set their timing above.
        b.timing = true;
    }
    return b;
}

QList<int> columnWidths(const QString& eventType, const QString& eventName)
{
    const QString t = registerType(eventType);
    const bool known = listShapeOf(t).has_value();
    QList<int> w;
    // Assigns the ten shared widths afresh, discarding anything already in the list, so the widths
    // from 10 on must be appended after each call.
    const auto base = [&w](int own) {
        w = {1200, 4000, 700, 700, 700, 700, 1500, 1000, own, 1500};
    };
    if (isDistanceEvent(eventName)) {
        base(0);
        w << QList<int>(8, 0);
    }
    // For a type without a list shape the second step is skipped, so the result is whatever the
    // name's step left.
    if (!known)
        return w;
    // Position 8 is shown only where it holds a wind or a weight. The combined events' summary is
    // there too but stays hidden, as does the empty literal of the other types.
    const bool ownShown = t == QLatin1String("VELOCIDAD") || t == QLatin1String("OBSTACULO") ||
                          t == QLatin1String("SALTO") || t == QLatin1String("LANZAMIENTO");
    // Must be taken before base() runs again and wipes the list. For a distance event it holds
    // eight zeros, so keep[7] is the old width of column 17; otherwise it is empty and "Prueba
    // Calle" falls back to -1.
    const QList<int> keep = w.mid(10); // what the distance events' step left from 10 on
    base(ownShown ? 600 : 0);
    if (t == QLatin1String("VELOCIDAD") || t == QLatin1String("OBSTACULO") ||
        t == QLatin1String("Marathon"))
        w << QList<int>(7, 0);
    else if (t == QLatin1String("SALTO") || t == QLatin1String("LANZAMIENTO") ||
             t == QLatin1String("Combinada"))
        w << QList<int>(6, 0);
    else if (t == QLatin1String("Marcha"))
        w << QList<int>(6, 0) << 1500 << 0;
    else if (t == QLatin1String("Prueba Calle"))
        // The timing column keeps what came before: hidden for "Pruebas Calle" itself.
        w << QList<int>(6, 0) << 1500 << (keep.size() > 7 ? keep[7] : -1);
    else if (t == QLatin1String("Campo a Traves"))
        w << QList<int>(8, 0);
    else if (t == QLatin1String("Posta"))
        w << QList<int>(9, 0);
    // The list length matches the type's select: 17 widths for sprints, hurdles and marathon, 16
    // for jumps, throws and combined events, 18 for the distance types and 19 for relays.
    return w;
}

ShownMark shownMark(const QString& eventType, const QString& eventName, const QVariantList& values)
{
    const QString t = registerType(eventType);
    ShownMark m;
    m.name = text(values, 1);
    m.club = text(values, 2);
    m.asociacion = text(values, 3);
    m.federacionpro = text(values, 4);
    m.federacionnac = text(values, 5);
    m.place = text(values, 6);
    m.date = text(values, 7);
    if (isTimedType(t))
        m.timing = text(values, timingColumn(t));
    // Empty for a relay, whose key column is -1; its members have to be read from 12 to 15 by the
    // caller.
    m.key = text(values, athleteKeyColumn(t));
    // A null mark is shown as "0", which fitsFormat counts as having no value.
    m.mark = isNull(values, 0) ? QStringLiteral("0") : text(values, 0);
    m.remark = isNull(values, 9) ? QStringLiteral(" ") : text(values, 9);
    // Goes by the name, as the distance box does. If the type has no distance column the optional
    // still holds an empty text, so the box is cleared, not left untouched.
    if (isDistanceEvent(eventName))
        m.distance = text(values, distanceColumn(t));
    // Position 8 means something different per type, so only one of summary, wind and weight
    // should take it. The combined name is tested first and keeps the value out of the wind box.
    if (isCombinedName(eventName))
        m.summary = text(values, 8);
    else if (t == QLatin1String("VELOCIDAD") || t == QLatin1String("OBSTACULO") ||
             t == QLatin1String("SALTO"))
        m.wind = text(values, 8);
    if (t == QLatin1String("LANZAMIENTO"))
        m.weight = text(values, 8);
    return m;
}

QString caption(const QString& base, int position, int count)
{
    // The position counts from 1, unlike the rows of move(): position 3 of 12 adds " 3/12", and 0
    // stands for no current row.
    if (position <= 0 || count <= 0)
        return base;
    return QStringLiteral("%1 %2/%3").arg(base).arg(position).arg(count);
}

QString titleBase(const QString& actualizar, const QString& event, const QString& sex,
                  const QString& category)
{
    // Empty parts still get their hyphens, so a missing sex leaves two in a row.
    return QStringList{actualizar, event, sex, category}.join(u'-');
}

Moved move(Move how, int row, int count, Navigation menus)
{
    // An empty list gives row -1 and all four menus off, whatever the move.
    if (count <= 0)
        return {-1, {}};
    switch (how) {
    case Move::Load:
        // All four menus are on after loading, even for a single row; the next move corrects them.
        return {0, {true, true, true, true}};
    case Move::First:
        return {0, {false, false, true, true}};
    case Move::Last:
        return {count - 1, {true, true, false, false}};
    case Move::Next:
        // A step past the end stays on the last row and switches the forward menus off.
        if (row + 1 >= count)
            return {count - 1, {true, true, false, false}};
        menus.first = menus.previous = true;
        // Looks one row beyond the landing row. In a list of 5, Next from row 3 gives 3 + 2 = 5,
        // so it lands on row 4 with next and last off; from row 2 they keep the state they came
        // with.
        if (row + 2 >= count) // the look-ahead passed the end
            menus.next = menus.last = false;
        return {row + 1, menus};
    case Move::Previous:
        if (row - 1 < 0)
            return {0, {false, false, true, true}};
        menus.next = menus.last = true;
        // The mirror of the check in Next: from row 1, 1 - 2 is below 0, so it lands on row 0 with
        // first and previous off.
        if (row - 2 < 0) // the look-ahead passed the start
            menus.first = menus.previous = false;
        return {row - 1, menus};
    }
    return {row, menus};
}

Navigation menusAt(int row, int count)
{
    // Both tests bound the row, so -1 or a row past the end offers nothing. Row 0 of 1 also offers
    // nothing, where a Load would offer all four.
    const bool before = row > 0 && row < count;
    const bool after = row >= 0 && row + 1 < count;
    return {before, before, after, after};
}

Enabling enablingOf(State state, bool listHasMarks, bool relay)
{
    Enabling e;
    if (state == State::Browsing) {
        e.add = true;
        e.modify = e.navigation = e.search = listHasMarks;
        return e;
    }
    // Grid, search and moves stay off while editing, because saving a modified mark takes its
    // stored keys from the list's current row.
    e.boxes = e.teamCodes = e.save = e.cancel = true;
    // A relay's members are not chosen again when its mark is modified.
    e.pickAthlete = !(state == State::Modifying && relay);
    return e;
}

QStringList registerWeights(const QString& event, const QString& category, const QString& sex)
{
    struct Row {
        const char* implement;
        QStringList categories;
        QStringList men, women;
    };
    // The first row with a matching implement and category wins, so a category must appear only
    // once per implement. "- Kgs" is returned like any other item, so the list is not empty in
    // those cases.
    static const QList<Row> table{
        {"Martillo", {"Mayores", "U23"}, {"7.260 Kgs"}, {"4.000 Kgs"}},
        {"Martillo", {"U20"}, {"6.000 Kgs", "7.260 Kgs"}, {"4.000 Kgs"}},
        {"Martillo", {"U18"}, {"5.000 Kgs", "6.000 Kgs"}, {"4.000 Kgs"}},
        {"Martillo", {"U16"}, {"4.000 Kgs"}, {"3.000 Kgs"}},
        {"Martillo", {"U14"}, {"3.000 Kgs"}, {"- Kgs"}},
        {"Bala", {"Mayores", "U23"}, {"7.260 Kgs"}, {"4.000 Kgs"}},
        {"Bala", {"U20"}, {"6.000 Kgs", "7.260 Kgs"}, {"4.000 Kgs"}},
        {"Bala", {"U18"}, {"5.000 Kgs", "6.000 Kgs"}, {"4.000 Kgs"}},
        {"Bala", {"U16"}, {"4.000 Kgs"}, {"3.000 Kgs"}},
        {"Bala", {"U14"}, {"4.000 Kgs"}, {"3.000 Kgs"}},
        {"Disco", {"Mayores", "U23"}, {"2.000 Kgs"}, {"1.000 Kgs"}},
        {"Disco", {"U20"}, {"1.750 Kgs", "2.000 Kgs"}, {"1.000 Kgs"}},
        {"Disco", {"U18"}, {"1.500 Kgs"}, {"1.000 Kgs"}},
        {"Disco", {"U16"}, {"1.000 Kgs"}, {"0.750 Kgs"}},
        {"Disco", {"U14"}, {"- Kgs"}, {"- Kgs"}},
        {"Jabalina", {"Mayores", "U23"}, {"0.800 Kgs"}, {"0.600 Kgs"}},
        {"Jabalina", {"U20"}, {"0.800 Kgs"}, {"0.600 Kgs"}},
        {"Jabalina", {"U18"}, {"0.700 Kgs"}, {"0.600 Kgs"}},
        {"Jabalina", {"U16"}, {"0.600 Kgs"}, {"0.400 Kgs"}},
        {"Jabalina", {"U14"}, {"0.400 Kgs"}, {"0.400 Kgs"}},
    };
    QString implement;
    // Only the ending counts, so words before the implement do not matter. "Bala" for "U18" and
    // "M" gives "5.000 Kgs" and "6.000 Kgs", in table order.
    for (const char* name : {"Martillo", "Bala", "Disco", "Jabalina"})
        if (event.endsWith(QLatin1String(name))) {
            implement = QLatin1String(name);
            break;
        }
    if (implement.isEmpty() || (sex != QLatin1String("M") && sex != QLatin1String("F")))
        return {};
    for (const Row& row : table)
        if (implement == QLatin1String(row.implement) && row.categories.contains(category))
            return sex == QLatin1String("M") ? row.men : row.women;
    // A category the table lacks, such as "U12", offers no weights.
    return {};
}

const QStringList& timingKeys()
{
    static const QStringList keys{QStringLiteral("Electronico"), QStringLiteral("Manual")};
    return keys;
}

int timingIndex(const QString& stored)
{
    // Surrounding spaces are ignored as well as case, so " manual " gives 1. The index follows
    // timingKeys(), so reordering the keys changes what callers select.
    for (int i = 0; i < timingKeys().size(); ++i)
        if (stored.trimmed().compare(timingKeys()[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<std::array<int, 6>> resultsRowColumns(const QString& eventType)
{
    // Compares the type as given, without registerType, because here the two jumps differ: with
    // wind the name is at 9 and the club at 14, without it at 8 and 13.
    if (eventType == QLatin1String("VELOCIDAD") || eventType == QLatin1String("OBSTACULO") ||
        eventType == QLatin1String("SALTO VIENTO"))
        return std::array<int, 6>{4, 9, 14, 15, 16, 17};
    if (eventType == QLatin1String("SALTO") || eventType == QLatin1String("LANZAMIENTO"))
        return std::array<int, 6>{4, 8, 13, 14, 15, 16};
    static const QStringList courses{"Combinada", "Marcha", "Prueba Calle", "Marathon",
                                     "Campo a Traves"};
    if (courses.contains(eventType))
        return std::array<int, 6>{3, 7, 12, 13, 14, 15};
    return std::nullopt;
}

std::optional<QString> checkWind(const QString& text)
{
    // Only the first character is judged, except for a calm reading, which must be exactly "0":
    // "+1.2" passes, while "1.2", "0.0" and an empty text are refused.
    if (text.startsWith(u'+') || text.startsWith(u'-') || text == QLatin1String("0"))
        return std::nullopt;
    return QStringLiteral("El viento debe tener el + o el - o 0 si no hubo viento");
}

std::optional<QString> checkMark(const QString& text)
{
    // Looks for an underscore and nothing else, so an empty text passes this check.
    if (text.contains(u'_'))
        return QStringLiteral("Debe Ingresar una Marca");
    return std::nullopt;
}

bool fitsFormat(const QString& mark, const QString& eventName, const QString& format)
{
    return platform::eventMarkValue(mark, eventName, format).value.has_value();
}

std::optional<shell::FilledText> markBoxRefusal(const QString& mark, const QString& eventName,
                                                const QString& format, bool typed,
                                                entries::Points points)
{
    // "7." in a long jump is the "7" it is saved as.
    const QString judged = platform::withoutClosingPoint(mark);
    // Told as what it is: the format notice would name as the format the very text refused.
    if (platform::isNoMarkText(judged, eventName, format))
        return shell::FilledText(QStringLiteral("La marca %1 es la de un atleta sin marca"),
                                 {mark});
    // Typed in a race whose times pass its format's top, the whole check of a typed time
    // speaks, the shape to type told: "1.60" is no time there, "1.45.10" is 1:45:10.
    if (typed && platform::pastTheTopFormat(eventName))
        if (auto refusal = entries::typedMarkRefusal(mark, format, eventName))
            return refusal;
    // A key typed past the full box, or keys laid to 84 minutes in a 3000 m: the shape told.
    if (typed) {
        // Runs before the general format check, so that the more specific notice is the one the
        // user sees. It gets the raw text, not the judged one, since the closing point is part of
        // what was typed.
        if (auto overfull = entries::overfullRefusal(mark, format, eventName))
            return overfull;
        if (auto zeroLeftOut = entries::zeroLeftOutRefusal(mark, format, eventName, points))
            return zeroLeftOut;
    }
    if (!fitsFormat(judged, eventName, format)) {
        // The specific notice is used only for typed text; a stored mark that does not fit falls
        // through to the general one below.
        if (const auto told = entries::automaticPointRefusal(mark, format, eventName);
            typed && told)
            return told;
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2"),
                                 {mark, format});
    }
    // Comes last because it concerns marks that do have a value but could be misread. A mark the
    // user has not changed passes as soon as it has a value.
    return typed ? entries::shortFieldRefusal(mark, format, eventName) : std::nullopt;
}

} // namespace marks::manual
