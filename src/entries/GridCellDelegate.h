#pragma once

#include "entries/EntriesGridLayout.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace entries {

// The editor of the entries grid's cells. The bib and mark cells take only what their
// typing rules allow (GridCellInput.h), key by key; a text handed over whole is checked
// the same way when the cell is committed, and refused with a notice, the cell keeping
// its value.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `roles` gives the current event type's editable columns (nothing: no rules);
    // `markTemplate` the text of the mark box, the template of the mark cells.
    GridCellDelegate(std::function<std::optional<GridRoles>()> roles,
                     std::function<QString()> markTemplate, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // Hands the open cell editor's text to the grid's row and closes the editor.
    void commitOpenEditor();

private:
    enum class CellKind { Other, Bib, Mark };
    CellKind kindOf(int column) const;

    std::function<std::optional<GridRoles>()> m_roles;
    std::function<QString()> m_template;
    mutable QPointer<QLineEdit> m_editor;
    mutable bool m_checking = false;
};

} // namespace entries
