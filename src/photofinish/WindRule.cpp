#include "photofinish/WindRule.h"

namespace photofinish {

bool isAcceptedWind(const QString& wind)
{
    return wind.startsWith(u'+') || wind.startsWith(u'-') || wind == QLatin1String("0");
}

} // namespace photofinish
