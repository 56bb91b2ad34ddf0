/*
 * Holds the expected answers for tests that ask whether an event is timed, as one list of names
 * for the entries window and one for the marks browser. Each function builds its list on the first
 * call and then hands out a reference to that same constant object, so callers share it and need
 * no set-up or order of calls. Every name in the marks list is also in the entries list, so the
 * windows differ just by the names the entries list adds. A name absent from a list stands for an
 * event that is untimed in that window, which makes a forgotten entry a wrong expectation rather
 * than a gap.
 */
#pragma once

#include <QStringList>

// Which events of the catalogues are timed, window by window, written out name by name:
// every name that the entries window, the marks browser or the results window offers is
// either in the timed list of a window or untimed there.
namespace golden {

// Sub-events of combined events count as timed here whatever their discipline: "Decathlon-Alto"
// and "Decathlon-Bala" are listed next to "Decathlon-100", although plain "Alto" and "Bala" are
// not. Don't remove the jumps and throws as mistakes, since they record how this window classifies
// the composed name. Spellings that differ in case alone, such as "Marcha 20 Km" and "Marcha 20
// km" or "Posta Combinada" and "Posta combinada", are separate entries, because QStringList
// compares with case by default. The ñ in "Carrera Montaña" needs the source to stay in UTF-8,
// which is how QString reads a plain literal.
inline const QStringList& timedOnEntriesWindow()
{
    // clang-format off
    static const QStringList names = {
        "2 kms Marathon", "3 kms Marathon", "4 kms Marathon", "5 kms Marathon", "6 kms Marathon",
        "7 kms Marathon", "8 kms Marathon", "10 kms Marathon", "15 kms Marathon", "21 kms Marathon",
        "25 kms Marathon", "30 kms Marathon", "42 kms Marathon", "50", "60", "200", "300", "400",
        "600", "800", "1000", "1500", "2000", "3000", "5000", "50 C/V", "60 C/V", "200 C/V",
        "Posta 4x400", "Marcha 5 Km", "Marcha 3 Km", "100", "1 Milla", "10000", "80 C/V", "100 C/V",
        "110 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "3000 C/Obst", "Posta 4x100",
        "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500", "Marcha 3000 Mts", "Marcha 5000 Mts",
        "Ruta 10K", "Marcha 20000 Mts", "Marcha 50000 Mts", "Marcha 20 Km", "Marcha 50 km",
        "Media Marathon", "Marathon", "Campo a Traves 10 Km", "Carrera Montaña 12 km", "80", "150",
        "20000", "1 Hora", "Marcha 10 Km", "Marcha 15 Km", "Marcha 10000 Mts", "Marcha 30 Km",
        "Marcha 35 Km", "Marcha", "Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km",
        "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Campo a Traves 4 Km",
        "Campo a Traves 6 Km", "Campo a Traves 8 Km", "Campo a Traves 12 Km", "Campo a Traves",
        "Posta 4x100 Mixta", "Posta 4x200", "Posta 4x1500 Mixta", "Carrera Montaña 15 km",
        "1Hs en Pista", "20Km en Pista", "Ruta 5K", "Ruta 21K", "Ruta 42K", "Km Vertical",
        "Trail Classic", "Short trail", "Long trail", "Marcha 20 km", "Carrera Montaña 8 km",
        "Marcha 1 Hora", "Marcha 2 Hora", "Carrera Montaña 7.2 km", "Marcha 10 km",
        "Carrera Montaña 7 km", "Carrera Montaña 4 km", "Posta 8x300 Mixta", "Carrera Montaña 5 km",
        "1200", "295 C/V", "Posta 5x80", "Posta 4x300", "Posta 8x100", "Posta Combinada",
        "Carrera Montaña 6 km", "Marcha 4 Km", "Marcha 5 km", "Carrera Montaña 3 km",
        "Campo a Traves 3 Km", "Carrera Montaña 4.8 km", "Marcha 2 Km", "2400", "1500 C/Obst",
        "Marcha 2000 Mts", "Posta 8x200 Mixta", "Posta 5x80 Combinada", "Campo a Traves 2 Km",
        "Marcha 3 km", "Campo a Traves 2.5 Km", "Carrera Montaña 2.4 km", "Posta 4x60",
        "Marcha 1600 Mts", "1000 C/Obst", "Marcha 4000 Mts", "75", "250 C/V", "Marcha 1500 Mts",
        "Posta 4x75", "Posta 8x80", "Campo a Traves 1.2 Km", "2000 C/V", "Posta 4x50", "Posta 6x50",
        "64 C/V", "Posta 8x60 Mixta", "Marcha 50 Km", "Campo a Traves 1.5 Km", "Decathlon-100",
        "Decathlon-Largo", "Decathlon-Bala", "Decathlon-Alto", "Decathlon-400", "Decathlon-110 C/V",
        "Decathlon-Disco", "Decathlon-Garrocha", "Decathlon-Jabalina", "Decathlon-1500",
        "Heptathlon-100 C/V", "Heptathlon-Alto", "Heptathlon-Bala", "Heptathlon-200",
        "Heptathlon-Largo", "Heptathlon-Jabalina", "Heptathlon-800", "Decathlon-100 C/V",
        "Decathlon-80 C/V", "Pentathlon-Largo", "Pentathlon-Jabalina", "Pentathlon-200",
        "Pentathlon-Disco", "Pentathlon-1500", "Pentathlon Lan.-Martillo", "Pentathlon Lan.-Bala",
        "Pentathlon Lan.-Disco", "Pentathlon Lan.-Jabalina", "Pentathlon Lan.-Martelete",
        "Heptathlon-110 C/V", "Heptathlon-80 C/V", "Pentathlon-110 C/V", "Pentathlon-100 C/V",
        "Pentathlon-80 C/V", "Pentathlon-Alto", "Pentathlon-Bala", "Pentathlon-800",
        "Octathlon-100", "Octathlon-Largo", "Octathlon-Bala", "Octathlon-400", "Octathlon-110 C/V",
        "Octathlon-Alto", "Octathlon-Jabalina", "Octathlon-1000", "Tetrathlon-80 C/V",
        "Tetrathlon-Largo", "Tetrathlon-Alto", "Tetrathlon-Bala", "Hexathlon-Largo",
        "Hexathlon-Alto", "Hexathlon-80 C/V", "Hexathlon-Bala", "Hexathlon-Jabalina",
        "Hexathlon-800", "Hexathlon-100 C/V", "Pentathlon-600", "Posta combinada", "Exathlon-800",
        "Exathlon-Largo", "Exathlon-Bala", "Exathlon-80 C/V", "Exathlon-Alto", "Exathlon-Jabalina",
        "Exathlon-100 C/V", "2Exathlon-100 C/V", "2Exathlon-Largo", "2Exathlon-Bala",
        "2Exathlon-Alto", "2Exathlon-Jabalina", "2Exathlon-800", "Octathlon-80",
        "Octathlon-Garrocha", "3Exathlon-80 C/V", "3Exathlon-Largo", "3Exathlon-Bala",
        "3Exathlon-Alto", "3Exathlon-Jabalina", "3Exathlon-800", "Exathlon-600", "Hexathlon-80",
        "Tetrathlon-60 C/V", "75 C/V", "Tetrathlon-80", "Festithlon-80", "Festithlon-150",
        "Festithlon-1200", "Festithlon-80 C/V", "Festithlon-Largo", "Festithlon-Alto",
        "Festithlon-Garrocha", "Festithlon-Bala", "Festithlon-Disco", "Festithlon-Martillo",
        "Festithlon-Jabalina", "Festithlon-Marcha 4000 Mts", "Exathlon-80", "1-Triathlon-Bala",
        "1-Triathlon-Alto", "1-Triathlon-80 C/V", "2-Triathlon-Bala", "2-Triathlon-Largo",
        "2-Triathlon-Martillo", "3-Triathlon-80", "3-Triathlon-Jabalina", "3-Triathlon-1200",
        "4-Triathlon-80", "4-Triathlon-Largo", "4-Triathlon-Marcha 2.6 Km", "5-Triathlon-80",
        "5-Triathlon-Alto", "5-Triathlon-Disco", "6-Triathlon-80", "6-Triathlon-Bala",
        "6-Triathlon-Garrocha", "Hexathlon-1000", "Triathlon-80", "Triathlon-Largo",
        "Triathlon-Bala", "Festithlon-Marcha 3 Km", "Pentathlon-80", "Triathlon-60",
        "Triathlon-Pelota de Beisbol", "1-Triathlon-60", "1-Triathlon-Martillo Adaptado",
        "2-Triathlon-60", "2-Triathlon-Pelota de Beisbol", "3-Triathlon-Largo", "3-Triathlon-Alto",
        "3-Triathlon-Pelota de Beisbol", "3-Triathlon-Martillo Adaptado", "3-Triathlon-1000",
        "4-Triathlon-60 C/V", "4-Triathlon-Martillo Adaptado", "Triathlon-50", "Pentathlon-60",
        "Pentathlon-Pelota de Beisbol", "Pentathlon-1000", "Hexathlon-60 C/V", "Pentathlon-60 C/V",
        "Heptathlon-60", "Heptathlon-60 C/V", "Heptathlon-Garrocha", "Heptathlon-1000"};
    // clang-format on
    return names;
}

// Narrower than the entries list in two ways. Among the sub-events of combined events, those
// present are hurdles ("C/V") or walks ("Marcha"): "Decathlon-110 C/V" and "Festithlon-Marcha 3
// Km" are here, while "Decathlon-100", "Decathlon-1500" and "Decathlon-Alto" are not, so even a
// flat race goes untimed when it belongs to a combined event. The mountain, trail and "Ruta"
// names, "Km Vertical", "1Hs en Pista" and "20Km en Pista" are left out as well. When an event is
// added, decide for each window separately instead of copying the name into both lists.
inline const QStringList& timedOnMarksBrowser()
{
    // clang-format off
    static const QStringList names = {
        "2 kms Marathon", "3 kms Marathon", "4 kms Marathon", "5 kms Marathon", "6 kms Marathon",
        "7 kms Marathon", "8 kms Marathon", "10 kms Marathon", "15 kms Marathon", "21 kms Marathon",
        "25 kms Marathon", "30 kms Marathon", "42 kms Marathon", "50", "60", "200", "300", "400",
        "600", "800", "1000", "1500", "2000", "3000", "5000", "50 C/V", "60 C/V", "200 C/V",
        "Posta 4x400", "Marcha 5 Km", "Marcha 3 Km", "100", "1 Milla", "10000", "80 C/V", "100 C/V",
        "110 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "3000 C/Obst", "Posta 4x100",
        "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500", "Marcha 3000 Mts", "Marcha 5000 Mts",
        "Marcha 20000 Mts", "Marcha 50000 Mts", "Marcha 20 Km", "Marcha 50 km", "Media Marathon",
        "Marathon", "Campo a Traves 10 Km", "80", "150", "20000", "1 Hora", "Marcha 10 Km",
        "Marcha 15 Km", "Marcha 10000 Mts", "Marcha 30 Km", "Marcha 35 Km", "Marcha",
        "Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
        "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Campo a Traves 4 Km", "Campo a Traves 6 Km",
        "Campo a Traves 8 Km", "Campo a Traves 12 Km", "Campo a Traves", "Posta 4x100 Mixta",
        "Posta 4x200", "Posta 4x1500 Mixta", "Marcha 20 km", "Marcha 1 Hora", "Marcha 2 Hora",
        "Marcha 10 km", "Posta 8x300 Mixta", "1200", "295 C/V", "Posta 5x80", "Posta 4x300",
        "Posta 8x100", "Posta Combinada", "Marcha 4 Km", "Marcha 5 km", "Campo a Traves 3 Km",
        "Marcha 2 Km", "2400", "1500 C/Obst", "Marcha 2000 Mts", "Posta 8x200 Mixta",
        "Posta 5x80 Combinada", "Campo a Traves 2 Km", "Marcha 3 km", "Campo a Traves 2.5 Km",
        "Posta 4x60", "Marcha 1600 Mts", "1000 C/Obst", "Marcha 4000 Mts", "75", "250 C/V",
        "Marcha 1500 Mts", "Posta 4x75", "Posta 8x80", "Campo a Traves 1.2 Km", "2000 C/V",
        "Posta 4x50", "Posta 6x50", "64 C/V", "Posta 8x60 Mixta", "Marcha 50 Km",
        "Campo a Traves 1.5 Km", "Decathlon-110 C/V", "Heptathlon-100 C/V", "Decathlon-100 C/V",
        "Decathlon-80 C/V", "Heptathlon-110 C/V", "Heptathlon-80 C/V", "Pentathlon-110 C/V",
        "Pentathlon-100 C/V", "Pentathlon-80 C/V", "Octathlon-110 C/V", "Tetrathlon-80 C/V",
        "Hexathlon-80 C/V", "Hexathlon-100 C/V", "Posta combinada", "Exathlon-80 C/V",
        "Exathlon-100 C/V", "2Exathlon-100 C/V", "3Exathlon-80 C/V", "Tetrathlon-60 C/V", "75 C/V",
        "Festithlon-80 C/V", "Festithlon-Marcha 4000 Mts", "1-Triathlon-80 C/V",
        "4-Triathlon-Marcha 2.6 Km", "Festithlon-Marcha 3 Km", "4-Triathlon-60 C/V",
        "Hexathlon-60 C/V", "Pentathlon-60 C/V", "Heptathlon-60 C/V"};
    // clang-format on
    return names;
}

} // namespace golden
