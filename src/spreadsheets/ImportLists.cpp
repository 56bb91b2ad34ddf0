#include "spreadsheets/ImportLists.h"

#include "platform/text/CaseFold.h"

#include <functional>

namespace spreadsheets {
namespace {

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

qsizetype firstItem(const QStringList& items, const std::function<bool(const QString&)>& fits)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (fits(items[i]))
            return i;
    return -1;
}

qsizetype sameItem(const QStringList& items, const QString& cell)
{
    return firstItem(items,
                     [&cell](const QString& item) { return platform::foldEquals(item, cell); });
}

} // namespace

qsizetype categoryItem(const QStringList& items, const QString& cell, ImportKind kind)
{
    if (kind != ImportKind::Entries)
        return sameItem(items, cell);
    const QString wanted = withoutBlanks(cell);
    return firstItem(items, [&wanted](const QString& item) {
        return platform::foldEquals(withoutBlanks(item), wanted);
    });
}

qsizetype sexItem(const QStringList& items, const QString& cell)
{
    return sameItem(items, cell);
}

qsizetype eventItem(const QStringList& items, const QString& cell, ImportKind kind)
{
    const QString wanted = kind == ImportKind::Festival ? kFestival : cell;
    return firstItem(items, [&wanted](const QString& item) {
        return platform::foldEquals(item.trimmed(), wanted);
    });
}

QString festivalSubEvent(const QString& cell)
{
    const QString prefix = kFestival + u'-';
    return cell.startsWith(prefix, Qt::CaseInsensitive) ? cell.mid(prefix.size()) : cell;
}

} // namespace spreadsheets
