#pragma once

// What every photo-finish result file read in must hold, whatever the layout: the values
// the import reads fit their columns and hold no control character, every athlete line
// reads back as the file has it (split no further than the last field read), no bib is on
// two lines, no more athlete lines than the bound, the first line is a header (its wind
// field empty or a wind reading), and a refused file names the first line that breaks a
// rule. Then what the import makes of each line: its mark brought to the entry format
// and read by the combined-events scorer as the program stores it; and the heat's rows
// placed by "Orden y puesto"'s rule as the import leaves them. The column widths, line
// ends and wind readings are written out here, apart from the parser's own.
#include "FuzzInput.h"
#include "combined/SubEventScoring.h"
#include "entries/EventTypes.h"
#include "entries/MarkValue.h"
#include "photofinish/MarkNormalisation.h"
#include "photofinish/ResultFile.h"
#include "photofinish/ResultLine.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "results/Places.h"
#include "results/StatusCodes.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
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
    std::vector<Column> columns{{1, 5}, {2, 4}, {3, 2}, {7, 15}}; // place, bib, lane, mark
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

// Lines ended by CR LF, LF or a CR alone.
inline QStringList linesOf(const QString& text)
{
    QStringList lines{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(QString());
        } else {
            lines.last().append(c);
        }
    }
    return lines;
}

inline QString field(const QStringList& fields, int n)
{
    return n <= fields.size() ? fields[n - 1] : QString();
}

// A sign, digits with at most one point or comma among them, or "NWI" in any case.
inline bool windReading(const QString& wind)
{
    if (wind.compare(QLatin1String("NWI"), Qt::CaseInsensitive) == 0)
        return true;
    qsizetype i = wind.startsWith(u'+') || wind.startsWith(u'-') ? 1 : 0;
    int digits = 0, separators = 0;
    for (; i < wind.size(); ++i) {
        if (wind[i] >= u'0' && wind[i] <= u'9')
            ++digits;
        else if ((wind[i] == u'.' || wind[i] == u',') && ++separators == 1)
            continue;
        else
            return false;
    }
    return digits > 0;
}

inline bool headerHolds(const QString& line)
{
    const QStringList fields = line.split(u',');
    const QString wind = field(fields, 5).trimmed();
    return !line.trimmed().isEmpty() && (wind.isEmpty() || windReading(wind));
}

