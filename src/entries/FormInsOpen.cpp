// The entries window: opening in its two contexts, the selection lists, captions,
// closing, the programme rebuild of "Crear" and the deletions of its menus.
#include "entries/FormIns.h"

#include "catalogue/EntriesEventLists.h"
#include "catalogue/TimingLists.h"
#include "entries/BestMarks.h"
#include "entries/CategorySexList.h"
#include "entries/EntriesGrid.h"
#include "entries/EntriesGridLayout.h"
#include "entries/EntryCategories.h"
#include "entries/EntryDeletion.h"
#include "entries/EntryService.h"
#include "entries/EventTypes.h"
#include "entries/MarkMask.h"
#include "entries/ProgrammeRebuild.h"
#include "entries/ResultsLink.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "platform/ui/GridEditor.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"
#include "shell/TwinLists.h"
#include "signin/SignedIn.h"
#include "tournaments/CurrentTournament.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace entries {

using shell::FormMen;
using shell::Rut_Traducir_Texto;

namespace {

// load writes this text to the shared AuxVisTxt, and listChosen reloads the grid only while that
// field still holds it, so both sides must use the same constant.
const QString kVisTxt = QStringLiteral("VISTXT");

// Fills a key list and its twin with one item each: the results side's choice.
void showSingle(QComboBox& list, QComboBox& twin, const QString& item)
{
    // Filling a list and moving its index both emit change signals; without the blockers the
    // window would take them for a choice by the user.
    const QSignalBlocker holdList(list);
    const QSignalBlocker holdTwin(twin);
    shell::fillTwinLists(list, twin, {item});
    list.setCurrentIndex(0);
    // An empty twin gets -1, no selection, because index 0 would name an item it does not have.
    twin.setCurrentIndex(twin.count() > 0 ? 0 : -1);
}

// Puts a twin on its key list's position without running its handler.
void followTwin(const QComboBox& list, QComboBox& twin)
{
    if (shell::isSpanishInterface())
        return;
    const QSignalBlocker hold(twin);
    const int index = list.currentIndex();
    // A twin can be shorter than its key list: with the key list at 5 and three items in the twin,
    // the twin shows nothing. A key list at -1 passes -1 on.
    twin.setCurrentIndex(index < twin.count() ? index : -1);
}

} // namespace

// Copies the context, resets the shared state, fills the lists for that context, and only then
// builds the grid, the best mark and the captions, which read those lists. A context other than
// the two handled leaves the lists unfilled.
void FormIns::load(const tournaments::Tournament& tournament)
{
    m_tournament = tournament;
    m_context = FormMen().AuxPos;
    // The callbacks read the members when they are called, so the link gets the current sex and
    // import state. They capture this and so are valid only as long as the window exists.
    athletes::registerEntriesLink({[this] { return AuxXLS == 1; }, [this] { return &Imported; },
                                   [this] { return list_sex->currentText(); },
                                   [this] { pickerClosed(); }});
    const bool spanish = shell::isSpanishInterface();
    for (QComboBox* twin : {List_Cat_Trad, List_Pru_Trad, List_Crono_Trad})
        twin->setVisible(!spanish);
    // Must be reset before the context opens: Rut_Posta empties the athlete boxes only while this
    // is 0.
    AuxXLS = 0;
    FormMen().AuxVisTxt = kVisTxt;
    Titu = Rut_Traducir_Texto(QStringLiteral("Inscripciones")) + u' ' + tournament.nombre;
    FormMen().sigla_torneo_actual = tournament.lugar;
    {
        const QSignalBlocker hold(list_Cat);
        list_Cat->clear();
    }
    if (m_context == kContextEntries)
        openEntriesContext();
    else if (m_context == kContextResults)
        openResultsContext();
    Rut_Tabla();
    Bus_Mej_Mar();
    // Translates the texts already on the widgets, so it comes after the steps that set captions.
    Rut_Traducir();
    // The first state that undoChoice can go back to; taken once the lists have their opening
    // positions.
    rememberShownItems();
    list_Cat->setFocus();
}

