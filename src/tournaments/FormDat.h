#pragma once

#include "platform/ui/HeldRow.h"
#include "tournaments/ReferenceModes.h"

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform {
class DataControl;
class RecordsetModel;
} // namespace platform

namespace tournaments {

// "Actualizar Datos": edits one reference table, chosen by the mode code, in a grid
// (add, modify, delete, reload, search, sort), and as a picker hands the chosen row's
// code back to its opener through `onChosen`. For the four team tables it also offers
// the replacement of a team code everywhere.
class FormDat : public QDialog {
    Q_OBJECT
public:
    using Chosen = std::function<void(const QString& value)>;

    // `onChosen` receives the value "Seleccionar" hands back. Without it the window is
    // an editor: "Seleccionar" is hidden.
    explicit FormDat(int code, Chosen onChosen = {}, QWidget* parent = nullptr);
    ~FormDat() override;

    bool hasMode() const { return m_mode != nullptr; }
    const ReferenceMode* mode() const { return m_mode; }

    void Movi_Reg();
    void Tamano_columna();
    void agregar();
    void modificar();
    void eliminar();
    void recargar();
    void seleccionar();
    void buscar();
    void headerClicked(int column);
    void reemplazar(); // CmdCan: find-and-replace of the team code

    // The value handed back by the last "Seleccionar" of any FormDat.
    static QString Clave;
    QString Titu;
    int ColBus = 1;
    QString ListaEmail;

    QTableView* Tabla = nullptr;
    platform::DataControl* Datos = nullptr;
    platform::RecordsetModel* model = nullptr;
    QLabel* Caption = nullptr; // "Haga clic en la fila para guardar los datos"
    QLabel* Label3 = nullptr;  // "Datos a Buscar"
    QLineEdit* dato = nullptr;
    QPushButton* CmdBus = nullptr;
    QLabel* Lr = nullptr;
    QLineEdit* TxtRen = nullptr;
    QPushButton* CmdCan = nullptr;
    QAction *CmdAgr = nullptr, *CmdEli = nullptr, *CmdMod = nullptr, *CmdRec = nullptr,
            *CmdAce = nullptr, *CmdAyu = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runQuery(const QString& where = {}, const QVariantList& params = {});
    void setEditable(bool editable);
    void dropUntypedNewRow();
    // Stores the row being typed before anything reads the table again; false (after
    // the reason is shown) when the database refuses it.
    bool savePendingRow();
    // A write refused for a row another program has taken away since it was read: the edit
    // told and dropped, the table read again. False for any other refusal.
    bool dropGoneRow();
    // The code of the current row as the grid read it or last wrote it, whatever was typed
    // over it since: the row a write or a deletion is for.
    QString codeAsRead() const;
    void Rut_Traducir();
    void Rut_Mos_Error(const QString& error);

    const ReferenceMode* m_mode = nullptr;
    Chosen m_onChosen;
    platform::HeldRow m_heldRow;
};

// Opens the reference-table window modally as a picker in mode `code`: the value
// "Seleccionar" handed back (the code, or the name in modes 12 and 13; the recipient
// list in mode 25; empty when no row was current), or nothing when the window was
// closed any other way.
std::optional<QString> pickReferenceValue(int code, QWidget* parent = nullptr);

// The reference-table editor of the main menu: the same window without "Seleccionar".
void openReferenceTableEditor(int code, QWidget* parent = nullptr);

} // namespace tournaments
