#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace signin {

struct Account;
class LeaveChecks;

// The login window: the first working window of a run. A good sign-in records the user,
// opens the main window modally inside its own action and returns only when the main
// window closes. Two failed attempts are tolerated; the next press ends the program.
class FormIng : public QDialog {
    Q_OBJECT
public:
    explicit FormIng(QWidget* parent = nullptr);

    // Load step: the account names into the list, captions translated.
    void load();
    // The "Ingresar" action (button and menu).
    void Ingresar();
    int intentos() const { return Intentos; }

    QLabel* Label1 = nullptr; // "Seleccione un Usuario"
    QLabel* Label2 = nullptr; // "Contraseña"
    QComboBox* TxtUsu = nullptr;
    QLineEdit* txtContra = nullptr;
    QPushButton* cmdIngresar = nullptr;
    QAction* CmdOK = nullptr;
    QAction* CmdAyu = nullptr;
    LeaveChecks* checks = nullptr;

private:
    void refuse(const QString& message, const QString& logPhrase, QWidget* focus);
    void signIn(const Account& account);
    bool nameAwaitsFirstPassword() const;
    void Rut_Traducir();

    quint8 Intentos = 0;
};

} // namespace signin
