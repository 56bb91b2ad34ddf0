#include "platform/ui/MenuBarKeys.h"

#include "platform/text/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace platform {
namespace {

const char* const kWindowKeysName = "velmarokMenuBarKeys";
const char* const kLitItemsProperty = "velmarokLitItems";
const char* const kLetterLastProperty = "velmarokLetterLast";

// The program's style, but an item lit from the keyboard (F10, Alt, the arrows) is drawn
// lit: the style itself lights a bar's item only while its menu is open, so a command of
// its own would be chosen unseen.
class LitItemStyle : public QProxyStyle {
public:
    LitItemStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() &&
            item->state & State_Selected) {
            QStyleOptionMenuItem lit(*item);
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The menu bars of one window, in the order they were made (the top row first), and the
// letters of their items.
class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QString::fromLatin1(kWindowKeysName));
        window->installEventFilter(this);
    }

    void add(QAbstractButton* button)
    {
        if (m_buttons.contains(button))
            return;
        m_buttons.push_back(button);
        if (m_shown)
            assignLetters();
    }

    void add(QMenuBar* bar)
    {
        if (m_bars.contains(bar))
            return;
        m_bars.push_back(bar);
        bar->installEventFilter(this);
        if (m_shown)
            assignLetters();
    }

    // A caption's letter may have changed: chosen again, once the window shows.
    void reassign()
    {
        if (m_shown)
            assignLetters();
    }

    QList<QMenuBar*> shownBars() const
    {
        QList<QMenuBar*> bars;
        for (const QPointer<QMenuBar>& bar : m_bars)
            if (bar && bar->isVisible() && bar->window() == m_window)
                bars << bar;
        return bars;
    }

    QMenuBar* focusedBar() const
    {
        for (QMenuBar* bar : shownBars())
            if (bar->hasFocus())
                return bar;
        return nullptr;
    }

    // F10 or Alt alone: onto the first bar, or back from the bar that has the focus.
    void toggle()
    {
        if (QMenuBar* bar = focusedBar()) {
            leave(bar);
            return;
        }
        const QList<QMenuBar*> bars = shownBars();
        if (bars.isEmpty())
            return;
        enter(bars.first());
        lightFirstThatActs(bars.first());
    }

    // An arrow key on `bar`: true when it goes on to another bar of the window.
    bool walkOn(QMenuBar* bar, int key)
    {
        const QList<QMenuBar*> bars = shownBars();
        QAction* lit = bar->activeAction();
        if (m_moving || bars.size() < 2 || !lit || (lit->menu() && lit->menu()->isVisible()))
            return false;
        const qsizetype at = bars.indexOf(bar);
        const qsizetype count = bars.size();
        switch (key) {
        case Qt::Key_Right:
            if (hasItemPast(bar, lit, +1))
                return false;
            moveTo(bar, bars[(at + 1) % count], false);
            return true;
        case Qt::Key_Left:
            if (hasItemPast(bar, lit, -1))
                return false;
            moveTo(bar, bars[(at + count - 1) % count], true);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // A command of its own has nothing to open: the arrow goes to the other row.
            if (lit->menu())
                return false;
            moveTo(bar, bars[(at + (key == Qt::Key_Down ? 1 : count - 1)) % count], false);
            return true;
        default:
            return false;
        }
    }

    // A letter typed on `bar` that only an item of another bar of the window has.
    bool letterOfAnotherBar(QMenuBar* bar, const QKeyEvent& key)
    {
        if (key.text().size() != 1 || !key.text()[0].isLetterOrNumber())
            return false;
        if (hasLetter(bar, key.text()[0]))
            return false;
        for (QMenuBar* other : shownBars()) {
            if (other == bar || !hasLetter(other, key.text()[0]))
                continue;
            leave(bar);
            enter(other);
            QKeyEvent again(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
            QCoreApplication::sendEvent(other, &again);
            return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == m_window) {
                m_shown = true;
                assignLetters();
            }
            break;
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
            if (watched != m_window && m_shown)
                assignLetters();
            break;
        case QEvent::FocusOut:
            if (watched != m_window &&
                static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
                focusBackWhenActive();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A menu item or a button with its caption.
    struct Item {
        QAction* action = nullptr;
        QAbstractButton* button = nullptr;
        QString text() const { return action ? action->text() : button->text(); }
        void setText(const QString& text) const
        {
            if (text == this->text())
                return;
            if (action)
                action->setText(text);
            else
                button->setText(text);
        }
        bool shows() const { return action ? action->isVisible() : !button->isHidden(); }
    };

    // The menu items, then the buttons, then the items that choose last: the items choose
    // their letters first.
    QList<Item> items() const
    {
        QList<Item> all, last;
        for (const QPointer<QMenuBar>& bar : m_bars)
            if (bar)
                for (QAction* a : bar->actions())
                    if (!a->isSeparator())
                        (a->property(kLetterLastProperty).toBool() ? last : all)
                            .push_back({a, nullptr});
        for (const QPointer<QAbstractButton>& button : m_buttons)
            if (button)
                all.push_back({nullptr, button});
        return all + last;
    }

    // Letters for the captions as they show now, chosen from the captions and which items
    // show only: an item enabled or disabled keeps its letter, and a caption set again
    // (translated, or the same text anew) gets its letter back.
    void assignLetters()
    {
        if (m_assigning)
            return;
        m_assigning = true;
        QList<Item> shown;
        QStringList captions;
        for (const Item& item : items()) {
            const QString caption = withoutMnemonic(item.text());
            if (item.shows()) {
                shown << item;
                captions << caption;
            } else {
                item.setText(caption);
            }
        }
        const QStringList marked = withMnemonics(captions);
        for (qsizetype i = 0; i < shown.size(); ++i)
            shown[i].setText(marked[i]);
        m_assigning = false;
    }

    static bool hasLetter(QMenuBar* bar, QChar letter)
    {
        for (QAction* a : bar->actions())
            if (a->isVisible() && mnemonicLetter(a->text()) == letter.toUpper())
                return true;
        return false;
    }

    static bool hasItemPast(QMenuBar* bar, QAction* lit, int step)
    {
        const QList<QAction*> list = bar->actions();
        for (qsizetype i = list.indexOf(lit) + step; i >= 0 && i < list.size(); i += step) {
            QAction* a = list[i];
            if (a->isVisible() && !a->isSeparator() && a->isEnabled() &&
                !bar->actionGeometry(a).isEmpty())
                return true;
        }
        return false;
    }

    // The bar's own answer to Alt let go: it takes the focus with its first item lit,
    // remembering where the focus was. A key event for Alt carries the Alt modifier
    // reversed, so the events are made without it.
    void enter(QMenuBar* bar)
    {
        if (QWidget* focus = QApplication::focusWidget();
            focus && focus->window() == m_window && !qobject_cast<QMenuBar*>(focus))
            m_cameFrom = focus;
        // An item run by Alt and its letter stays lit a tenth of a second after it ran. The
        // bar would take the focus with that item lit instead of its first, and then put
        // it out on time, the focus still on the bar: nothing lit, and no arrow or Enter
        // answering. So it is put out first, which also ends that wait.
        if (bar->activeAction())
            bar->setActiveAction(nullptr);
        QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QObject* const asFilter = bar;
        asFilter->eventFilter(bar->window(), &press);
        asFilter->eventFilter(bar->window(), &release);
    }

    // A bar with the focus loses it to another window: a modal window that one of its own
    // commands, run by Enter, opened, or a window the user went to. The bar gives the focus
    // back to where it came from only while the window is active, which it is not then, so
    // it would keep it, unlit, once the window is active again, answering neither F10 nor
    // Alt. The window's focus goes back to that control instead, which has it then.
    void focusBackWhenActive()
    {
        if (m_window->isActiveWindow() || !m_cameFrom || m_cameFrom->window() != m_window ||
            !m_cameFrom->isVisible() || !m_cameFrom->isEnabled())
            return;
        m_cameFrom->setFocus(Qt::OtherFocusReason);
    }

    // Escape on the bar: nothing lit, the focus back where it was.
    static void leave(QMenuBar* bar)
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
    }

    void moveTo(QMenuBar* from, QMenuBar* to, bool lastItem)
    {
        leave(from);
        enter(to);
        if (lastItem)
            step(to, Qt::Key_Left); // from the first item round to the last that acts
        else
            lightFirstThatActs(to);
    }

    // The bar lights its first item, disabled or not: on to the first one that acts.
    void lightFirstThatActs(QMenuBar* bar)
    {
        if (QAction* lit = bar->activeAction(); lit && !lit->isEnabled())
            step(bar, Qt::Key_Right);
    }

    // The bar's own answer to an arrow, not a walk to another bar.
    void step(QMenuBar* bar, int arrow)
    {
        m_moving = true;
        QKeyEvent key(QEvent::KeyPress, arrow, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &key);
        m_moving = false;
    }

    QWidget* m_window;
    QList<QPointer<QMenuBar>> m_bars;
    QList<QPointer<QAbstractButton>> m_buttons;
    QPointer<QWidget> m_cameFrom; // the control the focus came to the bars from
    bool m_shown = false;
    bool m_assigning = false;
    bool m_moving = false;
};

WindowKeys* keysOf(const QWidget* window)
{
    return window ? window->findChild<WindowKeys*>(QString::fromLatin1(kWindowKeysName),
                                                   Qt::FindDirectChildrenOnly)
                  : nullptr;
}

WindowKeys* keysOfWidget(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    WindowKeys* keys = keysOf(widget->window());
    return keys && !keys->shownBars().isEmpty() ? keys : nullptr;
}

// One filter for the whole program: it sees F10 and Alt before the box that has the focus.
class MenuKeysFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Alt) {
                // Alt with a letter: the letter's item runs, Alt let go afterwards does nothing.
                m_altDown = nullptr;
                break;
            }
            if (WindowKeys* keys = keysOfWidget(watched)) {
                // Alt alone is this filter's: the bars answer it no more on their own, so a
                // window of two bars puts the focus on one of them only.
                if (!key->isAutoRepeat() && key->modifiers() == Qt::AltModifier)
                    m_altDown = keys;
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt)
                break;
            m_altDown = nullptr;
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
                if (WindowKeys* keys = keysOfWidget(watched)) {
                    if (!key->isAutoRepeat())
                        keys->toggle();
                    return true;
                }
                break;
            }
            if (auto* bar = qobject_cast<QMenuBar*>(watched); bar && bar->hasFocus()) {
                if (WindowKeys* keys = keysOfWidget(bar)) {
                    if (key->modifiers() == Qt::NoModifier && keys->walkOn(bar, key->key()))
                        return true;
                    if (keys->letterOfAnotherBar(bar, *key))
                        return true;
                }
            }
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && m_altDown && !key->isAutoRepeat()) {
                const QPointer<WindowKeys> keys = m_altDown;
                m_altDown = nullptr;
                keys->toggle();
                return true;
            }
            break;
        }
        case QEvent::Shortcut:
            m_altDown = nullptr;
            // A bar answers the letter of a disabled item too: it would light it and take
            // the focus. A disabled item answers no key.
            if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
                const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
                for (QAction* a : bar->actions())
                    if (!a->isEnabled() && QKeySequence::mnemonic(a->text()) == keys)
                        return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:
            m_altDown = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<WindowKeys> m_altDown; // Alt is down in this window, nothing else pressed yet
};

