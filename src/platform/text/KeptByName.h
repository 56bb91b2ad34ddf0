#pragma once

#include <QHash>
#include <QString>

namespace platform {

// The answer of `find()` for `name`, kept in `kept` for the names last asked about: an
// event's rules are found by matching its name against patterns, and they are asked at every
// key typed, every row of an import and every seed read. `kept` is a thread_local of the
// caller's (a seed read by SQL may run on the merge's thread), forgotten past a few hundred
// names so that a workbook of made-up names cannot make it grow.
template <typename Value, typename Find>
Value keptByName(QHash<QString, Value>& kept, const QString& name, Find find)
{
    constexpr qsizetype kKept = 512;
    if (const auto it = kept.constFind(name); it != kept.constEnd())
        return *it;
    Value found = find();
    if (kept.size() >= kKept)
        kept.clear();
    kept.insert(name, found);
    return found;
}

} // namespace platform
