/*
 * Lets the user pick the exchange folders through two menu actions that share one path, choose():
 * folder dialog, normalised text, read-only box, then setExchangeFolder, which puts the folder in
 * force and saves it. The constructor builds the whole window in code and fixes its size once the
 * layout is filled. The dialogs' starting folder is the only state kept here between openings.
 */
#include "photofinish/FormArcFin.h"

#include "photofinish/Messages.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/Help.h"
#include "shell/Translation.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace photofinish {
namespace {

using shell::Rut_Traducir_Texto;

// Where the next folder dialog opens: the folder chosen last by either menu, for the
// life of the program.
QString& lastFolder()
{
    // Empty until the first choice of the run; returned by reference so that choose() can both
    // read and replace it.
    static QString folder;
    return folder;
}

QLineEdit* folderBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The box only shows the folder chosen; typing into it would change nothing.
    box->setReadOnly(true);
    box->setMinimumWidth(platform::twips(6000));
    return box;
}

// The caption is read as UTF-8 and translated here, so callers pass the untranslated text.
QLabel* label(QWidget* parent, const char* name, const char* caption)
{
    auto* l = new QLabel(Rut_Traducir_Texto(QString::fromUtf8(caption)), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

FormArcFin::FormArcFin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormArcFin"));
    // Set before the window is shown, since changing the flags of a visible window hides it.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);

    menuBar = new QMenuBar(this);
    CmdExa_EntradaItem = platform::addNamedAction(
        menuBar, "CmdExa_Entrada",
        Rut_Traducir_Texto(QStringLiteral("Cambiar ubicacion de archivos .PPl .SCH .EVT")));
    CmdExa_SalidaItem = platform::addNamedAction(
        menuBar, "CmdExa_Salida",
        Rut_Traducir_Texto(QStringLiteral("Cambiar ubicacion de resultados")));
    cmdAyu = platform::addNamedAction(menuBar, "cmdAyu", QStringLiteral("[Ayuda]"));
    setWindowTitle(Rut_Traducir_Texto(QStringLiteral("Ubicacion de archivos de Finishlynx 3.0")));

    Separador = new QFrame(this);
    Separador->setObjectName(QStringLiteral("Separador"));
    Separador->setFrameShape(QFrame::HLine);
    Separador->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Separador->setLineWidth(2);
    CarpetaFotoEntrad = folderBox(this, "CarpetaFotoEntrad");
    Label1 = label(this, "Label1", "Archivos .PPL .SCH .EVT se guardan en");
    CarpetaFotoSalida = folderBox(this, "CarpetaFotoSalida");
    Lr = label(this, "Lr", "Los resultados se ubican en");

    auto* layout = new QVBoxLayout(this);
    // Given to the layout, which keeps room for the bar above the widgets; as a plain child it
    // would lie over the first of them.
    layout->setMenuBar(menuBar);
    layout->addWidget(Separador);
    layout->addWidget(CarpetaFotoEntrad);
    layout->addWidget(Label1);
    layout->addSpacing(platform::twips(240));
    layout->addWidget(CarpetaFotoSalida);
    layout->addWidget(Lr);
    // A fixed border, wide enough for every item of the menu bar.
    setFixedSize(sizeHint().expandedTo(QSize(menuBar->sizeHint().width(), 0)));
    shell::installEnterAsTab(this);

    connect(CmdExa_EntradaItem, &QAction::triggered, this, &FormArcFin::CmdExa_Entrada);
    connect(CmdExa_SalidaItem, &QAction::triggered, this, &FormArcFin::CmdExa_Salida);
    // `this` as the context object ends the connection together with the window.
    connect(cmdAyu, &QAction::triggered, this,
            [] { shell::openHelp(QStringLiteral("UbicacionFINISH")); });
}

void FormArcFin::CmdExa_Entrada()
{
    choose(ExchangeFolder::Input,
           QStringLiteral("Seleccione el Directorio de Entrada del FINISHLYNX 3.0"),
           CarpetaFotoEntrad);
}

void FormArcFin::CmdExa_Salida()
{
    choose(ExchangeFolder::Output,
           QStringLiteral("Seleccione el Directorio de Salida del FINISHLYNX 3.0"),
           CarpetaFotoSalida);
}

// Shared by both menus: `which` selects the variable and the file, `box` the field that shows the
// result, so the two must be passed as a matching pair.
void FormArcFin::choose(ExchangeFolder which, const QString& title, QLineEdit* box)
{
    const QString chosen =
        platform::seams::fileDialogs().folder(this, Rut_Traducir_Texto(title), lastFolder());
    // An empty answer means that no folder was picked: the folder in force, its file, the box and
    // the remembered folder all stay as they were.
    if (chosen.isEmpty()) {
        shell::notice(QStringLiteral("No Ha Seleccionado un Archivo"));
        return;
    }
    // On Windows "C:\lynx" becomes "C:/lynx/"; the box, the state and the file all get this same
    // text.
    const QString folder = folderText(chosen);
    lastFolder() = folder;
    box->setText(folder);
    QString file;
    QString why;
    // A failed save undoes nothing: the box and the state already hold the new folder, and the
    // notice names the file and the reason.
    if (!setExchangeFolder(which, folder, &file, &why))
        noticeWith(QStringLiteral("La ubicacion vale solo hasta que se cierre el sistema: no se "
                                  "pudo guardar el archivo"),
                   file + QStringLiteral(": ") + why);
}

// A new window for each opening, destroyed on return, which is why its boxes start out empty every
// time.
void openFormArcFin()
{
    FormArcFin window;
    platform::seams::execModal(window);
}

} // namespace photofinish
