#pragma once

#include "athletes/EntriesLink.h"
#include "athletes/PickerCaller.h"
#include "entries/EntryRequest.h"
#include "entries/EventKey.h"
#include "entries/RefusedCell.h"
#include "entries/RefusedRow.h"
#include "entries/SeedMark.h"
#include "platform/db/Recordset.h"
#include "tournaments/Tournament.h"

#include <QDialog>
#include <optional>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableView;
class QTimer;

namespace athletes {
class LicenceGate;
}

namespace platform {
class BoxesBesideMenus;
class DataControl;
class RecordsetModel;
} // namespace platform

namespace entries {

class GridCellDelegate;
struct EntryAthleteBoxes;

// "Inscripciones": the entries window of the current tournament. Its four lists choose
// the event; the grid `Datos` shows that event's entries and edits their bib and marks.
// It opens in one of two contexts, read from FormMen().AuxPos at load: 2 for entries
// (the tournament window's "Inscripciones" and "Crear"), 1 for the results side (the
// results and heat windows, which register a ResultsLink); any other value leaves the
// lists as designed.
class FormIns : public QDialog {
    Q_OBJECT
public:
    explicit FormIns(QWidget* parent = nullptr);
    ~FormIns() override;

    // The opening sequence for `tournament`: context, lists, title, grid, captions.
    void load(const tournaments::Tournament& tournament);
    const tournaments::Tournament& tournament() const { return m_tournament; }
    int context() const { return m_context; }

    // Public variables
    QString Titu;       // "Inscripciones" translated, a blank, the tournament's name
    int AuxXLS = 0;     // 1 while a spreadsheet import runs
    QString ClavePru;   // the key of the current event (see Rut_Car_Dat)
    QString Fecha_Hora; // "Fecha: " date " Hora: " hour of the event's final, or empty
    int NuevoAtl = 0;   // 1: the next Rut_Mos_FormAtle opens the athletes window on a new athlete
    QString Id_Atl_Num; // the athlete picked last, whose bib the hand-back looks up
    athletes::ImportedAthlete Imported; // the sheet row a spreadsheet import is entering

    // Public routines. Those that load report a failed query with a notice.
    void Rut_Gen_Clav_Pru();
    void Rut_Tabla();
    void Rut_Car_Dat();
    void Rut_Tam_Col();
    void Movi_Reg();
    void Rut_Formato();
    void Rut_Posta();
    void Bus_Mej_Mar();
    void Rut_Cerrar_Ins();
    QString esta_cargado() const;

    // The athletes window as this window's picker: an athlete, or a relay team, for the
    // entry boxes; then mask, seed-mark proposal, grid reload and the bib box.
    void Rut_Mos_FormAtle();
    // What a pick hands into the entry boxes (the athlete with his bib and the seed-mark
    // proposal, or the relay team), for whoever opens the picker for this window.
    athletes::PickerCaller entryPickerCaller();
    // Empties the athlete boxes (not the name list, not the seed mark).
    void Rut_Limpiar_Atl();
    // "Modificar atleta" / "Modificar equipo de postas": the athletes window on the
    // athlete (mode 4) or the relay team (mode 94) of the grid's row.
    void CmdAtlPru_Click();
    // "Inscribir" and "<< Inscribir atleta >>": the seed mark converted to the event's
    // timing, then the entry of the boxes' athlete or relay team.
    void Rut_Conv_Marca();
    // A spreadsheet import enters its rows here too, a results sheet's rows by the results
    // road: each names its sheet row (`importedRow`) in the refusal of its seed mark, and a
    // results row in the road's refusals too, quoting the sheet's mark (`importedMark`,
    // before the timing conversion).
    // True when the entry was written, or a results row's result stood already.
    // `withEntry` is written with the entry (EntryRequest::withEntry).
    bool Rut_CmdAgr(EntryMode mode = EntryMode::Entry, const QString& importedRow = {},
                    const QString& importedMark = {},
                    const std::function<bool(QString* error)>& withEntry = {});
    // Why the database could not write the last sheet row's entry (a full disk), which
    // Rut_CmdAgr left untold for the import to tell once; nothing when nothing failed.
    const std::optional<QString>& importedRowFailure() const { return m_importedRowFailure; }
    // The text now in the seed-mark box came from `source` (the seed rule of SeedMark.h
    // judges it so while the box holds it unchanged; a change makes it a typed one).
    void seedCameFrom(SeedSource source);
    // The highest bib of the tournament into label_ultimo_numero.
    void Rut_Ult_Num();
    // "Asignar Numeros": the bib loader over this window's tournament.
    void asig_num_atl_Click();

