#pragma once

#include "entries/EventKey.h"
#include "entries/RefusedCell.h"
#include "entries/RefusedRow.h"
#include "results/HeatRows.h"
#include "shell/Translation.h"
#include "tournaments/Tournament.h"

#include <QDialog>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QModelIndex;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace combined {
struct SubEventContext;
}

namespace entries {
class GridCellDelegate;
struct CellRule;
} // namespace entries

namespace platform {
class DataControl;
class RecordsetModel;
} // namespace platform

namespace results {

// "Resultados": the results window of the current tournament. It holds the current
// event of the results side of the whole system: its selectors (category, sex, event,
// timing, round), its key (FormResVars().ClavePru), its athletes (`Datos`) and its event
// row (`Inf_Pru`). Windows started from it read this state and drive it through its
// public routines.
class FormRes : public QDialog {
    Q_OBJECT
public:
    explicit FormRes(QWidget* parent = nullptr);
    ~FormRes() override;

    // The opening for `tournament`: categories, event list, per-event set-up, captions,
    // and the first event offered loaded. False when the tournament offers no category
    // (FormTorVars().AuxCrear is then 1 and the window must not be shown).
    bool load(const tournaments::Tournament& tournament);
    const tournaments::Tournament& tournament() const { return m_tournament; }

    // Public routines. Those that load report a failing query by returning false (with
    // lastError()); they show nothing themselves.
    void Rut_Gen_Clav_Pru();
    bool Rut_Tabla();
    bool Rut_Car_Dat();
    bool Rut_CmdReLo();
    // Before a command judges the grid's rows: after a read of the heat the database
    // refused, the grid may show the rows read before it or none, so the heat is read
    // again first. False, the refusal told, while it is still refused.
    bool ensureRowsRead();
    void Movi_Reg();
    void Rut_Tam_Col();
    // The mark columns widened to the entry format's longest mark.
    void fitMarkColumns();
    // The line of teams of the athletes in the grid, at the tournament's team level, into
    // FormResVars().ListaEquipo; the grid is left on its first row.
    void Rut_Armar_Equipo();
    QString lastError() const { return m_error; }
    // Whether an event has been loaded since the window opened.
    bool eventLoaded() const { return m_eventLoaded; }
    int ColBus() const { return m_colBus; }

    // The conditions of the loaded heat: the boxes filled from its event row, and all
    // shown boxes written back into it. The write-back refuses a wind that is no reading
    // (with the notice) and reports a failing database; either way it returns false and
    // the boxes keep what was typed. Conditions typed for a heat without event row make
    // the row.
    void Rut_Inf_Pru();
    bool Rut_Act_Inf_Pru();
    // The menus of the attempt sequences, after the tick of "Mostrar Secuencia".
    void Rut_sec();
    // The hurdle height or implement weight list for the chosen event, sex and category.
    void Rut_Pes_Alt_Dis();
    // The entry format of the chosen event and timing into `Entrada`.
    void Rut_Formato();
    // "Cargar secuencias", "Cargar alturas" and "Cargar Marcas por Nº": the windows
    // registered as "FormSec1" or "FormSec2", "FormAlt" and "FormCarMara".
    void Rut_CmdSec();
    void Rut_CmdAlt();
    void Rut_CmdCarMarMara();

    // The grid's row: Rut_Gua_Fil writes the row being edited (the open cell first) and
    // tells the database's reason when it cannot, the edit staying in the grid.
    bool Rut_Gua_Fil();
    // Status code `button` (1 "DNS" .. 5 "R") into the remark of the current row, saved.
    void setStatusCode(int button);
    // "Orden y puesto": the heat read again, its places written, shown in place order.
    void Rut_CmdOrd();
    // "Convertir Cronometraje": the round between electronic and manual timing.
    void Rut_CmdConv();
    // The search box: the rows whose searched column holds its text (all rows for none).
    void Rut_CmdBus();
    // The entries window on the current event (results context), modal.
    void Rut_CmdIns();
    // Whether every declared best mark has the length of the entry format; the first that
    // has not is made current and told. The answer also goes to FormMen().AuxMenSen.
    bool Rut_Ver_Mej_Mar();
    // Whether the grid offers status codes (not where the remark holds a road-race class).
    bool offersStatusCodes() const;
    // The heat loaded last.
    const HeatSelection& loadedHeat() const { return m_loadedHeat; }

    // The set-up of the window for the event in `List_pru`.
    void Rut_Tip_Pru_Res(); // timing lists
    void Rut_Car_Ser_Res(); // round list
    void Rut_Vie_Res();     // event-condition fields
    void Rut_Bot_Alt_Sec(); // field-event controls
    void Rut_Car_Fec_Res(); // days of the tournament
    QString firstDay() const;

