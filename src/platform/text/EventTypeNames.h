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

} // namespace platform
