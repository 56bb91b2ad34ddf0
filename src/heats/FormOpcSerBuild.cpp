// "Armar Series": the steps of "Generar" and the driver that runs them.
#include "entries/EventTypes.h"
#include "heats/Advance.h"
#include "heats/CarriedPlaces.h"
#include "heats/Distribution.h"
#include "heats/Entrants.h"
#include "heats/FormOpcSer.h"
#include "heats/HeatCount.h"
#include "heats/HeatSheets.h"
#include "heats/Lanes.h"
#include "results/FormRes.h"
#include "sheets/HeatSheet.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace heats {
namespace {

namespace tipo = entries::tipo;

// Shows the step's messages; true unless it refused or failed.
bool report(const HeatOutcome& outcome)
{
    for (const shell::FilledText& text : outcome.notices)
        shell::notice(text);
    return outcome.result == HeatOutcome::Result::Done ||
           outcome.result == HeatOutcome::Result::NothingToDo;
}

// The number of qualifiers a box asks for: empty is 0, any other text is refused.
std::optional<int> qualifierBox(const QLineEdit* box)
{
    if (box->text().trimmed().isEmpty())
        return 0;
    return boxNumber(box->text().trimmed());
}

} // namespace

bool FormOpcSer::seedingSelected() const
{
    return m_seeding->checkedButton() != nullptr;
}

void FormOpcSer::showHeat(const QString& heat)
{
    QComboBox* list = m_results.List_Ser;
    {
        const QSignalBlocker quiet(list);
        const int index = list->findText(heat);
        if (index >= 0)
            list->setCurrentIndex(index);
        else
            list->setEditText(heat);
    }
    m_results.Rut_Tabla();
}

bool FormOpcSer::Rut_Tot_Ser_Tot_Par()
{
    const int entrants = entrantsShown();
    const std::optional<int> laneCount = lanes();
    if (!laneCount)
        TotPar = QString::number(entrants);
    const HeatCount count =
        heatCount(entrants, laneCount, boxNumber(Num->text()).value_or(0), buildRound());
    if (!count.ok()) {
        shell::notice(count.refusal);
        return false;
    }
    TotSer = QString::number(count.heats);
    return true;
}

bool FormOpcSer::Rut_Cre_Ser()
{
    SeedingOptions seeding;
    if (SegMar->isChecked())
        seeding.rule = SeedingRule::DeclaredMark;
    else if (SegCab->isChecked())
        seeding.rule = SeedingRule::PlaceObtained;
    else if (SegSor->isChecked())
        seeding.rule = SeedingRule::Team;
    else if (SegTie->isChecked())
        seeding.rule = SeedingRule::TimedFinal;
    else
        return false;
    const HeatEvent event = heatEvent();
    seeding.direction = event.direction();
    seeding.reverse = inverso->isChecked();
    seeding.teamLevel = event.teamLevel;
    DistributionRequest request;
    request.event = event;
    request.sourceHeat = m_results.List_Ser->currentText();
    request.seeding = seeding;
    request.heats = TotSer.toInt();
    request.blockSize = blockSize(entrantsShown(), lanes(), boxNumber(Num->text()).value_or(0));
    request.round = buildRound();
    return report(distributeIntoHeats(request));
}

bool FormOpcSer::Rut_Col_And()
{
    const std::optional<int> laneCount = lanes();
    if (!laneCount)
        return true;
    const QString heat = laneHeat();
    showHeat(heat);
    LaneRequest request;
    request.event = heatEvent();
    request.heat = heat;
    request.lanes = laneCount;
    request.byPlace = SegCab->isChecked();
    request.draw = CheSort->isChecked();
    const HeatOutcome outcome = assignLanes(request);
    if (outcome.done())
        m_results.Rut_CmdReLo();
    return report(outcome);
}

QString FormOpcSer::laneHeat() const
{
    return TotSer == QLatin1String("1") ? TotSerFin : heatPrefix(buildRound()) + Ser.trimmed();
}

bool FormOpcSer::relayLanesAllowed()
{
    QString error;
    const auto entrants = heatEntrants(heatEvent(), laneHeat(), &error);
    if (!entrants) {
        shell::noticeFilled(QStringLiteral("No se pudo leer la serie: %1"), {error});
        return false;
    }
    const QStringList marked = namesWithMarks(*entrants);
    return marked.isEmpty() ||
           shell::questionFilled(QString::fromUtf8("La serie %1 ya tiene marcas de %2. ¿ Desea "
                                                   "colocar los andariveles de nuevo ?"),
                                 {laneHeat(), marked.join(QStringLiteral(", "))});
}

