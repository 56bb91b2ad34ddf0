#pragma once

namespace entries {

class FormIns;

// Registers the tournament window's "Inscripciones" (F1) and "Crear" (F3): the entries
// window of the current tournament in the entries context, which with "Crear" rebuilds
// the tournament's programme and closes by itself.
void registerWindows();

// Registers the entries window's own commands: the athletes window as picker ("Atletas",
// "Nuevo Atleta", the menu "Atleta", the hidden "Command1", "Modificar atleta"), the entry
// ("Inscribir", "<< Inscribir atleta >>") and the bibs (the last number, "Asignar
// Numeros"); registerWindows does too.
void registerEntryCommands();

// Loads the entries window for the current tournament in the context FormMen().AuxPos
// holds and shows it modally; returns when it has closed.
void openEntriesWindow();

// Rut_CmdIns of the results side: the entries window in the results context (FormMen()
// .AuxPos becomes 1) on the event the registered ResultsLink shows, its grid loaded, its
// "Informes" disabled and its relay mode set, shown modally.
void openEntriesFromResults();

// The entries window while it is open; nullptr otherwise.
FormIns* openFormIns();

} // namespace entries
