/*
 * Collects what a heat sheet prints from the results window and its shared state, and sends it to
 * the sheet printer. It also holds the one registered printer function, which is empty until
 * registerHeatSheetPrinter is called. printShownHeatSheet reads the values once and uses the same
 * ones for printing and for the message when printing fails.
 */
#include "heats/HeatSheets.h"

#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/HeatRows.h"
#include "results/ResultsState.h"
#include "sheets/HeatSheet.h"
#include "sheets/TeamLevel.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace heats {
namespace {

// A local static is built at first use, so a printer can be registered at any point of start-up
// without depending on the order of global objects.
HeatSheetPrinter& printer()
{
    static HeatSheetPrinter registered;
    return registered;
}

} // namespace

void registerHeatSheetPrinter(HeatSheetPrinter p)
{
    printer() = std::move(p);
}

const HeatSheetPrinter& heatSheetPrinter()
{
    return printer();
}

sheets::SheetValues shownSheetValues(results::FormRes& results)
{
    sheets::SheetValues values;
    values.eventKey = results::FormResVars().ClavePru;
    values.eventTitle = results.TitRes->text();
    const platform::Recordset& rows = results.Datos->recordset();
    // A closed recordset counts as no athletes.
    values.athletes = rows.isOpen() ? rows.RecordCount() : 0;
    values.comment = results.Txt[1]->text();
    values.eventName = results.List_pru->currentText();
    values.teams = results::FormResVars().ListaEquipo;
    values.logoFile = shell::FormMen().LogSis;
    values.teamLevel = sheets::tournamentLevels(results.tournament().id_tor).team;
    // A road-race category shows part of its race's entries, which are stored under the
    // race's keys, not the category's: the sheet prints the entries the grid shows.
    if (results::showsRoadRaceClass(results.loadedHeat()) && rows.isOpen()) {
        // Keys are kept once each, in the order first met, while every row adds its "key|athlete"
        // pair. Two athletes under one key give one key and two pairs.
        sheets::ShownEntries shown;
        const int key = rows.fieldIndex(u"id_pru");
        const int athlete = rows.fieldIndex(u"id_atl");
        for (int r = 0; r < rows.RecordCount(); ++r) {
            const QString entryKey = rows.valueAt(r, key).toString();
            if (!shown.keys.contains(entryKey))
                shown.keys << entryKey;
            shown.entries.insert(entryKey + u'|' + rows.valueAt(r, athlete).toString());
        }
        values.shownEntries = std::move(shown);
    }
    return values;
}

void printShownHeatSheet(results::FormRes& results, const QString& eventType)
{
    const sheets::SheetValues values = shownSheetValues(results);
    QString why;
    if (!sheets::printHeatSheet(eventType, values, &why))
        sayUnprinted(values, why);
}

// Takes the values rather than the window, so it can name a sheet that is not the one shown.
void sayUnprinted(const sheets::SheetValues& values, const QString& why)
{
    shell::noticeFilled(QStringLiteral("No se pudo imprimir la planilla de %1. %2"),
                        {values.eventTitle.trimmed(), why});
}

} // namespace heats
