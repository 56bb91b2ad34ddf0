#pragma once

#include "history/RankingChart.h"

#include <QStringList>
#include <vector>

class QChart;
class QFont;
class QPainter;
class QPrinter;

namespace history {

// What the printed rankings chart says besides the chart: the chart alone names its points
// ("3 Alan", "6 Alan"), and the page is read back later without the window.
struct ChartPage {
    QStringList heading; // the window's caption, then its filters
    QString athlete;     // the marathon's athlete, whose years the chart shows
    QStringList columns; // the titles of the rows' columns
    std::vector<QStringList> rows;
};

// The ranking's rows as the page lists them under the chart, in the order of its points:
// the point's number (the place), the name ("-" when it is Null, as the chart labels it),
// the year and the best mark as stored. The marathon's rows, all of one athlete, leave the
// name out. Titles in the interface's language: "Puesto", "Atleta" (a relay's "Nombre"),
// "Año", "Marca"; the marathon's "Nº", "Año", "Marca".
std::vector<QStringList> printedRows(const std::vector<RankingRow>& rows, bool marathon);
QStringList printedColumns(bool marathon, bool relay);
// The marathon's athlete as the page names him: "Atleta: GOMEZ Juan    Clave: A1".
QString printedAthlete(const QString& name, const QString& key);

// Prints `page` with `chart` (laid out for the sheet, then drawn as lines and text) on
// `printer`, in the letters of `base` at the page's sizes: the heading, the athlete, the
// chart, and under it the rows, in as many blocks side by side as the sheet's width holds.
// The chart keeps at least half of the sheet under the heading; rows that do not fit under
// it go on to further sheets, each block under its titles. A name wider than the sheet is
// cut short with "…".
void printChartPage(QPainter& painter, QPrinter& printer, const ChartPage& page, QChart* chart,
                    const QFont& base);

} // namespace history
