// The marks browser: its controls, menus and handlers.
#include "marks/MarksBrowser.h"

#include "catalogue/MarksEventLists.h"
#include "catalogue/ScopeListCombo.h"
#include "catalogue/TimingLists.h"
#include "marks/HeightsWeights.h"
#include "marks/MarkDetails.h"
#include "marks/MarksBrowserRules.h"
#include "marks/MarksBrowserSource.h"
#include "marks/MarksLoad.h"
#include "marks/MarksState.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/seams/Seams.h"
#include "platform/text/MarkValue.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/WindowTeardown.h"
#include "reports/Register.h"
#include "reports/ReportModes.h"
#include "results/FormRes.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

namespace marks {

using platform::namedCombo;
using platform::namedLabel;
using shell::Rut_Traducir_Texto;

namespace {

const QString kIdle = QStringLiteral("VISTXT");

const QStringList& categories()
{
    static const QStringList c{"Mayores", "U23", "U20", "U18", "U16", "U14", "U12"};
    return c;
}

QString currentYear()
{
    return QString::number(platform::seams::now().date().year()).rightJustified(4, u'0');
}

// Holds the selectors' reloads while code sets them; the caller reloads once after.
struct Hold {
    explicit Hold(int& count) : m_count(count) { ++m_count; }
    ~Hold() { --m_count; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    int& m_count;
};

} // namespace

FormDetMar::FormDetMar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDetMar"));
    setWindowTitle(QStringLiteral("Marcas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);
    Datos = new platform::DataControl(this);
    Datos->setObjectName(QStringLiteral("Datos"));
    DatosModel = new platform::RecordsetModel(&Datos->recordset(), this);
    DatosModel->setAllReadOnly(true);
    buildControls();
    wire();
    // Enter moves on as Tab does; in the search box it searches first, whatever it holds
    // (an empty box: the whole list again).
    shell::installEnterAsTab(this, [this](QWidget* focus) {
        if (focus == dato)
            Rut_CmdBus();
        return false;
    });
}

FormDetMar::~FormDetMar()
{
    platform::settleBeforeDestruction(this);
}

void FormDetMar::buildControls()
{
    auto* bar = new QMenuBar(this);
    CmdAct = platform::addNamedAction(bar, "CmdAct", "Actualizar");
    cmdRep = platform::addNamedAction(bar, "cmdRep", "Informes");
    Cmdayu = platform::addNamedAction(bar, "Cmdayu", "[Ayuda]");

    auto* selectors = new QWidget(this);
    List_Tip = namedCombo(selectors, "List_Tip");
    TxtAnio = new QLineEdit(selectors);
    TxtAnio->setObjectName(QStringLiteral("TxtAnio"));
    TxtAnio2 = new QLineEdit(selectors);
    TxtAnio2->setObjectName(QStringLiteral("TxtAnio2"));
    TxtMar = new QLineEdit(QStringLiteral("20"), selectors);
    TxtMar->setObjectName(QStringLiteral("TxtMar"));
    for (QLineEdit* box : {TxtAnio, TxtAnio2, TxtMar}) {
        platform::limitTyping(box, box == TxtMar ? 3 : 4,
                              [](char32_t c) { return c >= u'0' && c <= u'9'; });
        // Wide enough for "0000", no wider: the lists beside them take the room.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                             platform::twips(300));
    }
    List_lug = namedCombo(selectors, "List_lug");
    List_lug->setMinimumContentsLength(24);
    list_Cat = namedCombo(selectors, "list_Cat");
    list_sex = namedCombo(selectors, "list_sex");
    list_sex->addItems({QStringLiteral("M"), QStringLiteral("F")});
    List_pru = namedCombo(selectors, "List_pru");
    List_pru->setMinimumContentsLength(16);
    List_Crono = namedCombo(selectors, "List_Crono");
    List_Crono->setMinimumContentsLength(11);
    List_Cat_Trad = namedCombo(selectors, "List_Cat_Trad");
    List_Pru_Trad = namedCombo(selectors, "List_Pru_Trad");
    List_Crono_Trad = namedCombo(selectors, "List_Crono_Trad");
    for (QComboBox* twin : {List_Cat_Trad, List_Pru_Trad, List_Crono_Trad})
        twin->setVisible(false);
    CmdBusLug = platform::listSearchButton(selectors, "CmdBusLug");
    CmdBusCat = platform::listSearchButton(selectors, "CmdBusCat");
    CmdBusPru = platform::listSearchButton(selectors, "CmdBusPru");
    Tip = namedLabel(selectors, "Tip", "Tipo");
    Anio = namedLabel(selectors, "Anio", "Año 1");
    Label4 = namedLabel(selectors, "Label4", "Año 2");
    Mar = namedLabel(selectors, "Mar", "Nº");
    l_Lug = namedLabel(selectors, "l_Lug", "Filtrar Datos por");
    Label1[4] = namedLabel(selectors, "Label1_4", "Categoria");
    Label1[5] = namedLabel(selectors, "Label1_5", "Sexo");
    Label1[6] = namedLabel(selectors, "Label1_6", "Prueba");
    Cronol = namedLabel(selectors, "Cronol", "Cronometro");

    // Each twin lies in its Spanish list's cell, over it.
    auto* g = new QGridLayout(selectors);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    g->addWidget(CmdBusLug, 0, 4);
    g->addWidget(CmdBusCat, 0, 5);
    g->addWidget(CmdBusPru, 0, 7);
    QWidget* const row[] = {List_Tip, TxtAnio,  TxtAnio2, TxtMar,    List_lug,
                            list_Cat, list_sex, List_pru, List_Crono};
    QWidget* const captions[] = {Tip,       Anio,      Label4,    Mar,   l_Lug,
                                 Label1[4], Label1[5], Label1[6], Cronol};
    for (int i = 0; i < 9; ++i) {
        g->addWidget(row[i], 1, i);
        g->addWidget(captions[i], 2, i);
    }
    g->addWidget(List_Cat_Trad, 1, 5);
    g->addWidget(List_Pru_Trad, 1, 7);
    g->addWidget(List_Crono_Trad, 1, 8);
    g->setColumnStretch(4, 4);
    g->setColumnStretch(7, 3);

    Cuadro2 = new QGroupBox(QStringLiteral("Otras Opciones"), this);
    Cuadro2->setObjectName(QStringLiteral("Cuadro2"));
    Op_Sub_Cat = new QCheckBox(QStringLiteral("Incluir Sub-Categorias"), Cuadro2);
    Op_Sub_Cat->setObjectName(QStringLiteral("Op_Sub_Cat"));
    Op_Sub_Cat->setChecked(true);
    Op_In = new QCheckBox(QStringLiteral("Pista Cubierta"), Cuadro2);
    Op_In->setObjectName(QStringLiteral("Op_In"));
    OpCrono = new QCheckBox(QStringLiteral("Omitir Cronometro"), Cuadro2);
    OpCrono->setObjectName(QStringLiteral("OpCrono"));
    auto* options = new QHBoxLayout(Cuadro2);
    options->addWidget(Op_Sub_Cat);
    options->addWidget(Op_In);
    options->addWidget(OpCrono);

    List_Aux = namedCombo(this, "List_Aux");
    List_Aux->setMinimumContentsLength(10); // "15.880 Kgs"
    Pes_Alt = namedLabel(this, "Pes_Alt", "Peso");
    dato = new QLineEdit(this);
    dato->setObjectName(QStringLiteral("dato"));
    platform::limitTyping(dato, 20);
    CmdBus = platform::namedButton(this, "CmdBus", "Buscar", "Buscar");
    Label2 = namedLabel(this, "Label2", "Datos a Buscar");
    auto* search = new QGridLayout;
    search->setVerticalSpacing(1);
    search->addWidget(List_Aux, 0, 0);
    search->addWidget(Pes_Alt, 1, 0);
    search->addWidget(dato, 0, 1);
    search->addWidget(CmdBus, 0, 2);
    search->addWidget(Label2, 1, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Cuadro2);
    middle->addStretch(1);
    middle->addLayout(search);

    TitIns = namedLabel(this, "TitIns", "CATEGORIA - SEXO - PRUEBA - CRONOMETRO - LUGAR");
    QFont bold = TitIns->font();
    bold.setBold(true);
    TitIns->setFont(bold);

    Tabla = new QTableView(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->verticalHeader()->setDefaultSectionSize(platform::twips(285));
    Tabla->setMinimumHeight(platform::twips(3735));
    platform::bindGrid(Tabla, DatosModel);
    Inf_Atl = new QPlainTextEdit(this);
    Inf_Atl->setObjectName(QStringLiteral("Inf_Atl"));
    Inf_Atl->setReadOnly(true);
    Inf_Atl->setFrameShape(QFrame::NoFrame);
    Inf_Atl->setFixedWidth(platform::twips(2865));
    Inf_Atl->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
    auto* grid = new QHBoxLayout;
    grid->addWidget(Tabla, 1);
    grid->addWidget(Inf_Atl);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(selectors);
    layout->addLayout(middle);
    layout->addWidget(TitIns);
    layout->addLayout(grid, 1);

    // Tab goes through the selectors as they stand, then the grid.
    QWidget* const order[] = {List_Tip,   TxtAnio,       TxtAnio2,      TxtMar,
                              List_lug,   list_Cat,      List_Cat_Trad, list_sex,
                              List_pru,   List_Pru_Trad, List_Crono,    List_Crono_Trad,
                              Op_Sub_Cat, Op_In,         OpCrono,       List_Aux,
                              dato,       CmdBus,        Tabla};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FormDetMar::wire()
{
    using Index = void (QComboBox::*)(int);
    const Index changed = &QComboBox::currentIndexChanged;
    connect(list_Cat, changed, this, [this] { categoryChosen(); });
    connect(list_sex, changed, this, [this] { sexChosen(); });
    connect(List_pru, changed, this, [this] { eventChosen(); });
    connect(List_Crono, changed, this, [this] {
        reload(true);
        mirrorToTwin(List_Crono, List_Crono_Trad);
    });
    connect(List_Aux, changed, this, [this] { reload(true); });
    connect(List_lug, changed, this, [this] { reload(false); });
    connect(List_Tip, changed, this, [this] { listTypeChosen(); });
    connect(Op_In, &QCheckBox::clicked, this, [this] { indoorClicked(); });
    connect(Op_Sub_Cat, &QCheckBox::clicked, this, [this] { reload(false); });
    connect(OpCrono, &QCheckBox::clicked, this, [this] { omitTimingClicked(); });
    // A twin's choice is its Spanish list's choice.
    for (auto [twin, list] :
         {std::pair{List_Cat_Trad, list_Cat}, std::pair{List_Pru_Trad, List_pru},
          std::pair{List_Crono_Trad, List_Crono}})
        connect(twin, changed, this, [this, list = list](int index) {
            if (m_mirroring || index < 0 || index >= list->count())
                return;
            m_mirroring = true;
            list->setCurrentIndex(index);
            m_mirroring = false;
        });
    // The lists are chosen from, never typed into (Tab still moves on).
    for (QComboBox* list : {List_Tip, List_lug, list_Cat, list_sex, List_pru, List_Crono, List_Aux,
                            List_Cat_Trad, List_Pru_Trad, List_Crono_Trad})
        shell::installKeyFilter(list, [](int key) { return key == 9 ? key : 0; });
    for (QLineEdit* box : {TxtAnio, TxtAnio2, TxtMar, dato})
        box->installEventFilter(this);

    connect(CmdBusLug, &QPushButton::clicked, this,
            [this] { shell::searchList(List_lug, nullptr, this); });
    connect(CmdBusCat, &QPushButton::clicked, this,
            [this] { shell::searchList(list_Cat, List_Cat_Trad, this); });
    connect(CmdBusPru, &QPushButton::clicked, this,
            [this] { shell::searchList(List_pru, List_Pru_Trad, this); });
    connect(CmdBus, &QPushButton::clicked, this, [this] { Rut_CmdBus(); });

    connect(Tabla, &QTableView::clicked, this,
            [this](const QModelIndex& index) { cellClicked(index.column()); });
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        Movi_Reg();
        Rut_Inf_Atl();
    });
    Tabla->horizontalHeader()->setSectionsClickable(true);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { headerClicked(column); });

    // The manual marks register is a window of its own, registered when it exists.
    platform::onChosen(CmdAct, this, [] {
        if (const shell::Action open = shell::menuAction(QStringLiteral("FormDetMar.CmdAct")))
            open();
    });
    platform::setControlEnabled(CmdAct,
                                bool(shell::menuAction(QStringLiteral("FormDetMar.CmdAct"))));
    platform::onChosen(cmdRep, this, [this] { openReports(); });
    platform::onChosen(Cmdayu, this, [] { shell::openHelp(QStringLiteral("Marcas")); });
}

// ---- Loading ----

void FormDetMar::load(const std::optional<ResultsEventChoice>& fromResults)
{
    shell::FormMenState& men = shell::FormMen();
    m_auxMarca = men.AuxMarca;
    m_mode = modeOfAuxMarca(m_auxMarca).value_or(Mode::Marks);
    m_ranking = m_auxMarca.startsWith(QLatin1String("RANK"));
    m_fromResults = fromResults.has_value() && m_mode == Mode::MarksFromResults;
    m_colBus = 1;
    {
        const Hold hold(m_hold);
        setUpLanguage();
        men.AuxVisTxt = kIdle;
        TxtAnio->setText(currentYear());
        TxtAnio2->setText(currentYear());
        setUpMode();
        if (m_fromResults) {
            copyResultsEvent(*fromResults);
        } else {
            Rut_Car_Pru_DetMar();
            Rut_Tip_Pru_DetMar();
            Rut_Pes_Alt_Dis();
        }
        QString error;
        {
            const QSignalBlocker holdScope(List_lug);
            if (!catalogue::Rut_Car_Lug_DetMar(*List_lug, &error))
                shell::notice(QStringLiteral("No se pudo leer la lista de equipos: ") + error);
        }
        Rut_Pes_Alt_Dis();
    }
    translateCaptions();
    Rut_Tabla();
    setFixedSize(platform::twipsSize(13005, 5745).expandedTo(sizeHint()));
}

void FormDetMar::setUpLanguage()
{
    const bool spanish = shell::isSpanishInterface();
    const QSignalBlocker holdType(List_Tip);
    List_Tip->clear();
    const QSignalBlocker holdCategory(list_Cat);
    const QSignalBlocker holdTwin(List_Cat_Trad);
    list_Cat->clear();
    List_Cat_Trad->clear();
    list_Cat->addItems(categories());
    for (const char* type : {"Anual", "Permanente"}) {
        const QString key = QString::fromLatin1(type);
        List_Tip->addItem(spanish ? key : Rut_Traducir_Texto(key).toUpper());
    }
    if (!spanish)
        for (const QString& category : categories())
            List_Cat_Trad->addItem(Rut_Traducir_Texto(category).toUpper());
    list_Cat->setCurrentText(QStringLiteral("U23"));
    List_Cat_Trad->setCurrentIndex(list_Cat->currentIndex());
    List_Tip->setCurrentIndex(0);
    for (QComboBox* twin : {List_Cat_Trad, List_Pru_Trad, List_Crono_Trad})
        twin->setVisible(!spanish);
}

void FormDetMar::setUpMode()
{
    m_titu = Rut_Traducir_Texto(browserTitle(m_auxMarca));
    const bool knownMode = modeOfAuxMarca(m_auxMarca).has_value();
    // The details box belongs to the ranking (and to a window of no known mode).
    Inf_Atl->setVisible(m_ranking || !knownMode);
    const bool records = m_auxMarca == QLatin1String("RECORDS");
    Mar->setVisible(!records);
    TxtMar->setVisible(!records);
}

void FormDetMar::copyResultsEvent(const ResultsEventChoice& choice)
{
    m_resultsEvent = choice.event;
    const auto copy = [](QComboBox* list, QComboBox* twin, const QString& key) {
        const QSignalBlocker holdList(list);
        list->clear();
        list->addItem(key);
        list->setEnabled(false);
        if (!twin)
            return;
        const QSignalBlocker holdTwin(twin);
        twin->clear();
        twin->addItem(Rut_Traducir_Texto(key).toUpper());
        twin->setEnabled(false);
    };
    copy(list_Cat, List_Cat_Trad, choice.category);
    copy(list_sex, nullptr, choice.sex);
    copy(List_pru, List_Pru_Trad, withoutCombinedPrefix(choice.event));
    const bool timed = choice.timing.has_value();
    if (timed) {
        copy(List_Crono, List_Crono_Trad, *choice.timing);
    } else {
        const QSignalBlocker holdList(List_Crono);
        List_Crono->clear();
        List_Crono_Trad->clear();
        List_Crono_Trad->setVisible(false);
    }
    List_Crono->setVisible(timed);
    Cronol->setVisible(timed);
    // Lists copied from the results window are not searched either.
    CmdBusCat->setEnabled(false);
    CmdBusPru->setEnabled(false);
    Op_In->setChecked(choice.indoor);
}

void FormDetMar::translateCaptions()
{
    for (QPushButton* b : {CmdBusLug, CmdBusCat, CmdBusPru})
        b->setToolTip(Rut_Traducir_Texto(b->toolTip()));
    for (QAction* a : {Cmdayu, CmdAct, cmdRep})
        a->setText(Rut_Traducir_Texto(a->text()));
    for (QLabel* l : {Anio, Mar, l_Lug, Label1[4], Label1[5], Label1[6], Cronol, Pes_Alt, Label2})
        l->setText(Rut_Traducir_Texto(l->text()));
    Cuadro2->setTitle(Rut_Traducir_Texto(Cuadro2->title()));
    for (QCheckBox* c : {Op_Sub_Cat, Op_In, OpCrono})
        c->setText(Rut_Traducir_Texto(c->text()));
}

// ---- The selection and its load ----

Selection FormDetMar::selection() const
{
    Selection s;
    s.mode = m_mode;
    s.category = list_Cat->currentText();
    s.sex = list_sex->currentText();
    s.event = List_pru->currentText();
    s.resultsEvent = m_resultsEvent;
    s.timing =
        List_Crono->isVisibleTo(this) ? std::optional(List_Crono->currentText()) : std::nullopt;
    s.omitTiming = OpCrono->isChecked();
    s.annual = List_Tip->currentIndex() != 1;
    s.year1 = TxtAnio->text();
    s.year2 = TxtAnio2->text();
    s.count = TxtMar->text();
    s.scopeText = List_lug->currentText();
    s.subCategories = Op_Sub_Cat->isChecked();
    s.indoor = Op_In->isChecked();
    if (List_Aux->isVisibleTo(this) && !List_Aux->currentText().isEmpty())
        s.implement = List_Aux->currentText();
    return s;
}

void FormDetMar::Rut_Tabla()
{
    shell::FormMenState& men = shell::FormMen();
    const Selection chosen = selection();
    const Loaded loaded = loadMarks(*Datos, chosen, marksState().scope);
    switch (loaded.status) {
    case Loaded::Status::Loaded:
        m_statement = loaded.statement;
        men.AuxTabla = m_statement->eventType;
        m_colBus = m_statement->searchColumn;
        Rut_Tam_Col();
        break;
    case Loaded::Status::Unchanged:
        men.AuxTabla = loaded.statement.eventType;
        break;
    case Loaded::Status::UnknownEvent:
        m_statement.reset();
        men.AuxTabla.clear();
        break;
    case Loaded::Status::Refused:
        shell::notice(loaded.message);
        break;
    case Loaded::Status::Failed:
        shell::notice(QStringLiteral("No se pudieron leer las marcas: ") + loaded.message);
        break;
    }
    AuxSub =
        Rut_Traducir_Texto(Op_Sub_Cat->isChecked() ? QStringLiteral("Incluyendo Sub Categorias")
                                                   : QStringLiteral("Sin Incluir Sub Categorias"));
    AuxEst = Rut_Traducir_Texto(Op_In->isChecked() ? QStringLiteral("Estadio Cubierto")
                                                   : QStringLiteral("Estadio Descubierto"));
    TitIns->setText(selectionTitle(chosen.category, chosen.sex, chosen.event, chosen.timing,
                                   chosen.scopeText, AuxSub, AuxEst));
    Rut_Inf_Atl();
    Movi_Reg();
}

void FormDetMar::Rut_Tam_Col()
{
    const platform::Recordset& rs = Datos->recordset();
    QStringList names;
    for (int i = 0; i < rs.fieldCount(); ++i)
        names << rs.fieldName(i);
    const QList<GridColumn> layout =
        gridLayout(m_ranking, shell::FormMen().AuxTabla, List_pru->currentText(), names);
    QHeaderView* header = Tabla->horizontalHeader();
    for (int i = 0; i < layout.size(); ++i) {
        Tabla->setColumnHidden(i, layout[i].hidden);
        if (layout[i].hidden)
            continue;
        DatosModel->setHeader(i, Rut_Traducir_Texto(names[i]));
        // The design's width, or what the caption or the values need when that is wider.
        if (layout[i].width > 0)
            Tabla->setColumnWidth(i, std::max({platform::twips(layout[i].width),
                                               header->sectionSizeHint(i),
                                               valuesWidth(i)}));
    }
}

int FormDetMar::valuesWidth(int column) const
{
    const QFontMetrics metrics = Tabla->fontMetrics();
    int widest = 0;
    // A list holds at most 999 rows.
    for (int row = 0; row < DatosModel->rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(
                                      DatosModel->index(row, column).data().toString()));
    return widest + platform::twips(180); // the cell's margins
}

void FormDetMar::Movi_Reg()
{
    const platform::Recordset& rs = Datos->recordset();
    if (!rs.isOpen() || rs.currentRow() < 0) {
        setWindowTitle(browserCaption(m_titu, 0, 0));
        Tabla->setToolTip({});
        return;
    }
    setWindowTitle(browserCaption(m_titu, rs.AbsolutePosition(), rs.RecordCount()));
    const int nameColumn = m_ranking ? 1 : 2;
    Tabla->setToolTip(nameColumn < rs.fieldCount() ? rs.value(nameColumn).toString() : QString());
}

void FormDetMar::Rut_Inf_Atl()
{
    const platform::Recordset& rs = Datos->recordset();
    if (!rs.isOpen() || rs.currentRow() < 0) {
        Inf_Atl->clear();
        return;
    }
    if (!m_ranking)
        return;
    if (shell::FormMen().AuxVisTxt != kIdle || !m_statement) {
        Inf_Atl->clear();
        return;
    }
    const MarkDetailsLookup details = rankingRowDetails(*m_statement, selection().annual, rs);
    if (details.status != MarkDetailsLookup::Status::Found) {
        // Never the particulars of the row shown before.
        Inf_Atl->clear();
        if (details.status == MarkDetailsLookup::Status::Failed)
            shell::notice(QStringLiteral("No se pudieron leer los datos de la marca: ") +
                          details.error);
        return;
    }
    QString text = markDetailsText(details.row, m_statement->family == Family::Relays);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Inf_Atl->setPlainText(text);
}

// ---- Search, cells and headers ----

void FormDetMar::Rut_CmdBus()
{
    platform::Recordset& rs = Datos->recordset();
    const QString text = dato->text();
    if (rs.isOpen()) {
        if (text.isEmpty()) {
            // The list as loaded: the search and a header's order dropped.
            if (!Datos->Refresh())
                shell::notice(QStringLiteral("No se pudieron leer las marcas: ") +
                              Datos->lastError());
        } else if (m_colBus < rs.fieldCount() &&
                   !rs.setFilter(
                       {{rs.fieldName(m_colBus), platform::FieldCriterion::Contains, text}})) {
            shell::notice(QStringLiteral("No se pudo buscar: ") + rs.lastError());
        }
        Rut_Tam_Col();
    }
    Rut_Inf_Atl();
    Movi_Reg();
}

void FormDetMar::cellClicked(int column)
{
    Movi_Reg();
    const platform::Recordset& rs = Datos->recordset();
    if (!m_ranking && rs.isOpen() && rs.currentRow() >= 0 && isCodeColumn(column) &&
        column < rs.fieldCount()) {
        const QString tip = codeToolTip(column, rs.value(column).toString());
        Tabla->setToolTip(tip);
        if (Tabla->isVisible()) {
            const QRect cell = Tabla->visualRect(Tabla->currentIndex());
            QToolTip::showText(Tabla->viewport()->mapToGlobal(cell.center()), tip, Tabla);
        }
    }
    Rut_Inf_Atl();
}

void FormDetMar::headerClicked(int column)
{
    platform::Recordset& rs = Datos->recordset();
    if (column < 0 || column >= rs.fieldCount())
        return;
    const QString name = rs.fieldName(column);
    if (rs.isOpen() && rs.RecordCount() > 0) {
        // Marks order by value, whatever text they are stored as.
        QHash<QString, platform::Recordset::ValueOrder> orders;
        if (column == 0)
            orders.insert(name, [](const QVariant& a, const QVariant& b) {
                return platform::compareMarks(a.toString(), b.toString(),
                                              platform::MarkDirection::LowerIsBetter);
            });
        rs.setSort(name + QStringLiteral(" ASC"), orders);
        Rut_Tam_Col();
        Movi_Reg();
        Rut_Inf_Atl();
    }
    m_colBus = column;
    dato->setToolTip(name);
}

// ---- Selectors ----

void FormDetMar::reload(bool guarded)
{
    if (m_hold > 0 || (guarded && shell::FormMen().AuxVisTxt != kIdle))
        return;
    Rut_Tabla();
}

void FormDetMar::mirrorToTwin(QComboBox* list, QComboBox* twin)
{
    if (m_mirroring || shell::isSpanishInterface())
        return;
    const int index = list->currentIndex();
    if (index < 0 || index >= twin->count())
        return;
    m_mirroring = true;
    twin->setCurrentIndex(index);
    m_mirroring = false;
}

void FormDetMar::categoryChosen()
{
    {
        const Hold hold(m_hold);
        Rut_Car_Pru_DetMar();
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(true);
    mirrorToTwin(list_Cat, List_Cat_Trad);
}

void FormDetMar::sexChosen()
{
    {
        const Hold hold(m_hold);
        Rut_Car_Pru_DetMar();
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(true);
}

void FormDetMar::eventChosen()
{
    {
        const Hold hold(m_hold);
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(true);
    mirrorToTwin(List_pru, List_Pru_Trad);
}

void FormDetMar::listTypeChosen()
{
    const bool allTime = List_Tip->currentIndex() == 1;
    Anio->setVisible(!allTime);
    TxtAnio->setVisible(!allTime);
    TxtAnio2->setVisible(!allTime);
    TxtAnio->setText(allTime ? QString() : currentYear());
    TxtAnio2->setText(allTime ? QString() : currentYear());
    reload(false);
}

void FormDetMar::indoorClicked()
{
    {
        const Hold hold(m_hold);
        Rut_Car_Pru_DetMar();
        Rut_Tip_Pru_DetMar();
        Rut_Pes_Alt_Dis();
    }
    reload(false);
}

void FormDetMar::omitTimingClicked()
{
    if (!OpCrono->isChecked()) {
        const Hold hold(m_hold);
        Rut_Tip_Pru_DetMar();
    }
    reload(true);
}

void FormDetMar::Rut_Car_Pru_DetMar()
{
    // The results window's event stays what it was copied as.
    if (m_fromResults)
        return;
    catalogue::Rut_Car_Pru_DetMar(
        *List_pru, *List_Pru_Trad, *List_Crono, *Cronol,
        {Op_In->isChecked(), list_Cat->currentText(), list_sex->currentText()});
}

void FormDetMar::Rut_Tip_Pru_DetMar()
{
    if (m_fromResults)
        return;
    catalogue::Rut_Tip_Pru_DetMar({*List_Crono, *Cronol, *List_Crono_Trad},
                                  List_pru->currentText());
}

void FormDetMar::Rut_Pes_Alt_Dis()
{
    const results::ImplementList list = heightsAndWeights(
        List_pru->currentText(), list_sex->currentText(), list_Cat->currentText());
    const QSignalBlocker holdList(List_Aux);
    List_Aux->clear();
    const bool shown = list.label != results::ImplementList::Label::None;
    List_Aux->setVisible(shown);
    Pes_Alt->setVisible(shown);
    if (!shown)
        return;
    List_Aux->addItems(list.items);
    List_Aux->setCurrentIndex(list.items.indexOf(list.text));
    Pes_Alt->setText(Rut_Traducir_Texto(list.label == results::ImplementList::Label::Altura
                                            ? QStringLiteral("Altura")
                                            : QStringLiteral("Peso")));
}

// ---- Boxes ----

bool FormDetMar::eventFilter(QObject* watched, QEvent* event)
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
    case QEvent::KeyPress:
        // Typing searches from the sixth key on, on what the box held before that key.
        if (box == dato && dato->text().size() > 4 &&
            !static_cast<QKeyEvent*>(event)->text().isEmpty())
            Rut_CmdBus();
        break;
    case QEvent::FocusOut: {
        // The box the focus is being sent back to is checked when it is left again; the
        // one the focus passed through meanwhile is not left by the user.
        if (box == dato || m_checkingBox || m_refusedBox)
            break;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason || !box->isVisible())
            break;
        m_checkingBox = true;
        if (!boxLeft(box)) {
            m_refusedBox = box;
            QTimer::singleShot(0, box, [this, box] {
                box->setFocus(Qt::OtherFocusReason);
                m_refusedBox = nullptr;
            });
        }
        m_checkingBox = false;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool FormDetMar::boxLeft(QLineEdit* box)
{
    const bool year = box == TxtAnio || box == TxtAnio2;
    if (year ? !yearTextAccepted(box->text()) : !countTextAccepted(box->text())) {
        shell::notice(year ? QStringLiteral("El año debe tener 4 digitos")
                           : QStringLiteral("El Nº de marca debe ser mayor que 1"));
        return false;
    }
    reload(false);
    return true;
}

// ---- Menus ----

void FormDetMar::openReports()
{
    // The report window of another opener may have emptied it meanwhile.
    shell::FormMen().AuxMarca = m_auxMarca;
    MarksBrowserSource source(*this);
    reports::openReportWindow(reports::Marks, &source);
}

void openMarksBrowser(Mode mode)
{
    shell::FormMen().AuxTabla.clear();
    shell::FormMen().AuxMarca = auxMarcaOf(mode);
    FormDetMar window(QApplication::activeWindow());
    window.load();
    platform::seams::execModal(window);
}

void openMarksFromResults(results::FormRes& window)
{
    if (window.Datos->recordset().RecordCount() == 0) {
        shell::notice(QStringLiteral("No existen Atletas"));
        return;
    }
    ResultsEventChoice choice{window.list_Cat->currentText(), window.list_sex->currentText(),
                              window.List_pru->currentText(), std::nullopt,
                              window.tournament().pistaCubierta};
    if (window.List_Crono->isVisibleTo(&window))
        choice.timing = window.List_Crono->currentText();
    else if (window.List_Cron_Com->isVisibleTo(&window))
        choice.timing = window.List_Cron_Com->currentText();
    shell::FormMen().AuxMarca = auxMarcaOf(Mode::MarksFromResults);
    FormDetMar browser(&window);
    browser.load(choice);
    platform::seams::execModal(browser);
}

} // namespace marks
