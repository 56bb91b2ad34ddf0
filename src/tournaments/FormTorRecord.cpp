// The tournament window: the record shown, its edit states, input rules and saving.
#include "tournaments/FormTor.h"

#include "platform/db/DataControl.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/seams/Seams.h"
#include "platform/text/Casing.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "tournaments/TournamentActions.h"
#include "tournaments/TournamentRules.h"
#include "tournaments/TournamentStore.h"
#include "tournaments/ValueCombo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace tournaments {

void FormTor::wire()
{
    connect(CmdAgr, &QAction::triggered, this, &FormTor::agregar);
    connect(CmdMod, &QAction::triggered, this, &FormTor::modificar);
    connect(CmdCan, &QAction::triggered, this, &FormTor::cancelar);
    connect(CmdGua, &QAction::triggered, this, &FormTor::guardar);
    connect(CmdEli, &QAction::triggered, this, &FormTor::eliminar);
    connect(CmdPrimero, &QAction::triggered, this, &FormTor::Rut_CmdPrimero);
    connect(CmdAnterior, &QAction::triggered, this, &FormTor::anterior);
    connect(CmdSiguiente, &QAction::triggered, this, &FormTor::Rut_CmdSiguiente);
    connect(CmdUltimo, &QAction::triggered, this, &FormTor::ultimo);
    connect(CmdIns, &QAction::triggered, this, &FormTor::inscripciones);
    connect(CmdRes, &QAction::triggered, this, &FormTor::resultados);
    connect(CmdCre, &QAction::triggered, this, &FormTor::crear);
    connect(CmdRepa, &QAction::triggered, this, &FormTor::Rut_CmdRep);
    connect(CmdRep, &QAction::triggered, this, &FormTor::informes);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Torneos")); });

    const std::pair<QPushButton*, const char*> levels[] = {{CmdLocal, "LOCAL"},
                                                           {cmdprovincial, "PROVINCIAL"},
                                                           {cmdnacional, "NACIONAL"},
                                                           {cmdsudamericano, "SUDAMERICANO"},
                                                           {cmdpanamericano, "PANAMERICANO"},
                                                           {cmdiberoamericano, "IBEROAMERICANO"},
                                                           {cmdmundial, "MUNDIAL"},
                                                           {cmdbinacionales, "BINACIONALES"}};
    for (const auto& [b, level] : levels)
        connect(b, &QPushButton::clicked, this,
                [this, level = QString::fromLatin1(level)] { levelListing(level); });
    connect(CmdBus, &QPushButton::clicked, this, &FormTor::buscar);
    connect(CheckFiltroRes, &QCheckBox::toggled, this, &FormTor::filtroResChanged);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormTor::headerClicked);
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormTor::gridRowChanged);
    connect(&Torneo->recordset(), &platform::Recordset::positionChanged, this,
            &FormTor::bindControls);

    connect(Otr, &QCheckBox::toggled, CmdCarCate, &QWidget::setVisible);
    connect(CmdCarCate, &QPushButton::clicked, this, &FormTor::categorias);
    connect(CmdEnv, &QPushButton::clicked, this, &FormTor::enviarMail);
    connect(CmdPai, &QPushButton::clicked, this, [this] { lookUp(1, text[3]); });
    connect(CmdOrg, &QPushButton::clicked, this, [this] { lookUp(2, text[6]); });
    connect(CmdFis, &QPushButton::clicked, this, [this] { lookUp(3, text[7]); });
    connect(CmdLug, &QPushButton::clicked, this, [this] { lookUp(4, text[2]); });
    for (QPushButton* b : {CmdCred, baseRes, Cmdftp, cmd_update_datos_atletas, CmdBusArch})
        connect(b, &QPushButton::clicked, this, [this, b] { runAction(b->objectName()); });
    // Buttons of later subsystems work once those register what they do.
    for (QPushButton* b : {CmdCred, Cmdftp, cmd_update_datos_atletas})
        enableRegistered(b, true);

    shell::installKeyFilter(text[3], shell::Entrada_Texto);
    shell::installKeyFilter(text[14], shell::Entrada_Numerica);
    // Organising and supervising bodies are named like clubs ("Club O'Higgins").
    for (int i : {6, 7})
        shell::installKeyFilter(text[i], shell::Entrada_Nombre);
    for (int i = 1; i < 15; ++i)
        text[i]->installEventFilter(this);
    txtBus->installEventFilter(this);
}

