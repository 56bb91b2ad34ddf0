#pragma once

#include "reports/ReportSource.h"

namespace entries {
class FormIns;
}
namespace results {
class FormRes;
}

namespace reports {

// The progress text of a report walk on the main window's status line: the category, the
// sex and the event joined by " - ", a blank, then the timing and " - " when there is one,
// then the heat and a blank when there is one.
QString walkProgressText(const QString& category, const QString& sex, const QString& event,
                         const QString& timing, const QString& heat);

// The results window as the report window's opener (mode 1).
class ResultsWindowSource : public ReportSource {
public:
    explicit ResultsWindowSource(results::FormRes& window) : m_window(window) {}

    QString caption() const override;
    QString progressText() const override;
    QString category() const override;
    QString sex() const override;
    std::optional<ResultsSelection> resultsSelection() const override;
    // Closing the report window loads the event and heat the results window shows.
    void reload() override;

private:
    results::FormRes& m_window;
};

// The entries window as the report window's opener (mode 2).
class EntriesWindowSource : public ReportSource {
public:
    explicit EntriesWindowSource(entries::FormIns& window) : m_window(window) {}

    QString caption() const override;
    QString progressText() const override;
    QString category() const override;
    QString sex() const override;
    void reload() override;

private:
    entries::FormIns& m_window;
};

} // namespace reports
