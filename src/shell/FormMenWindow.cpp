/*
 * Builds the main menu window, connects its commands and runs the timed loading and exit
 * sequences. The constructor creates and wires the widgets, load() then makes the window reachable
 * for the free status-line functions and fills in title, logo and captions, and ticks of Tiempo
 * start the loading sequence. Commands of other folders are looked up during construction, so they
 * must be registered before it. The step counter and the logo and photo-finish paths live in the
 * shared FormMen() state, while m_busy, m_exiting and m_settling keep loading, exit and closing
 * from running into each other.
 */
#include "shell/FormMenWindow.h"

#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"
#include "platform/text/TextFile.h"
#include "platform/ui/InputBlock.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Launchers.h"
#include "shell/Logo.h"
#include "shell/ModuleState.h"
#include "shell/NamedMenuItems.h"
#include "shell/SchemaUpgrade.h"
#include "shell/Translation.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace shell {
namespace {

// Set by load(), not by the constructor, and cleared by the destructor. It does not own the
// window.
FormMenWindow* g_loaded = nullptr;

// Marks a sequence as running and keeps every click and key from the windows while it runs.
class BusySequence {
public:
    // The object must be a named local: a temporary would end the block at once. It does not nest
    // on one flag, since the inner object's end would clear the flag while the outer one still
    // runs.
    explicit BusySequence(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusySequence() { m_busy = false; }

private:
    // A reference to the window's own flag, so the window must outlive this object.
    bool& m_busy;
    platform::UserInputBlock m_block;
};

// Heights in twips, 1440 to the inch: 11520 is 8 inches, or 768 pixels at 96 dpi, and 1850 is
// about 1.28 inches.
constexpr int kExpandedHeight = 11520;
constexpr int kReducedHeight = 1850;

} // namespace

FormMenWindow* FormMenWindow::loadedInstance()
{
    return g_loaded;
}

FormMenWindow::FormMenWindow(QWidget* parent) : QDialog(parent)
{
    // The shared state outlives the window, and a finished loading sequence leaves the counter at
    // 6. Without this reset a new window would skip its loading texts.
    shell::FormMen().a = 1;
    setObjectName(QStringLiteral("FormMen"));
    setWindowTitle(QStringLiteral("Menu Principal"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(platform::twipsSize(15270, 10695));

    menuBar = new QMenuBar(this);
    tor = platform::addNamedAction(menuBar, "tor", "Torneos");
    Atl = platform::addNamedAction(menuBar, "Atl", "Atletas");
    Creden = platform::addNamedAction(menuBar, "Creden", "Credenciales");
    Mar = platform::addNamedAction(menuBar, "Mar", "Marcas");
    Ran = platform::addNamedAction(menuBar, "Ran", "Ranking");
    reco = platform::addNamedAction(menuBar, "reco", "Records");
    Perso = platform::addNamedAction(menuBar, "Perso", "Personalizar");

    menseg = menuBar->addMenu(QStringLiteral("Seguridad.."));
    menseg->setObjectName(QStringLiteral("menseg"));
    CamContra = platform::addNamedAction(menseg, "CamContra", "Cambiar contraseña",
                                         QKeySequence(Qt::CTRL | Qt::Key_C));
    Reini =
        platform::addNamedAction(menseg, "Reini", "Reiniciar", QKeySequence(Qt::CTRL | Qt::Key_R));
    GenCopSeg = platform::addNamedAction(menseg, "GenCopSeg", "Generar Copia de seguridad",
                                         QKeySequence(Qt::CTRL | Qt::Key_G));
    ResCoSeg = platform::addNamedAction(menseg, "ResCoSeg", "Restaurar Copia de seguridad",
                                        QKeySequence(Qt::CTRL | Qt::Key_I));
    Usuar =
        platform::addNamedAction(menseg, "Usuar", "Usuarios", QKeySequence(Qt::CTRL | Qt::Key_U));
    VisSuc = platform::addNamedAction(menseg, "VisSuc", "Visor de sucesos",
                                      QKeySequence(Qt::CTRL | Qt::Key_V));

    MenPara = menuBar->addMenu(QStringLiteral("Parametros.."));
    MenPara->setObjectName(QStringLiteral("MenPara"));
    loca = platform::addNamedAction(MenPara, "loca", "Localidades",
                                    QKeySequence(Qt::CTRL | Qt::Key_F1));
    Club = platform::addNamedAction(MenPara, "Club", "Clubes", QKeySequence(Qt::CTRL | Qt::Key_F2));
    Aso = platform::addNamedAction(MenPara, "Aso", "Asociaciones",
                                   QKeySequence(Qt::CTRL | Qt::Key_F3));
    Fedprov = platform::addNamedAction(MenPara, "Fedprov", "Federaciones provinciales",
                                       QKeySequence(Qt::CTRL | Qt::Key_F4));
    Fednacio = platform::addNamedAction(MenPara, "Fednacio", "Federaciones nacionales",
                                        QKeySequence(Qt::CTRL | Qt::Key_F5));
    emai = platform::addNamedAction(MenPara, "emai", "E-mail", QKeySequence(Qt::CTRL | Qt::Key_F6));
    Entre = platform::addNamedAction(MenPara, "Entre", "Entrenadores",
                                     QKeySequence(Qt::CTRL | Qt::Key_F7));
    orgafisca = platform::addNamedAction(MenPara, "orgafisca", "Organizadores/fiscalizadores",
                                         QKeySequence(Qt::CTRL | Qt::Key_F8));
    silug = platform::addNamedAction(MenPara, "silug", "Siglas-lugar",
                                     QKeySequence(Qt::CTRL | Qt::Key_F9));
    codpost = platform::addNamedAction(MenPara, "codpost", "Codigos postales",
                                       QKeySequence(Qt::CTRL | Qt::Key_F11));
    ocu = platform::addNamedAction(MenPara, "ocu", "Ocupaciones",
                                   QKeySequence(Qt::CTRL | Qt::Key_F12));
    TipDoc = platform::addNamedAction(MenPara, "TipDoc", "Tipos de documentos",
                                      QKeySequence(Qt::SHIFT | Qt::Key_F1));
    unifinis =
        platform::addNamedAction(MenPara, "unifinis", "Ubicacion de archivos de Finishlynx 3.0",
                                 QKeySequence(Qt::SHIFT | Qt::Key_F2));

    Menbase = menuBar->addMenu(QStringLiteral("Base de datos.."));
    Menbase->setObjectName(QStringLiteral("Menbase"));
    envi =
        platform::addNamedAction(Menbase, "envi", "Enviar", QKeySequence(Qt::SHIFT | Qt::Key_F3));
    rec = platform::addNamedAction(Menbase, "rec", "Recibir", QKeySequence(Qt::SHIFT | Qt::Key_F4));
    repa =
        platform::addNamedAction(Menbase, "repa", "Reparar", QKeySequence(Qt::SHIFT | Qt::Key_F5));
    sincro_club = platform::addNamedAction(Menbase, "sincro_club", "Sincronizar Club");
    sincro_aso = platform::addNamedAction(Menbase, "sincro_aso", "Sincronizar Asociaciones");
    sincro_atleta = platform::addNamedAction(Menbase, "sincro_atleta", "Sincronizar atletas");
    MenbaseConv = platform::addNamedAction(
        Menbase, "MenbaseConv", "Convertir Los Datos En Formato Titulo (Torneos/Atletas)",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));

    // The view items act only through their shortcut keys: their menu is not in the bar.
    vermenpri = new QMenu(QStringLiteral("Menu.."), this);
    vermenpri->setObjectName(QStringLiteral("vermenpri"));
    OpExpandido = platform::addNamedAction(vermenpri, "OpExpandido", "Expandido",
                                           QKeySequence(Qt::CTRL | Qt::Key_Insert));
    // While TxtFedProv has the focus it keeps Delete for its own editing, as Qt's line edits do,
    // and the window is not reduced.
    OpReducido =
        platform::addNamedAction(vermenpri, "OpReducido", "Reducido", QKeySequence(Qt::Key_Delete));
    for (QAction* a : {OpExpandido, OpReducido}) {
        a->setCheckable(true);
        a->setShortcutContext(Qt::WindowShortcut);
        // Qt serves a shortcut only for an action that belongs to a widget. Adding both to the
        // window itself makes their keys work although their menu is never shown.
        addAction(a);
    }
    OpExpandido->setChecked(true);

    Acer = platform::addNamedAction(menuBar, "Acer", "Acerca de");
    CmdAyu = platform::addNamedAction(menuBar, "CmdAyu", "[Ayuda]");

    CmdSalir = new QPushButton(QStringLiteral("Salir del Sistema"), this);
    CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
    cmdxls = new QPushButton(QStringLiteral("Exportar marcas (2025/2026)"), this);
    cmdxls->setObjectName(QStringLiteral("cmdxls"));
    cmdinfoatllic = new QPushButton(QStringLiteral("Importar info. Atletas"), this);
    cmdinfoatllic->setObjectName(QStringLiteral("cmdinfoatllic"));
    Anio = new QLabel(QStringLiteral("Fed. Provincial"), this);
    TxtFedProv = new QLineEdit(this);
    TxtFedProv->setObjectName(QStringLiteral("TxtFedProv"));
    TxtFedProv->setMaxLength(4);
    // Push buttons in a QDialog are auto-default, so Enter pressed in the text box could click one
    // of them, even the exit button.
    for (QPushButton* b : {CmdSalir, cmdxls, cmdinfoatllic})
        b->setAutoDefault(false);

    Ani = new QLabel(this);
    Ani->setAlignment(Qt::AlignCenter);
    // This minimum is also the size showLogo() asks the picture for, so changing it changes the
    // logo too.
    Ani->setMinimumSize(platform::twipsSize(4000, 3000));

    Men2 = new QLabel(QStringLiteral("-"), this);
    Men2->setObjectName(QStringLiteral("Men2"));
    Men2->setAlignment(Qt::AlignCenter);
    Men2->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));

