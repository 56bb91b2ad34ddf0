// The marks browser's selectors and boxes: each choice refreshes the lists that depend on it
// and reloads the grid.
#include "marks/MarksBrowser.h"

#include "catalogue/MarksEventLists.h"
#include "catalogue/TimingLists.h"
#include "marks/HeightsWeights.h"
#include "marks/MarksBrowserParts.h"
#include "marks/MarksBrowserRules.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace marks {

using browser::currentYear;
using browser::Hold;
using browser::kIdle;
using shell::Rut_Traducir_Texto;

// ---- Selectors ----

void FormDetMar::reload(bool guarded)
{
    // Nothing is loaded while m_hold is above zero; a guarded call also gives way while AuxVisTxt
    // differs from kIdle.
    if (m_hold > 0 || (guarded && shell::FormMen().AuxVisTxt != kIdle))
        return;
    Rut_Tabla();
}

// Copies the choice by position, not by text, so both lists must hold their items in the same
// order. A list with nothing chosen (index -1), or a position the twin does not reach, leaves the
// twin as it was.
void FormDetMar::mirrorToTwin(QComboBox* list, QComboBox* twin)
{
    if (m_mirroring || shell::isSpanishInterface())
        return;
    const int index = list->currentIndex();
    if (index < 0 || index >= twin->count())
        return;
    // Setting the twin may signal and lead back here; the flag makes that inner call return at
    // once.
    m_mirroring = true;
    twin->setCurrentIndex(index);
    m_mirroring = false;
}

// The order of the refills matters: the event list depends on the category, the timing list on the
// event, and the implement list on the event, sex and category. The reload stands after the block
// because reload() does nothing while the hold lasts, so the whole chain ends in one load.
void FormDetMar::categoryChosen()
{
    {
        const Hold hold(m_hold);
        Rut_Car_Pru_DetMar();
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(true);
    mirrorToTwin(list_Cat, List_Cat_Trad);
}

void FormDetMar::sexChosen()
{
    {
        const Hold hold(m_hold);
        Rut_Car_Pru_DetMar();
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(true);
}

// The event list is the one just used, so only what depends on it is refilled: the timings and the
// implements.
void FormDetMar::eventChosen()
{
    {
        const Hold hold(m_hold);
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(true);
    mirrorToTwin(List_pru, List_Pru_Trad);
}

void FormDetMar::listTypeChosen()
{
    // Position 1 is the list of all years: the year boxes are hidden and emptied. Any other
    // position puts the current year in both, so years typed earlier are lost.
    const bool allTime = List_Tip->currentIndex() == 1;
    Anio->setVisible(!allTime);
    TxtAnio->setVisible(!allTime);
    TxtAnio2->setVisible(!allTime);
    TxtAnio->setText(allTime ? QString() : currentYear());
    TxtAnio2->setText(allTime ? QString() : currentYear());
    reload(false);
}

void FormDetMar::indoorClicked()
{
    {
        const Hold hold(m_hold);
        // The indoor box is one of the inputs of the event list, so a click runs the same chain as
        // a new category.
        Rut_Car_Pru_DetMar();
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(false);
}

void FormDetMar::omitTimingClicked()
{
    // Only unchecking refills the timing list; checking leaves it alone and just reloads.
    if (!OpCrono->isChecked()) {
        const Hold hold(m_hold);
        Rut_Tip_Pru_DetMar();
    }
    reload(true);
}

void FormDetMar::Rut_Car_Pru_DetMar()
{
    // The results window's event stays what it was copied as.
    if (m_fromResults)
        return;
    catalogue::Rut_Car_Pru_DetMar(
        *List_pru, *List_Pru_Trad, *List_Crono, *Cronol,
        {Op_In->isChecked(), list_Cat->currentText(), list_sex->currentText()});
}

void FormDetMar::Rut_Tip_Pru_DetMar()
{
    // The timing list goes with the event, so it stays fixed too.
    if (m_fromResults)
        return;
    catalogue::Rut_Tip_Pru_DetMar({*List_Crono, *Cronol, *List_Crono_Trad},
                                  List_pru->currentText());
}

void FormDetMar::Rut_Pes_Alt_Dis()
{
    const results::ImplementList list = heightsAndWeights(
        List_pru->currentText(), list_sex->currentText(), list_Cat->currentText());
    // Clearing and refilling would signal a change of choice at each step; with the signals
    // blocked, the caller alone decides when to reload.
    const QSignalBlocker holdList(List_Aux);
    List_Aux->clear();
    const bool shown = list.label != results::ImplementList::Label::None;
    List_Aux->setVisible(shown);
    Pes_Alt->setVisible(shown);
    if (!shown)
        return;
    List_Aux->addItems(list.items);
    // A text absent from the items gives -1, which leaves nothing chosen instead of the first item
    // that addItems selected.
    List_Aux->setCurrentIndex(list.items.indexOf(list.text));
    Pes_Alt->setText(Rut_Traducir_Texto(list.label == results::ImplementList::Label::Altura
                                            ? QStringLiteral("Altura")
                                            : QStringLiteral("Peso")));
}

// ---- Boxes ----

bool FormDetMar::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches: each path ends in the base class, so the box still handles the
    // event itself, after this code has run.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Entering a box selects its whole text (after the click that placed the caret).
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus())
                box->selectAll();
        });
        break;
    case QEvent::KeyPress:
        // Typing searches from the sixth key on, on what the box held before that key.
        if (box == dato && dato->text().size() > 4 &&
            !static_cast<QKeyEvent*>(event)->text().isEmpty())
            Rut_CmdBus();
        break;
    case QEvent::FocusOut: {
        // The box the focus is being sent back to is checked when it is left again; the
        // one the focus passed through meanwhile is not left by the user.
        if (box == dato || m_checkingBox || m_refusedBox)
            break;
        // Switching windows, opening a popup or using the menu bar does not count as leaving the
        // box, nor does losing the focus because the box was hidden.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason || !box->isVisible())
            break;
        // The notice or the reload may move the focus again; focus losses that arrive during the
        // check are passed over.
        m_checkingBox = true;
        if (!boxLeft(box)) {
            m_refusedBox = box;
            // The focus goes back once the current focus change is over. m_refusedBox is cleared
            // after setFocus, so that the box losing the focus through it is not checked.
            QTimer::singleShot(0, box, [this, box] {
                box->setFocus(Qt::OtherFocusReason);
                m_refusedBox = nullptr;
            });
        }
        m_checkingBox = false;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns false only for a refused text, which makes eventFilter send the focus back. Boxes other
// than the two year boxes are checked as counts, and an accepted text reloads whether or not it
// changed.
bool FormDetMar::boxLeft(QLineEdit* box)
{
    const bool year = box == TxtAnio || box == TxtAnio2;
    if (year ? !yearTextAccepted(box->text()) : !countTextAccepted(box->text())) {
        shell::notice(year ? QStringLiteral("El año debe tener 4 digitos")
                           : QStringLiteral("El Nº de marca debe ser mayor que 1"));
        return false;
    }
    reload(false);
    return true;
}

} // namespace marks
