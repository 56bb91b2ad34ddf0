#include "shell/RecordCaption.h"

namespace shell {

QString recordCaption(const QString& title, int position, int count)
{
    if (position < 1)
        return title;
    return QStringLiteral("%1  %2/ %3").arg(title).arg(position).arg(count);
}

} // namespace shell
