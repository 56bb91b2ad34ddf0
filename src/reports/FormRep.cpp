// The report window: its controls, its set-up for each mode and its filter inputs.
#include "reports/FormRep.h"

#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "reports/DayFilter.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "reports/ReportSource.h"
#include "reports/TeamNames.h"
#include "reports/YearBoxes.h"
#include "shell/EnterAsTab.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace reports {
namespace {

// Gives a new widget its object name and hands it back, so creation and naming fit in one
// expression. The names are working keys: setUpMode() finds the controls to show by them, and
// reportCommand() looks up an export button's action by them.
template <typename W> W* named(const char* name, W* widget)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    return named(name, new QLabel(caption, parent));
}

// A one-line input limited to `maxLength` characters. The width is given in twips and converted to
// pixels, like the window's own size.
QLineEdit* box(QWidget* parent, const char* name, int maxLength, int widthTwips)
{
    auto* b = named(name, new QLineEdit(parent));
    b->setMaxLength(maxLength);
    b->setFixedWidth(platform::twips(widthTwips));
    return b;
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    return named(name, new QRadioButton(caption, parent));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = named(name, new QPushButton(caption, parent));
    // In a dialog, Enter presses an auto-default button; with that off, Enter in a filter box
    // cannot start an export.
    b->setAutoDefault(false);
    return b;
}

// Key filter that answers 0 whatever the key; wire() puts it on the day list and the report list.
int refuseEveryKey(int)
{
    return 0;
}

} // namespace

