#include "maintenance/ReceiveDatabase.h"

#include "maintenance/ReceivedBounds.h"
#include "maintenance/ReceivedLists.h"
#include "maintenance/ReceivedMerge.h"
#include "platform/Files.h"
#include "platform/LineFile.h"
#include "platform/WholeWrite.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/seams/Seams.h"
#include "shell/CancelWindow.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormAyu.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace maintenance {
namespace {

void toldCancelled()
{
    shell::notice(QString::fromUtf8(
        "Recepción cancelada: no se recibió ningún dato; la base de datos quedó como estaba."));
}

QStringList storedTournamentKeys()
{
    QStringList keys;
    QSqlQuery q(platform::Database::connection());
    if (q.exec(QStringLiteral("SELECT id_tor FROM torneo WHERE id_tor IS NOT NULL")))
        while (q.next())
            keys << q.value(0).toString();
    return keys;
}

void showList(const char* caption, const platform::LineFile& lines)
{
    shell::showLineViewer(shell::Rut_Traducir_Texto(QString::fromUtf8(caption)), lines,
                          shell::FormMenWindow::loadedInstance());
}

// The copy of the chosen file that is inspected and merged: made once, beside the working
// database where no sender can replace it, and removed with the object.
class PrivateCopy {
public:
    PrivateCopy() : m_path(platform::Database::filePath() + platform::files::kReceivedCopySuffix)
    {
        platform::files::removeWithJournals(m_path);
    }
    ~PrivateCopy() { platform::files::removeWithJournals(m_path); }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    const QString& path() const { return m_path; }

    // Copies `from`, at most kReceivedFileLimit bytes, telling the megabytes copied (every
    // sixteen): the reason (a key with its values, filled on the interface thread; a disk's
    // refusal worded as the interface last looked up) when it cannot, or when the file is
    // larger; nothing as well when `cancelled` stopped it.
    std::optional<shell::FilledText> make(const QString& from, const ListsControl& control)
    {
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            return shell::FilledText(QStringLiteral("No se pudo copiar el archivo %1: %2"),
                                     {from, in.errorString()});
        // The copy lies beside the working database: a full disk is that one's.
        const auto notWritten = [&from](int failure) {
            if (failure == ENOSPC)
                return shell::FilledText(
                    QString::fromUtf8(
                        "No se pudo copiar el archivo %1: el disco de la base de datos está lleno"),
                    {from});
            return shell::FilledText(QStringLiteral("No se pudo copiar el archivo %1: %2"),
                                     {from, platform::writeFault(failure)});
        };
        platform::WholeFile out(m_path, platform::WholeFile::Written::InPlace);
        if (out.failure())
            return notWritten(out.failure());
        const QString total = QString::number((in.size() + (1 << 20) - 1) >> 20);
        qint64 copied = 0;
        QByteArray block;
        while (!(block = in.read(1 << 20)).isEmpty()) {
            if (control.cancelled && control.cancelled())
                return std::nullopt;
            copied += block.size();
            if (copied > kReceivedFileLimit)
                return tooLarge(from);
            if (!out.write(block))
                return notWritten(out.failure());
            if (control.progress && (copied >> 20) % 16 == 0)
                control.progress(
                    shell::FilledText(QStringLiteral("Copiando el archivo recibido: %1 de %2 MB"),
                                      {QString::number(copied >> 20), total}));
        }
        if (in.error() != QFileDevice::NoError)
            return shell::FilledText(QStringLiteral("No se pudo copiar el archivo %1: %2"),
                                     {from, in.errorString()});
        if (!out.putInPlace())
            return notWritten(out.failure());
        return std::nullopt;
    }

