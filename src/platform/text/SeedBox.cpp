#include "platform/text/SeedBox.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/KeptByName.h"
#include "platform/text/TimesPastTheTop.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>
#include <span>

namespace platform {
namespace {

// Which pair a row with two pairs chooses from the timing text.
enum class Test {
    None,       // one pair for any timing
    Electronic, // electronic pair only when the timing begins with "Electronic"
    Manual,     // manual pair only when the timing is exactly "Manual"
};

struct Row {
    Test test;
    MaskedMark electronic;
    MaskedMark manual;
};

struct TableRow {
    std::span<const char* const> names;
    Row row;
};

// clang-format off
const char* const kSprints[] = {
    "50", "60", "75", "80", "100", "150", "200", "300", "60 C/V", "64 C/V", "80 C/V", "100 C/V",
    "110 C/V", "200 C/V", "300 C/V", "Posta 5x80", "Pelota de Beisbol"};
const char* const kWholeSecondsUnderTheHour[] = {
    "Carrera Montaña 2.4 km", "Carrera Montaña 3 km", "Carrera Montaña 4 km",
    "Carrera Montaña 4.8 km", "Carrera Montaña 5 km", "Carrera Montaña 7.2 km",
    "Carrera Montaña 8 km", "Carrera Montaña 12 km", "5 kms Marathon", "6 kms Marathon",
    "7 kms Marathon", "8 kms Marathon", "10 kms Marathon"};
const char* const kOneLap[] = {
    "400", "400 C/V", "1000 C/Obst", "Posta 8x60 Mixta", "Posta 8x80"};
const char* const kShortRelays[] = {
    "Posta 4x50", "Posta 4x100", "Posta 6x50"};
const char* const kMiddleDistances[] = {
    "600", "800", "1000", "1200", "1500", "1500 C/Obst", "1 Milla", "250 C/V", "Posta 4x75",
    "Posta 4x200", "Posta 4x300", "Posta 4x400", "Posta 4x800", "Posta 4x400 Mixta",
    "Posta Combinada"};
const char* const kWholeSecondsPastTheHour[] = {
    "15 kms Marathon", "21 kms Marathon", "25 kms Marathon", "30 kms Marathon", "42 kms Marathon",
    "Km Vertical", "Trail Classic", "Short trail", "Long trail", "Media Marathon", "Marathon"};
const char* const kLongDistances[] = {
    "2000", "2400", "3000", "5000", "10000", "2000 C/Obst", "3000 C/Obst", "Posta 8x100",
    "Posta 8x200 Mixta", "Posta 8x300 Mixta", "Marcha 1500 Mts", "Marcha 2000 Mts", "Marcha 2 Km",
    "Marcha 3 Km", "Marcha 4 Km", "Marcha 5 Km", "Marcha 15 Km"};
const char* const kRoadAndCrossCountry[] = {
    "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Pruebas Calle", "Pruebas Calle 15 Km",
    "Pruebas Calle 20 Km", "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km",
    "Campo a Traves", "Campo a Traves 1.2 Km", "Campo a Traves 1.5 Km", "Campo a Traves 2.5 Km",
    "Campo a Traves 3 Km", "Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves 8 Km",
    "Campo a Traves 10 Km", "Campo a Traves 12 Km"};
const char* const kLongWalks[] = {
    "Marcha", "Marcha 10 Km", "Marcha 20 Km", "Marcha 30 Km", "Marcha 35 Km", "Marcha 50 Km",
    "Marcha 3000 Mts", "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 20000 Mts",
    "Marcha 50000 Mts"};
const char* const kShortCrossCountry[] = {
    "Campo a Traves 2 Km"};
const char* const kTripleAndThrows[] = {
    "Triple", "Bala", "Disco", "Jabalina", "Martillo"};
const char* const kJumps[] = {
    "Alto", "Largo", "Garrocha"};
const char* const kCombined[] = {
    "Decathlon", "Pentathlon", "Heptathlon", "Octathlon", "Exathlon", "Tetrathlon", "Triathlon"};
const char* const kNumberedTriathlons[] = {
    "1-Triathlon", "2-Triathlon", "3-Triathlon", "4-Triathlon"};
const char* const kHourRun[] = {
    "1Hs en Pista"};
// clang-format on

const QHash<QString, Row>& rowsByName()
{
    static const QHash<QString, Row> rows = [] {
        const TableRow table[] = {
            {kSprints, {Test::Electronic, {"##.##", "99.99"}, {"##.#", "99.9"}}},
            // The races timed to the whole second type their seconds under either timing
            // (entryFormat); their former hand-timed box is formerHandTimedText.
            {kWholeSecondsUnderTheHour, {Test::None, {"##.##", "99.99"}, {}}},
            {kOneLap, {Test::Electronic, {"#.##.##", "9.99.99"}, {"#.##.#", "9.99.9"}}},
            {kShortRelays, {Test::Manual, {"##.##", "99.99"}, {"##.#", "99.9"}}},
            {kMiddleDistances, {Test::Manual, {"#.##.##", "9.99.99"}, {"#.##.#", "9.99.9"}}},
            {kWholeSecondsPastTheHour, {Test::None, {"#.##.##", "9.99.99"}, {}}},
            {kLongDistances, {Test::Manual, {"##.##.##", "99.99.99"}, {"##.##.#", "99.99.9"}}},
            {kRoadAndCrossCountry, {Test::None, {"##.##.##", "99.99.99"}, {}}},
            {kLongWalks, {Test::Manual, {"#.##.##.##", "9.99.99.99"}, {"#.##.##.#", "9.99.99.9"}}},
            {kShortCrossCountry, {Test::None, {"#.##", "9.99"}, {}}},
            {kTripleAndThrows, {Test::None, {"##.##", "00.00"}, {}}},
            {kJumps, {Test::None, {"#.##", "0.00"}, {}}},
            {kCombined, {Test::None, {"####", "0000"}, {}}},
            {kNumberedTriathlons, {Test::None, {"####", "9999"}, {}}},
            {kHourRun, {Test::None, {"##.###", "99.999"}, {}}},
        };
        QHash<QString, Row> byName;
        for (const TableRow& entry : table)
            for (const char* name : entry.names) {
                const QString event = QString::fromUtf8(name);
                Row row = entry.row;
                // The races read in whole seconds have no mask: the times past the top of
                // their format are wider than any (pastTheTopFormat), and all of them type
                // as the grids do, which take a key past a full cell to refuse its text
                // rather than drop it; the box types with the grids' key rules, its text
                // the same.
                if (wholeSecondTimes(event))
                    row.electronic.mask = row.manual.mask = QString();
                byName.insert(event, row);
            }
        return byName;
    }();
    return rows;
}

// The box of an event of no row: its entry format, a "#" for every digit of it.
std::optional<MaskedMark> entryFormatBox(const QString& eventName, const QString& timing)
{
    const std::optional<QString> format = entryFormat(eventName, timing);
    if (!format)
        return std::nullopt;
    if (wholeSecondTimes(eventName))
        return MaskedMark{QString(), *format}; // as the rows of such races
    QString mask = *format;
    for (QChar& c : mask)
        if (c != u'.')
            c = u'#';
    return MaskedMark{mask, *format};
}

// The same, kept for the names last asked about (keptByName): an import asks about its
// event at every row, several times.
std::optional<MaskedMark> keptEntryFormatBox(const QString& eventName, const QString& timing)
{
    thread_local QHash<QString, std::optional<MaskedMark>> kept;
    return keptByName(kept, eventName + QChar(u'\0') + timing,
                      [&] { return entryFormatBox(eventName, timing); });
}

// The text the hand-timed box of a race timed to the whole second (wholeSecondTimes) held
// before it took the electronic shape, when the hand-timed format had a tenth where the
// seconds' last digit goes: its text less that digit ("9.99.9" for a "Marathon", "99.99.9"
// for "Ruta 21K", "99.9" for "10 kms Marathon", "9.9" for "Campo a Traves 2 Km"). Nothing
// for any other event.
std::optional<QString> formerHandTimedText(const QString& eventName)
{
    // Every seed reader asks (each heat loaded reads its seeds): kept as the boxes are.
    thread_local QHash<QString, std::optional<QString>> kept;
    return keptByName(kept, eventName, [&eventName]() -> std::optional<QString> {
        if (!wholeSecondTimes(eventName))
            return std::nullopt;
        const auto electronic = seedBoxFormat(eventName, QStringLiteral("Electronico"));
        const auto manual = seedBoxFormat(eventName, QStringLiteral("Manual"));
        if (!electronic || !manual || manual->text != electronic->text ||
            electronic->text.size() < 2)
            return std::nullopt;
        return electronic->text.chopped(1);
    });
}

// Events of no row whose box took another format: the texts it held before. "Posta 4x1500"
// held the 1500 m's ("9.99.99", by hand "9.99.9") while it typed as the 1500 m.
struct FormerBox {
    const char* event;
    std::initializer_list<const char*> texts;
};
const FormerBox kFormerBoxes[] = {
    {"Posta 4x1500", {"9.99.99", "9.99.9"}},
};

// The texts the box of `eventName` held before it took its present shape, which seeds stored
// or sent then still hold for an athlete without a mark: formerHandTimedText, and the former
// box of kFormerBoxes. None for any other event.
QStringList formerBoxTexts(const QString& eventName)
{
    QStringList texts;
    if (const std::optional<QString> former = formerHandTimedText(eventName))
        texts << *former;
    for (const FormerBox& box : kFormerBoxes)
        if (eventName == QLatin1String(box.event))
            for (const char* text : box.texts)
                texts << QString::fromLatin1(text);
    return texts;
}

// The texts of the table that are nothing but nines ("99.99", "9.99.99", "9999",
// "99.999"...), and those its rows held before (formerHandTimedText): how the box holds no
// mark in the timed events, the numbered triathlons and the hour run, and the texts it
// kept when it went on to an event of no row.
const QStringList& ninesTexts()
{
    static const QStringList texts = [] {
        QStringList nines;
        const auto add = [&nines](const QString& text) {
            if (!text.isEmpty() && !nines.contains(text) &&
                std::all_of(text.begin(), text.end(),
                            [](QChar c) { return c == u'9' || c == u'.'; }))
                nines << text;
        };
        for (auto it = rowsByName().cbegin(); it != rowsByName().cend(); ++it) {
            add(it->electronic.text);
            add(it->manual.text);
            add(formerHandTimedText(it.key()).value_or(QString()));
        }
        return nines;
    }();
    return texts;
}

qsizetype groupsOf(const QString& text)
{
    return text.count(u'.') + 1;
}

} // namespace

std::optional<MaskedMark> seedBoxFormat(const QString& eventName, const QString& timing)
{
    const auto it = rowsByName().constFind(eventName);
    if (it == rowsByName().constEnd())
        return keptEntryFormatBox(eventName, timing);
    const Row& row = *it;
    switch (row.test) {
    case Test::None:
        return row.electronic;
    case Test::Electronic:
        return timing.startsWith(QLatin1String("Electronic")) ? row.electronic : row.manual;
    case Test::Manual:
        return timing == QLatin1String("Manual") ? row.manual : row.electronic;
    }
    return std::nullopt;
}

bool seedBoxRow(const QString& eventName)
{
    return rowsByName().contains(eventName);
}

bool isSeedBoxFill(QStringView mark, const QString& eventName)
{
    // Each timing's text: a row of one pair gives the same text twice.
    for (const char* timing : {"Electronico", "Manual"})
        if (const auto box = seedBoxFormat(eventName, QLatin1String(timing));
            box && mark == box->text)
            return true;
    // A seed stored or sent from the box before it took its present shape (the hand-timed
    // box of a race timed to the whole second, kFormerBoxes) is still an athlete without a
    // mark.
    if (!mark.endsWith(u'9'))
        return false; // no such text: spare the event's look-up
    return formerBoxTexts(eventName).contains(mark);
}

bool isNoMarkText(const QString& mark, const QString& eventName, const QString& format)
{
    if (!isSeedBoxFill(mark, eventName))
        return false;
    // The 100 stands for the sprint row of the box's table.
    return !isSeedBoxFill(mark, QStringLiteral("100")) ||
           !eventMarkValue(mark, eventName, format).value.has_value();
}

QStringList carriedBoxTexts(const QString& eventName)
{
    if (seedBoxRow(eventName))
        return {};
    // An event of no row: its box holds its entry format, a text of every field.
    const auto box = seedBoxFormat(eventName, QStringLiteral("Electronico"));
    if (!box)
        return {};
    // An hour race's box holds kilometres, "99.999": a sprint's "99.99" or "99.9" has as
    // many fields but reads as 99 km, as its own text does, which no one covers in the hour.
    const QStringView wholeKilometres = QStringView(box->text).left(box->text.indexOf(u'.'));
    const bool hourRace = distanceInSetTime(eventName);
    QStringList carried;
    for (const QString& nines : ninesTexts())
        if (groupsOf(nines) < groupsOf(box->text) ||
            (hourRace && nines != box->text && groupsOf(nines) == groupsOf(box->text) &&
             QStringView(nines).left(nines.indexOf(u'.')) == wholeKilometres))
            carried << nines;
    return carried;
}

MarkReader seedMarkReader(const QString& eventName)
{
    const auto electronic = seedBoxFormat(eventName, QStringLiteral("Electronico"));
    const auto manual = seedBoxFormat(eventName, QStringLiteral("Manual"));
    if (!electronic || !manual)
        return eventMarkReader(eventName);
    return eventMarkReader(eventName).withNoMark(QStringList{electronic->text, manual->text} +
                                                 carriedBoxTexts(eventName) +
                                                 formerBoxTexts(eventName));
}

RoundSeedReader::RoundSeedReader(const QString& eventName)
    : m_seeds(seedMarkReader(eventName)), m_results(eventMarkReader(eventName))
{
}

bool RoundSeedReader::mayBeResult(QStringView seed) const
{
    return !m_seeds.value(seed) && m_results.value(seed);
}

void RoundSeedReader::holdResult(const QString& holder, QStringView result)
{
    m_held.insert(holder + u'\n' + result.trimmed().toString());
}

std::optional<double> RoundSeedReader::value(QStringView seed, const QString& holder) const
{
    std::optional<double> declared = m_seeds.value(seed);
    if (declared || m_held.isEmpty() ||
        !m_held.contains(holder + u'\n' + seed.trimmed().toString()))
        return declared;
    return m_results.value(seed);
}

} // namespace platform
