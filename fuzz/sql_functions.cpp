// The date, mark and LIKE functions the program adds to SQL, fed any text, any bytes bound as
// a BLOB and any number: no crash, no value outside its form, and SQL reads a mark and a date
// as the program itself does, and matches a text to a pattern as likeMatch does (whether it
// reads them on their bytes or as texts).
#include "FuzzInput.h"
#include "platform/db/SqlFunctions.h"
#include "platform/text/Like.h"
#include "platform/text/MarkValue.h"
#include "platform/text/Utf8.h"

#include <QDate>
#include <cmath>
#include <sqlite3.h>

namespace {

sqlite3* connection()
{
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        FUZZ_CHECK(sqlite3_open(":memory:", &d) == SQLITE_OK);
        FUZZ_CHECK(platform::registerSqlFunctions(d));
        return d;
    }();
    return db;
}

enum Binding { Text, Blob, Integer };

void bind(sqlite3_stmt* s, int at, const QByteArray& bytes, Binding as)
{
    switch (as) {
    case Text:
        sqlite3_bind_text(s, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    case Blob:
        sqlite3_bind_blob(s, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    case Integer:
        sqlite3_bind_int64(s, at, bytes.toLongLong());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes = fuzz::inputBytes(data, size);
    // The first byte picks the bindings, a zero byte parts the mark from its format.
    const int pick = bytes.isEmpty() ? 0 : uchar(bytes.front());
    const QByteArray rest = bytes.mid(1);
    const qsizetype cut = rest.indexOf('\0');
    const QByteArray first = cut < 0 ? rest : rest.left(cut);
    const QByteArray second = cut < 0 ? QByteArray() : rest.mid(cut + 1);

    sqlite3_stmt* s = nullptr;
    FUZZ_CHECK(sqlite3_prepare_v2(connection(),
                                  "SELECT datekey(?1), year(?1), mark_value(?1), "
                                  "mark_value(?1, ?2), val(?1), len(?1), iif(?1, 1, 0), "
                                  "datekey(?1) < datekey(?2), mark_value(?1) < mark_value(?2), "
                                  "event_mark_value(?1, ?2), ?1 LIKE ?2, ?1 LIKE ?2 ESCAPE '\\', "
                                  "?1 LIKE ?2 ESCAPE '\xC3\xB1', event_seed_value(?1, ?2)",
                                  -1, &s, nullptr) == SQLITE_OK);
    bind(s, 1, first, Binding(pick % 3));
    bind(s, 2, second, Binding(pick / 3 % 3));
    const int rc = sqlite3_step(s);
    FUZZ_CHECK(rc == SQLITE_ROW);
    // A date key is Null or "yyyy-mm-dd" of a real day.
    if (sqlite3_column_type(s, 0) != SQLITE_NULL) {
        const QString key =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        FUZZ_CHECK(QDate::fromString(key, QStringLiteral("yyyy-MM-dd")).isValid());
    }
    // A mark's value is Null or a finite number, the one the program reads.
    for (int column : {2, 3, 9, 13})
        if (sqlite3_column_type(s, column) != SQLITE_NULL)
            FUZZ_CHECK(std::isfinite(sqlite3_column_double(s, column)));
    // A seed reads as the event's mark does, but for the seed box's texts, which are none.
    if (sqlite3_column_type(s, 13) != SQLITE_NULL)
        FUZZ_CHECK(sqlite3_column_type(s, 9) != SQLITE_NULL &&
                   sqlite3_column_double(s, 13) == sqlite3_column_double(s, 9));
    if (pick % 3 == Text) {
        // Read as the functions read stored text (a leading byte-order mark kept).
        const auto value =
            platform::markValue(platform::textFromUtf8(first.constData(), first.size()));
        FUZZ_CHECK(value.has_value() == (sqlite3_column_type(s, 2) != SQLITE_NULL));
        if (value)
            FUZZ_CHECK(*value == sqlite3_column_double(s, 2));
    }
    if (pick % 3 != Integer && pick / 3 % 3 != Integer) {
        // The text and the pattern as the functions read them, whatever their bytes.
        const QString text = platform::textFromUtf8(first.constData(), first.size());
        const QString pattern = platform::textFromUtf8(second.constData(), second.size());
        const QChar escapes[] = {QChar(), u'\\', QChar(0xF1)};
        for (int column = 10; column < 13; ++column)
            FUZZ_CHECK(sqlite3_column_int(s, column) ==
                       int(platform::likeMatch(pattern, text, escapes[column - 10])));
    }
    sqlite3_finalize(s);
    return 0;
}
