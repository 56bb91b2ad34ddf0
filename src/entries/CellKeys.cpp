#include "entries/CellKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace entries {
namespace {

class CellKeys : public QObject {
public:
    CellKeys(QLineEdit* box, PointKeyRule rule)
        : QObject(box), m_box(box), m_rule(std::move(rule))
    {
    }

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
        // A text put into the box otherwise (a cell opened on its value, a key this rule
        // did not see, a paste) holds no point the secretary typed here.
        if (m_box->text() != m_known)
            m_pointTyped = false;
        // The key replaces the selection, if any.
        QString text = m_box->text();
        int cursor = m_box->cursorPosition();
        if (m_box->hasSelectedText()) {
            cursor = m_box->selectionStart();
            text.remove(cursor, m_box->selectedText().size());
        }
        const QChar c = typed[0];
        const KeyOutcome outcome = m_rule(text, cursor, c, m_pointTyped);
        switch (outcome.kind) {
        case CellKey::Refused:
            m_known = m_box->text();
            return true;
        case CellKey::PointThenAccepted:
            m_box->insert(QStringLiteral("."));
            m_known = text.left(cursor) + u'.' + c + text.mid(cursor);
            return false;
        case CellKey::Accepted:
            m_known = text.left(cursor) + c + text.mid(cursor);
            m_pointTyped = m_pointTyped || c == u'.';
            return false;
        case CellKey::Relaid:
            m_box->setText(outcome.text);
            m_box->setCursorPosition(static_cast<int>(outcome.text.size()));
            m_known = outcome.text;
            m_pointTyped = m_pointTyped || c == u'.';
            return true;
        }
        return false;
    }

private:
    QLineEdit* m_box;
    PointKeyRule m_rule;
    QString m_known;           // the text the last key left, as far as the rule made it
    bool m_pointTyped = false; // a point typed into that text
};

} // namespace

void installCellKeys(QLineEdit* box, PointKeyRule rule, QWidget* keysFrom)
{
    (keysFrom ? keysFrom : box)->installEventFilter(new CellKeys(box, std::move(rule)));
}

void installCellKeys(QLineEdit* box, KeyRule rule, QWidget* keysFrom)
{
    installCellKeys(
        box,
        PointKeyRule([rule = std::move(rule)](const QString& text, int cursor, QChar key, bool) {
            return rule(text, cursor, key);
        }),
        keysFrom);
}

} // namespace entries
