#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class DataControl;
class Recordset;
} // namespace platform

namespace signin {

class LeaveChecks;

// The user accounts, one at a time: add, modify, delete. The built-in account keeps its
// name and profile and cannot be deleted; the signed-in user cannot be deleted; no two
// accounts share a name in any letter case. Passwords are stored as hashes and never
// shown: both password boxes start empty and every save stores the password typed again.
class FormUsu : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Browsing, Adding, Modifying };

    explicit FormUsu(QWidget* parent = nullptr);
    ~FormUsu() override;

    void load();
    void Movi_Reg();

    void Primero();
    void Anterior();
    void Siguiente();
    void Ultimo();
    void Agregar();
    void Modificar();
    void Guardar();
    void Cancelar();
    void Eliminar();

    Mode mode() const { return m_mode; }
    platform::Recordset& rows();

    // 0 name, 1 "Contraseña", 2 "Repetir"
    QLineEdit* txtUsu[3] = {};
    QComboBox* List_Usu = nullptr;
    QLabel* Label[4] = {};
    QGroupBox* detalle = nullptr;
    QLabel* detalleAdm = nullptr;
    QLabel* detalleLim = nullptr;
    QAction *CmdPrimero, *CmdAnterior, *CmdSiguiente, *CmdUltimo;
    QAction *CmdAgr, *CmdEli, *CmdMod, *CmdGua, *CmdCan, *CmdAyu;
    LeaveChecks* checks = nullptr;

private:
    void showRow();
    void afterMove();
    void applyNavigation();
    void setEditing(Mode mode);
    void setBoxesVisible(bool visible);
    void reread();
    bool checkName();
    bool checkContrasena();
    bool checkRepetir();
    void Rut_Traducir();

    platform::DataControl* Usuarios;
    QString m_title;
    QString Nom_Ant;
    Mode m_mode = Mode::Browsing;
    bool m_empty = false;
};

} // namespace signin
