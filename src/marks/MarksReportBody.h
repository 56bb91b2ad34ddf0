#pragma once

namespace reports {
class FormRep;
}

namespace marks {

// "Crear informes" of the report window opened from the marks browser: the marks report
// under the window's options, over what the browser shows. Nothing without a browser.
void marksReportBody(reports::FormRep& window);

} // namespace marks
