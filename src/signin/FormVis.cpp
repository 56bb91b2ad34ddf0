/*
 * Shows the VISOR table in a read-only grid and deletes a run of its rows. The recordset in Visor
 * feeds the grid through m_model, and the two are kept on the same row by clickRow, which also
 * stores the row's time in Clave1 and enables the deletion. Eliminar finds that time again and
 * deletes from there to the end of the present order, so a sort by clickHeader changes which rows
 * go. Each reading is followed by Rut_Mos_Tabla, which disables the deletion until a row is
 * clicked again.
 */
#include "signin/FormVis.h"
#include "platform/ui/NamedAction.h"
#include "shell/RecordCaption.h"

#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/Help.h"
#include "shell/Translation.h"

#include <QAction>
#include <QHeaderView>
#include <QMenuBar>
#include <QTableView>
#include <QVBoxLayout>

namespace signin {
namespace {

const QString kSource = QStringLiteral("SELECT * FROM VISOR ORDER BY fecha_hora Desc");
const QString kWhen = QStringLiteral("Fecha_hora");
const QString kText = QStringLiteral("Nombre");
// Column 0 is the row number only as long as SELECT * returns that field first.
constexpr int kHiddenColumn = 0; // the number the database gives each row

} // namespace

// Visor is declared before m_model in the class and so is built first; the model needs its
// recordset.
FormVis::FormVis(QWidget* parent)
    : QDialog(parent), Visor(new platform::DataControl(this)),
      m_model(new platform::RecordsetModel(&Visor->recordset(), this))
{
    setObjectName(QStringLiteral("FormVis"));
    setWindowTitle(QStringLiteral("Visor de Sucesos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(platform::twipsSize(9000, 6000));

    auto* bar = new QMenuBar(this);
    CmdEli = platform::addNamedAction(bar, "CmdEli", QStringLiteral("Eliminar sucesos"));
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_model->setAllReadOnly(true);
    platform::bindGrid(DataGrid1, m_model);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(DataGrid1);

    // A re-read or a new order rebuilds the columns: the row number stays hidden, and the
    // event's text takes the width that the time and the user leave, growing with the
    // window, so that it reads on one line.
    connect(m_model, &QAbstractItemModel::modelReset, DataGrid1, [this] {
        DataGrid1->hideColumn(kHiddenColumn);
        QHeaderView* header = DataGrid1->horizontalHeader();
        for (int c = 0; c < rows().fieldCount(); ++c)
            if (c != kHiddenColumn)
                header->setSectionResizeMode(
                    c, rows().fieldName(c).compare(kText, Qt::CaseInsensitive) == 0
                           ? QHeaderView::Stretch
                           : QHeaderView::ResizeToContents);
    });
    connect(DataGrid1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { clickRow(index.row()); });
    connect(DataGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FormVis::clickHeader);
    connect(CmdEli, &QAction::triggered, this, &FormVis::Eliminar);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Visor")); });
    shell::installEnterAsTab(this);
}

FormVis::~FormVis() = default;

platform::Recordset& FormVis::rows()
{
    return Visor->recordset();
}

void FormVis::load()
{
    m_title = QStringLiteral("Visor de Sucesos");
    // The query comes before Rut_Traducir, which goes through the fields of the result to set the
    // column captions.
    Visor->query(kSource);
    Rut_Traducir();
    Rut_Mos_Tabla();
}

void FormVis::Rut_Traducir()
{
    for (QAction* a : {CmdAyu, CmdEli})
        a->setText(shell::Rut_Traducir_Texto(a->text()));
    m_title = shell::Rut_Traducir_Texto(m_title);
    // Only the captions in the model are translated. The recordset keeps its field names, which
    // clickHeader and the stretching of the text column depend on.
    for (int c = 0; c < rows().fieldCount(); ++c)
        if (c != kHiddenColumn)
            m_model->setHeader(c, shell::columnCaption(rows().fieldName(c)));
}

void FormVis::Movi_Reg()
{
    setWindowTitle(shell::recordCaption(m_title, rows().AbsolutePosition(), rows().RecordCount()));
}

void FormVis::Rut_Mos_Tabla()
{
    // With no events the grid is hidden. The deletion is switched off even when there are rows,
    // because Clave1 may belong to a row of the previous reading.
    DataGrid1->setVisible(rows().RecordCount() > 0);
    CmdEli->setEnabled(false);
    Movi_Reg();
}

void FormVis::clickRow(int row)
{
    // Grid rows count from 0 and recordset positions from 1, so grid row 0 is position 1. If the
    // position is refused, Clave1 and the deletion command stay as they were.
    if (!rows().setAbsolutePosition(row + 1))
        return;
    const int when = rows().fieldIndex(kWhen);
    DataGrid1->setCurrentIndex(m_model->index(row, when));
    Clave1 = rows().value(when).toString();
    CmdEli->setEnabled(true);
    Movi_Reg();
}

void FormVis::clickHeader(int column)
{
    // Without a current row there is no sorting. The order is ascending on every click, so a
    // second click on the same header does not reverse it.
    if (rows().currentRow() < 0 || column == kHiddenColumn || column >= rows().fieldCount())
        return;
    // The field comes from the column itself, not from its translated caption.
    rows().setSort(rows().fieldName(column) + QStringLiteral(" ASC"));
}

// With events at 12:00, 11:00 and 10:00, newest first, a click on 11:00 deletes 11:00 and 10:00.
// Sorted ascending by time, the same click deletes 11:00 and 12:00.
void FormVis::Eliminar()
{
    auto& rs = rows();
    if (rs.RecordCount() == 0) {
        Movi_Reg();
        return;
    }
    // From the clicked event to the end of the present order, all or nothing.
    if (rs.Find({kWhen, platform::FieldCriterion::Equal, Clave1})) {
        platform::Transaction tx;
        // If the transaction did not start, this text is the one shown: ok is false, the loop is
        // skipped and the recordset's own error is not asked for.
        QString error = tx.failure();
        bool ok = tx.isActive();
        while (ok && !rs.isEOF()) {
            ok = rs.Delete();
            rs.MoveNext();
        }
        if (!ok && tx.isActive())
            error = rs.lastError();
        // A failed commit puts its reason in error and takes the same way out as a failed
        // deletion.
        if (ok)
            ok = tx.commit(&error);
        if (!ok) {
            // The rollback comes before the notice, so the transaction does not stay open while
            // the user reads it.
            tx.rollback();
            shell::notice(error);
        }
    }
    // Read again after a failure too, so that the grid shows what the database holds after the
    // rollback.
    Visor->Refresh();
    Rut_Mos_Tabla();
}

} // namespace signin
