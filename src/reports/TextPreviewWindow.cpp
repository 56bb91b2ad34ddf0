#include "reports/TextPreviewWindow.h"

#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/Logo.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace reports {

TextPreviewWindow::TextPreviewWindow(const TextReport& report, QList<TextReportPage> pages,
                                     QWidget* parent)
    : QDialog(parent), m_pages(std::move(pages))
{
    setObjectName(QStringLiteral("RepRep"));
    setWindowTitle(QStringLiteral("Visor de Texto"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(platform::twipsSize(12000, 9000));

    auto* bar = new QMenuBar(this);
    CmdAnt = platform::addNamedAction(bar, "CmdAnt", QStringLiteral("<"),
                                      QKeySequence::MoveToPreviousPage);
    CmdSig =
        platform::addNamedAction(bar, "CmdSig", QStringLiteral(">"), QKeySequence::MoveToNextPage);
    CmdCer = platform::addNamedAction(bar, "CmdCer", QStringLiteral("Cerrar"));

    const QSize logoSize = platform::twipsSize(1134, 907);
    logo = new QLabel(this);
    logo->setFixedSize(logoSize);
    logo->setPixmap(shell::logoPicture(report.logoFile, logoSize));
    Titulo = new QLabel(report.title, this);
    Titulo->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Arial"), 10, QFont::Bold);
    titleFont.setItalic(true);
    Titulo->setFont(titleFont);
    auto* header = new QHBoxLayout;
    header->addWidget(logo);
    header->addWidget(Titulo, 1);

    Txt = new QLabel(this);
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setTextFormat(Qt::PlainText);
    Txt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(8.25);
    courier.setBold(true);
    Txt->setFont(courier);

    Pagina = new QLabel(this);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(header);
    Pagina_Area = new QScrollArea(this);
    Pagina_Area->setWidget(Txt);
    Pagina_Area->setWidgetResizable(true);
    Pagina_Area->setBackgroundRole(QPalette::Base);
    layout->addWidget(Pagina_Area, 1);
    layout->addWidget(Pagina);

    connect(CmdAnt, &QAction::triggered, this, [this] { showPage(m_page - 1); });
    connect(CmdSig, &QAction::triggered, this, [this] { showPage(m_page + 1); });
    connect(CmdCer, &QAction::triggered, this, &QDialog::accept);
    showPage(0);
}

void TextPreviewWindow::showPage(int index)
{
    m_page = qBound(0, index, int(m_pages.size()) - 1);
    const TextReportPage& page = m_pages.at(m_page);
    Txt->setText(page.lines.join(u'\n'));
    Pagina->setText(page.footer());
    CmdAnt->setEnabled(m_page > 0);
    CmdSig->setEnabled(m_page + 1 < m_pages.size());
}

void showTextPreviewWindow(const TextReport& report, const QList<TextReportPage>& pages)
{
    TextPreviewWindow window(report, pages, QApplication::activeWindow());
    platform::seams::execModal(window);
}

} // namespace reports