    static shell::FilledText tooLarge(const QString& file)
    {
        return shell::FilledText(
            QStringLiteral("El archivo %1 pasa del límite de %2 MB de un archivo recibido."),
            {file, QString::number(kReceivedFileLimit >> 20)});
    }

private:
    QString m_path;
};

// What the chosen file is refused for before it is even copied: its size, or a journal
// file beside it (its rows would be read through it, or the file is half written).
std::optional<QString> refusalBeforeCopy(const QString& path)
{
    if (QFileInfo(path).size() > kReceivedFileLimit)
        return PrivateCopy::tooLarge(path).translated();
    for (const char* companion : {"-wal", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(companion)))
            return shell::Rut_Traducir_Con(
                QStringLiteral("Al lado del archivo %1 hay un archivo %2: puede guardar cambios "
                               "sin terminar. Pida al remitente una copia cerrada por el "
                               "programa."),
                {path, QFileInfo(path).fileName() + QLatin1String(companion)});
    return std::nullopt;
}

// The window shown while the receive works on a thread of its own (the reading of the
// file before the question, then the merge), holding every other one back.
const QString kReceiveWindowName = QStringLiteral("FormRecibir");

// The reading before the question, under the window: the private copy made, inspected,
// its lists read (ReceivedLists.h); the status line tells each step's progress.
ListsOutcome readWithWindow(const QString& chosen, PrivateCopy& copy, ReceivedLists& lists)
{
    shell::CancelWindow window(
        shell::FormMenWindow::loadedInstance(), kReceiveWindowName,
        shell::Rut_Traducir_Texto(QStringLiteral("Recibir")),
        shell::Rut_Traducir_Texto(QStringLiteral("Leyendo el archivo recibido...")));
    ListsControl control;
    control.cancelled = [&window] { return window.cancelRequested(); };
    control.progress = [&window](const shell::FilledText& status) {
        QMetaObject::invokeMethod(
            &window, [status] { shell::setStatusLineFilled(status.key, status.values); },
            Qt::QueuedConnection);
    };
    const QStringList stored = storedTournamentKeys();
    ListsOutcome outcome;
    window.runBeside([&] {
        if (auto refusal = copy.make(chosen, control)) {
            outcome.reason = *refusal;
            return;
        }
        if (control.cancelled()) {
            outcome.status = ListsOutcome::Cancelled;
            return;
        }
        outcome = readReceivedLists(copy.path(), stored, lists, control);
    });
    shell::setStatusLine(QString());
    return outcome;
}

// Runs the merge of `path` on a thread of its own under the receive's window. Its commit,
// made on a connection of its own, is the program's, and only it (Database::OwnWrites).
MergeOutcome mergeWithWindow(const QString& path)
{
    shell::CancelWindow window(
        shell::FormMenWindow::loadedInstance(), kReceiveWindowName,
        shell::Rut_Traducir_Texto(QStringLiteral("Recibir")),
        shell::Rut_Traducir_Texto(QStringLiteral("Recibiendo los datos...")));
    MergeOutcome outcome;
    MergeControl control;
    control.database = platform::Database::filePath();
    control.cancelled = [&window] { return window.cancelRequested(); };
    control.progress = [&window](const QString& step, const QString& status) {
        QMetaObject::invokeMethod(
            &window,
            [step, status] {
                shell::FormMen().AuxTit = step;
                shell::setStatusLine(status);
            },
            Qt::QueuedConnection);
    };
    platform::Database::OwnWrites own;
    control.own = &own;
    window.runBeside([&] { outcome = mergeReceivedFile(path, control); });
    return outcome;
}

void merge(const QString& path)
{
    shell::logEvent(QStringLiteral("Recibe Datos de la Base de Datos Externa"));
    shell::setStatusLine(QString());
    const MergeOutcome outcome = mergeWithWindow(path);
    shell::setStatusLine(QString());
    switch (outcome.status) {
    case MergeOutcome::NoLiveTournament:
        shell::notice(QString::fromUtf8(
            "El torneo fue creado con una versión anterior: no es posible importarlo."));
        return;
    case MergeOutcome::Cancelled:
        toldCancelled();
        return;
    case MergeOutcome::Failed:
        shell::noticeFilled(
            QString::fromUtf8("No se recibieron los datos; la base de datos quedó como estaba: %1"),
            {outcome.tooLong ? overBoundText(*outcome.tooLong) : outcome.error});
        return;
    case MergeOutcome::Merged:
        shell::notice(QStringLiteral("Los Datos se han recibido correctamente"),
                      mergeSummary(outcome));
        if (auto* men = shell::FormMenWindow::loadedInstance())
            men->Rut_MenRei();
        return;
    }
}

} // namespace

void receiveDatabase()
{
    const QString path = platform::seams::fileDialogs().openFile(
        shell::FormMenWindow::loadedInstance(),
        shell::Rut_Traducir_Texto(QStringLiteral("ELIJA LA BASE DE DATOS A RECIBIR")),
        QDir::homePath(),
        // Also every file: a copy sent under another name is still a database.
        shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos DB (*.db)")) +
            QStringLiteral(";;") +
            shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos (*)")));
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        shell::notice(QStringLiteral("No se ha encontrado la base de datos a recibir"));
        return;
    }
    const QString shownPath = QFileInfo(path).absoluteFilePath();
    const auto refuse = [](const QString& why) {
        shell::noticeFilled(QStringLiteral("No se puede recibir este archivo: %1"), {why});
    };
    if (const auto refusal = refusalBeforeCopy(shownPath)) {
        refuse(*refusal);
        return;
    }
    PrivateCopy copy;
    ReceivedLists lists(QFileInfo(copy.path()).absolutePath());
    const ListsOutcome read = readWithWindow(shownPath, copy, lists);
    switch (read.status) {
    case ListsOutcome::Cancelled:
        toldCancelled();
        return;
    case ListsOutcome::Refused:
        refuse(read.tooLong ? overBoundText(*read.tooLong) : read.reason.translated());
        return;
    case ListsOutcome::StoredTournament:
        shell::noticeFilled(
            QStringLiteral("Ya existe este torneo: %1 Eliminelo antes de cargarlo nuevamente."),
            {read.tournament});
        return;
    case ListsOutcome::NestedKeys:
        shell::noticeFilled(QStringLiteral("La clave de torneo %1 y la clave %2 se superponen: "
                                           "los torneos compartirían sus pruebas. No se recibió "
                                           "nada."),
                            {read.keys.first, read.keys.second});
        return;
    case ListsOutcome::Listed:
        break;
    }
    if (lists.tournaments.count() > 0)
        showList("Torneos que se recibiran- cierra la ventana para continuar", lists.tournaments);
    if (lists.athleteRows > 0)
        showList("Atletas que se recibiran- cierra la ventana para continuar", lists.athletes);
    if (!shell::questionFilled(
            QString::fromUtf8("¿ Desea recibir datos de la base de datos(1) ? %1(1)"), {shownPath}))
        return;
    merge(copy.path());
}

} // namespace maintenance
