#include "signin/FormAce.h"

#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/Help.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace signin {

CreditsBox::CreditsBox(QWidget* parent) : QWidget(parent)
{
    setFixedSize(platform::twipsSize(8595, 2520));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
}

void CreditsBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area(0, scroll.top, width(), scroll.textHeight);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

FormAce::FormAce(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAce"));
    setWindowTitle(QStringLiteral("Acerca de"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);

    auto* bar = new QMenuBar(this);
    CmdEnv = platform::addNamedAction(bar, "CmdEnv", QStringLiteral("Contactar"));
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));

    picScroll = new CreditsBox(this);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(picScroll);

    // A frame when more than 30 ms have passed since the last one.
    scrollTimer = new QTimer(this);
    scrollTimer->setInterval(31);
    connect(scrollTimer, &QTimer::timeout, this, &FormAce::frame);
    connect(CmdEnv, &QAction::triggered, this, &FormAce::Contactar);
    connect(CmdAyu, &QAction::triggered, this, [] { shell::openHelp(QStringLiteral("AcercaDe")); });
    shell::installEnterAsTab(this);
}

void FormAce::load()
{
    setWindowTitle(shell::Rut_Traducir_Texto(windowTitle()));
    for (QAction* a : {CmdEnv, CmdAyu})
        a->setText(shell::Rut_Traducir_Texto(a->text()));
}

void FormAce::Rut_Des_Tex()
{
    picScroll->text = creditsText(shell::mod().Idioma_Actual);
    const QString lines =
        QString(picScroll->text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    picScroll->scroll.boxHeight = picScroll->height();
    picScroll->scroll.textHeight = picScroll->fontMetrics()
                                       .boundingRect(QRect(0, 0, picScroll->width(), 0),
                                                     Qt::AlignHCenter | Qt::TextWordWrap, lines)
                                       .height();
    picScroll->scroll.restart();
    picScroll->update();
    scrollTimer->start();
}

void FormAce::frame()
{
    picScroll->scroll.step();
    picScroll->update();
}

void FormAce::Contactar()
{
    platform::seams::urlOpener().open(QUrl(QStringLiteral("mailto:") + supportAddress()));
}

bool FormAce::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Rut_Des_Tex();
    return QDialog::event(event);
}

void FormAce::hideEvent(QHideEvent* event)
{
    scrollTimer->stop();
    QDialog::hideEvent(event);
}

} // namespace signin
