/*
 * Holds the marks browser's event tables as constant data and hands them out through two
 * accessors. A chain row ties category texts to a men's and a women's array; marksEventNames finds
 * the row through branchOf, picks one array and appends its names in array order. Nothing on that
 * path sorts or removes duplicates, so the place of a name in its array is its place in the
 * result. The spans point into arrays of static storage, so they stay valid for the whole run.
 */
#include "catalogue/MarksLists.h"

namespace catalogue::marks {
namespace {

// clang-format off
constexpr const char* kIndoorCommon[] = {
    "50", "60", "80", "150", "200", "300", "400", "600", "800", "1000", "1500", "2000", "3000",
    "5000", "50 C/V", "60 C/V", "300 C/V", "Alto", "Largo", "Triple", "Garrocha", "Bala"
};

// Only the "Marcha" entry differs from the women's tail; with the 22 common names in front, each
// sex is offered 24 events.
constexpr const char* kIndoorMenTail[] = {
    "Marcha 5 Km", "Pentathlon"
};

constexpr const char* kIndoorWomenTail[] = {
    "Marcha 3 Km", "Pentathlon"
};

// The one name of the sex-blind row, which is why that row can leave its women's span empty: the
// men's list is taken before the sex is looked at.
constexpr const char* kOther[] = {
    "100"
};

// Serves "Mayores" and "U23" alike, so an entry added here appears in both. "Marcha 50000 Mts" and
// "Marcha 50 Km" are separate keys, not two spellings to merge. The ñ in "Carrera Montaña 12 km"
// is decoded with fromUtf8, so the literal must stay UTF-8.
constexpr const char* kSeniorMen[] = {
    "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
    "3000", "5000", "10000", "20000", "1 Hora", "60 C/V", "110 C/V", "200 C/V", "300 C/V",
    "400 C/V", "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
    "Martillo", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20000 Mts", "Marcha 50000 Mts",
    "Marcha 30 Km", "Marcha 35 Km", "Marcha 50 Km", "Marcha", "Posta 4x100", "Posta 4x200",
    "Posta 4x400", "Posta 4x800", "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Posta 4x1500 Mixta",
    "Decathlon", "Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km",
    "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Media Marathon",
    "Marathon", "Campo a Traves 4 Km", "Campo a Traves 8 Km", "Campo a Traves 10 Km",
    "Campo a Traves 12 Km", "Campo a Traves", "Carrera Montaña 12 km", "Ruta 5K", "Ruta 10K",
    "Ruta 21K", "Ruta 42K"
};

// Has "100 C/V" where the men have "110 C/V", and offers both "Heptathlon" and "Decathlon".
constexpr const char* kSeniorWomen[] = {
    "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
    "3000", "5000", "10000", "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V", "3000 C/Obst",
    "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 5 Km",
    "Marcha 10 Km", "Marcha 15 Km", "Marcha 20000 Mts", "Marcha 1 Hora", "Marcha 2 Hora", "Marcha",
    "Posta 4x100", "Posta 4x200", "Posta 4x400", "Posta 4x100 Mixta", "Posta 4x400 Mixta",
    "Posta 4x1500 Mixta", "Heptathlon", "Decathlon", "Pruebas Calle", "Pruebas Calle 15 Km",
    "Pruebas Calle 20 Km", "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km",
    "Media Marathon", "Marathon", "Campo a Traves 4 Km", "Campo a Traves 8 Km",
    "Campo a Traves 10 Km", "Campo a Traves", "Carrera Montaña 7.2 km", "Carrera Montaña 8 km",
    "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"
};

constexpr const char* kU20Men[] = {
    "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
    "3000", "5000", "10000", "60 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst",
    "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
    "Marcha 10 Km", "Marcha 10000 Mts", "Marcha 20000 Mts", "Marcha", "Posta 4x100", "Posta 4x400",
    "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Decathlon", "Pruebas Calle", "Media Marathon",
    "Marathon", "Campo a Traves 8 Km", "Campo a Traves", "Carrera Montaña 7.2 km",
    "Carrera Montaña 8 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"
};

// The sex lists are independent: "2000 C/Obst" is on the men's U20 list but not here, so a change
// to one list does not reach the other.
constexpr const char* kU20Women[] = {
    "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
    "3000", "5000", "10000", "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V", "3000 C/Obst",
    "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 5 Km",
    "Marcha 10 Km", "Marcha", "Posta 4x100", "Posta 4x400", "Heptathlon", "Pruebas Calle",
    "Media Marathon", "Marathon", "Campo a Traves 6 Km", "Campo a Traves", "Carrera Montaña 4 km",
    "Carrera Montaña 4.8 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"
};

// The order is the array's, not numeric: "200 C/V" comes before "110 C/V" and is offered that way.
constexpr const char* kU18Men[] = {
    "60", "80", "100", "150", "200", "300", "400", "800", "1200", "1500", "2000", "3000", "5000",
    "60 C/V", "200 C/V", "110 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo", "Triple",
    "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 10 Km", "Marcha", "Posta 5x80",
    "Posta 4x100", "Posta 4x200", "Posta 4x300", "Posta 4x400", "Posta Combinada", "Heptathlon",
    "Octathlon", "Decathlon", "Pruebas Calle", "Campo a Traves 4 Km", "Campo a Traves",
    "Carrera Montaña 4.8 km", "Carrera Montaña 5 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"
};

// The lower-case "pentathlon" is a different key from the "Pentathlon" of the U16 women and the
// indoor tails; changing its first letter would name another event.
constexpr const char* kU18Women[] = {
    "60", "80", "100", "150", "200", "300", "400", "800", "1200", "1500", "2000", "3000", "60 C/V",
    "100 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo", "Triple",
    "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 5 Km", "Marcha", "Posta 4x100",
    "Posta 4x200", "Posta 4x300", "Posta 4x400", "Posta Combinada", "pentathlon", "Heptathlon",
    "Pruebas Calle", "Campo a Traves 3 Km", "Campo a Traves", "Carrera Montaña 2.4 km",
    "Carrera Montaña 3 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"
};

constexpr const char* kU16Men[] = {
    "60", "80", "100", "150", "200", "300", "600", "800", "1200", "2000", "2400", "1500", "60 C/V",
    "80 C/V", "100 C/V", "110 C/V", "200 C/V", "295 C/V", "300 C/V", "1500 C/Obst", "Alto",
    "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 2000 Mts",
    "Marcha 3 Km", "Marcha 5 Km", "Marcha", "Posta 5x80", "Posta 4x100", "Octathlon", "Exathlon",
    "Campo a Traves 2 Km", "Campo a Traves"
};

constexpr const char* kU16Women[] = {
    "60", "80", "100", "150", "200", "300", "600", "800", "1200", "1500", "2000", "2400", "60 C/V",
    "80 C/V", "100 C/V", "200 C/V", "295 C/V", "300 C/V", "1500 C/Obst", "Alto", "Largo", "Triple",
    "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 2000 Mts", "Marcha 3 Km",
    "Marcha", "Posta 5x80", "Posta 4x100", "Tetrathlon", "Pentathlon", "Exathlon",
    "Campo a Traves 2 Km", "Campo a Traves"
};

// "1-Triathlon" to "6-Triathlon" are six separate keys; this list has no plain "Triathlon", which
// the women's list has beside its numbered ones.
constexpr const char* kU14Men[] = {
    "50", "60", "75", "80", "150", "300", "600", "800", "1000", "1200", "60 C/V", "80 C/V",
    "100 C/V", "200 C/V", "250 C/V", "300 C/V", "Alto", "Largo", "Garrocha", "Bala", "Disco",
    "Jabalina", "Martillo", "Pelota de Beisbol", "Marcha 2 Km", "Marcha 3 Km", "Marcha 4 Km",
    "Marcha", "Posta 4x75", "Posta 4x100", "Posta 4x200", "Posta 8x80", "Tetrathlon", "Festithlon",
    "1-Triathlon", "2-Triathlon", "3-Triathlon", "4-Triathlon", "5-Triathlon", "6-Triathlon",
    "Pruebas Calle", "Campo a Traves 1.5 Km", "Campo a Traves"
};

// "Martillo" comes before "Jabalina" here and after it in the men's list, so a position in one
// list does not carry over to the other.
constexpr const char* kU14Women[] = {
    "50", "60", "75", "80", "150", "300", "600", "800", "1000", "1200", "60 C/V", "80 C/V",
    "200 C/V", "250 C/V", "300 C/V", "Alto", "Largo", "Garrocha", "Bala", "Disco", "Martillo",
    "Jabalina", "Marcha 2 Km", "Marcha 3 Km", "Marcha", "Posta 4x75", "Posta 4x100", "Posta 4x200",
    "Posta 8x80", "Triathlon", "Festithlon", "1-Triathlon", "2-Triathlon", "3-Triathlon",
    "4-Triathlon", "5-Triathlon", "6-Triathlon", "Pruebas Calle", "Campo a Traves 1.5 Km",
    "Campo a Traves"
};

// The same for both sexes.
constexpr const char* kU12[] = {
    "50", "60", "80", "150", "300", "800", "1000", "60 C/V", "64 C/V", "200 C/V", "300 C/V",
    "Alto", "Largo", "Garrocha", "Pelota de Beisbol", "Martillo Adaptado", "Bala", "Posta 4x50",
    "Posta 6x50", "Pruebas Calle", "Triathlon", "Marcha"
};

// clang-format on

constexpr const char* kOtherCategories[] = {"Otras"};
// Either text takes the senior row; "mayores" does too, since branchOf upper-cases both sides.
constexpr const char* kSeniorCategories[] = {"Mayores", "U23"};
constexpr const char* kU20Categories[] = {"U20"};
constexpr const char* kU18Categories[] = {"U18"};
constexpr const char* kU16Categories[] = {"U16"};
constexpr const char* kU14Categories[] = {"U14"};
// The whole text must match: "u12" takes this row, while "U12 A" takes none and gets no names. The
// row gives kU12 for men and for women instead of being sex-blind, so the sex must still be "M" or
// "F".
constexpr const char* kU12Categories[] = {"U12"};

// clang-format off
constexpr CategoryLists kChain[] = {
    {kOtherCategories, kOther, {}, true},
    {kSeniorCategories, kSeniorMen, kSeniorWomen},
    {kU20Categories, kU20Men, kU20Women},
    {kU18Categories, kU18Men, kU18Women},
    {kU16Categories, kU16Men, kU16Women},
    {kU14Categories, kU14Men, kU14Women},
    {kU12Categories, kU12, kU12},
};
// clang-format on

} // namespace

const IndoorLists& indoorLists()
{
    static constexpr IndoorLists lists{kIndoorCommon, kIndoorMenTail, kIndoorWomenTail};
    return lists;
}

// Each category text occurs in one row only, so row order does not change the outcome yet; a text
// repeated in a later row would never be reached there.
std::span<const CategoryLists> categoryChain()
{
    return kChain;
}

} // namespace catalogue::marks