void FormTor::enableRegistered(QWidget* button, bool enabled)
{
    button->setEnabled(enabled && tournamentAction(button->objectName()));
}

void FormTor::enableRegistered(QAction* item, bool enabled)
{
    item->setEnabled(enabled && tournamentAction(item->objectName()));
}

void FormTor::setDetailsEnabled(bool enabled)
{
    // The commands themselves, not only their menu: their keys F1 to F4 act while the
    // menu is closed.
    CmdDet->menuAction()->setEnabled(enabled);
    for (QAction* a : {CmdIns, CmdRes, CmdCre})
        enableRegistered(a, enabled); // windows of other folders, once registered
    CmdRepa->setEnabled(enabled);
}

void FormTor::setEditState(EditState state)
{
    const bool editing = state != EditState::Browse;
    for (int i = 1; i < 15; ++i)
        text[i]->setEnabled(editing);
    Cate->setEnabled(editing);
    Op_In->setEnabled(editing);
    if (state == EditState::Add)
        Op_In->setChecked(false);
    for (QComboBox* c : {List_Niv, List_Equ, List_Crono})
        c->setEnabled(editing);
    for (QPushButton* b : {CmdLug, CmdPai, CmdOrg, CmdFis, CmdBusArchHor})
        b->setEnabled(editing);
    enableRegistered(CmdBusArch, editing);
    if (state == EditState::Browse)
        CmdCarCate->setEnabled(false);
    else if (state == EditState::Modify)
        CmdCarCate->setEnabled(true);
    enableRegistered(baseRes, !editing);
    for (QPushButton* b : {CmdLocal, cmdprovincial, cmdnacional, cmdsudamericano, cmdpanamericano,
                           cmdiberoamericano, cmdbinacionales, cmdmundial})
        b->setEnabled(!editing);
    // A search while a row is being edited would put another tournament under the
    // fields being typed.
    txtBus->setEnabled(!editing);
    CmdBus->setEnabled(!editing);
    if (editing) {
        Tabla->setEnabled(false);
        for (QAction* a : {CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo})
            a->setEnabled(false);
    }
    CmdAgr->setEnabled(!editing);
    CmdMod->setEnabled(!editing);
    CmdEli->setEnabled(!editing);
    enableRegistered(CmdRep, !editing);
    CmdGua->setEnabled(editing);
    CmdCan->setEnabled(editing);
    setDetailsEnabled(!editing);
}

void FormTor::bindControls()
{
    const auto& rs = Torneo->recordset();
    const bool row = rs.currentRow() >= 0;
    const auto value = [&](const char* column) {
        return row ? rs.value(QString::fromLatin1(column)).toString() : QString();
    };
    const std::pair<int, const char*> boxes[] = {
        {0, "id_tor"},         {1, "nombre"},           {2, "lugar"},
        {3, "pais"},           {4, "inicio"},           {5, "fin"},
        {6, "organiza"},       {7, "fiscaliza"},        {8, "total_masculino"},
        {9, "total_femenino"}, {10, "email"},           {11, "web"},
        {12, "archivo"},       {14, "atletas_x_prueba"}};
    for (const auto& [box, column] : boxes)
        text[box]->setText(value(column));
    setComboValue(*List_Niv, value("tipo_nivel"));
    setComboValue(*List_Equ, value("tipo_equipo"));
    setComboValue(*List_Crono, value("controlpista"));
    Pruebas = value("Prueba_del_Torneo");
}

Tournament FormTor::current() const
{
    Tournament t;
    t.exists = Torneo->recordset().currentRow() >= 0;
    t.id_tor = text[0]->text();
    t.nombre = text[1]->text();
    t.lugar = text[2]->text();
    t.pais = text[3]->text();
    t.inicio = text[4]->text();
    t.fin = text[5]->text();
    t.organiza = text[6]->text();
    t.fiscaliza = text[7]->text();
    t.total_masculino = text[8]->text();
    t.total_femenino = text[9]->text();
    t.email = text[10]->text();
    t.web = text[11]->text();
    t.archivo = text[12]->text();
    t.atletas_x_prueba = text[14]->text();
    t.tipo_nivel = comboValue(*List_Niv);
    t.tipo_equipo = comboValue(*List_Equ);
    t.controlpista = comboValue(*List_Crono);
    t.Pruebas = Pruebas;
    t.sub23 = Sub_23->isChecked();
    t.mayores = may->isChecked();
    t.juveniles = Juv->isChecked();
    t.menores = Men->isChecked();
    t.cadetes = Cad->isChecked();
    t.infantiles = Inf->isChecked();
    t.preInfantiles = Pre_Inf->isChecked();
    t.otr = Otr->isChecked();
    t.wma = wma->isChecked();
    t.pistaCubierta = Op_In->isChecked();
    t.cargarTodasLasPruebas = CheckCargPru->isChecked();
    return t;
}

