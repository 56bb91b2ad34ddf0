#include "credentials/FormCre.h"

#include "athletes/FormAtle.h"
#include "history/PlaceList.h"
#include "history/WindowParts.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/report/Painter.h"
#include "platform/seams/Seams.h"
#include "platform/ui/MenuBarFit.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Logo.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

namespace credentials {

using history::named;
using history::placeList;
using history::placeSearchBar;
using history::refuseEveryKey;

namespace {

using shell::Rut_Traducir_Texto;

const QString kCaption = QStringLiteral("Credenciales Atléticas");
// The logo is kept at the size its box prints at 600 dots to the inch.
constexpr QSize kLogoPixels(594, 406);

} // namespace

CardsView::CardsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tarjetas"));
    setFixedSize(sizeHint());
}

void CardsView::setPage(platform::report::PageRecord page)
{
    m_page = std::move(page);
    update();
}

QSize CardsView::sizeHint() const
{
    return QSize(qCeil(kPageArea.width() * logicalDpiX() / 1440.0),
                 qCeil(kPageArea.height() * logicalDpiY() / 1440.0));
}

void CardsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_page.pages.empty())
        return;
    platform::report::useTwips(painter, *this);
    platform::report::paintPage(painter, m_page.pages.front());
}

FormCre::FormCre(AthleteSource source, bool athletesWindow, QWidget* parent)
    : QDialog(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("FormCre"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMaximizeButtonHint);
    setStyleSheet(QStringLiteral("#FormCre { background-color: white; }"
                                 "#Botones { background-color: rgb(224, 224, 224); }"));

    auto* bar = new QMenuBar(this);
    cmdanterior = platform::addNamedAction(bar, "cmdanterior", QStringLiteral("<< Primero |"));
    cmdsiguiente = platform::addNamedAction(bar, "cmdsiguiente", QStringLiteral("| Siguiente >"));
    platform::chooseLettersLast({cmdanterior, cmdsiguiente});
    cmdimp = platform::addNamedAction(bar, "cmdimp", QStringLiteral("Imprimir"));
    cmdAyu = platform::addNamedAction(bar, "cmdAyu", QStringLiteral("[Ayuda]"));

    Tarjetas = new CardsView(this);

    Botones = named("Botones", new QGroupBox(this));
    Label0 = named("Label0", new QLabel(QStringLiteral("Filtrar Por"), Botones));
    LabelNom = named("LabelNom", new QLabel(QStringLiteral("[Apellido Y/O Nombre "), Botones));
    CmdBusLug = placeSearchBar(Botones);
    List_lug = named("List_lug", new QComboBox(Botones));
    List_lug->setFixedWidth(platform::twips(3300));
    TxtNom = named("TxtNom", new QLineEdit(Botones));
    TxtNom->setMaxLength(40);
    CmdBus = named("CmdBus", new QPushButton(QStringLiteral("Buscar"), Botones));
    CmdBus->setToolTip(QStringLiteral("Buscar"));
    Neg = named("Neg", new QCheckBox(QStringLiteral("Blanco y negro"), Botones));
    CmdBus->setAutoDefault(false);

    auto* row = new QGridLayout(Botones);
    row->addWidget(Label0, 0, 0);
    row->addWidget(LabelNom, 0, 1, 1, 2);
    row->addWidget(CmdBusLug, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(List_lug, 2, 0);
    row->addWidget(TxtNom, 2, 1);
    row->addWidget(CmdBus, 2, 2);
    row->addWidget(Neg, 2, 3);
    row->setColumnStretch(1, 1);
    row->setVerticalSpacing(2);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Tarjetas);
    layout->addWidget(Botones);
    platform::keepMenuBarWhole(bar);

    connect(cmdsiguiente, &QAction::triggered, this, &FormCre::Rut_Sig);
    connect(cmdanterior, &QAction::triggered, this, &FormCre::Rut_Ant);
    connect(cmdimp, &QAction::triggered, this, &FormCre::cmdimp_Click);
    connect(cmdAyu, &QAction::triggered, this,
            [] { shell::openHelp(QStringLiteral("Credencial")); });
    connect(CmdBus, &QPushButton::clicked, this, &FormCre::CmdBus_Click);
    connect(CmdBusLug, &QPushButton::clicked, this,
            [this] { shell::searchList(List_lug, nullptr, this); });
    connect(Neg, &QCheckBox::toggled, this, &FormCre::showPage);
    shell::installKeyFilter(List_lug, refuseEveryKey);
    // Enter moves on as Tab does; on a button it presses the button.
    shell::installEnterAsTab(this, [](QWidget* focus) {
        auto* button = qobject_cast<QPushButton*>(focus);
        if (button && button->isEnabled())
            button->click();
        return button != nullptr;
    });

    load(athletesWindow);
    setFixedSize(sizeHint());
}

