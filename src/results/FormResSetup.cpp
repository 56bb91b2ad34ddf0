// The results window's set-up for the event chosen in its event list: timing lists,
// round list, event-condition fields, field-event controls and the tournament's days.
#include "results/FormRes.h"

#include "catalogue/TimingRule.h"
#include "platform/ui/Twips.h"
#include "results/EventTypeRule.h"
#include "results/RoundLists.h"
#include "results/SetupRules.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"
#include "shell/TwinLists.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace results {

using shell::Rut_Traducir_Texto;

// Runs first in setUpEvent, and before any event key is built: currentSelection passes on both the
// text of List_Crono and whether it is visible, so what is shown or hidden here ends up in the
// key. Timed events get a filled list with the tournament's default chosen; for others the list is
// hidden and emptied.
void FormRes::Rut_Tip_Pru_Res()
{
    const QString name = List_pru->currentText();
    const bool spanish = shell::isSpanishInterface();
    // The twins' fill opens the lists' reload guard; whoever closed it keeps it closed.
    const QString guard = shell::FormMen().AuxVisTxt;
    // A counter, not a flag: setUpEvent has already raised it, and the decrement below must not
    // end that outer fill.
    ++m_filling;
    if (isResultsTimed(name)) {
        List_Crono->setVisible(true);
        Cronol->setVisible(true);
        List_Crono->clear();
        if (!spanish) {
            List_Crono_Trad->clear();
            List_Crono_Trad->setVisible(true);
        }
        for (const QString& method : catalogue::timingMethods()) {
            List_Crono->addItem(method);
            shell::Rut_Trad_Crono(*List_Crono, *List_Crono_Trad);
        }
        const QString timing =
            catalogue::defaultTiming(catalogue::TimingWindow::Entries, m_tournament.controlpista);
        // findText gives -1 for a timing that is not in the list, which leaves nothing selected.
        List_Crono->setCurrentIndex(List_Crono->findText(timing));
        List_Crono_Trad->setCurrentIndex(List_Crono_Trad->findText(Rut_Traducir_Texto(timing)));
    } else {
        if (!spanish) {
            List_Crono_Trad->setVisible(false);
            List_Crono_Trad->clear();
        }
        List_Crono->setVisible(false);
        Cronol->setVisible(false);
        List_Crono->clear();
    }
    List_Cron_Com->clear();
    // Comes after the timed branch and overrides it: a sub-event that is also timed has just had
    // List_Crono filled and shown, and loses it again here.
    if (isCombinedSubEvent(name)) {
        // A sub-event keeps its timing in its row, not in its key.
        List_Crono->setVisible(false);
        List_Crono_Trad->setVisible(false);
        List_Crono_Trad->clear();
        List_Crono->clear();
        for (const char* method : {"Manual", "Electronico"}) {
            const QString timing = QString::fromLatin1(method);
            // The text is translated while the item data keeps the Spanish word, which
            // subEventTiming reads back.
            List_Cron_Com->addItem(Rut_Traducir_Texto(timing), timing);
        }
        // Only a starting value; showSubEventTiming replaces it once the stored timing has been
        // read.
        selectSubEventTiming(
            catalogue::defaultTiming(catalogue::TimingWindow::Entries, m_tournament.controlpista));
    }
    --m_filling;
    shell::FormMen().AuxVisTxt = guard;
}

void FormRes::Rut_Car_Ser_Res()
{
    const RoundList rounds = roundList(List_pru->currentText());
    const bool shown = rounds.kind != RoundKind::None;
    ++m_filling;
    List_Ser->clear();
    for (QWidget* w : {static_cast<QWidget*>(List_Ser), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(CmdBusSer)})
        w->setVisible(shown);
    List_Ser->addItems(rounds.items);
    // Without the final A among the rounds indexOf gives -1 and no round is selected. The text
    // chosen here goes into the event key.
    if (shown)
        List_Ser->setCurrentIndex(static_cast<int>(rounds.items.indexOf(kFinalA)));
    --m_filling;
    switch (rounds.kind) {
    case RoundKind::Track:
        // While the report window walks the lists it leaves the menu as it stands.
        if (shell::FormMen().AuxSolCroSer != 1)
            enableCommand(CmdFin, true);
        break;
    case RoundKind::Field:
        enableCommand(CmdFin, true);
        break;
    case RoundKind::FinalOnly:
    case RoundKind::None:
        enableCommand(CmdFin, false);
        break;
    }
}

void FormRes::Rut_Vie_Res()
{
    const ConditionFields fields = conditionFields(List_pru->currentText());
    QWidget* const captions[] = {List_Fec, lab_fech, lab_hor, lab_pre, lab_hum, lab_tem, lab_vie};
    for (QWidget* w : captions)
        w->setVisible(!fields.wholeCombined);
    for (int i : {0, 2, 4, 5})
        Txt[i]->setVisible(!fields.wholeCombined);
    Txt[1]->setVisible(true);
    Txt[3]->setVisible(fields.wind);
    // Must follow the loop over the captions, which also sets lab_vie: for a single event without
    // wind the loop shows it and this line hides it again.
    lab_vie->setVisible(fields.wind);
    // The caption "Parciales" goes with its box.
    Txt6->setVisible(fields.partials);
    Label[1]->setVisible(fields.partials);
    // With no height given, the grid keeps the one it already has.
    if (fields.gridHeightTwips > 0)
        Tabla->setFixedHeight(platform::twips(fields.gridHeightTwips));
}

// Decides which controls are visible; Rut_sec then enables the commands from the tick and the
// event name.
void FormRes::Rut_Bot_Alt_Sec()
{
    switch (fieldEventGroup(List_pru->currentText())) {
    case FieldEventGroup::Vertical:
        Sec->setVisible(true);
        Sec->setEnabled(true);
        CmdAlt->setVisible(true);
        CmdSec->setVisible(true);
        break;
    case FieldEventGroup::HorizontalOrThrow:
        Sec->setVisible(true);
        Sec->setEnabled(true);
        CmdAlt->setVisible(false);
        CmdSec->setVisible(true);
        break;
    case FieldEventGroup::Other:
        Sec->setVisible(false);
        CmdAlt->setVisible(false);
        CmdSec->setEnabled(false);
        if (Sec->isChecked()) {
            // Clears a tick left by the previous event, so it does not carry over to the next
            // field event.
            Sec->setChecked(false);
            Rut_sec();
        }
        break;
    }
    // Needed even when the tick has not changed: applySequenceFlag returns early if the stored
    // flag equals the box, and the commands would keep the previous event's state.
    Rut_sec();
}

void FormRes::Rut_Car_Fec_Res()
{
    const QStringList days = tournamentDays(m_tournament.inicio, m_tournament.fin);
    ++m_filling;
    List_Fec->clear();
    List_Fec->addItems(days);
    List_Fec->setCurrentIndex(days.isEmpty() ? -1 : 0);
    // Set last because changing the index rewrites the edit text. For a start on the 10th and an
    // end on the 8th the list is empty and the index -1, yet the 10th is shown.
    List_Fec->setEditText(firstDay());
    --m_filling;
}

// An end before the start lists no day but still shows the start; a start or end that
// is no date shows nothing.
QString FormRes::firstDay() const
{
    const auto start = parseStoredDate(m_tournament.inicio);
    // The start is dereferenced below only when both dates parsed.
    const bool dates = start && parseStoredDate(m_tournament.fin);
    return dates ? storedDate(*start) : QString();
}

} // namespace results
