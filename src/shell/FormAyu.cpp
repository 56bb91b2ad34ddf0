#include "shell/FormAyu.h"

#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormMenState.h"
#include "shell/HelpTopics.h"
#include "shell/Translation.h"

#include <QAction>
#include <QFrame>
#include <QMenuBar>
#include <QPrinter>
#include <QTextEdit>
#include <QVBoxLayout>

namespace shell {

FormAyu::FormAyu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAyu"));
    setWindowTitle(QStringLiteral("Ayuda"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setFixedSize(platform::twipsSize(9765, 6165));
    setStyleSheet(QStringLiteral("FormAyu { background-color: rgb(224, 224, 224); }"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    auto* bar = new QMenuBar(this);
    CmdImp = platform::addNamedAction(bar, "CmdImp", QStringLiteral("Imprimir"));
    connect(CmdImp, &QAction::triggered, this, &FormAyu::print);

    Separador = new QFrame(this);
    Separador->setObjectName(QStringLiteral("Separador"));
    Separador->setFrameShape(QFrame::HLine);
    Separador->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Separador->setLineWidth(2);

    // Read-only: the window keeps nothing typed, but text can still be selected to print.
    Men = new QTextEdit(this);
    Men->setObjectName(QStringLiteral("Men"));
    Men->setReadOnly(true);
    Men->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Men->setFont(font);
    Men->setLineWrapMode(QTextEdit::WidgetWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setContentsMargins(platform::twips(135), 0, platform::twips(135), platform::twips(135));
    layout->addWidget(Separador);
    layout->addWidget(Men, 1);

    installEnterAsTab(this);
    load();
}

void FormAyu::load()
{
    m_text.clear();
    Men->clear();
    if (const HelpTopic* topic = findHelpTopic(FormMen().AuxAyu)) {
        setWindowTitle(topic->caption);
        m_text = helpText(*topic);
        Men->setPlainText(m_text);
    }
    Rut_Traducir();
}

void FormAyu::Rut_Traducir()
{
    CmdImp->setText(Rut_Traducir_Texto(CmdImp->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
}

void FormAyu::print()
{
    QPrinter printer;
    if (!platform::seams::printerDialog().choosePrinter(printer, this))
        return;
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPrintRange(Men->textCursor().hasSelection() ? QPrinter::Selection
                                                           : QPrinter::AllPages);
    Men->print(&printer);
}

void showTextViewer(const QString& caption, const QString& text, QWidget* parent)
{
    FormAyu viewer(parent);
    viewer.setWindowTitle(caption);
    viewer.Men->setPlainText(text);
    platform::seams::execModal(viewer);
}

} // namespace shell
