#include "athletes/FormAtle.h"

#include "athletes/AthleteSearch.h"
#include "athletes/EntriesLink.h"
#include "athletes/FieldRules.h"
#include "athletes/LicenceService.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/net/HttpRequest.h"
#include "platform/seams/Seams.h"
#include "platform/text/Casing.h"
#include "platform/ui/BoxesBesideMenus.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypingLimit.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace athletes {

int FormAtle::CampoSigl = 0;

namespace {

QString T(const char* spanish)
{
    return shell::Rut_Traducir_Texto(QString::fromUtf8(spanish));
}

// A caption, a box and its buttons on one line.
QWidget* field(const QString& caption, QWidget* box, std::initializer_list<QWidget*> buttons = {})
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption);
    label->setMinimumWidth(platform::twips(1500));
    row->addWidget(label);
    row->addWidget(box, 1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    return w;
}

QPushButton* smallButton(const QString& caption, const QString& toolTip = {})
{
    auto* b = new QPushButton(caption);
    b->setToolTip(toolTip);
    b->setFixedWidth(platform::twips(400));
    return b;
}

// Position with the blank Str() writes before a number that is not negative.
QString withSign(int n)
{
    return n >= 0 ? u' ' + QString::number(n) : QString::number(n);
}

} // namespace

FormAtle::FormAtle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAtle"));
    setWindowTitle(T("Atletas"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    Atleta = new platform::DataControl(this);
    QWidget* menus = buildMenus();
    buildLayout();
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menus);
    wire();

    // Enter and Escape do nothing in this window: no button answers them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    // The list starts empty, with the states of an empty list.
    queryList(emptyListQuery());
    Rut_desa_botones_buscar();
    // Wide enough for every menu of both rows.
    setFixedSize(sizeHint().expandedTo(QSize(menus->sizeHint().width(), 0)));
}

FormAtle::~FormAtle() = default;

platform::Recordset& FormAtle::list() const
{
    return Atleta->recordset();
}

bool FormAtle::hasCurrentAthlete() const
{
    return list().currentRow() >= 0;
}

QWidget* FormAtle::buildMenus()
{
    // Two rows, browsing and editing above, the rest below, so that every item shows
    // without making the window wider than a laptop screen.
    auto* menus = new QWidget(this);
    auto* rows = new QVBoxLayout(menus);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* bar = new QMenuBar(menus);
    rows->addWidget(bar);
    CmdPrimero = platform::addNamedAction(bar, "CmdPrimero", T("<< Primero |"));
    cmdanterior = platform::addNamedAction(bar, "cmdanterior", T("< Anterior |"));
    cmdsiguiente = platform::addNamedAction(bar, "cmdsiguiente", T("| Siguiente >"));
    CmdUltimo = platform::addNamedAction(bar, "CmdUltimo", T("| Ultimo >>"));
    platform::chooseLettersLast({CmdPrimero, cmdanterior, cmdsiguiente, CmdUltimo});
    CmdAgr = platform::addNamedAction(bar, "CmdAgr", T("Agregar"));
    CmdEli = platform::addNamedAction(bar, "CmdEli", T("Eliminar"));
    CmdMod = platform::addNamedAction(bar, "CmdMod", T("Modificar"));
    CmdGua = platform::addNamedAction(bar, "CmdGua", T("Guardar"));
    CmdCan = platform::addNamedAction(bar, "CmdCan", T("Cancelar"));
    bar = new QMenuBar(menus);
    rows->addWidget(bar);
    CmdRep = platform::addNamedAction(bar, "CmdRep", T("Informes"));
    CmdDet = platform::addNamedAction(bar, "CmdDet", T("Historial de marcas "));
    CmdGraest = platform::addNamedAction(bar, "CmdGraest", T("Graficos estadisticos "));
    CmdEle = platform::addNamedAction(bar, "CmdEle", T("Seleccionar atleta "));
    CmdCre = platform::addNamedAction(bar, "CmdCre", T("Credenciales "));
    info_licencias = platform::addNamedAction(bar, "info_licencias", kBulkCaption);
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", T("[Ayuda]"));
    CmdGua->setEnabled(false);
    CmdCan->setEnabled(false);
    return menus;
}

