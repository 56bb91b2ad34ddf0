#pragma once

#include "athletes/AthleteRecord.h"
#include "athletes/PickerCaller.h"
#include "athletes/RelayComposition.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

namespace platform {
class BoxesBesideMenus;
class DataControl;
class HttpRequest;
class Recordset;
class RecordsetModel;
} // namespace platform

namespace athletes {

class LicenceBulkUpdate;
struct ListQuery;
struct RecoveredAthlete;

// The athletes register: one window over `atleta` that finds athletes by initial,
// by a text in any column or by document number, moves through the list found, adds,
// modifies, saves, deletes and merges athletes, shows their age categories and photo,
// and asks the licence service. Other windows open it as their athlete picker: the
// caller mode FormMen().AuxAtl decides which select controls it shows.
class FormAtle : public QDialog {
    Q_OBJECT
public:
    explicit FormAtle(QWidget* parent = nullptr);
    ~FormAtle() override;

    // Bound boxes text(0)..text(32) (see AthleteRecord.h): line edits, except the
    // address (2) and the remarks (8), which take several lines.
    std::array<QWidget*, kBoxCount> text{};
    QString boxText(int box) const;
    void setBoxText(int box, const QString& value);

    QComboBox* list_sex = nullptr;
    QLabel* Edad = nullptr;
    QGroupBox* Cate = nullptr;
    QCheckBox *Sub_23 = nullptr, *may = nullptr, *Juv = nullptr, *Men = nullptr, *Cad = nullptr,
              *Inf = nullptr, *Pre_Inf = nullptr;
    QTabWidget* Ficha = nullptr;

    // Tab "Buscar"
    QLineEdit* txtBus = nullptr;
    QPushButton* CmdBus = nullptr;
    QLabel* buscar_por = nullptr;
    QTableView* Tabla = nullptr;
    QList<QPushButton*> CmdAlf;
    QLabel* txtbuscohe = nullptr;
    QLineEdit* TxtDup = nullptr;
    QPushButton* CmdCons = nullptr;

    // Picker controls (shown by the caller modes that pick)
    QPushButton* CmdEle1 = nullptr; // "Seleccionar Atleta"
    std::array<QPushButton*, 8> cmd_posta{};
    QLineEdit* NumComp = nullptr;
    QPushButton* CmdNumAtl = nullptr;
    QLabel* LabNumComp = nullptr;

    // Licence service
    QLabel* label_estado_api = nullptr;
    // Writes the licence status line: `text` translated, `values` put into its %1, %2 ...
    void showApiStatus(const QString& text, const QStringList& values = {});
    // Lines of the status line's font the window keeps for it from the start: the walk's
    // ending, which names an athlete and a box, takes two or three.
    static constexpr int kStatusLines = 3;
    QPushButton* cmdEstadoLicencia = nullptr;
    QPushButton* CmdDniAut = nullptr;

    // Pickers of reference codes, photo and mail buttons
    QPushButton *CmdClub = nullptr, *CmdAso = nullptr, *CmdFedPro = nullptr, *CmdFedNac = nullptr,
                *CmdPai = nullptr, *CmdLoc = nullptr, *CmdPro = nullptr, *CmdCp = nullptr,
                *CmdEnt = nullptr;
    QLabel* Fotografia = nullptr;
    QLabel* LabFoto = nullptr;
    QPushButton *CmdExa = nullptr, *CmdWeb = nullptr, *CmdEliFot = nullptr, *CmdEnv = nullptr;

    // Menus
    QAction *CmdPrimero = nullptr, *cmdanterior = nullptr, *cmdsiguiente = nullptr,
            *CmdUltimo = nullptr, *CmdAgr = nullptr, *CmdEli = nullptr, *CmdMod = nullptr,
            *CmdGua = nullptr, *CmdCan = nullptr, *CmdRep = nullptr, *CmdDet = nullptr,
            *CmdGraest = nullptr, *CmdEle = nullptr, *CmdCre = nullptr, *info_licencias = nullptr,
            *CmdAyu = nullptr;

    // The list: its data control, and the grid's model over it.
    platform::DataControl* Atleta = nullptr;
    platform::RecordsetModel* TablaModel = nullptr;
    platform::Recordset& list() const;
    bool hasCurrentAthlete() const;
    // Adding or modifying: from "Agregar"/"Modificar" to a stored save or "Cancelar".
    bool isEditing() const { return m_editing; }
    // A question to the licence service is under way (or the bulk update runs).
    bool licenceCallsPending() const;
    // Typing in the search box searches once the typing pauses this long.
    static constexpr int kSearchPauseMs = 400;

    // Window state
    int AuxAgr = 0; // 1 since the start of an addition, 0 since the start of a modification
    QString UltClub, UltAso, UltFedPro, UltFedNac; // team codes of the athlete saved last
    QString ClaveAnt, ClaveNue;
    int ColBus = kColumnNombre; // column the search box searches
    int EdadAtl = 0;
    int listEmptyFlag = 0;
    // Kind of code Cam_Sigl writes into the entries; kept while the program runs.
    static int CampoSigl;

