// What an FTP server answers of a file's size (its reply lines and a listing), and the last
// reply of a step with what it is taken to say.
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

    // The last reply is one the server ended, of a reply's code, never a QUIT's.
    const platform::FtpReply last = platform::lastReply(lines);
    if (last.code != 0) {
        FUZZ_CHECK(last.code >= 100 && last.code <= 599 && last.code != 221);
        FUZZ_CHECK(last.text.size() <= input.size());
    } else {
        FUZZ_CHECK(last.text.isEmpty());
    }
    // A reply that names a lack of room never lets the file go under its public name.
    if (platform::namesNoRoom(last.text))
        FUZZ_CHECK(!platform::refusesTheName(last));
    return 0;
}
