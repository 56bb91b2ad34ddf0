#pragma once

#include <QFile>
#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// Lines of text kept in a file of their own instead of the program's memory: a list of a
// million lines costs the program the place of each line (eight bytes); the text lies in
// the file, which the system keeps in its page cache. The file has no name in any folder
// (it goes with the object, or with the process when it is killed).
//
// Written once, from the first line to the last, on any one thread; read after seal().
class LineFile {
public:
    // The file is made in `folder` (the system's temporary folder when empty).
    explicit LineFile(const QString& folder = {});
    ~LineFile();
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;

    // False once the file could not be made or written (error() says why); every later
    // call is then ignored.
    bool append(QStringView line);
    // Ends the writing: the lines become readable. False with the reason when the file
    // could not be written whole.
    bool seal();
    const QString& error() const { return m_error; }
    // The failure was the disk running out of space (error() is then the system's words).
    bool diskFull() const { return m_diskFull; }

    qsizetype count() const { return qsizetype(m_ends.size()); }
    // Line `i` (0 to count() - 1) of a sealed file; empty otherwise.
    QString at(qsizetype i) const;
    // The line of the most characters (the first of them), -1 for none: what a viewer
    // measures for its width.
    qsizetype longest() const { return m_longest; }

private:
    bool failed(const QString& why);

    QFile m_file;
    std::vector<qint64> m_ends; // where each line ends in the file
    qsizetype m_longest = -1;
    qsizetype m_longestLength = -1;
    const uchar* m_mapped = nullptr;
    bool m_sealed = false;
    bool m_diskFull = false;
    QString m_error;
};

} // namespace platform
