#include "reports/RecordCounter.h"

namespace reports {

int& ContReg()
{
    static int counter = 0;
    return counter;
}

} // namespace reports
