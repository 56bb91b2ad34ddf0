#include "credentials/FormCapImg.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "credentials/CaptureSettings.h"
#include "credentials/CapturedPhoto.h"
#include "credentials/FrameSource.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/FormAten.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace credentials {
namespace {

// The live picture is shown at this size at most, whatever the camera's format.
constexpr QSize kLiveSize(320, 240);

QPixmap fitted(const QImage& picture, const QSize& size)
{
    return QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

FormCapImg::FormCapImg(athletes::FormAtle& athletes, std::unique_ptr<FrameSource> source,
                       QWidget* parent)
    : QDialog(parent), m_athletes(athletes), m_source(std::move(source))
{
    using platform::twips;
    setObjectName(QStringLiteral("FormCapImg"));
    setWindowTitle(QStringLiteral("Capturar Imagen de la Webcam"));
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMinMaxButtonsHint);
    setStyleSheet(QStringLiteral("#FormCapImg { background-color: rgb(224, 224, 224); }"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);

    auto* bar = new QMenuBar(this);
    QMenu* mnuControl = bar->addMenu(QStringLiteral("Configurar.."));
    mnuControl->setObjectName(QStringLiteral("mnuControl"));
    mnuFormat = platform::addNamedAction(mnuControl, "mnuFormat", QStringLiteral("Formato"),
                                         QKeySequence(QStringLiteral("Ctrl+F")));
    cmdayu = platform::addNamedAction(bar, "cmdayu", QStringLiteral("[Ayuda]"));

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Separador"));
    separator->setFrameShape(QFrame::HLine);
    separator->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    separator->setLineWidth(2);

    CamaraNombre = new QLabel(m_source->name());
    CamaraNombre->setObjectName(QStringLiteral("CamaraNombre"));
    CamaraNombre->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 128); color: white;"));
    Camara = new QLabel(m_source->name().isEmpty() ? QStringLiteral("No se encontró una cámara")
                                                   : QString());
    Camara->setObjectName(QStringLiteral("Camara"));
    Camara->setFixedSize(kLiveSize);
    Camara->setAlignment(Qt::AlignCenter);
    Camara->setStyleSheet(QStringLiteral("background-color: black; color: white;"));
    auto* live = new QFrame;
    live->setFrameShape(QFrame::Panel);
    live->setFrameShadow(QFrame::Raised);
    auto* liveColumn = new QVBoxLayout(live);
    liveColumn->setContentsMargins(2, 2, 2, 2);
    liveColumn->setSpacing(0);
    liveColumn->addWidget(CamaraNombre);
    liveColumn->addWidget(Camara);

    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(platform::twipsSize(2355, 1785));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setFrameShape(QFrame::Box);

    CmdCap = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                             QStringLiteral("Capturar Imagen"));
    CmdCap->setObjectName(QStringLiteral("CmdCap"));
    CmdCap->setMinimumSize(platform::twipsSize(1830, 540));
    QFont bold = CmdCap->font();
    bold.setBold(true);
    CmdCap->setFont(bold);
    CmdCap->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(live, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(Picture1, 0, 1, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(CmdCap, 1, 1, Qt::AlignBottom | Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(separator);
    layout->addLayout(grid);

    mnuFormat->setEnabled(m_source->formats().size() > 1);
    connect(mnuFormat, &QAction::triggered, this, &FormCapImg::mnuFormat_Click);
    connect(CmdCap, &QPushButton::clicked, this, &FormCapImg::CmdCap_Click);
    connect(m_source.get(), &FrameSource::frameArrived, this, &FormCapImg::frameArrived);

    Timer1 = new QTimer(this);
    const int interval = captureRefreshInterval();
    Timer1->setInterval(interval);
    connect(Timer1, &QTimer::timeout, this, &FormCapImg::Timer1_Timer);
    if (interval > 0) // 0: the still picture is never taken
        Timer1->start();

    setFixedSize(sizeHint());
}

FormCapImg::~FormCapImg() = default;

void FormCapImg::frameArrived(const QImage& frame)
{
    m_latest = frame;
    Camara->setPixmap(fitted(frame, Camara->size()));
}

void FormCapImg::Timer1_Timer()
{
    m_still = m_latest;
    if (m_still.isNull())
        Picture1->clear();
    else
        Picture1->setPixmap(fitted(m_still, Picture1->contentsRect().size()));
}

void FormCapImg::mnuFormat_Click()
{
    QInputDialog choice(this);
    choice.setWindowTitle(QStringLiteral("Formato"));
    choice.setLabelText(QStringLiteral("Formato de video de la cámara:"));
    choice.setComboBoxItems(m_source->formats());
    choice.setComboBoxEditable(false);
    if (m_source->currentFormat() >= 0)
        choice.setTextValue(m_source->formats().value(m_source->currentFormat()));
    if (platform::seams::execModal(choice) != QDialog::Accepted)
        return;
    const int index = static_cast<int>(m_source->formats().indexOf(choice.textValue()));
    if (index >= 0)
        m_source->setFormat(index);
}

void FormCapImg::CmdCap_Click()
{
    const CaptureOutcome outcome =
        saveCapturedPhoto(m_athletes.boxText(athletes::BoxDocument), m_still);
    if (!outcome.saved) {
        shell::notice(outcome.message);
        return;
    }
    m_athletes.setBoxText(athletes::BoxPhoto, outcome.photo);
    m_athletes.Existe_Foto();
    accept();
}

void takeWebcamPhoto(athletes::FormAtle& athletes)
{
    FormCapImg window(athletes, openFrameSource(), &athletes);
    platform::seams::execModal(window);
}

} // namespace credentials
