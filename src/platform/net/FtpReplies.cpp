#include "platform/net/FtpReplies.h"

#include <QByteArrayList>
#include <QRegularExpression>

namespace platform {
namespace {

// A count of bytes as a server writes it: decimal digits only, and never more than a
// file can hold.
std::optional<qint64> byteCount(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    qint64 n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

QByteArray withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);
    return line;
}

// The path of a listing line names `name` itself: the whole of it, or its last part.
bool namesFile(QByteArrayView path, const QByteArray& name)
{
    return path == name || (path.endsWith(name) && path.size() > name.size() &&
                            path.at(path.size() - name.size() - 1) == '/');
}

bool isMonth(const QByteArray& word)
{
    static const QByteArrayList months = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    return months.contains(word.toLower());
}

// "12-17-26" or "12-17-2026": the date of a Windows listing.
bool isWindowsDate(const QByteArray& word)
{
    const QByteArrayList parts = word.split('-');
    return parts.size() == 3 && byteCount(parts[0]) && byteCount(parts[1]) && byteCount(parts[2]);
}

std::optional<qint64> sizeOfListingLine(const QByteArray& line)
{
    const QByteArrayList words = line.simplified().split(' ');
    // Unix: type and permissions, links, owner, [group,] size, month, day, hour or year.
    if (words.size() >= 6 && isMonth(words[words.size() - 3]))
        return byteCount(words[words.size() - 4]);
    // Windows: date, hour, size (or <DIR>).
    if (words.size() == 3 && isWindowsDate(words[0]))
        return byteCount(words[2]);
    return std::nullopt;
}

} // namespace

std::optional<qint64> sizeFromSizeReply(const QList<QByteArray>& replies)
{
    for (auto it = replies.crbegin(); it != replies.crend(); ++it) {
        const QByteArray line = withoutLineEnd(*it);
        if (line.startsWith("213 "))
            return byteCount(line.mid(4).trimmed());
    }
    return std::nullopt;
}

std::optional<qint64> sizeFromMlstReply(const QList<QByteArray>& replies, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    for (const QByteArray& reply : replies) {
        const QByteArray line = withoutLineEnd(reply);
        if (!line.startsWith(' '))
            continue;
        // The facts end at the first space after the leading one; the path follows it whole.
        const qsizetype space = line.indexOf(' ', 1);
        if (space < 0 || !namesFile(QByteArrayView(line).sliced(space + 1), wanted))
            continue;
        for (const QByteArray& fact : line.mid(1, space - 1).split(';')) {
            const qsizetype equals = fact.indexOf('=');
            if (equals > 0 && fact.left(equals).toLower() == "size")
                return byteCount(fact.mid(equals + 1));
        }
    }
    return std::nullopt;
}

std::optional<qint64> sizeFromListing(const QByteArray& listing, const QString& name)
{
    const QByteArray wanted = ' ' + name.toUtf8();
    for (const QByteArray& raw : listing.split('\n')) {
        const QByteArray line = withoutLineEnd(raw);
        if (line.endsWith(wanted))
            if (const auto size = sizeOfListingLine(line.chopped(wanted.size())))
                return size;
    }
    return std::nullopt;
}

namespace {

// "123 " (the last line of a reply) or "123-" (its first, of a reply of several lines): a
// reply's code leads with 1 to 5.
long replyCodeOf(const QByteArray& line, char after)
{
    if (line.size() < 4 || line.at(3) != after || line.at(0) < '1' || line.at(0) > '5')
        return 0;
    for (int i = 1; i < 3; ++i)
        if (line.at(i) < '0' || line.at(i) > '9')
            return 0;
    return line.left(3).toLong();
}

} // namespace

FtpReply lastReply(const QList<QByteArray>& replies)
{
    for (qsizetype last = replies.size() - 1; last >= 0; --last) {
        const QByteArray end = withoutLineEnd(replies[last]);
        const long code = replyCodeOf(end, ' ');
        if (code == 0 || code == 221)
            continue;
        // The lines before it down to the one that opened it, where it has several.
        const QByteArray opening = end.left(3) + '-';
        qsizetype first = last;
        for (qsizetype i = last - 1; i >= 0; --i) {
            const QByteArray line = withoutLineEnd(replies[i]);
            if (replyCodeOf(line, ' ') != 0)
                break; // the end of an earlier reply
            if (line.startsWith(opening)) {
                first = i;
                break;
            }
        }
        QByteArrayList lines;
        for (qsizetype i = first; i <= last; ++i)
            lines << withoutLineEnd(replies[i]).trimmed();
        return {code, lines.join(' ')};
    }
    return {};
}

bool isServerError(long replyCode)
{
    return replyCode >= 400 && replyCode != 425 && replyCode != 426;
}

bool namesNoRoom(QByteArrayView reply)
{
    static const QRegularExpression room(
        QStringLiteral("\\b(space|quota|disk|storage|full)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return room.match(QString::fromLatin1(reply)).hasMatch();
}

bool refusesTheName(const FtpReply& reply)
{
    return (reply.code == 550 || reply.code == 553) && !namesNoRoom(reply.text);
}

} // namespace platform