    // The window that opens the picker: what a pick hands to it (see PickerCaller.h).
    void setCaller(PickerCaller caller);
    const PickerCaller& caller() const { return m_caller; }
    // The relay team being composed (caller modes other than 4, 10 and 94).
    const RelayComposition& composition() const { return m_composition; }
    // The position the next pick fills (composition) or replaces (mode 94); 0 for single
    // picks.
    int ContAtl() const;

    // Public routines other windows call
    void Rut_Carg_FormAtle();
    void Rut_Agr_Atl();
    void Rut_Mod_Atleta();
    void Movi_Reg();
    void Rut_Categ();
    void Existe_Foto();
    void Rut_desa_botones_buscar();
    void Rut_ver_campos();
    void CmdBus_Click();
    void Cam_Sigl();
    QString esta_cargadoIns() const;
    void Rut_Sel_Atl(); // "Seleccionar Atleta"
    // Lists the athletes a caller found (a spreadsheet import's candidates for one row)
    // and shows the first, for the user to choose among them.
    void listAthletes(const ListQuery& query);
    void Rut_Cla_Atl_Pos();
    // Where the window opens for typing: the search box when the tab "Buscar" is in front,
    // else the first box of the tab in front that takes typing, as "Agregar" types from the
    // first box of the personal data. While a workbook's rows are picked the focus stays
    // where the search put it.
    void focusOpeningBox();

    // Menu and button actions
    void CmdGua_Click();
    void CmdCan_Click();
    void CmdEli_Click();
    void CmdCons_Click();
    void CmdPrimero_Click();
    void CmdUltimo_Click();
    void cmdsiguiente_Click();
    void cmdanterior_Click();
    void CmdAlf_Click(int index);
    void cmdEstadoLicencia_Click(); // the licence status check of the athlete shown
    void CmdDniAut_Click();         // fill-in from the licence service
    void info_licencias_Click();    // fill-in of every athlete of the list
    void CmdEnv_Click();
    void pickCode(int box);

public slots:
    // Closing the window: a pending edit is saved or dropped as the user answers, and a
    // running bulk update is stopped.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    QWidget* buildMenus();
    void wire();
    void loadBoxes();
    void boxEdited(int box);
    void showRecord(); // Movi_Reg, Rut_Categ, Existe_Foto
    void showPicture(const QImage& picture);
    void showPhotoNotice();
    void storeNoPhotoNow();
    void Fotografia_Click(); // the enlarged view
    void setEditingState();
    void Rut_Modo_Consulta();
    void Rut_Ref_Bus();
    void Rut_Bus_Col();
    bool Rut_Gua_Atl(bool carryKey);
    void queryList(const ListQuery& q);
    void setNavigation(bool backward, bool forward);
    void enableMenu(QAction* action, bool on);
    void runRegistered(const QString& name);
    void focusBox(int box);
    int boxOf(QObject* watched) const;
    void leaveBox(int box);
    void doubleClickBox(int box);
    void gridRowClicked();
    void headerClicked(int column);
    void typingPaused();
    void setSearchPathsEnabled(bool on);
    bool tidyAndCheckBoxes();
    void askLicenceStatus();
    void showLicenceStatus(const QString& answer, bool selectable);
    // Shows `text` as it stands on the status line, whole: a text longer than the lines kept
    // for it makes the window taller for as long as it stands.
    void showStatusText(const QString& text);
    void fillInArrived(const QString& document, const RecoveredAthlete& answer);
    void setBulkRunning(bool running);
    void bulkFinished(bool stopped);

    // Picker
    PickedAthlete pickedAthlete() const;
    void showPositionButtons(int teamSize);
    void markPositions();
    void positionClicked(int position);
    void Rut_Pos_Atl(const PickedAthlete& athlete);
    void replaceMember(const PickedAthlete& athlete);
    void setUpEntryEdit();
    void applyEntryEditLocks();
    void abandonComposition();

    int m_statusLines = 0;  // the status line's height with the lines kept for it
    int m_statusHeight = 0; // its height now
    bool m_loadingBoxes = false;
    bool m_checkingBox = false;
    // The boxes, judged when left (leaveBox), not when a menu bar takes the focus.
    platform::BoxesBesideMenus* m_judgedBoxes = nullptr;
    bool m_editing = false;
    QTimer* m_searchPause = nullptr;
    // The status check asks once per turn of the event loop, for the athlete shown then.
    QTimer* m_statusDelay = nullptr;
    QPointer<platform::HttpRequest> m_statusCall;
    QPointer<platform::HttpRequest> m_fillCall;
    QPointer<platform::HttpRequest> m_photoCall;
    QPointer<LicenceBulkUpdate> m_bulk;

    PickerCaller m_caller;
    RelayComposition m_composition;
    EditedEntry m_edited;      // modes 4 and 94: the entry the window was opened on
    int m_replacePosition = 0; // mode 94: the member the next pick replaces
};

} // namespace athletes
