#pragma once

#include <QString>
#include <optional>

namespace reports {

// What the results window shows when a results report starts: the event and heat that
// "Registro actual" and "Solo series de la prueba actual" report, as the Spanish lists
// hold them, and its box "Mostrar Detalles de las Pruebas Combinadas".
struct ResultsSelection {
    QString category;
    QString sex;
    QString event;
    QString timing; // empty when the event has no timing list
    QString round;  // empty when the event has no heat list
    bool combinedDetail = false;
};

// The window that opened the report window, as the report window and the report bodies
// see it: the marks browser (mode 0), the results (1) and entries (2) windows, an
// athlete's marks history (3). The tournament and athletes windows (modes 4 and 5) hand
// over nothing. Each opener gives what it has; the defaults stand for "nothing".
class ReportSource {
public:
    virtual ~ReportSource() = default;

    // The caption the report window takes at load (mode 0: built from the browser's
    // filters; mode 3: the window's title) and, in modes 1 and 2, when a report starts
    // (the window's title `Titu` at that moment).
    virtual QString caption() const { return {}; }
    // The progress text of the report walk (Rut_Men_Form): category, sex, event...
    virtual QString progressText() const { return {}; }
    // The category (translated when the interface is not Spanish) and the sex shown.
    virtual QString category() const { return {}; }
    virtual QString sex() const { return {}; }
    // Mode 3: the athlete's data block of the title and the year of the marks history.
    virtual QString athleteBlock() const { return {}; }
    virtual QString year() const { return {}; }
    // Mode 1: the results window's selection; nothing from any other opener.
    virtual std::optional<ResultsSelection> resultsSelection() const { return std::nullopt; }
    // The opener's grid is reloaded on its current selection when the report window closes.
    virtual void reload() {}
};

} // namespace reports
