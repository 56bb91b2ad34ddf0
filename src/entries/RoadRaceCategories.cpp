#include "entries/RoadRaceCategories.h"

#include "platform/Files.h"

#include "platform/text/NamePattern.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace entries {

using platform::matchesAnyName;
using platform::nameMatches;
namespace {

const QString kFGeneral = QStringLiteral("F-General");

// A category becomes part of event keys: a line that could break out of a quoted
// value or a file line is not taken.
bool isAcceptableCategory(const QString& line)
{
    for (QChar c : line)
        if (c == u'\'' || c == u'"' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// The lines of the file; a final line break ends the last line, it does not start
// another one.
QStringList fileLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The number at the start of `text`: its leading digits, 0 without any.
int leadingNumber(QStringView text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 100000)
            break;
    }
    return value;
}

} // namespace

RoadRaceCategories roadRaceCategories(const std::optional<QString>& fileText)
{
    RoadRaceCategories result;
    result.shown = kFGeneral;
    if (!fileText) {
        result.items =
            QStringList{"F-General", "F-15-16", "F-17-19", "F-20-29", "F-30-34",   "F-35-39",
                        "F-40-44",   "F-45-49", "F-50-54", "F-55>",   "F-Unica",   "F-Especial",
                        "M-General", "M-15-19", "M-20-34", "M-35-39", "M-40-44",   "M-45-49",
                        "M-50-54",   "M-55-59", "M-60>",   "M-Unica", "M-Especial"};
        return result;
    }
    bool menAdded = false, womenAdded = false;
    for (const QString& line : fileLines(*fileText)) {
        if (!isAcceptableCategory(line)) {
            result.rejected << line;
            continue;
        }
        if (!menAdded && line.startsWith(u'M')) {
            result.items << QStringLiteral("M-General") << QStringLiteral("M-Especial");
            menAdded = true;
        }
        if (!womenAdded && line.startsWith(u'F')) {
            result.items << kFGeneral << QStringLiteral("F-Especial");
            womenAdded = true;
        }
        result.items << line;
    }
    return result;
}

RoadRaceCategories Rut_Car_Cat_Mara(const QString& placeCode)
{
    std::optional<QString> text;
    if (const auto name = platform::files::roadRaceCategoryFile(placeCode)) {
        const QString path = shell::dataFile(*name);
        if (QFileInfo(path).isFile())
            text = platform::readTextFile(path);
    }
    return roadRaceCategories(text);
}

RoadRaceCategoryFilter roadRaceCategoryFilter(const QString& category)
{
    if (nameMatches(u"*Espe*", category))
        return {QStringLiteral("Espe")};
    if (nameMatches(u"*General", category))
        return {QStringLiteral("General")};

    RoadRaceCategoryFilter filter{QStringLiteral("General"), true};
    // "F-15-20": ages 15 to 20; "M-15>": 15 and over. Ages of any number of digits.
    static const QRegularExpression range(QStringLiteral("^.-([0-9]+)(?:-([0-9]+)|>)"));
    if (const auto m = range.match(category); m.hasMatch()) {
        filter.lowerAge = leadingNumber(m.capturedView(1));
        filter.upperAge = m.hasCaptured(2) ? leadingNumber(m.capturedView(2)) : 5000;
        return filter;
    }
    // Anything else ("F-Unica") is read by position: the 3rd and 4th characters, and
    // in a 7-character name the 6th and 7th, else no upper age.
    filter.lowerAge = leadingNumber(QStringView(category).mid(2, 2));
    filter.upperAge = category.size() == 7 ? leadingNumber(QStringView(category).mid(5, 2)) : 5000;
    return filter;
}

bool isRoadRaceCategory(const QString& category)
{
    return category.startsWith(QLatin1String("F-")) || category.startsWith(QLatin1String("M-"));
}

QList<platform::FieldCriterion> roadRaceRowFilter(const QString& category, const QString& sex,
                                                  const QString& event, const QString& timing)
{
    using C = platform::FieldCriterion;
    QList<C> filter{{QStringLiteral("sexo"), C::Equal, sex},
                    {QStringLiteral("NombrePrueba"), C::Equal, event},
                    {QStringLiteral("crono"), C::Equal, timing}};
    if (nameMatches(u"?-Unica", category)) {
        filter << C{QStringLiteral("observacion"), C::Equal, QStringLiteral("General")};
        return filter;
    }
    const RoadRaceCategoryFilter byCategory = roadRaceCategoryFilter(category);
    filter << C{QStringLiteral("observacion"), C::Equal, byCategory.observacion};
    if (byCategory.byAge)
        filter << C{QStringLiteral("Edad"), C::GreaterOrEqual, byCategory.lowerAge}
               << C{QStringLiteral("Edad"), C::LessOrEqual, byCategory.upperAge};
    return filter;
}

} // namespace entries
