// The manual marks register: its controls, set-up and menus.
#include "marks/FormMar.h"

#include "athletes/Register.h"
#include "entries/CellKeys.h"
#include "entries/EventTypes.h"
#include "marks/MarksBrowser.h"
#include "marks/MarksState.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/seams/Seams.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/NamedWidgets.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/WindowTeardown.h"
#include "results/EntryFormat.h"
#include "results/FormRes.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace marks {

using manual::State;
using platform::namedLabel;
using shell::Rut_Traducir_Texto;

namespace {

QLineEdit* box(QWidget* parent, const char* name, int maxLength)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    platform::limitTyping(b, maxLength);
    return b;
}

// A box with its look-up button, as one cell of the form.
QWidget* withButton(QWidget* parent, QWidget* box, QPushButton* button)
{
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(box, 1);
    row->addWidget(button);
    return cell;
}

QPushButton* lookupButton(QWidget* parent, const char* name)
{
    QPushButton* b = platform::namedButton(parent, name, QStringLiteral("..."), "Buscar");
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) +
                     platform::twips(180));
    return b;
}

// Width of a box that shows `chars` characters of text.
int widthFor(const QWidget* w, int chars)
{
    // Measured as a run of zeros: 7 gives the width of "0000000" plus 200 twips. A text of wide
    // letters can need more and then scrolls inside the box.
    return w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + platform::twips(200);
}

} // namespace