// Builds the controls first and wires them second, because wire() connects pointers that
// buildControls() fills. The mode stays 0 and the filters stay hidden until load() runs.
FormRep::FormRep(ReportSource* source, QWidget* parent) : QDialog(parent), m_source(source)
{
    setObjectName(QStringLiteral("FormRep"));
    setWindowTitle(QStringLiteral("Informes"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(platform::twipsSize(13035, 7545));
    buildControls();
    wire();
}

FormRep::~FormRep() = default;

// Creates the controls, hides the ones that depend on the mode and lays them out. No signal is
// connected yet, so the default choices set here run no handler.
void FormRep::buildControls()
{
    auto* bar = new QMenuBar(this);
    CmdGen = platform::addNamedAction(bar, "CmdGen", QStringLiteral("Crear informes"));
    CmdImp = platform::addNamedAction(bar, "CmdImp", QStringLiteral("Vista preliminar"));
    CmdGua = platform::addNamedAction(bar, "CmdGua", QStringLiteral("Guardar como..."));
    CmdCop = platform::addNamedAction(bar, "CmdCop", QStringLiteral("Copiar a portapapeles"));
    CmdAbr = platform::addNamedAction(bar, "CmdAbr", QStringLiteral("Abrir ultimo creado"));
    CmdPre = platform::addNamedAction(bar, "CmdPre", QStringLiteral("Enviar por email"));
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));
    // Preview and mail stay off until crearInformes() has written a report title into the text
    // box.
    CmdImp->setEnabled(false);
    CmdPre->setEnabled(false);

    Ubi = label(this, "Ubi", QStringLiteral("Lugar del Archivo"));
    Ubi->setTextFormat(Qt::PlainText);
    Label7 = label(this, "Label7", QStringLiteral("Seleccione un reporte"));

    MenOp = named("MenOp", new QGroupBox(QStringLiteral("Opciones de filtro"), this));
    TodReg = option(MenOp, "TodReg", QStringLiteral("Todos los Registros"));
    RegAct = option(MenOp, "RegAct", QStringLiteral("Registro actual"));
    OpSolMar = option(MenOp, "OpSolMar", QStringLiteral("Pruebas con marcas"));
    soloseries = option(MenOp, "soloseries", QStringLiteral("Solo series de la prueba actual"));
    CatAct = option(MenOp, "CatAct", QStringLiteral("Categoria actual"));
    // The neutral choice of the frame; unselectCurrentRecord() comes back to it.
    TodReg->setChecked(true);
    auto* options = new QHBoxLayout(MenOp);
    for (QRadioButton* o : {TodReg, RegAct, OpSolMar, soloseries, CatAct})
        options->addWidget(o);
    RefSigl =
        named("RefSigl", new QCheckBox(QStringLiteral("Referencia de siglas de torneos"), this));

    // Radio buttons exclude each other only within one parent. This second frame therefore keeps
    // OpDatPer and OpRes independent of the filter choice in MenOp.
    CuaAtl = named("CuaAtl", new QGroupBox(QStringLiteral("[Formato del archivo]"), this));
    OpDatPer = option(CuaAtl, "OpDatPer", QStringLiteral("Datos Personales"));
    OpRes = option(CuaAtl, "OpRes", QStringLiteral("Resumen"));
    OpDatPer->setChecked(true);
    auto* forms = new QHBoxLayout(CuaAtl);
    forms->addWidget(OpDatPer);
    forms->addWidget(OpRes);

    List_Rep = named("List_Rep", new QComboBox(this));
    List_Rep->setMinimumWidth(platform::twips(3600));
    CmdBusPru = button(this, "CmdBusPru", QString());
    CmdBusPru->setToolTip(QStringLiteral("Buscar en Lista"));
    CmdBusPru->setFixedHeight(6);
    CmdBusPru->setStyleSheet(QStringLiteral("background-color: #800000; border: none;"));
    // A click on the strip leaves the keyboard focus where it was, and Tab skips it.
    CmdBusPru->setFocusPolicy(Qt::NoFocus);

    Lf = label(this, "Lf", QStringLiteral("Fecha del torneo"));
    List_Fec = named("List_Fec", new QComboBox(this));
    lhd = label(this, "lhd", QStringLiteral("Desde la hora"));
    // Five characters hold a full time such as "24.00", the form dayChosen() writes.
    TxtHorDes = box(this, "TxtHorDes", 5, 700);
    lhh = label(this, "lhh", QStringLiteral("Hasta la hora"));
    TxtHorHas = box(this, "TxtHorHas", 5, 700);
    LtxtNum = label(this, "LtxtNum", QStringLiteral("Nº de registros"));
    TxtNum = box(this, "TxtNum", 3, 550);
    laad = label(this, "laad", QStringLiteral("Desde el año"));
    TxtAnioCom = box(this, "TxtAnioCom", 4, 700);
    lah = label(this, "lah", QStringLiteral("Al año"));
    txtAnioFin = box(this, "txtAnioFin", 4, 700);
    for (QLineEdit* year : {TxtAnioCom, txtAnioFin})
        year->setToolTip(QStringLiteral("(Observacion: elimine los años para ver todos los año)"));

    cmdResultadosExcel = button(this, "cmdResultadosExcel", QStringLiteral("Resultados en Excel"));
    cmdInsxPrueba = button(this, "cmdInsxPrueba", QStringLiteral("Inscripciones x Atletas"));
    cmdProgramaHorario =
        button(this, "cmdProgramaHorario", QStringLiteral("Programa Horario en Excel"));

    texto = named("texto", new QTextEdit(this));
    // Pasted text loses its formatting, so the box holds plain characters only.
    texto->setAcceptRichText(false);
    // Report lines are columns padded for a fixed-width font; wrapping a long line would break
    // their alignment on screen.
    texto->setLineWrapMode(QTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(8.25);
    texto->setFont(courier);

    // The window is the parent of the three data controls and deletes them with itself.
    Consulta = new platform::DataControl(this);
    Consulta2 = new platform::DataControl(this);
    Consulta3 = new platform::DataControl(this);

    // Hidden until a mode shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{Label7,
                                                      MenOp,
                                                      RegAct,
                                                      OpSolMar,
                                                      soloseries,
                                                      CatAct,
                                                      RefSigl,
                                                      CuaAtl,
                                                      List_Rep,
                                                      CmdBusPru,
                                                      Lf,
                                                      List_Fec,
                                                      lhd,
                                                      TxtHorDes,
                                                      lhh,
                                                      TxtHorHas,
                                                      LtxtNum,
                                                      TxtNum,
                                                      laad,
                                                      TxtAnioCom,
                                                      lah,
                                                      txtAnioFin,
                                                      cmdResultadosExcel,
                                                      cmdInsxPrueba,
                                                      cmdProgramaHorario})
        w->setVisible(false);

    // Keeps the thin search strip directly above the list it searches, as one unit of the second
    // row.
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(1);
    listColumn->addWidget(CmdBusPru);
    listColumn->addWidget(List_Rep);

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(MenOp);
    firstRow->addWidget(RefSigl);
    firstRow->addWidget(CuaAtl);
    firstRow->addStretch(1);

    auto* secondRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, Lf, List_Fec, lhd, TxtHorDes, lhh,
                                                      TxtHorHas, LtxtNum, TxtNum})
        secondRow->addWidget(w);
    secondRow->addLayout(listColumn);
    for (QWidget* w : std::initializer_list<QWidget*>{laad, TxtAnioCom, lah, txtAnioFin})
        secondRow->addWidget(w);
    secondRow->addStretch(1);
    for (QPushButton* b : {cmdResultadosExcel, cmdInsxPrueba, cmdProgramaHorario})
        secondRow->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(Ubi);
    layout->addLayout(firstRow);
    layout->addLayout(secondRow);
    layout->addWidget(texto, 1);
}

