#pragma once

// What an FTP server says of the size of a file, read from its replies. Each reader gives
// nothing where the server's words do not name that file's size plainly: a server that
// does not know the command, a listing in a shape of its own, a number too large.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// The size in "213 <n>", the reply to SIZE, the last such line of `replies` (the server's
// lines, as received, without their line ends).
std::optional<qint64> sizeFromSizeReply(const QList<QByteArray>& replies);

// The "size" fact of `name` in the reply to MLST: a line led by a space, its facts
// ("size=200000;type=file;") then the path, which ends in `name`.
std::optional<qint64> sizeFromMlstReply(const QList<QByteArray>& replies, const QString& name);

// The size of `name` in a listing of LIST: the Unix shape ("-rw-r--r-- 1 owner group 200000
// Dec 17 10:15 name", the size before the month, the group left out on some servers) or
// the Windows one ("12-17-26  10:15AM  200000 name").
std::optional<qint64> sizeFromListing(const QByteArray& listing, const QString& name);

// The last reply of a step's lines (`replies`, as received): its code and its lines joined
// by spaces, without their line ends. The "221" of a QUIT that closed the connection after
// the step says nothing of its commands and is passed over. Code 0: no whole reply.
struct FtpReply {
    long code = 0;
    QByteArray text;
};
FtpReply lastReply(const QList<QByteArray>& replies);

// A reply of the server's own error: 400 or more, but a data connection that could not be
// opened or broke (425, 426), which is the link's.
bool isServerError(long replyCode);

// The words of a reply say the server has no room for a file: no space, a quota, a full
// disk or storage ("452 Insufficient storage space", "550 x: No space left on device",
// "552 Quota exceeded").
bool namesNoRoom(QByteArrayView reply);

// A reply that refuses a file's name or its folder, and nothing else: a 550 or a 553 whose
// words name no lack of room. Where the server refuses a new name so, it may still take
// the file over an existing one of its own name.
bool refusesTheName(const FtpReply& reply);

} // namespace platform
