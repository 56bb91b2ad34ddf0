// "InfoPlanilla.txt" of the base folder, read each time the webcam window opens.
#include "FuzzInput.h"
#include "credentials/CaptureSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::decodedInput(fuzz::inputBytes(data, size));
    const int interval = credentials::refreshIntervalOf(text);
    FUZZ_CHECK(interval >= 0 && interval <= credentials::kLongestRefreshMs);

    // A line end only ends the last item; Windows line ends read as ours.
    FUZZ_CHECK(credentials::refreshIntervalOf(text + QStringLiteral("\r\n")) == interval);
    if (!text.contains(u'\r'))
        FUZZ_CHECK(credentials::refreshIntervalOf(
                       QString(text).replace(u'\n', QStringLiteral("\r\n"))) == interval);
    return 0;
}
