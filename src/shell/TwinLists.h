#pragma once

#include <QString>

class QComboBox;

namespace shell {

// The category, event and timing lists of the entries, results and marks windows hold
// Spanish items, because the chosen item becomes part of a key. In another interface
// language each such list has a twin that holds the same items translated, in the
// same order, so that an item has the same index in both. These routines add the
// translation of the item just added to the Spanish list; in Spanish they do nothing.
// While they work, FormMen().AuxVisTxt holds the lists' reload handlers off.

// Event family: `eventName` is the Spanish item just added.
void Rut_Trad_Pru(QComboBox& twin, const QString& eventName);
// Category family: selects the Spanish list's last item (its handlers run, held off),
// then adds that item's translation to the twin.
void Rut_Trad_Cat(QComboBox& spanishList, QComboBox& twin);
// Timing family: as the category family; the twin then shows the translation just added.
void Rut_Trad_Crono(QComboBox& spanishList, QComboBox& twin);

// Fills `list` with Spanish items and, in another language, `twin` with their
// translations (emptying both first). The guard is kept during the whole fill.
void fillTwinLists(QComboBox& list, QComboBox& twin, const QStringList& spanishItems);

} // namespace shell
