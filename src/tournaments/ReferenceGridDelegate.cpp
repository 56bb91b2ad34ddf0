#include "tournaments/ReferenceGridDelegate.h"

#include "platform/text/Casing.h"
#include "shell/InputFilters.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tournaments {
namespace {

const char* const kColumnProperty = "referenceColumn";

} // namespace

ReferenceGridDelegate::ReferenceGridDelegate(QList<int> limits, bool upperCase, QObject* parent)
    : QStyledItemDelegate(parent), m_limits(std::move(limits)), m_upperCase(upperCase)
{
}

QWidget* ReferenceGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        editor->setProperty(kColumnProperty, index.column());
    return editor;
}

void ReferenceGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const
{
    // Text pasted into the cell gets its capitals too.
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (m_upperCase && line)
        model->setData(index, platform::upperCased(line->text()), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

bool ReferenceGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (shell::typesCharacter(*key)) {
            const QString text = key->text();
            const int column = line->property(kColumnProperty).toInt();
            const int limit = m_limits.value(column, 0);
            if (limit > 0 && line->text().size() >= limit)
                return true;
            const QString upper = platform::upperCased(text);
            if (m_upperCase && upper != text) {
                line->insert(upper);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tournaments
