/*
 * Appends event names, decoded from UTF-8, behind whatever the caller's list already holds, so the
 * indoor tail follows the common names.
 */
#include "catalogue/EntriesMarksChain.h"

namespace catalogue {

void appendNames(QStringList& out, EventNames names)
{
    for (const char* name : names)
        out << QString::fromUtf8(name);
}

void appendIndoor(QStringList& out, const IndoorLists& lists, const QString& sex)
{
    appendNames(out, lists.common);
    appendNames(out, sex == QLatin1String("M") ? lists.menTail : lists.womenTail);
}

} // namespace catalogue
