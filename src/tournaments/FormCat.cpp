/*
 * Shows a category file as editable text beside a fixed help text. The constructor builds the
 * widgets and reads the file into ArcCat, and save() writes ArcCat's text back to the same path.
 * openCategoryFile turns a place code into the file's path and runs the dialog modally, or refuses
 * the code before any dialog exists.
 */
#include "tournaments/FormCat.h"

#include "platform/Files.h"
#include "platform/seams/Seams.h"
#include "platform/ui/NamedAction.h"
#include "platform/ui/Twips.h"
#include "shell/FormAten.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "tournaments/RoadRaceCategories.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tournaments {
namespace {

// Each element is one displayed line; the constructor joins them with line breaks. The bytes are
// decoded as UTF-8, which the "ñ" of "años" depends on, so this source must stay UTF-8.
const char* const kHelp[] = {"Ayuda: para cargar las categorias de los",
                             "maratones deberan ingresar primero las",
                             "mujeres y luego los varones con el",
                             "siguiente formato F-15-20",
                             "donde tanto en las inscripciones como en",
                             "los resultados traera aquellas atletas",
                             "mujeres que tengan una edad en 15 y 20",
                             "años.",
                             "Deberan Ingresar una linea por cada",
                             "Categoria.",
                             "Cuando deseen cargar una categoria",
                             "donde el maximo de edad no importe,",
                             "deberan ingresarla con el siguiente",
                             "formato M-15>",
                             "Tanto en las inscripciones como en los",
                             "resultados se cargaran los Categorias",
                             "Generales y Especiales de Forma",
                             "Automatica, en esa categorias deberan",
                             "cargar las marcas, y colocar el puesto,",
                             "cuando creen e resultado el sistema le",
                             "indica el puesto obtenido en su categoria",
                             "y el puesto obtenido en la general.",
                             "Despues de Cargar las Categorias en el",
                             "Campo de Texto presionen el boton",
                             "Guardar.",
                             "A continuacion se Muestra un Ejemplo:",
                             "F-15-18",
                             "F-19-21",
                             "F-22-29",
                             "F-30-39",
                             "F-40>",
                             "M-16-19",
                             "M-20-22",
                             "M-23-25",
                             "M-26-29",
                             "M-30>"};

} // namespace

FormCat::FormCat(const QString& path, QWidget* parent) : QDialog(parent), m_path(path)
{
    setObjectName(QStringLiteral("FormCat"));
    setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Cargar Categorias")));
    // The maximize button goes because the window gets a fixed size below.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMaximizeButtonHint);

    auto* bar = new QMenuBar(this);
    CmdAyu = platform::addNamedAction(bar, "CmdAyu",
                                      shell::Rut_Traducir_Texto(QStringLiteral("[Ayuda]")));

    ArcCat = new QPlainTextEdit(this);
    ArcCat->setObjectName(QStringLiteral("ArcCat"));
    // Only a display: save() reads ArcCat alone, so what stands in Info never reaches the file.
    Info = new QPlainTextEdit(this);
    Info->setObjectName(QStringLiteral("Info"));
    QStringList help;
    for (const char* line : kHelp)
        help << QString::fromUtf8(line);
    Info->setPlainText(help.join(u'\n'));
    CmdGua = new QPushButton(QStringLiteral("Guardar"), this);
    CmdGua->setObjectName(QStringLiteral("CmdGua"));
    CmdGua->setToolTip(QStringLiteral("Guardar"));
    // Buttons in a QDialog are auto-default, so without this an Enter that reaches the dialog
    // could press Guardar and write the file.
    CmdGua->setAutoDefault(false);
    connect(CmdGua, &QPushButton::clicked, this, &FormCat::save);

    auto* texts = new QHBoxLayout;
    texts->addWidget(ArcCat, 1);
    texts->addWidget(Info, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(texts, 1);
    layout->addWidget(CmdGua, 0, Qt::AlignRight);
    // Set after the layout is filled, so that sizeHint() covers all the widgets. The window is at
    // least 9000 by 6000 twips (6.25 by about 4.17 inches) and grows when the contents need more.
    setFixedSize(sizeHint().expandedTo(platform::twipsSize(9000, 6000)));

    // An empty optional is a failed read and differs from an empty text: only the former raises
    // the notice. The window opens in both cases, with ArcCat empty.
    if (const auto text = readCategoryFile(m_path))
        ArcCat->setPlainText(*text);
    else
        shell::noticeFilled(QStringLiteral("No se pudo leer el archivo %1"), {m_path});
}

void FormCat::save()
{
    QString why;
    // The window stays open whether or not the write succeeds, and the text stays in ArcCat, so
    // after a failure the user can press Guardar again.
    if (!writeCategoryFile(m_path, ArcCat->toPlainText(), &why))
        shell::noticeFilled(QStringLiteral("No se pudo guardar el archivo %1: %2"), {m_path, why});
}

void openCategoryFile(const QString& placeCode, QWidget* parent)
{
    const auto name = platform::files::roadRaceCategoryFile(placeCode);
    // The place code becomes part of a file name. When it cannot be one, the command ends here,
    // with no file read or written.
    if (!name) {
        shell::notice(QString::fromUtf8("La Sigla-Lugar no sirve como nombre del archivo de "
                                        "categorías: no debe estar vacía ni contener \"/\" "
                                        "ni \"\\\" ni \"..\""));
        return;
    }
    // The dialog lives on the stack, so execModal must not return until it is closed; it is
    // destroyed when this function ends.
    FormCat window(shell::dataFile(*name), parent);
    platform::seams::execModal(window);
}

} // namespace tournaments
