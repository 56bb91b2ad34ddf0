#include "platform/text/EntryFormat.h"

#include "platform/text/EventTypeNames.h"
#include "platform/text/KeptByName.h"
#include "platform/text/NamePattern.h"

#include <utility>

namespace platform {

bool digitsOnly(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

namespace {

bool allZeros(QStringView field)
{
    return field.count(u'0') == field.size();
}

// The fields of a mark of digits and points, with a value, of as many fields as `format`:
// nothing for any other text, which the readings of a full time (zeroHourMinutesPastTheHour,
// secondsNotTwoDigits, fourHundredMinutesMisread) leave alone.
std::optional<QList<QStringView>> fieldsOfAFullTime(QStringView mark, QStringView format)
{
    const QList<QStringView> fields = mark.trimmed().split(u'.');
    if (format.isEmpty() || fields.size() != format.count(u'.') + 1)
        return std::nullopt;
    bool someDigit = false;
    for (QStringView field : fields) {
        if (!digitsOnly(field))
            return std::nullopt;
        someDigit = someDigit || !allZeros(field);
    }
    if (!someDigit)
        return std::nullopt; // a zero mark reads as none, whatever its fields
    return fields;
}

// How a rule chooses between its two formats.
enum class TimingTest {
    Manual,     // the manual format under manual timing, else the electronic one
    Electronic, // the electronic format under electronic timing, else the manual one
    None,       // one format whatever the timing
};

struct FormatRule {
    std::initializer_list<const char*> patterns;
    TimingTest test;
    const char* electronic;
    const char* manual;
};

// Tested in this order; every rule that applies writes its format, so the last one
// decides ("Posta 4x400" is matched by "*400" and by the relays' own rule).
const FormatRule kRules[] = {
    {{"Posta 5x80", "*50", "*60", "*64 C/V", "*60 C/V", "*80", "*150", "*100", "*200", "*300",
      "*80 C/V", "*100 C/V", "*110 C/V", "*200 C/V", "*300 C/V", "75"},
     TimingTest::Manual,
     "99.99",
     "99.9"},
    // Timed to the whole second (wholeSecondTimes), as are the road and cross-country races
    // below: a hand-timed format of tenths ("99.9") had no room for a time's seconds
    // ("58.09"), so both timings type every field.
    {{"Carrera*", "5 kms Marathon", "6 kms Marathon", "7 kms Marathon", "8 kms Marathon",
      "10 kms Marathon"},
     TimingTest::None,
     "99.99",
     "99.99"},
    {{"Posta 8x80", "250 C/V"}, TimingTest::Electronic, "9.99.99", "9.99.9"},
    {{"1 Milla", "*600", "*1000", "1000 C/Obst", "*2000 C/Obst", "*800", "*1200", "*1500",
      "*1500 C/Obst", "Posta 4x75", "Posta 4x400 Mixta", "*400", "*400 C/V"},
     TimingTest::Manual,
     "9.99.99",
     "9.99.9"},
    {{"*2400", "*2000", "*3000", "*5000", "*10000", "*3000 C/Obst", "*8x60*", "*8x300*", "*8x200*",
      "*8x100", "2000 C/Obst", "Marcha 1500 Mts"},
     TimingTest::Manual,
     "99.99.99",
     "99.99.9"},
    {{"*Triple"}, TimingTest::None, "00.00", "00.00"},
    {{"*Alto", "*Largo", "*Garrocha"}, TimingTest::None, "0.00", "0.00"},
    {{"*Bala", "*Disco", "*Jabalina", "*Martillo*", "*Pelota de Beisbol"},
     TimingTest::None,
     "00.00",
     "00.00"},
    {{"20Km en Pista", "Marcha", "Marcha 10 Km", "Marcha 20 Km", "Marcha 30 Km", "Marcha 35 Km",
      "Marcha 50 Km", "Marcha 2000 Mts", "Marcha 3000 Mts", "Marcha 5000 Mts", "Marcha 10000 Mts",
      "Marcha 20000 Mts", "Marcha 50000 Mts"},
     TimingTest::Manual,
     "9.99.99.99",
     "9.99.99.9"},
    {{"Marcha 2 Km", "*Marcha 2.6 Km", "*Marcha 3 Km", "*Marcha 4 Km", "Marcha 5 Km",
      "Marcha 15 Km", "*Marcha 4000 Mts"},
     TimingTest::Manual,
     "99.99.99",
     "99.99.9"},
    {{"Posta 4x200", "Posta 4x300", "Posta 4x400", "Posta 4x800", "Posta Combinada"},
     TimingTest::Manual,
     "9.99.99",
     "9.99.9"},
    {{"Posta 4x50", "Posta 4x100", "Posta 6x50"}, TimingTest::Manual, "99.99", "99.9"},
    // Four legs of 1500 m take 14 minutes and more (masters past half an hour): the "*1500"
    // above gave this relay a 1500 m's one digit of minutes, which none of its times fits.
    // It types as "Posta 4x1500 Mixta", which no rule names, under its type's format; a mark
    // stored under the former format reads as it did (its groups are the same three).
    {{"Posta 4x1500"}, TimingTest::Manual, "99.99.99", "99.99.9"},
    {{"*thlon", "*thlon Lan."}, TimingTest::None, "0000", "0000"},
    {{"*-Triathlon"}, TimingTest::None, "9999", "9999"},
    {{"Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Pruebas Calle", "Pruebas Calle 15 Km",
      "Pruebas Calle 20 Km", "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km"},
     TimingTest::None,
     "99.99.99",
     "99.99.99"},
    // Timed to the whole second over the hour: a hand-timed format of tenths ("9.99.9") had
    // no room for a time's seconds ("2.15.35", "0.06.30"), so both timings type every field.
    {{"15 kms Marathon", "21 kms Marathon", "25 kms Marathon", "30 kms Marathon", "42 kms Marathon",
      "Media Marathon", "Marathon", "Km Vertical", "Trail Classic", "Short trail", "Long trail"},
     TimingTest::None,
     "9.99.99",
     "9.99.99"},
    {{"Campo a Traves", "Campo a Traves 1.2 Km", "Campo a Traves 1.5 Km", "Campo a Traves 2.5 Km",
      "Campo a Traves 3 Km", "Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves 8 Km",
      "Campo a Traves 10 Km", "Campo a Traves 12 Km"},
     TimingTest::None,
     "99.99.99",
     "99.99.99"},
    {{"Pelota de Beisbol"}, TimingTest::Manual, "99.99.99", "99.99.9"},
    {{"Campo a Traves 2 Km"}, TimingTest::None, "9.99", "9.99"},
    {{"1Hs en Pista"}, TimingTest::None, "99.999", "99.999"},
};

// Events that no rule names ("500", "Marcha 1 Hora", "Posta 4x100 Mixta", "Martelete")
// take the format of their type, wide enough for every event of that type.
struct TypeFormat {
    const QString& type;
    const char* electronic;
    const char* manual;
};
const TypeFormat kTypeFormats[] = {
    {tipo::kVelocidad, "9.99.99.99", "9.99.99.9"},
    {tipo::kObstaculo, "99.99.99", "99.99.9"},
    {tipo::kSalto, "0.00", "0.00"},
    {tipo::kSaltoViento, "0.00", "0.00"},
    {tipo::kLanzamiento, "00.00", "00.00"},
    {tipo::kMarcha, "9.99.99.99", "9.99.99.9"},
    {tipo::kPosta, "99.99.99", "99.99.9"},
    {tipo::kCombinada, "0000", "0000"},
    // Whole seconds, as the named road, marathon and cross-country races.
    {tipo::kPruebaCalle, "99.99.99", "99.99.99"},
    {tipo::kMarathon, "9.99.99", "9.99.99"},
    {tipo::kCampoATraves, "99.99.99", "99.99.99"},
};
// Hour races ("1 Hora", "Marcha 2 Hora") are measured as distances, as "1Hs en Pista".
const char* const kDistanceRaceFormat = "99.999";
// A name of no event type shows the label's design value.
const char* const kDesignFormat = "99.99";

bool isManual(const QString& eventName, const QString& timing)
{
    // A sub-event's own timing counts by its first letter, as its list once held it in
    // capitals ("MANUAL").
    if (isCombinedSubEvent(eventName))
        return timing.startsWith(u'M');
    return timing == QLatin1String("Manual");
}

QString fallbackFormat(const QString& eventName, bool manual)
{
    const std::optional<QString> type = resultsEventType(eventName);
    if (!type)
        return QString::fromLatin1(kDesignFormat);
    if (distanceInSetTime(eventName))
        return QString::fromLatin1(kDistanceRaceFormat);
    for (const TypeFormat& f : kTypeFormats)
        if (f.type == *type)
            return QString::fromLatin1(manual ? f.manual : f.electronic);
    return QString::fromLatin1(kDesignFormat);
}

// The events no rule names take their type's format, wide enough for the longest event of
// the type ("9.99.99.99" for a "500"): wider than their own times, by which a time of fewer
// fields would seem whole. Each is judged for the fields a time lacks under the format of
// the named event beside it, its own format left as it is so that no stored mark reads
// otherwise. An event of no rule missing here ("Posta 4x1500 Mixta") is judged under its own.
struct JudgedAs {
    const char* event;
    const char* as;
};
const JudgedAs kJudgedAs[] = {
    {"500", "600"},
    {"20000", "20Km en Pista"},
    {"2000 C/V", "2000 C/Obst"},
    {"Marcha 1600 Mts", "Marcha 1500 Mts"},
    {"Posta 4x100 Mixta", "Posta 4x100"},
    {"Posta 5x80 Combinada", "Posta 5x80"},
    {"50 C/V", "60 C/V"},
    {"75 C/V", "80 C/V"},
    {"295 C/V", "300 C/V"},
};

// The format that judges the fields of a time of `eventName` typed under `format`: only the
// number of fields and their widths but the fraction's count, which are the same under
// either timing. The event row may store another letter case.
QString fieldsFormat(const QString& eventName, QStringView format)
{
    for (const JudgedAs& j : kJudgedAs)
        if (eventName.compare(QLatin1String(j.event), Qt::CaseInsensitive) == 0)
            return entryFormat(QString::fromLatin1(j.as), QStringLiteral("Electronico"))
                .value_or(format.toString());
    return format.toString();
}

// timeLacksFields of a time of an event timed to the whole second, whose last field is the
// seconds under either timing. Over the hour ("9.99.99", "99.99.99") only the hours may be
// left out, and the fields given are as wide as the electronic format's they land on from
// the right: "31.05" in a 10 km road race is 31 min 05 s, but "2.15" in a marathon may be
// 2 h 15 min as well as 2 min 15 s, "31.5" and a lone "31" no time the reader would place.
// A two-field format ("99.99", "9.99") is read as it stands: a lone field is whole minutes.
bool wholeSecondTimeLacksFields(const QList<QStringView>& fields, const QString& eventName)
{
    const QString format =
        entryFormat(eventName, QStringLiteral("Electronico")).value_or(QString());
    const QList<QStringView> formatFields = QStringView(format).split(u'.');
    if (formatFields.size() < 3 || fields.size() >= formatFields.size())
        return false;
    if (fields.size() + 1 < formatFields.size())
        return true;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).size() != formatFields.at(i + 1).size())
            return true;
    return false;
}

} // namespace

