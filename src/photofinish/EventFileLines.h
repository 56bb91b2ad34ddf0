#pragma once

#include "sheets/TeamLevel.h"

#include <QString>

namespace photofinish {

// The lines of the files the photo-finish program loads: "Lynx.Evt" (an event line per
// heat, its athletes below it), "Lynx.Sch" and "Fldlynx.Sch" (a schedule line per heat)
// and "Lynx.Ppl" (a line per athlete). Every line ends in CR LF.

// The number of the n-th heat written, from 1: three characters from 1 to 9 ("001"),
// four from 10 on ("0010", "0100", "1000").
QString eventNumberText(int number);

// A heat's position in its round list, from 0: "00" .. "09", then as it stands ("10").
QString heatNumberText(int position);

// The code of a jump or throw, from the event name trimmed and in capitals: "HJ1" for a
// name ending "ALTO", "LJ1" LARGO, "TJ1" TRIPLE, "SP1" BALA, "DT1" DISCO, "JT1"
// JABALINA, "HT1" MARTILLO, "PV1" GARROCHA; empty for every other event.
QString fieldEventCode(const QString& eventName);

// Whether the heat's schedule line goes to "Fldlynx.Sch": the event name as it stands
// ends in "Garrocha", "Disco", "Martillo", "Bala", "Alto", "Largo", "Triple" or
// "Jabalina" (letter case counting); otherwise it goes to "Lynx.Sch".
bool isFieldSchedule(const QString& eventName);

// The event line: number, "1", heat number, description, and the field-event code as a
// fifth field when there is one.
QString eventLine(int number, int heatPosition, const QString& description,
                  const QString& fieldCode);
// The schedule line: number, "1", heat number, and the field-event code when there is one.
QString scheduleLine(int number, int heatPosition, const QString& fieldCode);

// What the entry row holds of an athlete (or a relay team).
struct Entrant {
    QString bib;
    QString lane; // empty where the event has no lanes
    QString name;
    QString club;
    QString association;
    QString provincialFederation;
    QString nationalFederation;
};

// The affiliation: the four codes joined by blanks, each code below the tournament's team
// level written as one blank.
QString affiliation(const Entrant& entrant, sheets::TeamLevel level);

// The athlete line below the event line: ",bib,lane,.,name,affiliation"; for throws
// (`throwPosition` > 0, the row's place in the heat from 1) ",bib,position,name,affiliation".
QString athleteLine(const Entrant& entrant, const QString& affiliationText, int throwPosition = 0);

// The people line: "bib,.,name,affiliation".
QString peopleLine(const Entrant& entrant, const QString& affiliationText);

} // namespace photofinish
