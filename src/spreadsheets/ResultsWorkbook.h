#pragma once

#include "photofinish/HeatDescription.h"
#include "platform/workbook/Sheet.h"
#include "reports/ReportSource.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <optional>

namespace spreadsheets {

// "Resultados en Excel" of the report window: the title "Resultados de " and the name
// (translated as one text) and
// the tournament's name in C1, then one block per final of the programme that has rows, in
// the order of the results window's lists: an empty row, the heading in column C, and the
// rows as the results grid shows them (place, bib, name, birth date, club, association,
// provincial and national federation, mark, the lists' texts, sex). Finals are the rounds
// "Final_A" and "Final_B" and the whole combined events; heats, semi-finals and the
// combined events' sub-events are not written.

// The heading of a block, by which of the timing and heat lists the event shows:
// category-event--timing-heat, category-event--timing, category-event-heat or
// category-event.
QString resultsBlockHeading(const photofinish::HeatOfEvent& heat);

// Column 10 of a result row: category-event--timing-heat, an empty text for a list the
// event does not show.
QString resultsListsText(const photofinish::HeatOfEvent& heat);

// Writes the title and the blocks into `sheet`. False, with the final's key and the
// database's reason, when a final's rows cannot be read.
bool fillResultsWorkbook(platform::workbook::Sheet& sheet, const tournaments::Tournament& t,
                         QString* error = nullptr);

// "Solo series de la prueba actual": the title, then from row 3 one line per heat the
// results window offers for its current event (category-event-heat), or the event alone
// (category-event) when it has no heat list; no results.
void fillHeatList(platform::workbook::Sheet& sheet, const tournaments::Tournament& t,
                  const reports::ResultsSelection& current);

// The command: writes "resultados_aux.xlsx" and opens it; the heat list of `current`
// when `onlyHeats` (without a current event, the title alone).
void createResultsWorkbook(const tournaments::Tournament& t,
                           const std::optional<reports::ResultsSelection>& current, bool onlyHeats);

} // namespace spreadsheets