void FormAtle::buildLayout()
{
    using platform::twips;
    for (int n = 0; n < kBoxCount; ++n) {
        if (n == BoxAddress || n == BoxRemarks) {
            auto* box = new QPlainTextEdit;
            box->setTabChangesFocus(true);
            box->setFixedHeight(twips(n == BoxAddress ? 600 : 1400));
            if (boxMaxLength(n) > 0)
                platform::limitTyping(box, boxMaxLength(n));
            text[n] = box;
        } else {
            auto* box = new QLineEdit;
            if (boxMaxLength(n) > 0)
                platform::limitTyping(box, boxMaxLength(n));
            text[n] = box;
        }
        text[n]->setObjectName(QStringLiteral("text_%1").arg(n));
        text[n]->setEnabled(n == BoxKey || n == BoxPhoto);
    }
    static_cast<QLineEdit*>(text[BoxKey])->setReadOnly(true);
    static_cast<QLineEdit*>(text[BoxPhoto])->setReadOnly(true);

    list_sex = new QComboBox;
    list_sex->setObjectName(QStringLiteral("list_sex"));
    list_sex->addItems({QStringLiteral("M"), QStringLiteral("F")});
    list_sex->setCurrentIndex(-1);
    list_sex->setEnabled(false);

    // Picker, photo, mail and licence buttons
    CmdDniAut = smallButton(QStringLiteral("?"), T("Obtener información desde Licencias"));
    CmdClub = smallButton(QStringLiteral("..."), T("Seleccionar Club"));
    CmdAso = smallButton(QStringLiteral("..."), T("Seleccionar Asociación"));
    CmdFedPro = smallButton(QStringLiteral("..."), T("Seleccionar Federación Provincial"));
    CmdFedNac = smallButton(QStringLiteral("..."), T("Seleccionar Federación Nacional"));
    CmdPai = smallButton(QStringLiteral("..."), T("Seleccionar País"));
    CmdLoc = smallButton(QStringLiteral("..."), T("Seleccionar Localidad"));
    CmdPro = smallButton(QStringLiteral("..."), T("Seleccionar Provincia"));
    CmdCp = smallButton(QStringLiteral("..."), T("Seleccionar Código Postal"));
    CmdEnt = smallButton(QStringLiteral("..."), T("Seleccionar Entrenador"));
    CmdEnv = smallButton(QStringLiteral("@"), T("Enviar correo"));
    CmdExa = new QPushButton(T("Examinar"));
    CmdExa->setToolTip(T("Buscar"));
    CmdWeb = new QPushButton(T("Cámara"));
    CmdWeb->setToolTip(T("Tomar la foto con la cámara"));
    CmdEliFot = new QPushButton(T("Quitar foto"));
    for (QPushButton* b : {CmdDniAut, CmdClub, CmdAso, CmdFedPro, CmdFedNac, CmdPai, CmdLoc, CmdPro,
                           CmdCp, CmdEnt, CmdEnv, CmdExa, CmdWeb, CmdEliFot})
        b->setEnabled(false);
    cmdEstadoLicencia = new QPushButton(QStringLiteral("Estado Licencia"));

    Fotografia = new QLabel;
    Fotografia->setObjectName(QStringLiteral("Fotografia"));
    Fotografia->setFixedSize(platform::twipsSize(1965, 1770));
    Fotografia->setFrameShape(QFrame::Box);
    Fotografia->setToolTip(T("Haga Click para ampliar la imagen"));
    LabFoto = new QLabel(T("La Imagen No Existe"));
    LabFoto->setObjectName(QStringLiteral("LabFoto"));
    LabFoto->setFixedSize(Fotografia->size());
    LabFoto->setAlignment(Qt::AlignCenter);
    LabFoto->setWordWrap(true);
    LabFoto->setFrameShape(QFrame::Box);
    QFont noticeFont(QStringLiteral("Arial"));
    noticeFont.setPointSizeF(9.75);
    noticeFont.setBold(true);
    LabFoto->setFont(noticeFont);
    LabFoto->setStyleSheet(QStringLiteral("background-color: white; color: rgb(128, 0, 0);"));
    LabFoto->setVisible(false);

    LabNumComp = new QLabel(T("Ingrese el Nº de Competidor:"));
    NumComp = new QLineEdit;
    platform::limitTyping(NumComp, 4); // the bib of the entry edited goes in whole
    CmdNumAtl = smallButton(QStringLiteral(">"), T("Procesar"));
    for (QWidget* w : {static_cast<QWidget*>(LabNumComp), static_cast<QWidget*>(NumComp),
                       static_cast<QWidget*>(CmdNumAtl)})
        w->setVisible(false);

    Edad = new QLabel(QStringLiteral("-"));

    // Tab "Datos Personales"
    auto* personal = new QWidget;
    auto* pg = new QGridLayout(personal);
    pg->addWidget(field(T("Nº de Documento"), text[BoxDocument], {CmdDniAut}), 0, 0);
    pg->addWidget(field(T("Clave del Atleta"), text[BoxKey]), 0, 1);
    pg->addWidget(field(T("Apellido y Nombre"), text[BoxName]), 1, 0, 1, 2);
    pg->addWidget(field(T("Sexo"), list_sex), 2, 0);
    pg->addWidget(field(T("Tipo de Documento"), text[BoxDocumentType]), 2, 1);
    {
        auto* birth = new QWidget;
        auto* row = new QHBoxLayout(birth);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(T("Día")));
        row->addWidget(text[BoxDay]);
        row->addWidget(new QLabel(T("Mes")));
        row->addWidget(text[BoxMonth]);
        row->addWidget(new QLabel(T("Año")));
        row->addWidget(text[BoxYear]);
        row->addWidget(new QLabel(T("Edad")));
        row->addWidget(Edad);
        pg->addWidget(field(T("Fecha de Nacimiento"), birth), 3, 0, 1, 2);
    }
    pg->addWidget(field(T("Club"), text[BoxClub], {CmdClub}), 4, 0);
    pg->addWidget(field(T("Asociación"), text[BoxAssociation], {CmdAso}), 4, 1);
    pg->addWidget(field(T("Federación Provincial"), text[BoxProvincialFederation], {CmdFedPro}), 5,
                  0);
    pg->addWidget(field(T("Federación Nacional"), text[BoxNationalFederation], {CmdFedNac}), 5, 1);
    pg->addWidget(field(T("País"), text[BoxCountry], {CmdPai}), 6, 0);
    pg->addWidget(field(T("Pasaporte"), text[22]), 7, 0);
    pg->addWidget(field(T("Vencimiento Pasaporte"), text[32]), 7, 1);
    pg->addWidget(field(T("Nombre del Padre"), text[BoxFather]), 8, 0);
    pg->addWidget(field(T("Nombre de la Madre"), text[BoxMother]), 8, 1);
    pg->addWidget(field(T("Ocupación"), text[BoxOccupation]), 9, 0);
    pg->addWidget(field(T("Dirección"), text[BoxAddress]), 10, 0, 1, 2);
    pg->addWidget(field(T("Teléfono"), text[BoxPhone]), 11, 0);
    pg->addWidget(field(T("Fax"), text[26]), 11, 1);
    pg->addWidget(field(T("E-mail"), text[BoxEmail], {CmdEnv}), 12, 0);
    pg->addWidget(field(T("Lugar de Nacimiento"), text[BoxBirthPlace]), 12, 1);
    pg->addWidget(field(T("Localidad"), text[BoxLocality], {CmdLoc}), 13, 0);
    pg->addWidget(field(T("Provincia"), text[BoxProvince], {CmdPro}), 13, 1);
    pg->addWidget(field(T("Código Postal"), text[BoxPostalCode], {CmdCp}), 14, 0);
    {
        auto* number = new QWidget;
        auto* row = new QHBoxLayout(number);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(cmdEstadoLicencia);
        row->addStretch();
        row->addWidget(LabNumComp);
        row->addWidget(NumComp);
        row->addWidget(CmdNumAtl);
        pg->addWidget(number, 14, 1);
    }
    {
        auto* photo = new QWidget;
        auto* col = new QVBoxLayout(photo);
        col->addWidget(Fotografia);
        col->addWidget(LabFoto);
        col->addWidget(text[BoxPhoto]);
        col->addWidget(CmdExa);
        col->addWidget(CmdEliFot);
        col->addWidget(CmdWeb);
        col->addStretch();
        pg->addWidget(photo, 0, 2, 15, 1);
    }

    // Tab "Buscar"
    auto* search = new QWidget;
    auto* sg = new QVBoxLayout(search);
    txtBus = new QLineEdit;
    txtBus->setObjectName(QStringLiteral("txtBus"));
    txtBus->setMaxLength(50);
    CmdBus = new QPushButton(T("Buscar"));
    CmdBus->setToolTip(T("Buscar"));
    buscar_por = new QLabel(shell::columnCaption(atletaColumns()[kColumnNombre]));
    txtBus->setToolTip(atletaColumns()[kColumnNombre]);
    {
        auto* row = new QHBoxLayout;
        row->addWidget(txtBus, 1);
        row->addWidget(CmdBus);
        row->addWidget(new QLabel(T("Datos a Buscar por:")));
        row->addWidget(buscar_por);
        sg->addLayout(row);
    }
    sg->addWidget(new QLabel(
        QStringLiteral("haga Clic en la Columna por la Cual Desea Realizar la Busqueda")));
    Tabla = new QTableView;
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setMinimumSize(twips(9000), twips(3500));
    TablaModel = new platform::RecordsetModel(&list(), this);
    TablaModel->setAllReadOnly(true);
    for (int c = 0; c < kColumnCount; ++c)
        TablaModel->setHeader(c, shell::columnCaption(atletaColumns()[c]));
    platform::bindGrid(Tabla, TablaModel);
    sg->addWidget(Tabla, 1);
    {
        auto* letters = new QGridLayout;
        const QStringList& captions = alphabetCaptions();
        for (int i = 0; i < captions.size(); ++i) {
            auto* b = new QPushButton(captions[i]);
            b->setFixedWidth(twips(450));
            CmdAlf << b;
            letters->addWidget(b, i / 15, i % 15);
        }
        sg->addLayout(letters);
    }
    txtbuscohe = new QLabel(T("Ingrese La Clave Del Atleta Ya Ingresado"));
    TxtDup = new QLineEdit;
    TxtDup->setObjectName(QStringLiteral("TxtDup"));
    CmdCons = smallButton(QStringLiteral(">"), T("Procesar"));
    {
        auto* row = new QHBoxLayout;
        row->addWidget(txtbuscohe);
        row->addWidget(TxtDup, 1);
        row->addWidget(CmdCons);
        sg->addLayout(row);
    }

    // Tab "Datos Atléticos"
    auto* athletic = new QWidget;
    auto* ag = new QGridLayout(athletic);
    ag->addWidget(field(T("Entrenador"), text[BoxCoach], {CmdEnt}), 0, 0, 1, 2);
    ag->addWidget(field(T("Calzado"), text[BoxShoe]), 1, 0);
    ag->addWidget(field(T("Body"), text[BoxBody]), 1, 1);
    ag->addWidget(field(T("Buzo"), text[BoxTracksuit]), 2, 0);
    ag->addWidget(field(T("Altura"), text[BoxHeight]), 2, 1);
    ag->addWidget(field(T("Peso"), text[BoxWeight]), 3, 0);
    ag->addWidget(field(T("Observaciones"), text[BoxRemarks]), 4, 0, 1, 2);
    Cate = new QGroupBox(T("Categoria a la que Pertenece el Atleta"));
    {
        auto* col = new QVBoxLayout(Cate);
        const auto box = [col](const char* caption) {
            auto* c = new QCheckBox(T(caption));
            col->addWidget(c);
            return c;
        };
        Sub_23 = box("Sub-23");
        may = box("Mayores");
        Juv = box("Juveniles");
        Men = box("Menores");
        Cad = box("Cadetes");
        Inf = box("Infantiles");
        Pre_Inf = box("Pre Infantiles");
    }
    Cate->setEnabled(false);
    ag->addWidget(Cate, 0, 2, 5, 1);

    Ficha = new QTabWidget;
    Ficha->addTab(personal, T("Datos Personales"));
    Ficha->addTab(search, T("Buscar"));
    Ficha->addTab(athletic, T("Datos Atléticos"));
    Ficha->setCurrentIndex(2);

    // Select and relay buttons above the tabs, the licence status below.
    CmdEle1 = new QPushButton(QStringLiteral("Seleccionar Atleta"));
    CmdEle1->setObjectName(QStringLiteral("CmdEle1"));
    auto* top = new QHBoxLayout;
    top->addWidget(CmdEle1);
    for (int i = 0; i < 8; ++i) {
        cmd_posta[i] = new QPushButton(QStringLiteral("Atl.%1").arg(i + 1));
        cmd_posta[i]->setVisible(false);
        top->addWidget(cmd_posta[i]);
    }
    top->addStretch();

    // The status is read whole, on as many lines as it takes; the service's answers show as
    // they come, never as markup.
    label_estado_api = new QLabel(QStringLiteral("-"));
    label_estado_api->setObjectName(QStringLiteral("label_estado_api"));
    label_estado_api->setTextFormat(Qt::PlainText);
    label_estado_api->setWordWrap(true);
    label_estado_api->setAlignment(Qt::AlignCenter);
    label_estado_api->setStyleSheet(QStringLiteral(
        "QLabel { font-weight: bold; color: rgb(128, 0, 0); background: rgb(224, 224, 224); "
        "padding: 2px; }"));
    {
        QFont bold = label_estado_api->font();
        bold.setBold(true);
        m_statusLines = m_statusHeight = QFontMetrics(bold).lineSpacing() * kStatusLines + 6;
        label_estado_api->setFixedHeight(m_statusLines);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Ficha, 1);
    layout->addWidget(label_estado_api);
}