// Connects the commands, the filters that influence each other and the key handling. Call it once:
// a second call would connect each handler again, and one click would then run a command twice.
void FormRep::wire()
{
    connect(CmdGen, &QAction::triggered, this, &FormRep::crearInformes);
    connect(CmdImp, &QAction::triggered, this, &FormRep::vistaPreliminar);
    connect(CmdGua, &QAction::triggered, this, &FormRep::guardarComo);
    connect(CmdCop, &QAction::triggered, this, &FormRep::copiarPortapapeles);
    connect(CmdAbr, &QAction::triggered, this, &FormRep::abrirUltimoCreado);
    connect(CmdPre, &QAction::triggered, this, &FormRep::enviarEmail);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Reportes")); });
    connect(CmdBusPru, &QPushButton::clicked, this,
            [this] { shell::searchList(List_Rep, nullptr, this); });
    connect(List_Fec, &QComboBox::currentIndexChanged, this, &FormRep::dayChosen);
    // The signal comes for switching off as well as on; only switching on resets the day and hour
    // filters.
    connect(RegAct, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            currentRecordChosen();
    });
    // In tournaments mode another report kind can mean another file and another report body, so
    // both the path and the state of "Crear informes" are worked out again.
    connect(List_Rep, &QComboBox::currentIndexChanged, this, [this] {
        Rut_Arc_Rep();
        updateCreateState();
    });
    for (QPushButton* b : {cmdResultadosExcel, cmdInsxPrueba, cmdProgramaHorario})
        connect(b, &QPushButton::clicked, this, [this, b] {
            // The command is looked up at the click by the button's object name; a name without a
            // command does nothing.
            if (const ReportCommand command = reportCommand(b->objectName()))
                command(*this);
        });

    for (QComboBox* list : {List_Fec, List_Rep})
        shell::installKeyFilter(list, refuseEveryKey);
    for (QLineEdit* digits : {TxtNum, TxtAnioCom, txtAnioFin})
        shell::installKeyFilter(digits, shell::Entrada_Numerica);
    // Added on top of the digit filter, for the two year boxes but not for the record count.
    for (QLineEdit* year : {TxtAnioCom, txtAnioFin})
        acceptYearsOnly(*year);
    // eventFilter() serves these four: the text box for saving on focus loss, the hour boxes for
    // their keys, and the hour and count boxes for selecting their content on entry.
    for (QWidget* w : std::initializer_list<QWidget*>{texto, TxtHorDes, TxtHorHas, TxtNum})
        w->installEventFilter(this);
    shell::installEnterAsTab(this);
}

// Reads the mode once and keeps it in m_mode; later changes of AuxPos do not affect this window
// until load() is called again. The steps depend on their order: the set-up needs the mode, and
// the translation and button states need the set-up.
void FormRep::load()
{
    auto& men = shell::FormMen();
    m_mode = men.AuxPos;
    if (m_mode != Results)
        unselectCurrentRecord();
    men.AuxMenSen = 5;
    men.AuxVisTxt = QStringLiteral("XXXXX");
    setUpMode();
    // Must follow setUpMode(), which sets the window title and, for athletes, the text of Label7;
    // translated earlier, both would stay in Spanish.
    Rut_Traducir();
    // setUpMode() fills the report list with its signals blocked, so the handler that normally
    // updates the buttons has not run.
    updateCreateState();
}

