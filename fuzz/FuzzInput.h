#pragma once

// What every fuzz target shares: a check that stops the run with its reason, the input
// decoded as the program decodes text from outside, and a scratch folder for targets
// that go through real files.
#include "platform/text/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

inline QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input as a text file of another installation reads: UTF-8, else Windows-1252.
// The decoder never yields more characters than it got bytes, and what the program
// writes (UTF-8) reads back the same, unless it starts with a byte-order mark, which
// the reader takes for the file's own.
inline QString decodedInput(const QByteArray& bytes)
{
    const QString text = platform::decodeText(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());
    if (!text.startsWith(QChar(0xFEFF)))
        FUZZ_CHECK(platform::decodeText(text.toUtf8()) == text);
    return text;
}

// A folder of this run for targets that read through files.
inline QString scratchFolder()
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    return dir.path() + QStringLiteral("/");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

} // namespace fuzz
