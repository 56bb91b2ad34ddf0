#pragma once

#include <QString>
#include <optional>

namespace platform {

// Event types as FormMen().AuxTabla holds them; they are compared whole, letter case
// exact. They sit this low because the mark-value reader orders marks by the type of
// their event, also inside SQL.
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

// The event type of an event of the results window, as FormMen().AuxTabla holds it there
// ("VELOCIDAD", "SALTO VIENTO", "Marathon", ...), decided from its Spanish catalogue name.
// Every group is tested and a later match overrides an earlier one ("Posta 4x50" ends as
// "Posta"). Nothing when no group takes the name: the caller keeps the type it had. It
// decides the entry format of an event no format rule names, by which every side reads
// the event's marks.
std::optional<QString> resultsEventType(const QString& eventName);

// A sub-event of a combined event ("Decathlon-100", "Pentathlon Lan.-Bala").
bool isCombinedSubEvent(const QString& eventName);

} // namespace platform
