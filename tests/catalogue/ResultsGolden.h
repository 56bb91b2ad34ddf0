/*
 * Holds the expected event names as plain data behind two accessors, each returning a const
 * reference to a map built on the first call and kept until the program ends. An expected list
 * takes up to two steps: fetch the list by its group key from the first map, then replace an entry
 * that is wholly a bracketed block name with the names the second map gives for that block and
 * tag. The block's text is the key joining both maps, so it must be spelled identically in each.
 * "<vallas>" has no entry in the second map, since it stands for part of a name.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <map>

// The event lists of the results window, each whole and in the order offered when every
// event is listed, written out name by name: the tests compare the catalogue's output with
// these, never with the catalogue's own tables. Two kinds of stand-ins: "<vallas>" is the
// hurdles race of the masters age group ("110 C/V", "100 C/V" or "80 C/V"), and a name in
// angle brackets is a block of sub-events that the tournament's name chooses
// (resultsVariants: "" for an ordinary name, else the tag the name holds). The "...Switch"
// lists are the entries that the all-events switch alone brings.
namespace golden {

inline const std::map<QString, QStringList>& resultsLists()
{
    // clang-format off
    static const std::map<QString, QStringList> lists = {
        {"marathon", {
            "2 kms Marathon", "3 kms Marathon", "4 kms Marathon", "5 kms Marathon",
            "6 kms Marathon", "7 kms Marathon", "8 kms Marathon", "10 kms Marathon",
            "15 kms Marathon", "21 kms Marathon", "25 kms Marathon", "30 kms Marathon",
            "42 kms Marathon"}},
        {"seniorM", {
            "60", "80", "100", "150", "200", "300", "400", "600", "800", "1000", "1500", "1 Milla",
            "2000", "3000", "5000", "10000", "20000", "1 Hora", "60 C/V", "110 C/V", "200 C/V",
            "300 C/V", "400 C/V", "3000 C/Obst", "2000 C/Obst", "Alto", "Largo", "Triple",
            "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Marcha 10 Km", "Marcha 15 Km",
            "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 20000 Mts", "Marcha 20 Km",
            "Marcha 30 Km", "Marcha 35 Km", "Marcha 50 Km", "Marcha", "Posta 4x100 Mixta",
            "Posta 4x100", "Posta 4x200", "Posta 4x1500 Mixta", "Posta 4x400", "Posta 4x400 Mixta",
            "Posta 4x800", "Decathlon", "Decathlon-100", "Decathlon-Largo", "Decathlon-Bala",
            "Decathlon-Alto", "Decathlon-400", "Decathlon-110 C/V", "Decathlon-Disco",
            "Decathlon-Garrocha", "Decathlon-Jabalina", "Decathlon-1500", "Pruebas Calle",
            "Pruebas Calle 15 Km", "Pruebas Calle 20 Km", "Pruebas Calle 25 Km",
            "Pruebas Calle 30 Km", "Pruebas Calle 100 Km", "Media Marathon", "Marathon",
            "Campo a Traves 4 Km", "Campo a Traves 6 Km", "Campo a Traves 1.2 Km",
            "Campo a Traves 8 Km", "Campo a Traves 10 Km", "Campo a Traves 12 Km", "Campo a Traves",
            "Carrera Montaña 12 km", "Carrera Montaña 15 km", "1Hs en Pista", "20Km en Pista",
            "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic",
            "Short trail", "Long trail"}},
        {"seniorF", {
            "60", "80", "100", "150", "200", "300", "400", "600", "800", "1000", "1500", "1 Milla",
            "2000", "3000", "5000", "10000", "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V",
            "3000 C/Obst", "2000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco",
            "Jabalina", "Martillo", "Marcha 5 Km", "Marcha 10 Km", "Marcha 15 Km", "Marcha 20 Km",
            "Marcha 35 Km", "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha 20000 Mts",
            "Marcha 1 Hora", "Marcha 2 Hora", "Marcha", "Posta 4x100 Mixta", "Posta 4x800",
            "Posta 4x100", "Posta 4x200", "Posta 4x1500 Mixta", "Posta 4x400", "Heptathlon",
            "Heptathlon-100 C/V", "Heptathlon-Alto", "Heptathlon-Bala", "Heptathlon-200",
            "Heptathlon-Largo", "Heptathlon-Jabalina", "Heptathlon-800", "Decathlon",
            "Decathlon-100", "Decathlon-Disco", "Decathlon-Garrocha", "Decathlon-Jabalina",
            "Decathlon-400", "Decathlon-100 C/V", "Decathlon-Largo", "Decathlon-Bala",
            "Decathlon-Alto", "Decathlon-1500", "Pruebas Calle", "Pruebas Calle 15 Km",
            "Pruebas Calle 20 Km", "Pruebas Calle 25 Km", "Pruebas Calle 30 Km",
            "Pruebas Calle 100 Km", "Media Marathon", "Marathon", "Campo a Traves 4 Km",
            "Campo a Traves 6 Km", "Campo a Traves 8 Km", "Campo a Traves 10 Km",
            "Campo a Traves 12 Km", "Campo a Traves", "Carrera Montaña 7.2 km",
            "Carrera Montaña 8 km", "Carrera Montaña 15 km", "1Hs en Pista", "20Km en Pista",
            "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic",
            "Short trail", "Long trail"}},
        {"mastersM", {
            "100", "200", "400", "800", "1500", "1 Milla", "3000", "5000", "10000", "80 C/V",
            "100 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "3000 C/Obst",
            "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Martelete", "Posta 4x100", "Posta 4x400", "Posta 4x400 Mixta", "Posta 4x800",
            "Posta 4x1500", "Marcha 3000 Mts", "Marcha 5000 Mts", "Decathlon", "Decathlon-100",
            "Decathlon-Largo", "Decathlon-Bala", "Decathlon-Alto", "Decathlon-400",
            "Decathlon-<vallas>", "Decathlon-Disco", "Decathlon-Garrocha", "Decathlon-Jabalina",
            "Decathlon-1500", "Pentathlon", "Pentathlon-Largo", "Pentathlon-Jabalina",
            "Pentathlon-200", "Pentathlon-Disco", "Pentathlon-1500", "Pentathlon Lan.",
            "Pentathlon Lan.-Martillo", "Pentathlon Lan.-Bala", "Pentathlon Lan.-Disco",
            "Pentathlon Lan.-Jabalina", "Pentathlon Lan.-Martelete", "Ruta 10K"}},
        {"mastersF", {
            "100", "200", "400", "800", "1500", "1 Milla", "3000", "5000", "10000", "80 C/V",
            "100 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo",
            "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo", "Martelete",
            "Posta 4x100", "Posta 4x400", "Posta 4x400 Mixta", "Posta 4x800", "Posta 4x1500",
            "Marcha 3000 Mts", "Marcha 5000 Mts", "Decathlon", "Decathlon-100", "Decathlon-Largo",
            "Decathlon-Bala", "Decathlon-Alto", "Decathlon-400", "Decathlon-<vallas>",
            "Decathlon-Disco", "Decathlon-Garrocha", "Decathlon-Jabalina", "Decathlon-1500",
            "Heptathlon", "Heptathlon-<vallas>", "Heptathlon-Alto", "Heptathlon-Bala",
            "Heptathlon-200", "Heptathlon-Largo", "Heptathlon-Jabalina", "Heptathlon-800",
            "Pentathlon", "Pentathlon-<vallas>", "Pentathlon-Alto", "Pentathlon-Bala",
            "Pentathlon-Largo", "Pentathlon-800", "Pentathlon Lan.", "Pentathlon Lan.-Martillo",
            "Pentathlon Lan.-Bala", "Pentathlon Lan.-Disco", "Pentathlon Lan.-Jabalina",
            "Pentathlon Lan.-Martelete", "Ruta 10K"}},
        {"U20M", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
            "3000", "5000", "10000", "60 C/V", "110 C/V", "200 C/V", "300 C/V", "400 C/V",
            "2000 C/Obst", "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco",
            "Jabalina", "Martillo", "Marcha 10 Km", "Marcha 20 Km", "Marcha 5000 Mts",
            "Marcha 10000 Mts", "Marcha 20000 Mts", "Marcha", "Posta 4x100 Mixta",
            "Posta 4x400 Mixta", "Posta 4x100", "Posta 4x400", "Decathlon", "Decathlon-100",
            "Decathlon-Largo", "Decathlon-Bala", "Decathlon-Alto", "Decathlon-400",
            "Decathlon-110 C/V", "Decathlon-Disco", "Decathlon-Garrocha", "Decathlon-Jabalina",
            "Decathlon-1500", "Pruebas Calle", "Media Marathon", "Marathon", "Campo a Traves 8 Km",
            "Campo a Traves", "Carrera Montaña 8 km", "Carrera Montaña 7 km", "Ruta 5K", "Ruta 10K",
            "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic", "Short trail", "Long trail"}},
        {"U20F", {
            "60", "80", "100", "150", "200", "300", "400", "800", "1000", "1500", "1 Milla", "2000",
            "3000", "5000", "10000", "60 C/V", "100 C/V", "200 C/V", "300 C/V", "400 C/V",
            "3000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 5 Km", "Marcha 10 Km", "Marcha 20 Km", "Marcha 5000 Mts",
            "Marcha 10000 Mts", "Marcha 20000 Mts", "Marcha", "Posta 4x100 Mixta",
            "Posta 4x400 Mixta", "Posta 4x100", "Posta 4x400", "Heptathlon", "Heptathlon-100 C/V",
            "Heptathlon-Alto", "Heptathlon-Bala", "Heptathlon-200", "Heptathlon-Largo",
            "Heptathlon-Jabalina", "Heptathlon-800", "Pruebas Calle", "Media Marathon", "Marathon",
            "Campo a Traves 6 Km", "Campo a Traves", "Carrera Montaña 4 km", "Carrera Montaña 7 km",
            "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K", "Km Vertical", "Trail Classic",
            "Short trail", "Long trail"}},
        {"U18M", {
            "60", "80", "100", "150", "200", "300", "400", "600", "800", "1200", "1500", "1 Milla",
            "2000", "3000", "5000", "60 C/V", "80 C/V", "100 C/V", "110 C/V", "200 C/V", "295 C/V",
            "300 C/V", "400 C/V", "2000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala",
            "Disco", "Jabalina", "Martillo", "Marcha 2 Km", "Marcha 4 Km", "Marcha 5 Km",
            "Marcha 10 Km", "Marcha 5000 Mts", "Marcha 10000 Mts", "Marcha", "Posta 5x80",
            "Posta 4x100 Mixta", "Posta 4x100", "Posta 4x200", "Posta 4x300", "Posta 4x400 Mixta",
            "Posta 4x400", "Posta 8x300 Mixta", "Posta 8x100", "Posta Combinada", "Octathlon",
            "Octathlon-100", "Octathlon-Largo", "Octathlon-Bala", "Octathlon-400",
            "Octathlon-110 C/V", "Octathlon-Alto", "Octathlon-Jabalina", "Octathlon-1000",
            "Decathlon", "Decathlon-100", "Decathlon-Largo", "Decathlon-Bala", "Decathlon-Alto",
            "Decathlon-400", "Decathlon-110 C/V", "Decathlon-Disco", "Decathlon-Garrocha",
            "Decathlon-Jabalina", "Decathlon-1500", "Tetrathlon", "Tetrathlon-80 C/V",
            "Tetrathlon-Largo", "Tetrathlon-Alto", "Tetrathlon-Bala", "Hexathlon",
            "<U18 M Hexathlon>", "Heptathlon", "Heptathlon-100 C/V", "Heptathlon-Alto",
            "Heptathlon-Bala", "Heptathlon-200", "Heptathlon-Largo", "Heptathlon-Jabalina",
            "Heptathlon-800", "Pruebas Calle", "Campo a Traves 4 Km", "Campo a Traves 6 Km",
            "Campo a Traves", "Carrera Montaña 5 km", "Carrera Montaña 7.2 km", "Ruta 5K",
            "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U18F", {
            "60", "80", "100", "150", "200", "300", "400", "600", "800", "1200", "1500", "1 Milla",
            "2000", "3000", "60 C/V", "80 C/V", "100 C/V", "200 C/V", "295 C/V", "300 C/V",
            "400 C/V", "2000 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco",
            "Jabalina", "Martillo", "Marcha 2 Km", "Marcha 3000 Mts", "Marcha 5000 Mts",
            "Marcha 5 Km", "Marcha", "Posta 5x80", "Posta 4x100 Mixta", "Posta 4x100",
            "Posta 4x200", "Posta 4x300", "Posta 4x400 Mixta", "Posta 4x400", "Posta 8x300 Mixta",
            "Posta 8x100", "Posta Combinada", "Heptathlon", "Heptathlon-100 C/V", "Heptathlon-Alto",
            "Heptathlon-Bala", "Heptathlon-200", "Heptathlon-Largo", "Heptathlon-Jabalina",
            "Heptathlon-800", "Hexathlon", "Hexathlon-100 C/V", "Hexathlon-Alto", "Hexathlon-Bala",
            "Hexathlon-Largo", "Hexathlon-Jabalina", "Hexathlon-800", "Tetrathlon",
            "Tetrathlon-80 C/V", "Tetrathlon-Largo", "Tetrathlon-Alto", "Tetrathlon-Bala",
            "Pentathlon", "Pentathlon-80 C/V", "Pentathlon-Bala", "Pentathlon-Alto",
            "Pentathlon-Largo", "Pentathlon-600", "Pruebas Calle", "Campo a Traves 3 Km",
            "Campo a Traves", "Campo a Traves 4 Km", "Carrera Montaña 3 km",
            "Carrera Montaña 4.8 km", "Ruta 5K", "Ruta 10K", "Ruta 21K", "Ruta 42K"}},
        {"U16M", {
            "60", "80", "100", "150", "200", "300", "600", "800", "1000", "1200", "1500", "2000",
            "2400", "3000", "60 C/V", "80 C/V", "100 C/V", "110 C/V", "200 C/V", "295 C/V",
            "300 C/V", "1500 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco",
            "Jabalina", "Martillo", "Marcha 2 Km", "Marcha 3 Km", "Marcha 4 Km", "Marcha 2000 Mts",
            "Marcha 5000 Mts", "Marcha 5 Km", "Marcha", "Posta 5x80", "Posta 5x80 Combinada",
            "Posta 4x100 Mixta", "Posta 4x100", "Posta 4x300", "Posta combinada",
            "Posta 8x200 Mixta", "Exathlon", "<U16 M Exathlon>", "Pentathlon", "Pentathlon-80 C/V",
            "Pentathlon-Bala", "Pentathlon-Alto", "Pentathlon-Largo", "Pentathlon-600", "2Exathlon",
            "2Exathlon-100 C/V", "2Exathlon-Largo", "2Exathlon-Bala", "2Exathlon-Alto",
            "2Exathlon-Jabalina", "2Exathlon-800", "Octathlon", "Octathlon-80", "Octathlon-Largo",
            "Octathlon-Bala", "Octathlon-Alto", "Octathlon-110 C/V", "Octathlon-Garrocha",
            "Octathlon-Jabalina", "Octathlon-1000", "3Exathlon", "3Exathlon-80 C/V",
            "3Exathlon-Largo", "3Exathlon-Bala", "3Exathlon-Alto", "3Exathlon-Jabalina",
            "3Exathlon-800", "Campo a Traves 2 Km", "Campo a Traves 3 Km", "Campo a Traves",
            "Carrera Montaña 4.8 km"}},
        {"U16F", {
            "60", "80", "100", "150", "200", "300", "600", "800", "1000", "1200", "1500", "2000",
            "2400", "3000", "60 C/V", "80 C/V", "100 C/V", "200 C/V", "295 C/V", "300 C/V",
            "1500 C/Obst", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina",
            "Martillo", "Marcha 2000 Mts", "Marcha 3000 Mts", "Marcha 3 Km", "Marcha 2 Km",
            "Marcha", "Posta 5x80", "Posta 5x80 Combinada", "Posta 4x100 Mixta", "Posta 4x100",
            "Posta 4x300", "Posta combinada", "Posta 8x200 Mixta", "Tetrathlon",
            "Tetrathlon-80 C/V", "Tetrathlon-Alto", "Tetrathlon-Bala", "Tetrathlon-Largo",
            "Pentathlon", "Pentathlon-80 C/V", "Pentathlon-Bala", "Pentathlon-Alto",
            "Pentathlon-Largo", "Pentathlon-600", "Exathlon", "<U16 F Exathlon>",
            "Campo a Traves 2 Km", "Campo a Traves 2.5 Km", "Campo a Traves 3 Km", "Campo a Traves",
            "Carrera Montaña 2.4 km"}},
        {"U14MVEN", {
            "80", "150", "300", "500", "600", "2000", "Posta 5x80", "Posta 4x300", "Alto", "Largo",
            "Triple", "Garrocha", "Bala", "Disco", "Martillo", "Hexathlon", "Hexathlon-80",
            "Hexathlon-Bala", "Hexathlon-Alto", "Hexathlon-80 C/V", "Hexathlon-Largo",
            "Hexathlon-Jabalina"}},
        {"U14MECU", {
            "60", "150", "Marcha 3 Km", "Alto", "Largo", "Triple", "Bala", "Pelota de Beisbol",
            "60 C/V", "Tetrathlon", "Tetrathlon-60 C/V", "Tetrathlon-Alto", "Tetrathlon-Bala",
            "Tetrathlon-Largo", "Posta 4x60", "Marcha 1600 Mts"}},
        {"U14M", {
            "50", "60", "75", "80", "150", "300", "500", "600", "800", "1200", "2000", "60 C/V",
            "75 C/V", "80 C/V", "1000 C/Obst", "100 C/V", "200 C/V", "250 C/V", "300 C/V", "Alto",
            "Largo", "Triple", "Garrocha", "Bala", "Disco", "Jabalina", "Martillo",
            "Pelota de Beisbol", "Marcha 2 Km", "Marcha 3 Km", "Marcha 1500 Mts", "Marcha 4000 Mts",
            "Marcha 4 Km", "Marcha", "Posta 4x75", "Posta 5x80", "Posta 5x80 Combinada",
            "Posta 8x80", "Posta 4x100", "Posta 4x200", "Tetrathlon", "Tetrathlon-80",
            "Tetrathlon-Largo", "Tetrathlon-Bala", "Tetrathlon-Alto", "Festithlon", "Festithlon-80",
            "Festithlon-150", "Festithlon-1200", "Festithlon-80 C/V", "Festithlon-Largo",
            "Festithlon-Alto", "Festithlon-Garrocha", "Festithlon-Bala", "Festithlon-Disco",
            "Festithlon-Martillo", "Festithlon-Jabalina", "Festithlon-Marcha 4000 Mts", "Exathlon",
            "<U14 M Exathlon>", "Pruebas Calle", "Campo a Traves 1.2 Km", "Campo a Traves 2 Km",
            "Campo a Traves", "1-Triathlon", "1-Triathlon-Bala", "1-Triathlon-Alto",
            "1-Triathlon-80 C/V", "2-Triathlon", "2-Triathlon-Bala", "2-Triathlon-Largo",
            "2-Triathlon-Martillo", "3-Triathlon", "3-Triathlon-80", "3-Triathlon-Jabalina",
            "3-Triathlon-1200", "4-Triathlon", "4-Triathlon-80", "4-Triathlon-Largo",
            "4-Triathlon-Marcha 2.6 Km", "5-Triathlon", "5-Triathlon-80", "5-Triathlon-Alto",
            "5-Triathlon-Disco", "6-Triathlon", "6-Triathlon-80", "6-Triathlon-Bala",
            "6-Triathlon-Garrocha"}},
        {"U14FVEN", {
            "80", "150", "300", "600", "1000", "Posta 5x80", "Posta 4x300", "Alto", "Largo",
            "Triple", "Garrocha", "Bala", "Disco", "Martillo", "Hexathlon", "Hexathlon-80 C/V",
            "Hexathlon-Alto", "Hexathlon-Bala", "Hexathlon-Jabalina", "Hexathlon-Largo",
            "Hexathlon-1000", "Pentathlon", "Pentathlon-80 C/V", "Pentathlon-Alto",
            "Pentathlon-Bala", "Pentathlon-Largo", "Pentathlon-800"}},
        {"U14FECU", {
            "60", "150", "Marcha 3 Km", "Alto", "Largo", "Triple", "Bala", "Pelota de Beisbol",
            "60 C/V", "Tetrathlon", "Tetrathlon-60 C/V", "Tetrathlon-Alto", "Tetrathlon-Bala",
            "Tetrathlon-Largo", "Posta 4x60", "Marcha 1600 Mts"}},
        {"U14F", {
            "50", "60", "75", "80", "150", "300", "500", "600", "800", "1000", "1200", "2000",
            "60 C/V", "75 C/V", "80 C/V", "1000 C/Obst", "200 C/V", "250 C/V", "300 C/V", "Alto",
            "Largo", "Triple", "Garrocha", "Bala", "Martillo", "Jabalina", "Disco",
            "Pelota de Beisbol", "Marcha 2 Km", "Marcha 1500 Mts", "Marcha 3000 Mts", "Marcha 3 Km",
            "Marcha", "Posta 4x75", "Posta 5x80", "Posta 8x80", "Posta 5x80 Combinada",
            "Posta 4x100", "Posta 4x200", "Triathlon", "Triathlon-80", "Triathlon-Largo",
            "Triathlon-Bala", "Festithlon", "Festithlon-80", "Festithlon-150", "Festithlon-1200",
            "Festithlon-80 C/V", "Festithlon-Largo", "Festithlon-Alto", "Festithlon-Garrocha",
            "Festithlon-Bala", "Festithlon-Disco", "Festithlon-Martillo", "Festithlon-Jabalina",
            "Festithlon-Marcha 3 Km", "Pentathlon", "<U14 F Pentathlon>", "Hexathlon",
            "Hexathlon-100 C/V", "Hexathlon-Alto", "Hexathlon-Bala", "Hexathlon-Jabalina",
            "Hexathlon-Largo", "Hexathlon-800", "Pruebas Calle", "Campo a Traves 1.2 Km",
            "Campo a Traves 2 Km", "Campo a Traves", "1-Triathlon", "1-Triathlon-Bala",
            "1-Triathlon-Alto", "1-Triathlon-80 C/V", "2-Triathlon", "2-Triathlon-Bala",
            "2-Triathlon-Largo", "2-Triathlon-Martillo", "3-Triathlon", "3-Triathlon-80",
            "3-Triathlon-Jabalina", "3-Triathlon-1200", "4-Triathlon", "4-Triathlon-80",
            "4-Triathlon-Largo", "4-Triathlon-Marcha 2.6 Km", "5-Triathlon", "5-Triathlon-80",
            "5-Triathlon-Alto", "5-Triathlon-Disco", "6-Triathlon", "6-Triathlon-80",
            "6-Triathlon-Bala", "6-Triathlon-Garrocha"}},
        {"U12M", {
            "50", "60", "80", "150", "600", "800", "300", "1000", "60 C/V", "64 C/V", "200 C/V",
            "300 C/V", "Alto", "Largo", "Garrocha", "Pelota de Beisbol", "Martillo Adaptado",
            "Bala", "Posta 4x50", "Posta 6x50", "Posta 8x60 Mixta", "Pruebas Calle",
            "Campo a Traves 1.2 Km", "Triathlon", "Triathlon-60", "Triathlon-Largo",
            "Triathlon-Pelota de Beisbol", "Marcha", "1-Triathlon", "1-Triathlon-60",
            "1-Triathlon-Alto", "1-Triathlon-Martillo Adaptado", "2-Triathlon", "2-Triathlon-60",
            "2-Triathlon-Largo", "2-Triathlon-Pelota de Beisbol", "3-Triathlon",
            "3-Triathlon-Largo", "3-Triathlon-Alto", "3-Triathlon-Pelota de Beisbol",
            "3-Triathlon-Martillo Adaptado", "3-Triathlon-1000", "4-Triathlon",
            "4-Triathlon-60 C/V", "4-Triathlon-Largo", "4-Triathlon-Martillo Adaptado"}},
        {"U12MECU", {
            "60", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol", "Triathlon",
            "Triathlon-50", "Triathlon-Pelota de Beisbol", "Triathlon-Largo", "Posta 4x50",
            "Posta 6x50"}},
        {"U12F", {
            "50", "60", "80", "150", "600", "800", "300", "1000", "60 C/V", "64 C/V", "200 C/V",
            "300 C/V", "Alto", "Largo", "Garrocha", "Pelota de Beisbol", "Martillo Adaptado",
            "Bala", "Posta 4x50", "Posta 6x50", "Posta 8x60 Mixta", "Triathlon", "Triathlon-60",
            "Triathlon-Largo", "Triathlon-Pelota de Beisbol", "Pruebas Calle",
            "Campo a Traves 1.2 Km", "Marcha", "1-Triathlon", "1-Triathlon-60", "1-Triathlon-Alto",
            "1-Triathlon-Martillo Adaptado", "2-Triathlon", "2-Triathlon-60", "2-Triathlon-Largo",
            "2-Triathlon-Pelota de Beisbol", "3-Triathlon", "3-Triathlon-Largo", "3-Triathlon-Alto",
            "3-Triathlon-Pelota de Beisbol", "3-Triathlon-Martillo Adaptado", "3-Triathlon-1000",
            "4-Triathlon", "4-Triathlon-60 C/V", "4-Triathlon-Largo",
            "4-Triathlon-Martillo Adaptado"}},
        {"U12FECU", {
            "60", "1200", "2000 C/V", "50 C/V", "Alto", "Largo", "Pelota de Beisbol", "Triathlon",
            "Triathlon-50", "Triathlon-Pelota de Beisbol", "Triathlon-Largo", "Posta 4x50"}},
        {"U12AM", {
            "Pentathlon", "Pentathlon-60", "Pentathlon-Largo", "Pentathlon-Pelota de Beisbol",
            "Pentathlon-Alto", "Pentathlon-1000"}},
        {"U12AF", {
            "Pentathlon", "Pentathlon-60", "Pentathlon-Largo", "Pentathlon-Pelota de Beisbol",
            "Pentathlon-Alto", "Pentathlon-800"}},
        {"U12BM", {
            "Hexathlon", "Hexathlon-80", "Hexathlon-Largo", "Hexathlon-Bala", "Hexathlon-80 C/V",
            "Hexathlon-Alto", "Hexathlon-1000"}},
        {"U12BF", {
            "Hexathlon", "Hexathlon-80", "Hexathlon-Largo", "Hexathlon-Bala", "Hexathlon-60 C/V",
            "Hexathlon-Alto", "Hexathlon-800"}},
        {"indoorM", {
            "50", "60", "200", "300", "400", "600", "800", "1000", "1500", "2000", "3000", "5000",
            "50 C/V", "60 C/V", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Posta 4x400",
            "Marcha 5 Km", "Pentathlon", "Pentathlon-60 C/V", "Pentathlon-Largo", "Pentathlon-Bala",
            "Pentathlon-Alto", "Pentathlon-1000", "Heptathlon", "Heptathlon-60", "Heptathlon-Largo",
            "Heptathlon-Bala", "Heptathlon-Alto", "Heptathlon-60 C/V", "Heptathlon-Garrocha",
            "Heptathlon-1000"}},
        {"indoorF", {
            "50", "60", "200", "300", "400", "600", "800", "1000", "1500", "2000", "3000", "5000",
            "50 C/V", "60 C/V", "Alto", "Largo", "Triple", "Garrocha", "Bala", "Posta 4x400",
            "Marcha 3 Km", "Pentathlon", "Pentathlon-60 C/V", "Pentathlon-Alto", "Pentathlon-Bala",
            "Pentathlon-Largo", "Pentathlon-800"}},
        {"U14MSwitch", {
            "Posta 5x80 Combinada", "Posta 8x80", "Campo a Traves 1.2 Km"}},
        {"U14FSwitch", {
            "Posta 8x80", "Posta 5x80 Combinada", "Campo a Traves 1.2 Km"}},
        {"U12Switch", {
            "Campo a Traves 1.2 Km"}},
    };
    // clang-format on
    return lists;
}

// Maps block name, then tag, to the sub-events that take the block's place; the parent event stays
// in the main list just before it. For U14M, "Exathlon" is followed by "Exathlon-80",
// "Exathlon-Bala" and so on under "", but by "Exathlon-100 C/V", "Exathlon-Largo" and so on under
// "DUDAZ". A tag may swap one race, as "RUROZ2017" turns "Exathlon-600" into "Exathlon-800", or
// change the order too, so each list is written whole. Blocks don't share all tags: "<U16 F
// Exathlon>" has no "DUDAZ" key, and the map doesn't fall back to "" by itself.
inline const std::map<QString, std::map<QString, QStringList>>& resultsVariants()
{
    // clang-format off
    static const std::map<QString, std::map<QString, QStringList>> variants = {
        {"<U18 M Hexathlon>", {
            {"", {"Hexathlon-Largo", "Hexathlon-Alto", "Hexathlon-80 C/V", "Hexathlon-Bala", "Hexathlon-Jabalina",
                "Hexathlon-800"}},
            {"DUDAZ", {"Hexathlon-Largo", "Hexathlon-Alto", "Hexathlon-100 C/V", "Hexathlon-Bala", "Hexathlon-Jabalina",
                "Hexathlon-800"}},
        }},
        {"<U16 M Exathlon>", {
            {"", {"Exathlon-800", "Exathlon-Largo", "Exathlon-Bala", "Exathlon-80 C/V", "Exathlon-Alto",
                "Exathlon-Jabalina"}},
            {"DUDAZ", {"Exathlon-800", "Exathlon-Largo", "Exathlon-Bala", "Exathlon-100 C/V", "Exathlon-Alto",
                "Exathlon-Jabalina"}},
        }},
        {"<U16 F Exathlon>", {
            {"", {"Exathlon-80 C/V", "Exathlon-Alto", "Exathlon-Bala", "Exathlon-Largo", "Exathlon-Jabalina",
                "Exathlon-600"}},
            {"RUROZ2017", {"Exathlon-80 C/V", "Exathlon-Alto", "Exathlon-Bala", "Exathlon-Largo", "Exathlon-Jabalina",
                "Exathlon-800"}},
        }},
        {"<U14 M Exathlon>", {
            {"", {"Exathlon-80", "Exathlon-Bala", "Exathlon-Alto", "Exathlon-80 C/V", "Exathlon-Largo",
                "Exathlon-Jabalina"}},
            {"DUDAZ", {"Exathlon-100 C/V", "Exathlon-Largo", "Exathlon-Bala", "Exathlon-Alto", "Exathlon-Jabalina",
                "Exathlon-800"}},
        }},
        {"<U14 F Pentathlon>", {
            {"", {"Pentathlon-80", "Pentathlon-Bala", "Pentathlon-Alto", "Pentathlon-Largo", "Pentathlon-Jabalina"}},
            {"DUDAZ", {"Pentathlon-80 C/V", "Pentathlon-Bala", "Pentathlon-Alto", "Pentathlon-Largo", "Pentathlon-600"}},
        }},
    };
    // clang-format on
    return variants;
}

} // namespace golden
