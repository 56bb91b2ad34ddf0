#pragma once

#include <QString>
#include <QStringList>

namespace catalogue {

// What the entries window's event list depends on, as the window and the current
// tournament hold it.
struct EntriesCatalogueInput {
    bool marathon = false; // the tournament's "[Marathon]" box is ticked
    bool indoor = false;   // the tournament's "Pista cubierta" box is not unticked
    QString category;      // text of the category list
    QString sex;           // text of the sex list
    QString country;       // host country code of the tournament
    QString profile;       // profile of the signed-in user
};

// The Spanish event names the entries window offers, in the order it offers them.
// The category is compared in upper case; sex, country and profile exactly, as given.
QStringList entriesEventNames(const EntriesCatalogueInput& input);

} // namespace catalogue