// The order matters: the category decides the sexes, both decide the events, and the event decides
// the timing and the relay controls.
void FormIns::openEntriesContext()
{
    CmdRecIns->setVisible(true);
    FormMen().AuxNoMensaje = 0;
    const CategoryList categories = entriesCategoryList(m_tournament);
    {
        const QSignalBlocker holdList(list_Cat);
        const QSignalBlocker holdTwin(List_Cat_Trad);
        shell::fillTwinLists(*list_Cat, *List_Cat_Trad, categories.items);
        // If the category to show is not among the items, indexOf gives -1 and the list opens with
        // no selection.
        list_Cat->setCurrentIndex(static_cast<int>(categories.items.indexOf(categories.shown)));
    }
    followTwin(*list_Cat, *List_Cat_Trad);
    followCategorySex();
    FormMen().AuxSer = kFinalA;
    fillEventList();
    Rut_Tip_Pru_Ins();
    Rut_Posta();
    // Told last, when the lists are already filled; the rejected lines are joined into one notice,
    // such as "a, b".
    if (!categories.rejected.isEmpty())
        shell::noticeFilled(
            QStringLiteral("Lineas del archivo de categorias que no se cargaron: %1"),
            {categories.rejected.join(QStringLiteral(", "))});
}

// Copies the selection of the results window instead of building lists, and disables them so that
// the entries stay on that event. AuxSerPan may enable the category list again below.
void FormIns::openResultsContext()
{
    CmdRecIns->setVisible(false);
    FormMen().AuxNoMensaje = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{list_Cat, List_Cat_Trad, list_sex, List_pru,
                                                      List_Pru_Trad, List_Crono, List_Crono_Trad})
        w->setEnabled(false);
    const ResultsLink& link = resultsLink();
    if (!link.selection)
        return; // no results window to copy from: the lists stay empty
    const ResultsSelection chosen = link.selection();
    showSingle(*list_Cat, *List_Cat_Trad, chosen.category);
    {
        const QSignalBlocker hold(list_sex);
        list_sex->clear();
        list_sex->addItem(chosen.sex);
        list_sex->setCurrentIndex(0);
    }
    showSingle(*List_pru, *List_Pru_Trad, chosen.event);
    // Reads the event just shown, so it follows it; it also comes before the timing block, which
    // replaces whatever the timing rule put in List_Crono.
    Rut_Tip_Pru_Ins();
    // True only for the event's own timing. If just subEventTiming has a value, the list below
    // shows it but this stays false.
    m_resultsTimingShown = chosen.timing.has_value();
    if (const std::optional<QString> timing =
            chosen.timing ? chosen.timing : chosen.subEventTiming) {
        showSingle(*List_Crono, *List_Crono_Trad, *timing);
        List_Crono->setVisible(true);
        Cronol->setVisible(true);
    } else {
        const QSignalBlocker holdList(List_Crono);
        const QSignalBlocker holdTwin(List_Crono_Trad);
        List_Crono->clear();
        List_Crono->setVisible(false);
        List_Crono_Trad->setVisible(false);
        List_Crono_Trad->clear();
        Cronol->setVisible(false);
    }
    // Picks the round for the grid. Case 1 asks the link for the target heat and falls back to the
    // chosen round; cases 1 to 3 let the user change category, while other values leave every list
    // disabled.
    switch (FormMen().AuxSerPan) {
    case 1:
        FormMen().AuxSer = link.moveTargetHeat ? link.moveTargetHeat() : chosen.round;
        list_Cat->setEnabled(true);
        break;
    case 2:
    case 3:
        FormMen().AuxSer = chosen.round;
        list_Cat->setEnabled(true);
        break;
    default:
        FormMen().AuxSer = chosen.round;
        break;
    }
}

