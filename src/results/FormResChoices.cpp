// The results window's answers to a choice in its lists: category, sex, event, timing,
// heat and a sub-event's own timing; the menus and detail box of the chosen event, its
// entry format and its height or weight list.
#include "results/FormRes.h"

#include "entries/CategorySexList.h"

#include "combined/CombinedTotals.h"
#include "platform/db/DataControl.h"
#include "platform/text/NamePattern.h"
#include "platform/ui/GridEditor.h"
#include "results/EntryFormat.h"
#include "results/EventFlags.h"
#include "results/EventTypeRule.h"
#include "results/GridWindows.h"
#include "results/HeightsWeights.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace results {

// A choice in a list: none while code fills the lists; the row being edited and a
// pending condition first. An edit that cannot be written undoes the choice, its reason
// told: the grid keeps the edit and its event, every list shown (a twin too) shows that
// event again, and the focus goes back to the row's cell, where the edit waits.
bool FormRes::startChoice(QComboBox* list)
{
    if (m_filling)
        return false;
    if (!Rut_Gua_Fil()) {
        ++m_filling;
        for (const auto& [chosen, index] : m_chosen)
            if (chosen == list)
                list->setCurrentIndex(index);
        for (auto [twin, spanish] :
             {std::pair{List_Cat_Trad, list_Cat}, std::pair{List_Pru_Trad, List_pru},
              std::pair{List_Crono_Trad, List_Crono}})
            if (spanish == list && spanish->currentIndex() < twin->count())
                twin->setCurrentIndex(spanish->currentIndex());
        --m_filling;
        platform::focusCurrentCell(Tabla);
        return false;
    }
    writePendingConditions(PendingUse::Pick);
    return true;
}

void FormRes::rememberChoices()
{
    m_chosen.clear();
    for (QComboBox* list : {list_Cat, list_sex, List_pru, List_Crono, List_Ser})
        m_chosen.emplace_back(list, list->currentIndex());
}

void FormRes::categoryChosen()
{
    if (!startChoice(list_Cat))
        return;
    ++m_filling;
    List_Cat_Trad->setCurrentIndex(list_Cat->currentIndex());
    // In a road-race tournament a road-race category is of one sex; any other category
    // offers both again.
    entries::followCategorySex(*list_sex, list_Cat->currentText(), m_tournament.otr);
    --m_filling;
    fillEventList();
    eventSetUp();
}

void FormRes::sexChosen()
{
    if (!startChoice(list_sex))
        return;
    fillEventList();
    eventSetUp();
}

void FormRes::eventChosen()
{
    if (!startChoice(List_pru))
        return;
    ++m_filling;
    List_Pru_Trad->setCurrentIndex(List_pru->currentIndex());
    --m_filling;
    eventSetUp();
}

// The window set up for the event the list shows (also the first event of a refilled
// list); it is loaded only while the lists' handlers may reload.
void FormRes::eventSetUp()
{
    setUpEvent();
    Rut_Pes_Alt_Dis();
    enableCommand(CmdMar, !entries::isRelayName(List_pru->currentText()));
    loadChosenEvent();
    Rut_Formato();
    rememberChoices();
}

void FormRes::loadChosenEvent()
{
    if (!reloadsAllowed())
        return;
    if (isWholeCombinedEvent(List_pru->currentText())) {
        // The totals are summed from the sub-events' points before the rows are read.
        Rut_Gen_Clav_Pru();
        QString error;
        if (!combined::Rut_Tot_Pun_Com(FormResVars().ClavePru, &error))
            shell::noticeFilled(
                QStringLiteral("No se pudieron sumar los puntos de la prueba combinada: %1"),
                {error});
    }
    reloadShown();
    setEventMenus();
}

