#include "reports/TournamentTotals.h"

#include "platform/db/DataControl.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QLineEdit>

namespace reports {

bool storeParticipantTotals(int male, int female, QString* error)
{
    if (!tournaments::currentTournament().exists)
        return true;
    tournaments::FormTor& window = tournaments::formTor();
    platform::Recordset& row = window.Torneo->recordset();
    if (!row.setValue(QStringLiteral("total_masculino"), male) ||
        !row.setValue(QStringLiteral("total_femenino"), female) || !row.Update()) {
        if (error)
            *error = row.lastError();
        row.CancelUpdate();
        return false;
    }
    window.text[8]->setText(QString::number(male));
    window.text[9]->setText(QString::number(female));
    return true;
}

} // namespace reports
