#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace shell {

// Personalisation: the title of the main window, the logo printed on sheets and
// reports, and the interface language. Opens on the language in use and the stored
// title; "Guardar cambios" stores the three in `parametro` and applies them to the
// running program (main window title and logo, interface language).
class FormPer : public QDialog {
    Q_OBJECT
public:
    explicit FormPer(QWidget* parent = nullptr);

    // "Cambiar logo": a chosen picture becomes the logo at once (stored on saving);
    // a cancelled dialog changes nothing.
    void Cambiar_logo();
    // "Guardar cambios".
    void Guardar_cambios();

    QComboBox* List_Idi = nullptr;
    QLineEdit* TxtTit = nullptr;
    QLabel* LogSis = nullptr;
    QLabel* LblIdi = nullptr;
    QLabel* LblTit = nullptr;
    QAction* CmdApl = nullptr;    // "Guardar cambios"
    QAction* CmdCamLog = nullptr; // "Cambiar logo"
    QAction* CmdAyu = nullptr;    // "[Ayuda]"

private:
    void Rut_Traducir();
    void showLogo(const QString& path);
};

} // namespace shell
