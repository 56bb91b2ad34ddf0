#include "maintenance/UploadAtTheEnd.h"

#include "maintenance/TransferStatus.h"
#include "platform/net/TransferControl.h"
#include "platform/seams/Seams.h"
#include "platform/text/Mnemonics.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace maintenance {
namespace {

QLabel* messageLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Men"));
    label->setWordWrap(true);
    label->setMinimumWidth(380);
    return label;
}

// Until the upload's end has come: its last state's handlers (a notice of how it ended) run
// inside the loop that receives it. A wait for the control to be free could wait for a
// handler under this one.
void waitForItsEnd(const platform::TransferControl& control)
{
    QEventLoop loop;
    while (control.underWay()) {
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace

UploadAtTheEndQuestion::UploadAtTheEndQuestion(const QString& name, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UploadAtTheEndQuestion"));
    setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Subida al servidor")));
    Men = messageLabel(this, shell::messageText(QString::fromUtf8("Se está subiendo %1 al "
                                                                  "servidor: ¿desea esperar a "
                                                                  "que termine o detener la "
                                                                  "subida?"),
                                                {name}));
    CmdEsperar = new QPushButton(shell::Rut_Traducir_Texto(QStringLiteral("Esperar")), this);
    CmdEsperar->setObjectName(QStringLiteral("CmdEsperar"));
    CmdDetener = new QPushButton(shell::Rut_Traducir_Texto(QStringLiteral("Detener")), this);
    CmdDetener->setObjectName(QStringLiteral("CmdDetener"));
    CmdEsperar->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdEsperar);
    buttons->addWidget(CmdDetener);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Men);
    layout->addLayout(buttons);
    connect(CmdEsperar, &QPushButton::clicked, this, [this] { done(Wait); });
    connect(CmdDetener, &QPushButton::clicked, this, [this] { done(Stop); });
    CmdEsperar->setFocus();
}

void UploadAtTheEndQuestion::reject()
{
    done(Wait);
}

UploadWaitWindow::UploadWaitWindow(platform::TransferControl& control, const QString& name,
                                   QWidget* parent)
    : QDialog(parent), m_control(control), m_name(name)
{
    setObjectName(QStringLiteral("UploadWaitWindow"));
    setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Subida al servidor")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Estado = messageLabel(
        this, shell::messageText(QStringLiteral("Esperando que termine la subida de %1"), {name}));
    Estado->setObjectName(QStringLiteral("Estado"));
    // Its Alt letter is put in as it is shown, in the desk's language.
    CmdDetener = new QPushButton(
        platform::withMnemonics({shell::Rut_Traducir_Texto(QStringLiteral("Detener"))})
            .constFirst(),
        this);
    CmdDetener->setObjectName(QStringLiteral("CmdDetener"));
    // A lone button would take the focus as the window opens, and Enter and Space with it.
    CmdDetener->setAutoDefault(false);
    CmdDetener->setDefault(false);
    CmdDetener->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Estado);
    layout->addWidget(CmdDetener, 0, Qt::AlignRight);
    connect(CmdDetener, &QPushButton::clicked, this, &UploadWaitWindow::stopUpload);
    // Its last state comes once the notice of a failure has been told.
    connect(&control, &platform::TransferControl::stateChanged, this, [this](int state) {
        if (state == platform::Failed || state == platform::Completed)
            accept();
    });
    if (control.stopping())
        showStopping();
}

void UploadWaitWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // An end that came before the window opened sends no state again. Closed from the
    // event loop: a window closed while it is being shown would leave its exec() waiting.
    if (!m_control.underWay())
        QTimer::singleShot(0, this, &QDialog::accept);
}

void UploadWaitWindow::stopUpload()
{
    m_control.stop();
    showStopping();
}

void UploadWaitWindow::showStopping()
{
    CmdDetener->setEnabled(false);
    Estado->setText(shell::messageText(QStringLiteral("Deteniendo la subida de %1"), {m_name}));
}

void settleUploadAtTheEnd()
{
    platform::TransferControl& control = Servidor();
    if (!control.underWay())
        return;
    const QString name = control.runningName();
    QWidget* parent = shell::FormMenWindow::loadedInstance();
    bool completed = false;
    const QMetaObject::Connection seen =
        QObject::connect(&control, &platform::TransferControl::stateChanged,
                         [&completed](int state) { completed = state == platform::Completed; });
    const auto forget = qScopeGuard([&seen] { QObject::disconnect(seen); });

    UploadAtTheEndQuestion question(name, parent);
    if (platform::seams::execModal(question) == UploadAtTheEndQuestion::Stop)
        control.stop();
    if (control.underWay()) {
        UploadWaitWindow waiting(control, name, parent);
        platform::seams::execModal(waiting);
    }
    waitForItsEnd(control);
    // One that left copies on the server has been told done already, with them.
    if (completed && uploadDoneWords(control.lastOutcome()).isEmpty())
        shell::noticeFilled(QStringLiteral("%1 se subió entero al servidor"), {name});
}

} // namespace maintenance
