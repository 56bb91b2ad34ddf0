#include "shell/CancelWindow.h"

#include "shell/Translation.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <thread>

namespace shell {

CancelWindow::CancelWindow(QWidget* parent, const QString& objectName, const QString& title,
                           const QString& doing, Bar bar)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    Estado = new QLabel(doing, this);
    Estado->setObjectName(QStringLiteral("Estado"));
    Estado->setMinimumWidth(360);
    Estado->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Estado);
    if (bar == Bar::Shown) {
        Barra = new QProgressBar(this);
        Barra->setObjectName(QStringLiteral("Barra"));
        Barra->setRange(0, 0);
        layout->addWidget(Barra);
    }
    CmdCan = new QPushButton(Rut_Traducir_Texto(QStringLiteral("Cancelar")), this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    layout->addWidget(CmdCan, 0, Qt::AlignRight);
    connect(CmdCan, &QPushButton::clicked, this, [this] { requestCancel(); });
    CmdCan->setFocus();
}

void CancelWindow::tell(qint64 done, qint64 whole)
{
    if (Barra && whole > 0) {
        Barra->setRange(0, 100);
        Barra->setValue(static_cast<int>(done * 100 / whole));
    }
}

void CancelWindow::requestCancel()
{
    m_cancelRequested = true;
    CmdCan->setEnabled(false);
    Estado->setText(Rut_Traducir_Texto(QStringLiteral("Cancelando...")));
}

void CancelWindow::runBeside(const std::function<void()>& work)
{
    QEventLoop loop;
    show();
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    hide();
}

} // namespace shell
