#pragma once

#include "exchange/ExchangeFile.h"

#include <QDialog>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace platform {
class DataControl;
class Recordset;
class RecordsetModel;
} // namespace platform

namespace exchange {

// The send window "Enviar Datos": the tournaments of a date range ("Por Fecha") or the one
// picked in the list ("Por Torneo") go into an exchange file the user names ("Aceptar").
// The window writes nothing to the database and stays open after a send.
class FormEn : public QDialog {
    Q_OBJECT
public:
    explicit FormEn(QWidget* parent = nullptr);
    ~FormEn() override;

    // The set-up: today's dates, "Por Fecha", the list of real tournaments, newest first.
    void load();

    // "Aceptar" (Rut_Ace): checks the dates of "Por Fecha", asks for the file, builds it.
    void Rut_Ace();

    // What "Aceptar" would send now; nothing (with the notice shown) when a date is wrong
    // or no tournament is picked.
    std::optional<SendChoice> choice();

    // Leaving the date boxes (each false, with its notice, when refused; the focus then
    // stays in the box left).
    bool leaveDes();
    bool leaveHas();
    void clickHeader(int column);

    platform::Recordset& rows();

    QRadioButton* Fec = nullptr;
    QRadioButton* Tor = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Des = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Has = nullptr;
    QTableView* Tabla = nullptr;
    QAction* CmdAce = nullptr;
    QAction* CmdAyu = nullptr;
    QString Ubicacion; // the file chosen last

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rut_Traducir();
    void modeChanged();
    void refuseDate(const QString& notice);

    platform::DataControl* Consulta;
    platform::RecordsetModel* m_model;
};

// "Enviar" of the main menu: opens the window in the state of its set-up.
void openFormEn();

} // namespace exchange
