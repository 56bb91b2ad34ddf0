#pragma once

#include "tournaments/Tournament.h"
#include "tournaments/TournamentStore.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace platform {
class DataControl;
class RecordsetModel;
} // namespace platform

namespace tournaments {

// The tournament register "Torneos". Its current row is the current tournament of the
// whole system (other windows read it through currentTournament()). The page
// "Datos del Torneo" shows and edits the tournament; the page "Buscar" lists
// tournaments by level or search.
class FormTor : public QDialog {
    Q_OBJECT
public:
    explicit FormTor(QWidget* parent = nullptr);
    ~FormTor() override;

    // Runs whenever the window opens: empty list, browse state, captions translated.
    void load();

    // What the fields show, as a tournament.
    Tournament current() const;

    // Public routines
    bool Rut_Guardar();
    void Rut_desa_botones_buscar();
    void Rut_Car_Act_tor();
    void Movi_Reg();
    void Rut_Car_Cat_Tor();
    void Rut_CmdPrimero();
    void Rut_CmdSiguiente();
    void Rut_Bus();
    // Repairs the tournament shown; a failure is told in a notice.
    bool Rut_CmdRep();
    // Repairs every tournament of the list in turn, telling on the status line which one of
    // how many (and `progress`, when given, after each is shown), with one pause after
    // the last instead of one after each; the ones that failed, and why.
    std::vector<RepairFailure>
    Rep_Tor_Tod(const std::function<void(int done, int total)>& progress = {});
    // Every real tournament in the list, newest first (the database repair's listing).
    void listAllTournaments();
    void setProgramme(const QString& programme) { Pruebas = programme; }

    // Commands
    void agregar();
    void modificar();
    void cancelar();
    void guardar();
    void eliminar();
    void anterior();
    void ultimo();
    void levelListing(const QString& level);
    void buscar(); // CmdBus
    void headerClicked(int column);
    void gridRowChanged();
    void inscripciones();
    void resultados();
    void crear();
    void informes();
    void enviarMail();
    void categorias();
    void lookUp(int code, QLineEdit* box);
    void filtroResChanged();

    // Rules applied when the focus leaves box `index` of `text`: false (after a notice)
    // when the focus must stay.
    bool leaveField(int index);

    // Controls of the page "Datos del Torneo"
    QTabWidget* Ficha = nullptr;
    QLineEdit* text[15] = {};
    QLabel* Label[20] = {};
    QComboBox *List_Niv = nullptr, *List_Equ = nullptr, *List_Crono = nullptr;
    QGroupBox *Cate = nullptr, *Sitio = nullptr;
    QCheckBox *Sub_23 = nullptr, *may = nullptr, *Juv = nullptr, *Men = nullptr, *Cad = nullptr,
              *Inf = nullptr, *Pre_Inf = nullptr, *wma = nullptr, *Otr = nullptr, *Op_In = nullptr,
              *vivo = nullptr;
    QPushButton *CmdLug = nullptr, *CmdPai = nullptr, *CmdOrg = nullptr, *CmdFis = nullptr,
                *CmdCarCate = nullptr, *CmdEnv = nullptr, *Cmdftp = nullptr, *CmdCred = nullptr,
                *CmdBusArch = nullptr, *CmdBusArchHor = nullptr, *baseRes = nullptr,
                *cmd_update_datos_atletas = nullptr;
    QString Pruebas; // the programme text, saved in Prueba_del_Torneo

    // Controls of the page "Buscar"
    QCheckBox *CheckCargPru = nullptr, *CheckFiltroRes = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtBus = nullptr;
    QPushButton* CmdBus = nullptr;
    QTableView* Tabla = nullptr;
    QPushButton *CmdLocal = nullptr, *cmdprovincial = nullptr, *cmdnacional = nullptr,
                *cmdsudamericano = nullptr, *cmdpanamericano = nullptr,
                *cmdiberoamericano = nullptr, *cmdmundial = nullptr, *cmdbinacionales = nullptr;

    // The list of tournaments
    platform::DataControl* Torneo = nullptr;
    platform::RecordsetModel* TorneoModel = nullptr;

    // Menus
    QMenuBar* menuBar = nullptr;
    QAction *CmdPrimero = nullptr, *CmdAnterior = nullptr, *CmdSiguiente = nullptr,
            *CmdUltimo = nullptr, *CmdAgr = nullptr, *CmdEli = nullptr, *CmdMod = nullptr,
            *CmdGua = nullptr, *CmdCan = nullptr, *CmdRep = nullptr;
    QMenu* CmdDet = nullptr;
    QAction *CmdIns = nullptr, *CmdRes = nullptr, *CmdCre = nullptr, *CmdRepa = nullptr;
    QMenu* mencarres = nullptr;
    QAction* menconsu = nullptr;
    QAction* CmdAyu = nullptr;

    // State of the window
    int AuxNuevo = 0; // 1 adding, 0 modifying
    QString ClaveAnt;
    QString ClaveNue;
    int Col_Bus = 1;
    QString Filtro_Res = QStringLiteral(" ");
    QString Tit_Tor;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class EditState { Browse, Add, Modify };
    void buildPageData();
    void buildPageList();
    void buildMenus();
    void orderForKeyboard();
    void wire();
    void setEditState(EditState state);
    // "Detalles.." and the four commands under it.
    void setDetailsEnabled(bool enabled);
    void Rut_Modo_Consulta() { setEditState(EditState::Browse); }
    void bindControls();
    void setList(const QString& where, const QVariantList& params = {}, const QString& order = {});
    void setPlaceholderList();
    void Rut_Fil_Niv();
    void Rut_Traducir();
    void fillLists();
    bool storeRow(const QString* storedKey, const std::function<bool(QString*)>& alsoRun);
    void afterSave();
    // The repair of the tournament shown: nothing, or why it failed. `alone`: the repair of
    // this one tournament, which tells its success and pauses on it.
    std::optional<QString> repairShown(bool alone);
    void focusField(QWidget* w);
    // The typing rule of the date boxes; true when the key is refused.
    bool isLastRow() const;
    void runAction(const QString& name);
    void enableRegistered(QWidget* button, bool enabled);
    void enableRegistered(QAction* item, bool enabled);

    QString m_where;
    QVariantList m_params;
    std::vector<std::function<void()>> m_translations;
    bool m_leaving = false;
};

} // namespace tournaments