void watchKeys()
{
    static MenuKeysFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new MenuKeysFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace

namespace {

WindowKeys* keysMadeFor(QWidget* control)
{
    QWidget* window = control ? control->window() : nullptr;
    if (!window || window == control)
        return nullptr;
    watchKeys();
    WindowKeys* keys = keysOf(window);
    return keys ? keys : new WindowKeys(window);
}

} // namespace

void reachByKeyboard(QMenuBar* bar)
{
    WindowKeys* keys = keysMadeFor(bar);
    if (!keys)
        return;
    // Once per bar: a window's style sheet wraps the style set here, which it then draws with.
    if (!bar->property(kLitItemsProperty).toBool()) {
        bar->setProperty(kLitItemsProperty, true);
        auto* style = new LitItemStyle;
        style->setParent(bar);
        bar->setStyle(style);
    }
    keys->add(bar);
}

void pressByLetterOnly(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::NoFocus);
    if (WindowKeys* keys = keysMadeFor(button))
        keys->add(button);
}

void chooseLettersLast(std::initializer_list<QAction*> items)
{
    for (QAction* item : items) {
        item->setProperty(kLetterLastProperty, true);
        for (QObject* holder : item->associatedObjects())
            if (auto* bar = qobject_cast<QMenuBar*>(holder))
                if (WindowKeys* keys = keysOf(bar->window()))
                    keys->reassign();
    }
}

QString captionOf(const QAction* action)
{
    return action ? withoutMnemonic(action->text()) : QString();
}

} // namespace platform