void FormIns::Rut_Tip_Pru_Ins()
{
    // The timing rule refills the list: no choice of the user, no reload.
    const QSignalBlocker holdList(List_Crono);
    const QSignalBlocker holdTwin(List_Crono_Trad);
    // The namespace is needed: an unqualified call would find this method again and recurse
    // without end.
    catalogue::Rut_Tip_Pru_Ins(
        {*List_Crono, *Cronol, *List_Crono_Trad, *List_P_C, *L_T_P, *L_D, *TxtDis},
        List_pru->currentText(), m_tournament.controlpista);
}

// Reads the current category and sex, so both lists must be settled before the call.
void FormIns::fillEventList()
{
    // The first event is chosen here, and the caller goes on as that choice would: the
    // grid loads once for the whole change.
    const QSignalBlocker holdList(List_pru);
    const QSignalBlocker holdTwin(List_Pru_Trad);
    catalogue::Rut_Car_Pru_Ins(*List_pru, *List_Pru_Trad, *List_Crono, *Cronol,
                               {m_tournament.otr, m_tournament.pistaCubierta,
                                list_Cat->currentText(), list_sex->currentText(), m_tournament.pais,
                                signin::signedInProfile().Per});
}

void FormIns::followCategorySex()
{
    // In the results context the sex was copied from the results window and must stay as it is.
    if (m_context == kContextEntries)
        entries::followCategorySex(*list_sex, list_Cat->currentText(), m_tournament.otr);
}

// Handles a choice in any of the four lists: saves the pending edit, refills the lists that depend
// on the choice, reloads the grid, then aligns the twins and the best mark. A new category refills
// sex, events and timing; a new timing refills none of them.
void FormIns::listChosen(QComboBox* list, Chosen what)
{
    if (list->currentIndex() < 0)
        return; // emptied by the program
    // The grid's pending edit is written before anything changes; when it cannot be, the
    // choice is undone and the grid keeps the edit and its event.
    if (!savePendingEdit()) {
        undoChoice(list, what);
        return;
    }
    // A new category or sex counts as a new event too, since fillEventList chooses the first event
    // again.
    const bool eventChanged = what != Chosen::Timing;
    if (what == Chosen::Category)
        followCategorySex();
    if (what == Chosen::Category || what == Chosen::Sex)
        fillEventList();
    if (eventChanged) {
        Rut_Tip_Pru_Ins();
        Rut_Posta();
    }
    if (FormMen().AuxVisTxt == kVisTxt)
        Rut_Tabla();
    followTwin(*list_Cat, *List_Cat_Trad);
    followTwin(*List_pru, *List_Pru_Trad);
    followTwin(*List_Crono, *List_Crono_Trad);
    // The best-mark proposal follows a new event, after its grid has loaded; a new timing
    // only changes the mask.
    if (eventChanged)
        Bus_Mej_Mar();
    // Reached only when the choice went through, so after a refusal the remembered positions still
    // match the grid.
    rememberShownItems();
}

// The reason has been told. Every list the user sees, a twin too, shows again what the
// grid holds, and the focus goes back to the row's current cell, where the edit waits (a
// refused cell has opened again there already), never on to the athlete search box.
void FormIns::undoChoice(QComboBox* list, Chosen what)
{
    {
        const QSignalBlocker hold(list);
        // Only the list the user touched needs its position back: the edit is saved before any
        // other list is refilled. A position missing from m_shownItems gives -1.
        list->setCurrentIndex(m_shownItems.value(static_cast<int>(what), -1));
    }
    followTwin(*list_Cat, *List_Cat_Trad);
    followTwin(*List_pru, *List_Pru_Trad);
    followTwin(*List_Crono, *List_Crono_Trad);
    m_choiceUndone = true;
    // The zero timer fires once control is back in the event loop, so the flag stays set for
    // whatever else the same user action still runs. With this as context, the timer is dropped if
    // the window goes first.
    QTimer::singleShot(0, this, [this] { m_choiceUndone = false; });
    platform::focusCurrentCell(Tabla);
}

