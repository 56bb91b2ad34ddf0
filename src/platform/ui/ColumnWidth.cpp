#include "platform/ui/ColumnWidth.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace platform {

void fitColumn(QTableView* grid, int column, int width)
{
    // The view's own measure of the values is protected in the table view, public in its base.
    const auto* view = static_cast<const QAbstractItemView*>(grid);
    grid->setColumnWidth(column, std::max({width, grid->horizontalHeader()->sectionSizeHint(column),
                                           view->sizeHintForColumn(column)}));
}

} // namespace platform
