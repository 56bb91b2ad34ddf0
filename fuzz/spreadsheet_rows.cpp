// The rows of a received entries, festival or results sheet: the input's lines are the
// sheet's rows and its tabs part the cells. Each data row is read by every kind's cell
// rules, its category, sex and event looked up in lists made of the first two rows'
// cells, and its mark put through the mark step, as a text and as a time cell's, and
// through the seed rule as a workbook row's seed. A cell starting with "=" is a formula
// stored without its value, which the reading's check names where the import reads it.
// The entries sheet's rows are also read whole for its combined entries' sub-event rows,
// the combined event being the first row's sixth cell, composed of the second row's cells
// from the sixth on, and a combined event the lists refuse its seventh cell.
#include "FuzzInput.h"
#include "entries/GridCellInput.h"
#include "entries/SeedMark.h"
#include "platform/text/CaseFold.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/EventTypeNames.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"
#include "platform/workbook/ColumnLetters.h"
#include "spreadsheets/CombinedRows.h"
#include "spreadsheets/ImportLists.h"
#include "spreadsheets/ImportMarks.h"
#include "spreadsheets/ImportRows.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

using namespace spreadsheets;
using platform::workbook::Sheet;

namespace {

void checkPadded(const QString& cell, const QString& bib, ImportKind kind)
{
    if (kind == ImportKind::Results || cell.isEmpty() || cell.size() >= 3) {
        FUZZ_CHECK(bib == cell);
        return;
    }
    // The entries workbook's "-" is an athlete without a bib.
    if (cell == u'-') {
        FUZZ_CHECK(bib.isEmpty());
        return;
    }
    FUZZ_CHECK(bib.size() == 3 && bib.endsWith(cell));
    FUZZ_CHECK(bib.left(3 - cell.size()) == QString(3 - cell.size(), u'0'));
}

// The item found is the first that fits the rule; -1 only when none fits.
void checkItem(qsizetype found, const QStringList& items,
               const std::function<bool(const QString&)>& fits)
{
    FUZZ_CHECK(found >= -1 && found < items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        if (fits(items[i])) {
            FUZZ_CHECK(found == i);
            return;
        }
    FUZZ_CHECK(found == -1);
}

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

// Every sub-event row found is one of a combined entry of its own athlete: composed, named
// after that combined event (her row the lists hold when she has one), or plain, then
// unseeded and one of a set that names every sub-event of one composition of the combined
// row once; the lists of sub-event rows agree with each row's.
void checkCombinedRows(const QList<ListedRow>& rows, const CombinedReader& combinedOf)
{
    const SheetCombinedRows read(rows, combinedOf);
    QHash<qint32, const ListedRow*> byRow;
    for (const ListedRow& row : rows)
        byRow.insert(row.row, &row);
    QHash<qint32, QStringList> plainOf; // combined row: its plain sub-events' names
    for (const ListedRow& row : rows) {
        const std::optional<QString> composed = composedCombinedEvent(row.event);
        if (platform::isCombinedSubEvent(row.event))
            FUZZ_CHECK(composed && row.event.startsWith(*composed + u'-'));
        if (!read.isSubEventRow(row.row)) {
            // A name the lists hold as a combined event is that event's row, whatever its
            // shape.
            FUZZ_CHECK((!composed || combinedOf(row)) && read.combinedRowOf(row.row) == 0);
            continue;
        }
        const qint32 combinedRow = read.combinedRowOf(row.row);
        if (combinedRow == 0) {
            FUZZ_CHECK(composed.has_value());
            continue;
        }
        FUZZ_CHECK(byRow.contains(combinedRow) &&
                   read.subEventRowsOf(combinedRow).contains(row.row));
        const ListedRow& owner = *byRow.value(combinedRow);
        const std::optional<CombinedOfRow> combined = combinedOf(owner);
        FUZZ_CHECK(combined && owner.name == row.name && owner.document == row.document);
        FUZZ_CHECK(read.combinedEventOf(combinedRow) == combined->event);
        if (composed) {
            FUZZ_CHECK(platform::foldEquals(*composed, combined->event));
            if (!combined->listed)
                for (const ListedRow& other : rows)
                    if (other.name == row.name && other.document == row.document)
                        if (const auto listed = combinedOf(other); listed && listed->listed)
                            FUZZ_CHECK(!platform::foldEquals(listed->event, combined->event));
        } else {
            FUZZ_CHECK(!row.seeded && !combinedOf(row));
            plainOf[combinedRow] << platform::folded(row.event.trimmed());
        }
    }
    for (auto it = plainOf.begin(); it != plainOf.end(); ++it) {
        it->sort();
        bool named = false;
        const std::optional<CombinedOfRow> combined = combinedOf(*byRow.value(it.key()));
        for (const QStringList& composition : combined->compositions) {
            QStringList wanted;
            for (const QString& sub : composition)
                wanted << platform::folded(sub);
            wanted.sort();
            named = named || *it == wanted;
        }
        FUZZ_CHECK(named);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::decodedInput(fuzz::inputBytes(data, size));
    const QStringList lines = text.split(u'\n');
    Sheet sheet;
    for (qsizetype r = 0; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(u'\t');
        for (qsizetype c = 0; c < cells.size() && c < 20; ++c) {
            const auto row = static_cast<qint32>(r + 1);
            const auto column = static_cast<qint32>(c + 1);
            // A cell starting with "=" is a formula stored without its value.
            if (cells[c].startsWith(u'='))
                sheet.setFormulaWithoutValue(row, column, cells[c]);
            else if (!cells[c].isEmpty())
                sheet.setText(row, column, cells[c]);
        }
    }
    QStringList firstRow, secondRow;
    for (qint32 c = 1; c <= 20; ++c) {
        firstRow << sheet.text(1, c);
        secondRow << sheet.text(2, c);
    }

    QList<ListedRow> listed;
    qint32 end = 0; // the row whose empty column 1 ended the data
    QSet<QString> mountainMarks; // the marks judged in the mountain races
    constexpr qsizetype kMountainMarks = 64;
    for (const ImportKind kind : {ImportKind::Entries, ImportKind::Festival, ImportKind::Results}) {
        qint32 read = 0;
        qint32 r = kFirstDataRow;
        for (; isDataRow(sheet, r); ++r) {
            FUZZ_CHECK(++read <= lines.size());
            const ImportRow row = readImportRow(sheet, r, kind);
            FUZZ_CHECK(row.row == r && !row.category.isEmpty());
            // A lone "-" is no seed; a result stays as the sheet shows it.
            const QString shownMark = sheet.shownText(r, 10);
            FUZZ_CHECK(row.mark ==
                       (kind != ImportKind::Results && shownMark == u'-' ? QString() : shownMark));
            if (kind == ImportKind::Entries)
                listed.append({r, row.category, row.sex, row.event, row.athlete.VarNom,
                               row.athlete.VarDocu, !row.mark.isEmpty()});
            FUZZ_CHECK(row.category == row.category.trimmed());
            checkPadded(sheet.text(r, 11), row.bib, kind);
            const QString year = sheet.text(r, 9);
            FUZZ_CHECK(row.athlete.VarAnio ==
                       (year.size() == 2 ? QStringLiteral("19") + year : year));
            for (const QString* code :
                 {&row.athlete.VarClub, &row.athlete.VarAso, &row.athlete.VarFedPro,
                  &row.athlete.VarFedNaci, &row.remark})
                FUZZ_CHECK(!code->isEmpty());

            const QString category = row.category;
            checkItem(categoryItem(firstRow, category, kind), firstRow, [&](const QString& item) {
                return kind == ImportKind::Entries
                           ? platform::foldEquals(withoutBlanks(item), withoutBlanks(category))
                           : platform::foldEquals(item, category);
            });
            checkItem(sexItem(firstRow, row.sex), firstRow,
                      [&](const QString& item) { return platform::foldEquals(item, row.sex); });
            const QString wanted = kind == ImportKind::Festival ? kFestival : row.event;
            checkItem(eventItem(secondRow, row.event, kind), secondRow, [&](const QString& item) {
                return platform::foldEquals(item.trimmed(), wanted);
            });

            // The mark goes in whole, but for an entries seed of a hand-timed event, which
            // may lose its last digit (hundredths) and then is not converted; the mask never
            // grows past the event's or the box's, and is cut to the mark when the mark does
            // not fit the box. A seed of the event's no-mark text is the event's own, never
            // converted.
            const entries::MaskedMark box{secondRow.value(0), secondRow.value(1)};
            const entries::MaskedMark format{firstRow.value(2), firstRow.value(3)};
            for (const QString timing : {"Electronico", "Manual"}) {
                const MarkStep step = markStep(box, row.mark, row.event, timing, format, kind);
                if (kind != ImportKind::Results && platform::isSeedBoxFill(row.mark, row.event)) {
                    FUZZ_CHECK(step.box == format && !step.convert);
                } else if (step.box.text != row.mark) {
                    FUZZ_CHECK(kind == ImportKind::Entries && timing == "Manual");
                    FUZZ_CHECK(step.box.text == row.mark.chopped(1) && !step.convert);
                    FUZZ_CHECK(row.mark.back().isDigit() && !platform::wholeSecondTimes(row.event));
                } else {
                    if (box.text.size() == row.mark.size())
                        FUZZ_CHECK(step.box.mask == box.mask);
                    else
                        FUZZ_CHECK(step.box.mask == format.mask.left(row.mark.size()));
                    // A time lacking fields the entry refuses is never converted.
                    const bool lacking =
                        kind != ImportKind::Festival &&
                        platform::timeLacksFields(row.mark, row.event, format.text);
                    FUZZ_CHECK(step.convert != lacking || kind == ImportKind::Results);
                }
            }

            // A text mark is entered as it stands. Read as a time, the same text goes into
            // the event's groups (the format as the first row's fifth cell gives it), or
            // keeps its seconds, or stays: digits and points, or the text itself.
            FUZZ_CHECK(!row.markTime);
            // The same mark typed as a number shown with two decimals: a hand-timed event reads
            // it at its tenths when it lacks hundredths, any other timing as shown; a text is
            // read as shown under every timing.
            FUZZ_CHECK(markOfTiming(row, "100", "Manual") == row.mark);
            bool number = false;
            const double value = row.mark.toDouble(&number);
            if (number && std::isfinite(value)) {
                Sheet typed;
                typed.setText(r, 1, row.category);
                typed.setNumber(r, 10, value, {2, 2});
                const ImportRow numeric = readImportRow(typed, r, kind);
                const QString shown = typed.shownText(r, 10);
                FUZZ_CHECK(numeric.mark == shown &&
                           markOfTiming(numeric, "100", "Electronico") == shown);
                const QString hand = markOfTiming(numeric, "100", "Manual");
                FUZZ_CHECK(hand == shown || (shown.endsWith(u'0') && hand == shown.chopped(1)));
            }
            FUZZ_CHECK(importedMark(row, row.event, firstRow.value(4)) == row.mark);
            ImportRow timed = row;
            timed.markTime = true;
            const QString entered = importedMark(timed, row.event, firstRow.value(4));
            static const QRegularExpression groups(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
            FUZZ_CHECK(entered == row.mark || groups.match(entered).hasMatch());
            if (firstRow.value(4).isEmpty())
                FUZZ_CHECK(entered == row.mark);

            // The seed rule takes of a results row's mark only digits and points (or a box
            // left with nothing but points and blanks); past the template's groups, only a
            // time its event reads, and never the shape of a track event; in an event of no
            // fixed shape, only a seed its event reads. The no-mark text reads as no seed.
            // An entries row's seed is taken wherever a result is, and beyond that only in an
            // event timed to the whole second, digits and points, or as another event's box
            // text carried into an event of no row (no seed).
            const QString templ = box.text;
            const bool result = !entries::seedMarkRefusal(row.mark, templ, row.event,
                                                          entries::SeedSource::ResultsRow);
            const auto seedRefusal = entries::seedMarkRefusal(row.mark, templ, row.event,
                                                              entries::SeedSource::WorkbookRow);
            const bool seed = !seedRefusal;
            FUZZ_CHECK(seed || !result);
            // A seed of a race typed past its format's top, in the shape its typing stores
            // ("105.10", "10.30.00"), is taken and read: the program's own workbook comes back.
            if (const auto typed = platform::typedTimeOf(row.mark, row.event);
                typed && typed->shape == platform::TypedTimeShape::PastTheTop &&
                typed->stored == row.mark)
                FUZZ_CHECK(seed && platform::seedMarkReader(row.event).value(row.mark));
            // The words told of a workbook's seed never propose a text the workbook reads as
            // another time ("1.45.10" is 1:45.10 there, not 1:45:10).
            if (seedRefusal)
                FUZZ_CHECK(!seedRefusal->key.contains(QStringLiteral("1.45.10")));
            // A mountain race of no row of the seed box judges a seed as one of a row does,
            // under the same top (once for each mark: a long sheet repeats its rows).
            if (mountainMarks.size() < kMountainMarks && !mountainMarks.contains(row.mark)) {
                mountainMarks.insert(row.mark);
                for (const auto source :
                     {entries::SeedSource::WorkbookRow, entries::SeedSource::ResultsRow}) {
                    const auto judged = [&](const QString& event) {
                        return !entries::seedMarkRefusal(row.mark, QStringLiteral("99.99"), event,
                                                         source);
                    };
                    FUZZ_CHECK(judged(QString::fromUtf8("Carrera Montaña 15 km")) ==
                               judged(QString::fromUtf8("Carrera Montaña 12 km")));
                }
            }
            if (seed && !result)
                FUZZ_CHECK(
                    (platform::wholeSecondTimes(row.event) && entries::digitsAndPoints(row.mark)) ||
                    platform::carriedBoxTexts(row.event).contains(row.mark));
            if (result) {
                FUZZ_CHECK(entries::digitsAndPoints(row.mark) || entries::seedBoxEmpty(row.mark));
                const bool fill = row.mark == templ && platform::isSeedBoxFill(row.mark, row.event);
                if (fill) {
                    FUZZ_CHECK(!platform::seedMarkReader(row.event).value(row.mark));
                } else if (row.mark.count(u'.') > templ.count(u'.') && !templ.isEmpty() &&
                           !entries::seedBoxEmpty(row.mark)) {
                    FUZZ_CHECK(platform::wholeSecondTimes(row.event) ||
                               !platform::seedBoxRow(row.event));
                    FUZZ_CHECK(platform::seedMarkReader(row.event).value(row.mark));
                }
            }

            // A value too long is named by a column the limits judge, and it is too long.
            if (const auto tooLong = firstTooLong(row, kind)) {
                FUZZ_CHECK(tooLong->column >= 7 && tooLong->column <= kLastColumn);
                FUZZ_CHECK(tooLong->limit > 0);
                FUZZ_CHECK(sheet.text(r, tooLong->column).size() > tooLong->limit ||
                           tooLong->column == 9);
            }
        }
        end = r;
        // The row left unread lies below the end, and holds a value.
        const qint32 unread = firstRowLeftUnread(sheet, r);
        FUZZ_CHECK(unread == 0 || unread > r);
        if (unread > 0) {
            bool holds = false;
            for (qint32 c = 1; c <= kLastColumn; ++c)
                holds = holds || !sheet.text(unread, c).isEmpty();
            FUZZ_CHECK(holds);
        }
    }
    QStringList composition;
    for (qsizetype c = 5; c < secondRow.size(); ++c)
        if (!secondRow[c].isEmpty())
            composition << secondRow[c];
    // The first row's sixth cell names a combined event the lists hold; its seventh one
    // they refuse, whose compositions are the same sub-events and those without the last.
    checkCombinedRows(listed, [&](const ListedRow& row) -> std::optional<CombinedOfRow> {
        for (qsizetype c : {5, 6}) {
            const QString event = firstRow.value(c);
            if (event.isEmpty() || !platform::foldEquals(row.event, event))
                continue;
            if (c == 5)
                return CombinedOfRow{event, {composition}};
            return CombinedOfRow{
                event, {composition, composition.mid(0, composition.size() - 1)}, false};
        }
        return std::nullopt;
    });

    // The reading's check names the first formula without its value, row by row and left
    // to right, among the cells read: row 2's columns 1 and 4, and the whole row when its
    // column 1 holds a value (it may be an entry), then the data rows and the row whose empty
    // column 1 ended them; none of any other cell.
    std::optional<QString> first;
    for (qint32 r = kFirstDataRow - 1; r <= end && !first; ++r) {
        const bool whole = r >= kFirstDataRow || isDataRow(sheet, r);
        for (qint32 c = 1; c <= kLastColumn && !first; ++c) {
            const platform::workbook::Cell* cell = sheet.cell(r, c);
            if (cell && cell->valueMissing && (whole || c == 1 || c == 4)) {
                QString letters;
                first = platform::workbook::Rut_Let_Col(c, letters) + QString::number(r);
            }
        }
    }
    FUZZ_CHECK(firstFormulaWithoutValue(sheet, importedCells()) == first);
    return 0;
}
