#pragma once

#include "marks/Scope.h"
#include "marks/Selection.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace marks {

// The marks report (Rut_Mar): the list the browser shows, or every list of every
// category, sex, event, timing and implement weight or hurdle height the browser offers,
// each list with rows as one block: the category title (the walk only, once per category
// and sex), the block title, the separator and the mark lines. The walk builds its own
// selections and loads them into its own rows: the browser's selectors, grid and kept
// scope stay as they were.
struct MarksReportRequest {
    enum class Extent {
        Shown,         // "Registro actual"
        Every,         // "Todos los Registros"
        ShownCategory, // "Categoria actual": the walk within the category shown
    };
    Extent extent = Extent::Shown;
    Selection shown;        // what the browser's selectors hold
    Scope scope;            // the browser's kept scope
    QStringList categories; // the browser's category and sex lists, as they hold them
    QStringList sexes;
    // The marks of the results window's event: its event and timing are the only ones.
    bool eventLocked = false;
    bool placeCodes = false; // "Referencia de siglas de torneos"
};

struct MarksReport {
    QString text;
    QString error; // a list could not be read: `text` holds the blocks before it
};

// `progress` receives the walk's progress text (category - sex - event) at each event.
MarksReport marksReport(const MarksReportRequest& request,
                        const std::function<void(const QString&)>& progress = {});

} // namespace marks
