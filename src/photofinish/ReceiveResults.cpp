#include "photofinish/ReceiveResults.h"

#include "photofinish/Folders.h"
#include "photofinish/HeatDescription.h"
#include "photofinish/Messages.h"
#include "photofinish/ResultImport.h"
#include "photofinish/ResultSearch.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "platform/seams/Seams.h"
#include "results/FormRes.h"
#include "results/GridWindows.h"
#include "results/ResultsState.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace photofinish {
namespace {

HeatOfEvent heatShown(const results::FormRes& w)
{
    return {w.list_Cat->currentText(), w.list_sex->currentText(),
            w.List_pru->currentText(), w.List_Crono->currentText(),
            w.List_Ser->currentText(), results::FormResVars().ClavePru,
            shell::FormMen().AuxTabla, w.tournament().controlpista};
}

ImportHeat importHeatOf(const results::FormRes& w)
{
    const tournaments::Tournament& t = w.tournament();
    const HeatOfEvent h = heatShown(w);
    return {{h.eventType, h.event, h.key, t.id_tor, t.inicio, t.otr, h.category, h.sex, h.timing},
            w.Entrada->text(),
            t.nombre,
            t.pistaCubierta};
}

bool hasAthletes(const results::FormRes& w)
{
    return w.eventLoaded() && w.Datos->recordset().RecordCount() > 0;
}

enum class Choice {
    Search, // found in the input folder by the heat's description
    ByHand, // chosen by the user, whatever heat it describes
};

// Asks whether to read the file in. A file chosen by hand whose header describes another
// heat than the one shown names both first; a header that differs from the heat shown in
// letter case alone ("Posta 4x100" for "POSTA 4X100") is that heat, as keys compare.
bool confirmed(const results::FormRes& w, const QString& header, Choice choice)
{
    if (choice == Choice::ByHand) {
        const QString shown = descLynx(heatShown(w));
        if (!describesHeat(header, shown))
            return questionWith(
                {{QStringLiteral("El archivo es de otra serie:"),
                  QString::fromUtf8("«%1».").arg(headerDescription(header).value_or(QString()))},
                 {QStringLiteral("Serie mostrada:"), QString::fromUtf8("«%1».").arg(shown)},
                 {QString::fromUtf8("¿ Desea Recibir estos datos ?"), header}});
    }
    return questionWith(QString::fromUtf8("¿ Desea Recibir estos datos ?"), header);
}

// Reads the file at `path` into the heat the window shows, after the user confirms its
// first line. A file larger than any heat's results is refused before it is read whole.
void receive(results::FormRes& w, const QString& path, Choice choice)
{
    QFile file(path);
    if (!file.exists()) {
        shell::notice(path.endsWith(kFieldResults, Qt::CaseInsensitive)
                          ? QStringLiteral("No se ha encontrado el archivo .LFF")
                          : QStringLiteral("No se ha encontrado el archivo .LIF"));
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        noticeWith(QStringLiteral("Fallo:"),
                   file.errorString() + QStringLiteral(" (") + path + u')');
        return;
    }
    const QByteArray bytes = file.read(kMaxResultFileBytes + 1);
    if (bytes.size() > kMaxResultFileBytes) {
        shell::noticeFilled(
            QStringLiteral("No se recibieron los datos: el archivo %1 pasa de %2."),
            {path, QStringLiteral("%1 MB").arg(kMaxResultFileBytes / (1024 * 1024))});
        return;
    }
    const ImportHeat heat = importHeatOf(w);
    const ParsedResultFile parsed =
        parseResultFile(bytes, resultLayout(heat.selection.eventName, heat.selection.eventType));
    if (parsed.tooManyLines) {
        shell::noticeFilled(
            QString::fromUtf8("No se recibieron los datos: el archivo %1 tiene más de %2 atletas."),
            {path, QString::number(kMaxResultLines)});
        return;
    }
    if (!parsed.file) {
        noticeWith(QStringLiteral("No se recibieron los datos. Linea %1: %2. Archivo:"),
                   {QString::number(parsed.malformed.number),
                    shell::Rut_Traducir_Con(parsed.malformed.reason, parsed.malformed.values)},
                   path);
        return;
    }
    if (!confirmed(w, parsed.file->header, choice))
        return;
    // A row being edited in the grid is saved first, so the file's values are not lost
    // under it.
    if (!w.DatosModel->saveRow()) {
        shell::noticeFilled(QStringLiteral("No se pudo guardar la fila en edicion: %1"),
                            {w.Datos->recordset().lastError()});
        return;
    }
    results::FormResState& vars = results::FormResVars();
    vars.AuxAutomatico = QStringLiteral("SI");
    ImportOutcome outcome;
    QString error;
    const bool ok = importResultFile(*parsed.file, heat, &outcome, &error);
    vars.AuxAutomatico = QStringLiteral("NO");
    if (!ok) {
        shell::noticeFilled(QStringLiteral("No se recibieron los datos: %1"), {error});
        return;
    }
    vars.Numero = outcome.lastBib;
    shell::FormMen().AuxSerPan = 0;
    // The rows were written beside the grid: they are read afresh, as "Recargar" reads
    // them, never taken from the race's rows the grid already holds.
    results::reloadGrid(w);
    if (!outcome.heatWind.isEmpty())
        w.Txt[3]->setText(outcome.heatWind);
    if (outcome.windRefused)
        noticeWith(QStringLiteral("El viento del archivo no se guardo: el viento debe tener el + "
                                  "o el - o 0 si no hubo viento. Viento:"),
                   outcome.heatWind);
}

} // namespace

void Rut_CmdRecAut(results::FormRes& w)
{
    if (!hasAthletes(w))
        return;
    const QString folder = exchangeFolder(ExchangeFolder::Input);
    if (folder.isEmpty()) {
        shell::notice(folderNotSetNotice(ExchangeFolder::Input));
        return;
    }
    const QString description = descLynx(heatShown(w));
    for (const QString& extension : {kTrackResults, kFieldResults})
        if (const std::optional<QString> path = findResultFile(folder, extension, description))
            receive(w, *path, Choice::Search);
}

void Rut_CmdRecRTF(results::FormRes& w)
{
    if (!hasAthletes(w))
        return;
    const QString path = platform::seams::fileDialogs().openFile(
        &w,
        shell::Rut_Traducir_Texto(
            QStringLiteral("SELECCIONE EL ARCHIVO DESDE DONDE SE RECIBIRAN LOS DATOS")),
        exchangeFolder(ExchangeFolder::Input),
        shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos * (*.*)")));
    if (path.isEmpty()) {
        shell::notice(QStringLiteral("No Ha Seleccionado un Archivo"));
        return;
    }
    if (!path.endsWith(kTrackResults) && !path.endsWith(kFieldResults)) {
        shell::notice(QStringLiteral("El archivo debe tener extension .lif"));
        return;
    }
    receive(w, path, Choice::ByHand);
}

} // namespace photofinish
