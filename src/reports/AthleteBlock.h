#pragma once

#include <QString>
#include <QVariantList>

namespace reports {

// The personal data of one athlete as the report text shows them (Rut_Inf_Atl): they head
// an athlete's marks history and stand for each athlete of a team listing. Codes are
// shown as stored, never as names.
struct AthleteData {
    QString name, key, document, documentType, sex;
    QString day, month, year;
    QString club, association, provincialFederation, nationalFederation;
    QString phone, fax, address, birthPlace, town, province, postalCode, country, email;
};

// The two layouts of the frame "[Formato del archivo]".
enum class AthleteBlockForm {
    PersonalData, // "Datos Personales": five lines and an empty one
    Summary,      // "Resumen": one line of filled columns
};

// The block of athlete `athlete` numbered `number` (the number stands between blanks and
// has no fixed width). No value is ever cut.
QString athleteDataBlock(const AthleteData& athlete, AthleteBlockForm form, int number);

// The athlete of a row of the team listing, whose columns are nombre, id_atl, Num_dni,
// Tipo_dni, sexo, Dia, Mes, Año, Club, asociacion, federacionpro, federacionnac,
// telefono, Fax, direccion, Lugar_Nacimiento, Localidad, Provincia, CP, pais, e_mail in
// that order. A Null value is empty; the year is written as a number ("0" when Null),
// a year that is no number as it is stored.
AthleteData athleteDataOfRow(const QVariantList& row);

// The athlete the athletes window shows, each value as its box shows it, the year without
// its surrounding blanks. Empty values when the window is not loaded.
AthleteData shownAthleteData();

// The block that heads an athlete's marks history: the shown athlete in "Datos
// Personales", numbered by ContReg after advancing it by one.
QString shownAthleteBlock();

} // namespace reports
