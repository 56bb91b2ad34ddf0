#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace catalogue {

// Event lists of the entries window and of the marks browser. Every name is an event key,
// kept letter for letter: two names that differ only in letter case are two events, and
// a name a list holds twice is offered twice.
using EventNames = std::span<const char* const>;

// The list offered indoors, whatever the category: the common names, then the tail of
// the sex ("M" exactly; any other text gets the women's tail).
struct IndoorLists {
    EventNames common;
    EventNames menTail;
    EventNames womenTail;
};

void appendNames(QStringList& out, EventNames names);
void appendIndoor(QStringList& out, const IndoorLists& lists, const QString& sex);

// The first branch of `chain` one of whose category texts equals `category`, both
// compared in upper case; null when none does.
template <class Branch>
const Branch* branchOf(std::span<const Branch> chain, const QString& category)
{
    const QString upper = category.toUpper();
    for (const Branch& branch : chain) {
        for (const char* literal : branch.categories) {
            if (QString::fromUtf8(literal).toUpper() == upper)
                return &branch;
        }
    }
    return nullptr;
}

} // namespace catalogue
