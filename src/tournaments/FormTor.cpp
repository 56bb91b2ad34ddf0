// The tournament window: layout, load and captions.
#include "tournaments/FormTor.h"

#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "shell/FormMenState.h"
#include "shell/InputFilters.h"
#include "shell/Settings.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentActions.h"
#include "tournaments/TournamentChoices.h"
#include "tournaments/TournamentSettings.h"
#include "tournaments/ValueCombo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tournaments {
namespace {

// Builds a push button whose object name matches its member name, so it can be found by name with
// findChild(). Caption and tip are read as UTF-8 because some, such as the Licencias tip, carry
// accents; the name is plain Latin-1.
QPushButton* button(QWidget* parent, const char* name, const char* caption,
                    const char* toolTip = nullptr)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons made without a tip, such as CmdEnv or the level buttons, keep Qt's empty tool tip.
    if (toolTip)
        b->setToolTip(QString::fromUtf8(toolTip));
    // A QPushButton inside a QDialog is auto-default unless told otherwise, and Return typed in a
    // line edit would then press one of them. Turning it off keeps Return in a box from starting a
    // look-up or a command.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption)
{
    auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

// The login that may see the [WMA] category box: the one stored in the settings, or the built-in
// name when none is stored. load() compares it with the user logged in.
QString mastersLogin()
{
    return shell::setting(QStringLiteral("torneos/login_wma"), QStringLiteral("CUSTODIOGENTE-W"))
        .toString();
}

// The order matters. TorneoModel must exist before buildPageList() binds the grid to it, Ficha
// before the pages are added to it, and menuBar before the layout takes it. orderForKeyboard() and
// wire() come last because they need the finished controls. Nothing is listed or translated here;
// load() does that.
FormTor::FormTor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTor"));
    setWindowTitle(QStringLiteral("Torneos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);

    Torneo = new platform::DataControl(this);
    // The model works on the recordset held inside Torneo by its address, so Torneo has to be
    // created first and must not be replaced while the model is in use.
    TorneoModel = new platform::RecordsetModel(&Torneo->recordset(), this);
    // The grid only lists tournaments; a record is edited through the boxes of the first page, not
    // in the cells.
    TorneoModel->setAllReadOnly(true);

    Ficha = new QTabWidget(this);
    Ficha->setObjectName(QStringLiteral("Ficha"));
    buildPageData();
    buildPageList();
    buildMenus();

    auto* layout = new QVBoxLayout(this);
    // Given to the layout rather than added as a widget, the menu bar gets its own strip above the
    // tabs, and its height counts in the sizeHint() used just below.
    layout->setMenuBar(menuBar);
    layout->addWidget(Ficha);
    // A fixed border, as large as the controls need.
    setFixedSize(sizeHint().expandedTo(platform::twipsSize(14000, 7500)));
    orderForKeyboard();
    wire();
}

// Links the controls of each page into a Tab chain. It must run after both pages are inside Ficha,
// since setTabOrder() works only between widgets of the same window. A new control has to be added
// to the list of its page, or it keeps the place that its creation order gives it.
void FormTor::orderForKeyboard()
{
    // Tab walks the page as it reads: the left column from top to bottom, each box with
    // its look-up button, then the right one, categories first, and the key at the foot.
    const QList<QWidget*> data = {text[1],    text[2],  CmdLug,
                                  text[3],    CmdPai,   text[4],
                                  text[5],    text[8],  text[9],
                                  text[6],    CmdOrg,   text[7],
                                  CmdFis,     text[13], CmdBusArchHor,
                                  List_Niv,   List_Equ, List_Crono,
                                  Sub_23,     may,      Juv,
                                  Men,        Cad,      Inf,
                                  Pre_Inf,    wma,      Otr,
                                  CmdCarCate, Op_In,    vivo,
                                  CmdCred,    text[12], CmdBusArch,
                                  text[10],   CmdEnv,   text[11],
                                  Cmdftp,     text[14], cmd_update_datos_atletas,
                                  text[0]};
    const QList<QWidget*> list = {
        CheckCargPru,      CheckFiltroRes, txtBus,         CmdBus,          Tabla,
        CmdLocal,          cmdprovincial,  cmdnacional,    cmdsudamericano, cmdpanamericano,
        cmdiberoamericano, cmdmundial,     cmdbinacionales};
    // Each step ties a control to the one before it, starting from the second: text[1] to text[2],
    // then text[2] to CmdLug, and so on. The two pages are chained separately, with no explicit
    // link between text[0] and CheckCargPru.
    for (const QList<QWidget*>& page : {data, list})
        for (qsizetype i = 1; i < page.size(); ++i)
            setTabOrder(page[i - 1], page[i]);
    // "Procesar" builds and writes the web copy at once: no stray key of the walk may
    // press it, so the walk passes it by and Alt with its letter presses it.
    platform::pressByLetterOnly(baseRes);
}

// The data control, the model, the tabs and the menu bar are children of the window, so Qt deletes
// them with it.
FormTor::~FormTor() = default;

// Creates all the controls of the first page and then lays them out. Most start disabled, because
// the page opens for reading and not for editing. Parents given at creation are provisional for a
// few of them: the web site box takes over its own controls further down.
void FormTor::buildPageData()
{
    auto* page = new QWidget;
    Ficha->addTab(page, QStringLiteral("Datos del Torneo"));
    // The position in this array is the index in Label. Position 17 is empty, so Label[17] stays
    // null and a loop over Label must test for it. The numbers do not follow those of text:
    // Label[8], "Fecha Inicio", stands beside text[4].
    const char* const labels[20] = {"Website",
                                    "Nombre del Torneo",
                                    "Siglas-lugar",
                                    "Pais",
                                    "Organizador",
                                    "Mujeres",
                                    "Nivel",
                                    "Email",
                                    "Fecha Inicio",
                                    "Hombres",
                                    "Fiscalizador",
                                    "Control de Pista",
                                    "Fecha Fin",
                                    "Equipos",
                                    "Archivo para Descargar",
                                    "Base de Datos del torneo",
                                    "Programa Horario",
                                    nullptr,
                                    "Total de Atletas por prueba",
                                    "(sin incluir las postas)"};
    for (int i = 0; i < 20; ++i)
        if (labels[i])
            Label[i] = new QLabel(QString::fromUtf8(labels[i]), page);
    // The typing limit for each box of text, by index: 12 characters for text[2], 10 for the dates
    // in text[4] and text[5]. 32767 is the limit a QLineEdit has anyway, so those boxes are in
    // effect unlimited.
    const int maxLength[15] = {32767, 40,    12, 32767, 10, 10,    38,   38,
                               32767, 32767, 50, 50,    50, 32767, 32767};
    for (int i = 0; i < 15; ++i) {
        // The record shown and the lists' choices go in whole; only typing stops.
        text[i] = platform::namedLineEdit(page, ("text" + QByteArray::number(i)).constData(),
                                          maxLength[i]);
        text[i]->setEnabled(false);
    }
    // The key banner across the foot of the page.
    text[0]->setText(QStringLiteral("CLAVE DEL TORNEO"));
    // Read-only but enabled, unlike the other boxes: the key cannot be typed over, yet it is drawn
    // in the normal colour and can be selected and copied.
    text[0]->setReadOnly(true);
    text[0]->setEnabled(true);
    text[0]->setFrame(false);
    text[0]->setAlignment(Qt::AlignCenter);
    QFont bold = text[0]->font();
    bold.setBold(true);
    text[0]->setFont(bold);
    // The boxes for men and women stay read-only even when they are enabled, so their contents
    // change only from code.
    text[8]->setReadOnly(true);
    text[9]->setReadOnly(true);

    List_Niv = new QComboBox(page);
    List_Niv->setObjectName(QStringLiteral("List_Niv"));
    List_Equ = new QComboBox(page);
    List_Equ->setObjectName(QStringLiteral("List_Equ"));
    List_Crono = new QComboBox(page);
    List_Crono->setObjectName(QStringLiteral("List_Crono"));
    // The three lists have no entries yet; fillLists() supplies them each time load() runs.
    for (QComboBox* c : {List_Niv, List_Equ, List_Crono}) {
        chooseByTyping(*c);
        c->setEnabled(false);
    }

    CmdLug = button(page, "CmdLug", "...", "Buscar");
    CmdPai = button(page, "CmdPai", "...", "Buscar");
    CmdOrg = button(page, "CmdOrg", "...", "Buscar");
    CmdFis = button(page, "CmdFis", "...", "Buscar");
    CmdCarCate = button(page, "CmdCarCate", "Categorias", "Categorias");
    // A hidden widget takes no room in a grid layout, so the row given to this button below stays
    // closed until something shows it.
    CmdCarCate->setVisible(false);
    CmdCarCate->setEnabled(false);
    CmdEnv = button(page, "CmdEnv", "@");
    Cmdftp = button(page, "Cmdftp", "FTP", "Subir Archivo al Servidor");
    CmdCred = button(page, "CmdCred", "Credenciales", "Credenciales Del Torneo");
    CmdBusArch = button(page, "CmdBusArch", "...", "Buscar");
    CmdBusArchHor = button(page, "CmdBusArchHor", "...", "Buscar");
    baseRes = button(page, "baseRes", "Procesar", "Procesar");
    cmd_update_datos_atletas = button(page, "cmd_update_datos_atletas", "Licencias",
                                      "Importar información de Atletas desde Licencias");
    for (QPushButton* b : {CmdLug, CmdPai, CmdOrg, CmdFis, CmdBusArch, CmdBusArchHor})
        b->setEnabled(false);

    Cate = new QGroupBox(QStringLiteral("Categorias"), page);
    Cate->setObjectName(QStringLiteral("Cate"));
    // Disabling the group disables every box inside it, so load() only has to switch Cate and not
    // the nine boxes. Op_In lies outside the group and is switched by itself.
    Cate->setEnabled(false);
    Sub_23 = checkBox(Cate, "Sub_23", "[U23]");
    may = checkBox(Cate, "may", "[Mayores]");
    Juv = checkBox(Cate, "Juv", "[U20]");
    Men = checkBox(Cate, "Men", "[U18]");
    Cad = checkBox(Cate, "Cad", "[U16]");
    Inf = checkBox(Cate, "Inf", "[U14]");
    Pre_Inf = checkBox(Cate, "Pre_Inf", "[U12]");
    wma = checkBox(Cate, "wma", "[WMA]");
    // Hidden until load() knows who is logged in.
    wma->setVisible(false);
    Otr = checkBox(Cate, "Otr", "[Marathon]");
    auto* cateLayout = new QGridLayout(Cate);
    // The order here gives the place in a grid of three columns, filled row by row: Cad, at index
    // 4, lands in row 1, column 1, and wma, at index 7, in row 2, column 1. It is also the order
    // of the Tab walk, so change both together.
    const QCheckBox* const boxes[] = {Sub_23, may, Juv, Men, Cad, Inf, Pre_Inf, wma, Otr};
    for (int i = 0; i < 9; ++i)
        cateLayout->addWidget(const_cast<QCheckBox*>(boxes[i]), i / 3, i % 3);

    Op_In = checkBox(page, "Op_In", "Pista cubierta");
    Op_In->setEnabled(false);
    vivo = checkBox(page, "vivo", "Vivo");
    vivo->setVisible(false);
    vivo->setEnabled(false);

    Sitio = new QGroupBox(QStringLiteral("Sitio Web"), page);
    Sitio->setObjectName(QStringLiteral("Sitio"));
    auto* sitio = new QGridLayout(Sitio);
    // The labels and text[12] were created on the page by the loops above and move into the box
    // here. CmdBusArch and baseRes move too, since a layout installed on Sitio adopts the widgets
    // added to it.
    Label[14]->setParent(Sitio);
    Label[15]->setParent(Sitio);
    text[12]->setParent(Sitio);
    sitio->addWidget(Label[14], 0, 0);
    sitio->addWidget(text[12], 0, 1);
    sitio->addWidget(CmdBusArch, 0, 2);
    sitio->addWidget(Label[15], 1, 0);
    sitio->addWidget(baseRes, 1, 2);

    // Two columns: the record's identity, dates and bodies on the left; categories, web
    // site, contact and limits on the right; the key across the foot.
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    int leftRow = 0, rightRow = 0;
    // Puts one label and box on a row, with an optional button in the third column, then moves the
    // caller's row counter on. The first call fills row 0 and leaves leftRow at 1, so lines can be
    // inserted or reordered without renumbering.
    const auto field = [](QGridLayout* g, int& row, QWidget* label, QWidget* box,
                          QWidget* extra = nullptr) {
        g->addWidget(label, row, 0);
        g->addWidget(box, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    // Pairs labels with boxes by meaning and not by index; check the captions in the array above
    // before moving a line.
    field(left, leftRow, Label[1], text[1]);
    field(left, leftRow, Label[2], text[2], CmdLug);
    field(left, leftRow, Label[3], text[3], CmdPai);
    field(left, leftRow, Label[8], text[4]);
    field(left, leftRow, Label[12], text[5]);
    field(left, leftRow, Label[9], text[8]);
    field(left, leftRow, Label[5], text[9]);
    field(left, leftRow, Label[4], text[6], CmdOrg);
    field(left, leftRow, Label[10], text[7], CmdFis);
    field(left, leftRow, Label[16], text[13], CmdBusArchHor);
    field(left, leftRow, Label[6], List_Niv);
    field(left, leftRow, Label[13], List_Equ);
    field(left, leftRow, Label[11], List_Crono);
    // After thirteen fields leftRow is 13, an empty row. Giving it all the stretch keeps the
    // fields packed at the top instead of spreading them over the height.
    left->setRowStretch(leftRow, 1);

    right->addWidget(Cate, rightRow++, 0, 1, 3);
    right->addWidget(CmdCarCate, rightRow++, 2);
    // Op_In, vivo and CmdCred share one row, so only the last of the three calls advances
    // rightRow.
    right->addWidget(Op_In, rightRow, 0);
    right->addWidget(vivo, rightRow, 1);
    right->addWidget(CmdCred, rightRow++, 2);
    right->addWidget(Sitio, rightRow++, 0, 1, 3);
    field(right, rightRow, Label[7], text[10], CmdEnv);
    field(right, rightRow, Label[0], text[11], Cmdftp);
    field(right, rightRow, Label[18], text[14], cmd_update_datos_atletas);
    right->addWidget(Label[19], rightRow++, 0, 1, 3);
    right->setRowStretch(rightRow, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addWidget(text[0]);
}

// Builds the search page. TorneoModel must already exist, because the grid is bound to it here;
// the rows appear when Torneo is given a list.
void FormTor::buildPageList()
{
    auto* page = new QWidget;
    Ficha->addTab(page, QStringLiteral("Buscar"));
    CheckCargPru = checkBox(page, "CheckCargPru", "Cargar Todas las Pruebas en los Resultados");
    CheckFiltroRes = checkBox(page, "CheckFiltroRes", "Filtrar Resultados");
    Label3 = new QLabel(QStringLiteral("Datos a Buscar"), page);
    txtBus = new QLineEdit(page);
    txtBus->setObjectName(QStringLiteral("txtBus"));
    txtBus->setMaxLength(50);
    CmdBus = button(page, "CmdBus", "Buscar", "Buscar");

    Tabla = new QTableView(page);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    // Whole rows, one at a time: a row stands for one tournament, and the current one is what the
    // rest of the window works on.
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::bindGrid(Tabla, TorneoModel);

    CmdLocal = button(page, "CmdLocal", "Local");
    cmdprovincial = button(page, "cmdprovincial", "Provincial");
    cmdnacional = button(page, "cmdnacional", "Nacional");
    cmdsudamericano = button(page, "cmdsudamericano", "Sudamericano");
    cmdpanamericano = button(page, "cmdpanamericano", "Panamericano");
    cmdiberoamericano = button(page, "cmdiberoamericano", "Iberoamericano");
    cmdmundial = button(page, "cmdmundial", "Mundial");
    cmdbinacionales = button(page, "cmdbinacionales", "Binacionales");

    auto* checks = new QHBoxLayout;
    checks->addWidget(CheckCargPru);
    checks->addWidget(CheckFiltroRes);
    auto* search = new QHBoxLayout;
    search->addWidget(Label3);
    search->addWidget(txtBus, 1);
    search->addWidget(CmdBus);
    auto* levels = new QHBoxLayout;
    for (QPushButton* b : {CmdLocal, cmdprovincial, cmdnacional, cmdsudamericano, cmdpanamericano,
                           cmdiberoamericano, cmdmundial, cmdbinacionales})
        levels->addWidget(b);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(checks);
    layout->addLayout(search);
    layout->addWidget(Tabla, 1);
    layout->addLayout(levels);
}

// The commands on the top level are actions placed straight in the bar, so they run at a click
// without opening a menu. Only CmdDet and mencarres are real menus.
void FormTor::buildMenus()
{
    menuBar = new QMenuBar(this);
    CmdPrimero = platform::addNamedAction(menuBar, "CmdPrimero", "<< Primero |");
    CmdAnterior = platform::addNamedAction(menuBar, "CmdAnterior", "< Anterior |");
    CmdSiguiente = platform::addNamedAction(menuBar, "CmdSiguiente", "| Siguiente >");
    CmdUltimo = platform::addNamedAction(menuBar, "CmdUltimo", "| Ultimo >>");
    platform::chooseLettersLast({CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo});
    CmdAgr = platform::addNamedAction(menuBar, "CmdAgr", "Agregar");
    CmdEli = platform::addNamedAction(menuBar, "CmdEli", "Eliminar");
    CmdMod = platform::addNamedAction(menuBar, "CmdMod", "Modificar");
    CmdGua = platform::addNamedAction(menuBar, "CmdGua", "Guardar");
    CmdCan = platform::addNamedAction(menuBar, "CmdCan", "Cancelar");
    CmdRep = platform::addNamedAction(menuBar, "CmdRep", "Informes");
    CmdDet = menuBar->addMenu(QStringLiteral("Detalles.."));
    CmdDet->setObjectName(QStringLiteral("CmdDet"));
    CmdIns = platform::addNamedAction(CmdDet, "CmdIns", "Inscripciones", QKeySequence(Qt::Key_F1));
    CmdRes = platform::addNamedAction(CmdDet, "CmdRes", "Resultados", QKeySequence(Qt::Key_F2));
    CmdCre = platform::addNamedAction(CmdDet, "CmdCre", "Crear", QKeySequence(Qt::Key_F3));
    CmdRepa = platform::addNamedAction(CmdDet, "CmdRepa", "Reparar", QKeySequence(Qt::Key_F4));
    // The shortcuts work while the menu is closed.
    addActions({CmdIns, CmdRes, CmdCre, CmdRepa});
    mencarres = menuBar->addMenu(QStringLiteral("Cargar información en.."));
    mencarres->setObjectName(QStringLiteral("mencarres"));
    menconsu = mencarres->addAction(QStringLiteral("Sitios"));
    menconsu->setObjectName(QStringLiteral("menconsu"));
    CmdAyu = platform::addNamedAction(menuBar, "CmdAyu", "[Ayuda]");
    // Saving and cancelling make sense only during an edit, so both start disabled; load()
    // disables them again at each opening.
    CmdGua->setEnabled(false);
    CmdCan->setEnabled(false);
}

// Fills the three lists from parallel lists of shown texts and stored values, so position i of one
// must belong to position i of the other.
void FormTor::fillLists()
{
    const std::pair<QComboBox*, ChoiceList> lists[] = {
        {List_Niv, levelChoices()}, {List_Equ, teamLevelChoices()}, {List_Crono, timingChoices()}};
    for (const auto& [combo, list] : lists)
        fillValueCombo(*combo, list.shown, list.values);
}

// Puts back by hand everything an earlier opening may have changed, then shows the current record,
// and translates last. A control or flag added to the window with a state of its own has to be
// reset here as well, or it carries over from one opening to the next.
void FormTor::load()
{
    Col_Bus = 1;
    // A single space and not an empty string, the same as the member's initial value, so a test
    // with isEmpty() is false for it.
    Filtro_Res = QStringLiteral(" ");
    // Back to the state the window opens in.
    setEditState(EditState::Browse);
    // The casts give the braced list one common type; without them the loop over different widget
    // classes would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Cate), static_cast<QWidget*>(Op_In),
                       static_cast<QWidget*>(CmdBusArch)})
        w->setEnabled(false);
    CmdGua->setEnabled(false);
    CmdCan->setEnabled(false);
    // A box that was checked emits its toggled signal when cleared, so whatever is connected to it
    // runs at this point, before the lists are filled.
    for (QCheckBox* c :
         {CheckCargPru, CheckFiltroRes, Sub_23, may, Juv, Men, Cad, Inf, Pre_Inf, wma, Otr, Op_In})
        c->setChecked(false);
    txtBus->clear();
    txtBus->setToolTip(QString());
    AuxNuevo = 0;

    fillLists();
    // The label, box and button of the schedule line go together, so that its row in the grid
    // closes up.
    for (QWidget* w : {static_cast<QWidget*>(CmdBusArchHor), static_cast<QWidget*>(text[13]),
                       static_cast<QWidget*>(Label[16]), static_cast<QWidget*>(vivo)})
        w->setVisible(false);
    // A menu in a menu bar is hidden through its action; hiding the QMenu itself would leave its
    // title in the bar.
    mencarres->menuAction()->setVisible(false);
    Rut_Car_Act_tor();
    FormTorVars().AuxRepPru = 0;
    Tit_Tor = shell::Rut_Traducir_Texto(QStringLiteral("Torneos"));
    Movi_Reg();
    Rut_Car_Cat_Tor();
    Rut_Traducir();
    // Decided at every opening, since it depends on the user logged in at that moment.
    wma->setVisible(shell::FormMen().usuario_login == mastersLogin());
}

// The first call records one step per text, each holding the design text as it stood then; every
// call runs all the steps. The translation thus always starts from the design text and never from
// an earlier translation. For this to hold, no code may change one of these captions before the
// first call.
void FormTor::Rut_Traducir()
{
    // Built only once. Building again would take the translated captions for design texts and add
    // a second step for each control.
    if (m_translations.empty()) {
        // Each step puts a design text through the translation service, so that every
        // load translates afresh.
        using shell::Rut_Traducir_Texto;
        // The design text is captured by value, so it survives the setText() that overwrites it on
        // the control.
        const auto action = [this](QAction* a) {
            m_translations.push_back(
                [a, design = a->text()] { a->setText(Rut_Traducir_Texto(design)); });
        };
        // Generic, because labels, check boxes and push buttons share text() and setText() but no
        // common base class that has them.
        const auto widgetText = [this](auto* w) {
            m_translations.push_back(
                [w, design = w->text()] { w->setText(Rut_Traducir_Texto(design)); });
        };
        const auto toolTip = [this](QWidget* w) {
            m_translations.push_back(
                [w, design = w->toolTip()] { w->setToolTip(Rut_Traducir_Texto(design)); });
        };
        const auto group = [this](QGroupBox* b) {
            m_translations.push_back(
                [b, design = b->title()] { b->setTitle(Rut_Traducir_Texto(design)); });
        };
        action(CmdAyu);
        widgetText(CheckCargPru);
        group(Sitio);
        widgetText(Label[14]);
        widgetText(Label[15]);
        widgetText(baseRes);
        toolTip(baseRes);
        toolTip(CmdBusArch);
        widgetText(Label[11]);
        for (QAction* a : {CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo})
            action(a);
        for (QPushButton* b : {CmdLocal, cmdprovincial, cmdnacional, cmdsudamericano, cmdmundial,
                               cmdpanamericano, cmdiberoamericano})
            widgetText(b);
        for (QAction* a : {CmdRep, CmdMod, CmdEli, CmdAgr, CmdGua, CmdCan})
            action(a);
        m_translations.push_back(
            [this, design = CmdDet->title()] { CmdDet->setTitle(Rut_Traducir_Texto(design)); });
        for (QAction* a : {CmdIns, CmdRes, CmdCre, CmdRepa})
            action(a);
        // Starts from the literal and not from windowTitle(), so it does not matter what the title
        // shows when the steps are recorded.
        m_translations.push_back(
            [this] { setWindowTitle(Rut_Traducir_Texto(QStringLiteral("Torneos"))); });
        for (int tab = 0; tab < 2; ++tab)
            m_translations.push_back([this, tab, design = Ficha->tabText(tab)] {
                // Each step brings its tab to the front before renaming it. As tab 1 comes last,
                // every translation leaves the page "Buscar" in front.
                Ficha->setCurrentIndex(tab);
                Ficha->setTabText(tab, Rut_Traducir_Texto(design));
            });
        for (int i : {1, 2, 3})
            widgetText(Label[i]);
        group(Cate);
        for (QCheckBox* c : {Sub_23, may, Juv, Men, Cad, Inf, Pre_Inf, Otr})
            widgetText(c);
        for (int i : {8, 12, 9, 5, 4, 10, 6, 13})
            widgetText(Label[i]);
        widgetText(Op_In);
        // These look-up buttons show only "...", so their tip is the text to translate; CmdBus has
        // both.
        for (QPushButton* b : {CmdLug, CmdPai, CmdOrg, CmdFis, CmdBus})
            toolTip(b);
        widgetText(CmdBus); // its caption too: it shows a word, not a picture
        widgetText(Label3);
        // Nothing is captured in advance here: the fields are read from the recordset at each run,
        // because they depend on the list open at that time. Hidden columns are passed over, and
        // with no fields the loop does nothing. Field number and grid column are taken to be the
        // same.
        m_translations.push_back([this] {
            const auto& rs = Torneo->recordset();
            for (int c = 0; c < rs.fieldCount(); ++c)
                if (!Tabla->isColumnHidden(c))
                    TorneoModel->setHeader(c, shell::columnCaption(rs.fieldName(c)));
        });
    }
    // Runs on the first call too, right after recording, and in the order recorded, which the tab
    // steps rely on.
    for (const auto& step : m_translations)
        step();
}

} // namespace tournaments