void FormAtle::wire()
{
    for (int n = 0; n < kBoxCount; ++n) {
        if (auto* le = qobject_cast<QLineEdit*>(text[n])) {
            connect(le, &QLineEdit::textChanged, this, [this, n] { boxEdited(n); });
        } else {
            connect(static_cast<QPlainTextEdit*>(text[n]), &QPlainTextEdit::textChanged, this,
                    [this, n] { boxEdited(n); });
        }
        text[n]->installEventFilter(this);
    }
    // Leaving a box tidies and checks it; a menu bar or a menu taking the focus is no leaving
    // (a notice told there would run inside the menu's own event handling): the box is
    // judged when the focus goes on from the menus to another control. A command chosen
    // there checks what it needs, as when the mouse chooses it.
    m_judgedBoxes = new platform::BoxesBesideMenus(this);
    for (int n = 0; n < kBoxCount; ++n)
        m_judgedBoxes->add(text[n], [this, n] {
            leaveBox(n);
            return true;
        });
    connect(list_sex, &QComboBox::currentIndexChanged, this, [this] { boxEdited(kSexBox); });
    list_sex->installEventFilter(this);
    txtBus->installEventFilter(this);
    TxtDup->installEventFilter(this);
    shell::installKeyFilter(text[BoxName], shell::Entrada_Nombre);
    for (int n : {BoxDay, BoxYear, BoxMonth})
        shell::installKeyFilter(text[n], shell::Entrada_Numerica);

    platform::Recordset* rs = &list();
    connect(rs, &platform::Recordset::positionChanged, this, [this] { loadBoxes(); });
    connect(rs, &platform::Recordset::resetDone, this, [this] { loadBoxes(); });

    connect(CmdPrimero, &QAction::triggered, this, &FormAtle::CmdPrimero_Click);
    connect(cmdanterior, &QAction::triggered, this, &FormAtle::cmdanterior_Click);
    connect(cmdsiguiente, &QAction::triggered, this, &FormAtle::cmdsiguiente_Click);
    connect(CmdUltimo, &QAction::triggered, this, &FormAtle::CmdUltimo_Click);
    connect(CmdAgr, &QAction::triggered, this, &FormAtle::Rut_Agr_Atl);
    connect(CmdEli, &QAction::triggered, this, &FormAtle::CmdEli_Click);
    connect(CmdMod, &QAction::triggered, this, &FormAtle::Rut_Mod_Atleta);
    connect(CmdGua, &QAction::triggered, this, &FormAtle::CmdGua_Click);
    connect(CmdCan, &QAction::triggered, this, &FormAtle::CmdCan_Click);
    connect(CmdRep, &QAction::triggered, this, [this] {
        shell::FormMen().AuxPos = 5;
        runRegistered(QStringLiteral("FormAtle.CmdRep"));
    });
    connect(CmdDet, &QAction::triggered, this,
            [this] { runRegistered(QStringLiteral("FormAtle.CmdDet")); });
    connect(CmdGraest, &QAction::triggered, this,
            [this] { runRegistered(QStringLiteral("FormAtle.CmdGraest")); });
    connect(CmdCre, &QAction::triggered, this,
            [this] { runRegistered(QStringLiteral("FormAtle.CmdCre")); });
    connect(CmdEle, &QAction::triggered, this, [this] {
        if (list().RecordCount() > 0)
            CmdEle1->click();
    });
    connect(info_licencias, &QAction::triggered, this, &FormAtle::info_licencias_Click);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Atletas")); });

    connect(CmdEle1, &QPushButton::clicked, this, &FormAtle::Rut_Sel_Atl);
    CmdEle1->installEventFilter(this);
    connect(CmdNumAtl, &QPushButton::clicked, this, [this] {
        CampoSigl = 10;
        Cam_Sigl();
    });
    for (int i = 0; i < 8; ++i)
        connect(cmd_posta[i], &QPushButton::clicked, this, [this, i] { positionClicked(i + 1); });
    connect(CmdBus, &QPushButton::clicked, this, &FormAtle::CmdBus_Click);
    m_searchPause = new QTimer(this);
    m_searchPause->setSingleShot(true);
    m_searchPause->setInterval(kSearchPauseMs);
    connect(txtBus, &QLineEdit::textEdited, m_searchPause, qOverload<>(&QTimer::start));
    connect(m_searchPause, &QTimer::timeout, this, &FormAtle::typingPaused);
    // Enter is a key like the others: it searches at once what the pause would.
    connect(txtBus, &QLineEdit::returnPressed, this, [this] {
        m_searchPause->stop();
        typingPaused();
    });
    m_statusDelay = new QTimer(this);
    m_statusDelay->setSingleShot(true);
    m_statusDelay->setInterval(0);
    connect(m_statusDelay, &QTimer::timeout, this, &FormAtle::askLicenceStatus);
    for (int i = 0; i < CmdAlf.size(); ++i)
        connect(CmdAlf[i], &QPushButton::clicked, this, [this, i] { CmdAlf_Click(i); });
    connect(CmdCons, &QPushButton::clicked, this, &FormAtle::CmdCons_Click);
    connect(cmdEstadoLicencia, &QPushButton::clicked, this, &FormAtle::cmdEstadoLicencia_Click);
    connect(CmdDniAut, &QPushButton::clicked, this, &FormAtle::CmdDniAut_Click);
    connect(CmdEnv, &QPushButton::clicked, this, &FormAtle::CmdEnv_Click);
    const std::pair<QPushButton*, int> pickers[] = {{CmdClub, BoxClub},
                                                    {CmdAso, BoxAssociation},
                                                    {CmdFedPro, BoxProvincialFederation},
                                                    {CmdFedNac, BoxNationalFederation},
                                                    {CmdPai, BoxCountry},
                                                    {CmdLoc, BoxLocality},
                                                    {CmdPro, BoxProvince},
                                                    {CmdCp, BoxPostalCode},
                                                    {CmdEnt, BoxCoach}};
    for (const auto& [button, box] : pickers)
        connect(button, &QPushButton::clicked, this, [this, box = box] { pickCode(box); });
    connect(CmdExa, &QPushButton::clicked, this,
            [this] { runRegistered(QStringLiteral("FormAtle.CmdExa")); });
    connect(CmdWeb, &QPushButton::clicked, this,
            [this] { runRegistered(QStringLiteral("FormAtle.CmdWeb")); });
    connect(CmdEliFot, &QPushButton::clicked, this,
            [this] { runRegistered(QStringLiteral("FormAtle.CmdEliFot")); });
    Fotografia->installEventFilter(this);

    connect(Tabla, &QTableView::clicked, this, &FormAtle::gridRowClicked);
    connect(Tabla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (Tabla->hasFocus()) // the user moved with the keyboard
            gridRowClicked();
    });
    connect(Tabla, &QTableView::doubleClicked, this, [this] {
        if (!boxText(BoxKey).isEmpty())
            TxtDup->setText(boxText(BoxKey));
    });
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FormAtle::headerClicked);
}

