#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace photofinish {

// A result file of the photo-finish program: comma-separated lines without quoting, the
// first a header (field 4 the event description of the heat, field 5 its wind, fields 7 to
// 24 the bar heights of a vertical jump), then one line per athlete (field 1 the place, 2
// the bib, 3 the lane, 7 the time or mark, from 8 on the attempts with their winds or the
// tries at each height). Fields are counted from 1.

// How an athlete line is read, decided by the event the results window shows (never by
// the file's extension: a ".lif" file read into a field event follows the field rules).
enum class ResultLayout {
    Track,          // place, bib, lane, mark
    Throw,          // and six attempts (fields 8, 10 .. 18)
    HorizontalJump, // and six attempts with their winds (fields 9, 11 .. 19)
    VerticalJump,   // and the tries at each bar height (fields 8 .. 25)
};
ResultLayout resultLayout(const QString& eventName, const QString& eventType);

struct ResultLine {
    int number = 0; // the line's number in the file, from 1
    QStringList fields;
};

struct ResultFile {
    QString header; // the first line as read
    QStringList headerFields;
    std::vector<ResultLine> athletes; // every later line but blank ones
};

// A file that cannot be read in: the line and why, as a key with %1, %2 ... and the values
// that go there, so that the notice translates the key and keeps the values as read.
struct MalformedLine {
    int number = 0;
    QString reason;
    QStringList values = {};
};

struct ParsedResultFile {
    std::optional<ResultFile> file;
    MalformedLine malformed; // when there is no file
    // More athlete lines than kMaxResultLines: `malformed` names the first one past them.
    bool tooManyLines = false;
};

// The largest result file read in. The largest road races finish some 50,000 runners,
// each on a line: such a file is read whole, one of more athlete lines is refused. The
// bytes leave those lines some 300 characters each (a line with name and club takes under
// a hundred), and reading a file of that size takes under 200 MB however its lines are
// cut (see lineFields): about 170 MB for 50,000 lines of 25 one-character fields each.
inline constexpr int kMaxResultLines = 50'000;
inline constexpr qint64 kMaxResultFileBytes = 16 * 1024 * 1024;

// The last field a result file gives a value in (the tries at the last bar height).
inline constexpr int kLastResultField = 25;

// Reads the bytes of a result file (UTF-8, else Windows-1252; CR LF, LF or CR alone end a
// line). It is malformed when it has no header (a blank first line, or one whose wind field
// is neither empty nor a wind reading: an athlete line where the header should be), when a
// value the layout reads is longer than the column it goes to (place 5, bib 4, lane 2,
// mark 15, attempt 10, wind 5, tries 3, height 4) or holds a control character, or when
// two athlete lines give the same bib (the second would overwrite the first), or when it
// has more than kMaxResultLines athlete lines. The line named is the first that breaks a
// rule. Blank lines are passed over where they stand, however many there are.
ParsedResultFile parseResultFile(const QByteArray& bytes, ResultLayout layout);

// Whether a header's wind field holds a wind reading: a number with or without its sign
// ("+1.8", "-0,3", "0", "1.2"), or "NWI" (no wind information). Whether the reading may
// be stored is the wind rule's concern.
bool isWindReading(const QString& field);

// The fields of a line: every "," separates, up to kLastResultField; what follows that
// field stays whole, commas and all, in one more, so a line of nothing but commas costs no
// more than a line of values. Joined by "," they give the line back.
QStringList lineFields(QStringView line);

// Field `n` (from 1) as it stands; empty when the line has no such field.
QString fieldAt(const QStringList& fields, int n);
// The same, trimmed.
QString trimmedField(const QStringList& fields, int n);

} // namespace photofinish
