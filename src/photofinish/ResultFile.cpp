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
    // A place takes five characters, the largest road race's; the others are their columns'.
    std::vector<Checked> checks{{1, 5}, {2, 4}, {3, 2}, {7, 15}};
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

// The lines of a text one after another (CR LF, LF and CR alone each end one), without a
// list of them all: a file of blank lines keeps nothing.
class LineWalk {
public:
    explicit LineWalk(QStringView text) : m_text(text) {}

    // The next line without its break; nothing after the last one.
    std::optional<QStringView> next()
    {
        if (m_at > m_text.size())
            return std::nullopt;
        const qsizetype start = m_at;
        qsizetype end = start;
        while (end < m_text.size() && m_text[end] != u'\r' && m_text[end] != u'\n')
            ++end;
        m_at = end + 1;
        if (end + 1 < m_text.size() && m_text[end] == u'\r' && m_text[end + 1] == u'\n')
            ++m_at;
        ++m_number;
        return m_text.sliced(start, end - start);
    }
    // The number of the line `next` gave last, from 1.
    int number() const { return m_number; }

private:
    QStringView m_text;
    qsizetype m_at = 0;
    int m_number = 0;
};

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

bool isWindReading(const QString& field)
{
    static const QRegularExpression reading(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$|^[Nn][Ww][Ii]$"));
    return reading.match(field.trimmed()).hasMatch();
}

QStringList lineFields(QStringView line)
{
    QStringList fields;
    qsizetype from = 0;
    while (fields.size() < kLastResultField) {
        const qsizetype comma = line.indexOf(u',', from);
        if (comma < 0)
            break;
        fields << line.sliced(from, comma - from).toString();
        from = comma + 1;
    }
    fields << line.sliced(from).toString();
    return fields;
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
    const QString text = platform::decodeText(bytes);
    LineWalk lines(text);
    ResultFile file;
    file.header = lines.next()->toString();
    file.headerFields = lineFields(file.header);
    const QString wind = trimmedField(file.headerFields, 5);
    if (file.header.trimmed().isEmpty() || !(wind.isEmpty() || isWindReading(wind)))
        return {std::nullopt, malformed(1, QStringLiteral("el archivo no tiene encabezado"))};
    if (const auto why = fault(1, file.headerFields, headerChecks(layout)))
        return {std::nullopt, *why};
    const std::vector<Checked> checks = athleteChecks(layout);
    QHash<QString, int> lineOfBib;
    while (const std::optional<QStringView> read = lines.next()) {
        if (read->trimmed().isEmpty())
            continue;
        if (file.athletes.size() == static_cast<size_t>(kMaxResultLines))
            return {std::nullopt,
                    malformed(lines.number(), QStringLiteral("el archivo tiene mas de %1 atletas"),
                              {QString::number(kMaxResultLines)}),
                    true};
        ResultLine line{lines.number(), lineFields(*read)};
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
