#pragma once

struct sqlite3;

namespace platform {

// Registers on a connection what the program's SQL relies on:
// - collation NOCASE replaced by a Unicode case folding ("Ñ" = "ñ", "Á" = "á");
// - collation DISPLAY, the order of name lists (DisplayOrder.h): ORDER BY nombre COLLATE
//   DISPLAY. Never in the file's schema, so that other tools can still read it;
// - search_contains(text, wanted) and search_begins(text, wanted), the name search of
//   SearchFold.h (accents, case and the tilde of "ñ" ignored, no wildcards), and
//   letter_begins(text, letter), the letter buttons' (the same, "ñ" its own letter);
// - like(), upper(), lower() folding the same way (like() keeps ESCAPE);
// - the old engine's Val, Year, Mid, UCase, LCase, IIf, Int and Len;
// - DateKey(text): a stored "dd/mm/yyyy" date as "yyyy-mm-dd", so that
//   ORDER BY DateKey(inicio) orders by date. Null for any other text.
// - mark_value(mark [, format [, event]]): the value of a stored mark as MarkValue.h reads
//   it (with the event's name as eventMarkValue reads it), Null for a mark without one
//   (empty, zero, a code, more groups than the format has).
//   Ordered with NULLS LAST in the event's direction (markDirection), SQL and the program
//   agree on every order and best mark.
// - event_mark_value(mark, event): the same as the event reads its marks (eventMarkReader:
//   under its own entry format, a combined event's own marks as plain numbers), where rows
//   of several events are each read by their own; event_seed_value(mark, event) reads a
//   declared seed so (seedMarkReader: the seed box's starting texts no mark).
// - best_entry(order, date, rowid), an aggregate: the rowid of the group's row of the
//   lowest order, among equal orders the earliest date (DateKey's reading, an unreadable
//   date last), then the lowest rowid; Null when every order is Null.
// Left()/Right() cannot be function names in this engine: use substr(x, 1, n) and substr(x, -n).
bool registerSqlFunctions(sqlite3* db);
// The collation DISPLAY alone, for a connection to a file from outside (whose schema may
// call nothing of the program's).
bool registerDisplayCollation(sqlite3* db);

} // namespace platform
