#pragma once

#include "marks/ManualMarksRules.h"

#include <QDialog>
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace platform {
class DataControl;
class RecordsetModel;
} // namespace platform

namespace marks {

class FormDetMar;

// "Actualizar Marcas": the register of marks obtained outside the program's tournaments,
// on the event, sex and category of the marks browser it is opened from. It lists the
// hand-entered marks that pass the browser's filters, shows one in its boxes and adds,
// modifies and removes them (each a one-mark pseudo-tournament).
class FormMar : public QDialog {
    Q_OBJECT
public:
    explicit FormMar(FormDetMar& browser, QWidget* parent = nullptr);
    ~FormMar() override;

    // The set-up of an opening: title, timing and weight lists, the list, the grid.
    void load();

    void Rut_Lim_Txt();
    void Rut_Bot_Agr_Mod(manual::State state);
    void Rut_Car_Mar();
    void Rut_Ver_Dat();
    void Movi_Reg();
    void Rut_Tam_Col();

    // Menus
    void agregar();
    void modificar();
    void cancelar();
    void recargar();
    void buscar(); // CmdBus
    void navigate(manual::Move how);
    void pickAthlete();
    void guardar();
    void eliminar();

    manual::State state() const { return m_state; }
    int AuxMod() const { return m_auxMod; }
    int ColBus() const { return m_colBus; }
    // Relay members chosen by the picker or read from the shown mark (keys, running order).
    const std::array<QString, 4>& members() const { return m_members; }
    // The Spanish timing key the timing list shows ("Electronico", "Manual"), or empty.
    QString timingKey() const;
    // The entry format of the event under that timing, which the mark box follows.
    QString markFormat() const;

    QTabWidget* Ficha = nullptr;
    QLineEdit *TxtClav = nullptr, *TxtNom = nullptr, *TxtClub = nullptr, *TxtAso = nullptr,
              *TxtFedPro = nullptr, *TxtFedNac = nullptr, *TxtLug = nullptr, *TxtFec = nullptr,
              *TxtMar = nullptr, *TxtVien = nullptr, *TxtDis = nullptr, *TxtObs = nullptr,
              *TxtRes = nullptr, *txtBus = nullptr;
    QComboBox *List_Crono = nullptr, *List_Aux = nullptr;
    QLabel *TitCla = nullptr, *LabNom = nullptr, *LabClub = nullptr, *LabAso = nullptr,
           *LabFedPro = nullptr, *LabFedNac = nullptr, *LabLug = nullptr, *LabFec = nullptr,
           *LabMar = nullptr, *Cronol = nullptr, *LabVien = nullptr, *Ldis = nullptr,
           *Label3 = nullptr, *Pes_Alt = nullptr, *LC = nullptr, *Label2 = nullptr,
           *TablaCaption = nullptr;
    QPushButton *CmdLug = nullptr, *CmdClub = nullptr, *CmdAso = nullptr, *CmdFedPro = nullptr,
                *CmdFedNac = nullptr, *CmdBus = nullptr, *CmdAtl = nullptr;
    QAction *CmdPrimero = nullptr, *CmdAnterior = nullptr, *CmdSiguiente = nullptr,
            *CmdUltimo = nullptr, *CmdMod = nullptr, *CmdEli = nullptr, *CmdAgr = nullptr,
            *CmdGua = nullptr, *CmdCan = nullptr, *Cmdatl1 = nullptr, *CmdRelo = nullptr,
            *CmdAyu = nullptr;
    QTableView* Tabla = nullptr;
    platform::DataControl* Datos = nullptr;
    platform::RecordsetModel* DatosModel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildControls();
    void wire();
    void translateCaptions();
    void applyEnabling();
    void setNavigation(const manual::Navigation& menus);
    void showBoxes(const manual::Boxes& boxes);
    void copyResultsRow();
    void showMarkOf(const QString& tournamentKey);
    bool boxLeft(QLineEdit* box);
    // Whether the mark box holds the user's text, not the mark the list showed there.
    bool markTyped() const;
    void headerClicked(int column);
    QList<QVariant> currentRow() const;
    QString eventName() const;
    QString eventType() const;

    FormDetMar& m_browser;
    manual::State m_state = manual::State::Browsing;
    int m_auxMod = 0;
    int m_colBus = 1; // the name column until a header is clicked
    QString m_titulo;
    manual::Navigation m_menus;
    std::array<QString, 4> m_members;
    QString m_shownMark; // the mark the list put into the mark box, empty once cleared
    bool m_checkingBox = false;
    QLineEdit* m_refusedBox = nullptr;
};

// "Actualizar" of the marks browser: the register on its selection, modally.
void openManualMarks(FormDetMar& browser);

} // namespace marks
