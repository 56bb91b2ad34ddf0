#pragma once

#include <QString>

namespace history {

// The key filter of the lists whose values are chosen, never typed.
inline int refuseEveryKey(int)
{
    return 0;
}

// A control named as the window's code and its tests know it.
template <typename W> W* named(const char* name, W* widget)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace history
