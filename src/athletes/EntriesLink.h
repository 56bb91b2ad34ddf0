#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace athletes {

// The athlete row of a spreadsheet the entries window is importing ("-" for an empty
// team-code column).
struct ImportedAthlete {
    QString VarNom, VarDocu, VarDia, VarMes, VarAnio;
    QString VarClub, VarAso, VarFedPro, VarFedNaci, VarPais;
    bool operator==(const ImportedAthlete&) const = default;
};

// The boxes of a new athlete filled from an imported row (box -> text, the sex under
// kSexBox): name, document number and type, sex, birth date, the team codes as given and
// the country, "ARG" when the row gives none.
QHash<int, QString> newAthleteValues(const ImportedAthlete& row, const QString& sex);

// What the athletes window reads of the entries window, which is built on top of it:
// the entries window registers these when it loads and clears them when it closes.
struct EntriesLink {
    std::function<bool()> importing;            // a spreadsheet import is running
    std::function<ImportedAthlete*()> imported; // the row being imported
    std::function<QString()> sex;               // the sex of the event being entered
    // The athletes window has been closed (unloaded, not hidden by a pick): the entries
    // window looks up the bib of the athlete picked last and rewrites its relay team names.
    std::function<void()> pickerClosed;
};

void registerEntriesLink(EntriesLink link);
void clearEntriesLink();
// Nothing registered: the entries window is not loaded.
bool entriesWindowLoaded();
const EntriesLink& entriesLink();
// True only while the loaded entries window imports a spreadsheet.
bool entriesImporting();

} // namespace athletes
