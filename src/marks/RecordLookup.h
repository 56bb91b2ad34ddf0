#pragma once

#include <QString>
#include <optional>

namespace results {
class FormRes;
}

namespace marks {

// What the record of the results window's event depends on.
struct RecordRequest {
    QString category; // Spanish keys, as the results window's lists hold them
    QString sex;
    QString event;
    std::optional<QString> timing;    // the timing list's text while it is shown
    std::optional<QString> implement; // the height or weight list's text while it is shown
    QString tournamentLevel;          // the current tournament's level and country
    QString country;
};

// The record line of the sheet comment (results::recordLine): the best mark with a value of
// every year, outdoors, younger categories included, of the South-American federations at
// level "Sudamericano" and of the host country's otherwise, with the holder's national or
// provincial federation and the date. Nothing when there is no record (no mark, an event of
// no family) or the database refuses (with the reason in `error`).
std::optional<QString> recordLine(const RecordRequest& request, QString* error = nullptr);

// "Buscar" beside the sheet comment: the record line replaces the comment, which is then
// kept as a typed one; no record leaves it as it was. Nothing happens while the grid has no
// row.
void Rut_Bus_Rec_Pru(results::FormRes& window);

} // namespace marks
