#pragma once

#include "shell/Translation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class HttpRequest;
}

namespace maintenance {

// The athletes' four team codes (club, association, provincial and national federation)
// as the licence service keeps them, copied into the register: "Importar info. Atletas"
// of the main window for one provincial federation, and the tournament window's licence
// button for the athletes entered in the current tournament.

extern const QString kEnterProvincialFederation; // "Ingrese la Federación Provincial"
extern const QString kAthletesProcessed;         // "Atletas Procesados"

// Status texts. The main window's names the athlete's running number and the first field
// of the answer as the client reduced it (the reason of a refusal, "no hay conexión a
// Internet"...); the tournament window's names number and total and only "ok" or "Fallo".
shell::FilledText federationProgress(int number, const QString& document, const QString& answer);
shell::FilledText tournamentProgress(int number, int total, const QString& document, bool updated);
// "Datos Actualizados: <u> Sin Actualizar: <n>"
shell::FilledText federationSummary(int updated, int notUpdated);

// The four codes of an answer reduced by athletes::reduceInfoAnswer: only "ok" (letter
// case counts) with its four fields; nothing for any other answer.
std::optional<QStringList> teamCodesOf(const QString& reducedAnswer);

struct LicensedAthlete {
    QString key;
    QString document;
    friend bool operator==(const LicensedAthlete&, const LicensedAthlete&) = default;
};

// The athletes of a provincial federation (compared as the database compares codes) that
// have a document number, in the order of their numbers. Nothing, with the reason, when
// the register cannot be read.
std::optional<QList<LicensedAthlete>> federationAthletes(const QString& federation,
                                                         QString* error = nullptr);
// The athletes entered in a tournament (its roster: each once, relay members included)
// that have a document number.
std::optional<QList<LicensedAthlete>> tournamentAthletes(const QString& idTor,
                                                         QString* error = nullptr);

// Writes the four codes into the athlete's row, committed on its own; the row of no other
// athlete changes. False, with the reason, when the row is not there or cannot be written,
// or when a code is longer than its column's stored bound (the service's codes go in as
// they are, longer than a box takes if need be, never longer than any writer stores).
bool storeTeamCodes(const QString& key, const QStringList& codes, QString* error = nullptr);

// Asks the service about each athlete in turn, beside the event loop, and stores the
// codes of each good answer. Every request reports once, for its own athlete.
class TeamCodeImport : public QObject {
    Q_OBJECT
public:
    explicit TeamCodeImport(QList<LicensedAthlete> athletes, QObject* parent = nullptr);

    void start();
    int total() const { return static_cast<int>(m_athletes.size()); }
    int updated() const { return m_updated; }
    // The first good answer whose codes could not be stored: "DNI <number>: <why>".
    const QString& firstRefusal() const { return m_firstRefusal; }

signals:
    // After each athlete: his running number (from 1), his document number, the answer as
    // reduced (for a good answer whose codes could not be stored, why not), and whether his
    // codes were stored.
    void athleteDone(int number, const QString& document, const QString& answer, bool updated);
    void finished(int updated, int total);

private:
    void askNext();
    void answered(const std::optional<QString>& answer);

    QList<LicensedAthlete> m_athletes;
    int m_next = 0;
    int m_updated = 0;
    QString m_firstRefusal;
    QPointer<platform::HttpRequest> m_call;
};

// The two buttons.
void importTeamCodesOfFederation();
void importTeamCodesOfTournament();

} // namespace maintenance