    // The name search runs once the typing in TxtNomBus pauses this long.
    static constexpr int kNameSearchPauseMs = 400;
    // The name search's list is still waiting for licence answers.
    bool nameSearchPending() const;

    // The current event as the lists show it; the timing belongs to it as the key takes
    // it (the results window's timing list in the results context).
    EventSelection selection() const;
    // The grid's current row as the entry services name it; rowid 0 without a row.
    qint64 currentRowId() const;

    // Writes the grid's pending cell edit to the database. False, after telling the user
    // why, when it cannot be written: the edit stays in the grid. The edit of a row another
    // program has taken away since it was read is dropped, told: nothing is left pending.
    bool savePendingEdit();

    // How many times the grid has been loaded since the window opened.
    int gridLoads() const { return m_loads; }
    // While held (a spreadsheet import enters its rows) the grid is not read again after
    // each choice of the lists and each entry; the holder reloads it once it lets go.
    void holdGridLoads(bool hold) { m_gridHeld = hold; }

    // What runs when the category list takes the focus (the window's first control, so
    // when the window is shown): the programme rebuild of "Crear", or the step the
    // results or heat windows prepared.
    void categoryFocused();

    // Selection row
    QComboBox *list_Cat = nullptr, *list_sex = nullptr, *List_pru = nullptr, *List_Crono = nullptr,
              *List_P_C = nullptr;
    QComboBox *List_Cat_Trad = nullptr, *List_Pru_Trad = nullptr, *List_Crono_Trad = nullptr;
    QLabel* l[4] = {}; // 0 "Categoria", 1 "Sexo", 2 "Ingrese Parte del Nombre", 3 "Prueba"
    QLabel *Cronol = nullptr, *L_T_P = nullptr, *L_D = nullptr;
    QPushButton *CmdBusCat = nullptr, *CmdBusPru = nullptr;
    QLineEdit* TxtDis = nullptr;

    // Athlete row (filled by the athlete search and picker)
    QLineEdit* TxtNomBus = nullptr;
    QPushButton *CmdAgratl = nullptr, *cmd_atletas_boton = nullptr, *CmdAtl = nullptr;
    QLabel *TitCla = nullptr, *TitApeyNom = nullptr;
    QLineEdit* TxtClave = nullptr;
    QComboBox* TxtNom = nullptr;
    QLineEdit *TxtNum = nullptr, *TxTMej = nullptr, *TxtClub = nullptr, *TxtAso = nullptr,
              *TxtFedPro = nullptr, *TxtFedNac = nullptr, *TxtObser = nullptr;
    QLabel *LSexo = nullptr, *fechanac = nullptr, *Edad = nullptr;
    QLabel* Label[7] = {}; // 0 "Club", 1 "Obs.", 2 "Numero", 3 "Mejor marca", 4 "Aso.",
                           // 5 "Fed.Pro.", 6 "Fed.Nac."
    QLabel *Label1 = nullptr, *Label3 = nullptr; // "Sexo", "Nacimento       Edad"
    QPushButton* cmd_inscribir_boton = nullptr;
    QLabel* label_ultimo_numero = nullptr;
    QPushButton* cmd_buscar_ultimo_numero = nullptr;

    // Grid and search
    QLabel* TitIns = nullptr;
    QLabel* TablaCaption = nullptr; // "Haga clic en la fila para guardar los datos"
    QTableView* Tabla = nullptr;
    platform::DataControl* Datos = nullptr;
    platform::RecordsetModel* DatosModel = nullptr;
    QLabel* Label2 = nullptr; // "Datos a Buscar"
    QLineEdit* dato = nullptr;
    QPushButton* CmdBus = nullptr;
    int ColBus = 0;

    // Menus, in two rows so that every item shows at the window's width.
    QMenuBar *menuBar = nullptr, *menuBar2 = nullptr;
    QAction *CmdAtl1 = nullptr, *CmdAgr = nullptr, *cmdEli = nullptr, *cmdEliActpru = nullptr,
            *CmdAtlPru = nullptr;
    QMenu* ArchXLS = nullptr;
    QAction *CmdCreXLS = nullptr, *CmdRecIns = nullptr, *CmdRecInsU14 = nullptr,
            *CmdRecRes = nullptr;
    QAction *asig_num_atl = nullptr, *CmdResIns = nullptr, *CmdAyu = nullptr;

    // Enables a control of later work only when its command is registered (see
    // EntriesCommands.h); `enabled` false disables it in any case.
    void enableCommand(QObject* control, bool enabled);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape closes only a cell's editor, never the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Chosen { Category, Sex, Event, Timing };

