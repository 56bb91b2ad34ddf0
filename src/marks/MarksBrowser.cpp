// The marks browser: its controls, menus and handlers.
#include "marks/MarksBrowser.h"

#include "marks/FormMar.h"

#include "catalogue/ScopeListCombo.h"
#include "marks/MarksBrowserParts.h"
#include "marks/MarksBrowserRules.h"
#include "marks/MarksBrowserSource.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/seams/Seams.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace marks {

using browser::categories;
using browser::currentYear;
using browser::Hold;
using browser::kIdle;
using platform::namedCombo;
using platform::namedLabel;
using shell::Rut_Traducir_Texto;

// Builds and connects the window but fills no list: load() has to run before it is shown, as both
// openers below do. buildControls must come before wire, which connects the widgets it creates.
FormDetMar::FormDetMar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDetMar"));
    setWindowTitle(QStringLiteral("Marcas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);
    Datos = new platform::DataControl(this);
    Datos->setObjectName(QStringLiteral("Datos"));
    // The model keeps a pointer to the recordset inside Datos, so Datos has to exist first and
    // must not be replaced while the model lives.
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
    // Runs here because the child widgets still exist: Qt deletes them only after this
    // destructor's body, when the members of this class are no longer usable.
    platform::settleBeforeDestruction(this);
}

// Creates the widgets, lays them out and sets the Tab order. The handlers are connected later in
// wire, so the starting values given here, such as "20" or the checked sub-categories, trigger
// none of them.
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
        // Digits only: up to three in TxtMar, up to four in the two year boxes.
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
    // Hidden until setUpLanguage knows the interface language and shows them for any but Spanish.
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
    // The index in this array is the grid column, and the captions below run parallel to it. The
    // search buttons and the twins are placed by the same numbers: List_pru is at index 7, so its
    // button and its twin are in column 7 as well. Inserting a selector means moving those numbers
    // and the loop's limit too.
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
    // The place list and the event list share the spare width, four parts to three.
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
    // Has to happen before wire runs, which connects to the grid's selection model: a view has
    // none until it is given a model.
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
    // Each call puts a widget right after the one before it, so the pairs must be chained from
    // first to last.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FormDetMar::wire()
{
    using Index = void (QComboBox::*)(int);
    // Names the signal by its int signature, which settles the choice where Qt offers more than
    // one overload. It fires for changes made by code as well as by the user, so code that fills
    // these lists has to hold or block it.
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
    // `clicked` comes only from the user, not from setChecked, so copyResultsEvent can set Op_In
    // without running this handler.
    connect(Op_In, &QCheckBox::clicked, this, [this] { indoorClicked(); });
    connect(Op_Sub_Cat, &QCheckBox::clicked, this, [this] { reload(false); });
    connect(OpCrono, &QCheckBox::clicked, this, [this] { omitTimingClicked(); });
    // A twin's choice is its Spanish list's choice.
    for (auto [twin, list] :
         {std::pair{List_Cat_Trad, list_Cat}, std::pair{List_Pru_Trad, List_pru},
          std::pair{List_Crono_Trad, List_Crono}})
        connect(twin, changed, this, [this, list = list](int index) {
            // Choosing in the Spanish list mirrors back to its twin, and the flag keeps that echo
            // from starting another round. Index -1 arrives when a twin is cleared, and one beyond
            // the list's end can occur while the two are filled one after the other. Twin and list
            // are matched by position alone, so both must keep the same order.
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

    // The place list has no translated twin, hence the null pointer.
    connect(CmdBusLug, &QPushButton::clicked, this,
            [this] { shell::searchList(List_lug, nullptr, this); });
    connect(CmdBusCat, &QPushButton::clicked, this,
            [this] { shell::searchList(list_Cat, List_Cat_Trad, this); });
    connect(CmdBusPru, &QPushButton::clicked, this,
            [this] { shell::searchList(List_pru, List_Pru_Trad, this); });
    connect(CmdBus, &QPushButton::clicked, this, [this] { Rut_CmdBus(); });

    connect(Tabla, &QTableView::clicked, this,
            [this](const QModelIndex& index) { cellClicked(index.column()); });
    // Follows the current row by keyboard as well as by mouse. The connection belongs to this
    // selection model: giving the grid another model would create a new one and leave this handler
    // without calls.
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        Movi_Reg();
        Rut_Inf_Atl();
    });
    // A header reports sectionClicked only while its sections are clickable.
    Tabla->horizontalHeader()->setSectionsClickable(true);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { headerClicked(column); });

    platform::onChosen(CmdAct, this, [this] { openManualMarks(*this); });
    platform::onChosen(cmdRep, this, [this] { openReports(); });
    platform::onChosen(Cmdayu, this, [] { shell::openHelp(QStringLiteral("Marcas")); });
}

