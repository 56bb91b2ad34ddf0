#include "platform/db/SqlFunctions.h"

#include "platform/text/CaseFold.h"
#include "platform/text/DisplayOrder.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/Jet.h"
#include "platform/text/Like.h"
#include "platform/text/MarkValue.h"
#include "platform/text/SearchFold.h"
#include "platform/text/SeedBox.h"
#include "platform/text/Utf8.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace platform {
namespace {

QString argText(sqlite3_value* v)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return textFromUtf8(text, sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context* ctx, double v)
{
    if (std::floor(v) == v && std::fabs(v) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
    else
        sqlite3_result_double(ctx, v);
}

bool anyNull(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

int collateFold(void*, int lenA, const void* a, int lenB, const void* b)
{
    return foldCompareUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

int collateDisplay(void*, int lenA, const void* a, int lenB, const void* b)
{
    return displayCompareUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

// What a search statement folds once: the wanted text, and its bytes when it is plain ASCII.
struct FoldedWanted {
    QString text;
    QByteArray ascii; // empty when the folded text holds anything else (or nothing)
};

bool isAscii(const char* bytes, int length)
{
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

// Whether the ASCII text, folded as the searches fold it (its capitals made small, nothing
// else changed), holds `wanted` at its start or anywhere.
bool asciiMatch(const char* text, int length, const QByteArray& wanted, bool anywhere)
{
    const int size = static_cast<int>(wanted.size());
    for (int at = 0; at + size <= length; ++at) {
        int i = 0;
        while (i < size && asciiFolded(text[at + i]) == wanted[i])
            ++i;
        if (i == size)
            return true;
        if (!anywhere)
            return false;
    }
    return false;
}

// search_contains(text, wanted), search_begins(text, wanted), letter_begins(text, letter):
// the matches of SearchFold.h. `wanted` is one bound value for the whole statement: it is
// folded once. A search runs over every name of the register, most of them plain ASCII:
// such a name is matched on its bytes, as its folding would leave them, with no copy.
template <QString (*foldWanted)(QStringView), bool (*match)(QStringView, QStringView),
          bool anywhere>
void fnSearch(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const auto* cached = static_cast<const FoldedWanted*>(sqlite3_get_auxdata(ctx, 1));
    FoldedWanted folded;
    if (!cached) {
        folded.text = foldWanted(argText(argv[1]));
        if (std::all_of(folded.text.begin(), folded.text.end(),
                        [](QChar c) { return c.unicode() < 0x80; }))
            folded.ascii = folded.text.toLatin1();
    }
    const FoldedWanted& wanted = cached ? *cached : folded;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int length = sqlite3_value_bytes(argv[0]);
    const bool found = !wanted.ascii.isEmpty() && text && isAscii(text, length)
                           ? asciiMatch(text, length, wanted.ascii, anywhere)
                           : match(argText(argv[0]), wanted.text);
    sqlite3_result_int(ctx, found ? 1 : 0);
    // Last: the engine may discard what it is given at once.
    if (!cached)
        sqlite3_set_auxdata(ctx, 1, new FoldedWanted(std::move(folded)),
                            [](void* p) { delete static_cast<FoldedWanted*>(p); });
}

// like(pattern, text [, escape]) : "text LIKE pattern [ESCAPE escape]"
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0];
    }
    // Keys and names are ASCII or Latin letters: read on their bytes, each row as it
    // comes. Any other text is read into a QString first.
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    if (pattern && text)
        if (const auto match =
                likeMatchUtf8({pattern, std::size_t(sqlite3_value_bytes(argv[0]))},
                              {text, std::size_t(sqlite3_value_bytes(argv[1]))}, escape))
            return sqlite3_result_int(ctx, *match ? 1 : 0);
    sqlite3_result_int(ctx, likeMatch(argText(argv[0]), argText(argv[1]), escape) ? 1 : 0);
}

void fnUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toUpper());
}

void fnLower(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toLower());
}

double numberOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default:
        return jetVal(argText(v));
    }
}

void fnVal(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    resultNumber(ctx, numberOf(argv[0]));
}

void fnInt(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    resultNumber(ctx, std::floor(numberOf(argv[0])));
}

// The bytes of a text argument; a Null reads as no bytes.
QByteArrayView argBytes(sqlite3_value* v)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? QByteArrayView(text, sqlite3_value_bytes(v)) : QByteArrayView();
}

void fnYear(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // The rows of a ranking come event by event, each event's marks with its one date:
    // the last date read is kept with its year.
    thread_local QByteArray lastDate;
    thread_local std::optional<int> lastYear;
    thread_local bool known = false;
    const QByteArrayView date = argBytes(argv[0]);
    if (!known || date != lastDate) {
        lastYear = jetYear(argText(argv[0]));
        lastDate = date.toByteArray();
        known = true;
    }
    if (lastYear)
        sqlite3_result_int(ctx, *lastYear);
    else
        sqlite3_result_null(ctx);
}

