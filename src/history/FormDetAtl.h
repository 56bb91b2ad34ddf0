#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace platform {
class BoxesBesideMenus;
class DataControl;
class RecordsetModel;
} // namespace platform

namespace history {

// "Historial de marcas": every mark of the athlete the athletes window shows, for one
// event type, one of his events of that type and one year (or all), with a search within
// the marks shown, the deletion of one mark and the report of his marks.
class FormDetAtl : public QDialog {
    Q_OBJECT
public:
    explicit FormDetAtl(QWidget* parent = nullptr);
    ~FormDetAtl() override;

    QComboBox* List_pru = nullptr;     // event type
    QComboBox* List_Pru_Det = nullptr; // the athlete's events of the type
    QLineEdit* TxtAnio = nullptr;      // year; empty = all years
    QLineEdit* dato = nullptr;         // search text
    QPushButton* CmdBus = nullptr;
    QTableView* Tabla = nullptr;
    platform::DataControl* Datos = nullptr;
    platform::RecordsetModel* DatosModel = nullptr;
    QLabel *Label1_6 = nullptr, *l_3 = nullptr, *Anio = nullptr, *Label3 = nullptr;
    QAction *CmdEli = nullptr, *CmdRep = nullptr, *CmdAyu = nullptr;

    QString Titu;   // "Detalles de Marcas" and the athlete's name
    int TotCam = 0; // 1: the next load keeps the event list and its choice
    int Col_Bus = 7;

    // Loads the history of the chosen type, event and year (TotCam 0: the event list
    // rebuilt, its last event shown). False when it could not be read, told.
    bool Rut_Car_Dat();
    void Rut_Tam_Col();
    void Movi_Reg();
    void Rut_car_Pru(const QStringList& events);
    void buscar();        // CmdBus
    void eliminarMarca(); // CmdEli
    void informes();      // CmdRep
    void headerClicked(int column);
    void cellClicked(const QModelIndex& index);

    // The key of the athlete the athletes window shows.
    QString athleteKey() const;
    // The Spanish keys of the type and event shown.
    QString typeKey() const;
    QString eventName() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rut_Traducir();

    // The year box, read again when left, and by a command chosen from the menu bar.
    platform::BoxesBesideMenus* m_judgedBoxes = nullptr;
};

// Opens the history of the athlete the athletes window shows, modally.
void openMarksHistory();

} // namespace history
