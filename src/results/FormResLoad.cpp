// The results window: opening, choices in the lists, the event key, title and load.
#include "results/FormRes.h"

#include "catalogue/ResultsEventCombo.h"
#include "catalogue/TimingRule.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/text/NamePattern.h"
#include "platform/ui/ColumnWidth.h"
#include "platform/ui/Twips.h"
#include "results/Categories.h"
#include "results/EventTypeRule.h"
#include "results/GridLayout.h"
#include "results/HeatRows.h"
#include "results/KeyAndTitle.h"
#include "results/ResultsState.h"
#include "sheets/TeamLevel.h"
#include "sheets/TeamList.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"
#include "shell/TwinLists.h"
#include "tournaments/CurrentTournament.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

namespace results {

using shell::FormMen;
using shell::Rut_Traducir_Texto;
namespace tipo = entries::tipo;

FormResState& FormResVars()
{
    static FormResState vars;
    return vars;
}

bool FormRes::load(const tournaments::Tournament& tournament)
{
    m_tournament = tournament;
    tournaments::FormTorVars().AuxCrear = 0;
    const bool spanish = shell::isSpanishInterface();
    for (QComboBox* twin : {List_Pru_Trad, List_Cat_Trad, List_Crono_Trad})
        twin->setVisible(!spanish);
    FormResVars().AuxAutomatico = QStringLiteral("NO");
    FormMen().AuxSerPan = 0;
    FormMen().AuxVisTxt = QStringLiteral("VISTXT");
    FormResVars().Titu =
        Rut_Traducir_Texto(QStringLiteral("Resultados")) + u' ' + tournament.nombre;

    offerCategories();
    if (list_Cat->currentText().isEmpty()) {
        tournaments::FormTorVars().AuxCrear = 1;
        return false;
    }
    // The days are listed before the first event loads, so that the date it shows is
    // the one stored with the event.
    ++m_filling;
    fillEventList();
    setUpEvent();
    Rut_Car_Fec_Res();
    Rut_Pes_Alt_Dis();
    --m_filling;
    Rut_Traducir();
    Rut_Formato();
    enableCommand(CmdMar, !entries::isRelayName(List_pru->currentText()));
    registerEntriesLink();
    loadChosenEvent();
    rememberChoices();
    return true;
}

void FormRes::offerCategories()
{
    const CategoryOffer offer = offeredCategories(m_tournament);
    ++m_filling;
    shell::fillTwinLists(*list_Cat, *List_Cat_Trad, offer.items);
    const int shown = static_cast<int>(offer.items.lastIndexOf(offer.shown));
    list_Cat->setCurrentIndex(shown);
    List_Cat_Trad->setCurrentIndex(shown < List_Cat_Trad->count() ? shown : -1);
    CmdCarMarMara->setVisible(offer.roadRace);
    if (!offer.onlySex.isEmpty()) {
        list_sex->clear();
        list_sex->addItem(offer.onlySex);
        list_sex->setCurrentIndex(0);
        list_sex->setEnabled(false);
    }
    --m_filling;
    if (!offer.rejectedLines.isEmpty())
        shell::noticeFilled(
            QStringLiteral("Lineas del archivo de categorias que no se cargaron: %1"),
            {offer.rejectedLines.join(QStringLiteral(", "))});
}

void FormRes::fillEventList()
{
    const catalogue::ResultsListInput input =
        eventListInput(m_tournament, list_Cat->currentText(), list_sex->currentText());
    ++m_filling;
    catalogue::Rut_Car_Pru_Res(*List_pru, *List_Pru_Trad, input, List_Crono, Cronol);
    --m_filling;
}

void FormRes::setUpEvent()
{
    ++m_filling;
    Rut_Tip_Pru_Res();
    Rut_Car_Ser_Res();
    Rut_Vie_Res();
    Rut_Bot_Alt_Sec();
    --m_filling;
}

bool FormRes::reloadsAllowed()
{
    return FormMen().AuxVisTxt == QLatin1String("VISTXT");
}

// Loads the event the lists show, unless the lists are being filled.
bool FormRes::reloadShown()
{
    if (!reloadsAllowed())
        return true;
    bool ok = true;
    if (List_pru->currentText().isEmpty()) {
        // No event to show: the grid shows none either.
        Datos->recordset().close();
        Inf_Pru->recordset().close();
        TitRes->clear();
        m_eventLoaded = false;
        m_readRefused = false;
        holdConditionsUnread(false);
        Movi_Reg();
    } else {
        ok = Rut_Tabla();
    }
    Rut_Formato();
    if (!ok)
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {m_error});
    return ok;
}

