// The athletes window as the picker of other windows: its set-up for the caller mode,
// the pick, relay composition, the replacement of a stored team's member, and the
// carrying of an entry's codes and bib.
#include "athletes/AthleteSearch.h"
#include "athletes/EntriesLink.h"
#include "athletes/FormAtle.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace athletes {

namespace {

// In modes 4 and 10 Rut_Sel_Atl hands over nobody, and mode 94 swaps members of a stored team;
// other values pick one athlete or compose a team, as the caller's event says.
constexpr int kModeEntryEdit = 4;
constexpr int kModeRegister = 10;
constexpr int kModeTeamEdit = 94;

const QString kRepeat = QStringLiteral("El atleta ya se encuentra en el equipo de Posta");

int callerMode()
{
    return shell::FormMen().AuxAtl;
}

// The keys count from 0 and Clave from 1, so the key of position 1, keys[0], goes to Clave[1]. An
// empty argument blanks Clave[1] to Clave[8].
void setRelayKeys(const std::array<QString, 8>& keys)
{
    for (int k = 1; k <= 8; ++k)
        shell::FormMen().Clave[k] = keys[static_cast<size_t>(k - 1)];
}

} // namespace

QString FormAtle::esta_cargadoIns() const
{
    return entriesWindowLoaded() ? QStringLiteral("SI") : QString();
}

// Must come before Rut_Carg_FormAtle, which asks these callbacks for the event and the edited
// entry.
void FormAtle::setCaller(PickerCaller caller)
{
    m_caller = std::move(caller);
}

int FormAtle::ContAtl() const
{
    return callerMode() == kModeTeamEdit ? m_replacePosition : m_composition.position();
}

// Reads the boxes on screen, not the list's row. The values are matched by position, so their
// order must follow the fields of PickedAthlete.
PickedAthlete FormAtle::pickedAthlete() const
{
    return {boxText(BoxKey),
            boxText(BoxName),
            boxText(BoxDay),
            boxText(BoxMonth),
            boxText(BoxYear),
            boxText(kSexBox),
            boxText(BoxClub),
            boxText(BoxAssociation),
            boxText(BoxProvincialFederation),
            boxText(BoxNationalFederation)};
}

// ---- Set-up ----

void FormAtle::Rut_Carg_FormAtle()
{
    const int mode = callerMode();
    const PickerCaller::Event event = m_caller.event ? m_caller.event() : PickerCaller::Event{};
    // Modes 4 and 10 count as no relay even when the event is one, so no position buttons show
    // there.
    const bool relay = event.relay && mode != kModeEntryEdit && mode != kModeRegister;

    // Only the positions of this team show, with their plain captions.
    showPositionButtons(relay ? event.teamSize : 0);
    // Cleared first, so an entry or a position from an earlier opening cannot linger when the
    // caller supplies none.
    m_edited = {};
    m_replacePosition = 0;
    if (relay) {
        setRelayKeys({});
        if (mode == kModeTeamEdit) {
            m_composition.reset();
            if (const auto entry = m_caller.editedEntry ? m_caller.editedEntry() : std::nullopt)
                m_edited = *entry;
            // Runs after showPositionButtons, which blanks the tooltips. A member whose key finds
            // no athlete gets an empty one.
            for (int p = 1; p <= event.teamSize; ++p) {
                const auto name =
                    platform::scalar(QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ?"),
                                     {m_edited.members[static_cast<size_t>(p - 1)]});
                cmd_posta[p - 1]->setToolTip(name ? name->toString() : QString());
            }
        }
    }
    // Needs the buttons already shown or hidden and m_replacePosition already back at 0, since it
    // looks at the first button to choose the starting position.
    Rut_Cla_Atl_Pos();
    if (relay && mode != kModeTeamEdit)
        m_composition.start(event.teamSize); // a new team: no names of an earlier one
    else if (!relay)
        m_composition.reset();

    if (mode == kModeEntryEdit) {
        setUpEntryEdit();
    } else {
        for (QWidget* w : {static_cast<QWidget*>(LabNumComp), static_cast<QWidget*>(NumComp),
                           static_cast<QWidget*>(CmdNumAtl)})
            w->setVisible(false);
        NumComp->clear();
        queryList(emptyListQuery());
        CmdCons->setEnabled(true);
        CmdRep->setVisible(true);
        // An edit still pending keeps the search closed, so the list cannot move away from the row
        // being edited.
        setSearchPathsEnabled(!m_editing);
        // While rows are imported the search runs at once and the focus goes to the select button
        // if somebody was found. Returning here leaves the tab in front and the select controls as
        // they were.
        if (entriesImporting()) {
            Rut_Bus_Col();
            if (hasCurrentAthlete())
                CmdEle1->setFocus();
            return;
        }
    }

    const bool picking = mode != kModeEntryEdit && mode != kModeRegister;
    CmdEle1->setVisible(picking);
    CmdEle->setVisible(picking);
    Rut_ver_campos();
    showRecord();
    Rut_desa_botones_buscar();
    if (AuxAgr != 1)
        Ficha->setCurrentIndex(1);
}

void FormAtle::Rut_Cla_Atl_Pos()
{
    // isVisibleTo(this) tells whether the button would show once the window does; isVisible()
    // would be false while the window is still hidden.
    if (callerMode() == kModeTeamEdit && cmd_posta[0]->isVisibleTo(this))
        m_replacePosition = 1;
}

