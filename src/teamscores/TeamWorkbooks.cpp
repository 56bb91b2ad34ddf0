/*
 * Builds a tournament's points or medal workbook and runs the command that saves and opens it.
 * teamWorkbook picks the scoring table by kind, and scoredWorkbook feeds that table the finals and
 * lays the result over a template. createTeamWorkbook warns, asks for a path, computes, writes and
 * opens, in that order, so the target is not touched until the whole workbook exists in memory.
 * Failures come back as an empty optional with the reason in `error`.
 */
#include "teamscores/TeamWorkbooks.h"

#include "platform/Files.h"
#include "platform/seams/Seams.h"
#include "platform/workbook/Templates.h"
#include "platform/workbook/WorkbookDialogs.h"
#include "platform/workbook/WorkbookWriter.h"
#include "reports/FinalsWalk.h"
#include "shell/FormAten.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "teamscores/MedalTable.h"
#include "teamscores/TeamPointsTable.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace teamscores {
namespace {

const QString kNoTeamLevel =
    QString::fromUtf8("El torneo no tiene tipo de equipo: elija Club o Asociación o "
                      "Federación Provincial o Federación Nacional.");

// Walks the finals into `table` and lays out its sheet over the template's cells.
template <typename Table>
std::optional<TeamWorkbook> scoredWorkbook(Table table, const tournaments::Tournament& t,
                                           const QString& codeColumn, const QString& templateName,
                                           QString* error)
{
    // The finals are gathered in `table` first, so a walk that fails returns before the template
    // is read, and the partial totals go with `table`.
    const bool walked = reports::walkFinals(
        t,
        [&](const photofinish::ProgrammeHeat& p, platform::Recordset& rows) {
            table.addFinal(p.heat, finalRows(rows, codeColumn));
        },
        error);
    if (!walked)
        return std::nullopt;
    std::optional<platform::workbook::Sheet> start =
        platform::workbook::startFromTemplate(shell::mod().Ruta_Base, templateName, {}, error);
    if (!start)
        return std::nullopt;
    // Braces evaluate from left to right, so the count is taken after the sheet has been laid out.
    // `start` is moved from and must not be used afterwards.
    return TeamWorkbook{table.sheet(t.nombre, std::move(*start)), table.uncredited()};
}

// The path the user chose, ending in ".xlsx"; "" when cancelled or not confirmed.
QString chooseTarget(QWidget* parent)
{
    const QString chosen = platform::seams::fileDialogs().saveFile(
        parent,
        shell::Rut_Traducir_Texto(
            QStringLiteral("ELIGA EL ARCHIVO DONDE DESEA GUARDAR LOS DATOS.")),
        QDir::homePath(), platform::workbook::writeFilter());
    // An empty text is the one sign of "no file" that the caller tests; cancelling the dialog and
    // declining the replacement both end in it.
    if (chosen.isEmpty())
        return chosen;
    const QString path = platform::workbook::withWorkbookExtension(chosen);
    // The dialog asked about the name chosen; a name that gained ".xlsx" is asked about here.
    if (path != chosen && QFileInfo::exists(path) &&
        !shell::question(QString::fromUtf8("El archivo ya existe. ¿Desea reemplazarlo?")))
        return QString();
    return path;
}

PointsScale scaleOf(const tournaments::Tournament& t, const sheets::TournamentLevels& levels)
{
    return pointsScale({levels.team, levels.level, t.nombre, t.pais});
}

// Why a workbook of `kind` will credit nothing, whatever the results: a road-race
// tournament places its runners "001", "002" ..., which neither score nor win medals; a
// tournament no rule of the points scale applies to scores nothing. Empty when it may.
QString whyNothingCounts(TeamWorkbookKind kind, const tournaments::Tournament& t,
                         const sheets::TournamentLevels& levels)
{
    const bool points = kind == TeamWorkbookKind::Points;
    // The road-race test comes first because it holds for both kinds of workbook, whatever the
    // scale; the scale below counts only for points.
    if (t.otr)
        return points ? QStringLiteral("En un torneo de calle los puestos se escriben con tres "
                                       "cifras (001 y siguientes) y no dan puntos a los "
                                       "equipos: el libro saldrá sin puntos.")
                      : QStringLiteral("En un torneo de calle los puestos se escriben con tres "
                                       "cifras (001 y siguientes) y no dan medallas a los "
                                       "equipos: el libro saldrá sin medallas.");
    const PointsScale scale = scaleOf(t, levels);
    // All zeros means that no test of pointsScale held, since each list it can set starts with a
    // value above zero.
    if (points && std::all_of(scale.begin(), scale.end(), [](int p) { return p == 0; }))
        return QStringLiteral("Ninguna escala de puntos corresponde a este torneo por su tipo "
                              "de equipo y su nivel ni por su nombre o su país: el libro saldrá "
                              "sin puntos.");
    return {};
}

} // namespace

