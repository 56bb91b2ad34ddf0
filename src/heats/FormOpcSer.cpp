// "Armar Series": its controls, their handlers and the set-up by heat and event.
#include "heats/FormOpcSer.h"

#include "heats/Advance.h"
#include "heats/HeatCount.h"
#include "heats/HeatSheets.h"
#include "heats/QualifierDefaults.h"
#include "heats/ShownEvent.h"
#include "heats/WindowRules.h"
#include "platform/db/DataControl.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/TypingLimit.h"
#include "results/FormRes.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Help.h"
#include "shell/InputFilters.h"
#include "shell/Translation.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace heats {

using shell::Rut_Traducir_Texto;

namespace {

// A control named as the window's code knows it, with its caption.
template <typename Control> Control* named(QWidget* parent, const char* name, const char* caption)
{
    auto* c = new Control(QString::fromUtf8(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLineEdit* box(QWidget* parent, const char* name, const char* text, int maxLength)
{
    auto* b = new QLineEdit(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // The counts the window proposes from the stored rows go in whole.
    platform::limitTyping(b, maxLength);
    b->setAlignment(Qt::AlignCenter);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return b;
}

} // namespace

FormOpcSer::FormOpcSer(results::FormRes& results, QWidget* parent)
    : QDialog(parent), m_results(results)
{
    setObjectName(QStringLiteral("FormOpcSer"));
    setWindowTitle(QStringLiteral("Armar Series"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);
    build();
    wire();
    shell::installEnterAsTab(this);
    setFixedSize(sizeHint());
}

FormOpcSer::~FormOpcSer() = default;

void FormOpcSer::build()
{
    menuBar = new QMenuBar(this);
    Cmdgen1 = platform::addNamedAction(menuBar, "Cmdgen1", QStringLiteral("Generar"));
    CmdAyu = platform::addNamedAction(menuBar, "CmdAyu", QStringLiteral("[Ayuda]"));

    inverso = named<QCheckBox>(this, "inverso",
                               "Inverso [Disponible para Final por tiempo y Serie 1 y Serie 2]");
    CheSort = named<QCheckBox>(this, "CheSort", "Sorteo");
    ColAnd = named<QCheckBox>(this, "ColAnd", "Colocar andariveles");

    L8 = named<QGroupBox>(this, "L8", "Opciones");
    SegTie = named<QRadioButton>(L8, "SegTie", "Final por tiempo");
    SegSor = named<QRadioButton>(L8, "SegSor", "Sorteo");
    SegMar = named<QRadioButton>(L8, "SegMar", "Marca declarada");
    SegCab = named<QRadioButton>(L8, "SegCab", "Puesto obtenido");
    m_seeding = new QButtonGroup(this);
    auto* seeding = new QVBoxLayout(L8);
    for (QRadioButton* b : {SegTie, SegSor, SegMar, SegCab}) {
        m_seeding->addButton(b);
        seeding->addWidget(b);
    }

    L4 = named<QGroupBox>(this, "L4", "Armar series en");
    ForMa = named<QRadioButton>(L4, "ForMa", "Forma manual");
    ForAut = named<QRadioButton>(L4, "ForAut", "Forma automatica");
    ForMa->setChecked(true);
    m_mode = new QButtonGroup(this);
    auto* mode = new QVBoxLayout(L4);
    for (QRadioButton* b : {ForMa, ForAut}) {
        m_mode->addButton(b);
        mode->addWidget(b);
    }

    l1 = named<QLabel>(this, "l1", "Distribución de Andariveles");
    l2 = named<QLabel>(this, "l2", "Nº de andariveles");
    Num = box(this, "Num", "1", 2);
    Num->setVisible(false);
    Anda = box(this, "Anda", "8", 2);

    CuaFinal = named<QGroupBox>(this, "CuaFinal", "Pasan a la Siguiente Ronda");
    CuaFinal->setEnabled(false);
    TextTiem = box(CuaFinal, "TextTiem", "", 2);
    TextPue = box(CuaFinal, "TextPue", "", 12);
    OptionFinal = named<QRadioButton>(CuaFinal, "OptionFinal", "Final");
    OptionSemi = named<QRadioButton>(CuaFinal, "OptionSemi", "Semi Final");
    OptionFinal->setChecked(true);
    m_next = new QButtonGroup(this);
    m_next->addButton(OptionFinal);
    m_next->addButton(OptionSemi);
    LTiem = named<QLabel>(CuaFinal, "LTiem", "Marcas");
    LPue = named<QLabel>(CuaFinal, "LPue", "Puestos");
    auto* next = new QGridLayout(CuaFinal);
    next->addWidget(TextPue, 0, 0);
    next->addWidget(LPue, 0, 1);
    next->addWidget(OptionFinal, 0, 2);
    next->addWidget(TextTiem, 1, 0);
    next->addWidget(LTiem, 1, 1);
    next->addWidget(OptionSemi, 1, 2);
    next->setColumnStretch(1, 1);

    CmdGen = new QPushButton(QStringLiteral("Command1"), this);
    CmdGen->setObjectName(QStringLiteral("CmdGen"));
    CmdGen->setAutoDefault(false);
    CmdGen->setVisible(false);

    auto* boxes = new QGridLayout;
    boxes->addWidget(l1, 0, 0, 1, 3);
    boxes->addWidget(Anda, 1, 0);
    boxes->addWidget(Num, 1, 0);
    boxes->addWidget(l2, 1, 1);
    boxes->setColumnStretch(2, 1);
    auto* lanes = new QVBoxLayout;
    lanes->addLayout(boxes);
    lanes->addWidget(CheSort);
    lanes->addWidget(ColAnd);
    lanes->addStretch(1);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(L4);
    left->addLayout(lanes);
    top->addLayout(left);
    top->addWidget(L8);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(inverso);
    layout->addLayout(top);
    layout->addWidget(CuaFinal);
}

void FormOpcSer::wire()
{
    connect(CheSort, &QCheckBox::clicked, this, [this] { ColAnd->setChecked(true); });
    connect(ForMa, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            clearGroup(m_seeding);
    });
    connect(ForAut, &QRadioButton::toggled, this, [this](bool on) {
        if (on && SegMar->isEnabled())
            SegMar->setChecked(true);
    });
    for (QRadioButton* b : {SegTie, SegSor, SegMar, SegCab})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ForAut->setChecked(true);
        });
    connect(CmdGen, &QPushButton::clicked, this, [this] { Rut_CmdGen(); });
    connect(Cmdgen1, &QAction::triggered, CmdGen, &QPushButton::click);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("Series")); });
    // "Generar" prints the sheets it builds: it waits for them.
    Cmdgen1->setEnabled(static_cast<bool>(heatSheetPrinter()));

    for (QLineEdit* b : {Anda, Num, TextPue, TextTiem}) {
        shell::installKeyFilter(b, shell::Entrada_Numerica);
        b->installEventFilter(this);
    }
}