FormMar::FormMar(FormDetMar& browser, QWidget* parent) : QDialog(parent), m_browser(browser)
{
    setObjectName(QStringLiteral("FormMar"));
    setWindowTitle(QStringLiteral("Actualizar Marcas"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);
    // The order matters from here on: buildControls() binds the grid to DatosModel, and wire()
    // connects to the finished widgets and to the grid's selection model, which Qt replaces
    // whenever a view is given another model.
    Datos = new platform::DataControl(this);
    Datos->setObjectName(QStringLiteral("Datos"));
    DatosModel = new platform::RecordsetModel(&Datos->recordset(), this);
    DatosModel->setAllReadOnly(true);
    buildControls();
    wire();
    // Enter moves on as Tab does; in the search box it searches first.
    shell::installEnterAsTab(this, [this](QWidget* focus) {
        if (focus == txtBus)
            buscar();
        return false;
    });
}

FormMar::~FormMar()
{
    // Done here, while FormMar's own members still stand. The child widgets are deleted later, by
    // the base class destructors, and a handler run at that point would reach members already
    // gone.
    platform::settleBeforeDestruction(this);
}

// Makes the menu bar and both pages, with their captions in Spanish for translateCaptions() to
// look up later. Pages are numbered by the order of addTab(): 0 is "Actualizar Marcas", 1 is
// "Buscar", and load(), agregar() and modificar() turn to them by those numbers.
void FormMar::buildControls()
{
    auto* bar = new QMenuBar(this);
    CmdPrimero = platform::addNamedAction(bar, "CmdPrimero", "<< Primero |");
    CmdAnterior = platform::addNamedAction(bar, "CmdAnterior", "< Anterior |");
    CmdSiguiente = platform::addNamedAction(bar, "CmdSiguiente", "| Siguiente >");
    CmdUltimo = platform::addNamedAction(bar, "CmdUltimo", "| Ultimo >>");
    platform::chooseLettersLast({CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo});
    CmdMod = platform::addNamedAction(bar, "CmdMod", "Modificar");
    CmdEli = platform::addNamedAction(bar, "CmdEli", "Eliminar");
    CmdAgr = platform::addNamedAction(bar, "CmdAgr", "Agregar");
    CmdGua = platform::addNamedAction(bar, "CmdGua", "Guardar");
    CmdCan = platform::addNamedAction(bar, "CmdCan", "Cancelar");
    Cmdatl1 = platform::addNamedAction(bar, "Cmdatl1", "Buscar atleta");
    CmdRelo = platform::addNamedAction(bar, "CmdRelo", "Recargar");
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", "[Ayuda]");

    Ficha = new QTabWidget(this);
    Ficha->setObjectName(QStringLiteral("Ficha"));

    // Page "Actualizar Marcas": each box with its caption below it.
    auto* form = new QWidget(Ficha);
    TxtClav = box(form, "TxtClav", 255);
    TxtNom = box(form, "TxtNom", 250);
    TxtClub = box(form, "TxtClub", 7);
    TxtAso = box(form, "TxtAso", 7);
    TxtFedPro = box(form, "TxtFedPro", 7);
    TxtFedNac = box(form, "TxtFedNac", 7);
    TxtLug = box(form, "TxtLug", 15);
    TxtFec = box(form, "TxtFec", 10);
    TxtMar = box(form, "TxtMar", 15);
    TxtVien = box(form, "TxtVien", 4);
    TxtDis = box(form, "TxtDis", 12);
    TxtObs = box(form, "TxtObs", 6);
    TxtRes = box(form, "TxtRes", 200);
    // The athlete comes from the picker only.
    TxtClav->setReadOnly(true);
    TxtNom->setReadOnly(true);
    List_Crono = platform::namedCombo(form, "List_Crono");
    List_Crono->setMinimumContentsLength(11);
    // Shows the weight of a stored mark even when the list does not offer it; never typed.
    List_Aux = platform::namedCombo(form, "List_Aux");
    // A combo shows a text outside its items only when it is editable, and Rut_Lim_Txt() counts on
    // that when it calls setEditText(). This line must also come first because lineEdit() is null
    // until then.
    List_Aux->setEditable(true);
    List_Aux->lineEdit()->setReadOnly(true);
    List_Aux->setMinimumContentsLength(9);
    CmdClub = lookupButton(form, "CmdClub");
    CmdAso = lookupButton(form, "CmdAso");
    CmdFedPro = lookupButton(form, "CmdFedPro");
    CmdFedNac = lookupButton(form, "CmdFedNac");
    CmdLug = lookupButton(form, "CmdLug");
    CmdAtl = lookupButton(form, "CmdAtl");
    CmdAtl->setToolTip(QStringLiteral("Buscar atleta"));

    TitCla = namedLabel(form, "TitCla", "Clave Personal");
    LabNom = namedLabel(form, "Label_1", "Apellido y Nombre");
    LabClub = namedLabel(form, "Label_28", "Club");
    LabAso = namedLabel(form, "Label_5", QString::fromUtf8("Asociación"));
    LabFedPro = namedLabel(form, "Label_6", QString::fromUtf8("Federación Provincial"));
    LabFedNac = namedLabel(form, "Label_7", QString::fromUtf8("Federación Nacional"));
    LabLug = namedLabel(form, "Label_0", "Sigla-Lugar");
    LabFec = namedLabel(form, "Label_2", "Fecha");
    LabMar = namedLabel(form, "Label_3", "Marca");
    Cronol = namedLabel(form, "Cronol", "Cronometro");
    LabVien = namedLabel(form, "LabVien", "Viento");
    Ldis = namedLabel(form, "Ldis", "Distancia");
    Label3 = namedLabel(form, "Label3", QString::fromUtf8("Observación"));
    Pes_Alt = namedLabel(form, "Pes_Alt", "Peso");
    LC = namedLabel(form, "LC", "Resumen Combinadas");

    for (QLineEdit* b : {TxtClub, TxtAso, TxtFedPro, TxtFedNac, TxtObs})
        b->setMinimumWidth(widthFor(b, 7));
    TxtClav->setMinimumWidth(widthFor(TxtClav, 12));
    TxtNom->setMinimumWidth(widthFor(TxtNom, 24));
    TxtLug->setMinimumWidth(widthFor(TxtLug, 12));
    TxtFec->setMinimumWidth(widthFor(TxtFec, 10));
    TxtMar->setMinimumWidth(widthFor(TxtMar, 9));
    TxtVien->setMinimumWidth(widthFor(TxtVien, 4));
    TxtDis->setMinimumWidth(widthFor(TxtDis, 8));

    auto* g = new QGridLayout(form);
    g->setVerticalSpacing(1);
    // Each field fills two grid rows, the box above and its caption below, which is why the rows
    // given are 0, 2 and 4. The name spans columns 1 to 3, so the club starts at 4, and the
    // summary spans all 8. Row 6 stays empty and takes the spare height.
    const auto place = [g](QWidget* w, QLabel* caption, int row, int column, int span = 1) {
        g->addWidget(w, row, column, 1, span);
        g->addWidget(caption, row + 1, column, 1, span);
    };
    place(TxtClav, TitCla, 0, 0);
    place(withButton(form, TxtNom, CmdAtl), LabNom, 0, 1, 3);
    place(withButton(form, TxtClub, CmdClub), LabClub, 0, 4);
    place(withButton(form, TxtAso, CmdAso), LabAso, 0, 5);
    place(withButton(form, TxtFedPro, CmdFedPro), LabFedPro, 0, 6);
    place(withButton(form, TxtFedNac, CmdFedNac), LabFedNac, 0, 7);
    place(withButton(form, TxtLug, CmdLug), LabLug, 2, 0);
    place(TxtFec, LabFec, 2, 1);
    place(TxtMar, LabMar, 2, 2);
    place(List_Crono, Cronol, 2, 3);
    place(TxtVien, LabVien, 2, 4);
    place(TxtDis, Ldis, 2, 5);
    place(TxtObs, Label3, 2, 6);
    place(List_Aux, Pes_Alt, 2, 7);
    place(TxtRes, LC, 4, 0, 8);
    g->setRowStretch(6, 1);
    Ficha->addTab(form, QStringLiteral("Actualizar Marcas"));

    // Page "Buscar": the search box and the list.
    auto* list = new QWidget(Ficha);
    txtBus = box(list, "txtBus", 50);
    CmdBus = platform::namedButton(list, "CmdBus", "Buscar", "Buscar");
    Label2 = namedLabel(list, "Label2", "Datos a Buscar");
    TablaCaption = namedLabel(list, "TablaCaption",
                              "haga Clic en la Columna por la Cual Desea Realizar la Busqueda");
    Tabla = new QTableView(list);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->verticalHeader()->setDefaultSectionSize(platform::twips(285));
    Tabla->setMinimumHeight(platform::twips(2400));
    platform::bindGrid(Tabla, DatosModel);
    auto* search = new QGridLayout;
    search->setVerticalSpacing(1);
    search->addWidget(txtBus, 0, 0);
    search->addWidget(CmdBus, 0, 1);
    search->addWidget(Label2, 1, 0);
    search->setColumnStretch(2, 1);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addLayout(search);
    listLayout->addWidget(TablaCaption);
    listLayout->addWidget(Tabla, 1);
    Ficha->addTab(list, QStringLiteral("Buscar"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(Ficha);

    // Without this chain Tab would follow the order of creation, where the form's boxes come
    // before its look-up buttons. Each widget is linked to the one before it: 22 entries make 21
    // links.
    QWidget* const order[] = {CmdAtl,    TxtClub,    CmdClub,   TxtAso, CmdAso, TxtFedPro,
                              CmdFedPro, TxtFedNac,  CmdFedNac, TxtLug, CmdLug, TxtFec,
                              TxtMar,    List_Crono, TxtVien,   TxtDis, TxtObs, List_Aux,
                              TxtRes,    txtBus,     CmdBus,    Tabla};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The athlete's boxes are read, never typed into: Tab passes them by.
    TxtClav->setFocusPolicy(Qt::NoFocus);
    TxtNom->setFocusPolicy(Qt::NoFocus);
}

// Runs once, from the constructor: the handlers are lambdas, which Qt cannot recognise as already
// connected, so a second run would make each choice act twice.
void FormMar::wire()
{
    platform::onChosen(CmdPrimero, this, [this] { navigate(manual::Move::First); });
    platform::onChosen(CmdAnterior, this, [this] { navigate(manual::Move::Previous); });
    platform::onChosen(CmdSiguiente, this, [this] { navigate(manual::Move::Next); });
    platform::onChosen(CmdUltimo, this, [this] { navigate(manual::Move::Last); });
    platform::onChosen(CmdMod, this, [this] { modificar(); });
    platform::onChosen(CmdEli, this, [this] { eliminar(); });
    platform::onChosen(CmdAgr, this, [this] { agregar(); });
    platform::onChosen(CmdGua, this, [this] { guardar(); });
    platform::onChosen(CmdCan, this, [this] { cancelar(); });
    platform::onChosen(Cmdatl1, this, [this] { pickAthlete(); });
    platform::onChosen(CmdAtl, this, [this] { pickAthlete(); });
    platform::onChosen(CmdRelo, this, [this] { recargar(); });
    platform::onChosen(CmdAyu, this, [] {
        // AuxAyu is shared state: it names this topic while openHelp() runs and is set to "XXXX"
        // as soon as the call returns.
        shell::FormMen().AuxAyu = QStringLiteral("Actualizarmarcas");
        shell::openHelp(QStringLiteral("Actualizarmarcas"));
        shell::FormMen().AuxAyu = QStringLiteral("XXXX");
    });
    platform::onChosen(CmdBus, this, [this] { buscar(); });
    // The code goes both into the shared AuxDat and to pickReferenceValue(); when that returns
    // nothing, the box keeps its text. Code and target are copied into the handler, because the
    // loop's bindings are gone by the time it runs.
    for (auto [button, code, target] :
         {std::tuple{CmdLug, 26, TxtLug}, std::tuple{CmdClub, 35, TxtClub},
          std::tuple{CmdAso, 36, TxtAso}, std::tuple{CmdFedPro, 37, TxtFedPro},
          std::tuple{CmdFedNac, 38, TxtFedNac}})
        platform::onChosen(button, this, [code = code, target = target] {
            shell::FormMen().AuxDat = code;
            if (const auto chosen = shell::pickReferenceValue(code))
                target->setText(*chosen);
        });

    // A row reached in the grid (click or keys) is the mark the boxes show.
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Outside Browsing the boxes hold what the user is entering, and a row change must not
        // write over it; with no records there is no mark to show.
        if (m_state != State::Browsing || Datos->recordset().RecordCount() == 0)
            return;
        Movi_Reg();
        Rut_Ver_Dat();
    });
    Tabla->horizontalHeader()->setSectionsClickable(true);
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { headerClicked(column); });

    // Key rules of the boxes; the lists are chosen from, never typed into.
    // The mark follows its event's own format, as the results grid's mark cells do.
    entries::installCellKeys(TxtMar,
                             [this](const QString& text, int cursor, QChar key, bool pointTyped) {
                                 // Format and event are asked for at every key, so another timing
                                 // chosen in List_Crono rules the very next character.
                                 return entries::markKey(text, cursor, key, markFormat(),
                                                         eventName(), pointTyped);
                             });
    shell::installKeyFilter(TxtVien, shell::Entrada_Marca);
    shell::installKeyFilter(TxtDis, shell::Entrada_Numerica);
    for (QComboBox* list : {List_Crono, List_Aux}) {
        // Key 9 is Tab, the one key let through. An editable combo takes its typing in an inner
        // line edit, so the filter goes there as well; for a combo without one, the second call
        // falls back to the combo itself.
        shell::installKeyFilter(list, [](int key) { return key == 9 ? key : 0; });
        shell::installKeyFilter(list->lineEdit() ? static_cast<QWidget*>(list->lineEdit()) : list,
                                [](int key) { return key == 9 ? key : 0; });
    }
    for (QLineEdit* b :
         {TxtFec, TxtMar, TxtVien, TxtDis, TxtObs, TxtClub, TxtAso, TxtFedPro, TxtFedNac, txtBus})
        b->installEventFilter(this);
}