// ---- Loading ----

void FormDetMar::load(const std::optional<ResultsEventChoice>& fromResults)
{
    // The shared state can be changed by other windows while this one is open, so AuxMarca is
    // copied now, and openReports writes the copy back.
    shell::FormMenState& men = shell::FormMen();
    m_auxMarca = men.AuxMarca;
    // An unknown code falls back to the plain marks mode; setUpMode checks again whether the code
    // was known, since the details box depends on it.
    m_mode = modeOfAuxMarca(m_auxMarca).value_or(Mode::Marks);
    m_ranking = m_auxMarca.startsWith(QLatin1String("RANK"));
    // Both are needed: an event passed along with any other mode is ignored, and the lists are
    // then filled in the ordinary way.
    m_fromResults = fromResults.has_value() && m_mode == Mode::MarksFromResults;
    m_colBus = 1;
    {
        // The hold ends with this block, before Rut_Tabla fills the grid. Whatever sets the
        // selectors belongs inside, where a change is not yet a choice made by the user.
        const Hold hold(m_hold);
        setUpLanguage();
        men.AuxVisTxt = kIdle;
        TxtAnio->setText(currentYear());
        TxtAnio2->setText(currentYear());
        setUpMode();
        // Has to follow setUpLanguage, which fills the category list and shows the twins: the copy
        // replaces that list and hides the timing twin again for an untimed event.
        if (m_fromResults) {
            copyResultsEvent(*fromResults);
        } else {
            Rut_Car_Pru_DetMar();
            Rut_Tip_Pru_DetMar();
            Rut_Pes_Alt_Dis();
        }
        QString error;
        {
            // The first item added to an empty list changes its current index, which would
            // otherwise start a reload.
            const QSignalBlocker holdScope(List_lug);
            // A failure is reported but does not stop the loading; the window opens with whatever
            // the place list then holds.
            if (!catalogue::Rut_Car_Lug_DetMar(*List_lug, &error))
                shell::noticeFilled(QStringLiteral("No se pudo leer la lista de equipos: %1"),
                                    {error});
        }
        Rut_Pes_Alt_Dis();
    }
    translateCaptions();
    Rut_Tabla();
    // Takes the larger of the fixed measure and the layout's own wish, in each direction. It comes
    // after translateCaptions because longer words can widen the layout.
    setFixedSize(platform::twipsSize(13005, 5745).expandedTo(sizeHint()));
}

void FormDetMar::setUpLanguage()
{
    const bool spanish = shell::isSpanishInterface();
    // The blockers last until the end of the function, so the default choices further down start
    // no handler either, and the twin has to be set by hand.
    const QSignalBlocker holdType(List_Tip);
    List_Tip->clear();
    const QSignalBlocker holdCategory(list_Cat);
    const QSignalBlocker holdTwin(List_Cat_Trad);
    list_Cat->clear();
    List_Cat_Trad->clear();
    list_Cat->addItems(categories());
    for (const char* type : {"Anual", "Permanente"}) {
        const QString key = QString::fromLatin1(type);
        // This list has no twin; its items are translated themselves. Only the position, 0 for
        // "Anual" and 1 for "Permanente", is the same in each language, not the text.
        List_Tip->addItem(spanish ? key : Rut_Traducir_Texto(key).toUpper());
    }
    // Filled in the order of categories(), as list and twin are matched by index. In Spanish the
    // twin stays empty and hidden.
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
    // The box for the number of marks is only hidden for records; its text remains.
    const bool records = m_auxMarca == QLatin1String("RECORDS");
    Mar->setVisible(!records);
    TxtMar->setVisible(!records);
}

