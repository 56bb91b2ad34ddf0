#pragma once

#include "marks/Statement.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace platform {
class Recordset;
}

namespace marks {

// The particulars of a ranked mark: the entry behind it, as the details box and the
// ranking report read them. Texts are empty where the event type has none (no wind for a
// throw, no heat for a walk); `round` is the summary of a combined event.
struct MarkDetailsRow {
    QString wind;
    QString club, association, provincialFederation, nationalFederation;
    QString place; // the tournament's place code
    QString round; // heat, semi-final or final
    QString date;  // day and month in an annual list, else the whole date
    QString remark;
    QVariant kind; // the tournament's `Automatico`: "X" a tournament, "-" a hand-entered mark
    bool operator==(const MarkDetailsRow&) const = default;
};

struct MarkDetailsLookup {
    enum class Status { Found, None, Failed };
    Status status = Status::None;
    MarkDetailsRow row; // when Found
    QString error;      // when Failed
};

// The entry of the mark `mark` within the selection of `statement` (a ranking's: its `where`
// and family): the athlete's entry with that mark (`who` the athlete key), or for relays the
// entry of the team named `who` with that mark; among several, the earliest. `annual`: the
// date shows day and month only. A mark without a value (empty, zero, a code) has none.
MarkDetailsLookup markDetails(const Statement& statement, bool annual, const QVariant& mark,
                              const QVariant& who);

// The same for the current row of a ranking's rows (the mark in column 0, the athlete key
// `id_Atl` or the relay team's `Nombre`); None at the end of the rows.
MarkDetailsLookup rankingRowDetails(const Statement& statement, bool annual,
                                    const platform::Recordset& rows);

// The nine lines of the details box, each ending in CR LF: place and its description, the
// four teams with their names, wind, round, date, and where the mark can be changed (the
// remark when the tournament kind is unknown), in lower case. Labels and hints translated.
QString markDetailsText(const MarkDetailsRow& row, bool relay);

// The description of a place code (`lugar.Informacion`); nothing when it has none.
std::optional<QString> placeDescription(const QString& code);

} // namespace marks
