#pragma once

#include <QDialog>

class QAction;
class QModelIndex;
class QTableView;

namespace platform {
class DataControl;
class Recordset;
class RecordsetModel;
} // namespace platform

namespace signin {

// The event-log viewer: the log newest first, sortable by a column, pruned from the
// clicked event to the end of the present order.
class FormVis : public QDialog {
    Q_OBJECT
public:
    explicit FormVis(QWidget* parent = nullptr);
    ~FormVis() override;

    void load();
    void Movi_Reg();
    void Rut_Mos_Tabla();

    // A click in any cell of a grid row.
    void clickRow(int row);
    // A click on a column header: sort ascending by that column.
    void clickHeader(int column);
    // "Eliminar sucesos"
    void Eliminar();

    platform::Recordset& rows();

    QTableView* DataGrid1 = nullptr;
    QString Clave1; // Fecha_hora of the row clicked last, as stored
    QAction* CmdEli = nullptr;
    QAction* CmdAyu = nullptr;

private:
    void Rut_Traducir();

    platform::DataControl* Visor;
    platform::RecordsetModel* m_model;
    QString m_title;
};

} // namespace signin