void FormIns::eventChosenByUser()
{
    m_eventBrowsed = false;
    if (TxtNomBus->isVisible() && TxtNomBus->isEnabled())
        TxtNomBus->setFocus(Qt::OtherFocusReason);
}

// Lets the user browse events with the arrows and then type straight into the athlete search box.
// It returns true only when the key was passed on to that box; otherwise the list handles the
// event as usual.
bool FormIns::eventListKey(QObject* watched, QEvent* event)
{
    if (watched != List_pru && watched != List_Pru_Trad)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        static const int arrows[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                     Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        // Set afresh at each key press, so it tells about the last key: Down gives true, Ctrl+Down
        // or a letter gives false.
        m_eventByArrow =
            key->modifiers() == Qt::NoModifier &&
            std::find(std::begin(arrows), std::end(arrows), key->key()) != std::end(arrows);
        if (!m_eventBrowsed || !shell::typesCharacter(*key))
            return false;
        eventChosenByUser();
        // The box may be hidden or disabled and so not take the focus; the key then stays with the
        // list.
        if (!TxtNomBus->hasFocus())
            return false;
        // The first character would otherwise be lost to the list. A copy goes to the box, and
        // returning true keeps the list from also using the letter to jump to another event.
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(TxtNomBus, &again);
        return true;
    }
    // Leaving the list or clicking in it ends the arrow browsing; returning false still lets the
    // widget handle the event.
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
        m_eventByArrow = false;
        m_eventBrowsed = false;
        return false;
    default:
        return false;
    }
}

void FormIns::rememberShownItems()
{
    // The order must match the numbers of Chosen, because undoChoice uses them as the index here.
    m_shownItems = {list_Cat->currentIndex(), list_sex->currentIndex(), List_pru->currentIndex(),
                    List_Crono->currentIndex()};
}

// Switches the athlete controls between a relay team and a single athlete. While AuxXLS is not 0,
// the key and name already in the boxes are kept.
void FormIns::Rut_Posta()
{
    const bool relay = isRelayName(List_pru->currentText());
    CmdAtlPru->setText(Rut_Traducir_Texto(relay ? QStringLiteral("Modificar equipo de postas")
                                                : QStringLiteral("Modificar atleta")));
    TitCla->setVisible(!relay);
    if (relay) {
        if (AuxXLS == 0) {
            TxtClave->clear();
            TxtNom->clearEditText();
            TxtClave->setVisible(false);
        }
    } else {
        TxtClave->setVisible(true);
        TxtNom->setVisible(true);
        // The name is cleared only when there is no key, so an athlete already picked survives a
        // change between individual events.
        if (AuxXLS == 0 && TxtClave->text().isEmpty())
            TxtNom->clearEditText();
    }
    // Members chosen for the previous event must not carry over. Bus_Mej_Mar reads slots 1 to 4,
    // so after this it finds no relay member to look up.
    for (int i = 1; i <= 8; ++i)
        FormMen().Clave[i].clear();
}

void FormIns::Rut_Formato()
{
    if (const auto mask =
            entries::Rut_Formato(List_pru->currentText(), List_Crono->currentText())) {
        // The mask goes first, since QLineEdit fits the text to the mask in force. Without a mask
        // for the event, the box keeps its old mask and text.
        TxTMej->setInputMask(mask->mask);
        TxTMej->setText(mask->text);
    }
    // Cleared in both cases, as the tip belonged to an earlier proposal.
    TxTMej->setToolTip(QString());
}