    // Selection row
    QComboBox *list_Cat = nullptr, *list_sex = nullptr, *List_pru = nullptr, *List_Crono = nullptr,
              *List_Cron_Com = nullptr, *List_Ser = nullptr;
    QComboBox *List_Cat_Trad = nullptr, *List_Pru_Trad = nullptr, *List_Crono_Trad = nullptr;
    QLabel* Label1[7] = {}; // 4 "Categoria", 5 "Sexo", 6 "Prueba"
    QLabel *Cronol = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton *CmdBusCat = nullptr, *CmdBusPru = nullptr, *CmdBusSer = nullptr, *CmdBus = nullptr;
    QLineEdit* dato = nullptr;

    // Conditions row
    QComboBox* List_Fec = nullptr;
    QLineEdit* Txt[6] =
        {}; // 0 hour, 1 sheet comment, 2 temperature, 3 wind, 4 humidity, 5 pressure
    QPlainTextEdit* Txt6 = nullptr; // partial times
    QLabel *lab_fech = nullptr, *lab_hor = nullptr, *lab_vie = nullptr, *lab_tem = nullptr,
           *lab_hum = nullptr, *lab_pre = nullptr;
    QLabel* Label[2] = {}; // 0 "Comentario en La Planilla", 1 "Parciales"
    QPushButton* CmdBusCom = nullptr;
    QComboBox* List_Aux = nullptr;
    QLabel* Pes_Alt = nullptr;

    // Options row and status buttons
    QCheckBox *Op_Det = nullptr, *Sec = nullptr;
    QLabel *Label2 = nullptr, *Entrada = nullptr;
    QPushButton* CmdCarMarMara = nullptr;
    QPushButton* cmd_ob[6] = {}; // 1 "DNS" .. 5 "R"

    // Grid and data
    QTableView* Tabla = nullptr;
    QLabel* TablaCaption = nullptr; // the grid's caption
    platform::DataControl* Datos = nullptr;
    platform::RecordsetModel* DatosModel = nullptr;
    platform::DataControl* Inf_Pru = nullptr;
    QLabel* TitRes = nullptr;

    // Menus
    // The menu items in menu-bar order, in two rows so that all of them show at the
    // window's width, as a narrow window's menu bar wraps.
    QMenuBar* menuBar = nullptr;
    QMenuBar* menuBar2 = nullptr;
    QAction *CmdIns = nullptr, *CmdRelo = nullptr, *CmdRep = nullptr, *planiblanco = nullptr,
            *CmdOrd = nullptr, *CmdFin = nullptr, *CmdConv = nullptr;
    QMenu* asda = nullptr;
    QAction *CmdRecRTF = nullptr, *CmdRecAut = nullptr;
    QMenu* da = nullptr;
    QAction *CmdPPLEVTSCH = nullptr, *CmdPun = nullptr, *CmdMed = nullptr;
    QAction* CmdMar = nullptr;
    QMenu* dasdrff = nullptr;
    QAction *CmdSec = nullptr, *CmdAlt = nullptr;
    QAction *CmdResRes = nullptr, *Ayuda = nullptr;

