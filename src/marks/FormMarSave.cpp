// The manual marks register's "Guardar" and "Eliminar".
#include "marks/FormMar.h"

#include "entries/CellKeys.h"
#include "entries/GridCellInput.h"
#include "marks/ManualMarksStore.h"
#include "marks/MarksBrowser.h"
#include "marks/MarksState.h"
#include "platform/db/DataControl.h"
#include "platform/text/EntryFormat.h"
#include "shell/FormAten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace marks {

using manual::State;

namespace {

void reportFailure(const manual::StoreResult& result, const QString& what)
{
    switch (result.status) {
    case manual::StoreResult::Status::Done:
        break;
    case manual::StoreResult::Status::UnknownType:
        shell::notice(QStringLiteral("No se pueden registrar marcas de este tipo de prueba"));
        break;
    case manual::StoreResult::Status::Vanished:
        shell::notice(QStringLiteral("La marca ya no existe; no se ha guardado nada"));
        break;
    case manual::StoreResult::Status::Failed:
        shell::notice(what, result.error);
        break;
    }
}

} // namespace

void FormMar::guardar()
{
    if (m_state == State::Browsing)
        return;
    MarksState& state = marksState();
    state.AuxSigla = TxtLug->text();
    state.AuxFecha = TxtFec->text();

    manual::ManualMark mark;
    mark.eventType = eventType();
    mark.event = m_browser.List_pru->currentText();
    mark.category = m_browser.list_Cat->currentText();
    mark.sex = m_browser.list_sex->currentText();
    mark.indoor = m_browser.Op_In->isChecked();
    mark.athleteKey = TxtClav->text();
    mark.name = TxtNom->text();
    mark.club = TxtClub->text();
    mark.asociacion = TxtAso->text();
    mark.federacionpro = TxtFedPro->text();
    mark.federacionnac = TxtFedNac->text();
    mark.place = TxtLug->text();
    mark.date = TxtFec->text();
    mark.mark = TxtMar->text();
    mark.wind = TxtVien->text();
    mark.distance = TxtDis->text();
    mark.remark = TxtObs->text();
    mark.summary = TxtRes->text();
    mark.timing = timingKey();
    mark.weight = List_Aux->currentText();
    mark.height = m_browser.List_Aux->currentText();
    mark.members = m_members;
    mark.markTyped = markTyped();
    mark.markPoints = entries::pointsOf(*TxtMar);

    if (const auto failure = manual::firstFailedCheck(mark, !TxtVien->isHidden(), markFormat())) {
        shell::noticeFilled(failure->notice, failure->values);
        QWidget* const focus[] = {CmdAtl, CmdLug, TxtFec, TxtMar, TxtVien};
        Ficha->setCurrentIndex(0);
        // The box left for it is not checked on the way: the save has said what is missing.
        m_checkingBox = true;
        focus[static_cast<int>(failure->focus)]->setFocus(Qt::OtherFocusReason);
        m_checkingBox = false;
        return;
    }
    // "7." in a long jump is saved as the "7" it was taken for, and a time typed past the top
    // of a race read in whole seconds in the shape every reader reads ("1.45.10" in a 10 km
    // road race as "105.10"); a mark left as it was stays as it stands.
    mark.mark = mark.markTyped ? entries::storedTypedMark(mark.mark, mark.event)
                               : platform::withoutClosingPoint(mark.mark);
    const manual::StoredKeys stored = manual::storedKeys(mark.eventType, currentRow());
    const manual::StoreResult result =
        m_auxMod == 0 ? manual::addMark(mark) : manual::modifyMark(mark, stored);
    if (result.status != manual::StoreResult::Status::Done) {
        reportFailure(result, QStringLiteral("No se pudo guardar la marca"));
        return;
    }
    Rut_Bot_Agr_Mod(State::Browsing);
    Rut_Car_Mar();
    Rut_Tam_Col();
    // The boxes go on showing what was saved, read back from the list.
    showMarkOf(m_auxMod == 0 ? result.tournamentKey : stored.tournamentKey);
    recargar();
    shell::notice(QString::fromUtf8("Se han guardado con éxito"));
}

void FormMar::eliminar()
{
    if (m_state != State::Browsing || currentRow().isEmpty())
        return;
    if (!shell::question(QString::fromUtf8("¿ Desea eliminar el registro Actual ?")))
        return;
    const manual::StoreResult result = manual::removeMark(
        eventType(), manual::storedKeys(eventType(), currentRow()), TxtNom->text());
    if (result.status != manual::StoreResult::Status::Done)
        reportFailure(result, QStringLiteral("No se pudo eliminar la marca"));
    Rut_Car_Mar();
    recargar();
}

} // namespace marks
