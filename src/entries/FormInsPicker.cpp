// The entries window and the athletes window as its picker: the athlete or relay team
// a pick hands back into the entry boxes, the edit of an entry's athlete (codes and bib
// carried into his entries) or of a relay team's members, and the hand-back when the
// athletes window closes.
#include "entries/FormIns.h"

#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "entries/AthleteEntries.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryAthlete.h"
#include "entries/EntryCarry.h"
#include "entries/EntryService.h"
#include "entries/EventTypes.h"
#include "entries/RelayTeams.h"
#include "entries/TeamMemberReplacement.h"
#include "platform/db/DataControl.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

namespace entries {

using shell::FormMen;

namespace {

// Rut_Mos_FormAtle passes this mode; CmdAtlPru_Click picks one of the two edit modes below, by
// whether the listed event is a relay.
constexpr int kModeEntry = 1;
constexpr int kModeEntryEdit = 4;
constexpr int kModeTeamEdit = 94;

// A relay, and its team size, by the event the list shows.
athletes::PickerCaller::Event pickerEvent(const QComboBox& events)
{
    // Both callers wrap this function in a lambda, so the name is read from the list whenever the
    // picker asks, not once when it opens.
    const QString name = events.currentText();
    return {isRelayName(name), relayTeamSize(name)};
}

} // namespace

// Empties only what is displayed: Id_Atl_Num keeps its key, and the items of the TxtNom list stay.
void FormIns::Rut_Limpiar_Atl()
{
    TxtClave->clear();
    TxtNom->setEditText(QString());
    for (QLineEdit* box : {TxtClub, TxtAso, TxtFedPro, TxtFedNac, TxtNum, TxtObser})
        box->clear();
    for (QLabel* label : {LSexo, fechanac, Edad})
        label->clear();
}

void FormIns::fillAthleteBoxes(const EntryAthleteBoxes& b)
{
    TxtClave->setText(b.key);
    TxtNom->setEditText(b.name);
    fechanac->setText(b.birthDate);
    Edad->setText(b.age);
    LSexo->setText(b.sex);
    TxtClub->setText(b.club);
    TxtAso->setText(b.asociacion);
    TxtFedPro->setText(b.federacionpro);
    TxtFedNac->setText(b.federacionnac);
    // The key is kept apart from its box because pickerClosed looks the bib up again by it.
    Id_Atl_Num = b.key;
    // A tooltip outlives a change of text, so one set for the previous bib would stay on the new
    // one.
    TxtNum->setToolTip(QString());
    TxtNum->setText(b.bib);
}

// Builds the callbacks through which the picker fills this window. They capture `this`, so the
// window must outlive every copy of the returned caller.
athletes::PickerCaller FormIns::entryPickerCaller()
{
    athletes::PickerCaller caller;
    caller.event = [this] { return pickerEvent(*List_pru); };
    caller.athleteChosen = [this](const athletes::PickedAthlete& athlete) {
        fillAthleteBoxes(entryAthleteBoxes(athlete, m_tournament.id_tor, m_tournament.inicio));
        Bus_Mej_Mar();
    };
    // A relay member: his sex shows; a team has no birth date and no age.
    caller.memberTaken = [this](const athletes::PickedAthlete& athlete) {
        LSexo->setText(athlete.sex);
        fechanac->clear();
        Edad->setText(QStringLiteral("0"));
    };
    // A team has no single key, so the key box is emptied while the codes, Id_Atl_Num and the bib
    // come from the last member taken.
    caller.teamComposed = [this](const athletes::PickedTeam& team) {
        TxtClave->clear();
        TxtNom->setEditText(team.names);
        TxtNom->lineEdit()->setCursorPosition(0); // a long team shows its first members
        TxtClub->setText(team.last.club);
        TxtAso->setText(team.last.asociacion);
        TxtFedPro->setText(team.last.federacionpro);
        TxtFedNac->setText(team.last.federacionnac);
        Id_Atl_Num = team.last.key;
        TxtNum->setText(Rut_Bus_Num_Atl(Id_Atl_Num, m_tournament.id_tor));
        Bus_Mej_Mar();
    };
    return caller;
}

void FormIns::Rut_Mos_FormAtle()
{
    if (!savePendingEdit())
        return;
    // Read before the picker opens and captured by value, so a later change of NuevoAtl cannot
    // alter how this opening starts.
    const bool newAthlete = NuevoAtl == 1;
    athletes::openPicker(kModeEntry, entryPickerCaller(), [newAthlete](athletes::FormAtle& w) {
        if (newAthlete) {
            w.Rut_Agr_Atl();
            w.Ficha->setCurrentIndex(0);
        }
    });
    Rut_Formato();
    Bus_Mej_Mar();
    FormMen().AuxTabla.clear();
    Rut_Car_Dat();
    TxtNum->setFocus();
}

// Copies the current row's keys and bib into plain strings, which later moves in the grid do not
// touch. No row gives nullopt.
std::optional<athletes::EditedEntry> FormIns::editedEntry() const
{
    if (!gridHasRow())
        return std::nullopt;
    const platform::Recordset& rs = Datos->recordset();
    const auto text = [&rs](const QString& field) {
        // A column the recordset does not have reads as empty text, so a layout without member
        // columns still yields an entry, with blank members.
        return rs.fieldIndex(field) < 0 ? QString() : rs.value(field).toString();
    };
    athletes::EditedEntry entry{text(QStringLiteral("id_atl")), text(QStringLiteral("numero")), {}};
    // Columns count from 1 and the array from 0: id_atl_1 goes to members[0] and id_atl_8 to
    // members[7].
    for (int i = 0; i < 8; ++i)
        entry.members[static_cast<size_t>(i)] = text(QStringLiteral("id_atl_%1").arg(i + 1));
    return entry;
}

void FormIns::carryToEntries(int kind, const QString& value, const QString& athleteKey)
{
    // Any AuxNoMensaje other than 0 asks Cam_Sigl for no notices.
    const bool notices = FormMen().AuxNoMensaje == 0;
    shell::setStatusLine(QStringLiteral("Actualizando"));
    const CarryOutcome outcome =
        Cam_Sigl({kind, value, athleteKey, m_tournament.id_tor, m_tournament.nombre, notices});
    // Cleared before the notices are shown, so the progress text does not stand behind them.
    shell::setStatusLine(QString());
    showNotices(outcome.notices);
}

void FormIns::CmdAtlPru_Click()
{
    if (!savePendingEdit())
        return;
    // The code below reads the current row, so an empty grid has to stop here.
    if (!gridHasRow()) {
        shell::notice(QStringLiteral("No existen Atletas"));
        return;
    }
    // The mode follows the event this window shows, whatever the menu's caption reads.
    const bool relay = isRelayName(List_pru->currentText());
    // The team as the grid read it, then as each replacement of this visit wrote it.
    const auto team = std::make_shared<platform::RowAsRead>(
        gridRow(Datos->recordset(), Datos->recordset().currentRow()));
    athletes::PickerCaller caller;
    caller.event = [this] { return pickerEvent(*List_pru); };
    const std::optional<athletes::EditedEntry> entry = editedEntry();
    // Returns the same snapshot on each call, taken before the picker opened; replacements made
    // during the visit do not show in it.
    caller.editedEntry = [entry] { return entry; };
    // Just one of the two callbacks is set: replaceMember for a relay, carry for a single athlete.
    if (relay) {
        // The row is held by shared pointer because copying a std::function copies its captures:
        // every copy must see the latest team. After position 1 is replaced, a change at position
        // 3 starts from the row holding the new first member. A refused replacement returns its
        // notice and leaves the row as it was.
        caller.replaceMember = [team](int position, const athletes::PickedAthlete& athlete) {
            const MemberReplacement done = replaceTeamMember(*team, position, athlete.key);
            if (done.result != MemberReplacement::Result::Replaced)
                return std::optional<shell::FilledText>(done.notice);
            *team = done.team;
            // An empty optional means the member was replaced. The type is spelled out because
            // both returns of the lambda must deduce the same one.
            return std::optional<shell::FilledText>();
        };
    } else {
        caller.carry = [this](int kind, const QString& value, const QString& athleteKey) {
            carryToEntries(kind, value, athleteKey);
        };
    }
    athletes::openPicker(relay ? kModeTeamEdit : kModeEntryEdit, caller,
                         [relay](athletes::FormAtle& w) {
                             // Rut_Mod_Atleta is called for a single athlete only; a relay just
                             // gets the first tab.
                             if (!relay)
                                 w.Rut_Mod_Atleta();
                             w.Ficha->setCurrentIndex(0);
                         });
    FormMen().AuxTabla.clear();
    Rut_Car_Dat();
}

void FormIns::pickerClosed()
{
    // The bib is looked up afresh, since the visit may have changed it; without a key the box
    // stays empty.
    TxtNum->clear();
    TxtNum->setToolTip(QString());
    if (!Id_Atl_Num.isEmpty())
        TxtNum->setText(Rut_Bus_Num_Atl(Id_Atl_Num, m_tournament.id_tor));
    QString error;
    // Runs whether or not an athlete was picked. On failure the error text fills the notice, and
    // the bib set above remains.
    if (!rewriteTeamNames(selection(), m_context, FormMen().AuxSer, &error))
        shell::noticeFilled(
            QStringLiteral("No se pudieron actualizar los nombres de los equipos. Error: %1"),
            {error});
}

} // namespace entries
