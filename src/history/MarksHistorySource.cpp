/*
 * Answers the report's questions by reading the history window's controls at each call. It keeps
 * no copy, so answers follow what the window shows at that moment, and the window must outlive
 * this object.
 */
#include "history/MarksHistorySource.h"

#include "history/FormDetAtl.h"
#include "platform/db/DataControl.h"
#include "reports/AthleteBlock.h"

#include <QComboBox>
#include <QLineEdit>

namespace history {

QString MarksHistorySource::caption() const
{
    return m_window.Titu;
}

QString MarksHistorySource::progressText() const
{
    return m_window.List_pru->currentText();
}

QString MarksHistorySource::athleteBlock() const
{
    return reports::shownAthleteBlock();
}

QString MarksHistorySource::year() const
{
    return m_window.TxtAnio->text();
}

void MarksHistorySource::reload()
{
    m_window.TotCam = 1;
    m_window.Rut_Car_Dat();
}

HistoryRequest MarksHistorySource::shownSelection() const
{
    HistoryRequest request;
    request.athlete = m_window.athleteKey();
    request.typeKey = m_window.typeKey();
    request.event = m_window.eventName();
    request.year = m_window.TxtAnio->text();
    // Makes `loadHistory` use the event set above; otherwise it would rebuild the list and take
    // its last event.
    request.keepEventList = true;
    return request;
}

QString MarksHistorySource::shownEventText() const
{
    return m_window.List_Pru_Det->currentText();
}

const platform::Recordset& MarksHistorySource::shownRows() const
{
    return m_window.Datos->recordset();
}

} // namespace history