    auto* top = new QHBoxLayout;
    top->addWidget(cmdxls);
    top->addStretch(1);
    top->addWidget(CmdSalir);
    auto* right = new QVBoxLayout;
    right->addWidget(cmdinfoatllic);
    right->addWidget(Anio);
    right->addWidget(TxtFedProv);
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Ani, 1);
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    // A QDialog has no menu bar of its own; handing it to the layout keeps it along the top edge
    // and reserves its height.
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(Men2);

    Tiempo = new QTimer(this);
    // A repeating timer that is not started here. runLoadingSequence() stops it, and until then
    // m_busy discards a tick that arrives while the sequence runs.
    Tiempo->setInterval(1000);
    connect(Tiempo, &QTimer::timeout, this, &FormMenWindow::runLoadingSequence);

    installEnterAsTab(this);
    // Comes last because it looks up commands by the object names given above and connects widgets
    // that must already exist.
    wire();
}

FormMenWindow::~FormMenWindow()
{
    // A newer window may have been loaded before this one is destroyed; its registration must then
    // stay as it is.
    if (g_loaded == this) {
        g_loaded = nullptr;
        shell::FormMen().loaded = false;
    }
}

void FormMenWindow::wire()
{
    // Items whose windows live in other folders run what those folders registered.
    const QList<QAction*> registered{
        tor,       Atl,       Creden,      Mar,        Ran,           reco,        Perso,
        CamContra, GenCopSeg, ResCoSeg,    Usuar,      VisSuc,        unifinis,    envi,
        rec,       repa,      sincro_club, sincro_aso, sincro_atleta, MenbaseConv, Acer};
    for (QAction* item : registered) {
        // The command is fetched once and the lambda keeps its own copy. An item with nothing
        // registered under its name stays disabled, and a registration made later does not reach
        // this window.
        const Action action = menuAction(item->objectName());
        item->setEnabled(bool(action));
        connect(item, &QAction::triggered, this, [action] {
            if (action)
                action();
        });
    }
    for (QPushButton* button : {cmdxls, cmdinfoatllic}) {
        const Action action = menuAction(button->objectName());
        button->setEnabled(bool(action));
        connect(button, &QPushButton::clicked, this, [action] {
            if (action)
                action();
        });
    }

    // One editor serves all these items and the number tells it which table to open: choosing
    // Club, for instance, calls editor(16).
    const std::pair<QAction*, int> referenceTables[] = {
        {loca, 28},  {Club, 16},      {Aso, 6},    {Fedprov, 7},  {Fednacio, 8}, {emai, 25},
        {Entre, 33}, {orgafisca, 29}, {silug, 27}, {codpost, 30}, {ocu, 32},     {TipDoc, 31}};
    const auto editor = referenceTableEditor();
    for (const auto& [item, code] : referenceTables) {
        item->setEnabled(bool(editor));
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        connect(item, &QAction::triggered, this, [editor, code = code] {
            if (editor)
                editor(code);
        });
    }

    // Reini needs no registered command, so it stays enabled whatever the other folders provide.
    connect(Reini, &QAction::triggered, this, [this] {
        if (question(QString::fromUtf8("¿ Desea reiniciar el sistema ?")))
            Rut_MenRei();
    });
    connect(OpExpandido, &QAction::triggered, this, &FormMenWindow::showExpanded);
    connect(OpReducido, &QAction::triggered, this, &FormMenWindow::showReduced);
    connect(CmdAyu, &QAction::triggered, this, [] { openHelp(QStringLiteral("Principal")); });
    connect(CmdSalir, &QPushButton::clicked, this, &FormMenWindow::Rut_Salir);
}

