#pragma once

#include "athletes/EntriesLink.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace spreadsheets {

// The register's athletes by document number, read once for a whole sheet: a sheet of
// a thousand rows finds its athletes without reading the register a thousand times.
class AthleteDocuments {
public:
    // Reads the register; false, with the reason, when it cannot be read.
    bool load(QString* error);

    // The athletes a row's document number and country cell (column 5) may stand for:
    // every holder of exactly that number, whatever his country, and the athlete whose key
    // is that country and number; in the register's order. Letter case counts no more than
    // it does in the database. A part of a number finds nobody, an empty document nobody.
    struct Found {
        QStringList keys;
        // One holder, and the cell is his country code, the country his key was made with
        // (what the entries workbook writes for a record without a country), his national
        // federation's code (what the entries workbooks of earlier versions and of other
        // programs write there) or empty: he is taken without asking.
        // Anything else is the user's choice: document numbers are national, and a
        // registered number never becomes a second athlete unseen.
        bool sure = false;
    };
    Found find(const QString& document, const QString& country) const;

    // An athlete added to the register since it was read.
    void add(const QString& key, const QString& document, const QString& country,
             const QString& nationalFederation);

private:
    struct Athlete {
        QString key;
        QString country;            // folded
        QString nationalFederation; // folded
        qint64 order = 0;           // place in the register, which the candidates keep
    };
    QMultiHash<QString, Athlete> m_byDocument; // folded document number
    QHash<QString, Athlete> m_byKey;           // folded key
    qint64 m_count = 0;
};

// An athlete the register does not hold yet, added from the row as the athletes window
// starts him (newAthleteValues) and saves him: the save's case rules and checks, his name
// and team codes within what the register stores, his other values within the athletes
// window's limits, the key from country and document. The key with his country
// and federation codes, or the reason he was not added, as a message shows it (the
// register is then unchanged).
struct AddedAthlete {
    QString key;
    QString country, nationalFederation;
    QString problem;
    // The database refused to store him (a full disk): its reason, which `problem` gives too.
    std::optional<QString> failure;
    bool added() const { return problem.isEmpty(); }
};
AddedAthlete addImportedAthlete(const athletes::ImportedAthlete& row, const QString& sex,
                                const QDate& today);

} // namespace spreadsheets