bool distanceInSetTime(const QString& eventName)
{
    const std::optional<QString> type = resultsEventType(eventName);
    return type && *type != tipo::kSalto && *type != tipo::kSaltoViento &&
           *type != tipo::kLanzamiento && *type != tipo::kCombinada &&
           markDirection(eventName, *type) == MarkDirection::HigherIsBetter;
}

namespace {

// entryFormat, found by matching the name against every rule.
QString matchedEntryFormat(const QString& eventName, const QString& timing)
{
    const bool manual = isManual(eventName, timing);
    const bool electronic = timing.startsWith(QLatin1String("Electronic"));
    const char* format = nullptr;
    for (const FormatRule& rule : kRules) {
        if (!matchesAnyName(eventName, rule.patterns))
            continue;
        switch (rule.test) {
        case TimingTest::Manual:
            format = manual ? rule.manual : rule.electronic;
            break;
        case TimingTest::Electronic:
            format = electronic ? rule.electronic : rule.manual;
            break;
        case TimingTest::None:
            format = rule.electronic;
            break;
        }
    }
    if (!format)
        return fallbackFormat(eventName, manual);
    return QString::fromLatin1(format);
}

} // namespace

std::optional<QString> entryFormat(const QString& eventName, const QString& timing)
{
    if (eventName.isEmpty())
        return std::nullopt;
    // Asked for every row of an import, by each rule that reads its mark, and at every key
    // typed: kept for the name under each timing text (the timing decides the format).
    thread_local QHash<std::pair<QString, QString>, QString> kept;
    return keptByName(kept, std::pair(eventName, timing),
                      [&] { return matchedEntryFormat(eventName, timing); });
}

