#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QFileDevice;

namespace platform {

// A write that the system ends short (the disk filling up under it) gives back a part and no
// reason, and so does Qt's flush of its buffer; the rest is then written again, so that the
// system says why and the file keeps that reason (its error() and errorString()).

// Writes `bytes` whole to `file`.
bool writeWhole(QFileDevice& file, QByteArrayView bytes);
// Writes out what `file` holds in its buffer.
bool flushWhole(QFileDevice& file);

// The last failed write or flush of `file` found no space left on its disk.
bool diskFull(const QFileDevice& file);

// The reason a WholeFile refuses that is the program's own, among the system's (errno ones): the
// file at the place is protected from being written (WholeFile::Protected).
inline constexpr int kProtectedFile = -1;

// A file written beside its place under a name of its own and given the place's name only once
// whole: a failure at any step leaves the file already there as it was. Each step keeps the
// system's reason when it fails (an errno), which Qt's files do not keep: a full disk, a
// read-only disk, a folder without permission and a missing folder are told apart by it.
class WholeFile {
public:
    // Where the bytes go while they are written: beside the place under a name of its own, or,
    // for a working file that nothing reads before it is whole and that a killed program's
    // next start removes, the place itself.
    enum class Written { Beside, InPlace };
    // What becomes of a file at the place that is protected from being written: one the user
    // may not write (another user's, or one without the user's write permission), or that
    // nobody may (without any write permission, which the administrator's rights would pass
    // over). Refused (kProtectedFile) and left as it is, as a writer that opened the file
    // itself would be refused; or replaced, the new file taking its permissions. A file
    // written in place is opened under the system's own rules.
    enum class Protected { Refused, Replaced };
    // Makes the unfinished file beside `path` (beside the file a link there leads to), or at
    // `path`. A file replacing another beside it takes its permissions. The name beside is
    // `path`'s own, hidden and with a few letters more, or shorter than `path`'s where that
    // is already as long as its folder takes.
    explicit WholeFile(const QString& path, Written written = Written::Beside,
                       Protected onProtected = Protected::Refused);
    // Removes the unfinished file beside the place unless it took its place (one written in
    // place is its owner's to remove).
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Appends `bytes`; false once any step has failed.
    bool write(QByteArrayView bytes);
    // Writes it out to the disk and closes it, still under its own name: files that belong
    // together are all written out before any takes its place.
    bool writeOut();
    // Writes it out (writeOut) and gives it the place's name.
    bool putInPlace();
    // The system's reason the first failed step failed (or kProtectedFile); 0 while none has.
    int failure() const { return m_failure; }

private:
    bool failed(int code);

    QString m_place;
    QByteArray m_placeName; // the place and the unfinished file, as the system names them
    QByteArray m_partialName;
    int m_fd = -1;
    int m_failure = 0;
    bool m_placed = false;
};

// `bytes` written as the whole file `path` (WholeFile): 0, or the system's reason why not.
int writeFileWhole(const QString& path, QByteArrayView bytes,
                   WholeFile::Protected onProtected = WholeFile::Protected::Refused);

// The file `from` copied as the whole file `to` (WholeFile), in blocks: 0, or the system's
// reason why not, `reading` telling whether it was the reading of `from` that failed.
int copyFileWhole(const QString& from, const QString& to, bool* reading = nullptr,
                  WholeFile::Written written = WholeFile::Written::Beside,
                  WholeFile::Protected onProtected = WholeFile::Protected::Refused);

} // namespace platform
