#pragma once

#include "platform/report/Layout.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::report {

// A layout file is a JSON object:
//   { "name": "Rep_Vel", "caption": "...", "width": 15307,
//     "font": {"family": "Tahoma", "size": 9.75, "bold": true, "italic": false},
//     "page": {"size": "A4", "orientation": "landscape", "margins": [l, t, r, b]},
//     "sections": [ { "name": "PageHeader", "kind": "pageHeader", "height": 243,
//                     "newPageBefore": false, "font": {...}, "items": [ ... ] } ] }
// Section kinds: pageHeader, groupHeader, detail, groupFooter, pageFooter. Items:
//   { "name": "Texto1", "kind": "label|field|picture|line|box", "rect": [l, t, w, h],
//     "caption": "...", "field": "NonTor", "align": "left|center|right", "font": {...},
//     "color": "#rrggbb", "fill": "#rrggbb", "border": "#rrggbb", "grow": true,
//     "fit": {"smallest": 6.5, "lines": 2}, "visible": true, "picture": "emblem.png" }
// "fit" (TextFit) takes a text item whose letters may shrink to "smallest" points (no
// larger than the item's own) and "lines" from 1 to 4 (1 when not given); not with "grow".
// Lengths in twips. An item without a font takes its section's, a section without one
// the layout's.

// Reads a layout from the bytes of a layout file. Stored pictures are only named here
// (LayoutItem::pictureFile). Nothing, with the reason, when the file is not a layout.
std::optional<Layout> parseLayout(const QByteArray& bytes, QString* error = nullptr);

// Loads the stored pictures that the layout names from `folder`. A picture file must be
// a plain file name of that folder. False with the reason when one cannot be read.
bool loadPictures(Layout& layout, const QString& folder, QString* error = nullptr);

// The layout of a file with its pictures (from the file's folder), read on first use and
// kept for the life of the program. nullptr, with the reason, when it cannot be read.
const Layout* storedLayout(const QString& filePath, QString* error = nullptr);

} // namespace platform::report
