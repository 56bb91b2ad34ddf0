#pragma once

// What an FTP server says of the size of a file, read from its replies. Each reader gives
// nothing where the server's words do not name that file's size plainly: a server that
// does not know the command, a listing in a shape of its own, a number too large.
#include <QByteArray>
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

} // namespace platform
