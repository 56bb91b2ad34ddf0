#pragma once

#include <QString>
#include <functional>

namespace athletes {

// The athlete row of a spreadsheet the entries window is importing ("-" for an empty
// team-code column).
struct ImportedAthlete {
    QString VarNom, VarDocu, VarDia, VarMes, VarAnio;
    QString VarClub, VarAso, VarFedPro, VarFedNaci, VarPais;
};

// What the athletes window reads of the entries window, which is built on top of it:
// the entries window registers these when it loads and clears them when it closes.
struct EntriesLink {
    std::function<bool()> importing;            // a spreadsheet import is running
    std::function<ImportedAthlete*()> imported; // the row being imported
    std::function<QString()> sex;               // the sex of the event being entered
    // Writes a changed team code (kind 11, 12, 13 or 31) or the competitor number (10)
    // into the entries of the athlete being edited from an entry.
    std::function<void(int kind)> propagate;
};

void registerEntriesLink(EntriesLink link);
void clearEntriesLink();
// Nothing registered: the entries window is not loaded.
bool entriesWindowLoaded();
const EntriesLink& entriesLink();
// True only while the loaded entries window imports a spreadsheet.
bool entriesImporting();

} // namespace athletes
