#pragma once

// What the marks browser's source files share; not for other windows.

#include "platform/seams/Seams.h"

#include <QString>
#include <QStringList>

namespace marks::browser {

inline const QString kIdle = QStringLiteral("VISTXT");

inline const QStringList& categories()
{
    static const QStringList c{"Mayores", "U23", "U20", "U18", "U16", "U14", "U12"};
    return c;
}

inline QString currentYear()
{
    return QString::number(platform::seams::now().date().year()).rightJustified(4, u'0');
}

// Holds the selectors' reloads while code sets them; the caller reloads once after.
struct Hold {
    explicit Hold(int& count) : m_count(count) { ++m_count; }
    ~Hold() { --m_count; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    int& m_count;
};

} // namespace marks::browser
