#pragma once

#include <QString>
#include <optional>

namespace entries {

// Event types as FormMen().AuxTabla holds them; they are compared whole, letter case
// exact.
namespace tipo {
inline const QString kVelocidad = QStringLiteral("VELOCIDAD");
inline const QString kObstaculo = QStringLiteral("OBSTACULO");
inline const QString kSalto = QStringLiteral("SALTO");
inline const QString kSaltoViento = QStringLiteral("SALTO VIENTO");
inline const QString kLanzamiento = QStringLiteral("LANZAMIENTO");
inline const QString kMarcha = QStringLiteral("Marcha");
inline const QString kPosta = QStringLiteral("Posta");
inline const QString kCombinada = QStringLiteral("Combinada");
inline const QString kPruebaCalle = QStringLiteral("Prueba Calle");
inline const QString kMarathon = QStringLiteral("Marathon");
inline const QString kCampoATraves = QStringLiteral("Campo a Traves");
} // namespace tipo

// The event type of an event of the entries window, from its Spanish catalogue name.
// Nothing when the name falls in no group (the caller then keeps the type it had).
// "SALTO VIENTO" belongs to the results side and never comes out of here.
std::optional<QString> eventTypeOfName(const QString& eventName);

// A relay: the name contains "Posta".
bool isRelayName(const QString& eventName);

// A combined event or one of its sub-events: the name contains "thlon".
bool isCombinedName(const QString& eventName);

// A whole combined event ("Decathlon", "Pentathlon Lan."), not one of its sub-events.
bool isWholeCombinedEvent(const QString& eventName);

// A sub-event of a combined event ("Decathlon-100", "Pentathlon Lan.-Bala").
bool isCombinedSubEvent(const QString& eventName);

// Members of a relay team by the event name: 4, 5, 6 or 8; 0 when the name gives none.
int relayTeamSize(const QString& eventName);

} // namespace entries
