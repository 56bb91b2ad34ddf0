#pragma once

#include <QString>
#include <QStringList>

namespace catalogue {

// Value of a check box of the tournament window as the event lists read it: clear,
// ticked or greyed. Some options count only when ticked, others whenever not clear.
enum class BoxValue { Clear = 0, Ticked = 1, Greyed = 2 };

// What the results window's event list depends on: its own category and sex choices
// and the current tournament's programme, options, name and country.
struct ResultsListInput {
    QString category;  // the text of the category list, Spanish ("Mayores", "U12 A", "45-49")
    QString sex;       // the text of the sex list: "M" or "F"
    QString programme; // the tournament's programme text, as stored
    BoxValue allEvents = BoxValue::Clear; // "Cargar Todas las Pruebas en los Resultados"
    BoxValue marathon = BoxValue::Clear;  // "[Marathon]"
    BoxValue indoor = BoxValue::Clear;    // "Pista cubierta"
    QString tournamentName;
    QString country; // the tournament's country code ("VEN", "ECU", ...)
};

// The Spanish event names that the results window offers, in order: the marathon
// distances of a marathon tournament first, then the indoor list of an indoor
// tournament or else the list of the chosen category and sex. Each name is offered
// when its key (category-sex-name, upper-cased) occurs in the programme, or, for
// most lists, when all events are to be loaded; a combined event brings its
// sub-events ("Decathlon-100") right after it.
QStringList resultsEventNames(const ResultsListInput& input);

} // namespace catalogue
