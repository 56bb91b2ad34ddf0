// The tournament window: deletion, repair, launchers and look-ups.
#include "tournaments/FormTor.h"

#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/MailLink.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormCat.h"
#include "tournaments/FormDat.h"
#include "tournaments/TournamentActions.h"
#include "tournaments/TournamentStore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

namespace tournaments {
namespace {

// The success of a repair, told for a second.
void pauseOnSuccess()
{
    shell::setStatusLine(QStringLiteral("EL TORNEO SE HA REPARADO CON EXITO"));
    platform::seams::pause(1000);
    shell::setStatusLine(QString());
}

} // namespace

void FormTor::eliminar()
{
    const QString key = text[0]->text();
    if (key.isEmpty()) {
        shell::notice(QStringLiteral("No existe un registro para eliminar"));
    } else if (shell::question(QStringLiteral("¿ Desea eliminar el registro Actual ?")) &&
               shell::question(QString::fromUtf8(
                   "¿ Esta seguro de eliminar el torneo actual y todos sus registros ?"))) {
        QString error;
        if (!deleteTournament(key, &error)) {
            shell::noticeFilled(QStringLiteral("Error: %1"), {error});
        } else {
            auto& rs = Torneo->recordset();
            Torneo->Refresh();
            shell::notice(QString::fromUtf8("El registro ha sido eliminado con éxito"));
            if (rs.RecordCount() > 0) {
                rs.MoveFirst();
                CmdPrimero->setEnabled(false);
                CmdAnterior->setEnabled(false);
                CmdSiguiente->setEnabled(true);
                CmdUltimo->setEnabled(true);
            } else {
                for (QAction* a : {CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo, CmdMod, CmdEli,
                                   CmdRep, CmdGua, CmdCan})
                    a->setEnabled(false);
                setDetailsEnabled(false);
                for (int i = 1; i <= 9; ++i)
                    text[i]->setEnabled(false);
                Cate->setEnabled(false);
                Op_In->setEnabled(false);
                for (QComboBox* c : {List_Niv, List_Equ, List_Crono})
                    c->setEnabled(false);
            }
        }
    }
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

std::optional<QString> FormTor::repairShown(bool alone)
{
    const QString key = text[0]->text();
    const QString name = text[1]->text();
    QString error;
    if (key.isEmpty()) {
        repairTournamentRows(key, &error); // refused: an empty key would stand for every tournament
        return error;
    }
    shell::logEvent(QStringLiteral("Repara el Torneo"), name);
    if (alone)
        shell::setStatusLineFilled(QStringLiteral("REPARANDO  %1"), {name});
    if (!repairTournamentRows(key, &error)) {
        shell::setStatusLine(QString());
        return error;
    }
    if (alone)
        pauseOnSuccess();
    return std::nullopt;
}

bool FormTor::Rut_CmdRep()
{
    const auto failure = repairShown(true);
    if (failure)
        shell::noticeFilled(QStringLiteral("No se pudo reparar el torneo %1: %2"),
                            {text[1]->text(), *failure});
    return !failure;
}

std::vector<RepairFailure> FormTor::Rep_Tor_Tod(const std::function<void(int, int)>& progress)
{
    // One tournament that cannot be repaired does not stop the others. The pause that
    // follows a tournament's repair comes once, after the last: one a tournament held a
    // repair of a hundred tournaments for minutes.
    std::vector<RepairFailure> failures;
    const int total = Torneo->recordset().RecordCount();
    if (total > 0) {
        Rut_CmdPrimero();
        for (int done = 1;; ++done) {
            shell::setStatusLineFilled(
                QStringLiteral("REPARANDO %1 (%2 DE %3)"),
                {text[1]->text(), QString::number(done), QString::number(total)});
            if (progress)
                progress(done, total);
            if (const auto failure = repairShown(false))
                failures.push_back({text[1]->text(), *failure});
            if (isLastRow())
                break;
            Rut_CmdSiguiente();
        }
        if (failures.size() < size_t(total))
            pauseOnSuccess();
    }
    shell::setStatusLine(QString());
    return failures;
}

void FormTor::runAction(const QString& name)
{
    if (const TournamentAction action = tournamentAction(name))
        action();
}

void FormTor::inscripciones()
{
    shell::FormMen().AuxTabla.clear();
    shell::FormMen().AuxPos = 2;
    FormTorVars().AuxRepPru = 0;
    runAction(QStringLiteral("CmdIns"));
}

void FormTor::resultados()
{
    auto& vars = FormTorVars();
    shell::FormMen().AuxTabla.clear();
    shell::FormMen().AuxPos = 1;
    vars.AuxCrear = 0;
    runAction(QStringLiteral("CmdRes"));
    if (vars.AuxCrear != 0)
        shell::notice(QStringLiteral("Debe Crear el Torneo Antes de ingresar a los Resultados"));
    shell::FormMen().AuxPos = 1;
    vars.AuxCrear = 0;
}

void FormTor::crear()
{
    shell::logEvent(QStringLiteral("Crea el"), text[1]->text());
    shell::FormMen().AuxPos = 2;
    FormTorVars().AuxRepPru = 1;
    shell::FormMen().AuxTabla.clear();
    runAction(QStringLiteral("CmdCre"));
    FormTorVars().AuxRepPru = 0;
}

void FormTor::informes()
{
    shell::FormMen().AuxPos = 4;
    runAction(QStringLiteral("CmdRep"));
}

void FormTor::enviarMail()
{
    shell::sendMailTo(text[10]->text());
}

void FormTor::categorias()
{
    openCategoryFile(text[2]->text(), this);
}

void FormTor::lookUp(int code, QLineEdit* box)
{
    if (const auto chosen = pickReferenceValue(code, this))
        box->setText(*chosen);
}

} // namespace tournaments