// Applies the table entry of the mode and then fills the lists that mode uses. Controls are only
// shown here, never hidden, so it relies on buildControls() having hidden them.
void FormRep::setUpMode()
{
    const ReportModeSetup setup = reportModeSetup(m_mode, shell::FormMen().AuxMarca,
                                                  m_source ? m_source->caption() : QString());
    setWindowTitle(setup.caption);
    setReportFile(setup.fileName);
    // The names must match the object names given in buildControls(); a name that matches no
    // widget is passed over.
    for (const QString& name : setup.shownControls)
        if (auto* w = findChild<QWidget*>(name))
            w->setVisible(true);
    // This fires currentRecordChosen() at once. On a first load the day list is still empty then,
    // which that handler allows for.
    if (setup.currentRecordSelected)
        RegAct->setChecked(true);
    if (setup.resetsCounters)
        Cont_Masc = Cont_Feme = 0;

    if (m_mode == Results) {
        fillDays();
    } else if (m_mode == Tournaments) {
        // Clearing the list and adding the first item both change the current index. Unblocked,
        // each change would recompute the file and the button states from a half-filled list.
        const QSignalBlocker quiet(List_Rep);
        List_Rep->clear();
        // The item shows the translated text but carries the Spanish key as its data. reportKind()
        // reads the data, so the lookups by kind work in any language.
        for (const QString& kind : tournamentReportKinds())
            List_Rep->addItem(shell::Rut_Traducir_Texto(kind), kind);
        List_Rep->setCurrentIndex(0);
    } else if (m_mode == Athletes) {
        // Here the same list holds teams instead of report kinds.
        const QSignalBlocker quiet(List_Rep);
        List_Rep->clear();
        for (const QString& team : teamNames())
            List_Rep->addItem(team, team);
        Label7->setText(QStringLiteral("Seleccione un equipo"));
        // Both ends of the range start at the current year, so the filter first covers a single
        // year. The clock is read through the seam, as elsewhere in the window.
        const QString year = QString::number(platform::seams::now().date().year());
        TxtAnioCom->setText(year);
        txtAnioFin->setText(year);
    }
}

// Lists the days of the current tournament and, last, an entry for all of them. The signals are
// blocked, so dayChosen() does not run and the hour boxes are left alone.
void FormRep::fillDays()
{
    const tournaments::Tournament t = tournaments::currentTournament();
    const QSignalBlocker quiet(List_Fec);
    List_Fec->clear();
    for (const QString& day : tournamentDays(t.inicio, t.fin))
        List_Fec->addItem(day, day);
    // The entry is recognised by its data, kAllDays, and not by its text, which changes with the
    // language.
    List_Fec->addItem(shell::Rut_Traducir_Texto(QStringLiteral("TODAS")), kAllDays);
    // Starts on all days: with three days listed the count is 4, and index 3 is the last entry.
    List_Fec->setCurrentIndex(List_Fec->count() - 1);
}

// Replaces each caption by its translation, using the text now shown as the key. It therefore
// expects Spanish captions, and a control added to the window must be added to one of these lists.
// The items of List_Rep and List_Fec are not touched, as they are translated when filled.
void FormRep::Rut_Traducir()
{
    const auto tr = [](const QString& s) { return shell::Rut_Traducir_Texto(s); };
    for (QAction* a : {CmdAyu, CmdGen, CmdImp, CmdGua, CmdCop, CmdAbr, CmdPre})
        a->setText(tr(a->text()));
    for (QLabel* l : {LtxtNum, Lf, lhd, lhh, Label7, laad, lah})
        l->setText(tr(l->text()));
    for (QRadioButton* o : {TodReg, RegAct, OpSolMar, soloseries, CatAct, OpDatPer, OpRes})
        o->setText(tr(o->text()));
    RefSigl->setText(tr(RefSigl->text()));
    // The export buttons' captions too: no window keeps them Spanish.
    for (QPushButton* b : {cmdResultadosExcel, cmdInsxPrueba, cmdProgramaHorario})
        b->setText(tr(b->text()));
    for (QGroupBox* g : {MenOp, CuaAtl})
        g->setTitle(tr(g->title()));
    CmdBusPru->setToolTip(tr(CmdBusPru->toolTip()));
    setWindowTitle(tr(windowTitle()));
}

// An empty list has index -1 and counts as all days, so modes that never fill it apply no day
// filter.
bool FormRep::allDays() const
{
    return List_Fec->currentIndex() < 0 || List_Fec->currentData().toString() == kAllDays;
}

QString FormRep::chosenDay() const
{
    return allDays() ? QString() : List_Fec->currentData().toString();
}

// The mode is checked because in athletes mode the same list holds team names, which must not be
// taken for a report kind.
QString FormRep::reportKind() const
{
    return m_mode == Tournaments ? List_Rep->currentData().toString() : QString();
}

