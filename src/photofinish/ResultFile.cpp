#include "photofinish/ResultFile.h"

#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"
#include "platform/text/TextFile.h"

#include <QHash>
#include <QRegularExpression>

namespace photofinish {
namespace {

// A value the import reads and the longest text its column takes.
struct Checked {
    int field;
    int longest;
    bool trimmed = true;
};

std::vector<Checked> headerChecks(ResultLayout layout)
{
    std::vector<Checked> checks{{5, 5}};
    if (layout == ResultLayout::VerticalJump)
        for (int n = 7; n <= 24; ++n)
            checks.push_back({n, 4});
    return checks;
}

std::vector<Checked> athleteChecks(ResultLayout layout)
{
    std::vector<Checked> checks{{1, 3}, {2, 4}, {3, 2}, {7, 15}};
    switch (layout) {
    case ResultLayout::Track:
        break;
    case ResultLayout::Throw:
    case ResultLayout::HorizontalJump:
        for (int i = 1; i <= 6; ++i) {
            checks.push_back({6 + 2 * i, 10});
            if (layout == ResultLayout::HorizontalJump)
                checks.push_back({7 + 2 * i, 5});
        }
        break;
    case ResultLayout::VerticalJump:
        // The tries are taken character by character, untrimmed.
        for (int n = 1; n <= 18; ++n)
            checks.push_back({7 + n, 3, false});
        break;
    }
    return checks;
}

bool hasControl(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

MalformedLine malformed(int line, const QString& reason, const QStringList& values = {})
{
    return {line, reason, values};
}

std::optional<MalformedLine> fault(int line, const QStringList& fields,
                                   const std::vector<Checked>& checks)
{
    for (const Checked& c : checks) {
        const QString value = c.trimmed ? trimmedField(fields, c.field) : fieldAt(fields, c.field);
        if (value.size() > c.longest)
            return malformed(line, QStringLiteral("el campo %1 tiene mas de %2 caracteres"),
                             {QString::number(c.field), QString::number(c.longest)});
        if (hasControl(value))
            return malformed(line, QStringLiteral("el campo %1 tiene un caracter de control"),
                             {QString::number(c.field)});
    }
    return std::nullopt;
}

} // namespace

ResultLayout resultLayout(const QString& eventName, const QString& eventType)
{
    if (platform::matchesAnyName(eventName, {"*Alto", "*Garrocha"}))
        return ResultLayout::VerticalJump;
    if (platform::matchesAnyName(eventName, {"*Triple", "*Largo"}))
        return ResultLayout::HorizontalJump;
    if (eventType == entries::tipo::kLanzamiento)
        return ResultLayout::Throw;
    return ResultLayout::Track;
}

QStringList textLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

bool isWindReading(const QString& field)
{
    static const QRegularExpression reading(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$|^[Nn][Ww][Ii]$"));
    return reading.match(field.trimmed()).hasMatch();
}

QStringList lineFields(const QString& line)
{
    return line.split(u',');
}

QString fieldAt(const QStringList& fields, int n)
{
    return n >= 1 && n <= fields.size() ? fields[n - 1] : QString();
}

QString trimmedField(const QStringList& fields, int n)
{
    return fieldAt(fields, n).trimmed();
}

ParsedResultFile parseResultFile(const QByteArray& bytes, ResultLayout layout)
{
    const QStringList lines = textLines(platform::decodeText(bytes));
    ResultFile file;
    file.header = lines.first();
    file.headerFields = lineFields(file.header);
    const QString wind = trimmedField(file.headerFields, 5);
    if (file.header.trimmed().isEmpty() || !(wind.isEmpty() || isWindReading(wind)))
        return {std::nullopt, malformed(1, QStringLiteral("el archivo no tiene encabezado"))};
    if (const auto why = fault(1, file.headerFields, headerChecks(layout)))
        return {std::nullopt, *why};
    const std::vector<Checked> checks = athleteChecks(layout);
    QHash<QString, int> lineOfBib;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        ResultLine line{i + 1, lineFields(lines[i])};
        if (const auto why = fault(line.number, line.fields, checks))
            return {std::nullopt, *why};
        const QString bib = trimmedField(line.fields, 2);
        if (!bib.isEmpty()) {
            if (const int earlier = lineOfBib.value(bib))
                return {std::nullopt,
                        malformed(line.number,
                                  QStringLiteral("el dorsal %1 tambien esta en la linea %2"),
                                  {bib, QString::number(earlier)})};
            lineOfBib.insert(bib, line.number);
        }
        file.athletes.push_back(std::move(line));
    }
    return {std::move(file), {}};
}

} // namespace photofinish