// ---- Set-up ----

void FormMar::load()
{
    // Fills the window from the browser's present choices, so the browser's lists and
    // FormMen().AuxTabla must be set by then. The sex list has no translated twin and serves the
    // title in both cases.
    const bool spanish = shell::isSpanishInterface();
    const QString actualizar = platform::captionOf(m_browser.CmdAct);
    m_titulo = spanish ? manual::titleBase(actualizar, m_browser.List_pru->currentText(),
                                           m_browser.list_sex->currentText(),
                                           m_browser.list_Cat->currentText())
                       : manual::titleBase(actualizar, m_browser.List_Pru_Trad->currentText(),
                                           m_browser.list_sex->currentText(),
                                           m_browser.List_Cat_Trad->currentText());
    // The items stand for the Spanish keys by position; a save stores the key.
    List_Crono->clear();
    // Nothing may sort or filter these items: timingKey() uses the row chosen here as the index
    // into timingKeys().
    for (const QString& key : manual::timingKeys())
        List_Crono->addItem(spanish ? key.toUpper() : Rut_Traducir_Texto(key));
    // In other languages no timing is chosen at first: timingKey() is then empty, and agregar()
    // takes the browser's timing.
    List_Crono->setCurrentIndex(spanish ? 0 : -1);
    List_Aux->clear();
    if (eventType() == QLatin1String("LANZAMIENTO"))
        List_Aux->addItems(manual::registerWeights(m_browser.List_pru->currentText(),
                                                   m_browser.list_Cat->currentText(),
                                                   m_browser.list_sex->currentText()));
    // showBoxes() only ever reveals, so the boxes that depend on the event have to start hidden
    // here, before it is called.
    for (QWidget* w : std::initializer_list<QWidget*>{Ldis, TxtDis, Cronol, List_Crono, LabVien,
                                                      TxtVien, Pes_Alt, List_Aux, LC, TxtRes})
        w->setVisible(false);
    // Browsing is set before the marks are read, because the grid's row handler ignores row
    // changes in the other states. cancelar() keeps the same order.
    Rut_Bot_Agr_Mod(State::Browsing);
    Rut_Car_Mar();
    Rut_Tam_Col();
    translateCaptions();
    Ficha->setCurrentIndex(1);
    // Comes after the translation, since longer captions widen the size hint. The floor of 12000
    // by 4200 twips is 800 by 280 pixels at 96 dpi.
    resize(sizeHint().expandedTo(platform::twipsSize(12000, 4200)));
}

