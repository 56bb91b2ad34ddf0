#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace marks {

// What the marks browser shows around its grid, worked out without the window.

// The browser's title word of a mode (FormMen().AuxMarca), as a Spanish key: "Marcas" for
// both marks lists, "Ranking", "Records"; empty for any other text.
QString browserTitle(const QString& auxMarca);

// The caption: the title alone while no row is current (position 0), else the title, a
// blank, the row's position from 1, "/" and the rows shown: "Ranking 3/20".
QString browserCaption(const QString& title, int position, int count);

// The line over the grid (TitIns): " U20-M-100- Electronico-" then the scope text and the
// two options' texts, nothing between them; the timing only while its list is shown.
QString selectionTitle(const QString& category, const QString& sex, const QString& event,
                       const std::optional<QString>& timing, const QString& scope,
                       const QString& subCategories, const QString& stadium);

// The year boxes take exactly four characters ("0000" too; only digits can be typed).
bool yearTextAccepted(const QString& text);
// The count box takes a text that does not sort before "1": not empty, not "0", not "05".
bool countTextAccepted(const QString& text);

// The results window's event as the browser lists it: a combined event's sub-event without
// its combined prefix ("Decathlon-100" -> "100"); any other name whole.
QString withoutCombinedPrefix(const QString& event);

// One grid column as a layout leaves it; widths in twips, 0: unchanged.
struct GridColumn {
    int width = 0;
    bool hidden = false;
    bool operator==(const GridColumn&) const = default;
};

// The layout of the loaded columns (their names, in query order): R for a ranking, RP for a
// relay ranking (`eventType` "Posta"), M for the marks lists and records, the relay members
// hidden as well when the event is a relay. A constant column (named "Expr...") is hidden
// whatever the layout says; positions the layout does not name keep their width.
QList<GridColumn> gridLayout(bool ranking, const QString& eventType, const QString& event,
                             const QStringList& columnNames);

// The team or place code columns of a marks list (layout M) whose name a click looks up:
// 6 club, 7 association, 8 provincial and 9 national federation, 10 place.
bool isCodeColumn(int column);
// The name behind the code `code` of column `column`; nothing when no row of that code has
// one (or the column names no code). The code is a bound value: any text may be looked up.
std::optional<QString> codeDescription(int column, const QString& code);
// The grid's tool tip after a click on a code: its name, else the translated notice.
QString codeToolTip(int column, const QString& code);

} // namespace marks