// Whether the line's values fit `columns`.
inline bool fits(const QStringList& fields, const std::vector<Column>& columns)
{
    for (const Column& c : columns) {
        QString value = field(fields, c.field);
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

struct Kind {
    const char* event;
    const QString& type;
    const char* electronic; // entry formats
    const char* manual;
    const char* sexes; // whose tables score it
};

// The events whose lines are read: combined sub-events, the 400 m, a 10,000 m (its times
// may pass the hour), the road races of every whole-second format, a road run, the short
// cross-country, a walk, and the field events.
inline const std::vector<Kind>& kinds()
{
    namespace tipo = entries::tipo;
    static const std::vector<Kind> all = {
        {"Decathlon-400", tipo::kVelocidad, "9.99.99", "9.99.9", "MF"},
        {"400", tipo::kVelocidad, "9.99.99", "9.99.9", ""},
        {"10000", tipo::kVelocidad, "99.99.99", "99.99.9", ""},
        {"Decathlon-1500", tipo::kVelocidad, "9.99.99", "9.99.9", "M"},
        {"Heptathlon-800", tipo::kVelocidad, "9.99.99", "9.99.9", "F"},
        {"Pentathlon-600", tipo::kVelocidad, "9.99.99", "9.99.9", "F"},
        {"Octathlon-80", tipo::kVelocidad, "99.99", "99.9", "M"},
        {"2-Triathlon-1200", tipo::kVelocidad, "9.99.99", "9.99.9", "M"},
        {"Heptathlon-Largo", tipo::kSaltoViento, "0.00", "0.00", "F"},
        {"Heptathlon-Bala", tipo::kLanzamiento, "00.00", "00.00", "M"},
        {"Heptathlon-Alto", tipo::kSalto, "0.00", "0.00", "F"},
        {"5 kms Marathon", tipo::kMarathon, "99.99", "99.9", ""},
        {"Marathon", tipo::kMarathon, "9.99.99", "9.99.9", ""},
        {"Pruebas Calle", tipo::kPruebaCalle, "99.99.99", "99.99.9", ""},
        {"Ruta 21K", tipo::kVelocidad, "99.99.99", "99.99.9", ""},
        {"Campo a Traves 2 Km", tipo::kCampoATraves, "9.99", "9.9", ""},
        {"Marcha 15 Km", tipo::kMarcha, "99.99.99", "99.99.9", ""},
    };
    return all;
}

// A place of digits the import writes has the tournament's width, as "Orden y puesto"
// writes places: two digits, three in a road-race tournament.
inline void checkPlaceWidth(const QString& place, bool roadRace)
{
    const bool digits = !place.isEmpty() && std::all_of(place.begin(), place.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (digits)
        FUZZ_CHECK(place.size() >= (roadRace ? 3 : 2));
}

// The heat's rows as the import leaves them and "Orden y puesto" places them: every
// mark with a value of the event's reading and no withdrawing code, in the remark (the
// status grids) or the place (a road race's grid), has the place of standard competition
// ranking among them, in order; every other row comes after them, placed as without a
// mark or keeping the code of its place; the unreadable ones are the rest that hold text.
inline void checkPlacing(const std::vector<photofinish::LineValues>& lines, const QString& event,
                         const QString& format, bool roadRace)
{
    QStringList marks, remarks, places;
    for (const photofinish::LineValues& v : lines) {
        marks << photofinish::normalisedMark(v.mark, format, event);
        // Where the grid takes status codes a code of the place field goes to the remark.
        const bool toRemark = v.placeCode && !roadRace;
        remarks << (toRemark ? *v.placeCode : v.remark.value_or(QString()));
        places << (toRemark ? QString() : v.place);
    }
    const platform::MarkReader reader{event, format};
    const platform::MarkDirection direction = platform::markDirection(event);
    const results::Placing placing =
        results::placeMarks(marks, direction, roadRace, remarks, reader, places);
    const int count = static_cast<int>(marks.size());
    FUZZ_CHECK(placing.places.size() == count && static_cast<int>(placing.order.size()) == count);
    std::vector<bool> seen(static_cast<size_t>(count));
    std::vector<int> unreadable;
    const auto valueOf = [&](int i) -> std::optional<double> {
        if (results::rowWithdrawn(remarks[i], places[i]))
            return std::nullopt;
        return reader.value(marks[i]);
    };
    int placed = 0, place = 0;
    std::optional<double> previous;
    bool valued = true;
    for (int n = 0; n < count; ++n) {
        const int i = placing.order[static_cast<size_t>(n)];
        FUZZ_CHECK(i >= 0 && i < count && !seen[static_cast<size_t>(i)]);
        seen[static_cast<size_t>(i)] = true;
        const std::optional<double> value = valueOf(i);
        if (value) {
            FUZZ_CHECK(valued); // every mark with a value before every other row
            ++placed;
            if (previous) {
                const int c = platform::compareMarkValues(previous, value, direction);
                FUZZ_CHECK(c <= 0);
                if (c < 0)
                    place = placed;
            } else {
                place = placed;
            }
            previous = value;
            FUZZ_CHECK(placing.places[i] == results::placeText(place, roadRace));
        } else {
            valued = false;
            if (results::remarkWithdrawsMark(places[i]))
                FUZZ_CHECK(placing.places[i] == places[i]);
            else
                FUZZ_CHECK(placing.places[i].count(u'9') == placing.places[i].size() &&
                           placing.places[i].size() >= 2);
            if (!results::rowWithdrawn(remarks[i], places[i]) && !marks[i].trimmed().isEmpty())
                unreadable.push_back(i);
        }
    }
    std::sort(unreadable.begin(), unreadable.end());
    FUZZ_CHECK(placing.unreadable == unreadable);
}

// What the import makes of the lines, for events read in the file's layout (the event
// shown decides both): the mark brought to the entry format never further than a
// hundredth up and left alone a second time, as the event reads it, then read by the
// combined-events scorer. A mark without a value scores " ", and a decathlon 400 m scores
// by the value of its time whatever the shape it is stored in. The first three distinct
// lines; scoring, the slow part, only the first line's marks. Then the first lines of the
// file, a heat's worth, placed (checkPlacing).
inline void checkMarks(const photofinish::ResultFile& file, photofinish::ResultLayout layout)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    struct NoTables : combined::PointsTables {
        QList<combined::PointsRow> rows(combined::PointsTable, const QString&) const override
        {
            return {};
        }
    } tables;
    const std::array<QString, photofinish::kBarHeights> heights =
        photofinish::barHeights(file.headerFields);
    QSet<QString> lines;
    for (const photofinish::ResultLine& line : file.athletes) {
        if (lines.size() == 3)
            break;
        const QString text = line.fields.join(u',');
        if (lines.contains(text))
            continue;
        lines.insert(text);
        const bool scoring = lines.size() == 1;
        for (const Kind& kind : kinds())
            for (const bool manual : {false, true}) {
                const QString event = QString::fromUtf8(kind.event);
                if (photofinish::resultLayout(event, kind.type) != layout)
                    continue;
                const QString format = QString::fromUtf8(manual ? kind.manual : kind.electronic);
                const QString timing =
                    manual ? QStringLiteral("Manual") : QStringLiteral("Electronico");
                const QString read =
                    photofinish::readAthleteLine(line.fields, {event, kind.type, format}, heights)
                        .mark;
                const QString mark = photofinish::normalisedMark(read, format, event);
                const std::optional<double> before =
                    platform::eventMarkValue(read, event, format).value;
                const std::optional<double> after =
                    platform::eventMarkValue(mark, event, format).value;
                if (mark != read) {
                    FUZZ_CHECK(photofinish::normalisedMark(mark, format, event) == mark);
                    if (!platform::isFourHundred(event)) {
                        FUZZ_CHECK(before.has_value() == after.has_value());
                        if (before)
                            FUZZ_CHECK(*after >= *before - 1e-9 && *after < *before + 0.01);
                    }
                }
                // The scorer reads the mark as the plain reader does.
                const std::optional<double> plain = entries::markValue(mark);
                for (const char* sex = kind.sexes; scoring && *sex; ++sex) {
                    const QString who = QString(QLatin1Char(*sex));
                    const combined::SubEventContext athlete{
                        event, who, "U16", timing, QStringLiteral("Campeonato"), false};
                    const std::optional<QString> points =
                        combined::scoreSubEvent(athlete, mark, tables);
                    FUZZ_CHECK(points.has_value());
                    const bool whole = wholeNumber.match(*points).hasMatch();
                    FUZZ_CHECK(whole || *points == u" ");
                    if (!plain)
                        FUZZ_CHECK(*points == u" ");
                    // 1.53775 × (82 − s)^1.81 for s in seconds, 0.14 s slower by hand; the
                    // women's table refuses times under a second.
                    else if (event == u"Decathlon-400" && *plain <= 81.21 &&
                             (*sex == 'M' || *plain >= 1)) {
                        const double s = *plain + (manual ? 0.14 : 0);
                        FUZZ_CHECK(whole && points->toDouble() ==
                                                std::floor(1.53775 * std::pow(82 - s, 1.81)));
                    }
                }
            }
    }
    constexpr size_t kHeat = 40;
    for (const Kind& kind : kinds()) {
        const QString event = QString::fromUtf8(kind.event);
        if (photofinish::resultLayout(event, kind.type) != layout)
            continue;
        const QString format = QString::fromUtf8(kind.electronic);
        const bool roadRace = kind.type == entries::tipo::kMarathon;
        std::vector<photofinish::LineValues> read;
        for (size_t i = 0; i < file.athletes.size() && i < kHeat; ++i) {
            read.push_back(photofinish::readAthleteLine(
                file.athletes[i].fields, {event, kind.type, format, roadRace}, heights));
            checkPlaceWidth(read.back().place, roadRace);
        }
        checkPlacing(read, event, format, roadRace);
    }
}

inline void checkResultFile(const QByteArray& bytes, photofinish::ResultLayout layout)
{
    const QString text = decodedInput(bytes);
    const QStringList lines = linesOf(text);
    const photofinish::ParsedResultFile parsed = photofinish::parseResultFile(bytes, layout);
    const bool headerFits =
        headerHolds(lines[0]) && fits(lines[0].split(u','), headerColumns(layout));

    // The first athlete line (from 1) that breaks a rule: one past the bound on athlete
    // lines (`pastBound` then set), or one neither blank nor fitting its columns, or giving
    // a bib an earlier line gave; 0 when none does.
    bool pastBound = false;
    const auto firstBroken = [&lines, layout, &pastBound]() {
        QSet<QString> bibs;
        int athletes = 0;
        for (int i = 1; i < lines.size(); ++i) {
            if (lines[i].trimmed().isEmpty())
                continue;
            if (++athletes > photofinish::kMaxResultLines) {
                pastBound = true;
                return i + 1;
            }
            const QStringList fields = lines[i].split(u',');
            if (!fits(fields, athleteColumns(layout)))
                return i + 1;
            const QString bib = field(fields, 2).trimmed();
            if (!bib.isEmpty() && bibs.contains(bib))
                return i + 1;
            bibs.insert(bib);
        }
        return 0;
    };

    if (!parsed.file) {
        // Refused: the line named is the first that breaks a rule.
        const int said = parsed.malformed.number;
        FUZZ_CHECK(!parsed.malformed.reason.isEmpty());
        FUZZ_CHECK(said >= 1 && said <= lines.size());
        if (said == 1) {
            FUZZ_CHECK(!headerFits);
            return;
        }
        FUZZ_CHECK(headerFits);
        FUZZ_CHECK(firstBroken() == said);
        FUZZ_CHECK(parsed.tooManyLines == pastBound);
        return;
    }

    const photofinish::ResultFile& file = *parsed.file;
    FUZZ_CHECK(headerFits);
    FUZZ_CHECK(firstBroken() == 0);
    FUZZ_CHECK(file.header == lines[0]);
    FUZZ_CHECK(file.headerFields.join(u',') == file.header);
    FUZZ_CHECK(file.headerFields.size() <= photofinish::kLastResultField + 1);
    // Every line but blank ones, in order, each as the file has it.
    int next = 1;
    for (const photofinish::ResultLine& line : file.athletes) {
        FUZZ_CHECK(line.number > next && line.number <= lines.size());
        for (int i = next; i < line.number - 1; ++i)
            FUZZ_CHECK(lines[i].trimmed().isEmpty());
        FUZZ_CHECK(line.fields.join(u',') == lines[line.number - 1]);
        FUZZ_CHECK(line.fields.size() <= photofinish::kLastResultField + 1);
        FUZZ_CHECK(fits(line.fields, athleteColumns(layout)));
        next = line.number;
    }
    for (int i = next; i < lines.size(); ++i)
        FUZZ_CHECK(lines[i].trimmed().isEmpty());
    checkMarks(file, layout);
}

} // namespace fuzz