// A day and "Registro actual" exclude each other. Choosing a day opens the hours from 00.00 to
// 24.00 and gives up the current record; choosing all days empties the hours and leaves the record
// choice alone.
void FormRep::dayChosen()
{
    if (allDays()) {
        TxtHorDes->clear();
        TxtHorHas->clear();
        // Leaving here matters: currentRecordChosen() moves the list to all days and so re-enters
        // this handler, and going on would switch off the record just chosen.
        return;
    }
    TxtHorDes->setText(QStringLiteral("00.00"));
    TxtHorHas->setText(QStringLiteral("24.00"));
    unselectCurrentRecord();
}

// The other half of the exclusion: choosing the current record sets the day list back to all days.
void FormRep::currentRecordChosen()
{
    const int all = List_Fec->findData(kAllDays);
    if (all >= 0)
        List_Fec->setCurrentIndex(all);
    // Needed although dayChosen() clears them too: if the list already stood on all days, or has
    // no such entry, its index does not change and that handler never runs.
    TxtHorDes->clear();
    TxtHorHas->clear();
}

// Option buttons of one frame cannot all be off: "everything" stands for none chosen.
void FormRep::unselectCurrentRecord()
{
    // Checking TodReg switches RegAct off, as both share a frame. Another filter, such as CatAct,
    // is kept.
    if (RegAct->isChecked())
        TodReg->setChecked(true);
}

// Takes the file that belongs to the chosen report kind. When the kind has none, the file set
// earlier stays.
void FormRep::Rut_Arc_Rep()
{
    const QString file = reportKindFile(reportKind());
    if (!file.isEmpty())
        setReportFile(file);
}

// Keeps m_reportPath and the label showing it in step; change the path through here. If no name
// ever arrives, the path stays empty and saveReport() writes nothing.
void FormRep::setReportFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return; // the label keeps what it shows
    m_reportPath = shell::dataFile(fileName);
    Ubi->setText(m_reportPath);
}

// Enables a command only if code is registered for it, using the same lookups that crearInformes()
// and the export buttons make when they run.
void FormRep::updateCreateState()
{
    CmdGen->setEnabled(bool(reportBody(m_mode, reportKind())));
    for (QPushButton* b : {cmdResultadosExcel, cmdInsxPrueba, cmdProgramaHorario})
        b->setEnabled(bool(reportCommand(b->objectName())));
}

// Decides on a key press in an hour box; true means the key is swallowed. The caller must pass a
// key event, since the cast below is unchecked.
bool FormRep::hourKey(QLineEdit* hourBox, QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys without text, such as the arrows, and the keys that move between fields go through
    // untouched. This also guarantees a first character for at(0) below.
    if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return false;
    const HourKey answer = hourBoxKey(key->text().at(0).unicode(), hourBox->text(), allDays());
    // The point goes in before the key itself is handled. With "12" in the box and "3" typed, a
    // pointFirst answer makes it "12.", and an accepted "3" then lands after it as "12.3".
    if (answer.pointFirst) {
        hourBox->setText(hourBox->text() + u'.');
        hourBox->end(false);
    }
    return !answer.accepted;
}

// Handles the events of the boxes registered in wire(). Apart from the hour keys, the events also
// go on to the base class, so the boxes keep their normal behaviour.
bool FormRep::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == texto && event->type() == QEvent::FocusOut) {
        if (texto->document()->isModified())
            saveReport(true); // hand edits reach the file whenever the user leaves the text
    } else if (event->type() == QEvent::KeyPress &&
               (watched == TxtHorDes || watched == TxtHorHas)) {
        return hourKey(static_cast<QLineEdit*>(watched), event);
    } else if (event->type() == QEvent::FocusIn &&
               (watched == TxtHorDes || watched == TxtHorHas || watched == TxtNum)) {
        auto* b = static_cast<QLineEdit*>(watched);
        // Selecting waits until the current event is over, because the mouse press that brought
        // the focus would otherwise clear the selection again. With the box as context, the call
        // is dropped if the box is destroyed first.
        QTimer::singleShot(0, b, [b] { b->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

// The common end of accepting and rejecting the dialog: it saves pending hand edits, resets the
// shared state that load() and crearInformes() set, and lets the opener reload its data before the
// window closes.
void FormRep::done(int result)
{
    if (texto->document()->isModified())
        saveReport();
    auto& men = shell::FormMen();
    men.AuxVisTxt = QStringLiteral("VISTXT");
    if (m_source && (m_mode == Marks || m_mode == Results || m_mode == Entries))
        m_source->reload();
    men.AuxSolCroSer = 0;
    QDialog::done(result);
}

} // namespace reports
