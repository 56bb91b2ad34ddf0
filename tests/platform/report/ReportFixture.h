/*
 * Builds the input that the report tests lay out: a layout parsed from JSON text, and trees of
 * rows to fill it. layout() hands a test its own Layout, which it may alter before laying out.
 * group() makes one group row with its entrants as children, and rows() gathers such groups under
 * a root; layOut takes the layout and that tree together. The column names in group() must match
 * the "field" names in kLayout, and tests count on its heights and captions, so a change to either
 * moves their expected results.
 */
#pragma once

// A small grouped layout on an A4 sheet laid upright, and rows to print on it.
#include "platform/report/DataRow.h"
#include "platform/report/LayoutFile.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace report_fixture {

// Margins 720 on every side; page header 300, page footer 600: the body runs from 1020 to
// 16838 - 720 - 600 = 15518.
inline const char* kLayout = R"({
  "name": "Fixture", "caption": "Hoja de prueba", "width": 10000,
  "font": {"family": "Arial", "size": 9},
  "page": {"size": "A4", "orientation": "portrait", "margins": [720, 720, 720, 720]},
  "sections": [
    {"name": "PageHeader", "kind": "pageHeader", "height": 300, "items": [
      {"name": "Pag", "kind": "label", "rect": [0, 0, 3000, 240], "caption": "Pagina %p de %P"}
    ]},
    {"name": "Grupo", "kind": "groupHeader", "height": 600, "items": [
      {"name": "Titulo", "kind": "field", "rect": [0, 0, 6000, 300], "field": "NonTor",
       "font": {"family": "Arial", "size": 12, "bold": true}},
      {"name": "Encabezado", "kind": "label", "rect": [0, 300, 3000, 240], "caption": "Nombre"}
    ]},
    {"name": "Fila", "kind": "detail", "height": 300, "font": {"family": "Courier New", "size": 9}, "items": [
      {"name": "nombre", "kind": "field", "rect": [0, 0, 4000, 240], "field": "NomAtl"},
      {"name": "marca", "kind": "field", "rect": [4000, 0, 1500, 240], "field": "mejor_marca", "align": "right"},
      {"name": "oculto", "kind": "field", "rect": [6000, 0, 800, 240], "field": "numero", "visible": false},
      {"name": "torneo", "kind": "field", "rect": [7000, 0, 3000, 240], "field": "NonTor"},
      {"name": "Regla", "kind": "box", "rect": [0, 280, 10000, 20], "fill": "#000000"}
    ]},
    {"name": "Cierre", "kind": "groupFooter", "height": 300, "items": [
      {"name": "Fin", "kind": "label", "rect": [0, 0, 3000, 240], "caption": "Fin del grupo"}
    ]},
    {"name": "PageFooter", "kind": "pageFooter", "height": 600, "items": [
      {"name": "Equipos", "kind": "label", "rect": [0, 0, 10000, 240], "caption": "EQUIPOS", "grow": true},
      {"name": "Pie", "kind": "label", "rect": [0, 300, 3000, 240], "caption": "Pie de pagina"}
    ]}
  ]
})";

// Restated by hand from kLayout's sheet, margins and page band heights, so a change there must be
// made here too.
constexpr double kBodyTop = 1020;
constexpr double kBodyBottom = 15518;

inline platform::report::Layout layout()
{
    QString error;
    auto parsed = platform::report::parseLayout(QByteArray(kLayout), &error);
    // A broken kLayout fails the calling test with the parser's reason, but EXPECT does not leave
    // the function, so the empty result must not be dereferenced below.
    EXPECT_TRUE(parsed) << error.toStdString();
    return parsed ? *parsed : platform::report::Layout();
}

// A group row holding `count` entrants named "<prefix> 1", "<prefix> 2"...
inline platform::report::DataRow group(const QString& tournament, const QString& prefix, int count)
{
    using platform::report::Columns;
    using platform::report::DataRow;
    // Made once and shared by the rows of later calls. Values go by position, so they must be
    // given in the order of these names.
    static const auto groupColumns = std::make_shared<const Columns>(QStringList{"NonTor"});
    static const auto rowColumns =
        std::make_shared<const Columns>(QStringList{"NomAtl", "mejor_marca", "numero"});
    DataRow g(groupColumns, {tournament});
    // With the prefix "Ana", i = 3 gives "Ana 3", "10.03" and "N3". A count of 0 leaves the group
    // without children.
    for (int i = 1; i <= count; ++i)
        g.children().emplace_back(
            rowColumns, QVector<QVariant>{QStringLiteral("%1 %2").arg(prefix).arg(i),
                                          QStringLiteral("10.%1").arg(i, 2, 10, QLatin1Char('0')),
                                          QStringLiteral("N%1").arg(i)});
    return g;
}

inline platform::report::DataRow rows(std::initializer_list<platform::report::DataRow> groups)
{
    platform::report::DataRow root;
    // The groups are copied, because the elements of an initializer_list are const and cannot be
    // moved out.
    for (const auto& g : groups)
        root.children().push_back(g);
    return root;
}

} // namespace report_fixture
