#include "shell/FormIni.h"

#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/ui/Twips.h"
#include "shell/DatabaseIndexes.h"
#include "shell/FormAten.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/QtTranslations.h"
#include "shell/SecondCopyLock.h"
#include "shell/StartUp.h"
#include "shell/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {
namespace {

// A file of the base folder that comes with the program: copied from its resource when
// missing, so that what the installation put there (its own pictures, its own edited
// translations) is kept.
void installShippedFile(const QString& resource, const QString& name)
{
    const QString target = dataFile(name);
    if (!QFile::exists(target) && QFile::copy(resource, target))
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
}

} // namespace

FormIni::FormIni(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Velmarok"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(platform::twipsSize(5280, 4695));

    Ani = new QLabel(this);
    Ani->setAlignment(Qt::AlignCenter);
    QFont emblem = font();
    emblem.setPointSize(28);
    emblem.setBold(true);
    Ani->setFont(emblem);
    Ani->setText(QStringLiteral("Velmarok"));

    Cargando = new QLabel(QStringLiteral("Cargando el Sistema"), this);
    Cargando->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    Cargando->setFont(bold);
    // The re-index's count is longer than the window is wide in every language.
    Cargando->setWordWrap(true);
    // Without a range it moves on its own whenever the window is painted: during a
    // re-index, at each count the engine gives inside a long table.
    Avance = new QProgressBar(this);
    Avance->setObjectName(QStringLiteral("Avance"));
    Avance->setRange(0, 0);
    Avance->setTextVisible(false);
    Avance->hide();
    Creador = new QLabel(QStringLiteral("Secretaría de competencias de atletismo"), this);
    Creador->setAlignment(Qt::AlignCenter);
    Creador2 = new QLabel(QStringLiteral("Velmarok"), this);
    Creador2->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ani, 1);
    layout->addWidget(Cargando);
    layout->addWidget(Avance);
    layout->addWidget(Creador);
    layout->addWidget(Creador2);

    Tiempo = new QTimer(this);
    Tiempo->setInterval(1000);
    Tiempo->setSingleShot(true);
    connect(Tiempo, &QTimer::timeout, this, &FormIni::tick);
}

bool FormIni::load()
{
    Rut_Car_Base_Path();
    const QString file = dataFile(platform::files::kDatabase);
    // Until the database is read the interface language is not known: the notices of a base
    // folder that is not there show their Spanish keys.
    const auto cannotOpen = [](const QString& why, const QString& detail = {}) {
        noticeFilled(QStringLiteral("No se puede abrir la base de datos: %1"), {why}, detail);
        return false;
    };
    if (const auto refused = baseFolderRefusal())
        return cannotOpen(*refused);
    // The lock that refuses a second copy lies in the base folder, which a first start makes.
    if (const auto refused = platform::files::makeFolder(mod().Ruta_Base))
        return cannotOpen(*refused);
    // Before the database is opened for use: a second copy must neither check nor set up
    // the file the running copy uses, nor write the running copy's journal into it when it
    // closes last.
    LockRefusal refusal;
    const SecondCopyLock lock = lockAgainstSecondCopy(&refusal);
    // Every notice from here on is told in the language of the settings wherever they can be
    // read: a refused lock's, and the database's that cannot be opened (a file read-only or
    // held by another program, a disk without room for its journal), whose reason is worded
    // when the opening fails. Read, not opened for use: the file may be the running copy's.
    if (const auto language = languageOfSettingsIn(file))
        mod().Idioma_Actual = *language;
    useQtTranslations(mod().Idioma_Actual);
    switch (lock) {
    case SecondCopyLock::HeldByAnotherCopy:
        notice(QString::fromUtf8("La Aplicación ya se está Ejecutando"));
        return false;
    case SecondCopyLock::HeldOnAnotherMachine:
        // A line that travelled with the folder (copied while a copy ran, a drive carried
        // from another machine) refuses every start until someone who knows removes it.
        noticeFilled(QString::fromUtf8("La Aplicación se está Ejecutando en el equipo %1 según "
                                       "el archivo %2. Si no se ejecuta en ese equipo borre el "
                                       "archivo para liberar la base"),
                     {refusal.machine, QDir::toNativeSeparators(refusal.path)});
        return false;
    case SecondCopyLock::Impossible:
        return cannotOpen(impossibleLockReason(refusal));
    case SecondCopyLock::Held:
        break;
    }
    // Its folder made here, so that a refusal names it once.
    if (const auto refused = platform::files::makeFolder(QFileInfo(file).absolutePath()))
        return cannotOpen(*refused);
    QString error;
    if (!platform::Database::open(file, &error))
        return cannotOpen(error, QDir::toNativeSeparators(file));
    // The fallback picture of windows and sheets, and the translations of every text.
    installShippedFile(QStringLiteral(":/shell/falla.jpg"), platform::files::kDefaultLogo);
    installShippedFile(QStringLiteral(":/shell/Idioma.txt"), platform::files::kTranslations);
    if (const auto language = languageOfSettings())
        mod().Idioma_Actual = *language;
    useQtTranslations(mod().Idioma_Actual);

    // Only now that this copy holds the lock: a second start must not take away the
    // working copies of a restore or a receive under way, nor a backup being written.
    platform::files::removeLeftoverWorkingCopies(platform::Database::filePath());
    platform::files::removeLeftoverBackupParts(mod().Ruta_Base);
    runStartTasks();

    setWindowTitle(Rut_Traducir_Texto(windowTitle()));
    Cargando->setText(Rut_Traducir_Texto(Cargando->text()));
    Creador->setText(Rut_Traducir_Texto(Creador->text()));
    // Before the sign-in reads the accounts by their keys.
    const QString loading = Cargando->text();
    mod().Nota_Inicio = checkIndexesAtStart([this](const QString& text) {
        Cargando->setText(text);
        Avance->show();
        show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Cargando->setText(loading);
    Avance->hide();
    Tiempo->start();
    return true;
}

void FormIni::keyPressEvent(QKeyEvent* event)
{
    // Escape would end the program before the sign-in, without a word: the splash keeps
    // its second.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormIni::tick()
{
    hide();
    openLoginWindow();
    emit finishedRunning();
}

} // namespace shell