bool shortInnerField(QStringView mark, QStringView format)
{
    const QList<QStringView> fields = mark.trimmed().split(u'.');
    const QList<QStringView> formatFields = format.split(u'.');
    if (fields.size() < 3 || fields.size() > formatFields.size())
        return false;
    const qsizetype shift = formatFields.size() - fields.size();
    for (qsizetype i = 1; i + 1 < fields.size(); ++i)
        if (fields.at(i).size() < formatFields.at(i + shift).size())
            return true;
    return false;
}

bool timeLacksFields(QStringView mark, const QString& eventName, QStringView format)
{
    const QStringView text = mark.trimmed();
    if (text.isEmpty() || format.isEmpty() || eventName.isEmpty())
        return false;
    bool someDigit = false;
    for (QChar c : text) {
        if (c != u'.' && (c < u'0' || c > u'9'))
            return false; // a code, or no mark typing could make
        someDigit = someDigit || (c >= u'1' && c <= u'9');
    }
    if (!someDigit)
        return false; // a zero mark reads as none, whatever its fields
    // A last field left empty, in every event: one whole field and its point is that field
    // ("10." is what the seed box's mask shows of "10" typed in a 100 m, "48." in a 400 m is
    // the lone "48"); after a point between fields it is no mark ("4.35." is what the mask
    // makes of "435" typed in a 1500 m, "7.4." in a long jump).
    if (text.endsWith(u'.')) {
        const QStringView field = text.chopped(1);
        return field.contains(u'.') || timeLacksFields(field, eventName, format);
    }
    if (markDirection(eventName) != MarkDirection::LowerIsBetter)
        return false;
    const QList<QStringView> fields = text.split(u'.');
    if (wholeSecondTimes(eventName))
        return wholeSecondTimeLacksFields(fields, eventName);
    const QString judging = fieldsFormat(eventName, format);
    const QList<QStringView> formatFields = QStringView(judging).split(u'.');
    if (fields.size() >= formatFields.size())
        return false;
    // A whole field wider than the format's field it lands on ("105.3" under "9.99.99") is
    // read as what it says, and fits no shape of the format: the format's own check refuses
    // it. The fraction is not measured: "1.58" typed in a hand-timed 800 m ("9.99.9") is as
    // misread as under "9.99.99".
    const qsizetype shift = formatFields.size() - fields.size();
    bool narrower = false; // a whole field narrower than the format's it lands on
    for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
        const qsizetype width = formatFields.at(i + shift).size();
        if (fields.at(i).size() > width)
            return false;
        narrower = narrower || fields.at(i).size() < width;
    }
    if (fields.size() == 1 && formatFields.size() == 2)
        return false;
    // Only the format's one-digit first field left out, the others whole.
    return shift != 1 || formatFields.first().size() != 1 || narrower;
}

