#include "signin/LeaveChecks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QWidget>

namespace signin {

LeaveChecks::LeaveChecks(QWidget* window) : QObject(window), m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, &LeaveChecks::focusChanged);
}

void LeaveChecks::onLeave(QWidget* box, Check check)
{
    m_checks.insert(box, std::move(check));
}

void LeaveChecks::onEnter(QWidget* box, std::function<void()> action)
{
    m_entries.insert(box, std::move(action));
    box->installEventFilter(this);
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event)
{
    // Coming back to the window is no entering of the box.
    if (event->type() == QEvent::FocusIn && !m_quiet &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        if (const auto action = m_entries.value(watched))
            action();
    return false;
}

QWidget* LeaveChecks::guardedBox(QWidget* widget) const
{
    // An editable list's own line edit stands for the list.
    for (QWidget* w = widget; w && w != m_window; w = w->parentWidget())
        if (m_checks.contains(w))
            return w;
    return nullptr;
}

void LeaveChecks::focusChanged(QWidget* old, QWidget* now)
{
    if (m_running || !now || now->window() != m_window)
        return;
    // A menu bar of the window taking the focus (F10, Alt) is no leaving: a notice told there
    // would run inside the bar's own key handling. The box is judged when the focus goes on
    // from the bar to another control, and not when it comes back; a command chosen on the
    // bar checks what it needs, as when the mouse chooses it, which moves no focus.
    if (qobject_cast<QMenuBar*>(now)) {
        if (QWidget* left = guardedBox(old))
            m_leftForBar = left;
        return;
    }
    QWidget* box = guardedBox(old);
    if (!box && qobject_cast<QMenuBar*>(old))
        box = m_leftForBar;
    m_leftForBar.clear();
    // A box that was disabled or hidden under the focus is not being left by the user.
    if (!box || guardedBox(now) == box || !box->isEnabled() || !box->isVisible())
        return;
    leave(box);
}

void LeaveChecks::moveFocus(QWidget* box)
{
    const bool wasRunning = m_running;
    m_running = true;
    m_quiet = true;
    box->setFocus(Qt::OtherFocusReason);
    m_quiet = false;
    m_running = wasRunning;
    // The box is entered even when no focus event comes: after a notice the focus is already
    // there, or comes back with the window's activation, which enters nothing.
    if (const auto action = m_entries.value(box))
        action();
}

bool LeaveChecks::leave(QWidget* box)
{
    const Check check = m_checks.value(box);
    if (!check)
        return true;
    m_running = true;
    const bool ok = check();
    if (!ok) {
        m_quiet = true;
        box->setFocus(Qt::OtherFocusReason);
        m_quiet = false;
    }
    m_running = false;
    m_refused = !ok;
    return ok;
}

} // namespace signin
