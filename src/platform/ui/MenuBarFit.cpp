/*
 * Adds up the width a menu bar's items take in the current style and raises the window's minimum
 * width to it. The first call for a bar attaches a keeper, an event filter on the bar and its
 * window, and fits the window at once; later events repeat the fit. Limits and size are only
 * raised, so shorter captions do not narrow the window again.
 */
#include "platform/ui/MenuBarFit.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace platform {
namespace {

const char* const kKeptProperty = "velmarokMenuBarKept";

void fitWindow(QMenuBar* bar)
{
    QWidget* window = bar->window();
    if (!window || window == bar)
        return;
    int needed = menuBarFullWidth(bar);
    // An explicit minimum width takes the place of the one the layout would impose, so the
    // layout's own need is counted in.
    if (const QLayout* layout = window->layout())
        needed = std::max(needed, layout->totalMinimumSize().width());
    // A window of fixed width would otherwise end with its minimum above its maximum.
    if (window->maximumWidth() < needed)
        window->setMaximumWidth(needed);
    if (window->minimumWidth() < needed)
        window->setMinimumWidth(needed);
    if (window->width() < needed)
        window->resize(needed, window->height());
}

// Refits the window whenever the bar's items or looks change, and when it is shown.
class MenuBarKeeper : public QObject {
public:
    // Owned by the bar, so m_bar outlives its use here. The bar has to be in its window already,
    // since the filter goes on the window found now.
    explicit MenuBarKeeper(QMenuBar* bar) : QObject(bar), m_bar(bar)
    {
        bar->installEventFilter(this);
        if (QWidget* window = bar->window(); window && window != bar)
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show:
            // The window can have actions and font changes of its own; from it only Show counts.
            if (watched == m_bar || event->type() == QEvent::Show)
                fitWindow(m_bar);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QMenuBar* m_bar;
};

} // namespace

int menuBarFullWidth(const QMenuBar* bar)
{
    const QStyle* style = bar->style();
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    const int margin = style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar);
    const int panel = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar);
    // With panel 1, margin 2, spacing 3 and items 40 and 50 wide, the loop gives 43 + 53 = 96 and
    // the result is 96 + 6 + 3 + 4 = 109.
    int width = 0;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        option.text = action->text();
        option.icon = action->icon();
        option.font = action->font();
        QSize size = QFontMetrics(action->font()).size(Qt::TextShowMnemonic, action->text());
        if (!action->icon().isNull()) {
            const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, bar);
            // The larger of text and icon counts in each direction, not their sum: text of 30 by
            // 14 with an icon of 16 gives 30 by 16.
            size = size.expandedTo(QSize(icon, icon));
        }
        size = style->sizeFromContents(QStyle::CT_MenuBarItem, &option, size, bar);
        width += size.width() + spacing;
    }
    // A few pixels to spare, so that rounding never sends the last item behind "»".
    return width + 2 * (panel + margin) + spacing + 4;
}

void keepMenuBarWhole(QMenuBar* bar)
{
    // The mark is kept on the bar itself, so a repeated call adds no second keeper.
    if (!bar || bar->property(kKeptProperty).toBool())
        return;
    bar->setProperty(kKeptProperty, true);
    new MenuBarKeeper(bar);
    fitWindow(bar);
}

} // namespace platform
