#pragma once

#include "tournaments/Tournament.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableView;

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
    void Movi_Reg();
    void Rut_Tam_Col();
    // The line of teams of the athletes in the grid, at the tournament's team level, into
    // FormResVars().ListaEquipo; the grid is left on its first row.
    void Rut_Armar_Equipo();
    QString lastError() const { return m_error; }
    // Whether an event has been loaded since the window opened.
    bool eventLoaded() const { return m_eventLoaded; }
    int ColBus() const { return m_colBus; }

    // Filled by the event-conditions, sequence, weights and entry-format work; nothing
    // yet.
    void Rut_Inf_Pru() {}
    void Rut_Act_Inf_Pru() {}
    void Rut_sec() {}
    void Rut_Pes_Alt_Dis() {}
    void Rut_Formato() {}

    // The set-up of the window for the event in `List_pru`.
    void Rut_Tip_Pru_Res(); // timing lists
    void Rut_Car_Ser_Res(); // round list
    void Rut_Vie_Res();     // event-condition fields
    void Rut_Bot_Alt_Sec(); // field-event controls
    void Rut_Car_Fec_Res(); // days of the tournament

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
    void categoryChosen();
    void sexChosen();
    void eventChosen();
    void applySequenceFlag(bool ticked);
    void showSubEventTiming(const QString& type);
    void bindGrid();
    bool failed(const QString& error);
    // Enables a control of later work only when its command is registered.
    void enableCommand(QObject* control, bool enabled);

    tournaments::Tournament m_tournament;
    QString m_error;
    int m_colBus = 0;
    bool m_eventLoaded = false;
    bool m_marathonRowsLoaded = false;
    int m_filling = 0; // > 0 while code fills or selects the lists: no handler runs
    QString m_rowName; // the grid's tool tip: the name of the current row
    std::vector<std::pair<QObject*, QString>> m_commands;
};

} // namespace results