void FormMar::translateCaptions()
{
    // Every text is replaced in place and is its own key, so this has to run once for a window: a
    // second run would look up words already translated.
    for (QAction* a : {CmdRelo, CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo, CmdMod, CmdEli,
                       CmdAgr, CmdGua, CmdCan, Cmdatl1})
        a->setText(Rut_Traducir_Texto(a->text()));
    for (QLabel* l : {Label2, TitCla, LabNom, LabClub, LabAso, LabFedPro, LabFedNac, LabLug, LabFec,
                      LabMar, Cronol, LabVien, Ldis, Label3, Pes_Alt, LC})
        l->setText(Rut_Traducir_Texto(l->text()));
    for (QPushButton* b : {CmdBus, CmdClub, CmdAso, CmdFedPro, CmdFedNac, CmdAtl})
        b->setToolTip(Rut_Traducir_Texto(b->toolTip()));
    CmdBus->setText(Rut_Traducir_Texto(CmdBus->text()));
    for (int i = 0; i < Ficha->count(); ++i)
        Ficha->setTabText(i, Rut_Traducir_Texto(Ficha->tabText(i)));
}

QString FormMar::eventName() const
{
    // Read from the Spanish list in every interface language: markKey(), entryFormat() and the
    // relay tests are given this name, never the translated one.
    return m_browser.List_pru->currentText();
}