void FormIns::Bus_Mej_Mar()
{
    // Starts as Box and becomes Proposal only once a proposal has been written, so the early
    // return and an empty answer both leave Box.
    seedCameFrom(SeedSource::Box);
    Rut_Formato();
    BestMarkQuery query{List_pru->currentText(), List_Crono->currentText(), list_Cat->currentText(),
                        list_sex->currentText(), TxtClave->text(),          {}};
    // The shared keys count from 1 and the query from 0: Clave[1] goes to members[0], Clave[4] to
    // members[3].
    for (int i = 0; i < 4; ++i)
        query.members[static_cast<size_t>(i)] = FormMen().Clave[i + 1];
    // Nobody to look up yet: the box keeps the event's mask.
    if (query.athleteKey.isEmpty() && query.members[0].isEmpty())
        return;
    if (const auto proposal = Rut_Com_Res(entries::Bus_Mej_Mar(query))) {
        // The mask is lifted first, because under it QLineEdit could drop or move characters of
        // the proposal.
        TxTMej->setInputMask(QString());
        TxTMej->setText(proposal->text);
        seedCameFrom(SeedSource::Proposal);
        TxTMej->setToolTip(proposal->toolTip);
    }
}

void FormIns::Rut_Traducir()
{
    // The lambda is generic because labels, buttons and actions share setText and text but no
    // common base that declares them. The text now shown is itself what gets looked up.
    const auto text = [](auto* item) { item->setText(Rut_Traducir_Texto(item->text())); };
    const auto tip = [](QWidget* w) { w->setToolTip(Rut_Traducir_Texto(w->toolTip())); };
    text(CmdAyu);
    text(Label3);
    text(l[2]);
    tip(CmdAgratl);
    text(cmdEliActpru);
    text(TablaCaption);
    for (QLabel* caption : {l[0], l[1], l[3], Cronol, L_T_P, L_D, Label2, TitCla, TitApeyNom,
                            Label[0], Label[4], Label[5], Label[6], Label[2], Label[3]})
        text(caption);
    tip(CmdBus);
    text(CmdBus);
    for (QAction* a : {CmdAtl1, CmdAgr, cmdEli, CmdAtlPru})
        text(a);
    ArchXLS->setTitle(Rut_Traducir_Texto(ArchXLS->title()));
    for (QAction* a : {CmdCreXLS, CmdRecIns, CmdResIns})
        text(a);
    tip(CmdBusCat);
    tip(CmdBusPru);
}

QString FormIns::esta_cargado() const
{
    // With no callback registered, the answer is "NO".
    const ResultsLink& link = resultsLink();
    return link.heatOptionsOpen && link.heatOptionsOpen() ? QStringLiteral("SI")
                                                          : QStringLiteral("NO");
}

void FormIns::closingSteps()
{
    // Tests the shared AuxPos, not the m_context copied at load. A missing reload callback skips
    // just the reload; the status line is cleared in both contexts.
    if (FormMen().AuxPos == kContextResults) {
        FormMen().AuxTabla.clear();
        if (const ResultsLink& link = resultsLink(); link.reload)
            link.reload();
    }
    shell::setStatusLine(QString());
}

void FormIns::Rut_Cerrar_Ins()
{
    if (!m_closing) {
        // Set before close(), so closeEvent neither asks about a pending row nor runs the closing
        // steps a second time.
        m_closing = true;
        closingSteps();
    }
    close();
}

// Settles the open cell and the pending row before the window may close. Each ignore() leaves it
// open with m_closing still false, so the next attempt asks again.
void FormIns::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        // A row typed and not yet left is written or dropped as the user answers; a
        // refused write is dropped only when he says so. A refused cell stays open.
        commitOpenEditor();
        if (takeBackRefusedCell()) {
            event->ignore();
            return;
        }
        platform::Recordset& rs = Datos->recordset();
        // Answering no cancels the edit, so isEditing() is false below and no write is tried.
        if (rs.isEditing() &&
            !shell::question(QString::fromUtf8("¿ Desea guardar los cambios de la fila ?")))
            rs.CancelUpdate();
        // Evaluated left to right: the write runs only for a row still being edited, and
        // dropGoneEdit only after the write fails. The question appears when both have failed.
        if (rs.isEditing() && !rs.Update() && !dropGoneEdit()) {
            if (!shell::questionFilled(
                    QString::fromUtf8("No se pudieron guardar los datos de la fila. Error: %1. "
                                      "¿Cerrar la ventana sin guardar el cambio?"),
                    {rs.lastError()})) {
                event->ignore();
                m_refusedRow.hold();
                return;
            }
            rs.CancelUpdate();
        }
        m_closing = true;
        // While the heat-options window is open it reloads the results window itself.
        if (esta_cargado() != QLatin1String("SI"))
            closingSteps();
    }
    QDialog::closeEvent(event);
}

