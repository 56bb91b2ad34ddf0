#include "tournaments/ValueCombo.h"

#include "platform/text/SearchFold.h"
#include "shell/InputFilters.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

namespace tournaments {
namespace {

class RefuseTyping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress &&
               shell::typesCharacter(*static_cast<QKeyEvent*>(event));
    }
};

// Typed letters choose an item as in any list: the next item that begins with the letter
// (pressed again: the one after it), or with the letters typed in quick succession. The
// text itself never takes them.
class ChooseByTyping : public QObject {
public:
    explicit ChooseByTyping(QComboBox& combo) : QObject(&combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!shell::typesCharacter(key) || key.text().trimmed().isEmpty())
            return shell::typesCharacter(key);
        if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_lastKey.start();
        const QString typed = platform::searchFolded(key.text());
        m_typed += typed;
        // Letters that begin no item start a new search with the last one.
        if (!choose() && m_typed != typed) {
            m_typed = typed;
            choose();
        }
        return true;
    }

private:
    // False when no item begins with the letters.
    bool choose()
    {
        const int count = m_combo.count();
        if (count == 0)
            return false;
        // One letter, or the same letter again and again, goes on from the item shown.
        const bool oneLetter = m_typed.count(m_typed.front()) == m_typed.size();
        const QString wanted = oneLetter ? m_typed.left(1) : m_typed;
        const int current = m_combo.currentIndex();
        const int first = oneLetter ? current + 1 : std::max(current, 0);
        for (int step = 0; step < count; ++step) {
            const int i = (first + step + count) % count;
            if (platform::foldedBegins(m_combo.itemText(i), wanted)) {
                if (i != current) {
                    m_combo.setCurrentIndex(i);
                    emit m_combo.activated(i);
                }
                return true;
            }
        }
        return false;
    }

    QComboBox& m_combo;
    QString m_typed;
    QElapsedTimer m_lastKey;
};

} // namespace

void fillValueCombo(QComboBox& combo, const QStringList& shown, const QStringList& values)
{
    combo.clear();
    for (qsizetype i = 0; i < shown.size(); ++i)
        combo.addItem(shown[i], values.value(i));
    combo.setCurrentIndex(-1);
    combo.setEditText(QString());
}

void setComboValue(QComboBox& combo, const QString& value)
{
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemData(i).toString() == value) {
            combo.setCurrentIndex(i);
            return;
        }
    }
    combo.setCurrentIndex(-1);
    combo.setEditText(value);
}

QString comboValue(const QComboBox& combo)
{
    const int i = combo.currentIndex();
    if (i >= 0 && combo.currentText() == combo.itemText(i))
        return combo.itemData(i).toString();
    return combo.currentText();
}

namespace {

void readOnlyText(QComboBox& combo, QObject* keys)
{
    combo.setEditable(true);
    combo.lineEdit()->setReadOnly(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.installEventFilter(keys);
    combo.lineEdit()->installEventFilter(keys);
}

} // namespace

void refuseTyping(QComboBox& combo)
{
    readOnlyText(combo, new RefuseTyping(&combo));
}

void chooseByTyping(QComboBox& combo)
{
    readOnlyText(combo, new ChooseByTyping(combo));
}

} // namespace tournaments
