/*
 * Runs the export of the event files from start to finish: it checks the output folder, builds the
 * four texts in memory while a small window names the event being read, then writes them and
 * reports the outcome. Building and writing are separate steps, so a heat that cannot be read
 * leaves the old files untouched. Each failure ends the run with its own notice.
 */
#include "photofinish/FormCreArc.h"

#include "photofinish/EventFiles.h"
#include "photofinish/Folders.h"
#include "photofinish/Messages.h"
#include "platform/db/EngineErrors.h"
#include "platform/ui/Twips.h"
#include "results/HeatRows.h"
#include "results/KeyAndTitle.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace photofinish {

using shell::Rut_Traducir_Texto;

FormCreArc::FormCreArc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCreArc"));
    // No title and no close box: the export closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    // Set before show(), as a change on a visible window has no effect until it is hidden and
    // shown again. It blocks input to the other windows even though this one is not opened with
    // exec().
    setWindowModality(Qt::ApplicationModal);

    Titulo = new QLabel(Rut_Traducir_Texto(QStringLiteral(
                            "Creando archivos con extension .PPL .EVT .SCH espere por favor..")),
                        this);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    Titulo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Separador = new QFrame(this);
    Separador->setObjectName(QStringLiteral("Separador"));
    Separador->setFrameShape(QFrame::HLine);
    Separador->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    Separador->setLineWidth(2);
    Men2 = new QLabel(
        QStringLiteral("Creando archivos con extension .PPL .EVT .SCH espere por favor...."), this);
    Men2->setObjectName(QStringLiteral("Men2"));
    QFont bold = Men2->font();
    bold.setBold(true);
    Men2->setFont(bold);
    Men2->setMinimumWidth(platform::twips(7500));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo);
    layout->addWidget(Separador);
    layout->addWidget(Men2);
}

void FormCreArc::showHeat(const HeatOfEvent& heat)
{
    // Looked up under the stored event name and the heat's key; an event without a distance passes
    // nothing on to the title, which differs from passing an empty text.
    const std::optional<QVariant> distance = results::storedDistance(heat.event, heat.key);
    const results::TitlePieces pieces{
        Rut_Traducir_Texto(heat.category), heat.sex,   Rut_Traducir_Texto(heat.event),
        Rut_Traducir_Texto(heat.timing),   heat.round, !heat.timing.isEmpty()};
    const QString title = results::resultsTitle(
        heat.event, pieces, distance ? std::optional<QString>(distance->toString()) : std::nullopt);
    Men2->setText(Rut_Traducir_Texto(QStringLiteral("Analizando datos en")) + u' ' + title);
    // setText only schedules a paint, which waits for the event loop; repaint draws the title at
    // once, while the build is still busy.
    Men2->repaint();
}

void Rut_CmdPPLEVTSCH(const tournaments::Tournament& tournament, QWidget* parent)
{
    const QString folder = exchangeFolder(ExchangeFolder::Output);
    if (folder.isEmpty()) {
        shell::notice(folderNotSetNotice(ExchangeFolder::Output));
        return;
    }
    std::optional<EventFiles> files;
    QString error;
    {
        // The block ends the progress window's life before any notice opens. The callback holds it
        // by reference, which is enough because it is used only during buildEventFiles.
        FormCreArc progress(parent);
        progress.show();
        progress.repaint();
        files = buildEventFiles(
            tournament, [&progress](const HeatOfEvent& heat) { progress.showHeat(heat); }, &error);
    }
    // No value means a failure. A programme without athletes still gives one, with four empty
    // texts that are written like any others.
    if (!files) {
        shell::noticeFilled(QStringLiteral("No se pudieron crear los archivos de eventos: %1"),
                            {error});
        return;
    }
    // Here a value means failure: it carries the path and the reason, and an empty result means
    // that all four files are in place.
    if (const std::optional<EventFilesRefusal> failed = writeEventFiles(folder, *files)) {
        noticeWith(QStringLiteral("No se pudo escribir el archivo"),
                   failed->path + QStringLiteral(": ") + platform::writeFault(failed->failure));
        return;
    }
    shell::notice(QStringLiteral("Los archivos de eventos se han creado con exito"));
}

} // namespace photofinish