void FormMenWindow::load()
{
    auto& state = shell::FormMen();
    // Set before the steps below, so that a status text they write already reaches this window.
    g_loaded = this;
    state.loaded = true;
    state.AuxSolCroSer = 0;
    Rut_Act_Tab_Torneo();
    Rut_Act_Tab_Pruebas();
    Rut_Vaciar_Claves();
    m_auxCarga = 0;
    state.AuxAyu = QStringLiteral("XXXX");

    QSqlQuery q(platform::Database::connection());
    const QString fallbackLogo = usableLogo(QString());
    // A failed query or a null title gives "Sin titulo", and a table without rows gives "-". A
    // null logo and a missing row both use the fallback picture.
    if (!q.exec(QStringLiteral("SELECT titulo_sistema, logo, idioma FROM parametro"))) {
        setWindowTitle(QStringLiteral("Sin titulo"));
    } else if (q.next()) {
        setWindowTitle(q.value(0).isNull() ? QStringLiteral("Sin titulo") : q.value(0).toString());
        const QString logo = q.value(1).toString();
        state.LogSis = q.value(1).isNull() ? fallbackLogo : usableLogo(logo);
    } else {
        setWindowTitle(QStringLiteral("-"));
        state.LogSis = fallbackLogo;
    }
    showLogo(state.LogSis);
    // Must follow the title's assignment, because the title set above is itself translated there.
    Rut_Traducir();
}

