#include "shell/FormAyu.h"

#include "platform/LineFile.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormMenState.h"
#include "shell/HelpTopics.h"
#include "shell/Translation.h"

#include <QAbstractListModel>
#include <QAction>
#include <QFrame>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>
#include <QVBoxLayout>

namespace shell {
namespace {

// The lines of a list as the viewer shows them: each read from its file when it is painted,
// all as wide as the longest (so that the view needs to measure none of the others).
class LinesModel : public QAbstractListModel {
public:
    LinesModel(const platform::LineFile& lines, const QFont& font, QObject* parent)
        : QAbstractListModel(parent), m_lines(lines)
    {
        const QFontMetrics metrics(font);
        m_size = QSize(metrics.horizontalAdvance(lines.at(lines.longest())) + metrics.maxWidth(),
                       metrics.height());
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lines.count());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return m_lines.at(index.row());
        if (role == Qt::SizeHintRole)
            return m_size;
        return {};
    }

private:
    const platform::LineFile& m_lines;
    QSize m_size;
};

} // namespace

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

    Lineas = new QListView(this);
    Lineas->setObjectName(QStringLiteral("Lineas"));
    Lineas->setFont(font);
    Lineas->setUniformItemSizes(true);
    Lineas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lineas->setTextElideMode(Qt::ElideNone);
    Lineas->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setContentsMargins(platform::twips(135), 0, platform::twips(135), platform::twips(135));
    layout->addWidget(Separador);
    layout->addWidget(Men, 1);
    layout->addWidget(Lineas, 1);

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
    if (m_lines) {
        printLines(printer);
        return;
    }
    printer.setPrintRange(Men->textCursor().hasSelection() ? QPrinter::Selection
                                                           : QPrinter::AllPages);
    Men->print(&printer);
}

void FormAyu::showLines(const platform::LineFile& lines)
{
    m_lines = &lines;
    Lineas->setModel(new LinesModel(lines, Lineas->font(), Lineas));
    Men->hide();
    Lineas->show();
    Lineas->setFocus();
}

// Line by line, page after page, each line read when it is printed.
void FormAyu::printLines(QPrinter& printer) const
{
    QPainter painter(&printer);
    painter.setFont(Men->font());
    const QFontMetrics metrics(painter.font(), &printer);
    const QRect page = painter.viewport();
    int top = 0;
    for (qsizetype i = 0; i < m_lines->count(); ++i) {
        if (top + metrics.height() > page.height()) {
            printer.newPage();
            top = 0;
        }
        painter.drawText(QRect(0, top, page.width(), metrics.height()),
                         Qt::AlignLeft | Qt::TextSingleLine,
                         metrics.elidedText(m_lines->at(i), Qt::ElideRight, page.width()));
        top += metrics.lineSpacing();
    }
}

void showLineViewer(const QString& caption, const platform::LineFile& lines, QWidget* parent)
{
    FormAyu viewer(parent);
    viewer.setWindowTitle(caption);
    viewer.showLines(lines);
    platform::seams::execModal(viewer);
}

} // namespace shell
