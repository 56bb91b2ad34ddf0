/*
 * Edits, searches and picks from one reference table in a grid. The code given to the constructor
 * selects a mode, which supplies the table, columns, widths and search column that the other
 * methods read from m_mode. runQuery refills the record set behind the grid; agregar, recargar,
 * buscar and reemplazar first call savePendingRow and stop when the row being typed is refused, so
 * that a new read does not discard it. A chosen value leaves through the static Clave and the
 * m_onChosen callback.
 */
#include "tournaments/FormDat.h"
#include "platform/ui/NamedAction.h"
#include "shell/RecordCaption.h"

#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/db/RowAsRead.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/seams/Seams.h"
#include "platform/text/Casing.h"
#include "platform/ui/GridEditor.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Help.h"
#include "shell/RowGone.h"
#include "shell/Translation.h"
#include "tournaments/ReferenceGridDelegate.h"
#include "tournaments/TeamCodes.h"
#include "tournaments/TournamentRules.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tournaments {

// Static, so it outlives the window: it holds the value last chosen in any FormDat until the next
// choice.
QString FormDat::Clave;

namespace {

// The column names of `table` as the schema declares them: the only names that go into
// a search condition.
bool isColumnOf(const QString& table, const QString& column)
{
    // A column name cannot be bound as a parameter, so it is matched against the schema before it
    // enters the SQL text. An unknown table has no valid columns.
    const auto* t = platform::schema::findTable(table);
    if (!t)
        return false;
    for (const QString& name : t->columnNames())
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

FormDat::FormDat(int code, Chosen onChosen, QWidget* parent)
    : QDialog(parent), m_mode(referenceMode(code)), m_onChosen(std::move(onChosen))
{
    setObjectName(QStringLiteral("FormDat"));
    setWindowTitle(QStringLiteral("Actualizar Datos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(platform::twipsSize(11000, 7000));

    auto* bar = new QMenuBar(this);
    CmdAgr = platform::addNamedAction(bar, "CmdAgr", "Agregar");
    CmdEli = platform::addNamedAction(bar, "CmdEli", "Eliminar");
    CmdMod = platform::addNamedAction(bar, "CmdMod", "Modificar");
    CmdRec = platform::addNamedAction(bar, "CmdRec", "Recargar");
    CmdAce = platform::addNamedAction(bar, "CmdAce", "Seleccionar");
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", "[Ayuda]");

    Caption = new QLabel(QStringLiteral("Haga clic en la fila para guardar los datos"), this);
    Tabla = new QTableView(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionBehavior(QAbstractItemView::SelectItems);
    Label3 = new QLabel(QStringLiteral("Datos a Buscar"), this);
    dato = new QLineEdit(this);
    dato->setObjectName(QStringLiteral("dato"));
    dato->setMaxLength(20);
    CmdBus = new QPushButton(QStringLiteral("Buscar"), this);
    CmdBus->setObjectName(QStringLiteral("CmdBus"));
    CmdBus->setToolTip(QStringLiteral("Buscar"));
    Lr = new QLabel(QString::fromUtf8("Buscar Información Seleccionada Y Reemplazar Por"), this);
    TxtRen = new QLineEdit(this);
    TxtRen->setObjectName(QStringLiteral("TxtRen"));
    TxtRen->setMaxLength(5);
    CmdCan = new QPushButton(QStringLiteral("Procesar"), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdCan->setToolTip(QStringLiteral("Procesar"));
    for (QPushButton* b : {CmdBus, CmdCan})
        b->setAutoDefault(false);
    // Hidden by default; only a mode that replaces codes shows them again below.
    for (QWidget* w :
         {static_cast<QWidget*>(Lr), static_cast<QWidget*>(TxtRen), static_cast<QWidget*>(CmdCan)})
        w->setVisible(false);

    auto* search = new QHBoxLayout;
    search->addWidget(Label3);
    search->addWidget(dato, 1);
    search->addWidget(CmdBus);
    auto* replace = new QHBoxLayout;
    replace->addWidget(Lr);
    replace->addWidget(TxtRen);
    replace->addWidget(CmdCan);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(Caption);
    layout->addWidget(Tabla, 1);
    layout->addLayout(search);
    layout->addLayout(replace);

    // The order matters: the model needs the record set, and setModel gives the view a new
    // selection model, so a connection to selectionModel() made earlier would be to the old one.
    Datos = new platform::DataControl(this);
    model = new platform::RecordsetModel(&Datos->recordset(), this);
    Tabla->setModel(model);
    // Runs before the grid moves the record set: a new row left untouched is not stored.
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { dropUntypedNewRow(); });
    // Bound after the connection above because Qt runs slots in the order they were connected; the
    // other way round, the record set would have moved before the untouched row was dropped.
    platform::bindGrid(Tabla, model);
    m_heldRow.attach(Tabla, &Datos->recordset());
    // A refused row keeps its edit for a later try, held: Escape gives back what it stores.
    connect(model, &platform::RecordsetModel::writeFailed, this, [this](const QString& reason) {
        // A row that is gone cannot be tried again, so dropGoneRow reports it and reads the table
        // afresh. Only the other refusals are shown here and held for a later try.
        if (dropGoneRow())
            return;
        Rut_Mos_Error(referenceRowRefusal(reason, Datos->recordset().value(0).toString()));
        m_heldRow.hold();
    });
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormDat::headerClicked);

    connect(CmdAgr, &QAction::triggered, this, &FormDat::agregar);
    connect(CmdMod, &QAction::triggered, this, &FormDat::modificar);
    connect(CmdEli, &QAction::triggered, this, &FormDat::eliminar);
    connect(CmdRec, &QAction::triggered, this, &FormDat::recargar);
    connect(CmdAce, &QAction::triggered, this, &FormDat::seleccionar);
    connect(CmdAyu, &QAction::triggered, this,
            [] { shell::openHelp(QStringLiteral("ActualizarDatos")); });
    connect(CmdBus, &QPushButton::clicked, this, &FormDat::buscar);
    connect(CmdCan, &QPushButton::clicked, this, &FormDat::reemplazar);
    dato->installEventFilter(this);
    TxtRen->installEventFilter(this);
    shell::installEnterAsTab(this);
    // The grid starts read-only; agregar and modificar unlock it.
    setEditable(false);
    // Without a callback there is nobody to hand a value to, so the choose command is hidden.
    CmdAce->setVisible(bool(m_onChosen));

    // An unknown code ends here, with the widgets built but no rows loaded; the functions that
    // open this window test hasMode() before showing it.
    if (!m_mode)
        return;
    // Load
    ColBus = 1;
    if (m_mode->replaces)
        for (QWidget* w : {static_cast<QWidget*>(Lr), static_cast<QWidget*>(TxtRen),
                           static_cast<QWidget*>(CmdCan)})
            w->setVisible(true);
    Titu = m_mode->title;
    ColBus = m_mode->searchColumn;
    if (m_mode->sends)
        CmdAce->setText(QStringLiteral("Enviar"));
    Tabla->setItemDelegate(
        new ReferenceGridDelegate(m_mode->typingLimits, m_mode->upperCase, Tabla));
    // The query runs before the tooltip and the caption are set because both read the record set:
    // the name of column ColBus, the position and the row count.
    runQuery();
    Titu = shell::Rut_Traducir_Texto(Titu);
    dato->setToolTip(shell::Rut_Traducir_Texto(QStringLiteral("Buscar por: ")) +
                     Datos->recordset().fieldName(ColBus));
    Movi_Reg();
    Rut_Traducir();
}

FormDat::~FormDat() = default;

void FormDat::runQuery(const QString& where, const QVariantList& params)
{
    if (!m_mode)
        return;
    // The condition is pasted into the SQL, while searched values travel in `params`. The four
    // texts go into one arg() call, which substitutes in a single pass, so a "%" followed by a
    // digit inside the condition is not taken for a placeholder.
    const QString sql = where.isEmpty()
                            ? m_mode->selectSql()
                            : QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                                  .arg(m_mode->columns, m_mode->table, where, m_mode->orderBy);
    if (!Datos->query(sql, params))
        Rut_Mos_Error(Datos->lastError());
    // Widths and captions are set again after each query, even a failed one.
    Tamano_columna();
}

void FormDat::Movi_Reg()
{
    const auto& rs = Datos->recordset();
    setWindowTitle(shell::recordCaption(Titu, rs.AbsolutePosition(), rs.RecordCount()));
}

void FormDat::Tamano_columna()
{
    if (!m_mode)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        // Columns beyond the mode's list of widths keep the width they have.
        if (c < m_mode->columnWidths.size())
            Tabla->setColumnWidth(c, platform::twips(m_mode->columnWidths[c]));
        if (!Tabla->isColumnHidden(c))
            model->setHeader(c, shell::columnCaption(Datos->recordset().fieldName(c)));
    }
}

void FormDat::setEditable(bool editable)
{
    Tabla->setEditTriggers(
        editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                 : QAbstractItemView::NoEditTriggers);
}

void FormDat::dropUntypedNewRow()
{
    auto& rs = Datos->recordset();
    if (!rs.isAdding())
        return;
    // One field with text is enough to keep the new row; null and empty fields both count as
    // untouched.
    for (int f = 0; f < rs.fieldCount(); ++f)
        if (!rs.value(f).toString().isEmpty())
            return;
    rs.CancelUpdate();
}

bool FormDat::savePendingRow()
{
    // The open cell editor is committed first: its text is not in the record set yet, and a new
    // row with only that text would look untouched and be dropped.
    platform::commitOpenEditor(Tabla);
    dropUntypedNewRow();
    // A refused row is reported (writeFailed) and stays in the grid, still being edited.
    return model->saveRow();
}

// The row being edited was changed or deleted by another program since it was read: told,
// naming its code and what was typed, its edit dropped, and the table read afresh on the
// row the grid highlights when it is still there.
bool FormDat::dropGoneRow()
{
    auto& rs = Datos->recordset();
    if (!shell::dropRowGone(rs, codeAsRead(),
                            [this](int field) { return !Tabla->isColumnHidden(field); }))
        return false;
    // The code is noted before runQuery replaces the rows, since afterwards the same row number
    // may belong to another record. With nothing highlighted the code is null and the search below
    // is skipped.
    const QModelIndex highlighted = Tabla->currentIndex();
    const QVariant code = highlighted.isValid() ? rs.valueAt(highlighted.row(), 0) : QVariant();
    runQuery();
    for (int row = 0; !code.isNull() && row < rs.RecordCount(); ++row)
        if (rs.valueAt(row, 0) == code) {
            // AbsolutePosition counts from 1 and `row` from 0, so the fifth row, row 4, is
            // position 5.
            rs.setAbsolutePosition(row + 1);
            break;
        }
    // An invalid index has column -1; max() turns that into the first column.
    if (rs.currentRow() >= 0)
        Tabla->setCurrentIndex(model->index(rs.currentRow(), std::max(highlighted.column(), 0)));
    Movi_Reg();
    return true;
}

QString FormDat::codeAsRead() const
{
    const auto& rs = Datos->recordset();
    // The stored value is the code the row was read with, even if the user has since typed another
    // one over it, so messages name the row as the database knew it.
    return rs.storedValueAt(rs.currentRow(), 0).toString();
}

void FormDat::agregar()
{
    if (!savePendingRow())
        return;
    runQuery();
    setEditable(true);
    Tabla->setFocus();
    auto& rs = Datos->recordset();
    // A new empty row at the end stands for the grid's new-row line; it is stored when
    // the user leaves it after typing into it.
    if (!rs.AddNew()) {
        Rut_Mos_Error(rs.lastError());
        return;
    }
    Tabla->setCurrentIndex(model->index(rs.currentRow(), 0));
}

void FormDat::modificar()
{
    setEditable(true);
    Tabla->setFocus();
}

void FormDat::eliminar()
{
    auto& rs = Datos->recordset();
    // With no current row nothing is deleted and the table is only read again. A refusal for a
    // reason other than a vanished row returns early and leaves the grid as it is.
    if (rs.currentRow() >= 0 && !rs.Delete()) {
        // Another program deleted the row, or gave its place to another code, since it was
        // read: nothing deleted, the row named, the table read again.
        const bool gone = rs.lastRefusal() == platform::Recordset::Refusal::RowGone;
        Rut_Mos_Error(gone ? platform::rowGoneSinceRead(codeAsRead()) : rs.lastError());
        if (!gone)
            return;
    }
    runQuery();
}

void FormDat::recargar()
{
    if (!savePendingRow())
        return;
    runQuery();
}

void FormDat::seleccionar()
{
    const auto& rs = Datos->recordset();
    // Taken before anything is read again, because a new query can move the current row. With no
    // current row the choice is an empty text.
    Clave =
        rs.currentRow() >= 0 ? rs.value(m_mode ? m_mode->handBackColumn : 0).toString() : QString();
    if (m_mode && m_mode->sends) {
        // Run without a condition, this undoes a search, so the recipients are gathered from the
        // whole table and not just from the rows found.
        runQuery();
        QList<QVariantList> rows;
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << QVariantList{rs.valueAt(r, 0), rs.valueAt(r, 1), rs.valueAt(r, 2),
                                 rs.valueAt(r, 3)};
        // With no rows ListaEmail keeps its earlier value, and that is what is handed over.
        if (!rows.isEmpty())
            ListaEmail = gatherMailRecipients(rows);
        Clave = ListaEmail;
    }
    // The callback gets the value before accept(), which ends in done(); done() stores a pending
    // row and may still keep the window open.
    if (m_onChosen)
        m_onChosen(Clave);
    accept();
}

void FormDat::buscar()
{
    if (!savePendingRow())
        return;
    if (dato->text().isEmpty()) {
        runQuery();
    } else {
        const QString column = Datos->recordset().fieldName(ColBus);
        // ColBus may point to whichever column was last clicked, so its name is checked before it
        // is quoted into the condition. When the check fails no query runs and the rows stay as
        // they were.
        if (m_mode && isColumnOf(m_mode->table, column)) {
            const auto match =
                platform::containsText(platform::quoteIdentifier(column), dato->text());
            runQuery(match.sql, match.params);
        }
    }
    Movi_Reg();
}

void FormDat::headerClicked(int column)
{
    auto& rs = Datos->recordset();
    const QString name = rs.fieldName(column);
    // One click sets both the order and the search column: clicking the third heading sorts by it
    // and makes ColBus 2, so the next Buscar looks there. At the end of the rows, as in an empty
    // table, the sort is skipped but the search column still changes.
    if (!rs.isEOF() && !rs.setSort(name + QStringLiteral(" ASC")))
        Rut_Mos_Error(rs.lastError());
    ColBus = column;
    dato->setToolTip(name);
}

void FormDat::reemplazar()
{
    const QString newCode = platform::upperCased(TxtRen->text());
    const auto& rs = Datos->recordset();
    // The tests run from left to right: the pending row is saved only when there is a new code and
    // a mode, and the current row is checked after saving, which may have dropped an untouched new
    // row. oldCode is thus read from a row with no edit pending.
    if (newCode.isEmpty() || !m_mode || !savePendingRow() || rs.currentRow() < 0)
        return;
    const QString oldCode = rs.value(0).toString();

    shell::FormAten box;
    box.setMenFilled(QString::fromUtf8("¿ desea buscar(1) y reemplazar(2) ?%1(1)/%2(2)"),
                     {oldCode, newCode});
    if (platform::seams::execModal(box) != QDialog::Accepted)
        return;

    shell::setStatusLine(QStringLiteral("Actualizando"));
    QString error;
    // The outcome is kept in `ok` so that the grid is read again in both cases before the user is
    // told. The callback shows progress, such as "Actualizando3/40".
    const bool ok = replaceTeamCode(m_mode->code, oldCode, newCode, &error, [](int pos, int count) {
        shell::setStatusLineFilled(QStringLiteral("Actualizando%1/%2"),
                                   {QString::number(pos), QString::number(count)});
    });
    // The grid reads the codes as they now stand before anything else: a row written under
    // the code it was read with would no longer be found.
    runQuery();
    if (ok) {
        shell::setStatusLine(QStringLiteral("La Actualizacion se realizado con exito"));
        // Keeps the success message on the status line for three seconds before it is cleared.
        platform::seams::pause(3000);
        shell::setStatusLine(QString());
    } else {
        shell::setStatusLine(QString());
        Rut_Mos_Error(error);
    }
}

void FormDat::Rut_Mos_Error(const QString& error)
{
    // An empty text shows nothing, so callers can pass on an error without testing it.
    if (!error.isEmpty())
        shell::noticeFilled(QStringLiteral("Error: %1"), {error});
}

void FormDat::Rut_Traducir()
{
    using shell::Rut_Traducir_Texto;
    // Translates the texts the widgets show at this moment, so it must run after the mode has set
    // them, as with "Enviar" on CmdAce. A second run would look up texts already translated.
    for (QAction* a : {CmdAyu, CmdAgr, CmdEli, CmdMod, CmdRec, CmdAce})
        a->setText(Rut_Traducir_Texto(a->text()));
    Caption->setText(Rut_Traducir_Texto(Caption->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    Lr->setText(Rut_Traducir_Texto(Lr->text()));
    Label3->setText(Rut_Traducir_Texto(Label3->text()));
    for (QPushButton* b : {CmdCan, CmdBus}) {
        b->setText(Rut_Traducir_Texto(b->text()));
        b->setToolTip(Rut_Traducir_Texto(b->toolTip()));
    }
}

bool FormDat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dato && event->type() == QEvent::KeyPress) {
        // From the sixth key on each key searches, with the text as it stood before it.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The filter sees a key before the field does: when the sixth letter of "CORDOBA" is
        // typed, the field holds "CORDO", five characters, and that is what is searched. Keys
        // without text, such as the arrows, do not search, and the key still reaches the field
        // afterwards.
        if (!key->text().isEmpty() && dato->text().size() > 4)
            CmdBus->click();
    } else if (watched == TxtRen && event->type() == QEvent::FocusIn) {
        // The filter runs before the field handles its focus event, so the selection is put off
        // until the pending events are done; otherwise that handling could undo it.
        QTimer::singleShot(0, TxtRen, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

// accept(), reject() and the window's close button all pass through here, so each way of closing
// gets the same check. Returning without calling QDialog::done keeps the window open.
void FormDat::done(int result)
{
    // The row being typed is stored when the window closes, as when the user leaves it; a
    // row the database refuses is given up only when the user says so.
    if (!savePendingRow() && model->recordset()->isEditing() &&
        !shell::question(QStringLiteral("¿ Desea cerrar sin guardar los cambios de la fila ?")))
        return;
    // Reached when the row is stored, when its edit was already dropped because the row is gone,
    // or when the user agreed to lose it; no edit is left pending.
    model->recordset()->CancelUpdate();
    QDialog::done(result);
}

std::optional<QString> pickReferenceValue(int code, QWidget* parent)
{
    shell::FormMen().AuxDat = code;
    // Declared before `window`, whose callback refers to it, so it outlives the dialog. It stays
    // empty when the window closes without a choice, which differs from an empty text chosen with
    // no current row.
    std::optional<QString> chosen;
    FormDat window(
        code, [&](const QString& value) { chosen = value; }, parent);
    if (!window.hasMode())
        return std::nullopt;
    platform::seams::execModal(window);
    return chosen;
}

void openReferenceTableEditor(int code, QWidget* parent)
{
    shell::FormMen().AuxDat = code;
    // The empty callback hides CmdAce, so this window edits the table and hands nothing back.
    FormDat window(code, {}, parent);
    if (window.hasMode())
        platform::seams::execModal(window);
}

} // namespace tournaments