entries::EventSelection FormRes::currentSelection() const
{
    return {m_tournament.id_tor,     list_Cat->currentText(),   list_sex->currentText(),
            List_pru->currentText(), List_Crono->currentText(), List_Crono->isVisibleTo(this)};
}

void FormRes::Rut_Gen_Clav_Pru()
{
    FormResVars().ClavePru = resultsEventKey(currentSelection(), List_Ser->currentText());
}

bool FormRes::Rut_Tabla()
{
    Rut_Gen_Clav_Pru();
    TitRes->clear();
    const bool spanish = shell::isSpanishInterface();
    const TitlePieces pieces{spanish ? list_Cat->currentText() : List_Cat_Trad->currentText(),
                             list_sex->currentText(),
                             spanish ? List_pru->currentText() : List_Pru_Trad->currentText(),
                             spanish ? List_Crono->currentText() : List_Crono_Trad->currentText(),
                             List_Ser->currentText(),
                             List_Crono->isVisibleTo(this)};
    const QString name = List_pru->currentText();
    FormResState& vars = FormResVars();
    vars.Distan.clear();
    std::optional<QString> distance;
    if (const auto stored = storedDistance(name, vars.ClavePru)) {
        distance = stored->isNull() ? QString() : stored->toString();
        vars.Distan = *distance;
    }
    TitRes->setText(resultsTitle(name, pieces, distance));
    TitRes->repaint();
    // The caption and the status buttons follow the rows the grid shows, read or not.
    const bool read = Rut_Car_Dat();
    Movi_Reg();
    return read;
}

bool FormRes::Rut_Car_Dat()
{
    // An edit of the grid that cannot be written is not read over.
    if (!saveEditedRow(false))
        return failed(
            shell::Rut_Traducir_Con(QStringLiteral("No se pudieron guardar los datos de la fila. "
                                                   "Error: %1"),
                                    {Datos->recordset().lastError()}));
    // Conditions typed for the heat shown so far go into its row before another is read.
    writePendingConditions(PendingUse::Pick);
    Tabla->setVisible(false);
    Rut_Gen_Clav_Pru();
    List_Cron_Com->setVisible(false);
    Cronol->setText(Rut_Traducir_Texto(QStringLiteral("Cronometro")));
    shell::FormMenState& men = FormMen();
    if (!m_eventLoaded)
        men.AuxTabla.clear();

    const QString name = List_pru->currentText();
    const QString key = FormResVars().ClavePru;
    // A name of no type leaves the rows, the event row and the type as they were.
    if (const std::optional<QString> type = resultsEventType(name)) {
        const HeatSelection heat{*type,
                                 name,
                                 key,
                                 m_tournament.id_tor,
                                 m_tournament.inicio,
                                 m_tournament.otr,
                                 list_Cat->currentText(),
                                 list_sex->currentText(),
                                 List_Crono->currentText()};
        const bool reuse =
            *type == tipo::kMarathon && men.AuxTabla == tipo::kMarathon && m_marathonRowsLoaded;
        QString error;
        if (!loadHeatRows(*Datos, heat, reuse, &error) ||
            !loadEventRow(*Inf_Pru, *type, key, &error)) {
            m_readRefused = true;
            if (key != m_loadedKey)
                holdConditionsUnread(true);
            return failed(error);
        }
        m_readRefused = false;
        holdConditionsUnread(false);
        if ((*type == tipo::kVelocidad || *type == tipo::kObstaculo || *type == tipo::kMarcha) &&
            platform::nameMatches(u"*thlon*", name))
            showSubEventTiming(*type);
        if (*type == tipo::kSalto || *type == tipo::kSaltoViento || *type == tipo::kLanzamiento)
            applySequenceFlag(storedSequenceFlag(*type, key));
        men.AuxTabla = *type;
        m_loadedHeat = heat;
        m_loadedKey = key;
        m_loadedType = *type;
        m_loadedName = name;
        m_loadedSelection = currentSelection();
        m_loadedRound = List_Ser->currentText();
        m_colBus = searchColumnOfType(*type);
        m_marathonRowsLoaded = *type == tipo::kMarathon;
        m_eventLoaded = true;
    }
    Rut_Inf_Pru();
    bindGrid();
    if (reloadsAllowed())
        Rut_Tam_Col();
    dato->setToolTip(Rut_Traducir_Texto(QStringLiteral("Buscar por:")) + u' ' +
                     Datos->recordset().fieldName(m_colBus).toUpper());
    Tabla->setVisible(true);
    men.FechaR = List_Fec->currentText();
    men.HoraR = Txt[0]->text();
    return true;
}