QString FormMar::eventType() const
{
    // Asked afresh from the shared state at each call, not kept: should AuxTabla be written while
    // this window is open, the answer changes with it.
    return shell::FormMen().AuxTabla;
}

QString FormMar::timingKey() const
{
    // With index 2 chosen the third key comes back, whatever words the list shows for it. With
    // nothing chosen the index is -1 and the key is empty.
    const int i = List_Crono->currentIndex();
    return i >= 0 && i < manual::timingKeys().size() ? manual::timingKeys()[i] : QString();
}

QString FormMar::markFormat() const
{
    return results::entryFormat(eventName(), timingKey()).value_or(QString());
}

bool FormMar::markTyped() const
{
    // Only a difference in text counts: a mark altered and then typed back as it was is taken as
    // untouched. Rut_Lim_Txt() empties both sides, after which any text at all counts as typed.
    return TxtMar->text() != m_shownMark;
}

// ---- States ----

void FormMar::Rut_Bot_Agr_Mod(State state)
{
    m_state = state;
    applyEnabling();
}

void FormMar::applyEnabling()
{
    // The test for an open recordset comes first, so a closed one is not asked for its count.
    const bool hasMarks = Datos->recordset().isOpen() && Datos->recordset().RecordCount() > 0;
    const manual::Enabling e =
        manual::enablingOf(m_state, hasMarks, manual::registerType(eventType()) == "Posta");
    // The look-up buttons of the four team codes follow `boxes`, while the code boxes themselves
    // follow `teamCodes` in the next loop: the two flags decide separately on choosing a code and
    // on typing it.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtLug, TxtRes, TxtFec, TxtMar, TxtObs,
                                                      TxtVien, TxtDis, List_Aux, List_Crono, CmdLug,
                                                      CmdClub, CmdAso, CmdFedPro, CmdFedNac})
        w->setEnabled(e.boxes);
    for (QLineEdit* w : {TxtClub, TxtAso, TxtFedPro, TxtFedNac})
        w->setEnabled(e.teamCodes);
    // The athlete's boxes only show what the picker chose.
    TxtClav->setEnabled(false);
    TxtNom->setEnabled(false);
    platform::setControlEnabled(CmdGua, e.save);
    platform::setControlEnabled(CmdCan, e.cancel);
    platform::setControlEnabled(Cmdatl1, e.pickAthlete);
    CmdAtl->setEnabled(e.pickAthlete);
    platform::setControlEnabled(CmdAgr, e.add);
    platform::setControlEnabled(CmdMod, e.modify);
    platform::setControlEnabled(CmdEli, e.modify);
    CmdBus->setEnabled(e.search);
    // While a mark is edited nothing may bring another one into the boxes.
    const bool browsing = m_state == State::Browsing;
    Tabla->setEnabled(browsing);
    txtBus->setEnabled(browsing);
    // Moves are only switched off here. While browsing with navigation allowed they stay as the
    // last setNavigation() left them.
    if (!browsing || !e.navigation)
        setNavigation({});
}

