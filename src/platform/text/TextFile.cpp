/*
 * Reads small text files from disk and writes them back. The reading functions all hand their
 * bytes to decodeText, which tries UTF-8 first and falls back to Windows-1252, so one decoding
 * rule serves them. A file that cannot be opened gives nullopt, distinct from the empty text of an
 * empty file. Writing goes the other way, always as UTF-8, through writeFileWhole.
 */
#include "platform/text/TextFile.h"

#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"

#include <algorithm>

#include <QFile>
#include <QStringDecoder>

namespace platform {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString decodeCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Outside 0x80..0x9F the byte is its own code point; inside, 0x80 takes entry 0, U+20AC.
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return out;
}

QString decodeText(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Stateless makes a character cut off at the end of the bytes an error, rather than a wait for
    // more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding runs on conversion to QString, so the result must be stored as one before hasError
    // is asked.
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return decodeCp1252(bytes);
}

std::optional<QString> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeText(file.readAll());
}

std::optional<QString> firstLineOf(QByteArrayView bytes, LineBreaks breaks)
{
    const qsizetype end = bytes.indexOf('\n');
    QByteArrayView line = end < 0 ? bytes : bytes.first(end);
    if (breaks == LineBreaks::AnyBreak) {
        if (const qsizetype cr = line.indexOf('\r'); cr >= 0)
            line = line.first(cr);
    } else if (line.endsWith('\r')) {
        line.chop(1);
    }
    // The limit counts bytes before decoding, with the line ending already dropped.
    if (line.size() > kMaxFirstLine)
        return std::nullopt;
    return decodeText(line.toByteArray());
}

std::optional<QString> readFirstLine(const QString& path, LineBreaks breaks)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read in small pieces up to the first line break, at most a longest line and its
    // "\r\n": a longer line arrives cut and longer than the limit. (One read of the whole
    // bound would allocate it for every file a folder search looks at.)
    constexpr qint64 kBound = kMaxFirstLine + 2;
    QByteArray head;
    char piece[4096];
    while (head.size() < kBound) {
        const qint64 read = file.read(piece, std::min<qint64>(sizeof piece, kBound - head.size()));
        if (read <= 0)
            break;
        const QByteArrayView got(piece, read);
        head.append(got);
        // A break is a single byte, so looking at the new piece alone cannot miss one.
        if (got.contains('\n') || (breaks == LineBreaks::AnyBreak && got.contains('\r')))
            break;
    }
    return firstLineOf(head, breaks);
}

std::optional<bool> holdsOnlyBlanks(const QString& path, qsizetype bound)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The extra byte tells a file of exactly `bound` bytes from a longer one.
    const QByteArray head = file.read(bound + 1);
    if (head.size() > bound)
        return false;
    return decodeText(head).trimmed().isEmpty();
}

bool writeTextFile(const QString& path, const QString& text, LineEnding ending, QString* why)
{
    QString normalised = text;
    // Going through LF first keeps an existing "\r\n" from becoming "\r\r\n" below.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (ending == LineEnding::CrLf)
        normalised.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    const int failure = writeFileWhole(path, normalised.toUtf8());
    if (failure != 0 && why)
        *why = writeFault(failure);
    return failure == 0;
}

} // namespace platform
