#pragma once

#include "maintenance/ForeignFile.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/LineFile.h"
#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace maintenance {

// The lists a received exchange file shows before the question: its tournaments, in the
// file's order, and its athletes, numbered in display order. Each row is held as its one
// line of text in a file of lines (platform::LineFile), so that a file of a million
// athletes costs the program a few megabytes of its own memory.

// The most rows a received file may bring in each list. The largest file the program
// sends, "Por Fecha" over several seasons, carries every athlete with an entry in them: a
// million athletes, and a few thousand tournaments a season. A file with more is refused
// before its lists are read.
inline constexpr qint64 kReceivedAthletesLimit = 1'000'000;
inline constexpr qint64 kReceivedTournamentsLimit = 100'000;
// The longest line of the received lists: a longer one is cut, its last character "…".
inline constexpr int kListLineLength = 200;

// A tournament's line (Nombre, Inicio, Fin): "NAME/start/end".
QString tournamentLine(const Row& tournament);
// An athlete's line (Nombre, Club, asociacion, federacionpro, federacionnac) at its
// position in display order: a blank, the position with one leading blank, "-", the name
// in capitals, a blank, then the four codes in capitals with nothing between them. None
// when a value is Null: that row keeps its position but gets no line.
std::optional<QString> athleteLine(qint64 position, const Row& athlete);

struct ReceivedLists {
    // The lines are kept in `folder` (the system's temporary folder when empty).
    explicit ReceivedLists(const QString& folder = {}) : tournaments(folder), athletes(folder) {}
    platform::LineFile tournaments;
    platform::LineFile athletes;
    qint64 athleteRows = 0; // the athletes' rows, those without a line included
};

// How a reading is watched and stopped; both are called on the thread that reads.
// `progress` is told what is being done (a key with its values: the reader translates
// nothing) about ten times a second at most; `cancelled` is asked between rows and while
// the engine works, and true stops the reading (Cancelled).
struct ListsControl {
    std::function<void(const shell::FilledText& status)> progress;
    std::function<bool()> cancelled;
};

struct ListsOutcome {
    enum Status { Listed, Refused, StoredTournament, NestedKeys, Cancelled };
    Status status = Refused;
    shell::FilledText reason;            // Refused: why (unless tooLong says it)
    std::optional<ValueTooLong> tooLong; // Refused: a value over its column's stored bound
    QString tournament;                  // StoredTournament: the first one, as received
    std::pair<QString, QString> keys;    // NestedKeys: the shorter and the longer key
};

// Reads the received file at `path` (the private copy) for the question: inspects it
// (ForeignFile), refuses it when a list has more rows than its bound, reads the
// tournaments in the file's order, every column of each held to its stored bound, and
// stops at the first whose key `storedKeys` holds (letter case ignored: StoredTournament),
// refuses live keys nested in a stored or another received key (NestedKeys), then reads
// the athletes in display order, every column of each held to its stored bound. A value
// over its bound comes back as the row's words (tooLong), for overBoundText to tell on
// the thread that translates.
ListsOutcome readReceivedLists(const QString& path, const QStringList& storedKeys,
                               ReceivedLists& lists, const ListsControl& control = {});

} // namespace maintenance
