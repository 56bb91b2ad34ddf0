// What an FTP server answers of a file's size: its reply lines and a listing.
#include "FuzzInput.h"
#include "platform/net/FtpReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzz::inputBytes(data, size);
    const QString name = QStringLiteral("fotos.jpg.ab12cd34.part");

    // A size is a count of bytes, never below zero, whatever the server wrote.
    const QList<QByteArray> lines = input.split('\n');
    if (const auto size = platform::sizeFromSizeReply(lines))
        FUZZ_CHECK(*size >= 0);
    if (const auto size = platform::sizeFromMlstReply(lines, name))
        FUZZ_CHECK(*size >= 0);
    if (const auto size = platform::sizeFromListing(input, name)) {
        FUZZ_CHECK(*size >= 0);
        // Only a line that names the file gives its size.
        FUZZ_CHECK(input.contains(' ' + name.toUtf8()));
    }
    return 0;
}