// ---- Boxes bound to the list's current row ----

QString FormAtle::boxText(int box) const
{
    if (box == kSexBox)
        return list_sex->currentText();
    if (auto* le = qobject_cast<QLineEdit*>(text[box]))
        return le->text();
    return static_cast<QPlainTextEdit*>(text[box])->toPlainText();
}

void FormAtle::setBoxText(int box, const QString& value)
{
    if (box == kSexBox) {
        list_sex->setCurrentIndex(list_sex->findText(value));
        return;
    }
    if (auto* le = qobject_cast<QLineEdit*>(text[box]))
        le->setText(value);
    else
        static_cast<QPlainTextEdit*>(text[box])->setPlainText(value);
}

void FormAtle::loadBoxes()
{
    const platform::Recordset& rs = list();
    const bool has = rs.currentRow() >= 0;
    m_loadingBoxes = true;
    for (int n = 0; n < kBoxCount; ++n)
        setBoxText(n, has ? rs.value(boxColumn(n)).toString() : QString());
    setBoxText(kSexBox, has ? rs.value(QStringLiteral("sexo")).toString() : QString());
    m_loadingBoxes = false;
}

// What is typed into a box, or written by code, becomes the row's pending change; the
// row is stored by the save or when the list moves to another row.
void FormAtle::boxEdited(int box)
{
    if (m_loadingBoxes || !hasCurrentAthlete())
        return;
    const QString column = box == kSexBox ? QStringLiteral("sexo") : boxColumn(box);
    const QString value = boxText(box);
    if (list().value(column).toString() != value)
        list().setValue(column, value);
}

