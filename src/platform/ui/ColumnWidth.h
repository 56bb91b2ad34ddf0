#pragma once

class QTableView;

namespace platform {

// Sets `column` of `grid` to `width` pixels (the design's; none: as narrow as it may be),
// widened where this screen's font needs more for the column's heading or for the values
// it shows, so that neither is cut.
void fitColumn(QTableView* grid, int column, int width = 0);

} // namespace platform
