/*
 * Finds the record for the event open in the results window and writes it into that window's
 * comment box. The window's selectors become a request, the request becomes a records selection
 * loaded through loadMarks, and the first row is formatted as one line.
 */
#include "marks/RecordLookup.h"

#include "marks/MarksLoad.h"
#include "platform/db/DataControl.h"
#include "results/EventRecord.h"
#include "results/FormRes.h"
#include "shell/FormAten.h"

#include <QComboBox>
#include <QLineEdit>

namespace marks {

// An empty result with `error` untouched means that there is no record; a failed or refused load
// also fills `error`, when the caller passed one.
std::optional<QString> recordLine(const RecordRequest& request, QString* error)
{
    Selection selection;
    selection.mode = Mode::Records;
    selection.category = request.category;
    selection.sex = request.sex;
    selection.event = request.event;
    selection.timing = request.timing;
    selection.implement = request.implement;
    // A record is of every year; the date column then holds the whole date.
    selection.annual = false;
    selection.subCategories = true;
    selection.indoor = false;
    // Scope and rows are local, so a lookup leaves the browser's kept scope and its grid alone.
    Scope scope = recordLookupScope(request.tournamentLevel, request.country);
    platform::DataControl rows;
    const Loaded loaded = loadMarks(rows, selection, scope);
    if (loaded.status == Loaded::Status::Failed || loaded.status == Loaded::Status::Refused) {
        if (error)
            *error = loaded.message;
        return std::nullopt;
    }
    // Only the first row is used. An unknown event, no rows or a Null mark all count as no record.
    const platform::Recordset& record = rows.recordset();
    if (loaded.status == Loaded::Status::UnknownEvent || record.RecordCount() == 0 ||
        record.value(0).isNull())
        return std::nullopt;
    // The tournament's level and country also decide which federation column is printed beside the
    // mark and the name (column 2).
    const results::RecordScope recordScope =
        results::recordScope(request.tournamentLevel, request.country);
    return results::recordLine(record.value(0), record.value(2),
                               record.value(recordScope.federationColumn),
                               record.value(results::recordDateColumn(request.event)));
}

void Rut_Bus_Rec_Pru(results::FormRes& window)
{
    if (window.Datos->recordset().RecordCount() == 0)
        return;
    // A hidden or empty list gives no value. Visibility is asked relative to the window, so the
    // answer holds even while the window itself is not shown.
    const auto shownText = [&window](QComboBox* list) {
        return list->isVisibleTo(&window) && !list->currentText().isEmpty()
                   ? std::optional<QString>(list->currentText())
                   : std::nullopt;
    };
    RecordRequest request{window.list_Cat->currentText(), window.list_sex->currentText(),
                          window.List_pru->currentText(), shownText(window.List_Crono),
                          shownText(window.List_Aux),     window.tournament().tipo_nivel,
                          window.tournament().pais};
    QString error;
    const std::optional<QString> line = recordLine(request, &error);
    QLineEdit* comment = window.Txt[1];
    if (line) {
        // setText does not emit textEdited, so the signal has to be sent by hand. When no record
        // is found, the box keeps its text.
        comment->setText(*line);
        // As though typed: the window keeps it when the box is left or the window closed.
        emit comment->textEdited(*line);
    } else if (!error.isEmpty()) {
        shell::noticeFilled(QStringLiteral("No se pudo buscar el record de la prueba: %1"),
                            {error});
    }
    comment->setFocus();
}

} // namespace marks
