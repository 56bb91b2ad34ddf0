#include "catalogue/EntriesLists.h"

namespace catalogue::entries {
namespace {

// clang-format off
constexpr const char* kMarathonDistances[] = {
    "2 kms Marathon", "3 kms Marathon", "4 kms Marathon", "5 kms Marathon", "6 kms Marathon",
    "7 kms Marathon", "8 kms Marathon", "10 kms Marathon", "15 kms Marathon", "21 kms Marathon",
    "25 kms Marathon", "30 kms Marathon", "42 kms Marathon"
};

constexpr const char* kIndoorCommon[] = {
    "50", "60", "200", "300", "400", "600", "800", "1000", "1500", "2000", "3000", "5000",
    "50 C/V", "60 C/V", "200 C/V", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Posta 4x400"
};

constexpr const char* kIndoorMenTail[] = {
    "Marcha 5 Km", "Pentathlon", "Heptathlon"
};

constexpr const char* kIndoorWomenTail[] = {
    "Marcha 3 Km", "Pentathlon"
};

constexpr const char* kMastersMen[] = {
    "100", "200", "400", "800", "1500", "1 Milla", "3000", "5000", "10000", "80 C/V", "100 C/V",
    "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "3000 C/Obst", "Alto", "Largo",
    "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Martelete", "Posta 4x100",
    "Posta 4x400", "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500", "Marcha 3000 Mts",
    "Marcha 5000 Mts", "Decathlon", "Pentathlon", "Pentathlon Lan.", "Ruta 10K"
};

constexpr const char* kMastersWomen[] = {
    "100", "200", "400", "800", "1500", "1 Milla", "3000", "5000", "10000", "80 C/V", "100 C/V",
    "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo", "Triple",
    "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Martelete", "Posta 4x100", "Posta 4x400",
    "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500", "Marcha 3000 Mts", "Marcha 5000 Mts",
    "Decathlon", "Heptathlon", "Pentathlon", "Pentathlon Lan.", "Ruta 10K"
};

constexpr const char* kSeniorMen[] = {
    "100", "200", "400", "600", "800", "1500", "5000", "10000", "110 C/V", "400 C/V",
    "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
    "Marcha 5000 Mts", "Marcha 20000 Mts", "Marcha 50000 Mts", "Marcha 20 Km", "Marcha 50 km",
    "Posta 4x100", "Posta 4x400", "Decathlon", "Media Marathon", "Marathon",
    "Campo a Traves 10 Km", "Carrera Montaña 12 km"
};

constexpr const char* kSeniorMenAdmin[] = {
    "60", "80", "150", "300", "1000", "2000", "3000", "20000", "1 Hora", "60 C/V", "200 C/V",
    "300 C/V", "2000 C/Obst", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20000 Mts",
    "Marcha 10000 Mts", "Marcha 30 Km", "Marcha 35 Km", "Marcha", "Pruebas Calle",
    "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km", "Pruebas Calle 30 Km",
    "Pruebas Calle 100 Km", "Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves 8 Km",
    "Campo a Traves 12 Km", "Campo a Traves", "Posta 4x100 Mixta", "Posta 4x200",
    "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500 Mixta", "1 Milla", "Carrera Montaña 15 km",
    "1Hs en Pista", "20Km en Pista", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical",
    "Trail Classic", "Short trail", "Long trail"
};

constexpr const char* kSeniorWomen[] = {
    "100", "200", "400", "600", "800", "1500", "5000", "10000", "100 C/V", "400 C/V",
    "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
    "Marcha 5000 Mts", "Marcha 20000 Mts", "Marcha 20 km", "Posta 4x100", "Posta 4x400",
    "Heptathlon", "Media Marathon", "Marathon", "Campo a Traves 10 Km", "Carrera Montaña 8 km"
};

constexpr const char* kSeniorWomenAdmin[] = {
    "60", "80", "150", "300", "1000", "1 Milla", "2000", "3000", "60 C/V", "200 C/V", "300 C/V",
    "2000 C/Obst", "Marcha 5 Km", "Marcha 10 Km", "Marcha 15 Km", "Marcha 35 Km",
    "Marcha 10000 Mts", "Marcha 1 Hora", "Marcha 2 Hora", "Marcha", "Posta 4x100 Mixta",
    "Posta 4x200", "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500 Mixta", "Decathlon",
    "Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
    "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Campo a Traves 4 Km", "Campo a Traves 6 Km",
    "Campo a Traves 8 Km", "Campo a Traves", "Carrera Montaña 7.2 km", "Carrera Montaña 15 km",
    "1Hs en Pista", "20Km en Pista", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical",
    "Trail Classic", "Short trail", "Long trail"
};

constexpr const char* kU20Men[] = {
    "100", "200", "400", "800", "1500", "5000", "10000", "110 C/V", "400 C/V", "3000 C/Obst",
    "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
    "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 10 km", "Posta 4x100", "Posta 4x400",
    "Decathlon", "Media Marathon", "Campo a Traves 8 Km", "Carrera Montaña 8 km"
};

constexpr const char* kU20MenAdmin[] = {
    "60", "80", "150", "300", "1000", "1 Milla", "2000", "3000", "60 C/V", "200 C/V", "300 C/V",
    "2000 C/Obst", "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Pruebas Calle", "Marathon",
    "Campo a Traves", "Marcha 10 Km", "Marcha", "Carrera Montaña 7 km", "Ruta 5K", "Ruta 10K",
    "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic", "Short trail", "Long trail"
};

constexpr const char* kU20Women[] = {
    "100", "200", "400", "800", "1500", "3000", "5000", "100 C/V", "400 C/V", "3000 C/Obst",
    "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
    "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 10 km", "Posta 4x100", "Posta 4x400",
    "Heptathlon", "Media Marathon", "Marathon", "Campo a Traves 6 Km", "Carrera Montaña 4 km"
};

constexpr const char* kU20WomenAdmin[] = {
    "60", "80", "150", "300", "1000", "1 Milla", "2000", "10000", "60 C/V", "200 C/V", "300 C/V",
    "Marcha", "Marcha 5 Km", "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Pruebas Calle",
    "Campo a Traves", "Carrera Montaña 7 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K",
    "Km Vertical", "Trail Classic", "Short trail", "Long trail"
};

constexpr const char* kU18Men[] = {
    "100", "200", "400", "600", "800", "1500", "3000", "110 C/V", "400 C/V", "2000 C/Obst", "Alto",
    "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 5000 Mts",
    "Marcha 10000 Mts", "Marcha 10 km", "Posta 4x100", "Posta 8x300 Mixta", "Decathlon",
    "Campo a Traves 6 Km", "Carrera Montaña 5 km"
};

constexpr const char* kU18MenAdmin[] = {
    "60", "80", "150", "300", "1200", "5000", "1 Milla", "2000", "60 C/V", "80 C/V", "100 C/V",
    "200 C/V", "295 C/V", "300 C/V", "Posta 5x80", "Posta 4x100 Mixta", "Posta 4x200",
    "Posta 4x300", "Posta 4x400 Mixta", "Posta 4x400", "Posta 8x100", "Posta Combinada",
    "Tetrathlon", "Hexathlon", "Heptathlon", "Octathlon", "Pruebas Calle", "Campo a Traves",
    "Campo a Traves 4 Km", "Carrera Montaña 6 km", "Carrera Montaña 7.2 km", "Marcha 4 Km",
    "Marcha 5 Km", "Marcha 10 Km", "Marcha", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"
};

constexpr const char* kU18Women[] = {
    "100", "200", "400", "600", "800", "1500", "3000", "100 C/V", "400 C/V", "2000 C/Obst", "Alto",
    "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 3000 Mts",
    "Marcha 5000 Mts", "Marcha 5 km", "Posta 4x100", "Posta 8x300 Mixta", "Heptathlon",
    "Campo a Traves 4 Km", "Carrera Montaña 3 km"
};

constexpr const char* kU18WomenAdmin[] = {
    "60", "80", "150", "300", "1200", "1 Milla", "2000", "60 C/V", "80 C/V", "200 C/V", "295 C/V",
    "300 C/V", "Posta 5x80", "Posta 4x100 Mixta", "Posta 4x200", "Posta 4x300",
    "Posta 4x400 Mixta", "Posta 4x400", "Posta 8x100", "Posta Combinada", "Tetrathlon",
    "Hexathlon", "Pentathlon", "Pruebas Calle", "Campo a Traves 3 Km", "Campo a Traves",
    "Carrera Montaña 4.8 km", "Marcha 2 Km", "Marcha 5 Km", "Marcha", "Ruta 5K", "Ruta 10K",
    "Ruta 21K", "Ruta 42K"
};

constexpr const char* kU16Men[] = {
    "80", "200", "600", "2400", "110 C/V", "295 C/V", "300 C/V", "1500 C/Obst", "Alto", "Largo",
    "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 2000 Mts",
    "Marcha 5000 Mts", "Marcha 5 km", "Posta 5x80", "Posta 8x200 Mixta", "Octathlon",
    "Campo a Traves 3 Km"
};

constexpr const char* kU16MenAdmin[] = {
    "60", "100", "150", "300", "800", "1000", "1200", "1500", "2000", "3000", "60 C/V", "80 C/V",
    "100 C/V", "200 C/V", "Posta 5x80 Combinada", "Posta 4x100 Mixta", "Posta 4x100",
    "Posta 4x300", "Posta Combinada", "Exathlon", "Pentathlon", "2Exathlon", "3Exathlon",
    "Campo a Traves 2 Km", "Campo a Traves", "Carrera Montaña 4.8 km", "Marcha 2 Km",
    "Marcha 3 Km", "Marcha 4 Km", "Marcha 5 Km", "Marcha"
};

constexpr const char* kU16Women[] = {
    "80", "200", "600", "2400", "80 C/V", "295 C/V", "1500 C/Obst", "Alto", "Largo", "Triple",
    "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 2000 Mts", "Marcha 3000 Mts",
    "Marcha 3 km", "Posta 5x80", "Posta 8x200 Mixta", "Exathlon", "Campo a Traves 2.5 Km",
    "Campo a Traves 3 Km"
};

constexpr const char* kU16WomenAdmin[] = {
    "60", "100", "150", "300", "800", "1000", "1200", "1500", "2000", "3000", "Marcha 2 Km",
    "Marcha 3 Km", "Marcha", "60 C/V", "100 C/V", "Posta 5x80 Combinada", "Posta 4x100 Mixta",
    "Posta 4x100", "Posta 4x300", "Posta Combinada", "Tetrathlon", "Pentathlon",
    "Campo a Traves 2 Km", "Campo a Traves", "Carrera Montaña 2.4 km", "200 C/V", "300 C/V"
};

constexpr const char* kU14MenVen[] = {
    "80", "150", "300", "600", "2000", "200 C/V", "Marcha 3 Km", "Posta 5x80", "Posta 4x300",
    "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Martillo", "Hexathlon"
};

constexpr const char* kU14MenEcu[] = {
    "60", "150", "Marcha 3 Km", "Alto", "Largo", "Triple", "Bala", "Pelota de Beisbol", "60 C/V",
    "Tetrathlon", "Posta 4x60", "Marcha 1600 Mts"
};

constexpr const char* kU14Men[] = {
    "80", "150", "500", "1200", "80 C/V", "1000 C/Obst", "Alto", "Largo", "Garrocha", "Bala",
    "Disco", "Jabalina", "Martillo", "Marcha 4000 Mts", "Marcha 3 km", "Posta 5x80", "Exathlon",
    "Campo a Traves 2 Km", "1-Triathlon", "2-Triathlon", "3-Triathlon", "4-Triathlon",
    "5-Triathlon", "6-Triathlon", "Festithlon"
};

constexpr const char* kU14MenAdmin[] = {
    "50", "60", "75", "300", "600", "800", "2000", "60 C/V", "100 C/V", "200 C/V", "250 C/V",
    "300 C/V", "Triple", "Pelota de Beisbol", "Marcha 2 Km", "Marcha 3 Km", "Marcha 4 Km",
    "Marcha 1500 Mts", "Marcha", "Posta 4x75", "Posta 5x80 Combinada", "Posta 8x80", "Posta 4x100",
    "Posta 4x200", "Tetrathlon", "Pruebas Calle", "Campo a Traves", "Campo a Traves 1.2 Km"
};

constexpr const char* kU14WomenVen[] = {
    "80", "150", "300", "600", "1000", "200 C/V", "Marcha 3000 Mts", "Posta 5x80", "Posta 4x300",
    "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Martillo", "Hexathlon", "Pentathlon"
};

constexpr const char* kU14WomenEcu[] = {
    "60", "150", "Marcha 2 Km", "Alto", "Largo", "Triple", "Bala", "Pelota de Beisbol", "60 C/V",
    "Tetrathlon", "Posta 4x60", "Marcha 1600 Mts", "Marcha 1500 Mts"
};

constexpr const char* kU14Women[] = {
    "80", "150", "500", "1200", "80 C/V", "1000 C/Obst", "Alto", "Largo", "Garrocha", "Bala",
    "Martillo", "Disco", "Jabalina", "Marcha 3000 Mts", "Marcha 3 km", "Marcha 1500 Mts",
    "Posta 5x80", "Pentathlon", "Campo a Traves 2 Km", "1-Triathlon", "2-Triathlon", "3-Triathlon",
    "4-Triathlon", "5-Triathlon", "6-Triathlon", "Festithlon"
};

constexpr const char* kU14WomenAdmin[] = {
    "50", "60", "75", "300", "600", "800", "1000", "2000", "60 C/V", "200 C/V", "250 C/V",
    "300 C/V", "Triple", "Pelota de Beisbol", "Marcha", "Marcha 2 Km", "Posta 4x75",
    "Posta 5x80 Combinada", "Posta 8x80", "Posta 4x100", "Posta 4x200", "Triathlon", "Hexathlon",
    "Pruebas Calle", "Campo a Traves", "Campo a Traves 1.2 Km"
};

constexpr const char* kU12MenEcu[] = {
    "60", "800", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol", "Posta 4x50",
    "Triathlon"
};

// The same for both sexes.
constexpr const char* kU12[] = {
    "50", "1000", "60 C/V", "Alto", "Largo", "Pelota de Beisbol", "Martillo Adaptado",
    "Posta 4x50", "Posta 6x50", "Triathlon", "1-Triathlon", "2-Triathlon", "3-Triathlon",
    "4-Triathlon", "Campo a Traves 1.2 Km"
};

constexpr const char* kU12Admin[] = {
    "60", "80", "150", "300", "600", "800", "64 C/V", "200 C/V", "300 C/V", "Garrocha", "Bala",
    "Pruebas Calle", "Posta 8x60 Mixta", "Marcha"
};

constexpr const char* kU12WomenEcu[] = {
    "60", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol", "Posta 4x50",
    "Triathlon"
};

// clang-format on

constexpr const char* kU12A[] = {"Pentathlon"};
constexpr const char* kU12B[] = {"Hexathlon"};

constexpr const char* kMastersGroups[] = {"30-34", "35-39", "40-44", "45-49", "50-54",
                                          "55-59", "60-64", "65-69", "70-74", "75-79",
                                          "80-84", "85-89", "90-94", "95-99", "100+"};
constexpr const char* kOtherCategories[] = {"Otras"};
constexpr const char* kSeniorCategories[] = {"Mayores", "U23"};
constexpr const char* kU20Categories[] = {"U20"};
constexpr const char* kU18Categories[] = {"U18"};
constexpr const char* kU16Categories[] = {"U16"};
constexpr const char* kU14Categories[] = {"U14"};
constexpr const char* kU12Categories[] = {"U12"};
constexpr const char* kU12ACategories[] = {"U12 A"};
constexpr const char* kU12BCategories[] = {"U12 B"};

constexpr CountryLists kU14Countries[] = {
    {"VEN", kU14MenVen, kU14WomenVen},
    {"ECU", kU14MenEcu, kU14WomenEcu},
};
constexpr CountryLists kU12Countries[] = {
    {"ECU", kU12MenEcu, kU12WomenEcu},
};

constexpr CategoryLists kChain[] = {
    {kMastersGroups, kMastersMen, {}, kMastersWomen, {}, {}},
    {kOtherCategories, {}, {}, {}, {}, {}},
    {kSeniorCategories, kSeniorMen, kSeniorMenAdmin, kSeniorWomen, kSeniorWomenAdmin, {}},
    {kU20Categories, kU20Men, kU20MenAdmin, kU20Women, kU20WomenAdmin, {}},
    {kU18Categories, kU18Men, kU18MenAdmin, kU18Women, kU18WomenAdmin, {}},
    {kU16Categories, kU16Men, kU16MenAdmin, kU16Women, kU16WomenAdmin, {}},
    {kU14Categories, kU14Men, kU14MenAdmin, kU14Women, kU14WomenAdmin, kU14Countries},
    {kU12Categories, kU12, kU12Admin, kU12, kU12Admin, kU12Countries},
    {kU12ACategories, kU12A, {}, kU12A, {}, {}},
    {kU12BCategories, kU12B, {}, kU12B, {}, {}},
};

} // namespace

EventNames marathonDistances()
{
    return kMarathonDistances;
}

const IndoorLists& indoorLists()
{
    static constexpr IndoorLists lists{kIndoorCommon, kIndoorMenTail, kIndoorWomenTail};
    return lists;
}

std::span<const CategoryLists> categoryChain()
{
    return kChain;
}

} // namespace catalogue::entries
