#pragma once

#include "history/MarksHistory.h"
#include "reports/ReportSource.h"

namespace platform {
class Recordset;
}

namespace history {

class FormDetAtl;

// The marks history as the report window sees it (mode 3): its title, the type shown as
// the progress text, the athlete's data block and the year; a report body reads the
// selection shown and the rows the grid shows (for "Registro actual") from here.
class MarksHistorySource : public reports::ReportSource {
public:
    explicit MarksHistorySource(FormDetAtl& window) : m_window(window) {}

    QString caption() const override;
    QString progressText() const override;
    QString athleteBlock() const override;
    QString year() const override;
    // The grid again on the selection shown.
    void reload() override;

    // What the window shows: athlete, type key, event and year, the event list kept.
    HistoryRequest shownSelection() const;
    // The shown event's name in the interface language, as the event list shows it.
    QString shownEventText() const;
    // The rows of the grid, as filtered and sorted there.
    const platform::Recordset& shownRows() const;

private:
    FormDetAtl& m_window;
};

} // namespace history
