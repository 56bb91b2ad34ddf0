#include "platform/ui/GridEditor.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace platform {

void commitOpenEditor(QAbstractItemView* view)
{
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace platform
