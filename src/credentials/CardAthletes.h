#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {
class Recordset;
}

namespace credentials {

// What a credential card shows of an athlete: the columns of `atleta` it prints.
struct CardAthlete {
    QString id_atl;
    QString nombre;
    QString anio; // Año
    QString club;
    QString asociacion;
    QString federacionpro;
    QString federacionnac;
    QString pais;
    QString foto;
    friend bool operator==(const CardAthlete&, const CardAthlete&) = default;
};
using CardAthletes = std::vector<CardAthlete>;

// The lists the credentials window pages through. Each comes whole or not at all: nothing,
// with the database's reason in `error`, when it cannot be read.

// The visible rows of a list of `atleta` rows (the athletes window's list), in its order.
CardAthletes athletesOfList(const platform::Recordset& list);

// Athletes whose name holds `text` (letter case and accents ignored, "%" and "_" literal),
// by name.
std::optional<CardAthletes> athletesNamed(const QString& text, QString* error = nullptr);

// Athletes of the club, association, provincial or national federation named `place`: the
// first of those tables, in that order, that holds the name; by name. None when no team
// bears the name.
std::optional<CardAthletes> athletesOfPlace(const QString& place, QString* error = nullptr);

// Every athlete entered in the tournament (relay members included), each once, by name.
std::optional<CardAthletes> athletesOfTournament(const QString& idTor, QString* error = nullptr);

} // namespace credentials
