// The results window's attempt sequences: the flag "Mostrar Secuencia" of a field event,
// and the windows of attempts, bar heights and marks by bib that it opens.
#include "results/FormRes.h"

#include "platform/db/DataControl.h"
#include "results/EventFlags.h"
#include "results/GridWindows.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

namespace results {

void FormRes::Rut_sec()
{
    const QString name = List_pru->currentText();
    const bool ticked = Sec->isChecked();
    switch (sequenceGroup(name)) {
    case SequenceGroup::Jump:
        enableCommand(CmdSec, ticked);
        enableCommand(CmdAlt, ticked && recordsBarHeights(name));
        break;
    case SequenceGroup::Throw:
        enableCommand(CmdSec, ticked);
        enableCommand(CmdAlt, false);
        break;
    case SequenceGroup::Other:
        Sec->setEnabled(false);
        enableCommand(CmdSec, false);
        enableCommand(CmdAlt, false);
        break;
    }
}

// Only the user's tick changes the stored flag, and only in the row of the loaded event: the
// event the lists show, read again first where its read was refused (told when still
// refused, the tick undone).
void FormRes::sequenceClicked()
{
    const bool ticked = Sec->isChecked();
    if (!ensureRowsRead()) {
        Sec->setChecked(!ticked);
        return;
    }
    // A read shows the flag stored; the box takes the user's tick again.
    applySequenceFlag(ticked);
    QString error;
    if (m_eventLoaded &&
        !storeSequenceFlag(sequenceGroup(m_loadedName), m_loadedKey, Sec->isChecked(), &error)) {
        Sec->setChecked(!Sec->isChecked());
        shell::noticeFilled(QStringLiteral("No se pudo guardar la secuencia de la prueba: %1"),
                            {error});
    }
    Rut_sec();
}

// Opens a registered window on the grid's current athlete; false when there is none.
bool FormRes::openOnAthlete(const QString& window)
{
    if (Datos->recordset().currentRow() < 0) {
        shell::notice(QStringLiteral("No existen Atletas"));
        return false;
    }
    if (const ResultsCommand open = resultsCommand(window))
        open(*this);
    return true;
}

void FormRes::Rut_CmdSec()
{
    const bool vertical = usesVerticalAttempts(List_pru->currentText());
    if (openOnAthlete(vertical ? QStringLiteral("FormSec1") : QStringLiteral("FormSec2")))
        reloadGrid(*this); // the marks the window wrote
}

void FormRes::Rut_CmdAlt()
{
    openOnAthlete(QStringLiteral("FormAlt"));
}

void FormRes::Rut_CmdCarMarMara()
{
    if (const ResultsCommand open = resultsCommand(QStringLiteral("FormCarMara")))
        open(*this);
}

} // namespace results
