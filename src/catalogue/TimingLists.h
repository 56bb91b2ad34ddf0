#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace catalogue {

// The entries window's controls that its timing decision sets.
struct EntriesTimingControls {
    QComboBox& List_Crono;      // timing methods, Spanish keys
    QWidget& Cronol;            // its label "Cronometro"
    QComboBox& List_Crono_Trad; // translated twin, used in a translated interface
    QWidget& List_P_C;          // walk kind and its label
    QWidget& L_T_P;
    QWidget& L_D; // distance label and box
    QLineEdit& TxtDis;
};

// The marks browser's timing controls.
struct MarksTimingControls {
    QComboBox& List_Crono;
    QWidget& Cronol;
    QComboBox& List_Crono_Trad;
};

// Sets up the entries window's timing list for the event `eventName` (the text of its
// event list). A timed event shows the list with both methods and the tournament's method
// (`tournamentTiming`, the text of the tournament's timing list) as its text; any other
// event hides it and leaves it empty. The walk and road boxes are hidden and the distance
// emptied in every case; the grid loader shows them again where they apply.
void Rut_Tip_Pru_Ins(const EntriesTimingControls& controls, const QString& eventName,
                     const QString& tournamentTiming);

// Sets up the marks browser's timing list for the event `eventName`: a timed event shows
// it with both methods and "Electronico" as its text; any other event hides it, keeping its
// items and text.
void Rut_Tip_Pru_DetMar(const MarksTimingControls& controls, const QString& eventName);

} // namespace catalogue
