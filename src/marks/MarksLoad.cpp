/*
 * Turns a selection into rows in three steps: the scope is resolved, the statement built from it,
 * and the query run unless the rows already hold the same one. The first step that fails ends the
 * load with its status.
 */
#include "marks/MarksLoad.h"

#include "platform/db/DataControl.h"

namespace marks {

Loaded loadMarks(platform::DataControl& rows, const Selection& selection, Scope& scope, bool force)
{
    Loaded loaded;
    const std::optional<Scope> resolved =
        resolveScope(rows.recordset().database(), selection.scopeText, scope, &loaded.message);
    if (!resolved) {
        loaded.status = Loaded::Status::Failed;
        return loaded;
    }
    // Stored before the statement is built, so the new scope is kept even when the selection is
    // then refused.
    scope = *resolved;
    Built built = buildStatement(selection, scope);
    switch (built.status) {
    case Built::Status::UnknownEvent:
        rows.setRecordSource({});
        rows.recordset().close();
        loaded.status = Loaded::Status::UnknownEvent;
        return loaded;
    case Built::Status::Refused:
        loaded.status = Loaded::Status::Refused;
        loaded.message = built.message;
        return loaded;
    case Built::Status::Built:
        break;
    }
    loaded.statement = std::move(built.statement);
    const Statement& s = loaded.statement;
    // Text and values must both match on an open recordset; the same SQL with another year, say,
    // runs again.
    if (!force && rows.recordset().isOpen() && rows.RecordSource() == s.sql &&
        rows.parameters() == s.params) {
        loaded.status = Loaded::Status::Unchanged;
        return loaded;
    }
    if (!rows.query(s.sql, s.params)) {
        loaded.status = Loaded::Status::Failed;
        loaded.message = rows.lastError();
        return loaded;
    }
    loaded.status = Loaded::Status::Loaded;
    return loaded;
}

} // namespace marks
