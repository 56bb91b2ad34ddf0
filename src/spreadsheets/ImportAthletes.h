#pragma once

#include "athletes/EntriesLink.h"
#include "shell/Translation.h"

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

    // The keys of the athletes whose document number is exactly `document` and, when
    // `country` is not empty, whose country is `country`; with a country, the athlete
    // whose key is that country and document too. Letter case counts no more than it
    // does in the database. A part of a number finds nobody, an empty document nobody.
    QStringList find(const QString& document, const QString& country) const;

    // An athlete added to the register since it was read.
    void add(const QString& key, const QString& document, const QString& country);

private:
    struct Athlete {
        QString key;
        QString country;  // folded
        qint64 order = 0; // place in the register, which the candidates keep
    };
    QMultiHash<QString, Athlete> m_byDocument; // folded document number
    QHash<QString, Athlete> m_byKey;           // folded key
    qint64 m_count = 0;
};

// An athlete the register does not hold yet, added from the row as the athletes window
// starts him (newAthleteValues) and saves him: the save's case rules and checks, the key
// from country and document. The key, or the reason he was not added (the register is
// then unchanged).
struct AddedAthlete {
    QString key;
    shell::FilledText problem; // why not, as its notice tells it
    bool added() const { return problem.isEmpty(); }
};
AddedAthlete addImportedAthlete(const athletes::ImportedAthlete& row, const QString& sex,
                                const QDate& today);

} // namespace spreadsheets
