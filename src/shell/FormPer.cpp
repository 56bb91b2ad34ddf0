#include "shell/FormPer.h"

#include "platform/ui/NamedAction.h"
#include "shell/Logo.h"

#include "platform/Files.h"
#include "platform/seams/Seams.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypingLimit.h"
#include "shell/EnterAsTab.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Help.h"
#include "shell/ModuleState.h"
#include "shell/Personalisation.h"
#include "shell/QtTranslations.h"
#include "shell/Translation.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace shell {
namespace {

// A logo that is missing or holds no picture gives way to the fallback picture.
} // namespace

FormPer::FormPer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPer"));
    setWindowTitle(QStringLiteral("Personalizar"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);

    auto* bar = new QMenuBar(this);
    CmdApl = platform::addNamedAction(bar, "CmdApl", QStringLiteral("Guardar cambios"));
    CmdCamLog = platform::addNamedAction(bar, "CmdCamLog", QStringLiteral("Cambiar logo"));
    CmdAyu = platform::addNamedAction(bar, "CmdAyu", QStringLiteral("[Ayuda]"));
    connect(CmdApl, &QAction::triggered, this, &FormPer::Guardar_cambios);
    connect(CmdCamLog, &QAction::triggered, this, &FormPer::Cambiar_logo);
    connect(CmdAyu, &QAction::triggered, this, [] { openHelp(QStringLiteral("Personalizar")); });

    List_Idi = new QComboBox(this);
    List_Idi->setObjectName(QStringLiteral("List_Idi"));
    // A pick list: a language with no translations cannot be typed in.
    List_Idi->setEditable(false);
    LblIdi = new QLabel(QStringLiteral("Idioma"), this);
    TxtTit = new QLineEdit(this);
    TxtTit->setObjectName(QStringLiteral("TxtTit"));
    platform::limitTyping(TxtTit, 200); // the stored title goes in whole
    LblTit = new QLabel(QStringLiteral("Titulo del sistema"), this);
    LogSis = new QLabel(this);
    LogSis->setObjectName(QStringLiteral("LogSis"));
    LogSis->setFrameShape(QFrame::Box);
    LogSis->setAlignment(Qt::AlignCenter);
    LogSis->setFixedSize(platform::twipsSize(1500, 1125));

    auto* layout = new QGridLayout(this);
    layout->setMenuBar(bar);
    layout->addWidget(List_Idi, 0, 0);
    layout->addWidget(LblIdi, 1, 0);
    layout->addWidget(TxtTit, 2, 0);
    layout->addWidget(LblTit, 3, 0);
    layout->addWidget(LogSis, 0, 1, 4, 1);
    layout->setColumnMinimumWidth(0, platform::twips(4000));

    showLogo(FormMen().LogSis);
    TxtTit->setText(readSystemSettings().title);
    Rut_Traducir();

    for (const QString& name : languageNames())
        List_Idi->addItem(Rut_Traducir_Texto(name));
    // The language in use: Null or blank counts as Spanish; any other unlisted name
    // leaves the list without a choice.
    QString current = mod().Idioma_Actual.trimmed();
    if (current.isEmpty())
        current = languageNames().first();
    List_Idi->setCurrentIndex(
        static_cast<int>(languageNames().indexOf(listedLanguage(current).value_or(QString()))));

    installEnterAsTab(this);
}

void FormPer::Rut_Traducir()
{
    for (QAction* a : {CmdAyu, CmdApl, CmdCamLog})
        a->setText(Rut_Traducir_Texto(a->text()));
    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    for (QLabel* l : {LblIdi, LblTit})
        l->setText(Rut_Traducir_Texto(l->text()));
}

void FormPer::showLogo(const QString& path)
{
    LogSis->setPixmap(logoPicture(usableLogo(path), LogSis->size()));
}

void FormPer::Cambiar_logo()
{
    const QString file = platform::seams::fileDialogs().openFile(
        this, Rut_Traducir_Texto(QStringLiteral("Elegir Logo del Sistema")), QDir::homePath(),
        fileFilter({QStringLiteral("Todos los archivos JPG (*.JPG *.jpg *.jpeg)"),
                    QStringLiteral("Todos los archivos BMP (*.BMP *.bmp)"),
                    QStringLiteral("Todos los archivos GIF (*.GIF *.gif)")}));
    if (file.isEmpty())
        return;
    FormMen().LogSis = usableLogo(file);
    showLogo(FormMen().LogSis);
}

void FormPer::Guardar_cambios()
{
    const int chosen = List_Idi->currentIndex();
    if (chosen < 0 || chosen >= languageNames().size()) {
        notice(QStringLiteral("Elija el idioma de la lista"));
        return;
    }
    const QString language = languageNames().at(chosen);
    if (TxtTit->text().trimmed().isEmpty())
        TxtTit->setText(defaultTitle(language));
    const QString title = TxtTit->text();

    QString error;
    if (!storeSystemSettings({title, FormMen().LogSis, language}, &error)) {
        noticeFilled(QStringLiteral("No se han podido guardar los cambios: %1"), {error});
        return;
    }
    if (FormMenWindow* men = FormMenWindow::loadedInstance()) {
        men->setWindowTitle(title);
        men->showLogo(FormMen().LogSis);
    }
    const bool changed = language.trimmed().toUpper() != mod().Idioma_Actual.trimmed().toUpper();
    mod().Idioma_Actual = language;
    useQtTranslations(language);
    // The windows open now keep the captions they were built with until they open again;
    // the main window opens again only at the next start.
    notice(changed ? QString::fromUtf8("Se han guardado con éxito. Las ventanas abiertas "
                                       "(también la principal) cambian de idioma al volver a "
                                       "iniciar el programa")
                   : QString::fromUtf8("Se han guardado con éxito"));
}

} // namespace shell