// The rows read again where the event stands, a failure told. A road race's rows already
// held are only filtered again: for what was written beside the grid, reloadGrid.
void FormRes::reloadRows()
{
    if (!Rut_Car_Dat())
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {m_error});
    Movi_Reg();
}

bool FormRes::failed(const QString& error)
{
    m_error = error;
    Tabla->setVisible(true);
    return false;
}

void FormRes::showSubEventTiming(const QString& type)
{
    List_Cron_Com->setVisible(true);
    Cronol->setText(Rut_Traducir_Texto(QStringLiteral("Cambiar cronometro")));
    Cronol->setVisible(true);
    const std::optional<QVariant> stored = storedSubEventTiming(type, FormResVars().ClavePru);
    if (!stored)
        return; // no row: the list keeps its text
    // Nothing stored yet: the tournament's timing shows until the user chooses one.
    const QString timing =
        stored->toString().isEmpty()
            ? catalogue::defaultTiming(catalogue::TimingWindow::Entries, m_tournament.controlpista)
            : stored->toString();
    selectSubEventTiming(timing);
}

// The list holds the timings in the interface language, each standing for its Spanish key.
void FormRes::selectSubEventTiming(const QString& timing)
{
    m_subEventTiming = timing;
    int index = -1;
    for (int i = 0; i < List_Cron_Com->count() && index < 0; ++i)
        if (List_Cron_Com->itemData(i).toString().compare(timing, Qt::CaseInsensitive) == 0)
            index = i;
    ++m_filling;
    if (index < 0) {
        List_Cron_Com->addItem(Rut_Traducir_Texto(timing), timing);
        index = List_Cron_Com->count() - 1;
    }
    List_Cron_Com->setCurrentIndex(index);
    --m_filling;
}

QString FormRes::subEventTiming() const
{
    const int index = List_Cron_Com->currentIndex();
    if (index >= 0 && List_Cron_Com->itemText(index) == List_Cron_Com->currentText())
        return List_Cron_Com->itemData(index).toString();
    return shell::Rut_Traducir_Esp(List_Cron_Com->currentText());
}

void FormRes::applySequenceFlag(bool ticked)
{
    if (Sec->isChecked() == ticked)
        return;
    Sec->setChecked(ticked);
    Rut_sec();
}

// A fresh binding: every column shown, editable and headed by its field's name.
void FormRes::bindGrid()
{
    const platform::Recordset& rs = Datos->recordset();
    const int width = Tabla->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < rs.fieldCount(); ++c) {
        Tabla->setColumnHidden(c, false);
        Tabla->setColumnWidth(c, width);
        DatosModel->setReadOnly(c, false);
        DatosModel->setHeader(c, rs.fieldName(c));
    }
}

bool FormRes::Rut_CmdReLo()
{
    FormMen().AuxTabla.clear();
    const bool ok = Rut_Car_Dat();
    Movi_Reg();
    Rut_Formato();
    return ok;
}

bool FormRes::ensureRowsRead()
{
    if (!m_readRefused)
        return true;
    if (Rut_CmdReLo())
        return true;
    shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"), {m_error});
    return false;
}

void FormRes::Movi_Reg()
{
    const platform::Recordset& rs = Datos->recordset();
    const QString& titu = FormResVars().Titu;
    const bool onRow = rs.isOpen() && rs.currentRow() >= 0;
    for (int i = 1; i <= 5; ++i)
        enableCommand(cmd_ob[i], onRow && offersStatusCodes());
    if (!onRow) {
        setWindowTitle(titu);
        m_rowName.clear();
    } else {
        // Each number with the blank of its sign, as the old caption wrote them.
        setWindowTitle(titu + QStringLiteral("  ") + QString::number(rs.AbsolutePosition()) +
                       QStringLiteral("/ ") + QString::number(rs.RecordCount()));
        m_rowName = rs.value(QStringLiteral("Nombre")).toString();
    }
    Tabla->setToolTip(m_rowName);
}

