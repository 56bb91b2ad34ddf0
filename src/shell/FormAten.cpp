#include "shell/FormAten.h"

#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

namespace shell {

FormAten::FormAten(QWidget* parent) : QDialog(parent)
{
    using platform::twips;
    setWindowTitle(Rut_Traducir_Texto(QString::fromUtf8("Atención")));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QStringLiteral("FormAten { background-color: rgb(224, 224, 224); }"));

    // The answers are menu-bar items, not buttons: nothing in the box takes the focus,
    // so Enter cannot answer by accident.
    auto* bar = new QMenuBar(this);
    CmdAceMen =
        platform::addNamedAction(bar, "CmdAceMen", Rut_Traducir_Texto(QStringLiteral("Aceptar")));
    cmdCerMen = platform::addNamedAction(bar, "cmdCerMen",
                                         Rut_Traducir_Texto(QStringLiteral("Cancelar/Cerrar")));
    connect(CmdAceMen, &QAction::triggered, this, &FormAten::answerAccept);
    connect(cmdCerMen, &QAction::triggered, this, &FormAten::reject);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    separator->setLineWidth(2);

    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    Image1->setAlignment(Qt::AlignTop);

    Men = new QLabel(QStringLiteral("----"), this);
    Men->setObjectName(QStringLiteral("Men"));
    Men->setWordWrap(true);
    Men->setFont(QFont(QStringLiteral("Tahoma"), 9, QFont::Bold));
    Men->setMinimumSize(twips(5475), twips(1000));
    Men->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->addWidget(Image1);
    row->addWidget(Men, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(separator);
    layout->addLayout(row);
    setFocusPolicy(Qt::NoFocus);
}

void FormAten::setMen(const QString& text, const QString& detail)
{
    setMenFilled(text, {}, detail);
}

void FormAten::setMenFilled(const QString& key, const QStringList& values, const QString& detail)
{
    const QString shown = messageText(key, values);
    Men->setText(detail.isEmpty() ? shown : shown + u'\n' + detail);
}

QString FormAten::men() const
{
    return Men->text();
}

void FormAten::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // neither answers nor closes
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormAten::answerAccept()
{
    FormMen().AuxMenSen = 1;
    accept();
}

void FormAten::reject()
{
    // Before the main window exists the box leaves the answer alone.
    if (FormMen().loaded)
        FormMen().AuxMenSen = 0;
    QDialog::reject();
}

void notice(const QString& text, const QString& detail)
{
    noticeFilled(text, {}, detail);
}

void noticeFilled(const QString& key, const QStringList& values, const QString& detail)
{
    FormAten box;
    box.setMenFilled(key, values, detail);
    box.CmdAceMen->setVisible(false);
    // A plain notice answers "no" as soon as it shows.
    if (FormMen().loaded)
        FormMen().AuxMenSen = 0;
    platform::seams::execModal(box);
}

void notice(const FilledText& message, const QString& detail)
{
    noticeFilled(message.key, message.values, detail);
}

void noticeMade(const QString& made, const QString& detail)
{
    noticeFilled(QStringLiteral("%1"), {made}, detail);
}

bool question(const QString& text)
{
    return questionFilled(text, {});
}

bool questionFilled(const QString& key, const QStringList& values)
{
    FormAten box;
    box.setMenFilled(key, values);
    return platform::seams::execModal(box) == QDialog::Accepted;
}

} // namespace shell
