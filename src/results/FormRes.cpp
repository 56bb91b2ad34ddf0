// The results window: its controls, menus and wiring.
#include "results/FormRes.h"

#include "entries/ResultsLink.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/db/Schema.h"
#include "platform/ui/GridEditor.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/WindowTeardown.h"
#include "results/GridWindows.h"
#include "results/ResultsCommands.h"
#include "results/ResultsGridModel.h"
#include "results/StatusCodes.h"
#include "shell/EnterAsTab.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "tournaments/ValueCombo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace results {

using platform::listSearchButton;
using platform::namedButton;
using platform::namedCombo;
using platform::namedLabel;

// The build order matters. The three areas come first because the layout below places Label[1] and
// Txt6, which buildConditions() makes as children of the window itself. wire() comes last: it
// connects controls from the earlier build steps, and entries added to the lists until then set
// off none of its handlers.
FormRes::FormRes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRes"));
    setWindowTitle(QStringLiteral("Resultados"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);

    // A heat read again that the database refuses keeps what the grid and the boxes show.
    Datos = new platform::DataControl(this);
    Datos->setObjectName(QStringLiteral("Datos"));
    Datos->setKeepsRowsWhenRefused(true);
    DatosModel = new ResultsGridModel(&Datos->recordset(), this);
    Inf_Pru = new platform::DataControl(this);
    Inf_Pru->setObjectName(QStringLiteral("Inf_Pru"));
    Inf_Pru->setKeepsRowsWhenRefused(true);

    auto* selection = new QWidget(this);
    auto* conditions = new QWidget(this);
    m_conditionsArea = conditions;
    auto* options = new QWidget(this);
    buildSelection(selection);
    buildConditions(conditions);
    buildOptions(options);
    buildMenus();

    TitRes = namedLabel(this, "TitRes", "CATEGORIA - SEXO - PRUEBA - CRONOMETRO");
    TitRes->setAlignment(Qt::AlignCenter);
    QFont bold = TitRes->font();
    bold.setBold(true);
    TitRes->setFont(bold);

    TablaCaption = namedLabel(this, "TablaCaption", "Haga clic en la fila para guardar los datos");
    Tabla = new QTableView(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sizes are given in twips, 1440 to the inch: at 96 dpi, 15 to a pixel, 285 is a 19-pixel row
    // and 6030 a 402-pixel grid.
    Tabla->verticalHeader()->setDefaultSectionSize(platform::twips(285));
    Tabla->setFixedHeight(platform::twips(6030));
    Tabla->setModel(DatosModel);

    auto* partials = new QHBoxLayout;
    partials->addWidget(Label[1]);
    partials->addWidget(Txt6, 1);

    auto* layout = new QVBoxLayout(this);
    auto* menus = new QVBoxLayout;
    menus->setSpacing(0);
    menus->addWidget(menuBar);
    menus->addWidget(menuBar2);
    // A layout takes a single menu bar widget, so an empty one holds the two bars, one above the
    // other.
    layout->setMenuBar(new QWidget(this));
    layout->menuBar()->setLayout(menus);
    menus->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(selection);
    layout->addWidget(conditions);
    layout->addWidget(options);
    layout->addWidget(TitRes);
    layout->addWidget(TablaCaption);
    layout->addWidget(Tabla);
    layout->addLayout(partials);
    // The window's fixed height can exceed what the controls need; the stretch takes the rest at
    // the bottom instead of spreading it between them.
    layout->addStretch(1);
    // A fixed border, as large as the tallest grid with the partial times below it.
    setFixedSize(platform::twipsSize(15600, 11400).expandedTo(sizeHint()));
    shell::installEnterAsTab(this, [this](QWidget* focus) { return enterInGrid(focus); });
    // Ctrl+Tab leaves the grid, its row written, for the status buttons that act on that
    // row, then the partial times below it.
    platform::leaveWithCtrlTab(Tabla, [this] { return saveEditedRow(true); });
    // Each widget is chained to the one before it: grid, five status buttons, then Txt6. The casts
    // give the list one element type, since the buttons and the text box differ.
    QWidget* previous = Tabla;
    for (QWidget* next : {static_cast<QWidget*>(cmd_ob[1]), static_cast<QWidget*>(cmd_ob[2]),
                          static_cast<QWidget*>(cmd_ob[3]), static_cast<QWidget*>(cmd_ob[4]),
                          static_cast<QWidget*>(cmd_ob[5]), static_cast<QWidget*>(Txt6)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    wire();
}

FormRes::~FormRes()
{
    // Comes before anything else here: the child widgets are deleted by the base class destructor,
    // after this body, when the FormRes members their handlers use are already gone.
    platform::settleBeforeDestruction(this);
    // The entries window has no results window to read any more.
    entries::ResultsLink link = entries::resultsLink();
    // Only these two are emptied, in a copy of the registered link, so whatever else the link
    // holds is registered again as it was.
    link.selection = nullptr;
    link.reload = nullptr;
    entries::registerResultsLink(std::move(link));
}

void FormRes::buildSelection(QWidget* area)
{
    Label1[4] = namedLabel(area, "Label1_4", "Categoria");
    Label1[5] = namedLabel(area, "Label1_5", "Sexo");
    Label1[6] = namedLabel(area, "Label1_6", "Prueba");
    Cronol = namedLabel(area, "Cronol", "Cronometro");
    Label4 = namedLabel(area, "Label4", "Serie");
    Label5 = namedLabel(area, "Label5", "Datos a Buscar");

    list_Cat = namedCombo(area, "list_Cat");
    list_sex = namedCombo(area, "list_sex");
    // Filling an empty list makes its first entry current and emits currentIndexChanged;
    // sexChosen() is connected later, in wire(), so it does not run here.
    list_sex->addItems({QStringLiteral("M"), QStringLiteral("F")});
    List_pru = namedCombo(area, "List_pru");
    List_Crono = namedCombo(area, "List_Crono");
    List_Cron_Com = namedCombo(area, "List_Cron_Com");
    List_Cron_Com->addItems({QStringLiteral("ELECTRONICO"), QStringLiteral("MANUAL")});
    // Shares its grid cell with List_Crono, which would otherwise be covered, so the window starts
    // with this one hidden.
    List_Cron_Com->setVisible(false);
    List_Ser = namedCombo(area, "List_Ser");
    // Code sets any round label as the list's text; the user only chooses.
    tournaments::refuseTyping(*List_Ser);
    List_Cat_Trad = namedCombo(area, "List_Cat_Trad");
    List_Pru_Trad = namedCombo(area, "List_Pru_Trad");
    List_Crono_Trad = namedCombo(area, "List_Crono_Trad");
    // A twin passes its row number, not its text, to its Spanish list, so the entries of both must
    // stand in the same order: a pick of row 1 here sets row 1 of List_Crono.
    List_Crono_Trad->addItems({QStringLiteral("ELECTRONICO"), QStringLiteral("MANUAL")});
    for (QComboBox* twin : {List_Cat_Trad, List_Pru_Trad, List_Crono_Trad})
        twin->setVisible(false);

    CmdBusCat = listSearchButton(area, "CmdBusCat");
    CmdBusPru = listSearchButton(area, "CmdBusPru");
    CmdBusSer = listSearchButton(area, "CmdBusSer");
    dato = new QLineEdit(area);
    dato->setObjectName(QStringLiteral("dato"));
    dato->setMaxLength(20);
    CmdBus = namedButton(area, "CmdBus", "Buscar", "Buscar");

    // Each twin lies in its Spanish list's cell, over it; the timing of a combined
    // sub-event lies there too.
    auto* g = new QGridLayout(area);
    g->setVerticalSpacing(1);
    // Three rows: search buttons, lists, captions. The columns line up across them, so moving a
    // list to another column means moving its button and caption too.
    g->addWidget(CmdBusCat, 0, 0);
    g->addWidget(CmdBusPru, 0, 2);
    g->addWidget(CmdBusSer, 0, 4);
    g->addWidget(list_Cat, 1, 0);
    g->addWidget(List_Cat_Trad, 1, 0);
    g->addWidget(list_sex, 1, 1);
    g->addWidget(List_pru, 1, 2);
    g->addWidget(List_Pru_Trad, 1, 2);
    g->addWidget(List_Crono, 1, 3);
    g->addWidget(List_Cron_Com, 1, 3);
    g->addWidget(List_Crono_Trad, 1, 3);
    g->addWidget(List_Ser, 1, 4);
    g->addWidget(dato, 1, 5);
    g->addWidget(CmdBus, 1, 6);
    g->addWidget(Label1[4], 2, 0);
    g->addWidget(Label1[5], 2, 1);
    g->addWidget(Label1[6], 2, 2);
    g->addWidget(Cronol, 2, 3);
    g->addWidget(Label4, 2, 4);
    g->addWidget(Label5, 2, 5);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(2, 5);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(5, 3);
}

void FormRes::buildConditions(QWidget* area)
{
    List_Fec = namedCombo(area, "List_Fec");
    tournaments::refuseTyping(*List_Fec);
    List_Fec->setMinimumContentsLength(10);
    // The most characters a person types; a longer stored text still shows whole. The
    // hour, temperature, humidity and pressure take what a mark takes, typed or pasted.
    const int maxLength[6] = {5, 49, 3, 4, 3, 5};
    // The range is checked first, so Entrada_Marca() is asked only about codes 32 to 127; a letter
    // such as "ñ" (241) is refused without asking it. A nonzero answer lets the character in.
    const auto markCharacter = [](char32_t c) {
        return c >= 32 && c < 128 && shell::Entrada_Marca(static_cast<int>(c)) != 0;
    };
    for (int i = 0; i < 6; ++i) {
        Txt[i] = new QLineEdit(area);
        Txt[i]->setObjectName(QStringLiteral("Txt%1").arg(i));
        // Index and place on screen differ: 0 is the hour, 2 the temperature, 4 the humidity and 5
        // the pressure. The comment, 1, and the wind, 3, are limited in length only.
        const bool markBox = i == 0 || i == 2 || i == 4 || i == 5;
        // The conversion to std::function gives both arms of the choice one type, as the lambda
        // and nullptr have none in common.
        platform::limitTyping(Txt[i], maxLength[i],
                              markBox ? std::function<bool(char32_t)>(markCharacter) : nullptr);
    }
    // A child of the window and not of the conditions area, like Label[1]: both are laid out below
    // the grid, so hiding or disabling the area leaves them alone.
    Txt6 = new QPlainTextEdit(this);
    Txt6->setObjectName(QStringLiteral("Txt6"));
    // The partial times are free text: as much as any writer stores there.
    platform::limitTyping(Txt6, platform::schema::kStoredMemo);
    Txt6->setFixedHeight(platform::twips(1125));
    lab_fech = namedLabel(area, "lab_fech", "Fecha");
    lab_hor = namedLabel(area, "lab_hor", "Hora");
    lab_vie = namedLabel(area, "lab_vie", "Viento");
    lab_tem = namedLabel(area, "lab_tem", "Temperatura");
    lab_hum = namedLabel(area, "lab_hum", "Humedad");
    lab_pre = namedLabel(area, "lab_pre", "Presión");
    Label[0] = namedLabel(area, "Label_0", "Comentario en La Planilla");
    Label[1] = namedLabel(this, "Label_1", "Parciales");
    CmdBusCom = namedButton(area, "CmdBusCom", "...", "Buscar");
    List_Aux = namedCombo(area, "List_Aux");
    // A stored height or weight shows also when the rules do not offer it.
    tournaments::refuseTyping(*List_Aux);
    List_Aux->setMinimumContentsLength(10); // "15.880 Kgs"
    Pes_Alt = namedLabel(area, "Pes_Alt", "Peso");

    auto* g = new QGridLayout(area);
    g->setVerticalSpacing(1);
    // The two arrays run in parallel, one grid column per entry, in screen order and not in the
    // order of the Txt numbers: the wind, Txt[3], stands before the temperature, Txt[2]. A null
    // caption leaves the cell under the search button empty.
    QWidget* const boxes[] = {List_Fec, Txt[0], Txt[3],    Txt[2],  Txt[4],
                              Txt[5],   Txt[1], CmdBusCom, List_Aux};
    QWidget* const captions[] = {lab_fech, lab_hor,  lab_vie, lab_tem, lab_hum,
                                 lab_pre,  Label[0], nullptr, Pes_Alt};
    // The 9 is the length of both arrays and returns in the tab loop below; a new box needs an
    // entry in each array and a larger bound in both loops.
    for (int i = 0; i < 9; ++i) {
        g->addWidget(boxes[i], 0, i);
        if (captions[i])
            g->addWidget(captions[i], 1, i);
    }
    g->setColumnStretch(0, 3);
    g->setColumnStretch(6, 8);
    g->setColumnStretch(8, 2);
    // Tab goes through the boxes as they stand.
    for (int i = 1; i < 9; ++i)
        setTabOrder(boxes[i - 1], boxes[i]);
}

void FormRes::buildOptions(QWidget* area)
{
    Op_Det = new QCheckBox(QStringLiteral("Mostrar Detalles de las Pruebas Combinadas"), area);
    Op_Det->setObjectName(QStringLiteral("Op_Det"));
    Op_Det->setEnabled(false);
    Sec = new QCheckBox(QStringLiteral("Mostrar Secuencia"), area);
    Sec->setObjectName(QStringLiteral("Sec"));
    Label2 = namedLabel(area, "Label2", "Formato de Entrada:");
    Entrada = namedLabel(area, "Entrada", "99.99");
    CmdCarMarMara =
        namedButton(area, "CmdCarMarMara", "Cargar Marcas por Nº", "Cargar Marcas x Numeros");
    CmdCarMarMara->setVisible(false);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Op_Det);
    row->addWidget(Sec);
    row->addWidget(Label2);
    row->addWidget(Entrada);
    row->addStretch(1);
    row->addWidget(CmdCarMarMara);
    // Numbered from 1 like the buttons' array, while the status codes count from 0: button 1 takes
    // code 0 and button 5 code 4, so at least five codes must exist. cmd_ob[0] gets no button
    // here.
    for (int i = 1; i <= 5; ++i) {
        const StatusCode& status = statusCodes()[static_cast<size_t>(i - 1)];
        // The Latin-1 bytes of the name live in a temporary that ends with this statement, so the
        // pointer is good only during the call.
        cmd_ob[i] = namedButton(area, QStringLiteral("cmd_ob_%1").arg(i).toLatin1().constData(),
                                status.caption, status.toolTip);
        cmd_ob[i]->setEnabled(false);
        row->addWidget(cmd_ob[i]);
    }
}

void FormRes::buildMenus()
{
    menuBar = new QMenuBar(this);
    CmdIns = platform::addNamedAction(menuBar, "CmdIns", "Inscripciones");
    CmdRelo = platform::addNamedAction(menuBar, "CmdRelo", "Recargar");
    CmdRep = platform::addNamedAction(menuBar, "CmdRep", "Planillas");
    planiblanco = platform::addNamedAction(menuBar, "planiblanco", "Planilla en blanco");
    CmdOrd = platform::addNamedAction(menuBar, "CmdOrd", "Orden y puesto");
    CmdFin = platform::addNamedAction(menuBar, "CmdFin", "Enviar a otra serie");
    CmdConv = platform::addNamedAction(menuBar, "CmdConv", "Convertir Cronometraje");
    menuBar2 = new QMenuBar(this);
    const auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar2->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    asda = menu("asda", "Recibir Finishlynx 3.0..");
    CmdRecRTF = platform::addNamedAction(asda, "CmdRecRTF", "Manual");
    CmdRecAut = platform::addNamedAction(asda, "CmdRecAut", "Automatico");
    da = menu("da", "Archivos externos..");
    CmdPPLEVTSCH = platform::addNamedAction(da, "CmdPPLEVTSCH", "Crear archivos de eventos");
    CmdPun = platform::addNamedAction(da, "CmdPun", "Crear puntaje");
    CmdMed = platform::addNamedAction(da, "CmdMed", "Crear Medallero");
    CmdMar = platform::addNamedAction(menuBar2, "CmdMar", "Cargar otras marcas");
    dasdrff = menu("dasdrff", "Secuencias..");
    CmdSec = platform::addNamedAction(dasdrff, "CmdSec", "Cargar secuencias");
    CmdAlt = platform::addNamedAction(dasdrff, "CmdAlt", "Cargar alturas");
    CmdResRes = platform::addNamedAction(menuBar2, "CmdResRes", "Informes");
    Ayuda = platform::addNamedAction(menuBar2, "Ayuda", "[Ayuda]");
}

void FormRes::wire()
{
    // Controls of later work: each runs what is registered under its name once the row
    // being edited is written and the record set is on the row the grid highlights, and those
    // that judge the grid's rows once they are read.
    struct Command {
        QObject* control;
        const char* name;
        // True for commands that work on the grid's rows: these wait for commandReady(true)
        // instead of commandReady().
        bool readsGrid;
    };
    const Command commands[] = {
        {CmdIns, "CmdIns", false},          {CmdRep, "CmdRep", true},
        {planiblanco, "planiblanco", true}, {CmdFin, "CmdFin", true},
        {CmdRecRTF, "CmdRecRTF", true},     {CmdRecAut, "CmdRecAut", true},
        {CmdPun, "CmdPun", false},          {CmdPPLEVTSCH, "CmdPPLEVTSCH", false},
        {CmdMed, "CmdMed", false},          {CmdMar, "CmdMar", true},
        {CmdResRes, "CmdResRes", false},    {CmdBusCom, "CmdBusCom", true}};
    const auto ready = [this] { return commandReady(); };
    const auto readyOnRows = [this] { return commandReady(true); };
    for (const auto& [control, name, readsGrid] : commands) {
        // Copied into a QString that the handler keeps, because the handler outlives the commands
        // array, which ends with wire().
        const QString controlName = QString::fromLatin1(name);
        // The entry must be there before enableCommand() is called below, since that searches
        // m_commands for the control and does nothing when it finds none.
        m_commands.emplace_back(control, QStringList{controlName});
        const auto run = [this, controlName] {
            // Looked up by name at each choice, not once here, so the command registered at that
            // moment runs; with none registered the choice does nothing.
            if (const ResultsCommand command = resultsCommand(controlName))
                command(*this);
        };
        if (readsGrid)
            platform::onChosenWhen(control, this, readyOnRows, run);
        else
            platform::onChosenWhen(control, this, ready, run);
        // True is only a wish: enableCommand() disables the control when no command is registered
        // under its name.
        enableCommand(control, true);
    }
    wireCommands();
    // The attempt, bar-height and marks-by-bib windows: this window checks and reloads
    // around them.
    m_commands.emplace_back(CmdSec,
                            QStringList{QStringLiteral("FormSec1"), QStringLiteral("FormSec2")});
    // Like CmdSec, this launcher is listed under a window's name and not its own; CmdSec has two
    // names and needs both registered to be enabled.
    m_commands.emplace_back(CmdAlt, QStringList{QStringLiteral("FormAlt")});
    m_commands.emplace_back(CmdCarMarMara, QStringList{QStringLiteral("FormCarMara")});
    platform::onChosenWhen(CmdSec, this, readyOnRows, [this] { Rut_CmdSec(); });
    platform::onChosenWhen(CmdAlt, this, readyOnRows, [this] { Rut_CmdAlt(); });
    platform::onChosenWhen(CmdCarMarMara, this, readyOnRows, [this] { Rut_CmdCarMarMara(); });
    for (QObject* launcher : {static_cast<QObject*>(CmdSec), static_cast<QObject*>(CmdAlt),
                              static_cast<QObject*>(CmdCarMarMara)})
        enableCommand(launcher, true);

    // "Recargar" reads the rows afresh, also a road race's, whose rows a choice of another
    // class only filters again: what another path wrote shows.
    platform::onChosenWhen(CmdRelo, this, ready, [this] {
        // Pending conditions are dealt with first; if that gives false, nothing is read again.
        if (writePendingConditions(PendingUse::Reload))
            reloadGrid(*this);
    });
    platform::onChosenWhen(Ayuda, this, ready,
                           [] { shell::openHelp(QStringLiteral("Resultados")); });

    using Index = void (QComboBox::*)(int);
    // Naming the type selects the int form of the signal where Qt also has one that carries the
    // text.
    const Index changed = &QComboBox::currentIndexChanged;
    // These five signals also fire when code changes the current entry, so selecting from code
    // reaches the handlers just as the user's pick does.
    connect(list_Cat, changed, this, [this] { categoryChosen(); });
    connect(list_sex, changed, this, [this] { sexChosen(); });
    connect(List_pru, changed, this, [this] { eventChosen(); });
    connect(List_Crono, changed, this, [this] { timingChosen(); });
    connect(List_Ser, changed, this, [this] { heatChosen(); });
    // Only the user's pick stores a sub-event's timing; code showing it stores nothing.
    connect(List_Cron_Com, &QComboBox::activated, this, [this] { subEventTimingChosen(); });
    // A twin's choice is its Spanish list's choice.
    for (auto [twin, list] :
         {std::pair{List_Cat_Trad, list_Cat}, std::pair{List_Pru_Trad, List_pru},
          std::pair{List_Crono_Trad, List_Crono}})
        connect(twin, changed, this, [this, list = list](int index) {
            // While m_filling is set, a twin's change does not move the Spanish list. Clearing a
            // twin gives index -1, and a twin longer than its list could give a row the list
            // lacks; both are ignored. A new index set on the list then runs that list's own
            // handler, as if the user had chosen there.
            if (!m_filling && index >= 0 && index < list->count())
                list->setCurrentIndex(index);
        });
    // The lists are chosen from, never typed into (Tab still moves on).
    for (QComboBox* list : {list_Cat, list_sex, List_pru, List_Crono, List_Cron_Com})
        shell::installKeyFilter(list, [](int key) { return key == 9 ? key : 0; });
    connect(Sec, &QCheckBox::clicked, this, [this] { sequenceClicked(); });
    connect(Op_Det, &QCheckBox::clicked, this, [this] { detailChanged(); });
    setUpConditionBoxes();
    wireGrid();
}

// A control is enabled only when the caller asks for it and a command is registered under each of
// its names: with FormSec1 registered and FormSec2 not, enableCommand(CmdSec, true) disables it.
// Passing false disables it whatever is registered. A control that is not in m_commands is left as
// it is.
void FormRes::enableCommand(QObject* control, bool enabled)
{
    for (const auto& [c, names] : m_commands) {
        if (c != control)
            continue;
        for (const QString& name : names)
            enabled = enabled && resultsCommand(name);
        platform::setControlEnabled(control, enabled);
    }
}

} // namespace results