std::optional<TeamWorkbook> teamWorkbook(TeamWorkbookKind kind, const tournaments::Tournament& t,
                                         const sheets::TournamentLevels& levels, QString* error)
{
    // The team level decides which column of the result rows holds the team code; without that
    // column no row could be credited, so the work stops here.
    const std::optional<sheets::TeamTable> teams = sheets::teamTable(levels.team);
    if (!teams) {
        if (error)
            *error = kNoTeamLevel;
        return std::nullopt;
    }
    // The two table types share scoredWorkbook as a template, so both need addFinal(), sheet() and
    // uncredited(). Only the points table needs the scale and the team level.
    if (kind == TeamWorkbookKind::Medals)
        return scoredWorkbook(MedalTable(), t, teams->codeColumn,
                              platform::files::kMedalTableTemplate, error);
    return scoredWorkbook(TeamPointsTable(scaleOf(t, levels), levels.team), t, teams->codeColumn,
                          platform::files::kTeamPointsTemplate, error);
}

void createTeamWorkbook(TeamWorkbookKind kind, const tournaments::Tournament& t, QWidget* parent)
{
    const sheets::TournamentLevels levels = sheets::tournamentLevels(t.id_tor);
    // teamWorkbook would refuse this level too; testing it here spares the user from choosing a
    // file for nothing.
    if (levels.team == sheets::TeamLevel::Other) {
        shell::notice(kNoTeamLevel);
        return;
    }
    // Said before the file is chosen: the secretary may still want the teams' frame.
    if (const QString why = whyNothingCounts(kind, t, levels); !why.isEmpty())
        shell::notice(why);
    const QString path = chooseTarget(parent);
    if (path.isEmpty()) {
        shell::notice(QStringLiteral("No Ha Seleccionado un Archivo"));
        return;
    }
    QString error;
    const std::optional<TeamWorkbook> workbook = teamWorkbook(kind, t, levels, &error);
    // `||` keeps writeWorkbook from running without a workbook. Either failure has put its reason
    // in the same `error`, so one notice serves both.
    if (!workbook || !platform::workbook::writeWorkbook(path, workbook->sheet, &error)) {
        shell::notice(QStringLiteral("Fallo:"), error);
        return;
    }
    // Told after the write because it does not stop the command: the workbook is saved, without
    // these results in any team's total.
    if (workbook->uncredited > 0)
        shell::noticeFilled(
            kind == TeamWorkbookKind::Points
                ? QString::fromUtf8("%1 resultados con puntos no tienen código de equipo: no se "
                                    "acreditaron a ningún equipo.")
                : QString::fromUtf8("%1 medallas no tienen código de equipo: no se acreditaron a "
                                    "ningún equipo."),
            {QString::number(workbook->uncredited)});
    // The file is already written here, so a failure to open it is told with the path, for the
    // user to open it by hand.
    if (!platform::seams::urlOpener().open(QUrl::fromLocalFile(path)))
        shell::notice(QStringLiteral("El libro se guardó pero no se pudo abrir:"),
                      QDir::toNativeSeparators(path));
}

} // namespace teamscores
