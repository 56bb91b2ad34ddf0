#include "platform/ui/GridEditor.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>

namespace platform {

bool within(const QWidget* container, const QWidget* w)
{
    return w && (w == container || container->isAncestorOf(w));
}

namespace {

// Whether a cell of the grid is open, wherever it was opened: a double-click opens the
// cell under it, which need not be the current one. A cell's editor is a child of the
// viewport, shown until the cell closes (a closed one waits hidden for its deletion).
bool cellOpen(const QAbstractItemView* grid)
{
    const QObjectList& children = grid->viewport()->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->isWidgetType() && !static_cast<const QWidget*>(child)->isHidden();
    });
}

// In the grid, or on a menu bar of its window while a cell of the grid stays open.
bool keepsGridFocus(const QAbstractItemView* grid, const QWidget* w)
{
    if (within(grid, w))
        return true;
    return qobject_cast<const QMenuBar*>(w) && w->window() == grid->window() && cellOpen(grid);
}

// The control Tab (or Shift+Tab) would reach from the grid, skipping the grid's own parts.
QWidget* controlBeside(QWidget* grid, bool forward)
{
    const QWidget* window = grid->window();
    for (QWidget* w = grid;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == grid)
            return nullptr;
        if (!within(grid, w) && w->window() == window && !w->isWindow() &&
            (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
            return w;
    }
}

class CtrlTabLeaves : public QObject {
public:
    CtrlTabLeaves(QAbstractItemView* grid, std::function<bool()> leaving)
        : QObject(grid), m_grid(grid), m_leaving(std::move(leaving))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_grid)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            !(key->modifiers() & Qt::ControlModifier) || !watched->isWidgetType() ||
            !within(m_grid, static_cast<QWidget*>(watched)))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        commitOpenEditor(m_grid);
        if (!m_leaving || m_leaving()) {
            if (QWidget* next = controlBeside(m_grid, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    }

private:
    QPointer<QAbstractItemView> m_grid;
    std::function<bool()> m_leaving;
};

// Waits for the press the modal window held back, which reaches its control as soon as the
// focus has moved, and posts that control the release it lost, where the press was. Gone
// once the press is seen, and when the event loop next runs whatever happens.
class LostRelease : public QObject {
public:
    LostRelease(const QWidget* grid, Qt::MouseButtons lost) : m_grid(grid), m_lost(lost)
    {
        qApp->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        const auto* press = static_cast<QMouseEvent*>(event);
        qApp->removeEventFilter(this);
        if (!(m_grid && within(m_grid, control)) && (m_lost & press->button()))
            QCoreApplication::postEvent(
                control, new QMouseEvent(QEvent::MouseButtonRelease, press->position(),
                                         press->scenePosition(), press->globalPosition(),
                                         press->button(), press->buttons() & ~press->button(),
                                         press->modifiers(), press->pointingDevice()));
        return false;
    }

private:
    QPointer<const QWidget> m_grid;
    Qt::MouseButtons m_lost;
};

} // namespace

void commitOpenEditor(QAbstractItemView* view)
{
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool focusLeftGrid(const QAbstractItemView* grid, const QWidget* old, const QWidget* now)
{
    return keepsGridFocus(grid, old) && now && !keepsGridFocus(grid, now) &&
           now->window() == grid->window();
}

bool gridKeepsFocus(const QAbstractItemView* grid)
{
    return keepsGridFocus(grid, grid->window()->focusWidget());
}

void leaveWithCtrlTab(QAbstractItemView* grid, std::function<bool()> leaving)
{
    new CtrlTabLeaves(grid, std::move(leaving));
}

void focusCurrentCell(QAbstractItemView* grid)
{
    if (!within(grid, grid->window()->focusWidget()))
        grid->setFocus(Qt::OtherFocusReason);
}

void runModalDuringPress(const QWidget* grid, const std::function<void()>& modal)
{
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    modal();
    const Qt::MouseButtons lost = held & ~QGuiApplication::mouseButtons();
    if (lost != Qt::NoButton)
        new LostRelease(grid, lost);
}

} // namespace platform