void FormTor::Rut_Car_Cat_Tor()
{
    const auto& rs = Torneo->recordset();
    if (rs.currentRow() >= 0) {
        const std::pair<QCheckBox*, const char*> boxes[] = {
            {Sub_23, "Sub_23"},  {may, "mayores"},
            {wma, "wma"},        {Juv, "juveniles"},
            {Men, "menores"},    {Cad, "cadetes"},
            {Inf, "Infantiles"}, {Pre_Inf, "pre_infantiles"},
            {Otr, "otr"},        {Op_In, "pista_cubierta"}};
        for (const auto& [box, column] : boxes)
            box->setChecked(rs.value(QString::fromLatin1(column)).toString() == QLatin1String("X"));
    }
    CmdCarCate->setVisible(Otr->isChecked());
}

void FormTor::focusField(QWidget* w)
{
    Ficha->setCurrentIndex(0);
    w->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->selectAll();
}

void FormTor::agregar()
{
    AuxNuevo = 1;
    setEditState(EditState::Add);
    auto& rs = Torneo->recordset();
    if (!rs.AddNew()) {
        shell::noticeFilled(QStringLiteral("Error: %1"), {rs.lastError()});
        cancelar();
        return;
    }
    Op_In->setChecked(false);
    text[1]->setText(QStringLiteral("-"));
    for (int i : {2, 3, 6, 7})
        text[i]->clear();
    const QString today = platform::seams::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    text[4]->setText(today);
    text[5]->setText(today);
    text[8]->setText(QStringLiteral("0"));
    text[9]->setText(QStringLiteral("0"));
    text[0]->setText(QStringLiteral("-"));
    setComboValue(*List_Niv, QString());
    setComboValue(*List_Equ, QString());
    Pruebas = QStringLiteral("PRUEBAS DEL TORNEO \r\n");
    focusField(text[1]);
    Movi_Reg();
    Rut_Car_Cat_Tor();
}

void FormTor::modificar()
{
    AuxNuevo = 0;
    Tabla->setEnabled(false);
    setEditState(EditState::Modify);
    focusField(text[1]);
}

void FormTor::cancelar()
{
    Rut_Modo_Consulta();
    Torneo->Refresh();
    Movi_Reg();
    Rut_Car_Cat_Tor();
    Rut_desa_botones_buscar();
}

void FormTor::guardar()
{
    const Tournament t = current();
    if (AuxNuevo == 1 && placeCodeInUse(t.lugar)) {
        shell::notice(QStringLiteral("La Sigla-Lugar ingresada pertenece a otro torneo."));
        return;
    }
    if (const auto missing = firstMissingField(t)) {
        shell::notice(missing->notice);
        QWidget* const focus[] = {text[1], text[2],  text[3], text[4],  text[5],   text[6],
                                  text[7], List_Niv, Sub_23,  List_Equ, List_Crono};
        focusField(focus[static_cast<int>(missing->field)]);
        return;
    }
    // The boxes check their dates when left, but a menu command takes no focus.
    if (const auto bad = checkDate(t.inicio)) {
        shell::notice(*bad);
        focusField(text[4]);
        return;
    }
    if (const auto bad = checkEndDate(t.inicio, t.fin)) {
        shell::notice(*bad);
        focusField(text[5]);
        return;
    }
    if (const auto bad = checkAthleteLimit(t.atletas_x_prueba)) {
        shell::notice(*bad);
        focusField(text[14]);
        return;
    }
    const bool adding = AuxNuevo == 1;
    if (!adding)
        ClaveAnt = text[0]->text();
    ClaveNue = buildTournamentKey(t);
    // The key is made of the boxes as typed (the country box takes any length): no longer
    // than any writer stores in a key.
    if (!platform::schema::fitsStored(u"torneo", u"id_tor", ClaveNue)) {
        shell::noticeFilled(QString::fromUtf8("La clave del torneo pasaría de %1 caracteres: "
                                              "acorte el país o la sigla-lugar."),
                            {QString::number(platform::schema::kStoredText)});
        focusField(text[3]);
        return;
    }
    if (const auto owner = keyOwnerName(ClaveNue, adding ? QString() : ClaveAnt)) {
        shell::noticeFilled(
            adding
                ? QStringLiteral("La Clave del Nuevo Torneo ya Existe pertenece al  %1")
                : QStringLiteral("La Nueva Clave del Torneo Modificado ya Existe pertenece al  %1"),
            {*owner});
        return;
    }
    const QString shownKey = text[0]->text();
    const bool rename = !adding && ClaveNue != ClaveAnt;
    text[0]->setText(ClaveNue);
    if (rename)
        shell::setStatusLine(QStringLiteral("Actualizando"));
    const bool saved = storeRow(adding ? nullptr : &ClaveAnt, [&](QString* error) {
        return !rename || renameTournamentKey(ClaveAnt, ClaveNue, error);
    });
    if (rename)
        shell::setStatusLine(QString());
    if (!saved) {
        text[0]->setText(shownKey);
        return;
    }
    shell::notice(QString::fromUtf8("Se han guardado con éxito"));
}