void FormOpcSer::clearGroup(QButtonGroup* group)
{
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

bool FormOpcSer::boxAccepted(QLineEdit* box)
{
    shell::FilledText refusal;
    const std::optional<int> n = boxNumber(box->text());
    if (box == Anda) {
        if (box->text().isEmpty())
            refusal = QString::fromUtf8("Debe ingresar un Nº de andariveles");
        else if (!n || *n == 0)
            refusal = QString::fromUtf8("El Nº de andariveles debe ser mayor que 0");
    } else if (box == Num) {
        if (box->text().isEmpty())
            refusal = QString::fromUtf8("Debe ingresar el nº de series a Armar");
        else if (!n || *n < 1 || *n > heatLimit(Round::Preliminary))
            refusal = {QString::fromUtf8("El nº de series debe estar entre 1 y %1"),
                       {QString::number(heatLimit(Round::Preliminary))}};
    }
    if (refusal.isEmpty())
        return true;
    shell::notice(refusal);
    return false;
}

bool FormOpcSer::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text (after the click that placed the caret).
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus())
                box->selectAll();
        });
    } else if (event->type() == QEvent::FocusOut && (box == Anda || box == Num)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!m_leaving && box->isEnabled() && box->isVisible() &&
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            m_leaving = true;
            if (!boxAccepted(box))
                QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
            m_leaving = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

HeatEvent FormOpcSer::heatEvent() const
{
    return shownHeatEvent(m_results);
}

std::optional<int> FormOpcSer::lanes() const
{
    if (Anda->text().isEmpty())
        return std::nullopt;
    return boxNumber(Anda->text()).value_or(0);
}

Round FormOpcSer::buildRound() const
{
    return OptionSemi->isChecked() ? Round::SemiFinal : Round::Preliminary;
}

std::optional<int> FormOpcSer::heatsOfRound(Round round)
{
    QString why;
    const auto held = heatsWithAthletes(heatEvent(), round, &why);
    if (!held) {
        shell::noticeFilled(QStringLiteral("No se pudieron leer las series: %1"), {why});
        return std::nullopt;
    }
    return static_cast<int>(held->size());
}

void FormOpcSer::load()
{
    TotSerFin = m_results.List_Ser->currentText();
    if (const std::optional<Round> round = roundOfHeat(TotSerFin)) {
        CuaFinal->setEnabled(true);
        ForAut->setChecked(true);
        L8->setEnabled(false);
        clearGroup(m_seeding);
        for (QRadioButton* b : {SegMar, SegCab, SegSor, SegTie})
            b->setEnabled(false);
        if (*round == Round::SemiFinal) {
            OptionFinal->setChecked(true);
            OptionFinal->setEnabled(false);
            OptionSemi->setEnabled(false);
        }
        Rut_Def_Cla(*round);
    } else {
        CuaFinal->setEnabled(false);
        clearGroup(m_next);
        TextPue->clear();
        TextTiem->clear();
    }
    Rut_Txt_And();
    Rut_Traducir();
    setFixedSize(sizeHint());
}

void FormOpcSer::Rut_Def_Cla(Round round)
{
    // The round's size is the number of its heats that hold athletes, whichever heat
    // the window was opened on.
    const std::optional<int> heats = heatsOfRound(round);
    if (!heats)
        return;
    const auto counts = qualifierDefaults(m_results.List_pru->currentText(),
                                          heatLabel(round, *heats), OptionFinal->isChecked());
    if (!counts)
        return;
    TextPue->setText(QString::number(counts->places));
    TextTiem->setText(QString::number(counts->marks));
}

int FormOpcSer::entrantsShown()
{
    const auto entrants = heatEntrants(heatEvent(), m_results.List_Ser->currentText());
    return entrants ? static_cast<int>(entrants->size())
                    : m_results.Datos->recordset().RecordCount();
}

void FormOpcSer::Rut_Txt_And()
{
    TotSer = QStringLiteral("1");
    const QString event = m_results.List_pru->currentText();
    if (offersLanes(event)) {
        ColAnd->setVisible(true);
        CheSort->setVisible(true);
        return;
    }
    ColAnd->setVisible(false);
    CheSort->setVisible(false);
    const int entrants = entrantsShown();
    TotPar = QString::number(entrants);
    if (const std::optional<int> heats = defaultHeatCount(event, entrants))
        Num->setText(QString::number(*heats));
    Anda->setEnabled(false);
    Anda->clear();
    Anda->setVisible(false);
    setWindowTitle(QStringLiteral("Series preliminares"));
    l2->setText(QString::fromUtf8("Nº de series"));
    L4->setTitle(QString::fromUtf8("Clasificación"));
    Num->setVisible(true);
    l1->setText(QString::fromUtf8("Nº de series a crear"));
    const QString heat = m_results.List_Ser->currentText();
    if (heat != kFinalA && heatsFollowRound(event)) {
        l1->clear();
        l2->clear();
        Num->setVisible(false);
        if (const std::optional<Round> round = roundOfHeat(heat))
            if (const std::optional<int> heats = heatsOfRound(*round))
                Num->setText(QString::number(*heats));
    }
    if (fieldEventType(heatEvent().eventType)) {
        SegTie->setText(QStringLiteral("Serie 1 y serie 2"));
        SegCab->setEnabled(false);
    }
}

void FormOpcSer::Rut_Traducir()
{
    const auto text = [](auto* item) { item->setText(Rut_Traducir_Texto(item->text())); };
    const auto title = [](QGroupBox* f) { f->setTitle(Rut_Traducir_Texto(f->title())); };
    text(CheSort);
    text(CmdAyu);
    title(CuaFinal);
    text(OptionFinal);
    text(OptionSemi);
    text(LPue);
    text(LTiem);
    text(Cmdgen1);
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    title(L4);
    text(ForMa);
    text(ForAut);
    title(L8);
    for (QRadioButton* b : {SegMar, SegCab, SegSor, SegTie})
        text(b);
    text(l1);
    text(l2);
    text(ColAnd);
    text(inverso);
}

} // namespace heats
