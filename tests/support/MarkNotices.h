#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Notices of typed marks that several tests quote whole.

// The notices of a time of no shape of a race whose times pass its format's top: "99.99"
// of the road races to 10 km and the mountain races, "9.99" of "Campo a Traves 2 Km",
// "9.99.99" of the marathons and trails. Their values: the text, the format, its top.
inline const QString kMinutesShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos; hasta %3): escriba 45.30 "
    "para 45:30 y 105.10 o 1.45.10 para 1:45:10";
inline const QString kShortMinutesShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos; hasta %3): escriba 6.35 para "
    "6:35 y 10.05 para 10:05";
inline const QString kHoursShape =
    "La marca %1 no corresponde al formato %2 (horas.minutos.segundos; hasta %3): escriba "
    "0.06.30 para 6:30; 1.05.00 para 65 minutos y 10.30.00 para 10:30:00";

// The notice of `format`'s race ("99.99", "9.99", "9.99.99").
inline const QString& pastTheTopShape(const QString& format)
{
    return format == "9.99.99" ? kHoursShape : format == "9.99" ? kShortMinutesShape : kMinutesShape;
}

// The notice of a hand-timed 400 m's time that a watch or the typing made no hand time of
// ("4.51.2", "4.83.1"): both shapes, with a fixed example. Its values: the text, the format,
// then the menu items it names as a Spanish desk's menus show them
// (kHandTimedFourHundredItems).
inline const QString kHandTimedFourHundredShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba 0.40.5 para "
    "40.5; un tiempo de cuatro minutos o más se recibe de un libro («%3» o «%4») o del archivo "
    "de la foto final («%5»)";
inline const QStringList kHandTimedFourHundredItems{
    "Recibir Inscripciones .XLS", "Recibir Resultados .XLS", "Recibir Finishlynx 3.0.."};
