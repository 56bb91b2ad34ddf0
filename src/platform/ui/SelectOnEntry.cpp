#include "platform/ui/SelectOnEntry.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace platform {
namespace {

class SelectOnEntry : public QObject {
public:
    explicit SelectOnEntry(QLineEdit* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason)
            return false;
        if (reason != Qt::MouseFocusReason) {
            m_box->selectAll();
            return false;
        }
        // After the click that brought the focus, which places the caret.
        QTimer::singleShot(0, m_box, [box = m_box] {
            if (box->hasFocus() || (box->focusProxy() && box->focusProxy()->hasFocus()))
                box->selectAll();
        });
        return false;
    }

private:
    QLineEdit* m_box;
};

} // namespace

void selectAllOnEntry(QLineEdit* box)
{
    // An editable list takes the focus for its line edit.
    QWidget* focused = box->focusProxy() ? box->focusProxy() : box;
    focused->installEventFilter(new SelectOnEntry(box));
}

} // namespace platform
