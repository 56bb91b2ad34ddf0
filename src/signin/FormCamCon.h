#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;

namespace signin {

class LeaveChecks;

// Change of password. Without a name the signed-in user replaces his own password, after
// typing the current one. With a name, that account (the built-in one at its first
// sign-in, when it has no password yet) chooses its first password: the current-password
// box is not shown and "Aceptar" closes the window.
class FormCamCon : public QDialog {
    Q_OBJECT
public:
    explicit FormCamCon(QWidget* parent = nullptr, const QString& firstPasswordOf = {});

    void load(); // captions translated
    void Aceptar();
    void Cancelar();

    QLineEdit* txtActual = nullptr;
    QLineEdit* txtNueva = nullptr;
    QLineEdit* txtRepite = nullptr;
    QLabel* Label1 = nullptr; // " Contraseña actual"
    QLabel* Label2 = nullptr; // " Nueva contraseña"
    QLabel* Label3 = nullptr; // " Repetir nueva contraseña"
    QAction* CmdOK = nullptr;
    QAction* CmdCan = nullptr;
    QAction* CmdAyu = nullptr;
    LeaveChecks* checks = nullptr;

private:
    bool firstPassword() const { return !m_firstPasswordOf.isEmpty(); }
    QString accountName() const;
    bool currentPasswordMatches() const;
    bool checkActual();
    bool checkNueva();
    bool checkRepite();

    QString m_firstPasswordOf;
};

} // namespace signin
