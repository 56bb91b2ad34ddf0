#pragma once

#include <QList>
#include <QStyledItemDelegate>

namespace tournaments {

// Typing rules of the reference-table grid: letters become capitals, accented ones
// and "ñ" included (when the mode asks for it), and a cell that already holds its column's
// limit of characters takes no further character but backspace, even over a selection.
class ReferenceGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ReferenceGridDelegate(QList<int> limits, bool upperCase, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QList<int> m_limits;
    bool m_upperCase;
};

} // namespace tournaments
