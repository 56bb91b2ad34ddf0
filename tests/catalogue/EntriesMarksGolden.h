#pragma once

#include <QString>
#include <QStringList>
#include <map>

// The fixed event lists of the entries window and of the marks browser, each whole and in
// the order offered, written out name by name: the tests compare the catalogues' output
// with these, never with the catalogues' own tables. A case names the blocks its list
// is made of, in order.
namespace golden {

// Entries window. "marathon" comes first in a marathon tournament; "indoor" and its tail
// ("indoorM" for the sex "M", "indoorF" for any other) replace the category lists in an
// indoor tournament; "...Admin" follows its base list for the profile "Administrador";
// "VEN" and "ECU" are the host countries with lists of their own.
inline const std::map<QString, QStringList>& entriesLists()
{
    // clang-format off
    static const std::map<QString, QStringList> lists = {
        {"marathon", {
            "2 kms Marathon", "3 kms Marathon", "4 kms Marathon", "5 kms Marathon",
            "6 kms Marathon", "7 kms Marathon", "8 kms Marathon", "10 kms Marathon",
            "15 kms Marathon", "21 kms Marathon", "25 kms Marathon", "30 kms Marathon",
            "42 kms Marathon"}},
        {"indoor", {
            "50", "60", "200", "300", "400", "600", "800", "1000", "1500", "2000", "3000", "5000",
            "50 C/V", "60 C/V", "200 C/V", "Alto", "Largo", "Triple", "Garrocha", "Bala",
            "Posta 4x400"}},
        {"indoorM", {
            "Marcha 5 Km", "Pentathlon", "Heptathlon"}},
        {"indoorF", {
            "Marcha 3 Km", "Pentathlon"}},
        {"mastersM", {
            "100", "200", "400", "800", "1500", "1 Milla", "3000", "5000", "10000", "80 C/V",
            "100 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "3000 C/Obst",
            "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Martelete", "Posta 4x100", "Posta 4x400", "Posta 4x400 Mixta", "Posta 4x800",
            "Posta 4x1500", "Marcha 3000 Mts", "Marcha 5000 Mts", "Decathlon", "Pentathlon",
            "Pentathlon Lan.", "Ruta 10K"}},
        {"mastersF", {
            "100", "200", "400", "800", "1500", "1 Milla", "3000", "5000", "10000", "80 C/V",
            "100 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo",
            "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Martelete",
            "Posta 4x100", "Posta 4x400", "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500",
            "Marcha 3000 Mts", "Marcha 5000 Mts", "Decathlon", "Heptathlon", "Pentathlon",
            "Pentathlon Lan.", "Ruta 10K"}},
        {"seniorM", {
            "100", "200", "400", "600", "800", "1500", "5000", "10000", "110 C/V", "400 C/V",
            "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 5000 Mts", "Marcha 20000 Mts", "Marcha 50000 Mts", "Marcha 20 Km",
            "Marcha 50 km", "Posta 4x100", "Posta 4x400", "Decathlon", "Media Marathon", "Marathon",
            "Campo a Traves 10 Km", "Carrera Montaña 12 km"}},
        {"seniorMAdmin", {
            "60", "80", "150", "300", "1000", "2000", "3000", "20000", "1 Hora", "60 C/V",
            "200 C/V", "300 C/V", "2000 C/Obst", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20000 Mts",
            "Marcha 10000 Mts", "Marcha 30 Km", "Marcha 35 Km", "Marcha", "Pruebas Calle",
            "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
            "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Campo a Traves 4 Km",
            "Campo a Traves 6 Km", "Campo a Traves 8 Km", "Campo a Traves 12 Km", "Campo a Traves",
            "Posta 4x100 Mixta", "Posta 4x200", "Posta 4x400 Mixta", "Posta 4x800",
            "Posta 4x1500 Mixta", "1 Milla", "Carrera Montaña 15 km", "1Hs en Pista",
            "20Km en Pista", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical",
            "Trail Classic", "Short trail", "Long trail"}},
        {"seniorF", {
            "100", "200", "400", "600", "800", "1500", "5000", "10000", "100 C/V", "400 C/V",
            "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 5000 Mts", "Marcha 20000 Mts", "Marcha 20 km", "Posta 4x100",
            "Posta 4x400", "Heptathlon", "Media Marathon", "Marathon", "Campo a Traves 10 Km",
            "Carrera Montaña 8 km"}},
        {"seniorFAdmin", {
            "60", "80", "150", "300", "1000", "1 Milla", "2000", "3000", "60 C/V", "200 C/V",
            "300 C/V", "2000 C/Obst", "Marcha 5 Km", "Marcha 10 Km", "Marcha 15 Km", "Marcha 35 Km",
            "Marcha 10000 Mts", "Marcha 1 Hora", "Marcha 2 Hora", "Marcha", "Posta 4x100 Mixta",
            "Posta 4x200", "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500 Mixta", "Decathlon",
            "Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
            "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Campo a Traves 4 Km",
            "Campo a Traves 6 Km", "Campo a Traves 8 Km", "Campo a Traves",
            "Carrera Montaña 7.2 km", "Carrera Montaña 15 km", "1Hs en Pista", "20Km en Pista",
            "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic",
            "Short trail", "Long trail"}},
        {"U20M", {
            "100", "200", "400", "800", "1500", "5000", "10000", "110 C/V", "400 C/V",
            "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 10 km", "Posta 4x100",
            "Posta 4x400", "Decathlon", "Media Marathon", "Campo a Traves 8 Km",
            "Carrera Montaña 8 km"}},
        {"U20MAdmin", {
            "60", "80", "150", "300", "1000", "1 Milla", "2000", "3000", "60 C/V", "200 C/V",
            "300 C/V", "2000 C/Obst", "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Pruebas Calle",
            "Marathon", "Campo a Traves", "Marcha 10 Km", "Marcha", "Carrera Montaña 7 km",
            "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic",
            "Short trail", "Long trail"}},
        {"U20F", {
            "100", "200", "400", "800", "1500", "3000", "5000", "100 C/V", "400 C/V", "3000 C/Obst",
            "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 10 km", "Posta 4x100", "Posta 4x400",
            "Heptathlon", "Media Marathon", "Marathon", "Campo a Traves 6 Km",
            "Carrera Montaña 4 km"}},
        {"U20FAdmin", {
            "60", "80", "150", "300", "1000", "1 Milla", "2000", "10000", "60 C/V", "200 C/V",
            "300 C/V", "Marcha", "Marcha 5 Km", "Posta 4x100 Mixta", "Posta 4x400 Mixta",
            "Pruebas Calle", "Campo a Traves", "Carrera Montaña 7 km", "Ruta 5K", "Ruta 10K",
            "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic", "Short trail", "Long trail"}},
        {"U18M", {
            "100", "200", "400", "600", "800", "1500", "3000", "110 C/V", "400 C/V", "2000 C/Obst",
            "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 10 km", "Posta 4x100",
            "Posta 8x300 Mixta", "Decathlon", "Campo a Traves 6 Km", "Carrera Montaña 5 km"}},
        {"U18MAdmin", {
            "60", "80", "150", "300", "1200", "5000", "1 Milla", "2000", "60 C/V", "80 C/V",
            "100 C/V", "200 C/V", "295 C/V", "300 C/V", "Posta 5x80", "Posta 4x100 Mixta",
            "Posta 4x200", "Posta 4x300", "Posta 4x400 Mixta", "Posta 4x400", "Posta 8x100",
            "Posta Combinada", "Tetrathlon", "Hexathlon", "Heptathlon", "Octathlon",
            "Pruebas Calle", "Campo a Traves", "Campo a Traves 4 Km", "Carrera Montaña 6 km",
            "Carrera Montaña 7.2 km", "Marcha 4 Km", "Marcha 5 Km", "Marcha 10 Km", "Marcha",
            "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U18F", {
            "100", "200", "400", "600", "800", "1500", "3000", "100 C/V", "400 C/V", "2000 C/Obst",
            "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Marcha 3000 Mts", "Marcha 5000 Mts", "Marcha 5 km", "Posta 4x100", "Posta 8x300 Mixta",
            "Heptathlon", "Campo a Traves 4 Km", "Carrera Montaña 3 km"}},
        {"U18FAdmin", {
            "60", "80", "150", "300", "1200", "1 Milla", "2000", "60 C/V", "80 C/V", "200 C/V",
            "295 C/V", "300 C/V", "Posta 5x80", "Posta 4x100 Mixta", "Posta 4x200", "Posta 4x300",
            "Posta 4x400 Mixta", "Posta 4x400", "Posta 8x100", "Posta Combinada", "Tetrathlon",
            "Hexathlon", "Pentathlon", "Pruebas Calle", "Campo a Traves 3 Km", "Campo a Traves",
            "Carrera Montaña 4.8 km", "Marcha 2 Km", "Marcha 5 Km", "Marcha", "Ruta 5K", "Ruta 10K",
            "Ruta 21K", "Ruta 42K"}},
        {"U16M", {
            "80", "200", "600", "2400", "110 C/V", "295 C/V", "300 C/V", "1500 C/Obst", "Alto",
            "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Marcha 2000 Mts", "Marcha 5000 Mts", "Marcha 5 km", "Posta 5x80", "Posta 8x200 Mixta",
            "Octathlon", "Campo a Traves 3 Km"}},
        {"U16MAdmin", {
            "60", "100", "150", "300", "800", "1000", "1200", "1500", "2000", "3000", "60 C/V",
            "80 C/V", "100 C/V", "200 C/V", "Posta 5x80 Combinada", "Posta 4x100 Mixta",
            "Posta 4x100", "Posta 4x300", "Posta Combinada", "Exathlon", "Pentathlon", "2Exathlon",
            "3Exathlon", "Campo a Traves 2 Km", "Campo a Traves", "Carrera Montaña 4.8 km",
            "Marcha 2 Km", "Marcha 3 Km", "Marcha 4 Km", "Marcha 5 Km", "Marcha"}},
        {"U16F", {
            "80", "200", "600", "2400", "80 C/V", "295 C/V", "1500 C/Obst", "Alto", "Largo",
            "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 2000 Mts",
            "Marcha 3000 Mts", "Marcha 3 km", "Posta 5x80", "Posta 8x200 Mixta", "Exathlon",
            "Campo a Traves 2.5 Km", "Campo a Traves 3 Km"}},
        {"U16FAdmin", {
            "60", "100", "150", "300", "800", "1000", "1200", "1500", "2000", "3000", "Marcha 2 Km",
            "Marcha 3 Km", "Marcha", "60 C/V", "100 C/V", "Posta 5x80 Combinada",
            "Posta 4x100 Mixta", "Posta 4x100", "Posta 4x300", "Posta Combinada", "Tetrathlon",
            "Pentathlon", "Campo a Traves 2 Km", "Campo a Traves", "Carrera Montaña 2.4 km",
            "200 C/V", "300 C/V"}},
        {"U14MVEN", {
            "80", "150", "300", "600", "2000", "200 C/V", "Marcha 3 Km", "Posta 5x80",
            "Posta 4x300", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Martillo",
            "Hexathlon"}},
        {"U14MECU", {
            "60", "150", "Marcha 3 Km", "Alto", "Largo", "Triple", "Bala", "Pelota de Beisbol",
            "60 C/V", "Tetrathlon", "Posta 4x60", "Marcha 1600 Mts"}},
        {"U14M", {
            "80", "150", "500", "1200", "80 C/V", "1000 C/Obst", "Alto", "Largo", "Garrocha",
            "Bala", "Disco", "Jabalina", "Martillo", "Marcha 4000 Mts", "Marcha 3 km", "Posta 5x80",
            "Exathlon", "Campo a Traves 2 Km", "1-Triathlon", "2-Triathlon", "3-Triathlon",
            "4-Triathlon", "5-Triathlon", "6-Triathlon", "Festithlon"}},
        {"U14MAdmin", {
            "50", "60", "75", "300", "600", "800", "2000", "60 C/V", "100 C/V", "200 C/V",
            "250 C/V", "300 C/V", "Triple", "Pelota de Beisbol", "Marcha 2 Km", "Marcha 3 Km",
            "Marcha 4 Km", "Marcha 1500 Mts", "Marcha", "Posta 4x75", "Posta 5x80 Combinada",
            "Posta 8x80", "Posta 4x100", "Posta 4x200", "Tetrathlon", "Pruebas Calle",
            "Campo a Traves", "Campo a Traves 1.2 Km"}},
        {"U12MECU", {
            "60", "800", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol",
            "Posta 4x50", "Triathlon"}},
        {"U12M", {
            "50", "1000", "60 C/V", "Alto", "Largo", "Pelota de Beisbol", "Martillo Adaptado",
            "Posta 4x50", "Posta 6x50", "Triathlon", "1-Triathlon", "2-Triathlon", "3-Triathlon",
            "4-Triathlon", "Campo a Traves 1.2 Km"}},
        {"U12MAdmin", {
            "60", "80", "150", "300", "600", "800", "64 C/V", "200 C/V", "300 C/V", "Garrocha",
            "Bala", "Pruebas Calle", "Posta 8x60 Mixta", "Marcha"}},
        {"U12AM", {
            "Pentathlon"}},
        {"U12BM", {
            "Hexathlon"}},
        {"U14FVEN", {
            "80", "150", "300", "600", "1000", "200 C/V", "Marcha 3000 Mts", "Posta 5x80",
            "Posta 4x300", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Martillo",
            "Hexathlon", "Pentathlon"}},
        {"U14FECU", {
            "60", "150", "Marcha 2 Km", "Alto", "Largo", "Triple", "Bala", "Pelota de Beisbol",
            "60 C/V", "Tetrathlon", "Posta 4x60", "Marcha 1600 Mts", "Marcha 1500 Mts"}},
        {"U14F", {
            "80", "150", "500", "1200", "80 C/V", "1000 C/Obst", "Alto", "Largo", "Garrocha",
            "Bala", "Martillo", "Disco", "Jabalina", "Marcha 3000 Mts", "Marcha 3 km",
            "Marcha 1500 Mts", "Posta 5x80", "Pentathlon", "Campo a Traves 2 Km", "1-Triathlon",
            "2-Triathlon", "3-Triathlon", "4-Triathlon", "5-Triathlon", "6-Triathlon", "Festithlon"}},
        {"U14FAdmin", {
            "50", "60", "75", "300", "600", "800", "1000", "2000", "60 C/V", "200 C/V", "250 C/V",
            "300 C/V", "Triple", "Pelota de Beisbol", "Marcha", "Marcha 2 Km", "Posta 4x75",
            "Posta 5x80 Combinada", "Posta 8x80", "Posta 4x100", "Posta 4x200", "Triathlon",
            "Hexathlon", "Pruebas Calle", "Campo a Traves", "Campo a Traves 1.2 Km"}},
        {"U12FECU", {
            "60", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol", "Posta 4x50",
            "Triathlon"}},
        {"U12F", {
            "50", "1000", "60 C/V", "Alto", "Largo", "Pelota de Beisbol", "Martillo Adaptado",
            "Posta 4x50", "Posta 6x50", "Triathlon", "1-Triathlon", "2-Triathlon", "3-Triathlon",
            "4-Triathlon", "Campo a Traves 1.2 Km"}},
        {"U12FAdmin", {
            "60", "80", "150", "300", "600", "800", "64 C/V", "200 C/V", "300 C/V", "Garrocha",
            "Bala", "Pruebas Calle", "Posta 8x60 Mixta", "Marcha"}},
        {"U12AF", {
            "Pentathlon"}},
        {"U12BF", {
            "Hexathlon"}},
    };
    // clang-format on
    return lists;
}

// Marks browser. "indoor" and its tail serve every category with "Pista Cubierta"
// ticked; "otras" serves the category "Otras" whatever the sex.
inline const std::map<QString, QStringList>& marksLists()
{
    // clang-format off
    static const std::map<QString, QStringList> lists = {
        {"indoor", {
            "50", "60", "80", "150", "200", "300", "400", "600", "800", "1000", "1500", "2000",
            "3000", "5000", "50 C/V", "60 C/V", "300 C/V", "Alto", "Largo", "Triple", "Garrocha",
            "Bala"}},
        {"indoorM", {
            "Marcha 5 Km", "Pentathlon"}},
        {"indoorF", {
            "Marcha 3 Km", "Pentathlon"}},
        {"otras", {
            "100"}},
        {"seniorM", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
            "3000", "5000", "10000", "20000", "1 Hora", "60 C/V", "110 C/V", "200 C/V", "300 C/V",
            "400 C/V", "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco",
            "Jabalina", "Martillo", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20000 Mts",
            "Marcha 50000 Mts", "Marcha 30 Km", "Marcha 35 Km", "Marcha 50 Km", "Marcha",
            "Posta 4x100", "Posta 4x200", "Posta 4x400", "Posta 4x800", "Posta 4x100 Mixta",
            "Posta 4x400 Mixta", "Posta 4x1500 Mixta", "Decathlon", "Pruebas Calle",
            "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
            "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Media Marathon", "Marathon",
            "Campo a Traves 4 Km", "Campo a Traves 8 Km", "Campo a Traves 10 Km",
            "Campo a Traves 12 Km", "Campo a Traves", "Carrera Montaña 12 km", "Ruta 5K",
            "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"seniorF", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
            "3000", "5000", "10000", "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V",
            "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 5 Km", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20000 Mts",
            "Marcha 1 Hora", "Marcha 2 Hora", "Marcha", "Posta 4x100", "Posta 4x200", "Posta 4x400",
            "Posta 4x100 Mixta", "Posta 4x400 Mixta", "Posta 4x1500 Mixta", "Heptathlon",
            "Decathlon", "Pruebas Calle", "Pruebas Calle 15 Km", "Pruebas Calle 20 Km",
            "Pruebas Calle 25 Km", "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Media Marathon",
            "Marathon", "Campo a Traves 4 Km", "Campo a Traves 8 Km", "Campo a Traves 10 Km",
            "Campo a Traves", "Carrera Montaña 7.2 km", "Carrera Montaña 8 km", "Ruta 5K",
            "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U20M", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
            "3000", "5000", "10000", "60 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V",
            "2000 C/Obst", "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco",
            "Jabalina", "Martillo", "Marcha 10 Km", "Marcha 10000 Mts", "Marcha 20000 Mts",
            "Marcha", "Posta 4x100", "Posta 4x400", "Posta 4x100 Mixta", "Posta 4x400 Mixta",
            "Decathlon", "Pruebas Calle", "Media Marathon", "Marathon", "Campo a Traves 8 Km",
            "Campo a Traves", "Carrera Montaña 7.2 km", "Carrera Montaña 8 km", "Ruta 5K",
            "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U20F", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
            "3000", "5000", "10000", "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V",
            "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 5 Km", "Marcha 10 Km", "Marcha", "Posta 4x100", "Posta 4x400",
            "Heptathlon", "Pruebas Calle", "Media Marathon", "Marathon", "Campo a Traves 6 Km",
            "Campo a Traves", "Carrera Montaña 4 km", "Carrera Montaña 4.8 km", "Ruta 5K",
            "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U18M", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1200", "1500", "2000", "3000",
            "5000", "60 C/V", "200 C/V", "110 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto",
            "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 10 Km",
            "Marcha", "Posta 5x80", "Posta 4x100", "Posta 4x200", "Posta 4x300", "Posta 4x400",
            "Posta Combinada", "Heptathlon", "Octathlon", "Decathlon", "Pruebas Calle",
            "Campo a Traves 4 Km", "Campo a Traves", "Carrera Montaña 4.8 km",
            "Carrera Montaña 5 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U18F", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1200", "1500", "2000", "3000",
            "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo",
            "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 5 Km", "Marcha",
            "Posta 4x100", "Posta 4x200", "Posta 4x300", "Posta 4x400", "Posta Combinada",
            "pentathlon", "Heptathlon", "Pruebas Calle", "Campo a Traves 3 Km", "Campo a Traves",
            "Carrera Montaña 2.4 km", "Carrera Montaña 3 km", "Ruta 5K", "Ruta 10K", "Ruta 21K",
            "Ruta 42K"}},
        {"U16M", {
            "60", "80", "100", "150", "200", "300", "600", "800", "1200", "2000", "2400", "1500",
            "60 C/V", "80 C/V", "100 C/V", "110 C/V", "200 C/V", "295 C/V", "300 C/V",
            "1500 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 2000 Mts", "Marcha 3 Km", "Marcha 5 Km", "Marcha", "Posta 5x80",
            "Posta 4x100", "Octathlon", "Exathlon", "Campo a Traves 2 Km", "Campo a Traves"}},
        {"U16F", {
            "60", "80", "100", "150", "200", "300", "600", "800", "1200", "1500", "2000", "2400",
            "60 C/V", "80 C/V", "100 C/V", "200 C/V", "295 C/V", "300 C/V", "1500 C/Obst", "Alto",
            "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Marcha 2000 Mts", "Marcha 3 Km", "Marcha", "Posta 5x80", "Posta 4x100", "Tetrathlon",
            "Pentathlon", "Exathlon", "Campo a Traves 2 Km", "Campo a Traves"}},
        {"U14M", {
            "50", "60", "75", "80", "150", "300", "600", "800", "1000", "1200", "60 C/V", "80 C/V",
            "100 C/V", "200 C/V", "250 C/V", "300 C/V", "Alto", "Largo", "Garrocha", "Bala",
            "Disco", "Jabalina", "Martillo", "Pelota de Beisbol", "Marcha 2 Km", "Marcha 3 Km",
            "Marcha 4 Km", "Marcha", "Posta 4x75", "Posta 4x100", "Posta 4x200", "Posta 8x80",
            "Tetrathlon", "Festithlon", "1-Triathlon", "2-Triathlon", "3-Triathlon", "4-Triathlon",
            "5-Triathlon", "6-Triathlon", "Pruebas Calle", "Campo a Traves 1.5 Km", "Campo a Traves"}},
        {"U14F", {
            "50", "60", "75", "80", "150", "300", "600", "800", "1000", "1200", "60 C/V", "80 C/V",
            "200 C/V", "250 C/V", "300 C/V", "Alto", "Largo", "Garrocha", "Bala", "Disco",
            "Martillo", "Jabalina", "Marcha 2 Km", "Marcha 3 Km", "Marcha", "Posta 4x75",
            "Posta 4x100", "Posta 4x200", "Posta 8x80", "Triathlon", "Festithlon", "1-Triathlon",
            "2-Triathlon", "3-Triathlon", "4-Triathlon", "5-Triathlon", "6-Triathlon",
            "Pruebas Calle", "Campo a Traves 1.5 Km", "Campo a Traves"}},
        {"U12M", {
            "50", "60", "80", "150", "300", "800", "1000", "60 C/V", "64 C/V", "200 C/V", "300 C/V",
            "Alto", "Largo", "Garrocha", "Pelota de Beisbol", "Martillo Adaptado", "Bala",
            "Posta 4x50", "Posta 6x50", "Pruebas Calle", "Triathlon", "Marcha"}},
        {"U12F", {
            "50", "60", "80", "150", "300", "800", "1000", "60 C/V", "64 C/V", "200 C/V", "300 C/V",
            "Alto", "Largo", "Garrocha", "Pelota de Beisbol", "Martillo Adaptado", "Bala",
            "Posta 4x50", "Posta 6x50", "Pruebas Calle", "Triathlon", "Marcha"}},
    };
    // clang-format on
    return lists;
}

} // namespace golden