void fnDateKey(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    if (auto d = parseStoredDate(argText(argv[0])))
        resultText(ctx, d->toString(QStringLiteral("yyyy-MM-dd")));
    else
        sqlite3_result_null(ctx);
}

// Mid(text, start [, length]), 1-based.
void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString s = argText(argv[0]);
    const sqlite3_int64 start = sqlite3_value_int64(argv[1]);
    if (start < 1)
        return sqlite3_result_error(ctx, "Mid: start must be 1 or more", -1);
    const qsizetype from = static_cast<qsizetype>(start - 1);
    qsizetype count = -1;
    if (argc == 3) {
        const sqlite3_int64 n = sqlite3_value_int64(argv[2]);
        if (n < 0)
            return sqlite3_result_error(ctx, "Mid: length must not be negative", -1);
        count = static_cast<qsizetype>(n);
    }
    resultText(ctx, from >= s.size() ? QString() : s.mid(from, count));
}

void fnLen(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, argText(argv[0]).size());
}

// The value of the mark `mark` as `reader` reads it, Null for a mark without one.
void resultMark(sqlite3_context* ctx, sqlite3_value* mark, const MarkReader& reader)
{
    // A short ASCII mark, as nearly every mark is, is read in place.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(mark));
    const int length = sqlite3_value_bytes(mark);
    constexpr int kShort = 32;
    std::optional<double> value;
    if (bytes && length <= kShort && isAscii(bytes, length)) {
        char16_t units[kShort];
        std::copy(bytes, bytes + length, units);
        value = reader.value(QStringView(units, length));
    } else {
        value = reader.value(argText(mark));
    }
    if (value)
        sqlite3_result_double(ctx, *value);
    else
        sqlite3_result_null(ctx);
}

// mark_value(mark [, format [, event]]): the value markValue reads (eventMarkValue with
// the event's name), Null for a mark without one, so that SQL orders and picks best marks
// as the program does.
void fnMarkValue(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // A ranking reads every mark with one format and one event: their reader is worked
    // out once and kept while they stay the same. Without an event (or a format) the
    // reader reads as markValue does.
    struct KeptReader {
        bool made = false;
        QByteArray format, event;
        MarkReader reader;
    };
    thread_local KeptReader kept;
    const QByteArrayView format = argc > 1 ? argBytes(argv[1]) : QByteArrayView();
    const QByteArrayView event = argc > 2 ? argBytes(argv[2]) : QByteArrayView();
    if (!kept.made || format != kept.format || event != kept.event) {
        kept.reader = MarkReader(textFromUtf8(event.data(), event.size()),
                                 textFromUtf8(format.data(), format.size()));
        kept.format = format.toByteArray();
        kept.event = event.toByteArray();
        kept.made = true;
    }
    resultMark(ctx, argv[0], kept.reader);
}

// The value of argv[0] as the event named by argv[1] reads it with the reader `make` gives
// for that event's name. Null for a mark without one.
template <MarkReader (*make)(const QString&)>
void fnEventReader(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // The readers of the events met, each worked out once; a statement meets few events.
    // The catalogue's names are a few hundred: a text beyond them all starts anew.
    thread_local QHash<QByteArray, MarkReader> readers;
    const QByteArrayView event = argBytes(argv[1]);
    // Looked up in place; kept as a copy of its own.
    auto it = readers.constFind(QByteArray::fromRawData(event.data(), event.size()));
    if (it == readers.constEnd()) {
        if (readers.size() >= 1024)
            readers.clear();
        it = readers.insert(event.toByteArray(), make(textFromUtf8(event.data(), event.size())));
    }
    resultMark(ctx, argv[0], *it);
}

// best_entry(order, date, rowid), an aggregate: the rowid of the group's best row, the one
// of the lowest order, then of the earliest date as DateKey reads it (a date it cannot
// read after every date), then of the lowest rowid. Rows of a Null order are left out.
// A bare column beside min() would come from whichever equal row the scan met first.
// Dates are read only when two orders are equal: reading one costs more than the rest
// of a row.
struct BestEntry {
    static constexpr int kDateBytes = 40;
    bool found;
    bool dateRead; // `day` holds the date of `dateText`
    double order;
    sqlite3_int64 rowid;
    sqlite3_int64 day; // Julian day, or INT64_MAX for a date that cannot be read
    int dateLength;    // -1: a date too long to keep as text, already read into `day`
    char dateText[kDateBytes];
};

sqlite3_int64 dayOf(sqlite3_value* date)
{
    if (sqlite3_value_type(date) == SQLITE_NULL)
        return INT64_MAX;
    const std::optional<QDate> d = parseStoredDate(argText(date));
    return d ? d->toJulianDay() : INT64_MAX;
}