void FormCre::load(bool athletesWindow)
{
    m_systemTitle = platform::scalar(QStringLiteral("SELECT titulo_sistema FROM parametro"))
                        .value_or(QVariant())
                        .toString();
    m_logo = shell::logoPicture(shell::usableLogo(shell::FormMen().LogSis), kLogoPixels).toImage();
    m_paging.load(readList());
    setWindowTitle(Rut_Traducir_Texto(kCaption));
    if (athletesWindow) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{CmdBusLug, List_lug, TxtNom, CmdBus, Label0, LabelNom})
            w->hide();
        m_paging.showList(m_paging.list());
    } else {
        const QSignalBlocker quiet(List_lug);
        List_lug->clear();
        QString error;
        List_lug->addItems(placeList(&error));
        List_lug->setCurrentIndex(List_lug->count() - 1);
        if (!error.isEmpty())
            shell::noticeFilled(QStringLiteral("No se pudo leer la lista de equipos: %1"), {error});
        // A name is what a secretary types first.
        TxtNom->setFocus();
    }
    Rut_Traducir();
    showPage();
}

void FormCre::Rut_Traducir()
{
    CmdBusLug->setToolTip(Rut_Traducir_Texto(CmdBusLug->toolTip()));
    for (QAction* a : {cmdanterior, cmdsiguiente, cmdimp})
        a->setText(Rut_Traducir_Texto(a->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    m_systemTitle = Rut_Traducir_Texto(m_systemTitle);
    for (QLabel* l : {Label0, LabelNom})
        l->setText(Rut_Traducir_Texto(l->text()));
    CmdBus->setText(Rut_Traducir_Texto(CmdBus->text()));
    CmdBus->setToolTip(Rut_Traducir_Texto(CmdBus->toolTip()));
    Neg->setText(Rut_Traducir_Texto(Neg->text()));
}

CardAthletes FormCre::readList()
{
    QString error;
    std::optional<CardAthletes> list = m_source ? m_source(&error) : CardAthletes();
    if (!list) {
        shell::noticeFilled(QStringLiteral("No se pudieron leer los atletas: %1"), {error});
        return {};
    }
    return std::move(*list);
}

void FormCre::CmdBus_Click()
{
    const QString name = TxtNom->text();
    const QString place = List_lug->currentText();
    const QString sought = name.isEmpty() ? place : name;
    setWindowTitle(Rut_Traducir_Texto(kCaption) + u' ' + sought.toUpper());
    if (name.isEmpty())
        m_source = [place](QString* error) { return athletesOfPlace(place, error); };
    else
        m_source = [name](QString* error) { return athletesNamed(name, error); };
    // Another list: the photos of the last one are let go.
    m_photos.clear();
    m_paging.showList(readList());
    showPage();
}

void FormCre::Rut_Sig()
{
    m_paging.next();
    showPage();
}

void FormCre::Rut_Ant()
{
    m_paging.first(readList());
    showPage();
}

CardLook FormCre::look()
{
    return {m_systemTitle, m_logo, Neg->isChecked(), &m_photos};
}

void FormCre::showPage()
{
    Botones->setTitle(m_paging.countLine());
    cmdanterior->setEnabled(m_paging.firstEnabled());
    cmdsiguiente->setEnabled(m_paging.nextEnabled());
    QString error;
    std::optional<platform::report::PageRecord> page =
        cardPage(m_paging.page(), look(), {}, &error);
    if (!page) {
        shell::notice(error);
        return;
    }
    Tarjetas->setPage(std::move(*page));
}

void FormCre::cmdimp_Click()
{
    QString error;
    const std::optional<platform::report::PageRecord> page =
        cardPage(m_paging.page(), look(), kPrintOrigin, &error);
    if (!page) {
        shell::notice(error);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    platform::report::setUpPrinter(printer, *page);
    if (!platform::seams::printerDialog().choosePrinter(printer, this))
        return;
    // The cards are printed at their size on a sheet turned sideways, whatever was chosen.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!platform::report::printPages(*page, printer, &error))
        shell::noticeFilled(QStringLiteral("No se pudo imprimir: %1"), {error});
}

void openFromMainMenu()
{
    FormCre window([](QString*) { return CardAthletes(); }, false, QApplication::activeWindow());
    platform::seams::execModal(window);
}

void openFromAthletesWindow(athletes::FormAtle& athletes)
{
    const CardAthletes list = athletesOfList(athletes.list());
    FormCre window([list](QString*) { return list; }, true, &athletes);
    platform::seams::execModal(window);
}

void openFromTournament()
{
    const tournaments::Tournament tournament = tournaments::currentTournament();
    if (!tournament.exists)
        return;
    const QString key = tournament.id_tor;
    FormCre window([key](QString* error) { return athletesOfTournament(key, error); }, false,
                   QApplication::activeWindow());
    window.setWindowTitle(QStringLiteral("Credenciales Atléticas del Torneo ") + tournament.nombre);
    platform::seams::execModal(window);
}

} // namespace credentials