// The menus and the detail box after an event has been chosen and loaded.
void FormRes::setEventMenus()
{
    const QString name = List_pru->currentText();
    const bool combinedName = platform::nameMatches(u"*thlon*", name);
    const bool subEvent = isCombinedSubEvent(name);
    const bool wholeCombined = isWholeCombinedEvent(name);
    enableCommand(CmdConv, !combinedName);
    enableCommand(CmdIns, subEvent || !combinedName);
    // The heat list has already said whether its rounds leave anywhere to move to.
    if (!subEvent && combinedName)
        enableCommand(CmdFin, false);
    Rut_Gen_Clav_Pru();
    if (wholeCombined) {
        Op_Det->setEnabled(true);
        const bool ticked = storedCombinedDetail(FormResVars().ClavePru);
        if (Op_Det->isChecked() != ticked) {
            // As a click would: every entry row of the event then agrees with the first.
            Op_Det->setChecked(ticked);
            detailChanged();
        }
    } else {
        Op_Det->setEnabled(false);
        if (!subEvent)
            Op_Det->setChecked(false);
    }
}

void FormRes::timingChosen()
{
    if (!startChoice(List_Crono))
        return;
    reloadShown();
    ++m_filling;
    if (List_Crono->currentIndex() < List_Crono_Trad->count())
        List_Crono_Trad->setCurrentIndex(List_Crono->currentIndex());
    --m_filling;
    rememberChoices();
}

void FormRes::heatChosen()
{
    if (!startChoice(List_Ser))
        return;
    if (!reloadsAllowed())
        return;
    reloadShown();
    Rut_sec();
    rememberChoices();
}

bool FormRes::hasRows() const
{
    const platform::Recordset& rs = Datos->recordset();
    return rs.isOpen() && rs.RecordCount() > 0;
}

// The user's pick of a sub-event's timing: stored with the sub-event, whose points were
// scored under the old timing and are scored again.
void FormRes::subEventTimingChosen()
{
    // Nothing is stored over an edit that cannot be written (told): the list shows what is,
    // and the focus goes back to the edit's cell; nor for a sub-event without athletes, its
    // rows read first where a read was refused (told when still refused).
    if (!Rut_Gua_Fil()) {
        selectSubEventTiming(m_subEventTiming);
        platform::focusCurrentCell(Tabla);
        return;
    }
    if (!ensureRowsRead() || !hasRows()) {
        selectSubEventTiming(m_subEventTiming);
        return;
    }
    QString error;
    switch (storeSubEventTiming(m_loadedType, m_loadedKey, subEventTiming(), &error)) {
    case TimingStored::Stored:
        reloadGrid(*this); // the voided points show
        break;
    case TimingStored::Unchanged:
        break;
    case TimingStored::NoRow:
        selectSubEventTiming(m_subEventTiming);
        break;
    case TimingStored::Failed:
        selectSubEventTiming(m_subEventTiming);
        shell::noticeFilled(QStringLiteral("No se pudo guardar el cronometraje: %1"), {error});
        break;
    }
    Rut_Formato();
}

// The detail box of a whole combined event, ticked or unticked: stored in every entry
// row of the event.
void FormRes::detailChanged()
{
    if (!hasRows() || !isWholeCombinedEvent(List_pru->currentText()))
        return;
    QString error;
    if (!storeCombinedDetail(FormResVars().ClavePru, Op_Det->isChecked(), &error)) {
        Op_Det->setChecked(!Op_Det->isChecked());
        shell::noticeFilled(
            QStringLiteral("No se pudo guardar el detalle de la prueba combinada: %1"), {error});
    }
}

void FormRes::Rut_Formato()
{
    const QString name = List_pru->currentText();
    // A sub-event's own timing counts for a sub-event only.
    const QString timing = isCombinedSubEvent(name) ? subEventTiming() : List_Crono->currentText();
    if (const std::optional<QString> format = entryFormat(name, timing))
        Entrada->setText(*format);
    fitMarkColumns();
}

void FormRes::Rut_Pes_Alt_Dis()
{
    const ImplementList list = heightsAndWeights(List_pru->currentText(), list_sex->currentText(),
                                                 list_Cat->currentText());
    const bool shown = list.label != ImplementList::Label::None;
    ++m_settingConditions;
    List_Aux->clear();
    List_Aux->addItems(list.items);
    const int proposed = static_cast<int>(list.items.indexOf(list.text));
    List_Aux->setCurrentIndex(proposed);
    List_Aux->setEditText(list.text);
    List_Aux->setEnabled(shown);
    List_Aux->setVisible(shown);
    --m_settingConditions;
    Pes_Alt->setText(shell::Rut_Traducir_Texto(implementCaption(list.label)));
}

} // namespace results
