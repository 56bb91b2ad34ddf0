#pragma once

#include <QString>
#include <functional>

namespace platform {
class Recordset;
}

namespace shell {

// A write of the row being edited in `rows` refused because another program deleted that
// row, or changed its key, since it was read (platform::Recordset::Refusal::RowGone): no
// later try can write it, and an edit held for it would refuse every move, reload and list
// choice until the window closed. The edit is dropped and the user told so, the row named
// `who` (the athlete, the code) with what was typed there (the values of the fields
// `typedIn` holds, the grid's shown columns). True; false, with nothing done, for a write
// refused for any other reason, or none.
bool dropRowGone(platform::Recordset& rows, const QString& who,
                 const std::function<bool(int field)>& typedIn);

} // namespace shell