void FormAtle::setUpEntryEdit()
{
    if (const auto entry = m_caller.editedEntry ? m_caller.editedEntry() : std::nullopt)
        m_edited = *entry;
    const ListQuery one = singleAthleteQuery(m_edited.athleteKey);
    queryList(one);
    for (QWidget* w : {static_cast<QWidget*>(LabNumComp), static_cast<QWidget*>(NumComp),
                       static_cast<QWidget*>(CmdNumAtl)})
        w->setVisible(true);
    NumComp->setText(m_edited.bib);
    applyEntryEditLocks();
}

// Editing the athlete of an entry: the window stays on him.
void FormAtle::applyEntryEditLocks()
{
    if (callerMode() != kModeEntryEdit)
        return;
    setSearchPathsEnabled(false);
    CmdCons->setEnabled(false);
    CmdRep->setVisible(false);
}

// Positions count from 1 and the array from 0: a team of 4 shows indexes 0 to 3, and a size of 0
// hides all eight.
void FormAtle::showPositionButtons(int teamSize)
{
    for (int i = 0; i < 8; ++i) {
        cmd_posta[i]->setVisible(i < teamSize);
        cmd_posta[i]->setText(positionCaption(i + 1, false));
        cmd_posta[i]->setToolTip(QString());
    }
}

void FormAtle::markPositions()
{
    for (int i = 0; i < 8; ++i)
        cmd_posta[i]->setText(positionCaption(i + 1, m_composition.isFilled(i + 1)));
}

void FormAtle::positionClicked(int position)
{
    if (callerMode() == kModeTeamEdit)
        m_replacePosition = position;
    else
        m_composition.choosePosition(position);
}

// ---- The pick ----

void FormAtle::Rut_Sel_Atl()
{
    if (!hasCurrentAthlete()) {
        shell::setStatusLine(QString());
        shell::notice(QStringLiteral("Debe seleccionar un Atleta"));
        return;
    }
    if (!txtBus->isEnabled())
        return; // an athlete is being added or modified
    const int mode = callerMode();
    if (mode == kModeEntryEdit || mode == kModeRegister)
        return;
    const PickedAthlete athlete = pickedAthlete();
    // The window stays open after a replacement, so several members can be changed in one visit.
    if (mode == kModeTeamEdit) {
        replaceMember(athlete);
        return;
    }
    // The event is asked for again at the pick, not remembered from the set-up.
    const PickerCaller::Event event = m_caller.event ? m_caller.event() : PickerCaller::Event{};
    if (event.relay) {
        Rut_Pos_Atl(athlete);
        return;
    }
    if (m_caller.athleteChosen)
        m_caller.athleteChosen(athlete);
    accept(); // hidden, still loaded: the caller's modal show returns
}

void FormAtle::Rut_Pos_Atl(const PickedAthlete& athlete)
{
    switch (m_composition.take(athlete.key, athlete.name)) {
    case RelayComposition::Pick::Repeat:
        shell::notice(kRepeat);
        break;
    case RelayComposition::Pick::Ignored:
        break;
    case RelayComposition::Pick::Taken:
        // The shared keys are updated before the callback, so a caller that reads Clave there
        // already finds this member.
        setRelayKeys(m_composition.keys());
        if (m_caller.memberTaken)
            m_caller.memberTaken(athlete);
        break;
    // The last member is announced like the others before the whole team is handed over; only then
    // does the window close. It returns because the captions and title are already done.
    case RelayComposition::Pick::Completed: {
        setRelayKeys(m_composition.keys());
        if (m_caller.memberTaken)
            m_caller.memberTaken(athlete);
        PickedTeam team{m_composition.size(), m_composition.keys(), m_composition.namesText(),
                        athlete};
        if (m_caller.teamComposed)
            m_caller.teamComposed(team);
        markPositions();
        setWindowTitle(m_composition.namesText());
        accept();
        return;
    }
    }
    if (m_composition.size() > 0)
        setWindowTitle(m_composition.namesText());
    markPositions();
}

void FormAtle::replaceMember(const PickedAthlete& athlete)
{
    const int p = m_replacePosition;
    // Position 0 means none was chosen. That, a hidden button or a caller without the callback
    // ends the pick without a message.
    if (p < 1 || p > 8 || !cmd_posta[p - 1]->isVisibleTo(this) || !m_caller.replaceMember)
        return;
    // The caller decides: a returned text is its refusal, and the member and tooltip here stay
    // unchanged.
    if (const auto refused = m_caller.replaceMember(p, athlete)) {
        shell::notice(*refused);
        return;
    }
    // Replacing position 3 writes members[2]. The position stays chosen, so a further pick
    // replaces the same member again.
    m_edited.members[static_cast<size_t>(p - 1)] = athlete.key;
    cmd_posta[p - 1]->setToolTip(athlete.name);
}

// Closed before the team was complete: the caller keeps no part of it.
void FormAtle::abandonComposition()
{
    // With no team under way the shared keys are left alone, so closing after another kind of use
    // does not wipe them.
    if (!m_composition.inProgress())
        return;
    m_composition.reset();
    setRelayKeys({});
    markPositions();
}

// ---- Codes and bib of the entry being edited ----

void FormAtle::Cam_Sigl()
{
    // Except for 10, the kind is also the number of the box that holds the value: 12 sends the
    // text of box 12, while 10 sends the bib typed in NumComp.
    const int kinds[] = {31, 11, 12, 13, 10};
    if (callerMode() != kModeEntryEdit ||
        std::find(std::begin(kinds), std::end(kinds), CampoSigl) == std::end(kinds))
        return;
    if (!m_caller.carry)
        return;
    const QString value = CampoSigl == 10 ? NumComp->text() : boxText(CampoSigl);
    m_caller.carry(CampoSigl, value, m_edited.athleteKey);
}

} // namespace athletes
