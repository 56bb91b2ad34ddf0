// The photo-finish result files of track events (".lif"), read as a race.
#include "ResultFileChecks.h"
#include "photofinish/ResultFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::checkResultFile(fuzz::inputBytes(data, size), photofinish::ResultLayout::Track);
    return 0;
}
