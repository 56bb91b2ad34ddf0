#pragma once

// What every photo-finish result file read in must hold, whatever the layout: the values
// the import reads fit their columns and hold no control character, every athlete line
// reads back as the file has it, and a refused file names the first line that breaks a
// rule. The column widths are written out here, apart from the parser's own table.
#include "FuzzInput.h"
#include "photofinish/ResultFile.h"

#include <vector>

namespace fuzz {

struct Column {
    int field;   // from 1
    int longest; // characters
    bool trimmed = true;
};

inline std::vector<Column> headerColumns(photofinish::ResultLayout layout)
{
    std::vector<Column> columns{{5, 5}}; // the heat's wind
    if (layout == photofinish::ResultLayout::VerticalJump)
        for (int n = 7; n <= 24; ++n)
            columns.push_back({n, 4}); // bar heights
    return columns;
}

inline std::vector<Column> athleteColumns(photofinish::ResultLayout layout)
{
    using photofinish::ResultLayout;
    std::vector<Column> columns{{1, 3}, {2, 4}, {3, 2}, {7, 15}}; // place, bib, lane, mark
    if (layout == ResultLayout::Throw || layout == ResultLayout::HorizontalJump)
        for (int attempt = 0; attempt < 6; ++attempt) {
            columns.push_back({8 + 2 * attempt, 10});
            if (layout == ResultLayout::HorizontalJump)
                columns.push_back({9 + 2 * attempt, 5}); // its wind
        }
    if (layout == ResultLayout::VerticalJump)
        for (int height = 0; height < 18; ++height)
            columns.push_back({8 + height, 3, false}); // tries, read untrimmed
    return columns;
}

inline bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// Whether the line's values fit `columns`.
inline bool fits(const QStringList& fields, const std::vector<Column>& columns)
{
    for (const Column& c : columns) {
        QString value = c.field <= fields.size() ? fields[c.field - 1] : QString();
        if (c.trimmed)
            value = value.trimmed();
        if (value.size() > c.longest)
            return false;
        for (QChar ch : value)
            if (isControl(ch))
                return false;
    }
    return true;
}

inline void checkResultFile(const QByteArray& bytes, photofinish::ResultLayout layout)
{
    const QString text = decodedInput(bytes);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    const photofinish::ParsedResultFile parsed = photofinish::parseResultFile(bytes, layout);
    const bool headerFits = fits(lines[0].split(u','), headerColumns(layout));

    if (!parsed.file) {
        // Refused: the line named is the first that breaks a rule.
        const int said = parsed.malformed.number;
        FUZZ_CHECK(!parsed.malformed.reason.isEmpty());
        FUZZ_CHECK(said >= 1 && said <= lines.size());
        if (said == 1) {
            FUZZ_CHECK(lines[0].trimmed().isEmpty() || !headerFits);
            return;
        }
        FUZZ_CHECK(!lines[0].trimmed().isEmpty() && headerFits);
        for (int i = 1; i < said - 1; ++i)
            FUZZ_CHECK(lines[i].trimmed().isEmpty() ||
                       fits(lines[i].split(u','), athleteColumns(layout)));
        FUZZ_CHECK(!fits(lines[said - 1].split(u','), athleteColumns(layout)));
        return;
    }

    const photofinish::ResultFile& file = *parsed.file;
    FUZZ_CHECK(!lines[0].trimmed().isEmpty() && headerFits);
    FUZZ_CHECK(file.header == lines[0]);
    FUZZ_CHECK(file.headerFields.join(u',') == file.header);
    // Every line but blank ones, in order, each as the file has it.
    int next = 1;
    for (const photofinish::ResultLine& line : file.athletes) {
        FUZZ_CHECK(line.number > next && line.number <= lines.size());
        for (int i = next; i < line.number - 1; ++i)
            FUZZ_CHECK(lines[i].trimmed().isEmpty());
        FUZZ_CHECK(line.fields.join(u',') == lines[line.number - 1]);
        FUZZ_CHECK(fits(line.fields, athleteColumns(layout)));
        next = line.number;
    }
    for (int i = next; i < lines.size(); ++i)
        FUZZ_CHECK(lines[i].trimmed().isEmpty());
}

} // namespace fuzz
