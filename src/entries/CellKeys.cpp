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
        // What a key the box took made of its text: a mask lays points of its own.
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_keyTaken)
                m_known = text;
        });
    }

    Points points() const
    {
        return m_box->text() == m_known && !m_givenPoint ? Points::Laid : Points::Typed;
    }

    bool typed() const { return m_box->text() == m_known; }

    // The box holds `text` as the keys laid it: no point typed, none given.
    void knowLaid(const QString& text)
    {
        m_known = text;
        m_pointTyped = m_givenPoint = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        m_keyTaken = false;
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // A key that only takes characters away leaves the points that stay as they came
        // (a point given stays told as such); the points laid past a race's top are laid
        // again from what is left, as for a text put into the box.
        if (plain && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)) {
            m_keyTaken = m_box->text() == m_known;
            m_pointTyped = false;
            return false;
        }
        const QString typed = key->text();
        if (typed.size() != 1 || typed[0].unicode() < 32 || typed[0].unicode() == 127 || !plain)
            return false;
        // The key replaces the selection, if any.
        QString text = m_box->text();
        int cursor = m_box->cursorPosition();
        if (m_box->hasSelectedText()) {
            cursor = m_box->selectionStart();
            text.remove(cursor, m_box->selectedText().size());
        }
        // A text put into the box otherwise (a cell opened on its value, a key this rule
        // did not see, a paste) holds no point the secretary typed here, and none the
        // typing laid; but a mask's, which it lays itself.
        if (m_box->text() != m_known) {
            m_pointTyped = false;
            m_givenPoint = text.contains(u'.') && m_box->inputMask().isEmpty();
        }
        // What is left of the text holds no point at all (a selection replaced, every
        // character taken away): none typed, none given.
        if (!text.contains(u'.'))
            m_pointTyped = m_givenPoint = false;
        const QChar c = typed[0];
        const KeyOutcome outcome = m_rule(text, cursor, c, m_pointTyped);
        const bool point = c == u'.' && outcome.kind != CellKey::Refused;
        m_pointTyped = m_pointTyped || point;
        m_givenPoint = m_givenPoint || point;
        switch (outcome.kind) {
        case CellKey::Refused:
            m_known = m_box->text();
            return true;
        case CellKey::PointThenAccepted:
            m_box->insert(QStringLiteral("."));
            m_known = text.left(cursor) + u'.' + c + text.mid(cursor);
            m_keyTaken = true;
            return false;
        case CellKey::Accepted:
            m_known = text.left(cursor) + c + text.mid(cursor);
            m_keyTaken = true;
            return false;
        case CellKey::Relaid:
            // A mask keeps to its places: a text laid past them leaves it.
            if (!m_box->inputMask().isEmpty())
                m_box->setInputMask(QString());
            m_box->setText(outcome.text);
            m_box->setCursorPosition(static_cast<int>(outcome.text.size()));
            m_known = outcome.text;
            return true;
        }
        return false;
    }

private:
    QLineEdit* m_box;
    PointKeyRule m_rule;
    QString m_known;           // the text the last key left, as far as the rule made it
    bool m_pointTyped = false; // a point typed into that text
    bool m_givenPoint = false; // a point typed, pasted or put into it whole: not laid
    bool m_keyTaken = false;   // the key being handled goes into the box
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

namespace {

CellKeys* keysOf(const QLineEdit& box)
{
    for (QObject* child : box.children())
        if (auto* keys = dynamic_cast<CellKeys*>(child))
            return keys;
    return nullptr;
}

} // namespace

Points pointsOf(const QLineEdit& box)
{
    const CellKeys* keys = keysOf(box);
    return keys ? keys->points() : Points::Typed;
}

KeyOutcome maskedBoxKey(const QLineEdit& box, int cursor, QChar key)
{
    if (box.hasSelectedText())
        return CellKey::Accepted;
    return maskedMarkKey(box.displayText(), cursor, key, box.inputMask().section(u';', 0, 0));
}

bool typedByKeys(const QLineEdit& box)
{
    const CellKeys* keys = keysOf(box);
    return keys && keys->typed();
}

void putBack(QLineEdit& box, const QString& text, Points points)
{
    box.setText(text);
    if (CellKeys* keys = keysOf(box); keys && points == Points::Laid)
        keys->knowLaid(box.text());
}

} // namespace entries
