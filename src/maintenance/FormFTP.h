#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace maintenance {

// "FTP Del Torneo": sends a file of the workstation into the current tournament's folder
// on the results server. The box holds the file's path, typed or chosen; the upload runs
// in the background and tells its progress on the main window's status line. The window
// stays open after an upload. Its captions are not translated.
class FormFTP : public QDialog {
    Q_OBJECT
public:
    explicit FormFTP(QWidget* parent = nullptr);

    // "Buscar": an existing file chosen goes into the box; anything else leaves it as it was.
    void CmdSeleccionar_Click();
    // "Subir Archivo al Servidor"
    void Cmdftp_Click();

    QLineEdit* text = nullptr;
    QPushButton* CmdSeleccionar = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Cmdftp = nullptr;
};

// "Subir Archivo al Servidor" of the tournament window: the upload window, modal over it.
void openFormFTP();

} // namespace maintenance
