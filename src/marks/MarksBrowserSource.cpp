/*
 * Answers the report window's questions straight from the browser's widgets at the moment of each
 * call, keeping no copy. The browser is held by reference and must outlive this object.
 */
#include "marks/MarksBrowserSource.h"

#include "marks/MarksBrowser.h"
#include "shell/Translation.h"

#include <QComboBox>
#include <QLineEdit>

namespace marks {

QString MarksBrowserSource::caption() const
{
    // Only the first year box is shown; for the list of all years it is empty, so the dash follows
    // the blank directly.
    const FormDetMar& b = m_browser;
    return b.List_lug->currentText() + QStringLiteral(" / ") + b.List_Tip->currentText() + u' ' +
           b.TxtAnio->text() + u'-' + b.AuxEst + u'-' + b.AuxSub;
}

QString MarksBrowserSource::category() const
{
    // The twin list holds the translated text at the same position as the Spanish one.
    return shell::isSpanishInterface() ? m_browser.list_Cat->currentText()
                                       : m_browser.List_Cat_Trad->currentText();
}

QString MarksBrowserSource::sex() const
{
    return m_browser.list_sex->currentText();
}

QString MarksBrowserSource::progressText() const
{
    const QString event = shell::isSpanishInterface() ? m_browser.List_pru->currentText()
                                                      : m_browser.List_Pru_Trad->currentText();
    return category() + QStringLiteral(" - ") + sex() + QStringLiteral(" - ") + event;
}

void MarksBrowserSource::reload()
{
    m_browser.Rut_Tabla();
}

} // namespace marks
