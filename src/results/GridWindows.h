#pragma once

#include "results/AttemptRows.h"

#include <QString>
#include <functional>
#include <optional>

class QAction;
class QDialog;
class QMenuBar;

namespace results {

class FormRes;

// What the small windows opened over the results grid share: the attempt sequences, the
// bar heights and the marks by bib.

// Tells that an attempt window could not read the athlete's sequence: `error`, or when
// there is none, that he is not entered in the heat.
void sayUnreadSequence(const QString& error);

// Names and captions one of these windows, gives it a fixed border without maximize box,
// and has Enter move the focus on as Tab does.
void setUpWindow(QDialog& window, const char* name, const QString& caption);

// Shows `window` modally over the results window, once the grid's pending edits are saved
// (saveGridEdits) and `load` has found something to show. False when it was not shown.
bool execOverGrid(FormRes& results, QDialog& window, const std::function<bool()>& load);

// Before such a window works on the grid's rows: the cell being typed and the current
// row's pending change are saved. False, told, when the save is refused.
bool saveGridEdits(FormRes& results);

// The entry row of the grid's current athlete; nothing when the grid has no current row.
std::optional<EntryRowKey> currentEntryRow(FormRes& results);

// Whether the results window's event is a sub-event of a combined event, whose new marks
// are scored again.
bool showsSubEvent(const FormRes& results);

// The window's menu bar with its only item "[Ayuda]", which opens the help on `topic`.
QAction* addHelpMenu(QDialog& window, QMenuBar*& bar, const QString& topic);

// Reloads the grid so that it shows what was written beside it (by a window over it, an
// import, another path): its rows are read afresh (Rut_CmdReLo), a road race's too, whose
// rows another choice only filters again. A failing reload is told.
void reloadGrid(FormRes& results);

} // namespace results