sqlite3_int64 bestDay(BestEntry& best)
{
    if (!best.dateRead) {
        const QString text = textFromUtf8(best.dateText, best.dateLength);
        const std::optional<QDate> d =
            best.dateLength < 0 ? std::nullopt : parseStoredDate(QStringView(text));
        best.day = d ? d->toJulianDay() : INT64_MAX;
        best.dateRead = true;
    }
    return best.day;
}

void keepBest(BestEntry& best, double order, sqlite3_value* date, sqlite3_int64 rowid,
              std::optional<sqlite3_int64> day)
{
    best.found = true;
    best.order = order;
    best.rowid = rowid;
    const int bytes = sqlite3_value_type(date) == SQLITE_NULL ? -1 : sqlite3_value_bytes(date);
    if (!day && bytes >= 0 && bytes <= BestEntry::kDateBytes) {
        std::memcpy(best.dateText, sqlite3_value_text(date), static_cast<size_t>(bytes));
        best.dateLength = bytes;
        best.dateRead = false;
    } else {
        best.day = day ? *day : dayOf(date);
        best.dateLength = -1;
        best.dateRead = true;
    }
}

void bestEntryStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    auto* best = static_cast<BestEntry*>(sqlite3_aggregate_context(ctx, sizeof(BestEntry)));
    if (!best)
        return sqlite3_result_error_nomem(ctx);
    const double order = sqlite3_value_double(argv[0]);
    const sqlite3_int64 rowid = sqlite3_value_int64(argv[2]);
    if (!best->found || order < best->order)
        return keepBest(*best, order, argv[1], rowid, std::nullopt);
    if (order > best->order)
        return;
    const sqlite3_int64 day = dayOf(argv[1]);
    const sqlite3_int64 kept = bestDay(*best);
    if (day < kept || (day == kept && rowid < best->rowid))
        keepBest(*best, order, argv[1], rowid, day);
}

void bestEntryFinal(sqlite3_context* ctx)
{
    const auto* best = static_cast<BestEntry*>(sqlite3_aggregate_context(ctx, 0));
    if (best && best->found)
        sqlite3_result_int64(ctx, best->rowid);
    else
        sqlite3_result_null(ctx);
}

// IIf(condition, whenTrue, whenFalse): a Null or zero condition is false.
void fnIIf(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const bool truth = sqlite3_value_type(argv[0]) != SQLITE_NULL && numberOf(argv[0]) != 0;
    sqlite3_result_value(ctx, truth ? argv[1] : argv[2]);
}

struct Fn {
    const char* name;
    int argc;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

} // namespace

bool registerDisplayCollation(sqlite3* db)
{
    return db && sqlite3_create_collation_v2(db, "DISPLAY", SQLITE_UTF8, nullptr, collateDisplay,
                                             nullptr) == SQLITE_OK;
}

bool registerSqlFunctions(sqlite3* db)
{
    if (!db)
        return false;
    bool ok = sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collateFold,
                                          nullptr) == SQLITE_OK &&
              registerDisplayCollation(db);
    const Fn functions[] = {
        {"like", 2, fnLike},
        {"like", 3, fnLike},
        {"upper", 1, fnUpper},
        {"lower", 1, fnLower},
        {"ucase", 1, fnUpper},
        {"lcase", 1, fnLower},
        {"val", 1, fnVal},
        {"int", 1, fnInt},
        {"year", 1, fnYear},
        {"mid", 2, fnMid},
        {"mid", 3, fnMid},
        {"len", 1, fnLen},
        {"iif", 3, fnIIf},
        {"datekey", 1, fnDateKey},
        {"mark_value", 1, fnMarkValue},
        {"mark_value", 2, fnMarkValue},
        {"mark_value", 3, fnMarkValue},
        // A result as its event reads it (eventMarkReader), a declared seed as its event
        // reads seeds (seedMarkReader), so that rows of several events are each read by
        // their own.
        {"event_mark_value", 2, fnEventReader<eventMarkReader>},
        {"event_seed_value", 2, fnEventReader<seedMarkReader>},
        {"search_contains", 2, fnSearch<searchFolded, foldedContains, true>},
        {"search_begins", 2, fnSearch<searchFolded, foldedBegins, false>},
        {"letter_begins", 2, fnSearch<letterFolded, foldedLetterBegins, false>},
    };
    for (const Fn& f : functions) {
        ok =
            ok && sqlite3_create_function_v2(db, f.name, f.argc, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                             nullptr, f.fn, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    return ok && sqlite3_create_function_v2(db, "best_entry", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, nullptr, bestEntryStep, bestEntryFinal,
                                            nullptr) == SQLITE_OK;
}

} // namespace platform
