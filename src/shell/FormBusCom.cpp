#include "shell/FormBusCom.h"

#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/Help.h"
#include "shell/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace shell {

FormBusCom::FormBusCom(QComboBox* spanishList, QComboBox* translatedList, QWidget* parent)
    : QDialog(parent),
      m_list(translatedList && !isSpanishInterface() ? translatedList : spanishList)
{
    setObjectName(QStringLiteral("FormBusCom"));
    setWindowTitle(QStringLiteral("Datos A Buscar"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint & ~Qt::WindowContextHelpButtonHint);
    setFixedWidth(platform::twips(3885));

    auto* bar = new QMenuBar(this);
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));
    connect(CmdAyu, &QAction::triggered, this, [] { openHelp(QStringLiteral("BuscarListas")); });

    Buscar = new QLineEdit(this);
    Buscar->setObjectName(QStringLiteral("Buscar"));
    Buscar->setMaxLength(40);
    Buscar->setToolTip(
        QStringLiteral("Ingrese la Cadena a buscar- para Salir Presione la Tecla TAB"));
    connect(Buscar, &QLineEdit::textChanged, this, &FormBusCom::search);
    connect(Buscar, &QLineEdit::returnPressed, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Buscar);
    setFixedHeight(sizeHint().height());

    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    Buscar->setToolTip(Rut_Traducir_Texto(Buscar->toolTip()));
    CmdAyu->setText(Rut_Traducir_Texto(CmdAyu->text()));
}

void FormBusCom::search(const QString& text)
{
    if (!m_list)
        return;
    // Qt's starts-with match ignores letter case unless told otherwise.
    const int found = m_list->findText(text, Qt::MatchStartsWith);
    m_list->setCurrentIndex(found >= 0 ? found : 0);
}

void searchList(QComboBox* spanishList, QComboBox* translatedList, QWidget* parent)
{
    FormBusCom box(spanishList, translatedList, parent);
    platform::seams::execModal(box);
}

} // namespace shell
