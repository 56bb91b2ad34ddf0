#include "entries/GridCellDelegate.h"

#include "entries/CellKeys.h"
#include "entries/GridCellInput.h"
#include "shell/FormAten.h"

#include <QLineEdit>

namespace entries {

GridCellDelegate::GridCellDelegate(std::function<std::optional<GridRoles>()> roles,
                                   std::function<QString()> markTemplate, QObject* parent)
    : QStyledItemDelegate(parent), m_roles(std::move(roles)), m_template(std::move(markTemplate))
{
}

GridCellDelegate::CellKind GridCellDelegate::kindOf(int column) const
{
    const std::optional<GridRoles> roles = m_roles();
    if (!roles)
        return CellKind::Other;
    if (column == roles->bib)
        return CellKind::Bib;
    if (column == roles->declaredMark || column == roles->mark)
        return CellKind::Mark;
    return CellKind::Other;
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* widget = QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = qobject_cast<QLineEdit*>(widget);
    if (!editor)
        return widget;
    m_editor = editor;
    switch (kindOf(index.column())) {
    case CellKind::Bib:
        installCellKeys(editor,
                        [](const QString& text, int, QChar key) { return bibKey(text, key); });
        break;
    case CellKind::Mark:
        installCellKeys(editor, [templ = m_template](const QString& text, int cursor, QChar key) {
            return markKey(text, cursor, key, templ());
        });
        break;
    case CellKind::Other:
        break;
    }
    return editor;
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (m_checking)
        return;
    const QString text = line->text();
    // An untouched cell is left alone, even when what it holds breaks today's rules.
    if (text == index.data(Qt::EditRole).toString())
        return;
    QString refusal;
    switch (kindOf(index.column())) {
    case CellKind::Bib:
        if (!acceptsBib(text))
            refusal = QStringLiteral("El numero de competidor admite solo digitos, hasta %1: ")
                          .arg(kBibLength) +
                      text;
        break;
    case CellKind::Mark:
        if (const QString templ = m_template(); !acceptsMark(text, templ))
            refusal = QStringLiteral("La marca %1 no corresponde al formato %2").arg(text, templ);
        break;
    case CellKind::Other:
        break;
    }
    if (refusal.isEmpty()) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The notice takes the focus from the editor, which would commit it once more.
    m_checking = true;
    shell::notice(refusal);
    m_checking = false;
}

void GridCellDelegate::commitOpenEditor()
{
    // A closed editor is hidden until it is deleted; its text is no longer the cell's.
    QLineEdit* editor = m_editor;
    m_editor.clear();
    if (editor && !editor->isHidden()) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace entries
