// The folder search of "Automatico": the input as a result file in the input folder, looked
// for by the heat its first line describes and by one it does not. The first line ends at
// CR LF, LF or a CR alone, and only a line within the first-line bound is read; the heat it
// describes is its fourth field, trimmed. The header the import then reads describes the
// same heat, also to "Manual", which ignores letter case.
#include "FuzzInput.h"
#include "photofinish/ResultFile.h"
#include "photofinish/ResultSearch.h"
#include "platform/text/CaseFold.h"
#include "platform/text/TextFile.h"

namespace {

// The first line's bytes, up to its first CR or LF.
QByteArrayView firstLineBytes(QByteArrayView bytes)
{
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return bytes.first(end);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    fuzz::decodedInput(bytes);
    const QString folder = fuzz::scratchFolder();
    fuzz::writeFile(folder + QStringLiteral("serie.lif"), bytes);

    const QByteArrayView raw = firstLineBytes(bytes);
    const QString line = platform::decodeText(raw.toByteArray());
    const QStringList fields = line.split(u',');
    const std::optional<QString> described = photofinish::headerDescription(line);
    FUZZ_CHECK(described.has_value() == (fields.size() >= 4));
    if (described) {
        FUZZ_CHECK(*described == fields[3].trimmed());
        FUZZ_CHECK(photofinish::describesHeat(line, *described));
        FUZZ_CHECK(photofinish::describesHeat(line, platform::folded(*described)));
        FUZZ_CHECK(!photofinish::describesHeat(line, *described + QStringLiteral("x")));
    } else {
        FUZZ_CHECK(!photofinish::describesHeat(line, QString()));
    }

    const bool readable = raw.size() <= platform::kMaxFirstLine;
    const QString description = described.value_or(QStringLiteral("100 Ele Serie_1  May M"));
    const std::optional<QString> found =
        photofinish::findResultFile(folder, photofinish::kTrackResults, description);
    FUZZ_CHECK(found.has_value() == (readable && described.has_value()));
    if (found)
        FUZZ_CHECK(*found == folder + QStringLiteral("serie.lif"));
    // Another heat, or a field result file, is never this one.
    FUZZ_CHECK(!photofinish::findResultFile(folder, photofinish::kTrackResults,
                                            description + QStringLiteral("x")));
    FUZZ_CHECK(!photofinish::findResultFile(folder, photofinish::kFieldResults, description));

    // The import reads the same first line, unless a later line turns the whole file into
    // Windows-1252 text.
    const photofinish::ParsedResultFile parsed =
        photofinish::parseResultFile(bytes, photofinish::ResultLayout::Track);
    if (parsed.file && platform::decodeText(bytes).startsWith(line))
        FUZZ_CHECK(photofinish::headerDescription(parsed.file->header) == described);
    return 0;
}