void FormMar::setNavigation(const manual::Navigation& menus)
{
    m_menus = menus;
    platform::setControlEnabled(CmdPrimero, menus.first);
    platform::setControlEnabled(CmdAnterior, menus.previous);
    platform::setControlEnabled(CmdSiguiente, menus.next);
    platform::setControlEnabled(CmdUltimo, menus.last);
}

void FormMar::showBoxes(const manual::Boxes& b)
{
    // Shown by the event, never hidden again while the window is open.
    const auto show = [](bool shown, std::initializer_list<QWidget*> widgets) {
        if (shown)
            for (QWidget* w : widgets)
                w->setVisible(true);
    };
    show(b.distance, {Ldis, TxtDis});
    show(b.timing, {Cronol, List_Crono});
    show(b.wind, {LabVien, TxtVien});
    show(b.weight, {Pes_Alt, List_Aux});
    show(b.summary, {LC, TxtRes});
}

// ---- Menus ----

void FormMar::Rut_Lim_Txt()
{
    for (QLineEdit* b : {TxtMar, TxtNom, TxtClav, TxtClub, TxtAso, TxtFedPro, TxtFedNac, TxtLug,
                         TxtRes, TxtFec, TxtObs, TxtVien, TxtDis})
        b->clear();
    m_shownMark.clear();
    // The members of a team composed earlier must not go with the next mark.
    m_members = {};
    // This shows the text without choosing an item, so the weight has to be read from the combo's
    // text, not from its current index.
    List_Aux->setEditText(m_browser.List_Aux->currentText());
}

void FormMar::agregar()
{
    // 0 stands for an addition; modificar() sets 1 for a change.
    m_auxMod = 0;
    Rut_Lim_Txt();
    Rut_Bot_Agr_Mod(State::Adding);
    // With no mark shown, nothing is chosen in the timing list; a mark saved without its
    // timing would be missed by every list of its event, this one included.
    if (List_Crono->currentIndex() < 0)
        List_Crono->setCurrentIndex(manual::timingIndex(m_browser.List_Crono->currentText()));
    // Held by reference and read only after copyResultsRow() has had its turn, since that call
    // rewrites AuxSigla and AuxFecha. When the marks were not opened from the results, the place
    // and date already stored are offered.
    MarksState& state = marksState();
    if (shell::FormMen().AuxMarca == QLatin1String("MARCASRESULTADOS"))
        copyResultsRow();
    TxtLug->setText(state.AuxSigla);
    TxtFec->setText(state.AuxFecha);
    // The focus comes last, after the state is set and the page turned, because Qt gives no focus
    // to a disabled widget.
    Ficha->setCurrentIndex(0);
    CmdAtl->setFocus(Qt::OtherFocusReason);
}

