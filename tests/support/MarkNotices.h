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

// The words of a typed mark that a key past a full cell made, by the shape of its format,
// with the examples each proposes (every one taken typed back in the events of that shape).
// Their values: the text, the format.
inline const QString kSecondsShape = "La marca %1 no corresponde al formato %2 "
                                     "(segundos.centésimas): escriba 10.52 para 10.52 segundos";
inline const QString kSecondsTenthsShape =
    "La marca %1 no corresponde al formato %2 (segundos.décimas): escriba 10.5 para 10.5 "
    "segundos";
inline const QString kMinutesHundredthsShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba 0.45.12 "
    "para 45.12 y 3.45.12 para 3:45.12";
inline const QString kMinutesTenthsShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba 0.45.1 para "
    "45.1 y 3.45.1 para 3:45.1";
inline const QString kTwoDigitMinutesShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba 08.45.32 "
    "para 8:45.32";
inline const QString kTwoDigitMinutesTenthsShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba 08.45.3 para "
    "8:45.3";
inline const QString kJumpShape = "La marca %1 no corresponde al formato %2 "
                                  "(metros.centímetros): escriba 7.45 para 7 metros 45 "
                                  "centímetros";
inline const QString kThrowShape = "La marca %1 no corresponde al formato %2 "
                                   "(metros.centímetros): escriba 15.30 para 15 metros 30 "
                                   "centímetros";
inline const QString kPointsShape =
    "La marca %1 no corresponde al formato %2 (puntos): escriba 7250 para 7250 puntos";
inline const QString kHourRaceShape =
    "La marca %1 no corresponde al formato %2 (kilómetros.metros): escriba 18.250 para 18 "
    "kilómetros 250 metros";
// The misplaced fields' words of the road races of hours and of the walks (values: the
// text, the format).
inline const QString kRoadHoursShape =
    "La marca %1 no corresponde al formato %2 (horas.minutos.segundos): escriba 00.06.30 para "
    "6:30 y 01.05.00 para 65 minutos";
inline const QString kWalkShape =
    "La marca %1 no corresponde al formato %2 (horas.minutos.segundos.centésimas): escriba "
    "0.07.20.15 para 7:20.15 y 1.05.00.00 para 65 minutos";
inline const QString kWalkTenthsShape =
    "La marca %1 no corresponde al formato %2 (horas.minutos.segundos.décimas): escriba "
    "0.07.20.1 para 7:20.1 y 1.05.00.0 para 65 minutos";
// The words of keys one short typed as the clock shows a time under ten minutes in a race of
// two-digit minutes, laid under 30 minutes ("10.12.4" in a 3000 m): the text, the format, the
// same keys after the zero and the time it is, the same keys filled with a last zero and the
// time it is.
inline const QString kZeroLeftOutMinutes =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba %3 para "
    "%4 (con el cero inicial) o %5 para %6";
inline const QString kZeroLeftOutMinutesTenths =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba %3 para %4 "
    "(con el cero inicial) o %5 para %6";
// The same words where the keys lay 30 minutes or more, refused one short of the format or
// filling it ("84.53.20" from keys 8 4 5 3 2 0): the minutes' reading is told typed with its
// points, and the clock's, of a full cell, read up to the format's last place ("08.45.4"
// for keys 8 4 5 3 2 by hand).
inline const QString kZeroLeftOutOrPoints =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba %3 para "
    "%4 (con el cero inicial) o %5 para %6 (con sus puntos)";
inline const QString kZeroLeftOutOrPointsTenths =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba %3 para %4 "
    "(con el cero inicial) o %5 para %6 (con sus puntos)";
// The minutes' reading alone, where the clock's seconds would be 60 or more ("86.53.20"):
// the text, the format, the text to type with its points and the time it is.
inline const QString kMinutesWithPoints =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba %3 para "
    "%4 (con sus puntos)";
inline const QString kMinutesWithPointsTenths =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba %3 para %4 "
    "(con sus puntos)";
// The values of kZeroLeftOutOrPoints for keys 8 4 1 1 0 in an electronic 3000 m ("84.11.0",
// the clock's 8:41.10), and for the same keys once End, Backspace and 5 have changed the last.
inline const QStringList kLaid84110{"84.11.0", "99.99.99", "08.41.10", "8:41.10", "84.11.00",
                                    "84:11.00"};
inline const QStringList kLaid84115{"84.11.5", "99.99.99", "08.41.15", "8:41.15", "84.11.50",
                                    "84:11.50"};
// And once a 0 more has filled the cell: a thousandth of 0 on the clock.
inline const QStringList kLaid841150{"84.11.50", "99.99.99", "08.41.15", "8:41.15", "84.11.50",
                                     "84:11.50"};
// A full cell of one digit of minutes and a digit past it, a watch's hundredth by hand
// ("3.45.12" in a hand-timed 1500 m), a thousandth electronically: the cell read up (values:
// the text, the format, the text to type, the time it is).
inline const QString kReadUpMinutes =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba %3 para "
    "%4";
inline const QString kReadUpMinutesTenths =
    "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba %3 para %4";
// The same keys after a zero, told as such (values: the text, the format, the text to type).
inline const QString kLeadingZero =
    "La marca %1 no corresponde al formato %2: escriba %3 (con el cero inicial)";
// A two-field race past its top, told of an entries workbook's seed: only the stored shape
// is proposed (values: the text, the format, the top).
inline const QString kWorkbookMinutesShape =
    "La marca %1 no corresponde al formato %2 (minutos.segundos; hasta %3): escriba 45.30 para "
    "45:30 y 105.10 para 1:45:10";
