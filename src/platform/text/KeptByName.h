#pragma once

#include <QHash>
#include <QString>
#include <type_traits>

namespace platform {

// The answer of `find()` for `key`, kept in `kept` for the names last asked about: an
// event's rules are found by matching its name against patterns, and they are asked at every
// key typed, every row of an import and every seed read. `kept` is a thread_local of the
// caller's (a seed read by SQL may run on the merge's thread), forgotten past a few hundred
// names so that a workbook of made-up names cannot make it grow. The key is the name with
// everything else the answer depends on (the timing of a format: a pair, or a text of both).
template <typename Key, typename Value, typename Find>
Value keptByName(QHash<Key, Value>& kept, const std::type_identity_t<Key>& key, Find find)
{
    constexpr qsizetype kKept = 512;
    if (const auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    Value found = find();
    if (kept.size() >= kKept)
        kept.clear();
    kept.insert(key, found);
    return found;
}

} // namespace platform