QString withoutClosingPoint(const QString& mark)
{
    const QStringView text = QStringView(mark).trimmed();
    if (text.size() < 2 || !text.endsWith(u'.'))
        return mark;
    const QStringView field = text.chopped(1);
    return digitsOnly(field) ? field.toString() : mark;
}

bool zeroHourMinutesPastTheHour(QStringView mark, const QString& eventName, QStringView format)
{
    const qsizetype formatFields = format.count(u'.') + 1;
    if (formatFields != 4 && (formatFields != 3 || !wholeSecondTimes(eventName)))
        return false;
    const auto fields = fieldsOfAFullTime(mark, format);
    return fields && allZeros(fields->at(0)) && fields->at(1).toInt() >= 60;
}

bool secondsNotTwoDigits(QStringView mark, const QString& eventName, QStringView format)
{
    if (!wholeSecondTimes(eventName))
        return false;
    const auto fields = fieldsOfAFullTime(mark, format);
    return fields && fields->size() >= 2 && fields->last().size() != 2;
}

bool isFourHundred(const QString& eventName)
{
    return matchesAnyName(eventName, {"400", "*-400", "400 C/V", "*-400 C/V"});
}

bool clockTimesUnderTenMinutes(const QString& eventName)
{
    return matchesAnyName(eventName, {"2000", "2400", "3000", "2000 C/Obst", "3000 C/Obst",
                                      "2000 C/V", "*-2000", "*-2400", "*-3000", "*-2000 C/Obst",
                                      "*-3000 C/Obst", "*-2000 C/V"}) ||
           matchesAnyName(eventName, {"Marcha 1500 Mts", "Marcha 2000 Mts", "Marcha 2 Km"}) ||
           relayUnderTenMinutes(eventName);
}

bool relayUnderTenMinutes(const QString& eventName)
{
    return matchesAnyName(eventName, {"Posta 8x60 Mixta", "Posta 8x100", "Posta 8x200 Mixta",
                                      "Posta 8x300 Mixta", "Posta combinada"});
}

bool fourHundredMinutesMisread(QStringView mark, const QString& eventName)
{
    if (!isFourHundred(eventName))
        return false;
    const auto fields = fieldsOfAFullTime(mark, u"9.99.99");
    return fields && fields->at(0).toInt() >= 4 && fields->last().size() == 1;
}

MarkReader eventMarkReader(const QString& eventName)
{
    // A combined event's own marks are points, which its scorer adds up as plain numbers;
    // its seed marks also hold what an entry gave it, such as a festival sheet's first
    // sub-event mark ("11.20"), which the one group of its format would leave without a
    // value. Its sub-events ("Heptathlon-100") are read as the events they are.
    if (resultsEventType(eventName) == tipo::kCombinada)
        return MarkReader::plainNumbers(eventName);
    return {eventName, entryFormat(eventName, QString()).value_or(QString())};
}

std::function<double(const QVariant& mark)> markOrder(MarkReader reader, MarkDirection direction)
{
    return [direction, reader = std::move(reader)](const QVariant& mark) {
        return markOrderKey(reader.value(mark.toString()), direction);
    };
}

double readMarkOrder(const QVariant& value, MarkDirection direction)
{
    return markOrderKey(value.isNull() ? std::nullopt : std::optional<double>(value.toDouble()),
                        direction);
}

} // namespace platform
