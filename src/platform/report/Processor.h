#pragma once

#include "platform/report/DataRow.h"
#include "platform/report/Layout.h"
#include "platform/report/PageRecord.h"

namespace platform::report {

// Lays the rows of a report out on the pages of its layout's sheet:
// - the page header at the top of every page, the page footer at its bottom;
// - with group bands, a group header for each row of `root`, a detail band for each of
//   that row's children and a group footer after them; without, a detail band for each
//   row of `root`. A group header that would stand alone at the foot of a page starts
//   the next page with its first detail; one whose section says newPageBefore always
//   starts a page; a group whose details or footer run on to further pages repeats its
//   header at the top of each of them (unless it would take more than half of the body);
// - text boxes show their field from the band's row; a detail box whose field the child
//   row lacks shows the group row's;
// - a one-line text is cut where it would leave its box; a left-aligned one may first run
//   on into the free space on its right (up to the next item beside it or the report's
//   right edge);
// - a fitted text (LayoutItem::fit) stays inside its box: each of its lines on one line, its
//   letters made smaller as far as the fit allows; then, where the fit allows more lines,
//   its lines broken between words, again as large as they fit; only when even that does
//   not fit, the smallest letters with what is left over cut at the box's edges. Its lines
//   stand in the middle of the box's height;
// - a growing label or box that needs more lines grows, and pushes down what lies below
//   it in its band; a band taller than what is left of the page goes on the next page,
//   and one taller than a whole page runs on over as many pages as it needs; the page
//   header and footer, printed on every page, keep half of it for the body: what they
//   hold beyond is cut off and the record notes it;
// - "%p" and "%P" in labels become the page number and the number of pages once every
//   page is laid out.
// Nothing is drawn: the result is the page record.
PageRecord layOut(const Layout& layout, const DataRow& root);

} // namespace platform::report
