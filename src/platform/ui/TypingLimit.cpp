#include "platform/ui/TypingLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>

namespace platform {
namespace {

// Setting a box's text clears its undo history before the text is checked, so a text
// with no undo step behind it was put there by the program, not typed. Such a text may
// be longer than the limit; it may then be corrected up to its own length.

class LineLimit : public QValidator {
public:
    LineLimit(QLineEdit* box, int maxLength)
        : QValidator(box), m_box(box), m_max(maxLength), m_allowed(maxLength)
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_box->isUndoAvailable())
                m_allowed = std::max<qsizetype>(m_max, text.size());
        });
    }

    State validate(QString& input, int& pos) const override
    {
        if (!m_box->isUndoAvailable())
            return Acceptable;
        const qsizetype excess = input.size() - m_allowed;
        if (excess <= 0)
            return Acceptable;
        if (pos < excess)
            return Invalid;
        // What was just inserted ends at the cursor.
        input.remove(pos - excess, excess);
        pos -= static_cast<int>(excess);
        return Acceptable;
    }

private:
    QLineEdit* m_box;
    int m_max;
    qsizetype m_allowed;
};

} // namespace

void limitTyping(QLineEdit* box, int maxLength)
{
    box->setMaxLength(32767); // Qt's default: its cut of a set text is what must not happen
    box->setValidator(new LineLimit(box, maxLength));
}

void limitTyping(QPlainTextEdit* box, int maxLength)
{
    auto allowed = std::make_shared<qsizetype>(maxLength);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength, allowed] {
        const qsizetype length = box->toPlainText().size();
        if (!box->document()->isUndoAvailable()) {
            *allowed = std::max<qsizetype>(maxLength, length);
            return;
        }
        const qsizetype excess = length - *allowed;
        QTextCursor cursor = box->textCursor();
        if (excess > 0 && cursor.position() >= excess) {
            // What was just inserted ends at the cursor; the cut joins that edit.
            cursor.joinPreviousEditBlock();
            cursor.setPosition(cursor.position() - static_cast<int>(excess),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.endEditBlock();
        }
    });
}

} // namespace platform
