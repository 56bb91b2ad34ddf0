#include "platform/ui/NamedWidgets.h"

#include "platform/ui/Twips.h"
#include "platform/ui/TypingLimit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& toolTip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(toolTip);
    b->setAutoDefault(false);
    return b;
}

QComboBox* namedCombo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLineEdit* namedLineEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (maxLength < b->maxLength())
        limitTyping(b, maxLength);
    return b;
}

QPushButton* listSearchButton(QWidget* parent, const char* name)
{
    QPushButton* b = namedButton(parent, name, QString(), QStringLiteral("Buscar en Lista"));
    b->setFixedHeight(twips(120));
    return b;
}

void onChosen(QObject* control, QObject* receiver, const std::function<void()>& run)
{
    if (auto* action = qobject_cast<QAction*>(control))
        QObject::connect(action, &QAction::triggered, receiver, run);
    else if (auto* b = qobject_cast<QPushButton*>(control))
        QObject::connect(b, &QPushButton::clicked, receiver, run);
}

void onChosenWhen(QObject* control, QObject* receiver, std::function<bool()> ready,
                  std::function<void()> run)
{
    onChosen(control, receiver, [ready = std::move(ready), run = std::move(run)] {
        if (ready())
            run();
    });
}

void setControlEnabled(QObject* control, bool enabled)
{
    if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(enabled);
    else if (auto* w = qobject_cast<QWidget*>(control))
        w->setEnabled(enabled);
}

} // namespace platform
