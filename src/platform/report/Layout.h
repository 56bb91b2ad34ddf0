#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace platform::report {

// A page layout as its design gives it: bands (sections) of items, every length in
// twips (1440 to the inch). Layouts are data, read from layout files (LayoutFile.h);
// a report works on its own copy, so whatever one run changes is gone at the next.

struct FontStyle {
    QString family = QStringLiteral("Arial");
    double points = 9.0;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontStyle&) const = default;
};

enum class SectionKind { PageHeader, GroupHeader, Detail, GroupFooter, PageFooter };

enum class ItemKind {
    Label,   // fixed caption; "%p" and "%P" in it print the page number and the page count
    Field,   // text box showing a field of the band's row
    Picture, // image, scaled into its box keeping its proportions
    Line,    // from the box's top left to its bottom right
    Box,     // rectangle, filled and/or bordered
};

// Text that keeps inside its box, on screen and on paper: its letters are set smaller, down
// to `smallest` points, and, where `lines` allows more than one, each of its own lines may
// break between words into up to that many (Processor.h says in which order).
struct TextFit {
    double smallest = 0;
    int lines = 1;

    bool operator==(const TextFit&) const = default;
};

struct LayoutItem {
    QString name;
    ItemKind kind = ItemKind::Label;
    QRect rect; // relative to the section's top left
    QString caption;
    QString field;
    Qt::Alignment align = Qt::AlignLeft;
    FontStyle font;
    QColor color = Qt::black;   // text or line
    QColor fill;                // invalid: transparent
    QColor border;              // invalid: no border
    bool canGrow = false;       // text that needs more lines makes the item and its band taller
    std::optional<TextFit> fit; // text kept inside the box (never together with canGrow)
    bool visible = true;        // a hidden item prints nothing and its space stays empty
    QString pictureFile;        // the stored picture, as the layout file names it
    QImage picture;
};

struct Section {
    QString name;
    SectionKind kind = SectionKind::Detail;
    int height = 0;
    bool newPageBefore = false;
    std::vector<LayoutItem> items;

    // By name, letter case ignored; nullptr when the section has no such item.
    LayoutItem* item(QStringView itemName);
    const LayoutItem* item(QStringView itemName) const;
};

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{720, 720, 720, 720}; // twips

    bool operator==(const PageSetup&) const = default;

    // The sheet's width and height in twips, turned as the orientation says.
    QSize pageTwips() const;
    // The same sheet for a printer or PDF writer, margins left to the layout.
    QPageLayout pageLayout() const;
};

struct Layout {
    QString name;
    QString caption; // title of the preview window
    int width = 0;
    FontStyle font;
    PageSetup page;
    std::vector<Section> sections;

    // By name, letter case ignored, or by position counting from 1 in layout order;
    // nullptr when there is none.
    Section* section(QStringView sectionName);
    const Section* section(QStringView sectionName) const;
    Section* sectionAt(int position);
    // The first section of a kind.
    const Section* sectionOf(SectionKind kind) const;
};

} // namespace platform::report
