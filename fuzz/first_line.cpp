// The first-line files: "basepath.txt" (the base folder), "Entrada.txt" and "Salida.txt"
// (the photo-finish folders), read through the bounded first-line reader. Each input is
// read as bytes, at the reader's bound and past it, and as the file at start-up, with what
// the start then refuses.
#include "FuzzInput.h"
#include "platform/Files.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"
#include "shell/StartUp.h"

#include <cstring>

namespace {

// The input's first line as bytes, without its line end.
QByteArrayView firstLineBytes(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    QByteArrayView line = end < 0 ? bytes : bytes.first(end);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The line as the reader gives it: never longer than its bound, never a line break, the
// decoded line whole.
void checkLine(QByteArrayView bytes, const std::optional<QString>& line)
{
    const QByteArrayView raw = firstLineBytes(bytes);
    FUZZ_CHECK(line.has_value() == (raw.size() <= platform::kMaxFirstLine));
    if (!line)
        return;
    FUZZ_CHECK(line->size() <= platform::kMaxFirstLine);
    FUZZ_CHECK(!line->contains(u'\n'));
    FUZZ_CHECK(*line == platform::decodeText(raw.toByteArray()));
}

// The line filled with "a" up to the bound and `more` bytes past it, then the rest of the
// input. One buffer serves every run: inputs come one at a time, and a fresh 64 KiB for
// each would make the run many times slower.
QByteArrayView stretched(QByteArrayView line, qsizetype more, QByteArrayView rest)
{
    static QByteArray buffer;
    buffer.resize(platform::kMaxFirstLine + more + rest.size());
    char* out = buffer.data();
    std::memcpy(out, line.data(), line.size());
    std::memset(out + line.size(), 'a', platform::kMaxFirstLine + more - line.size());
    std::memcpy(out + platform::kMaxFirstLine + more, rest.data(), rest.size());
    return buffer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    fuzz::decodedInput(bytes);
    const std::optional<QString> line = platform::firstLineOf(bytes);
    checkLine(bytes, line);

    // The same first line stretched to the bound is read; one byte more, and nothing is.
    const QByteArrayView raw = firstLineBytes(bytes);
    if (raw.size() < platform::kMaxFirstLine) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(raw.size());
        const std::optional<QString> atBound = platform::firstLineOf(stretched(raw, 0, rest));
        FUZZ_CHECK(atBound.has_value());
        FUZZ_CHECK(atBound->size() <= platform::kMaxFirstLine && !atBound->contains(u'\n'));
        FUZZ_CHECK(!platform::firstLineOf(stretched(raw, 1, rest)).has_value());
    }

    // Through the file, as at start-up.
    const QString fixed = fuzz::scratchFolder();
    qputenv("VELMAROK_ROOT", QFile::encodeName(fixed));
    const QString file = fixed + platform::files::kBasePath;
    fuzz::writeFile(file, bytes);
    FUZZ_CHECK(platform::readFirstLine(file) == line);

    // The base folder: the line without trailing blanks, ending with a separator, or
    // the fixed folder when the line is blank.
    shell::Rut_Car_Base_Path();
    const QString base = shell::mod().Ruta_Base;
    FUZZ_CHECK(base.endsWith(u'/') || base.endsWith(u'\\'));
    FUZZ_CHECK(!base.contains(u'\n'));
    if (base != fixed)
        FUZZ_CHECK(line->startsWith(base) || line->startsWith(base.chopped(1)));
    // The fixed folder stands in for no folder the file names: a first line too long to read
    // and a blank one before more text are refused, a file of blank lines is none.
    if (base == fixed) {
        const bool blankFile = bytes.size() <= platform::kMaxFirstLine &&
                               platform::decodeText(bytes).trimmed().isEmpty();
        const bool refused = !line || (line->trimmed().isEmpty() && !blankFile);
        FUZZ_CHECK(shell::baseFolderRefusal().has_value() == refused);
    }
    return 0;
}
