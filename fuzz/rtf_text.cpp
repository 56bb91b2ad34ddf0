// The report files: rich text as this program writes it, or from another program.
#include "FuzzInput.h"
#include "reports/RtfText.h"

namespace {

// A text as a report file keeps it: every line break a paragraph end, read back as CR LF;
// no NUL, which no report holds and the writer cannot name.
QString asWritten(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QLatin1String("\r\n");
        } else if (c != QChar(0)) {
            out += c;
        }
    }
    return out;
}

void roundTrip(const QString& text)
{
    const QString expected = asWritten(text);
    const std::optional<QString> read = reports::readRtf(reports::writeRtf(text));
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(*read == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);

    // The bytes as a document: its text is never longer than the document, and the text
    // written again reads back the same.
    if (const std::optional<QString> text = reports::readRtf(bytes)) {
        FUZZ_CHECK(text->size() <= bytes.size());
        roundTrip(*text);
    }

    // The bytes as a report's text.
    roundTrip(fuzz::decodedInput(bytes));
    return 0;
}