    void buildSelection(QWidget* area);
    void buildAthleteRow(QWidget* area);
    void buildGrid();
    void buildMenus();
    void wire();
    void wireGrid();
    void openEntriesContext();
    void openResultsContext();
    void Rut_Traducir();
    void Rut_Tip_Pru_Ins();
    void fillEventList();
    void followCategorySex();
    void listChosen(QComboBox* list, Chosen what);
    // After the user chooses another event the focus goes to the athlete search box, where
    // the next typed value belongs. While the arrows step through a closed event list the
    // focus stays in it, up to the next other key: Enter, or a character, which goes on
    // into the search box.
    void eventChosenByUser();
    bool eventListKey(QObject* watched, QEvent* event);
    void rememberShownItems();
    void closingSteps();
    void eliminarAtleta();
    void eliminarPruebaActual();
    void rebuildProgramme();

    // Athlete boxes and picker
    void wireAthleteRow();
    bool athleteRowEvent(QObject* watched, QEvent* event);
    void nameTyped();
    void Rut_Bus_Nom();
    void nameChosen(int index);
    // The distance box and the bib box left: false when refused, told.
    bool leaveDistance();
    bool Rut_Pre_Num();
    void fillAthleteBoxes(const EntryAthleteBoxes& boxes);
    std::optional<athletes::EditedEntry> editedEntry() const;
    void carryToEntries(int kind, const QString& value, const QString& athleteKey);
    void pickerClosed();

    // Grid
    void showDistanceBoxes(const QString& eventName);
    bool writePendingEdit(bool tellWhy);
    void goToRow(qint64 rowid, int column);
    void syncCurrentCell(int column);
    void currentCellMoved(const QModelIndex& current, const QModelIndex& previous);
    // The grid read again after a row written, its current cell kept in `column`.
    void reloadKeepingColumn(int column);
    void refusedRowWritten();
    void followHighlight();
    // A write refused for a row another program has taken away since it was read: the edit
    // told and dropped, the grid read again (dropGoneRow) or not (closing). False for any
    // other refusal.
    bool dropGoneEdit();
    bool dropGoneRow();
    void cellClicked(const QModelIndex& index);
    void headerClicked(int column);
    void search();
    void commitOpenEditor();
    bool takeBackRefusedCell();
    // Moves the grid's current cell to `cell`, its row selected, writing nothing.
    void makeCurrentCell(const QModelIndex& cell);
    void cellRefused(const QModelIndex& index, const QString& text, Points points);
    bool gridHasRow() const;
    // The template of the marks the lists' event takes (the seed box, a workbook's row);
    // the grid's cells take that of the event and timing whose rows it holds.
    QString markTemplate() const;
    QString gridMarkTemplate() const;
    QString markTemplate(const QString& event, const QString& timing) const;
    void undoChoice(QComboBox* list, Chosen what);

    tournaments::Tournament m_tournament;
    int m_context = 0;
    bool m_resultsTimingShown = false; // results context: its timing list is in the key
    GridCellDelegate* m_cells = nullptr;
    // The event and timing whose rows the grid holds: the lists may already show another
    // (while a choice is answered, while an import enters rows, a choice undone).
    QString m_gridEvent, m_gridTiming;
    bool m_gridLoaded = false;         // an event has been loaded since the window opened
    bool m_marathonRowsLoaded = false; // Datos holds every marathon entry of the tournament
    QList<platform::FieldCriterion> m_loadFilter; // the filter the load left
    int m_loads = 0;
    bool m_gridHeld = false;
    int m_movingRow = 0;       // > 0 while the program moves the grid's current cell
    RefusedCell m_refusedCell; // a cell refused, until the grid opens it again
    RefusedRow m_refusedRow;   // a row whose write was refused as the grid left it, until told
    int m_droppedRows = 0;     // edits dropped for rows another program took away
    bool m_saving = false;
    bool m_closing = false;
    bool m_rebuilt = false;
    QList<int> m_shownItems; // the lists' positions after the last choice handled
    QTimer* m_namePause = nullptr;
    athletes::LicenceGate* m_licenceGate = nullptr;
    bool m_checkingBox = false; // a box's check shows its notice
    // The bib and distance boxes, judged when left, and by a command chosen from the menus.
    platform::BoxesBesideMenus* m_judgedBoxes = nullptr;
    // The seed-mark box's text as the look-up or an import put it there, and whence.
    QString m_seedOrigin;
    std::optional<QString> m_importedRowFailure;
    SeedSource m_seedSource = SeedSource::Box;
    bool m_eventByArrow = false; // an arrow key is being answered by an event list
    bool m_eventBrowsed = false; // the arrows changed the event; the focus waits for a key
    bool m_choiceUndone = false; // the list's choice just answered was undone
};

} // namespace entries
