#include "maintenance/ReceiveDatabase.h"

#include "maintenance/ReceivedMerge.h"
#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"
#include "shell/FormAyu.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {
namespace {

const QString kEndOfLine = QStringLiteral("\r\n");

QString text(const Row& row, size_t column)
{
    return column < row.size() ? row[column].toString() : QString();
}

bool anyEmpty(const Row& row, size_t columns)
{
    for (size_t c = 0; c < columns; ++c)
        if (c >= row.size() || row[c].isNull())
            return true;
    return false;
}

struct ReceivedLists {
    std::vector<Row> tournaments;
    std::vector<Row> athletes;
};

// Reads the lists of an inspected file; the reason when it cannot be used.
std::optional<QString> readLists(const QString& path, ReceivedLists& lists)
{
    const ForeignFile file(path, receivedFileNeeds());
    if (file.refusal())
        return file.refusal();
    QString error;
    if (!file.select("SELECT Nombre, Inicio, Fin, id_tor, vivo FROM torneo", lists.tournaments,
                     &error) ||
        !file.select("SELECT Nombre, Club, asociacion, federacionpro, federacionnac FROM atleta "
                     "ORDER BY nombre",
                     lists.athletes, &error))
        return QStringLiteral("No se pudo leer el archivo: ") + error;
    return std::nullopt;
}

void showList(const char* caption, const QString& list)
{
    shell::showTextViewer(shell::Rut_Traducir_Texto(QString::fromUtf8(caption)), list,
                          shell::FormMenWindow::loadedInstance());
}

void merge(const QString& path)
{
    shell::logEvent(QStringLiteral("Recibe Datos de la Base de Datos Externa"));
    shell::setStatusLine(QString());
    const MergeOutcome outcome =
        mergeReceivedFile(path, [](const QString& step, const QString& status) {
            shell::FormMen().AuxTit = step;
            shell::setStatusLine(status);
        });
    shell::setStatusLine(QString());
    switch (outcome.status) {
    case MergeOutcome::NoLiveTournament:
        shell::notice(QString::fromUtf8(
            "El torneo fue creado con una versión anterior: no es posible importarlo."));
        return;
    case MergeOutcome::Failed:
        shell::noticeFilled(
            QString::fromUtf8("No se recibieron los datos; la base de datos quedó como estaba: %1"),
            {outcome.error});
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

QString tournamentList(const std::vector<Row>& tournaments)
{
    QString list;
    for (const Row& t : tournaments)
        list += text(t, 0).toUpper() + u'/' + text(t, 1) + u'/' + text(t, 2) + kEndOfLine;
    return list;
}

QString athleteList(const std::vector<Row>& athletes)
{
    QString list;
    int position = 0;
    for (const Row& a : athletes) {
        ++position;
        if (anyEmpty(a, 5))
            continue;
        list += QStringLiteral("  %1-").arg(position) + text(a, 0).toUpper() + u' ' +
                (text(a, 1) + text(a, 2) + text(a, 3) + text(a, 4)).toUpper() + kEndOfLine;
    }
    return list;
}

std::optional<QString> firstStoredTournament(const std::vector<Row>& tournaments)
{
    for (const Row& t : tournaments) {
        // The whole key, bound: no character of it is a wildcard.
        const auto found = platform::scalar(
            QStringLiteral("SELECT 1 FROM torneo WHERE id_tor = ? COLLATE NOCASE"), {text(t, 3)});
        if (found)
            return text(t, 0);
    }
    return std::nullopt;
}

void receiveDatabase()
{
    const QString path = platform::seams::fileDialogs().openFile(
        shell::FormMenWindow::loadedInstance(),
        shell::Rut_Traducir_Texto(QStringLiteral("ELIJA LA BASE DE DATOS A RECIBIR")),
        QDir::homePath(),
        shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos DB (*.db)")));
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        shell::notice(QStringLiteral("No se ha encontrado la base de datos a recibir"));
        return;
    }
    ReceivedLists lists;
    if (const auto refusal = readLists(path, lists)) {
        shell::noticeFilled(QStringLiteral("No se puede recibir este archivo: %1"), {*refusal});
        return;
    }
    if (const auto stored = firstStoredTournament(lists.tournaments)) {
        shell::noticeFilled(
            QStringLiteral("Ya existe este torneo: %1 Eliminelo antes de cargarlo nuevamente."),
            {*stored});
        return;
    }
    if (!lists.tournaments.empty())
        showList("Torneos que se recibiran- cierra la ventana para continuar",
                 tournamentList(lists.tournaments));
    if (!lists.athletes.empty())
        showList("Atletas que se recibiran- cierra la ventana para continuar",
                 athleteList(lists.athletes));
    if (!shell::questionFilled(
            QString::fromUtf8("¿ Desea recibir datos de la base de datos(1) ?  %1(1)"),
            {QFileInfo(path).absoluteFilePath().toUpper()}))
        return;
    merge(path);
}

} // namespace maintenance
