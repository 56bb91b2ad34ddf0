#include "shell/FormBusCom.h"

#include "platform/seams/Seams.h"
#include "platform/text/SearchFold.h"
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
    // As every name search: letter case and accents ignored, "ñ" found by "n".
    const QString wanted = platform::searchFolded(text);
    int found = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        if (platform::foldedBegins(m_list->itemText(i), wanted)) {
            found = i;
            break;
        }
    }
    m_list->setCurrentIndex(found);
}

void searchList(QComboBox* spanishList, QComboBox* translatedList, QWidget* parent)
{
    FormBusCom box(spanishList, translatedList, parent);
    platform::seams::execModal(box);
}

} // namespace shell
