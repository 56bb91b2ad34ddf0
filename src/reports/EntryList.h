#pragma once

#include "tournaments/Tournament.h"

#include <QString>
#include <functional>

namespace reports {

// The entry list of a tournament (Rut_Ins): for every category and sex the entries window
// offers, every event it offers with them that stands in the tournament's programme and
// has entries, a block with the category title (once per category and sex), the event's
// title, date and time and one line per entrant; relay teams with their members. Each
// event is read through the entries window's own loader; the window is not touched.
struct EntryListRequest {
    tournaments::Tournament tournament; // the current tournament
    QString profile;                    // of the signed-in user: it decides some events
    // Told the category, sex and event of each event walked.
    std::function<void(const QString& progress)> progress;
};

struct EntryListText {
    QString text;
    int male = 0; // participants counted in the lines written
    int female = 0;
    QString error; // a read that failed stopped the walk here
};

EntryListText entryListReport(const EntryListRequest& request);

} // namespace reports
