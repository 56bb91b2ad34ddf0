#include "platform/ui/TypingLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QValidator>

namespace platform {
namespace {

// Where the code point that ends at `end` begins: a surrogate pair is one.
qsizetype codePointStart(const QString& text, qsizetype end)
{
    if (end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate())
        return end - 2;
    return end - 1;
}

// Setting a box's text clears its undo history before the text is checked, so a text
// with no undo step behind it was put there by the program, not typed. Such a text may
// be longer than the limit; it may then be corrected up to its own length.

class LineLimit : public QValidator {
public:
    LineLimit(QLineEdit* box, int maxLength, std::function<bool(char32_t)> allowed)
        : QValidator(box), m_box(box), m_max(maxLength), m_allowed(maxLength),
          m_filter(std::move(allowed)), m_last(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_last = text;
            if (!m_box->isUndoAvailable())
                m_allowed = std::max<qsizetype>(m_max, characterCount(text));
        });
    }

    State validate(QString& input, int& pos) const override
    {
        if (!m_box->isUndoAvailable())
            return Acceptable;
        // What was just inserted ends at the cursor and begins where the text stops
        // being what it was.
        qsizetype start = 0;
        while (start < pos && start < m_last.size() && input.at(start) == m_last.at(start))
            ++start;
        qsizetype end = pos;
        bool filtered = false;
        if (m_filter) {
            for (qsizetype i = end; i > start;) {
                const qsizetype from = codePointStart(input, i);
                if (!m_filter(QStringView(input).mid(from, i - from).toUcs4().value(0))) {
                    input.remove(from, i - from);
                    end -= i - from;
                    filtered = true;
                }
                i = from;
            }
        }
        // Nothing of it could be typed: the box stays as it was, a selection included.
        if (filtered && end == start)
            return Invalid;
        // Cut from the end of the insertion, whole code points at a time, until the text
        // fits: a character made of several is counted until all of it is gone.
        while (characterCount(input) > m_allowed) {
            if (end <= start)
                return Invalid;
            const qsizetype from = codePointStart(input, end);
            input.remove(from, end - from);
            end = from;
        }
        pos = static_cast<int>(end);
        return Acceptable;
    }

    int limit() const { return m_max; }

private:
    QLineEdit* m_box;
    int m_max;
    qsizetype m_allowed;
    std::function<bool(char32_t)> m_filter;
    QString m_last; // the text before the change being checked
};

} // namespace

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString leftCharacters(const QString& text, qsizetype count)
{
    // No character is shorter than one code unit.
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

void limitTyping(QLineEdit* box, int maxLength, std::function<bool(char32_t)> allowed)
{
    box->setMaxLength(32767); // Qt's default: its cut of a set text is what must not happen
    box->setValidator(new LineLimit(box, maxLength, std::move(allowed)));
}

int typingLimit(const QLineEdit& box)
{
    if (const auto* limit = dynamic_cast<const LineLimit*>(box.validator()))
        return limit->limit();
    return box.maxLength();
}

void limitTyping(QPlainTextEdit* box, int maxLength)
{
    auto allowed = std::make_shared<qsizetype>(maxLength);
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength, allowed] {
        const qsizetype length = characterCount(box->toPlainText());
        if (!box->document()->isUndoAvailable()) {
            *allowed = std::max<qsizetype>(maxLength, length);
            return;
        }
        const qsizetype excess = length - *allowed;
        if (excess <= 0)
            return;
        // What was just inserted ends at the cursor; the cut joins that edit and moves
        // by whole characters.
        QTextCursor cursor = box->textCursor();
        cursor.clearSelection();
        cursor.joinPreviousEditBlock();
        if (cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor,
                                static_cast<int>(excess)))
            cursor.removeSelectedText();
        cursor.endEditBlock();
    });
}

} // namespace platform