void FormIns::keyPressEvent(QKeyEvent* event)
{
    // QDialog turns Escape into reject(), which would dismiss the window; accepting the key here
    // stops that.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormIns::categoryFocused()
{
    if (tournaments::FormTorVars().AuxRepPru == 1) {
        // The list can get the focus more than once during a rebuild or after it; the flag lets it
        // run a single time for this window.
        if (!m_rebuilt)
            rebuildProgramme();
        return;
    }
    if (m_context == kContextResults)
        if (const ResultsLink& link = resultsLink(); link.categoryFocused)
            link.categoryFocused(*this);
}

void FormIns::rebuildProgramme()
{
    // Set before the work starts, so a focus change during the rebuild or its notices cannot start
    // another.
    m_rebuilt = true;
    shell::setStatusLine(QStringLiteral("Creando el Torneo"));
    QString error;
    const std::optional<QString> programme = Rut_Rep_Pru_Tor(
        m_tournament, signin::signedInProfile().Per,
        [this](const EventSelection& walked) {
            TitIns->setText(entriesTitle(walked, std::nullopt) +
                            QString::fromUtf8(" se están buscando datos"));
            // repaint() draws at once; a normal update would wait for the event loop while the
            // rebuild keeps this thread busy.
            TitIns->repaint();
        },
        &error);
    // Cleared before the result is tested, so success and failure both leave the line empty.
    shell::setStatusLine(QString());
    if (!programme) {
        shell::noticeFilled(QStringLiteral("No se pudo crear el programa del torneo. Error: %1"),
                            {error});
        close();
        return;
    }
    const QString done = QString::fromUtf8("EL TORNEO SE HA CREADO CON ÉXITO");
    TitIns->setText(done);
    TitIns->repaint();
    TitIns->setText(Rut_Traducir_Texto(done));
    platform::seams::pause(3000);
    close();
}

void FormIns::eliminarAtleta()
{
    FormMen().AuxNoMensaje = 0;
    // The row is read from the recordset below, so a pending edit must be stored first; if it
    // cannot be, nothing is deleted.
    if (!savePendingEdit())
        return;
    if (gridHasRow()) {
        const platform::Recordset& rs = Datos->recordset();
        const platform::RowAsRead row = gridRow(rs, rs.currentRow());
        const DeletionOutcome outcome =
            Rut_Eliminar_Atleta({{List_pru->currentText(), row.rowid, row.key},
                                 m_tournament.id_tor,
                                 m_tournament.nombre,
                                 FormMen().AuxNoMensaje == 0,
                                 rs.value(nameColumn(FormMen().AuxTabla)).toString()});
        showNotices(outcome.notices);
    }
    // Must come after the deletion, which uses AuxTabla to find the name column. The grid is
    // rebuilt even when there was no row to delete.
    FormMen().AuxTabla.clear();
    Rut_Tabla();
}

void FormIns::eliminarPruebaActual()
{
    // Quiet while the entries go; the entries typed next tell what they must again.
    const int notices = FormMen().AuxNoMensaje;
    FormMen().AuxNoMensaje = 1;
    if (savePendingEdit()) {
        const DeletionOutcome outcome = Eliminar_Prueba_Actual(
            {List_pru->currentText(), gridRows(Datos->recordset()), m_tournament.nombre});
        showNotices(outcome.notices);
        FormMen().AuxTabla.clear();
        Rut_Tabla();
    }
    // Restored on both paths, also when the pending edit could not be saved and nothing was
    // deleted: a value of 0 becomes 1 during the work and 0 again here.
    FormMen().AuxNoMensaje = notices;
}

} // namespace entries
