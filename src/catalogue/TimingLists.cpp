#include "catalogue/TimingLists.h"

#include "catalogue/TimingRule.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"
#include "shell/TwinLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace catalogue {
namespace {

const QString kFilling = QStringLiteral("XXXXX");

// Emptying a list is no choice of the user: its handlers are not run.
void emptyList(QComboBox& list)
{
    const QSignalBlocker hold(list);
    list.clear();
    list.clearEditText();
}

// Refills the timing list (and in a translated interface its twin, shown) and gives both
// the text of `method`. The reload guard holds the lists' handlers off throughout, the
// caller's guard being restored at the end: the window reloads its grid itself afterwards.
void fillTimingList(QComboBox& list, QComboBox& twin, const QString& method, bool twinTextAlways)
{
    const QString guard = shell::FormMen().AuxVisTxt;
    shell::FormMen().AuxVisTxt = kFilling;
    emptyList(list);
    const bool translated = !shell::isSpanishInterface();
    if (translated) {
        emptyList(twin);
        twin.setVisible(true);
    }
    for (const QString& item : timingMethods()) {
        shell::FormMen().AuxVisTxt = kFilling;
        list.addItem(item);
        shell::Rut_Trad_Crono(list, twin);
    }
    shell::FormMen().AuxVisTxt = kFilling;
    list.setCurrentText(method);
    if (translated || twinTextAlways)
        twin.setCurrentText(shell::Rut_Traducir_Texto(method));
    shell::FormMen().AuxVisTxt = guard;
}

void hideTwin(QComboBox& twin)
{
    if (shell::isSpanishInterface())
        return;
    twin.setVisible(false);
    emptyList(twin);
}

} // namespace

void Rut_Tip_Pru_Ins(const EntriesTimingControls& c, const QString& eventName,
                     const QString& tournamentTiming)
{
    if (isTimedEvent(TimingWindow::Entries, eventName)) {
        c.List_Crono.setVisible(true);
        c.Cronol.setVisible(true);
        fillTimingList(c.List_Crono, c.List_Crono_Trad,
                       defaultTiming(TimingWindow::Entries, tournamentTiming), true);
    } else {
        c.List_Crono.setVisible(false);
        hideTwin(c.List_Crono_Trad);
        c.Cronol.setVisible(false);
        emptyList(c.List_Crono);
    }
    c.List_P_C.setVisible(false);
    c.L_T_P.setVisible(false);
    c.L_D.setVisible(false);
    c.TxtDis.setVisible(false);
    c.TxtDis.clear();
}

void Rut_Tip_Pru_DetMar(const MarksTimingControls& c, const QString& eventName)
{
    if (isTimedEvent(TimingWindow::Marks, eventName)) {
        fillTimingList(c.List_Crono, c.List_Crono_Trad, defaultTiming(TimingWindow::Marks), false);
        c.List_Crono.setVisible(true);
        c.Cronol.setVisible(true);
    } else {
        hideTwin(c.List_Crono_Trad);
        c.List_Crono.setVisible(false);
        c.Cronol.setVisible(false);
    }
}

} // namespace catalogue