void FormRes::Rut_Armar_Equipo()
{
    // A look-up that fails adds nothing and the walk goes on: the line is informative.
    FormResVars().ListaEquipo =
        sheets::teamList(sheets::tournamentLevels(m_tournament.id_tor).team, Datos->recordset());
}

void FormRes::Rut_Tam_Col()
{
    const int columns = DatosModel->columnCount();
    const std::vector<ColumnSetting> layout =
        gridLayout(FormMen().AuxTabla, List_pru->currentText());
    for (const ColumnSetting& s : layout) {
        if (s.column >= columns)
            continue; // a grid that failed to bind has fewer columns
        Tabla->setColumnHidden(s.column, s.hidden);
        if (s.locked)
            DatosModel->setReadOnly(s.column, *s.locked);
    }
    // Where the remark holds a road-race class it is not typed over.
    if (const int remark = Datos->recordset().fieldIndex(u"observacion");
        remark >= 0 && !offersStatusCodes())
        DatosModel->setReadOnly(remark, true);
    for (int c = 0; c < columns; ++c)
        if (!Tabla->isColumnHidden(c))
            DatosModel->setHeader(
                c, shell::columnCaption(DatosModel->headerData(c, Qt::Horizontal).toString()));
    // The designed widths, widened where this screen's font needs more for the header
    // or the values.
    for (const ColumnSetting& s : layout)
        if (s.column < columns && s.widthTwips)
            platform::fitColumn(Tabla, s.column, platform::twips(*s.widthTwips));
    fitMarkColumns();
}

// The mark columns are as wide as the longest mark the event's format lets be typed
// ("13.05.12" in a 5000 m), whatever the marks shown so far.
void FormRes::fitMarkColumns()
{
    const ResultsColumns columns = resultsColumns(FormMen().AuxTabla);
    QString widest = Entrada->text();
    widest.replace(u'9', u'8').replace(u'0', u'8');
    const QFontMetrics metrics(Tabla->font());
    const int margins =
        2 * (Tabla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Tabla) +
             metrics.horizontalAdvance(u' '));
    const int needed = metrics.horizontalAdvance(widest) + margins;
    for (const int column : {columns.mark, columns.bestMark})
        if (column >= 0 && column < DatosModel->columnCount() &&
            Tabla->columnWidth(column) < needed)
            Tabla->setColumnWidth(column, needed);
}

void FormRes::Rut_Traducir()
{
    const auto text = [](auto* item) { item->setText(Rut_Traducir_Texto(item->text())); };
    const auto tip = [](QWidget* w) { w->setToolTip(Rut_Traducir_Texto(w->toolTip())); };
    const auto title = [](QMenu* m) { m->setTitle(Rut_Traducir_Texto(m->title())); };
    for (QPushButton* b : {CmdBusCat, CmdBusPru, CmdBusSer})
        tip(b);
    text(TablaCaption);
    for (QAction* a : {CmdIns, CmdRelo, CmdRep, planiblanco, CmdOrd, CmdFin, CmdConv})
        text(a);
    title(asda);
    text(CmdRecRTF);
    text(CmdRecAut);
    title(da);
    text(CmdPun);
    text(CmdPPLEVTSCH);
    text(CmdMar);
    title(dasdrff);
    text(CmdSec);
    text(CmdAlt);
    text(CmdResRes);
    text(Ayuda);
    for (QLabel* l : {Label1[4], Label1[5], Label1[6], Cronol, Label4, Pes_Alt, Label5, Label2})
        text(l);
    text(Op_Det);
    for (QLabel* l : {Label[0], lab_hor, lab_fech, lab_vie, lab_tem, lab_hum, lab_pre})
        text(l);
    text(Sec);
    // The marks-by-bib button speaks the desk's language; the window it opens keeps its own
    // captions in Spanish.
    text(CmdCarMarMara);
    tip(CmdCarMarMara);
    setWindowTitle(Rut_Traducir_Texto(QStringLiteral("Resultados")));
    tip(CmdBus);
    text(CmdBus);
    tip(CmdBusCom);
}

} // namespace results