void FormDetMar::copyResultsEvent(const ResultsEventChoice& choice)
{
    // Keeps the full event name, while the list shows it without the combined prefix; the full one
    // cannot be recovered from the list.
    m_resultsEvent = choice.event;
    // Leaves a list with a single, disabled item, so the event stays the one chosen in the results
    // window. The key is kept in Spanish in the list and translated only in the twin.
    const auto copy = [](QComboBox* list, QComboBox* twin, const QString& key) {
        const QSignalBlocker holdList(list);
        list->clear();
        list->addItem(key);
        list->setEnabled(false);
        // The sex list has no twin.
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
        // An untimed event has no choice to copy: both lists are emptied, so that no earlier
        // timing can be read from them, and then hidden.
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

// Uses the text now on each widget as the key to its translation, so it must run once, while the
// captions are still the Spanish ones from buildControls.
void FormDetMar::translateCaptions()
{
    for (QPushButton* b : {CmdBusLug, CmdBusCat, CmdBusPru})
        b->setToolTip(Rut_Traducir_Texto(b->toolTip()));
    // The search button shows a word where the window was drawn with a picture: the word is
    // read in the interface language; its tool tip stays as the window always gave it.
    CmdBus->setText(Rut_Traducir_Texto(CmdBus->text()));
    for (QAction* a : {Cmdayu, CmdAct, cmdRep})
        a->setText(Rut_Traducir_Texto(a->text()));
    for (QLabel* l : {Anio, Mar, l_Lug, Label1[4], Label1[5], Label1[6], Cronol, Pes_Alt, Label2})
        l->setText(Rut_Traducir_Texto(l->text()));
    Cuadro2->setTitle(Rut_Traducir_Texto(Cuadro2->title()));
    for (QCheckBox* c : {Op_Sub_Cat, Op_In, OpCrono})
        c->setText(Rut_Traducir_Texto(c->text()));
}

// ---- Menus ----

void FormDetMar::openReports()
{
    // The report window of another opener may have emptied it meanwhile.
    shell::FormMen().AuxMarca = m_auxMarca;
    // Lives only during this call, so the report window must not keep the pointer once
    // openReportWindow has returned.
    MarksBrowserSource source(*this);
    reports::openReportWindow(reports::Marks, &source);
}

void openMarksBrowser(Mode mode)
{
    // The shared state is set before load, which takes the mode from AuxMarca.
    shell::FormMen().AuxTabla.clear();
    shell::FormMen().AuxMarca = auxMarcaOf(mode);
    // The window lives on the stack: execModal returns once it is closed, and it is destroyed on
    // leaving the function.
    FormDetMar window(QApplication::activeWindow());
    window.load();
    platform::seams::execModal(window);
}

void openMarksFromResults(results::FormRes& window)
{
    // With no athletes in the results there is nothing to compare, so the browser is not opened
    // and AuxMarca stays unchanged.
    if (window.Datos->recordset().RecordCount() == 0) {
        shell::notice(QStringLiteral("No existen Atletas"));
        return;
    }
    ResultsEventChoice choice{window.list_Cat->currentText(), window.list_sex->currentText(),
                              window.List_pru->currentText(), std::nullopt,
                              window.tournament().pistaCubierta};
    // isVisibleTo asks whether the list would show within its window, even if the window itself is
    // hidden at the moment. The first of the two timing lists in use supplies the timing; with
    // neither, it stays unset and copyResultsEvent hides the browser's own list.
    if (window.List_Crono->isVisibleTo(&window))
        choice.timing = window.List_Crono->currentText();
    else if (window.List_Cron_Com->isVisibleTo(&window))
        choice.timing = window.List_Cron_Com->currentText();
    shell::FormMen().AuxMarca = auxMarcaOf(Mode::MarksFromResults);
    FormDetMar browser(&window);
    // Given before load, so that the browser already knows its results window when the lists and
    // the grid are filled.
    browser.setResultsWindow(&window);
    browser.load(choice);
    platform::seams::execModal(browser);
}

} // namespace marks