void FormMar::copyResultsRow()
{
    // Takes the place, the date and, except for a relay, the athlete from the current row of the
    // results window. Without that window nothing changes, and agregar() goes on with the stored
    // place and date.
    results::FormRes* results = m_browser.resultsWindow();
    if (!results)
        return;
    MarksState& state = marksState();
    state.AuxSigla = results->tournament().lugar;
    // isVisibleTo() asks whether the list would show if the results window did, so the answer
    // holds even while that window itself is hidden. Without a date list the tournament's start is
    // used.
    state.AuxFecha = results->List_Fec->isVisibleTo(results) ? results->List_Fec->currentText()
                                                             : results->tournament().inicio;
    const auto columns = manual::resultsRowColumns(eventType());
    const platform::Recordset& row = results->Datos->recordset();
    if (!columns || !row.isOpen() || row.currentRow() < 0)
        return; // a relay takes the place and the date only
    // Boxes pair with columns by position, TxtClav with the first and TxtFedNac with the sixth, so
    // this order must match resultsRowColumns(), which may give six at most. A column beyond the
    // row's fields empties its box.
    QLineEdit* const boxes[] = {TxtClav, TxtNom, TxtClub, TxtAso, TxtFedPro, TxtFedNac};
    for (size_t i = 0; i < columns->size(); ++i)
        boxes[i]->setText((*columns)[i] < row.fieldCount() ? row.value((*columns)[i]).toString()
                                                           : QString());
}

void FormMar::modificar()
{
    // Unlike agregar(), this does not clear the boxes: the mark they show is the one to change.
    m_auxMod = 1;
    Rut_Bot_Agr_Mod(State::Modifying);
    Ficha->setCurrentIndex(0);
    TxtMar->setFocus(Qt::OtherFocusReason);
}

void FormMar::cancelar()
{
    Rut_Bot_Agr_Mod(State::Browsing);
    Rut_Car_Mar();
}

void FormMar::recargar()
{
    // A record source the browser never holds makes its load run again.
    m_browser.Datos->setRecordSource(QStringLiteral("-"));
    m_browser.Rut_Tabla();
}

void FormMar::pickAthlete()
{
    // The picker answers through two callbacks, one for a single athlete and one for a relay team.
    // Both write into this window, which therefore has to outlive the picker's use of them.
    athletes::PickerCaller caller;
    const QString event = eventName();
    caller.event = [event] {
        return athletes::PickerCaller::Event{entries::isRelayName(event),
                                             entries::relayTeamSize(event)};
    };
    caller.athleteChosen = [this](const athletes::PickedAthlete& a) {
        TxtClav->setText(a.key);
        TxtNom->setText(a.name);
        TxtClub->setText(a.club);
        TxtAso->setText(a.asociacion);
        TxtFedPro->setText(a.federacionpro);
        TxtFedNac->setText(a.federacionnac);
        // A single athlete replaces any team composed before.
        m_members = {};
    };
    caller.teamComposed = [this](const athletes::PickedTeam& team) {
        // A team has no single personal key, so the box is emptied. The names go together into one
        // box, the club and federation codes are those of team.last, and the members are kept
        // apart in m_members.
        TxtClav->clear();
        TxtNom->setText(team.names);
        TxtClub->setText(team.last.club);
        TxtAso->setText(team.last.asociacion);
        TxtFedPro->setText(team.last.federacionpro);
        TxtFedNac->setText(team.last.federacionnac);
        // m_members sets the count, so team.members must hold at least as many entries.
        for (size_t i = 0; i < m_members.size(); ++i)
            m_members[i] = team.members[i];
    };
    athletes::openPicker(2, caller);
}

// Qt leads accept(), reject() and the close box through here, so none of these ways out skips the
// question.
void FormMar::done(int result)
{
    // A mark being added or modified is saved or dropped as the user answers; a refused
    // save keeps the window open on it.
    if (m_state != State::Browsing) {
        // With saving disabled nothing is asked and the entry is dropped. A "no" goes the same
        // way: cancelar() returns to Browsing and the window goes on to close.
        if (!CmdGua->isEnabled() ||
            !shell::question(QString::fromUtf8("¿ Desea guardar los datos de la marca ?"))) {
            cancelar();
        } else {
            guardar();
            // The state alone tells whether the save went through. Returning without
            // QDialog::done() keeps exec() running and the window open.
            if (m_state != State::Browsing)
                return;
        }
    }
    QDialog::done(result);
}

void openManualMarks(FormDetMar& browser)
{
    // The browser is both the source of the choices and the parent, and must outlive the window,
    // which lasts only for this call. load() has to run before the window is shown.
    FormMar window(browser, &browser);
    window.load();
    platform::seams::execModal(window);
}

} // namespace marks