    // Closing asks about a row typed and not yet written, and writes a pending condition;
    // a refused row or wind keeps the window open.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape closes only a cell's editor, never the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildSelection(QWidget* area);
    void buildConditions(QWidget* area);
    void buildOptions(QWidget* area);
    void buildMenus();
    void wire();
    void offerCategories();
    void Rut_Traducir();
    void setUpEvent();
    void fillEventList();
    bool reloadShown();
    bool startChoice(QComboBox* list);
    void categoryChosen();
    void sexChosen();
    void eventChosen();
    void eventSetUp();
    void loadChosenEvent();
    void setEventMenus();
    entries::EventSelection currentSelection() const;
    // Whether the lists' handlers may reload: FormMen().AuxVisTxt is "VISTXT".
    static bool reloadsAllowed();
    void timingChosen();
    void heatChosen();
    void subEventTimingChosen();
    void detailChanged();
    void sequenceClicked();
    void applySequenceFlag(bool ticked);
    void showSubEventTiming(const QString& type);
    void selectSubEventTiming(const QString& timing);
    QString subEventTiming() const;
    bool hasRows() const;
    void reloadRows();
    bool openOnAthlete(const QString& window);
    // Conditions
    void setUpConditionBoxes();
    // After a refused read of a heat other than the one loaded, the boxes show none of the
    // loaded heat's conditions and take no typing, which would go into that heat's row; a
    // read gives them back.
    void holdConditionsUnread(bool unread);
    // Before another heat is read (Pick: a refused wind is told and left out), before
    // "Recargar" (Reload) and before closing (Close): true when nothing is left pending.
    enum class PendingUse { Pick, Reload, Close };
    bool writePendingConditions(PendingUse use);
    enum class ConditionsWrite { Written, WindRefused, Failed };
    ConditionsWrite writeConditions(bool dropRefusedWind);
    void leaveConditionBox(QWidget* box);
    void typeInConditionBox(QLineEdit* box, const QString& typed);
    void conditionsEdited();
    void bindGrid();
    bool failed(const QString& error);
    // Enables a control of later work only when its command is registered.
    void enableCommand(QObject* control, bool enabled);
    // Grid editing
    void wireGrid();
    void wireCommands();
    std::optional<entries::CellRule> cellRule(int column) const;
    shell::FilledText committedCellRefusal(const QModelIndex& index, const QString& text) const;
    void commitOpenEditor();
    // The mark column of the loaded type; -1 without one.
    int markColumn() const;
    bool enterInGrid(QWidget* focus);
    void cellDoubleClicked(const QModelIndex& index);
    // A mark, a seed or a jump's wind the grid refused: while the focus stays in the grid
    // the row is not left, and the cell takes the focus back with the typed text selected;
    // once the grid has been left, the row keeps the value the cell held.
    void cellRefused(const QModelIndex& index, const QString& text, entries::Points points);
    // Whether a cell refused a moment ago holds its row; the cell then has the focus back.
    // A row refused and not yet told holds it too, the cell coming back once it is told.
    bool takeBackRefusedCell();
    // Moves the grid's current cell to `cell` without writing or loading anything.
    void makeCurrentCell(const QModelIndex& cell);
    // Writes the row being edited; with `tell` a refusal is told. True when nothing is
    // left pending.
    bool saveEditedRow(bool tell);
    // Before closing: the row being edited written or dropped, as the user answers, and
    // dropped after a refused write only when he says so. False: the window stays on it.
    bool settleEditedRowOnClose();
    // The lists' items as last chosen, to undo a choice while an edit cannot be written.
    void rememberChoices();
    void cellClicked(const QModelIndex& index);
    void currentCellMoved(const QModelIndex& current, const QModelIndex& previous);
    void headerClicked(int column);
    // The write of the row being edited was refused as the grid left the cell `left`.
    void rowRefused(const QModelIndex& left);
    void refusedRowWritten();
    void followHighlight();
    // A write refused for a row another program has taken away since it was read: the edit
    // told and dropped, the grid read again (dropGoneRow) or not (closing). False for any
    // other refusal.
    bool dropGoneEdit();
    bool dropGoneRow();
    // Before a command of the window: the row being edited written (or the command refused
    // with words), the grid's rows read where `readsGrid` and a read was refused (or the
    // command refused with words), and the record set on the row the grid highlights.
    bool commandReady(bool readsGrid = false);
    void cellEdited(const QModelIndex& index);
    void scoreSubEventRow();
    void scoreCurrentRow();
    combined::SubEventContext subEventContext() const;
    void showCurrentCell(int column);
    void registerEntriesLink();
    std::vector<qint64> placedRowids() const;
    void showStoredPlaces(const std::vector<qint64>& placed, const QStringList& places,
                          const QVariantList& points);
    void selectTiming(const QString& timing);

    tournaments::Tournament m_tournament;
    QString m_error;
    int m_colBus = 0;
    bool m_eventLoaded = false;
    bool m_readRefused = false; // the last read of a heat was refused
    bool m_marathonRowsLoaded = false;
    int m_filling = 0; // > 0 while code fills or selects the lists: no handler runs
    QString m_rowName; // the grid's tool tip: the name of the current row
    // Each control of later work with the names it needs registered.
    std::vector<std::pair<QObject*, QStringList>> m_commands;
    // The event loaded last: the one its event row, its conditions and its flags belong to.
    QString m_loadedKey, m_loadedName, m_loadedType;
    entries::EventSelection m_loadedSelection;
    QString m_loadedRound;
    bool m_conditionsRow = false;    // the loaded heat has its event row
    bool m_conditionsEdited = false; // a box was changed since the row was read or written
    int m_settingConditions = 0;     // > 0 while code fills the boxes
    QWidget* m_conditionsArea = nullptr;
    // The lists show a heat whose read was refused: the boxes hold no heat's conditions.
    bool m_conditionsUnread = false;
    bool m_leavingBox = false;
    QString m_subEventTiming; // the stored timing the sub-event's list shows
    HeatSelection m_loadedHeat;
    entries::GridCellDelegate* m_cells = nullptr;
    int m_movingCell = 0; // > 0 while code moves the grid's current cell
    int m_datoLength = 0; // the search box's length before the last key
    std::vector<std::pair<QComboBox*, int>> m_chosen; // each list's item as last chosen
    // A cell refused with the focus in the grid, until it has the focus back.
    entries::RefusedCell m_refusedCell;
    // A row whose write was refused as the grid left it, until told.
    entries::RefusedRow m_refusedRow;
    int m_droppedRows = 0; // edits dropped for rows another program took away
};

} // namespace results
