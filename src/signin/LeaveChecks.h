#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace signin {

// Checks that run when the focus is about to leave a box for another control of the same
// window. A refusal has shown its notice; the focus goes back to the box. Choosing a menu
// item moves no focus, so it runs no check; a menu bar taking the focus (F10, Alt) is no
// leaving either, until the focus goes on from it to another control.
class LeaveChecks : public QObject {
    Q_OBJECT
public:
    using Check = std::function<bool()>;

    explicit LeaveChecks(QWidget* window);

    void onLeave(QWidget* box, Check check);
    // Runs when the box gains the focus (selecting its text, say).
    void onEnter(QWidget* box, std::function<void()> action);

    // Runs the check of `box` as leaving it does; false when refused.
    bool leave(QWidget* box);
    // Puts the focus into `box` for the window itself: the box left runs no check, and `box`
    // is entered (its action runs once) whether or not it had the focus already.
    void moveFocus(QWidget* box);
    // The last check that ran refused (a button pressed at that moment does not act).
    bool refused() const { return m_refused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    QWidget* guardedBox(QWidget* widget) const;

    QWidget* m_window;
    QHash<QWidget*, Check> m_checks;
    QPointer<QWidget> m_leftForBar; // the box a menu bar took the focus from, unjudged
    QHash<QObject*, std::function<void()>> m_entries;
    bool m_running = false; // no leave check while a check runs or the window moves focus
    bool m_quiet = false;   // a focus this class moves runs no entering through the event
    bool m_refused = false;
};

} // namespace signin
