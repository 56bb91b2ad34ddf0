// The entries window: its controls, menus and wiring.
#include "entries/FormIns.h"

#include "entries/EntriesCommands.h"
#include "entries/EntriesGridLayout.h"
#include "entries/EntryTables.h"
#include "entries/GridCellDelegate.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/ui/BoxesBesideMenus.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowTeardown.h"
#include "shell/EnterAsTab.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "tournaments/ValueCombo.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace entries {
namespace {

using platform::listSearchButton;
using platform::namedButton;
using platform::namedCombo;
using platform::namedLabel;
using platform::namedLineEdit;

// Drops the characters typed into a list, so that its item never jumps to the first that
// begins with them; arrows, Enter and the keyboard's other keys keep working.
class NoTypedJump : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress &&
               shell::typesCharacter(*static_cast<QKeyEvent*>(event));
    }
};

// A list whose item is part of the event key: chosen from its items only.
QComboBox* keyList(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    auto* filter = new NoTypedJump(c);
    c->installEventFilter(filter);
    c->view()->installEventFilter(filter);
    return c;
}

} // namespace

FormIns::FormIns(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormIns"));
    setWindowTitle(QStringLiteral("Inscripciones"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);

    Datos = new platform::DataControl(this);
    Datos->setObjectName(QStringLiteral("Datos"));
    // An event read again that the database refuses keeps what the grid shows.
    Datos->setKeepsRowsWhenRefused(true);
    DatosModel = new platform::RecordsetModel(&Datos->recordset(), this);

    auto* selection = new QWidget(this);
    auto* athlete = new QWidget(this);
    buildSelection(selection);
    buildAthleteRow(athlete);
    buildGrid();
    buildMenus();

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(Label2);
    searchRow->addWidget(dato);
    searchRow->addWidget(CmdBus);
    searchRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    auto* menus = new QVBoxLayout;
    menus->setSpacing(0);
    menus->setContentsMargins(0, 0, 0, 0);
    menus->addWidget(menuBar);
    menus->addWidget(menuBar2);
    layout->setMenuBar(new QWidget(this));
    layout->menuBar()->setLayout(menus);
    layout->addWidget(selection);
    layout->addWidget(athlete);
    layout->addWidget(TablaCaption);
    layout->addWidget(Tabla, 1);
    layout->addWidget(TitIns);
    layout->addLayout(searchRow);
    resize(platform::twipsSize(15600, 9600).expandedTo(sizeHint()));

    // The category list comes first: it takes the focus when the window shows.
    QWidget* const order[] = {list_Cat,
                              List_Cat_Trad,
                              list_sex,
                              List_pru,
                              List_Pru_Trad,
                              List_Crono,
                              List_Crono_Trad,
                              List_P_C,
                              TxtDis,
                              TxtNomBus,
                              TxtNom,
                              TxtNum,
                              TxTMej,
                              TxtClub,
                              TxtAso,
                              TxtFedPro,
                              TxtFedNac,
                              TxtObser,
                              cmd_inscribir_boton,
                              Tabla,
                              dato,
                              CmdBus};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    shell::installEnterAsTab(this, [this](QWidget* focus) {
        if ((focus != List_pru && focus != List_Pru_Trad) || !m_eventBrowsed)
            return false;
        eventChosenByUser();
        return true;
    });
    wire();
}

FormIns::~FormIns()
{
    platform::settleBeforeDestruction(this);
    athletes::clearEntriesLink();
}

void FormIns::buildSelection(QWidget* area)
{
    l[0] = namedLabel(area, "l_0", "Categoria");
    l[1] = namedLabel(area, "l_1", "Sexo");
    l[3] = namedLabel(area, "l_3", "Prueba");
    Cronol = namedLabel(area, "Cronol", "Cronometro");
    L_T_P = namedLabel(area, "L_T_P", "Tipo");
    L_D = namedLabel(area, "L_D", "Mts a recorrer");

    list_Cat = keyList(area, "list_Cat");
    list_sex = keyList(area, "list_sex");
    list_sex->addItems({QStringLiteral("M"), QStringLiteral("F")});
    List_pru = keyList(area, "List_pru");
    List_Crono = keyList(area, "List_Crono");
    List_Crono->addItems({QStringLiteral("ELECTRONICO"), QStringLiteral("MANUAL")});
    List_P_C = keyList(area, "List_P_C");
    List_P_C->addItems({QStringLiteral("P"), QStringLiteral("C")});
    List_Cat_Trad = keyList(area, "List_Cat_Trad");
    List_Pru_Trad = keyList(area, "List_Pru_Trad");
    List_Crono_Trad = keyList(area, "List_Crono_Trad");
    List_Crono_Trad->addItems({QStringLiteral("ELECTRONICO"), QStringLiteral("MANUAL")});
    for (QWidget* w : {static_cast<QWidget*>(List_Cat_Trad), static_cast<QWidget*>(List_Pru_Trad),
                       static_cast<QWidget*>(List_Crono_Trad), static_cast<QWidget*>(List_P_C),
                       static_cast<QWidget*>(L_T_P), static_cast<QWidget*>(L_D)})
        w->setVisible(false);
    TxtDis = namedLineEdit(area, "TxtDis", 12);
    TxtDis->setVisible(false);
    CmdBusCat = listSearchButton(area, "CmdBusCat");
    CmdBusPru = listSearchButton(area, "CmdBusPru");

    // Each twin lies in its Spanish list's cell, over it.
    auto* g = new QGridLayout(area);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    g->addWidget(CmdBusCat, 0, 0);
    g->addWidget(CmdBusPru, 0, 2);
    g->addWidget(list_Cat, 1, 0);
    g->addWidget(List_Cat_Trad, 1, 0);
    g->addWidget(list_sex, 1, 1);
    g->addWidget(List_pru, 1, 2);
    g->addWidget(List_Pru_Trad, 1, 2);
    g->addWidget(List_Crono, 1, 3);
    g->addWidget(List_Crono_Trad, 1, 3);
    g->addWidget(List_P_C, 1, 4);
    g->addWidget(TxtDis, 1, 5);
    g->addWidget(l[0], 2, 0);
    g->addWidget(l[1], 2, 1);
    g->addWidget(l[3], 2, 2);
    g->addWidget(Cronol, 2, 3);
    g->addWidget(L_T_P, 2, 4);
    g->addWidget(L_D, 2, 5);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(2, 5);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(5, 2);
}

void FormIns::buildAthleteRow(QWidget* area)
{
    l[2] = namedLabel(area, "l_2", "Ingrese Parte del Nombre");
    TxtNomBus = namedLineEdit(area, "TxtNomBus", 250);
    CmdAgratl = namedButton(area, "CmdAgratl", "+", "Nuevo Atleta");
    cmd_atletas_boton = namedButton(area, "cmd_atletas_boton", "Atletas", "");
    CmdAtl = namedButton(area, "CmdAtl", "Command1", "");
    CmdAtl->setVisible(false);
    TitCla = namedLabel(area, "TitCla", "Clave Personal");
    TxtClave = namedLineEdit(area, "TxtClave", 255);
    TxtClave->setReadOnly(true);
    TitApeyNom = namedLabel(area, "TitApeyNom", "Apellido y Nombre de Atleta");
    // The name box shows a name from its list, or a relay team's name set by the program.
    TxtNom = new QComboBox(area);
    TxtNom->setObjectName(QStringLiteral("TxtNom"));
    tournaments::refuseTyping(*TxtNom);
    TxtNom->setMinimumContentsLength(24);
    Label[2] = namedLabel(area, "Label_2", "Numero");
    TxtNum = namedLineEdit(area, "TxtNum", entryBoxLimit(QStringLiteral("numero")));
    shell::installKeyFilter(TxtNum, shell::Entrada_Numerica);
    Label[3] = namedLabel(area, "Label_3", "Mejor marca");
    TxTMej = namedLineEdit(area, "TxTMej", 32767);
    shell::installKeyFilter(TxTMej, shell::Entrada_Marca);
    // A mask types its own places, but a key it would drop is taken past it. A box of no
    // mask (a race read in whole seconds, whose times a mask's places could not hold; a
    // proposal shown; a key taken past the mask) types as the grids' seed cells do.
    entries::installCellKeys(
        TxTMej,
        [this](const QString& text, int cursor, QChar key, bool pointTyped) -> entries::KeyOutcome {
            if (!TxTMej->inputMask().isEmpty())
                return entries::maskedBoxKey(*TxTMej, cursor, key);
            return entries::markKey(text, cursor, key, markTemplate(), List_pru->currentText(),
                                    pointTyped);
        });
    Label1 = namedLabel(area, "Label1", "Sexo");
    LSexo = namedLabel(area, "LSexo", "_");
    Label3 = namedLabel(area, "Label3", "Nacimento       Edad");
    fechanac = namedLabel(area, "fechanac", "__/__/__");
    Edad = namedLabel(area, "Edad", "___");
    const char* const codeNames[] = {"TxtClub", "TxtAso", "TxtFedPro", "TxtFedNac"};
    QLineEdit** codes[] = {&TxtClub, &TxtAso, &TxtFedPro, &TxtFedNac};
    for (int i = 0; i < 4; ++i)
        *codes[i] = namedLineEdit(area, codeNames[i], entryBoxLimit(teamCodeColumns()[i]));
    Label[0] = namedLabel(area, "Label_0", "Club");
    Label[4] = namedLabel(area, "Label_4", "Aso.");
    Label[5] = namedLabel(area, "Label_5", "Fed.Pro.");
    Label[6] = namedLabel(area, "Label_6", "Fed.Nac.");
    Label[1] = namedLabel(area, "Label_1", "Obs.");
    TxtObser = namedLineEdit(area, "TxtObser", entryBoxLimit(QStringLiteral("observacion")));
    cmd_inscribir_boton = namedButton(area, "cmd_inscribir_boton", "Inscribir", "");
    label_ultimo_numero = namedLabel(area, "label_ultimo_numero", "Ultimo Nº Asignado:_____");
    cmd_buscar_ultimo_numero = namedButton(area, "cmd_buscar_ultimo_numero", "...", "Buscar");

    auto* g = new QGridLayout(area);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    const auto pair = [g](int row, int column, QWidget* caption, QWidget* control, int span = 1) {
        g->addWidget(caption, row, column, 1, span);
        g->addWidget(control, row + 1, column, 1, span);
    };
    pair(0, 0, l[2], TxtNomBus, 2);
    g->addWidget(CmdAgratl, 1, 2);
    g->addWidget(cmd_atletas_boton, 1, 3);
    pair(0, 4, TitApeyNom, TxtNom, 3);
    pair(0, 7, TitCla, TxtClave, 2);
    pair(0, 9, label_ultimo_numero, cmd_buscar_ultimo_numero);
    pair(2, 0, Label[2], TxtNum);
    pair(2, 1, Label[3], TxTMej);
    pair(2, 2, Label1, LSexo);
    pair(2, 3, Label3, fechanac);
    g->addWidget(Edad, 3, 4);
    pair(2, 5, Label[0], TxtClub);
    pair(2, 6, Label[4], TxtAso);
    pair(2, 7, Label[5], TxtFedPro);
    pair(2, 8, Label[6], TxtFedNac);
    pair(2, 9, Label[1], TxtObser);
    g->addWidget(cmd_inscribir_boton, 3, 10);
    g->addWidget(CmdAtl, 3, 11);
    g->setColumnStretch(4, 4);
}

void FormIns::buildGrid()
{
    TitIns = namedLabel(this, "TitIns", "CATEGORIA - SEXO - PRUEBA - CRONOMETRO");
    TitIns->setAlignment(Qt::AlignCenter);
    QFont bold = TitIns->font();
    bold.setBold(true);
    TitIns->setFont(bold);
    TablaCaption = namedLabel(this, "TablaCaption", "Haga clic en la fila para guardar los datos");

    Tabla = new QTableView(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Tabla->verticalHeader()->setDefaultSectionSize(platform::twips(285));
    Tabla->horizontalHeader()->setSectionsClickable(true);
    Tabla->setMinimumHeight(platform::twips(4500));
    Tabla->setModel(DatosModel);
    m_cells = new GridCellDelegate([] { return gridRoles(shell::FormMen().AuxTabla); },
                                   [this] { return gridMarkTemplate(); },
                                   [this] { return m_gridEvent; }, this);
    Tabla->setItemDelegate(m_cells);

    Label2 = namedLabel(this, "Label2", "Datos a Buscar");
    dato = namedLineEdit(this, "dato", 20);
    CmdBus = namedButton(this, "CmdBus", "Buscar", "Buscar");
}

void FormIns::buildMenus()
{
    menuBar = new QMenuBar(this);
    CmdAtl1 = platform::addNamedAction(menuBar, "CmdAtl1", QStringLiteral("Atleta"));
    CmdAgr = platform::addNamedAction(menuBar, "CmdAgr", QStringLiteral("<< Inscribir atleta >>"));
    cmdEli = platform::addNamedAction(menuBar, "cmdEli", QStringLiteral("Eliminar atleta"));
    cmdEliActpru =
        platform::addNamedAction(menuBar, "cmdEliActpru", QStringLiteral("Eliminar Prueba Actual"));
    CmdAtlPru = platform::addNamedAction(menuBar, "CmdAtlPru", QStringLiteral("Modificar atleta"));
    menuBar2 = new QMenuBar(this);
    ArchXLS = menuBar2->addMenu(QStringLiteral("Archivos .XLS.."));
    ArchXLS->setObjectName(QStringLiteral("ArchXLS"));
    CmdCreXLS = platform::addNamedAction(ArchXLS, "CmdCreXLS",
                                         QStringLiteral("Crear .XLS de inscripciones"));
    CmdRecIns = platform::addNamedAction(ArchXLS, "CmdRecIns",
                                         QStringLiteral("Recibir Inscripciones .XLS"));
    CmdRecInsU14 = platform::addNamedAction(
        ArchXLS, "CmdRecInsU14", QStringLiteral("Recibir Inscripciones .XLS Festival U14"));
    CmdRecRes =
        platform::addNamedAction(ArchXLS, "CmdRecRes", QStringLiteral("Recibir Resultados .XLS"));
    asig_num_atl =
        platform::addNamedAction(menuBar2, "asig_num_atl", QStringLiteral("Asignar Numeros"));
    CmdResIns = platform::addNamedAction(menuBar2, "CmdResIns", QStringLiteral("Informes"));
    CmdAyu = platform::addNamedAction(menuBar2, "CmdAyu", QStringLiteral("[Ayuda]"));
}

void FormIns::wire()
{
    const std::pair<QObject*, const char*> commands[] = {
        {CmdAtl1, "CmdAtl1"},
        {CmdAgr, "CmdAgr"},
        {CmdAtlPru, "CmdAtlPru"},
        {CmdCreXLS, "CmdCreXLS"},
        {CmdRecIns, "CmdRecIns"},
        {CmdRecInsU14, "CmdRecInsU14"},
        {CmdRecRes, "CmdRecRes"},
        {asig_num_atl, "asig_num_atl"},
        {CmdResIns, "CmdResIns"},
        {cmd_atletas_boton, "cmd_atletas_boton"},
        {CmdAgratl, "CmdAgratl"},
        {cmd_inscribir_boton, "cmd_inscribir_boton"},
        {cmd_buscar_ultimo_numero, "cmd_buscar_ultimo_numero"},
        {CmdAtl, "CmdAtl"}};
    // Every command, of the menus as of the buttons, runs once the row being edited is
    // written: a refused cell is told once and held open, and the command does not run. The
    // same for a box the menus took the focus from, unjudged.
    const auto ready = [this] {
        const int dropped = m_droppedRows;
        if (!m_judgedBoxes->judgeForCommand() || !savePendingEdit())
            return false;
        // A command acts on the athlete highlighted, never on another: not when the row it
        // was chosen on has just been found gone (told; the grid is read again).
        if (m_droppedRows != dropped)
            return false;
        followHighlight();
        return true;
    };
    for (const auto& [control, name] : commands) {
        const QString controlName = QString::fromLatin1(name);
        control->setProperty("command", controlName);
        const auto run = [this, controlName] {
            if (const EntriesCommand command = entriesCommand(controlName))
                command(*this);
        };
        platform::onChosenWhen(control, this, ready, run);
        enableCommand(control, true);
    }
    // A proposal or an imported seed is known as such only while the box holds it unchanged.
    connect(TxTMej, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text != m_seedOrigin) {
            m_seedOrigin.clear();
            m_seedSource = SeedSource::Box;
        }
    });
    platform::onChosenWhen(cmdEli, this, ready, [this] { eliminarAtleta(); });
    platform::onChosenWhen(cmdEliActpru, this, ready, [this] { eliminarPruebaActual(); });
    platform::onChosenWhen(CmdAyu, this, ready,
                           [] { shell::openHelp(QStringLiteral("Inscripciones")); });
    connect(CmdBusCat, &QPushButton::clicked, this,
            [this] { shell::searchList(list_Cat, List_Cat_Trad, this); });
    connect(CmdBusPru, &QPushButton::clicked, this, [this] {
        const int shown = List_pru->currentIndex();
        shell::searchList(List_pru, List_Pru_Trad, this);
        if (List_pru->currentIndex() != shown)
            eventChosenByUser();
    });

    using Index = void (QComboBox::*)(int);
    const Index changed = &QComboBox::currentIndexChanged;
    connect(list_Cat, changed, this, [this] { listChosen(list_Cat, Chosen::Category); });
    connect(list_sex, changed, this, [this] { listChosen(list_sex, Chosen::Sex); });
    connect(List_pru, changed, this, [this] { listChosen(List_pru, Chosen::Event); });
    connect(List_Crono, changed, this, [this] { listChosen(List_Crono, Chosen::Timing); });
    // A twin's choice is its Spanish list's choice.
    for (auto [twin, list] :
         {std::pair{List_Cat_Trad, list_Cat}, std::pair{List_Pru_Trad, List_pru},
          std::pair{List_Crono_Trad, List_Crono}})
        connect(twin, changed, this, [list = list](int index) {
            if (index >= 0 && index < list->count())
                list->setCurrentIndex(index);
        });
    for (QComboBox* list : {List_pru, List_Pru_Trad}) {
        connect(list, &QComboBox::activated, this, [this] {
            // An undone choice has sent the focus back to the grid's row, where it stays.
            if (!m_choiceUndone) {
                if (!m_eventByArrow)
                    eventChosenByUser();
                else
                    m_eventBrowsed = true;
            }
            m_eventByArrow = false;
        });
        list->installEventFilter(this);
    }
    list_Cat->installEventFilter(this);
    wireGrid();
    wireAthleteRow();
}

void FormIns::enableCommand(QObject* control, bool enabled)
{
    const QString name = control->property("command").toString();
    platform::setControlEnabled(control, enabled && !name.isEmpty() && entriesCommand(name));
}

} // namespace entries