bool FormTor::Rut_Guardar()
{
    const QString key = text[0]->text();
    return storeRow(Torneo->recordset().isAdding() ? nullptr : &key, {});
}

bool FormTor::storeRow(const QString* storedKey, const std::function<bool(QString*)>& alsoRun)
{
    QString error;
    const Tournament t = current();
    const bool ok = platform::inTransaction(
        [&](QString* why) {
            return writeTournament(t, storedKey, why) && (!alsoRun || alsoRun(why));
        },
        &error);
    if (!ok) {
        shell::noticeFilled(QStringLiteral("Error: %1"), {error});
        return false;
    }
    afterSave();
    return true;
}

void FormTor::afterSave()
{
    const QString key = text[0]->text();
    const QString name = text[1]->text();
    setList(QStringLiteral("T.id_tor = ?"), {key});
    Rut_Modo_Consulta();
    shell::logEvent(AuxNuevo == 1 ? QStringLiteral("Agrega el Torneo")
                                  : QStringLiteral("Modifica el Torneo"),
                    name);
    Movi_Reg();
    Rut_Car_Cat_Tor();
    Rut_desa_botones_buscar();
}

bool FormTor::leaveField(int index)
{
    QLineEdit* box = text[index];
    if (index == 1) {
        box->setText(nameCase(box->text()));
        box->end(false);
    } else if (index == 3) {
        box->setText(platform::upperCased(box->text()));
    } else if (index == 4 || index == 5) {
        const auto bad =
            index == 4 ? checkDate(box->text()) : checkEndDate(text[4]->text(), box->text());
        if (bad) {
            shell::notice(*bad);
            box->setFocus();
            box->selectAll();
            return false;
        }
        box->setText(paddedDate(box->text()));
    }
    return true;
}

bool FormTor::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Entering a box selects its whole text (after the click that placed the caret).
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus())
                box->selectAll();
        });
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (m_leaving || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason || !box->isEnabled())
            break;
        for (int i = 1; i < 15; ++i) {
            if (text[i] == box) {
                m_leaving = true;
                leaveField(i);
                m_leaving = false;
            }
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty() || typed == QLatin1String("\t"))
            break;
        if (box == txtBus) {
            // From the sixth key on each key searches, with the text as it stood before it.
            if (txtBus->text().size() > 4)
                CmdBus->click();
        } else if (box == text[4] || box == text[5]) {
            return shell::typeIntoDateBox(box, *key);
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void FormTor::keyPressEvent(QKeyEvent* event)
{
    // The window's own key handling changes nothing: neither Enter nor Escape acts.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormTor::done(int result)
{
    // A tournament being added or modified is saved or dropped as the user answers; a
    // refused save keeps the window open on it.
    if (CmdGua->isEnabled()) {
        if (!shell::question(QString::fromUtf8("¿ Desea guardar los datos del torneo ?"))) {
            cancelar();
        } else {
            guardar();
            if (CmdGua->isEnabled())
                return;
        }
    }
    QDialog::done(result);
}

} // namespace tournaments
