#pragma once

#include <QString>
#include <QStringList>

namespace catalogue {

// What the marks browser's event list depends on: its own three selectors.
struct MarksCatalogueInput {
    bool indoor = false; // "Pista Cubierta" ticked
    QString category;    // text of the category list
    QString sex;         // text of the sex list
};

// The Spanish event names the marks browser offers, in the order it offers them.
// The category is compared in upper case, the sex exactly.
QStringList marksEventNames(const MarksCatalogueInput& input);

} // namespace catalogue
