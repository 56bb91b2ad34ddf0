// The results window's own commands on its rows: status codes, "Orden y puesto", the
// timing conversion, the search box, the list search buttons and the entries window.
#include "results/FormRes.h"

#include "combined/SubEventScoring.h"
#include "entries/EntryTables.h"
#include "entries/Register.h"
#include "entries/ResultsLink.h"
#include "platform/db/DataControl.h"
#include "platform/db/Transaction.h"
#include "platform/ui/NamedWidgets.h"
#include "results/EntryFormat.h"
#include "results/EventTypeRule.h"
#include "results/KeyAndTitle.h"
#include "results/OrderAndPlace.h"
#include "results/ResultsCommands.h"
#include "results/ResultsState.h"
#include "results/RoundTiming.h"
#include "results/StatusCodes.h"
#include "results/SubEventPoints.h"
#include "shell/FormAten.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace results {

using shell::FormMen;

namespace {

const QString kNoAthletes = QStringLiteral("No existen Atletas");

// Converting back over an event row typed on the emptied heat of the other timing keeps
// what was typed there where the round's own row holds nothing; what it would replace is
// said first, and the conversion runs only when the user agrees.
bool confirmReplacedConditions(const QString& type, const QString& oldKey, const QString& newKey,
                               const QString& target)
{
    QString error;
    const std::optional<QList<ReplacedCondition>> replaced =
        replacedConditions(type, oldKey, newKey, &error);
    if (!replaced) {
        shell::noticeFilled(QStringLiteral("No se pudo convertir el cronometraje: %1"), {error});
        return false;
    }
    if (replaced->isEmpty())
        return true;
    QStringList what;
    for (const ReplacedCondition& c : *replaced)
        what << shell::Rut_Traducir_Con(QStringLiteral("%1: %2 por %3"),
                                        {shell::Rut_Traducir_Texto(c.caption), c.typed, c.kept});
    return shell::questionFilled(
        QString::fromUtf8("En la serie con cronometraje %1 se reemplazará lo escrito: %2. ¿ "
                          "Desea convertir el cronometro ?"),
        {target, what.join(QStringLiteral("; "))});
}

} // namespace

void FormRes::wireCommands()
{
    // Built here: no registration needed; each writes the row being edited first, and
    // those that judge the grid's rows read them first where a read was refused.
    const auto own = [this](QObject* control, bool readsGrid, std::function<void()> run) {
        m_commands.emplace_back(control, QStringList{});
        platform::onChosenWhen(
            control, this, [this, readsGrid] { return commandReady(readsGrid); }, std::move(run));
    };
    own(CmdOrd, true, [this] { Rut_CmdOrd(); });
    own(CmdConv, true, [this] { Rut_CmdConv(); });
    own(CmdBus, true, [this] { Rut_CmdBus(); });
    for (int i = 1; i <= 5; ++i)
        own(cmd_ob[i], false, [this, i] { setStatusCode(i); });
    const std::pair<QPushButton*, std::pair<QComboBox*, QComboBox*>> lists[] = {
        {CmdBusCat, {list_Cat, List_Cat_Trad}},
        {CmdBusPru, {List_pru, List_Pru_Trad}},
        {CmdBusSer, {List_Ser, nullptr}}};
    for (const auto& [button, driven] : lists) {
        const auto boxes = driven; // a plain copy: older clang cannot capture a binding
        own(button, false, [this, boxes] { shell::searchList(boxes.first, boxes.second, this); });
    }
    for (QObject* control : {static_cast<QObject*>(CmdOrd), static_cast<QObject*>(CmdConv),
                             static_cast<QObject*>(CmdBus), static_cast<QObject*>(CmdBusCat),
                             static_cast<QObject*>(CmdBusPru), static_cast<QObject*>(CmdBusSer)})
        enableCommand(control, true);

    // A key typed into a box that held five characters or more searches the text as it
    // now stands.
    dato->installEventFilter(this);
    connect(dato, &QLineEdit::textEdited, this, [this] {
        if (m_datoLength >= 5 && Rut_Gua_Fil() && ensureRowsRead())
            Rut_CmdBus();
    });
}

bool FormRes::offersStatusCodes() const
{
    return remarkTakesStatusCodes(m_loadedType, m_tournament.otr);
}

