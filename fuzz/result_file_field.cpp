// The photo-finish result files of field events (".lff"), read as each field layout
// reads them: a throw, a horizontal jump with its winds, a vertical jump with its tries.
#include "ResultFileChecks.h"
#include "photofinish/ResultFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    for (const auto layout :
         {photofinish::ResultLayout::Throw, photofinish::ResultLayout::HorizontalJump,
          photofinish::ResultLayout::VerticalJump})
        fuzz::checkResultFile(bytes, layout);
    return 0;
}
