#include "entries/CellKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace entries {
namespace {

class CellKeys : public QObject {
public:
    CellKeys(QLineEdit* box, KeyRule rule) : QObject(box), m_box(box), m_rule(std::move(rule)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() == 127 ||
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // The key replaces the selection, if any.
        QString text = m_box->text();
        int cursor = m_box->cursorPosition();
        if (m_box->hasSelectedText()) {
            cursor = m_box->selectionStart();
            text.remove(cursor, m_box->selectedText().size());
        }
        switch (m_rule(text, cursor, typed[0])) {
        case CellKey::Refused:
            return true;
        case CellKey::PointThenAccepted:
            m_box->insert(QStringLiteral("."));
            return false;
        case CellKey::Accepted:
            return false;
        }
        return false;
    }

private:
    QLineEdit* m_box;
    KeyRule m_rule;
};

} // namespace

void installCellKeys(QLineEdit* box, KeyRule rule, QWidget* keysFrom)
{
    (keysFrom ? keysFrom : box)->installEventFilter(new CellKeys(box, std::move(rule)));
}

} // namespace entries
