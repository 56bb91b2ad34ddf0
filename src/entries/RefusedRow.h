#pragma once

#include "platform/ui/HeldRow.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QModelIndex;
class QTableView;

namespace platform {
class Recordset;
}

namespace entries {

class RefusedCell;

// A grid row whose write the database refused (another program holds the file, a full
// disk) as the grid moved off it by a key or a click. The view finishes that move once the
// handler that tried the write returns, with a current cell and a selection of its own: a
// notice told, or the current cell put back, inside the move would leave the highlight on
// one row and the keyboard or the open cell on another, and the keys typed for the athlete
// highlighted would go to the one before. So the refusal waits until the view is done with
// the key or the click; then the grid's current cell goes back to the cell left, the
// notice is told, and that cell opens again holding its text, selected, as a refused cell
// does. Meanwhile the row is neither written nor left (pending()).
//
// Keys and clicks the user gave while the program waited for the file may reach the window
// before the refusal is told, and the other program may let go meanwhile. So the refusal is
// settled before anything reaches the window, and before any command of the window runs:
// the row is written again first (without waiting: only to learn whether the file is free
// now), and a refusal that no longer holds is not told, the grid going on where the key or
// the click took it; one that still holds is told, the key or the click given before it
// going nowhere (it was meant for a row the grid never reached).
//
// Once told, the row is held (platform::HeldRow): Escape in the grid then gives back the
// row's stored values and leaves nothing pending.
class RefusedRow {
public:
    // Moves the grid's current cell under the window's own guard, so that the move writes
    // and reloads nothing.
    using MakeCurrent = std::function<void(const QModelIndex&)>;

    // What the window lends: its grid and the rows it shows, the cell it holds for
    // correcting, how it moves the current cell, what it does once the row refused has been
    // written after all (the record set follows the grid's current cell, as after a move
    // that wrote its row), and how it drops the edit of a row another program has taken away
    // since it was read, which no later try can write (told; false for any other refusal).
    struct Window {
        QTableView* grid = nullptr;
        platform::Recordset* rows = nullptr;
        RefusedCell* cell = nullptr;
        MakeCurrent makeCurrent;
        std::function<void()> goOn;
        std::function<bool()> dropGone;
    };

    RefusedRow();
    ~RefusedRow();
    RefusedRow(const RefusedRow&) = delete;
    RefusedRow& operator=(const RefusedRow&) = delete;

    // Once, as the window wires its grid.
    void attach(Window window);

    // The write of the row of `left`, the cell the grid was leaving, was refused: settled
    // once the event loop is back, or before, when a key, a click or a command comes first
    // (told with the reason the write then meets). A second refusal before then is settled
    // with the first.
    void refuse(const QModelIndex& left);
    bool pending() const { return m_left.has_value(); }

    // Settles a refusal not yet told, now: none was pending; the row has been written after
    // all (nothing told); the refusal was told, the grid back on the row and its cell open
    // again (held); or the row was gone, told, its edit dropped.
    enum class Settled { None, Written, Held, Dropped };
    Settled settle();

    // The row being edited, whose write the window has just told refused itself (a command,
    // closing), is held as one settle() told: Escape gives back its stored values. Nothing
    // when no row is being edited.
    void hold();
    // Whether a row is held: told refused, its edit still pending.
    bool held() const { return m_held.held(); }

    // The cell the grid was leaving when the write of the row `editedRow` was refused as it
    // moved from `previous` to `current`: `previous` when the move left that row, else (the
    // grid was already elsewhere) that row's cell in the column the move reached.
    static QModelIndex cellLeft(const QModelIndex& previous, const QModelIndex& current,
                                int editedRow);

private:
    class InputFirst;

    void tell(const QString& reason, int row, int column);

    struct Left {
        int row = -1;
        int column = -1;
    };
    Window m_window;
    std::optional<Left> m_left;
    std::unique_ptr<InputFirst> m_inputFirst;
    platform::HeldRow m_held;
};

} // namespace entries
