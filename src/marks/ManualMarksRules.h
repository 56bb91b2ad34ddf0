#pragma once

// The rules of the manual marks register ("Actualizar Marcas") that need no window: which
// boxes an event shows, its list query and grid widths, what the current row puts into the
// boxes, the navigation's look-ahead, the enabling of each state and the checks of the
// boxes. The window reads its controls, asks these and writes back.

#include "entries/GridCellInput.h"
#include "platform/db/SqlMatch.h"
#include "platform/text/MarkValue.h"
#include "shell/Translation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <optional>

namespace marks::manual {

// The ten event types of the register. A long or triple jump of the results window
// ("SALTO VIENTO") is a jump ("SALTO") everywhere here.
QString registerType(const QString& eventType);

// ---- The list ----

enum class ListOrder { Ascending, Descending, ByName };

// The list of one event type: its select text (columns by position, below) and its order.
//   0 mark, 1 name (the team's for relays), 2-5 club, association, provincial and national
//   federation, 6 place, 7 date (the tournament's start for combined events), 8 the type's
//   own column (wind, weight, summary or ''), 9 remark, 10 entry id_tor, 11 entry id_pru;
//   then the keys and columns of the type (keyColumns() and the *Column() helpers).
struct ListShape {
    QString select;
    ListOrder order = ListOrder::Ascending;
    bool relay = false;
};
std::optional<ListShape> listShapeOf(const QString& eventType);

// The list query: the select text, the browser's `Where` with its values, hand-entered
// marks only. Nothing for an event type outside the ten.
std::optional<platform::SqlCondition> listQuery(const QString& eventType,
                                                const platform::SqlCondition& where);

// Position of the athlete key (-1 for relays, whose four member keys are at 12-15), of the
// timing, of the distance (-1 where a type has none).
int athleteKeyColumn(const QString& eventType);
int timingColumn(const QString& eventType);
int distanceColumn(const QString& eventType);

// ---- Boxes shown ----

struct Boxes {
    bool wind = false;
    bool timing = false;
    bool distance = false;
    bool weight = false;
    bool summary = false;
    bool operator==(const Boxes&) const = default;
};
// `eventName` is the browser's event as stored ("100", "Pruebas Calle 15 Km").
Boxes boxesFor(const QString& eventType, const QString& eventName);

// ---- Grid ----

// Widths in twips by column position: 0 hides a column, -1 leaves the grid's default.
// Empty for an event type outside the ten (no width changes).
QList<int> columnWidths(const QString& eventType, const QString& eventName);

// ---- The current mark in the boxes ----

struct ShownMark {
    QString key, name, club, asociacion, federacionpro, federacionnac;
    QString place, date, mark, remark;
    std::optional<QString> timing, distance, summary, wind, weight; // nothing: box untouched
};
// What the row `values` (by position, as listQuery gives) puts into the boxes.
ShownMark shownMark(const QString& eventType, const QString& eventName, const QVariantList& values);

// Caption: the title base alone, or with " n/N" when a row is current.
QString caption(const QString& base, int position, int count);
// Title base: the browser's "Actualizar" caption, event, sex and category joined by "-".
QString titleBase(const QString& actualizar, const QString& event, const QString& sex,
                  const QString& category);

// ---- Navigation ----

struct Navigation {
    bool first = false, previous = false, next = false, last = false;
    bool operator==(const Navigation&) const = default;
};
enum class Move { Load, First, Previous, Next, Last };
struct Moved {
    int row = -1; // 0-based; -1: no row
    Navigation menus;
};
// Where a move from `row` in a list of `count` rows lands, and the menus its look-ahead
// leaves enabled (`menus` as they were before the move).
Moved move(Move how, int row, int count, Navigation menus);
// The menus of a row shown without a move (the mark just saved): a move towards either
// end is offered when there is a row that way.
Navigation menusAt(int row, int count);

// ---- States ----

enum class State { Browsing, Adding, Modifying };
struct Enabling {
    bool boxes = false;       // place, date, mark, wind, distance, remark, summary, lists, look-ups
    bool teamCodes = false;   // club, association, federations
    bool save = false;        // "Guardar"
    bool cancel = false;      // "Cancelar"
    bool pickAthlete = false; // "Buscar atleta" and its focus button
    bool add = false;         // "Agregar"
    bool modify = false;      // "Modificar" and "Eliminar"
    bool navigation = false;  // the four moves (their look-ahead refines them)
    bool search = false;      // the search button, the grid and the search box
    bool operator==(const Enabling&) const = default;
};
Enabling enablingOf(State state, bool listHasMarks, bool relay);

// ---- Set-up ----

// Implement weights the register offers for a throw: by the event name's ending
// ("Martillo", "Bala", "Disco", "Jabalina"), the category and the sex; empty otherwise.
QStringList registerWeights(const QString& event, const QString& category, const QString& sex);

// The timing keys, stored exactly so; the list shows them in this order.
const QStringList& timingKeys();
// Which timing key a stored value is (letter case ignored): its index, -1 for none.
int timingIndex(const QString& stored);

// ---- "Agregar" from the results window ----

// Positions in the results window's row of the athlete key, name, club, association,
// provincial and national federation; nothing for relays and unknown types.
std::optional<std::array<int, 6>> resultsRowColumns(const QString& eventType);

// ---- Input checks (each gives the Spanish notice of a failure, or nothing) ----

std::optional<QString> checkWind(const QString& text);
std::optional<QString> checkMark(const QString& text);
// Whether a mark has a value as its event (`eventName`, the Spanish catalogue name) reads
// its marks under its entry format `format` ("99.99", "9.99.99"; empty: no bound), so that
// rankings can place it: "1.0.55" in a 100 m, "1.75.00" in an 800 m, "15.75" in a 5 km road
// race, "10.5.", "0" or "DNF" have none.
bool fitsFormat(const QString& mark, const QString& eventName, const QString& format);

// The refusal of the mark box's text, checked on leaving the box and at "Guardar", in this
// order: a no-mark text (platform::isNoMarkText); when the user has changed the text
// (`typed`), a time of a race past its format's top as typed marks are judged
// (entries::typedMarkRefusal), a full text and a key typed past it
// (entries::overfullRefusal) and keys typed as the clock shows a time under ten minutes in a
// race of two-digit minutes (entries::zeroLeftOutRefusal, of `points`); a mark without a value
// under `format` (fitsFormat), and, typed, a field between two points shorter than the format's or
// a time lacking fields it would be misread without (entries::shortFieldRefusal). A mark of one
// whole field and its point is judged as the field (platform::withoutClosingPoint: "7." in a long
// jump), which is what is saved. Nothing for a mark that passes.
std::optional<shell::FilledText> markBoxRefusal(const QString& mark, const QString& eventName,
                                                const QString& format, bool typed,
                                                entries::Points points = entries::Points::Typed);

} // namespace marks::manual
