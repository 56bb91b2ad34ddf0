#pragma once

#include "reports/ReportSource.h"

namespace marks {

class FormDetMar;

// The marks browser as the report window sees it (mode 0): the caption made of its
// filters, the category and sex shown, and its reload when the report window closes.
// The marks reports read the browser's selection() and statement() through browser().
class MarksBrowserSource : public reports::ReportSource {
public:
    explicit MarksBrowserSource(FormDetMar& browser) : m_browser(browser) {}

    QString caption() const override;
    QString progressText() const override;
    QString category() const override;
    QString sex() const override;
    void reload() override;

    FormDetMar& browser() const { return m_browser; }

private:
    FormDetMar& m_browser;
};

} // namespace marks
