#include "reports/WindowSources.h"

#include "entries/FormIns.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

#include <QCheckBox>
#include <QComboBox>

namespace reports {
namespace {

// The text a list shows: its translated twin's outside Spanish.
QString shown(const QComboBox* list, const QComboBox* twin)
{
    return shell::isSpanishInterface() || !twin ? list->currentText() : twin->currentText();
}

// A list's text when the window shows the list, else empty.
QString ifShown(const QComboBox* list, const QWidget* window, const QString& text)
{
    return list->isVisibleTo(window) ? text : QString();
}

} // namespace

QString walkProgressText(const QString& category, const QString& sex, const QString& event,
                         const QString& timing, const QString& heat)
{
    QString text = category + QStringLiteral(" - ") + sex + QStringLiteral(" - ") + event + u' ';
    if (!timing.isEmpty())
        text += timing + QStringLiteral(" - ");
    if (!heat.isEmpty())
        text += heat + u' ';
    return text;
}

QString ResultsWindowSource::caption() const
{
    return results::FormResVars().Titu;
}

QString ResultsWindowSource::progressText() const
{
    const results::FormRes& w = m_window;
    return walkProgressText(shown(w.list_Cat, w.List_Cat_Trad), w.list_sex->currentText(),
                            shown(w.List_pru, w.List_Pru_Trad),
                            ifShown(w.List_Crono, &w, shown(w.List_Crono, w.List_Crono_Trad)),
                            ifShown(w.List_Ser, &w, w.List_Ser->currentText()));
}

QString ResultsWindowSource::category() const
{
    return shown(m_window.list_Cat, m_window.List_Cat_Trad);
}

QString ResultsWindowSource::sex() const
{
    return m_window.list_sex->currentText();
}

std::optional<ResultsSelection> ResultsWindowSource::resultsSelection() const
{
    const results::FormRes& w = m_window;
    ResultsSelection s;
    s.category = w.list_Cat->currentText();
    s.sex = w.list_sex->currentText();
    s.event = w.List_pru->currentText();
    s.timing = ifShown(w.List_Crono, &w, w.List_Crono->currentText());
    s.round = ifShown(w.List_Ser, &w, w.List_Ser->currentText());
    s.combinedDetail = w.Op_Det->isChecked();
    return s;
}

void ResultsWindowSource::reload()
{
    if (!m_window.Rut_Tabla())
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"),
                            {m_window.lastError()});
}

QString EntriesWindowSource::caption() const
{
    return m_window.Titu;
}

QString EntriesWindowSource::progressText() const
{
    const entries::FormIns& w = m_window;
    return walkProgressText(shown(w.list_Cat, w.List_Cat_Trad), w.list_sex->currentText(),
                            shown(w.List_pru, w.List_Pru_Trad),
                            ifShown(w.List_Crono, &w, shown(w.List_Crono, w.List_Crono_Trad)),
                            QString());
}

QString EntriesWindowSource::category() const
{
    return shown(m_window.list_Cat, m_window.List_Cat_Trad);
}

QString EntriesWindowSource::sex() const
{
    return m_window.list_sex->currentText();
}

void EntriesWindowSource::reload()
{
    m_window.Rut_Tabla();
}

} // namespace reports