void FormRes::setStatusCode(int button)
{
    platform::Recordset& rs = Datos->recordset();
    if (rs.currentRow() < 0 || !offersStatusCodes())
        return;
    rs.setValue(u"observacion",
                QString::fromLatin1(statusCodes()[static_cast<size_t>(button - 1)].code));
    // A combined sub-event's row withdrawn by the code loses its points at once, and one
    // no longer withdrawn ("R" after "DQ") is scored again.
    if (Rut_Gua_Fil())
        scoreCurrentRow();
}

void FormRes::Rut_CmdOrd()
{
    if (!hasRows()) {
        shell::notice(kNoAthletes);
        return;
    }
    if (!Rut_CmdReLo()) {
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {m_error});
        return;
    }
    if (!hasRows()) {
        shell::notice(kNoAthletes);
        return;
    }
    // A sub-event's marks are scored before they are placed, all of it one change.
    const std::vector<qint64> placed = placedRowids();
    PlacingOutcome outcome;
    QVariantList points;
    {
        platform::Transaction orderAndPlace;
        QString error;
        if (!orderAndPlace.isActive())
            outcome = {PlacingOutcome::Result::Failed, orderAndPlace.failure(), {}, {}};
        else if (isCombinedSubEvent(m_loadedName) &&
                 !scoreSubEventRows(Datos->recordset(), subEventContext(), &error, &points))
            outcome = {PlacingOutcome::Result::Failed, error, {}, {}};
        else
            outcome = placeRows(Datos->recordset(), m_loadedName, m_loadedType, m_tournament.otr);
        if (outcome.result != PlacingOutcome::Result::Failed && !orderAndPlace.commit(&error))
            outcome = {PlacingOutcome::Result::Failed, error, {}, {}};
    }
    // The places as stored (read afresh, also a road race's), in place order. Where that
    // read is refused the rows stay, showing what was just stored in them.
    if (!Rut_CmdReLo()) {
        if (outcome.result == PlacingOutcome::Result::Placed) {
            showStoredPlaces(placed, outcome.places, points);
            shell::noticeFilled(QString::fromUtf8("Los puestos se guardaron; no se pudo volver "
                                                  "a leer la prueba: %1. La grilla muestra los "
                                                  "puestos guardados."),
                                {m_error});
        } else {
            shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {m_error});
        }
    }
    if (outcome.result == PlacingOutcome::Result::Failed)
        shell::noticeFilled(QStringLiteral("No se pudieron guardar los puestos: %1"),
                            {outcome.error});
    else if (!outcome.unreadable.isEmpty())
        shell::noticeFilled(
            QStringLiteral("Marcas que no se pudieron leer y quedaron sin puesto: %1"),
            {outcome.unreadable.join(QStringLiteral(", "))});
}

// The entry row of each row the grid shows, as the places of "Orden y puesto" find them.
std::vector<qint64> FormRes::placedRowids() const
{
    const platform::Recordset& rs = Datos->recordset();
    const int place = rs.fieldIndex(u"puesto");
    std::vector<qint64> rowids;
    for (int row = 0; rs.isOpen() && row < rs.RecordCount(); ++row)
        rowids.push_back(rs.rowidAt(row, place));
    return rowids;
}

// The places (and a sub-event's points) "Orden y puesto" has just stored in the entry rows
// `placed`, shown in the grid's rows of those entries.
void FormRes::showStoredPlaces(const std::vector<qint64>& placed, const QStringList& places,
                               const QVariantList& points)
{
    platform::Recordset& rs = Datos->recordset();
    std::vector<platform::Recordset::StoredValue> stored;
    const auto show = [&](const char16_t* field, const QVariantList& values) {
        const int f = rs.fieldIndex(field);
        for (size_t row = 0; f >= 0 && row < placed.size() && row < size_t(values.size()); ++row)
            stored.push_back({placed[row], f, values[static_cast<qsizetype>(row)]});
    };
    show(u"puesto", QVariantList(places.begin(), places.end()));
    show(u"puntos", points);
    rs.showStored(stored);
    rs.MoveFirst(); // as a read would leave it
    Movi_Reg();
}

void FormRes::selectTiming(const QString& timing)
{
    ++m_filling;
    const int index = List_Crono->findText(timing);
    if (index >= 0)
        List_Crono->setCurrentIndex(index);
    else
        List_Crono->setEditText(timing);
    if (index >= 0 && index < List_Crono_Trad->count())
        List_Crono_Trad->setCurrentIndex(index);
    --m_filling;
}