int FormAtle::boxOf(QObject* watched) const
{
    for (int n = 0; n < kBoxCount; ++n)
        if (text[n] == watched)
            return n;
    return -1;
}

void FormAtle::focusBox(int box)
{
    QWidget* w = box == kSexBox ? static_cast<QWidget*>(list_sex) : text[box];
    for (int t = 0; t < Ficha->count(); ++t)
        if (Ficha->widget(t)->isAncestorOf(w))
            Ficha->setCurrentIndex(t);
    w->setFocus();
    if (auto* le = qobject_cast<QLineEdit*>(w))
        le->selectAll();
}

void FormAtle::focusOpeningBox()
{
    if (entriesImporting())
        return;
    QWidget* page = Ficha->currentWidget();
    const auto takesTyping = [this, page](QWidget* w) {
        if (!page->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(this) ||
            !(w->focusPolicy() & Qt::TabFocus))
            return false;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            return !line->isReadOnly();
        return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w);
    };
    if (takesTyping(txtBus)) {
        txtBus->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The tab order, from the tab's page round the window once.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (takesTyping(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool FormAtle::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // During a spreadsheet import the search moves the focus onto the select button
        // when it finds the athlete: that is the pick.
        if (watched == CmdEle1 && entriesImporting() && CmdEle1->isEnabled())
            QTimer::singleShot(0, this, &FormAtle::Rut_Sel_Atl);
        // Entering a box selects its whole text, so that typing replaces it.
        if (auto* le = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, le, &QLineEdit::selectAll);
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(watched))
            QTimer::singleShot(0, pe, &QPlainTextEdit::selectAll);
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Fotografia && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Fotografia_Click();
        break;
    case QEvent::MouseButtonDblClick:
        if (const int box = boxOf(watched); box >= 0)
            doubleClickBox(box);
        break;
    case QEvent::KeyPress:
        // The sex is chosen by the letter of its item or from the list; other characters
        // are refused, and Tab and the other control keys still work.
        if (watched == list_sex && shell::typesCharacter(*static_cast<QKeyEvent*>(event))) {
            // The first item whose text begins with the letter, letter case aside.
            const int item =
                list_sex->findText(static_cast<QKeyEvent*>(event)->text(), Qt::MatchStartsWith);
            if (item >= 0)
                list_sex->setCurrentIndex(item);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void FormAtle::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Leaving a box tidies its case and checks the birth date; a refused date keeps the focus.
void FormAtle::leaveBox(int box)
{
    if (m_checkingBox || !text[box]->isEnabled() || box == BoxKey || box == BoxPhoto)
        return;
    const QString typed = boxText(box);
    const QString tidy = applyCaseRule(box, typed);
    if (tidy != typed) {
        setBoxText(box, tidy);
        if (auto* le = qobject_cast<QLineEdit*>(text[box]))
            le->end(false);
    }
    if (const auto error =
            birthDateError(box, boxText(box), platform::seams::now().date().year())) {
        m_checkingBox = true;
        shell::notice(*error);
        m_checkingBox = false;
        focusBox(box);
    }
    if (box == BoxYear)
        Rut_Categ();
}

void FormAtle::doubleClickBox(int box)
{
    const bool editable = box != BoxKey && box != BoxPhoto && text[box]->isEnabled();
    if (editable && shell::FormMen().AuxAtl == 4) {
        setBoxText(box, platform::upperCased(boxText(box)));
        if (isTeamCodeBox(box)) {
            CampoSigl = box;
            Cam_Sigl();
        }
    }
    if (box == BoxKey)
        TxtDup->setText(boxText(BoxKey));
}

// ---- Menu states ----

void FormAtle::runRegistered(const QString& name)
{
    if (const shell::Action open = shell::menuAction(name))
        open();
}

void FormAtle::enableMenu(QAction* action, bool on)
{
    // The openers of windows that other folders provide stay off until they exist.
    QString registered;
    if (action == CmdRep)
        registered = QStringLiteral("FormAtle.CmdRep");
    else if (action == CmdDet)
        registered = QStringLiteral("FormAtle.CmdDet");
    else if (action == CmdGraest)
        registered = QStringLiteral("FormAtle.CmdGraest");
    else if (action == CmdCre)
        registered = QStringLiteral("FormAtle.CmdCre");
    if (!registered.isEmpty() && !shell::menuAction(registered))
        on = false;
    action->setEnabled(on);
}

void FormAtle::setNavigation(bool backward, bool forward)
{
    CmdPrimero->setEnabled(backward);
    cmdanterior->setEnabled(backward);
    cmdsiguiente->setEnabled(forward);
    CmdUltimo->setEnabled(forward);
}

// While an athlete is added or modified nothing may load another athlete under the
// typed values: the save would store them over him.
void FormAtle::setSearchPathsEnabled(bool on)
{
    if (!on)
        m_searchPause->stop();
    for (QWidget* w : {static_cast<QWidget*>(Tabla), static_cast<QWidget*>(txtBus),
                       static_cast<QWidget*>(CmdBus)})
        w->setEnabled(on);
    for (QPushButton* letter : CmdAlf)
        letter->setEnabled(on);
}

void FormAtle::setEditingState()
{
    m_editing = true;
    for (int n = 1; n < kBoxCount; ++n)
        text[n]->setEnabled(n != BoxPhoto);
    list_sex->setEnabled(true);
    setSearchPathsEnabled(false);
    CmdGua->setEnabled(true);
    CmdCan->setEnabled(true);
    for (QAction* a :
         {CmdAgr, CmdMod, CmdEli, CmdRep, CmdDet, CmdGraest, CmdCre, CmdEle, info_licencias})
        a->setEnabled(false);
    setNavigation(false, false);
    for (QPushButton* b : {CmdDniAut, CmdClub, CmdAso, CmdFedPro, CmdFedNac, CmdPai, CmdLoc, CmdPro,
                           CmdCp, CmdEnt, CmdExa, CmdWeb, CmdEliFot})
        b->setEnabled(true);
    for (QPushButton* b : {CmdCons, CmdEle1, CmdEnv})
        b->setEnabled(false);
}

void FormAtle::Rut_Modo_Consulta()
{
    m_editing = false;
    if (m_fillCall) // nothing is being edited that its answer could fill
        m_fillCall->cancel();
    setSearchPathsEnabled(true);
    for (int n = 1; n < kBoxCount; ++n)
        text[n]->setEnabled(false);
    list_sex->setEnabled(false);
    for (QPushButton* b : {CmdEnt, CmdPro, CmdLoc, CmdCp, CmdClub, CmdAso, CmdFedPro, CmdFedNac,
                           CmdPai, CmdExa, CmdWeb, CmdEliFot, CmdDniAut})
        b->setEnabled(false);
    for (QAction* a : {CmdGua, CmdCan, CmdEle})
        a->setEnabled(false);
    for (QAction* a : {CmdCre, info_licencias, CmdAgr, CmdEli, CmdRep, CmdMod, CmdDet})
        enableMenu(a, true);
    for (QPushButton* b : {CmdEle1, CmdCons, CmdEnv})
        b->setEnabled(true);
    applyEntryEditLocks();
}

void FormAtle::Rut_desa_botones_buscar()
{
    if (list().RecordCount() == 0) {
        CmdAgr->setEnabled(true);
        for (QAction* a :
             {CmdEli, CmdRep, CmdGua, CmdCan, CmdMod, CmdDet, CmdGraest, CmdCre, info_licencias})
            a->setEnabled(false);
        setNavigation(false, false);
        cmdEstadoLicencia->setEnabled(false);
        return;
    }
    list().MoveFirst();
    for (QAction* a : {CmdEli, CmdAgr, CmdRep, CmdMod, CmdDet, CmdGraest, CmdCre, info_licencias})
        enableMenu(a, true);
    setNavigation(false, true);
    cmdEstadoLicencia->setEnabled(true);
}

void FormAtle::Rut_ver_campos()
{
    listEmptyFlag = list().isEOF() ? 1 : 0;
}

// ---- Showing the record ----

void FormAtle::Movi_Reg()
{
    QString caption = T("Atletas");
    const platform::Recordset& rs = list();
    if (rs.RecordCount() > 0)
        caption += u' ' + withSign(rs.AbsolutePosition()) + u'/' + withSign(rs.RecordCount());
    setWindowTitle(caption);
    cmdEstadoLicencia_Click();
}

void FormAtle::showRecord()
{
    Movi_Reg();
    Rut_Categ();
    Existe_Foto();
}

// ---- Navigation ----

void FormAtle::CmdPrimero_Click()
{
    setNavigation(false, true);
    list().MoveFirst();
    showRecord();
}

void FormAtle::CmdUltimo_Click()
{
    setNavigation(true, false);
    list().MoveLast();
    showRecord();
}

void FormAtle::cmdsiguiente_Click()
{
    platform::Recordset& rs = list();
    rs.MoveNext();
    if (rs.isEOF()) {
        setNavigation(true, false);
        rs.MoveLast();
    } else {
        setNavigation(true, true);
        rs.MoveNext(); // look one further ahead
        if (rs.isEOF())
            setNavigation(true, false);
        rs.MovePrevious();
    }
    showRecord();
}

void FormAtle::cmdanterior_Click()
{
    platform::Recordset& rs = list();
    rs.MovePrevious();
    if (rs.isBOF()) {
        setNavigation(false, true);
        rs.MoveFirst();
    } else {
        setNavigation(true, true);
        rs.MovePrevious(); // look one further back
        if (rs.isBOF())
            setNavigation(false, true);
        rs.MoveNext();
    }
    showRecord();
}

// ---- Searching ----

void FormAtle::queryList(const ListQuery& q)
{
    Atleta->query(q.sql, q.params);
}

void FormAtle::listAthletes(const ListQuery& query)
{
    queryList(query);
    showRecord();
    Rut_desa_botones_buscar();
}

void FormAtle::CmdAlf_Click(int index)
{
    // The refresh runs the letter's query: running it here as well would read the list twice.
    const ListQuery letter = alphabetQuery(alphabetCaptions().value(index));
    Atleta->setRecordSource(letter.sql, letter.params);
    Rut_Ref_Bus();
}

void FormAtle::Rut_Ref_Bus()
{
    Atleta->Refresh();
    if (list().RecordCount() == 0)
        queryList(emptyListQuery());
    showRecord();
    Rut_desa_botones_buscar();
}

void FormAtle::CmdBus_Click()
{
    if (!entriesImporting()) {
        if (!txtBus->text().isEmpty())
            Rut_Bus_Col();
        else
            queryList(emptyListQuery());
        showRecord();
        Rut_desa_botones_buscar();
        Tabla->viewport()->update();
    } else if (!txtBus->text().isEmpty()) {
        Rut_Bus_Col();
    }
}

// Typing searches once the box holds more than four characters, when the typing pauses:
// one search (and one licence question) for a burst of keys, not one per key.
void FormAtle::typingPaused()
{
    if (txtBus->isEnabled() && txtBus->text().size() > 4 && !entriesImporting())
        CmdBus_Click();
}

void FormAtle::Rut_Bus_Col()
{
    queryList(columnSearchQuery(ColBus, txtBus->text()));
    if (list().RecordCount() == 0) {
        if (entriesImporting()) {
            Rut_Agr_Atl();
            Ficha->setCurrentIndex(0);
        } else {
            queryList(emptyListQuery());
            ColBus = kColumnNombre;
            buscar_por->setText(shell::columnCaption(atletaColumns()[kColumnNombre]));
            showRecord();
            Rut_desa_botones_buscar();
        }
    }
    cmdEstadoLicencia_Click();
}

void FormAtle::headerClicked(int column)
{
    if (column < 0 || column >= kColumnCount)
        return;
    if (list().RecordCount() > 0)
        list().setSort(atletaColumns()[column] + QStringLiteral(" ASC"));
    ColBus = column;
    txtBus->setToolTip(atletaColumns()[column]);
    buscar_por->setText(shell::columnCaption(atletaColumns()[column]));
}

void FormAtle::gridRowClicked()
{
    if (!hasCurrentAthlete())
        return;
    showRecord();
    Rut_ver_campos();
    if (CmdEle1->isVisible())
        CmdEle1->setFocus();
}

} // namespace athletes