// Each caption serves as its own translation key: the current text is looked up and replaced. A
// caption must therefore still hold its original text when this runs; a second run would look up
// the translated one.
void FormMenWindow::Rut_Traducir()
{
    for (QAction* a : {CmdAyu})
        a->setText(Rut_Traducir_Texto(a->text()));
    CmdSalir->setText(Rut_Traducir_Texto(CmdSalir->text()));
    for (QAction* a : {tor, Atl, Creden, Mar, Ran, reco, Perso})
        a->setText(Rut_Traducir_Texto(a->text()));
    for (QMenu* m : {menseg, MenPara, Menbase, vermenpri}) {
        m->setTitle(Rut_Traducir_Texto(m->title()));
        // The three synchronising items are left out and keep the captions given in the
        // constructor.
        for (QAction* a : m->actions())
            if (a != sincro_club && a != sincro_aso && a != sincro_atleta)
                a->setText(Rut_Traducir_Texto(a->text()));
    }
    Acer->setText(Rut_Traducir_Texto(Acer->text()));
    // The federation box's label: the menus and buttons beside it stay Spanish, its caption
    // need not.
    Anio->setText(Rut_Traducir_Texto(Anio->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
}

void FormMenWindow::setMen2(const QString& text)
{
    setMen2Filled(text, {});
}

void FormMenWindow::setMen2Filled(const QString& key, const QStringList& values)
{
    Men2->setText(messageText(key, values));
    // Paints at once instead of waiting for the event loop, which a long operation may not return
    // to before the next text is set.
    Men2->repaint();
}

void FormMenWindow::showLogo(const QString& path)
{
    Ani->setPixmap(logoPicture(path, Ani->minimumSize()));
}

QString FormMenWindow::men2() const
{
    return Men2->text();
}

// One call runs all five steps. Steps 1 to 4 each pause 100 and 500 ms, step 5 pauses 100, 500 and
// 500 ms, so a full run pauses 3.5 seconds in all. The counter ends at 6, and another run needs it
// set back to 1.
void FormMenWindow::runLoadingSequence()
{
    // Drops a timer tick that comes in during the pauses below, which would otherwise start a
    // second run on the same counter.
    if (m_busy)
        return;
    auto& state = shell::FormMen();
    static const char* const texts[] = {
        "Cargando Modulos . . . 20 % ", "Cargando Formularios . . . 40 % ",
        "Cargando Variables . . . 60 % ", "Cargando Planillas . . . 80 % "};
    {
        // No command starts while the loading texts run.
        const BusySequence busy(m_busy);
        while (state.a <= 5) {
            platform::seams::pause(100);
            // Once m_auxCarga is 1 the remaining steps only count on without texts; load() and
            // Rut_MenRei() set it back to 0.
            if (m_auxCarga == 0) {
                if (state.a <= 4) {
                    // The counter starts at 1, so steps 1 to 4 read entries 0 to 3; step 5 has no
                    // entry and is handled below.
                    setMen2(QString::fromUtf8(texts[state.a - 1]));
                    platform::seams::pause(500);
                } else {
                    setMen2(QStringLiteral("Cargando Memoria . . . 90 % "));
                    m_auxCarga = 1;
                    platform::seams::pause(500);
                    setMen2(QStringLiteral("Sistema Cargado . . . 100 % "));
                    platform::seams::pause(500);
                    // The line then stays empty, or tells what the start-up did.
                    setMen2(std::exchange(mod().Nota_Inicio, QString()));
                }
            }
            if (state.a == 5)
                Tiempo->stop();
            ++state.a;
        }
        // Also covers a call that finds the counter already above 5: the loop is skipped then, and
        // the timer would go on ticking.
        Tiempo->stop();
    }
    // Runs after the block above has ended, because its notices need the clicks and keys that
    // BusySequence holds back.
    Rut_Arc_Finish();
}

// Runs at the end of each loading sequence, so a restart picks up folders that were set since.
// Where no folder is read, the user is told and the shared value stays as it was.
void FormMenWindow::Rut_Arc_Finish()
{
    auto& state = shell::FormMen();
    // A file that holds no folder counts as missing.
    const auto folderIn = [](const QString& file) {
        return platform::readFirstLine(dataFile(file)).value_or(QString());
    };
    if (const QString input = folderIn(platform::files::kPhotoFinishInput); !input.isEmpty())
        state.Entrada = input;
    else
        notice(photoFinishFolderNotSet(true));
    if (const QString output = folderIn(platform::files::kPhotoFinishOutput); !output.isEmpty())
        state.Salida = output;
    else
        notice(photoFinishFolderNotSet(false));
}

// Only prepares the restart: the sequence itself begins with the first tick, a second after this
// returns. Both the counter and m_auxCarga must be reset, the first for the loop to run and the
// second for its texts to appear.
void FormMenWindow::Rut_MenRei()
{
    m_auxCarga = 0;
    unloadWindow(QStringLiteral("FormAtle"));
    unloadWindow(QStringLiteral("FormTor"));
    shell::FormMen().a = 1;
    Tiempo->start();
}

void FormMenWindow::showExpanded()
{
    // The two items form no action group and Qt toggles the one chosen, so both marks are set by
    // hand. Choosing the item already checked thus leaves it checked. setChecked() does not emit
    // triggered, so this does not call itself.
    OpExpandido->setChecked(true);
    OpReducido->setChecked(false);
    Men2->show();
    resize(width(), platform::twips(kExpandedHeight));
    for (QWidget* w : {static_cast<QWidget*>(Ani), static_cast<QWidget*>(cmdinfoatllic),
                       static_cast<QWidget*>(Anio), static_cast<QWidget*>(TxtFedProv)})
        w->show();
}

void FormMenWindow::showReduced()
{
    OpExpandido->setChecked(false);
    OpReducido->setChecked(true);
    // The shrunken window keeps its menus and the status line.
    for (QWidget* w : {static_cast<QWidget*>(Ani), static_cast<QWidget*>(cmdinfoatllic),
                       static_cast<QWidget*>(Anio), static_cast<QWidget*>(TxtFedProv)})
        w->hide();
    // Clears any minimum height set on the window itself. The logo had to be hidden first: its own
    // minimum of 3000 twips is more than the 1850 asked for here.
    setMinimumHeight(0);
    resize(width(), platform::twips(kReducedHeight));
}

void FormMenWindow::hideSecurityMenus()
{
    // Qt disables an action together with hiding it, so the shortcut keys of these items stop
    // working too.
    for (QAction* a : {GenCopSeg, ResCoSeg, Usuar, VisSuc})
        a->setVisible(false);
}

void FormMenWindow::Rut_Salir()
{
    // The exit runs once: it cannot be cancelled, and a second click must not start it again.
    if (m_exiting)
        return;
    // Set before the end tasks and the backup question, when m_busy is not yet set, so that
    // closeEvent() already refuses to close the window during them.
    m_exiting = true;
    runEndTasks();
    Rut_Copia_Seguridad();
    // Starts only after the backup question has been answered, since it blocks the clicks and keys
    // that question needs.
    const BusySequence busy(m_busy);
    // The flag marks the step after which the athletes window is unloaded, here the second.
    const std::pair<const char*, bool> steps[] = {{"Descargando Modulos . . . 100 % ", false},
                                                  {"Descargando Variables . . . 80 % ", true},
                                                  {"Descargando Planillas . . . 60 % ", false},
                                                  {"Descargando Formularios . . . 40 % ", false},
                                                  {"Descargando Memoria . . . 10 % ", false},
                                                  {"Sistema cerrado . . . 0 % ", false}};
    for (const auto& [text, thenUnloadAthletes] : steps) {
        setMen2(QString::fromUtf8(text));
        platform::seams::pause(500);
        if (thenUnloadAthletes)
            unloadWindow(QStringLiteral("FormAtle"));
        // The tournament window hangs on the wording of the step: if the text no longer begins
        // this way, FormTor is not unloaded.
        if (QLatin1String(text).startsWith(QLatin1String("Descargando Planillas")))
            unloadWindow(QStringLiteral("FormTor"));
    }
    setMen2(QString());
    logEvent(QStringLiteral("Sale del Sistema"));
    // The result code tells the two ways out apart for whoever shows the window: Accepted after
    // this sequence, Rejected after the title-bar box.
    done(QDialog::Accepted);
}

void FormMenWindow::closeEvent(QCloseEvent* event)
{
    // The title-bar box ends the program without the exit sequence, but not in the
    // middle of the loading or the exit.
    if (m_busy || m_exiting || m_settling) {
        event->ignore();
        return;
    }
    // What must be settled before the end (an upload under way) asks first; a second
    // close meanwhile is ignored.
    m_settling = true;
    runEndTasks();
    m_settling = false;
    event->accept();
    done(QDialog::Rejected);
}

void FormMenWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the main window: only the exit sequence and the title-bar
    // box end the program.
    if (event->key() == Qt::Key_Escape) {
        // Left to QDialog, the key would call reject() and end the modal window without passing
        // through closeEvent().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void setStatusLine(const QString& text)
{
    setStatusLineFilled(text, {});
}

void setStatusLineFilled(const QString& key, const QStringList& values)
{
    if (auto* men = FormMenWindow::loadedInstance())
        men->setMen2Filled(key, values);
}

// Gives the text after translation and filling, so it cannot be compared with the key that was
// set.
QString statusLine()
{
    const auto* men = FormMenWindow::loadedInstance();
    return men ? men->men2() : QString();
}

bool backupShown(const QString& target, QString* error)
{
    // The line is repainted per whole percent: a hundred times at most, however large the
    // file.
    int shown = -1;
    const auto show = [&shown](int percent) {
        if (percent == shown)
            return;
        shown = percent;
        setStatusLineFilled(QStringLiteral("REALIZANDO COPIAS DE SEGURIDAD . . . %1 %"),
                            {QString::number(percent)});
    };
    show(0);
    // The product is formed in 64 bits and only the quotient becomes an int: 3,000,000,000 of
    // 4,000,000,000 bytes gives 75. Division rounds down, so 3 of 8 shows 37, and a total of zero
    // counts as 100 to avoid dividing by it.
    const bool ok = platform::Database::backupTo(
        target,
        [&show](qint64 done, qint64 total) { show(total > 0 ? int(done * 100 / total) : 100); },
        error);
    // Cleared after a failure as well, so no half-way percentage stays on the line while the
    // caller tells the reason.
    setStatusLine(QString());
    return ok;
}

void Rut_Copia_Seguridad()
{
    if (!question(QString::fromUtf8("¿ Desea Generar la copia de seguridad ?")))
        return;
    // The user asked for the copy: a failure is told before the exit goes on.
    QString error;
    // The target name is fixed, so each exit backup goes to the same file in the base folder.
    if (!backupShown(dataFile(platform::files::kExitBackup), &error))
        noticeFilled(QString::fromUtf8("No se pudo generar la copia de seguridad: %1"), {error});
}

} // namespace shell
