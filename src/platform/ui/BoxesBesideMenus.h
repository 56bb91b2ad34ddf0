#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace platform {

// The boxes of a window with menu bars whose leaving is judged by a check that may tell a
// notice (a bib that is none of the event's, an empty distance, a year whose marks cannot be
// read). Leaving such a box for another control of the window judges it at once. A menu bar
// or one of its menus taking the focus (Alt, F10, a menu opened by the keyboard or the
// mouse) leaves it unjudged: a notice told there would run inside the menu's own event
// handling, which goes on with a menu the notice has closed. The command chosen from the
// menus judges it first, as it judges a grid's open cell (`judgeForCommand`, which the
// window's commands wait for); the focus going on from the menus to another control of the
// window judges it as leaving it would; back in the box (Escape), it waits to be left.
// The focus given to a message window or another window judges nothing, as before.
class BoxesBesideMenus : public QObject {
public:
    // Judges the box as leaving it does, telling its own notices: false when it refused
    // what the box holds (the command chosen then does not run).
    using Judge = std::function<bool()>;

    explicit BoxesBesideMenus(QWidget* window);

    void add(QWidget* box, Judge judge);

    // Before a command of the window: the box the menus took the focus from, or the box that
    // has the window's focus (a bar's own item chosen by its letter moves no focus), is
    // judged. False: refused, the command does not run.
    bool judgeForCommand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    bool judge(QWidget* box);

    QWidget* m_window;
    QHash<QObject*, Judge> m_judges;
    QPointer<QWidget> m_leftForMenus; // the box the menus took the focus from, unjudged
    bool m_judging = false;
};

} // namespace platform
