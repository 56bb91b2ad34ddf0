#include "tournaments/ValueCombo.h"

#include "shell/InputFilters.h"

#include <QComboBox>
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

void refuseTyping(QComboBox& combo)
{
    combo.setEditable(true);
    combo.lineEdit()->setReadOnly(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    auto* filter = new RefuseTyping(&combo);
    combo.installEventFilter(filter);
    combo.lineEdit()->installEventFilter(filter);
}

} // namespace tournaments