bool FormOpcSer::Rut_Pas_Sig_Ron()
{
    const std::optional<Round> from = roundOfHeat(TotSerFin);
    if (!from)
        return false;
    const std::optional<int> places = qualifierBox(TextPue);
    const std::optional<int> marks = qualifierBox(TextTiem);
    if (!places || !marks) {
        shell::notice(QString::fromUtf8("Indique con números cuántos atletas pasan por puesto "
                                        "y cuántos por marca"));
        return false;
    }
    AdvanceRequest request;
    request.event = heatEvent();
    request.from = *from;
    request.counts = {*places, *marks};
    if (request.event.runInLanes() && lanes())
        request.capacity = *lanes() * (OptionSemi->isChecked() ? heatLimit(Round::SemiFinal) : 1);
    const AdvancePlan plan = planAdvance(request);
    if (plan.error.isEmpty() && plan.refusal.isEmpty() && !plan.finalMarks.isEmpty() &&
        !shell::questionFilled(QString::fromUtf8("La Final_A ya tiene marcas de %1. ¿ Desea "
                                                 "reemplazarla por los clasificados ?"),
                               {plan.finalMarks.join(QStringLiteral(", "))}))
        return false;
    return report(applyAdvance(plan));
}

void FormOpcSer::Rut_Rep()
{
    const int heats = TotSer.toInt();
    if (heats > 1) {
        Ser = QStringLiteral("1");
        while (TotSer.toInt() >= Ser.toInt()) {
            showHeat(heatLabel(buildRound(), Ser.toInt()));
            const QString savedTotSer = TotSer;
            const QString savedSer = Ser;
            ForMa->setChecked(true);
            Rut_CmdGen();
            TotSer = savedTotSer;
            Ser = QString::number(savedSer.toInt() + 1);
        }
        m_carriedPlaces.clear();
        return;
    }
    m_results.Rut_Tabla();
    ForMa->setChecked(true);
    // The sheet of a single heat is printed once the run that built it has returned.
    CmdGen->setFocus();
    QTimer::singleShot(0, CmdGen, &QPushButton::click);
}

bool FormOpcSer::layLanesForPrint()
{
    const bool laid = Rut_Col_And();
    // The run that prints this heat follows: it leaves these lanes as they are.
    m_lanesLaid = laid && lanes().has_value();
    return laid;
}

bool FormOpcSer::emptyCarriedPlaces(const QString& heat)
{
    if (m_carriedPlaces.removeAll(heat) == 0)
        return true;
    const HeatOutcome outcome = clearCarriedPlaces(heatEvent(), heat);
    if (outcome.done())
        m_results.Rut_CmdReLo();
    return report(outcome);
}

void FormOpcSer::Rut_CmdGen()
{
    shell::FormMen().AuxTabla.clear();
    if (!m_results.Rut_Car_Dat()) {
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"),
                            {m_results.lastError()});
        return;
    }
    if (ForMa->isChecked()) {
        const QString type = shell::FormMen().AuxTabla;
        const bool laneType =
            type == tipo::kVelocidad || type == tipo::kObstaculo || type == tipo::kPosta;
        if (laneType && ColAnd->isVisibleTo(this) && ColAnd->isChecked()) {
            // Lanes laid for this heat by the run that queued it stay as they are; those
            // of a heat with marks are laid again only when the user says so.
            if (!m_lanesLaid && relayLanesAllowed())
                Rut_Col_And();
            m_results.Rut_CmdReLo();
        }
        m_lanesLaid = false;
        if (!emptyCarriedPlaces(m_results.List_Ser->currentText()))
            return;
        const QString shown = shell::FormMen().AuxTabla;
        if (sheets::hasHeatSheet(shown))
            if (const HeatSheetPrinter& print = heatSheetPrinter())
                print(m_results, shown);
    }
    if (seedingSelected()) {
        if (!Rut_Tot_Ser_Tot_Par())
            return;
        const bool several = TotSer.toInt() > 1;
        if (several && !Rut_Cre_Ser())
            return;
        // The rows of the heats built carry the places of the round before, whatever the
        // number of heats: a single heat is the one shown ("Final_A" after an advance).
        if (several)
            for (int n = 1; n <= TotSer.toInt(); ++n)
                m_carriedPlaces << heatLabel(buildRound(), n);
        else
            m_carriedPlaces << laneHeat();
        // With several heats each gets its lanes as it is generated.
        if (!several && !layLanesForPrint())
            return;
        Rut_Rep();
    }
    if (CuaFinal->isEnabled() && !ForMa->isChecked()) {
        if (!Rut_Pas_Sig_Ron())
            return;
        TotSerFin = kFinalA;
        showHeat(kFinalA);
        if (OptionSemi->isChecked()) {
            CuaFinal->setEnabled(false);
            SegMar->setChecked(true);
            Rut_CmdGen();
            return;
        }
        SegCab->setChecked(true);
        TotSer = QStringLiteral("1");
        layLanesForPrint();
        m_carriedPlaces << kFinalA;
        if (!emptyCarriedPlaces(kFinalA))
            return;
        clearGroup(m_seeding);
        Rut_Rep();
    }
}

} // namespace heats
