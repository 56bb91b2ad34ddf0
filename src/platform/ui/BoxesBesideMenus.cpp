#include "platform/ui/BoxesBesideMenus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace platform {

BoxesBesideMenus::BoxesBesideMenus(QWidget* window) : QObject(window), m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, &BoxesBesideMenus::focusChanged);
}

void BoxesBesideMenus::add(QWidget* box, Judge judge)
{
    m_judges.insert(box, std::move(judge));
    box->installEventFilter(this);
}

bool BoxesBesideMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut || !m_judges.contains(watched))
        return false;
    auto* box = static_cast<QWidget*>(watched);
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::ActiveWindowFocusReason: // a message window or another window
        break;
    case Qt::MenuBarFocusReason:
    case Qt::PopupFocusReason:
        m_leftForMenus = box;
        break;
    default:
        judge(box);
        break;
    }
    return false;
}

void BoxesBesideMenus::focusChanged(QWidget* /*old*/, QWidget* now)
{
    if (!m_leftForMenus || m_judging || !now || now->window() != m_window ||
        qobject_cast<QMenuBar*>(now))
        return;
    QWidget* box = m_leftForMenus;
    m_leftForMenus.clear();
    // Back in the box it waits to be left; gone on to another control, it has been left.
    if (now != box)
        judge(box);
}

bool BoxesBesideMenus::judge(QWidget* box)
{
    const Judge check = m_judges.value(box);
    if (m_judging || !check)
        return true;
    m_judging = true;
    const bool taken = check();
    m_judging = false;
    return taken;
}

bool BoxesBesideMenus::judgeForCommand()
{
    QWidget* box = m_leftForMenus;
    m_leftForMenus.clear();
    if (!box && m_judges.contains(m_window->focusWidget()))
        box = m_window->focusWidget();
    if (!box || judge(box))
        return true;
    // Refused: the box has the focus back once the menus are done with the key or the click
    // (a bar's own item, chosen by the keyboard, runs before its bar gives the focus back,
    // which the notice in between has kept it from doing).
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
    return false;
}

} // namespace platform
