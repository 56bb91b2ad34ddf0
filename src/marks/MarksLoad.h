#pragma once

#include "marks/Statement.h"

namespace platform {
class DataControl;
}

namespace marks {

struct Loaded {
    enum class Status {
        Loaded,       // the statement ran: `rows` holds its rows
        Unchanged,    // the same statement and values as `rows` held: not run again
        UnknownEvent, // the event is of no family: `rows` emptied
        Refused,      // a value of the selection is wrong (`message`): `rows` untouched
        Failed,       // the database refused (`message`): `rows` left as the failure left them
    };
    Status status = Status::Failed;
    Statement statement; // for Loaded and Unchanged
    QString message;
};

// One load of a marks list, ranking or records into `rows`: the scope text resolved from
// and into `scope` (MarksState's, for the browser), the statement built, and run only when
// it differs from what `rows` holds or `force` asks for it (after a mark was saved). The
// caller sets FormMen().AuxTabla from the statement, or clears it for an unknown event.
Loaded loadMarks(platform::DataControl& rows, const Selection& selection, Scope& scope,
                 bool force = false);

} // namespace marks
