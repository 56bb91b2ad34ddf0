#pragma once

#include "EntriesMarksGolden.h"
#include "ResultsGolden.h"
#include "TimingGolden.h"

#include <QString>
#include <set>

namespace golden {

// Every event name the catalogues offer, on the entries window, the marks browser and the
// results window (its sub-events and its hurdles races of each age group included).
inline std::set<QString> everyCatalogueName()
{
    std::set<QString> names;
    for (const auto* lists : {&entriesLists(), &marksLists(), &resultsLists()})
        for (const auto& [id, list] : *lists)
            for (const QString& name : list)
                if (!name.startsWith(u'<'))
                    for (const char* hurdles : {"110 C/V", "100 C/V", "80 C/V"})
                        names.insert(QString(name).replace("<vallas>", hurdles));
    for (const auto& [token, variants] : resultsVariants())
        for (const auto& [tag, list] : variants)
            names.insert(list.begin(), list.end());
    names.insert(timedOnEntriesWindow().begin(), timedOnEntriesWindow().end());
    return names;
}

} // namespace golden