void FormRes::Rut_CmdConv()
{
    const QString type = FormMen().AuxTabla;
    if (!hasRows()) {
        shell::notice(kNoAthletes);
    } else if (entries::isTimedType(type)) {
        const bool toManual = List_Crono->currentText() == QLatin1String("Electronico");
        const QString target = toManual ? QStringLiteral("Manual") : QStringLiteral("Electronico");
        if (shell::question(
                toManual ? QString::fromUtf8("¿ Desea convertir el cronometro a manual ?")
                         : QString::fromUtf8("¿ Desea convertir el cronometro a electronico ?"))) {
            Rut_Gen_Clav_Pru();
            const QString oldKey = FormResVars().ClavePru;
            entries::EventSelection converted = currentSelection();
            converted.timing = target;
            const QString newKey = resultsEventKey(converted, List_Ser->currentText());
            QString error;
            if (confirmReplacedConditions(type, oldKey, newKey, target))
                switch (convertRoundTiming(type, oldKey, newKey, target, &error)) {
                case TimingConversion::Converted:
                    selectTiming(target);
                    rememberChoices();
                    break;
                case TimingConversion::KeyTaken:
                    shell::noticeFilled(
                        QStringLiteral(
                            "La serie ya existe con el cronometraje %1; no se convirtio: %2"),
                        {target, newKey});
                    break;
                case TimingConversion::Failed:
                    shell::noticeFilled(QStringLiteral("No se pudo convertir el cronometraje: %1"),
                                        {error});
                    break;
                }
        }
    }
    // Read afresh under the key the round has now, its title naming its timing.
    Rut_Formato();
    FormMen().AuxTabla.clear();
    if (!Rut_Tabla())
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {m_error});
}

void FormRes::Rut_CmdBus()
{
    platform::Recordset& rs = Datos->recordset();
    const QString text = dato->text();
    if (text.isEmpty()) {
        reloadRows(); // drops the search
        return;
    }
    if (rs.isOpen()) {
        // Within what the heat shows: a road-race category's rows stay its own.
        QList<platform::FieldCriterion> filter = heatRowFilter(m_loadedHeat);
        filter << platform::FieldCriterion{rs.fieldName(m_colBus),
                                           platform::FieldCriterion::Contains, text};
        if (!rs.setFilter(filter))
            shell::noticeFilled(QStringLiteral("No se pudo buscar: %1"), {rs.lastError()});
        showCurrentCell(Tabla->currentIndex().column());
    }
    Movi_Reg();
}

void FormRes::Rut_CmdIns()
{
    entries::openEntriesFromResults();
}

// The entries window opened from here reads this window's event and reloads it.
void FormRes::registerEntriesLink()
{
    entries::ResultsLink link = entries::resultsLink();
    link.selection = [this] {
        entries::ResultsSelection shown{list_Cat->currentText(),
                                        list_sex->currentText(),
                                        List_pru->currentText(),
                                        std::nullopt,
                                        std::nullopt,
                                        List_Ser->currentText()};
        if (List_Crono->isVisibleTo(this))
            shown.timing = List_Crono->currentText();
        else if (List_Cron_Com->isVisibleTo(this))
            shown.subEventTiming = subEventTiming();
        return shown;
    };
    link.reload = [this] { Rut_CmdReLo(); };
    entries::registerResultsLink(std::move(link));
}

bool FormRes::Rut_Ver_Mej_Mar()
{
    platform::Recordset& rs = Datos->recordset();
    QVariantList bestMarks;
    const int field = rs.fieldIndex(u"mejor_marca");
    for (int row = 0; rs.isOpen() && row < rs.RecordCount(); ++row)
        bestMarks << rs.valueAt(row, field);
    const int failing = firstBestMarkOffFormat(bestMarks, Entrada->text());
    if (failing >= 0) {
        rs.setAbsolutePosition(failing + 1);
        shell::notice(
            QStringLiteral("La Marca Seleccionada no Concuerda con el Formato de Entrada"));
    } else if (rs.isOpen()) {
        rs.MoveFirst();
    }
    FormMen().AuxMenSen = failing < 0 ? 1 : 0;
    return failing < 0;
}

} // namespace results
