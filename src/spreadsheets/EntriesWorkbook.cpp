#include "spreadsheets/EntriesWorkbook.h"

#include "athletes/AthleteRecord.h"
#include "entries/EventRowNames.h"
#include "platform/Files.h"
#include "platform/text/CaseFold.h"
#include "spreadsheets/AthleteEntries.h"
#include "spreadsheets/TournamentRoster.h"
#include "spreadsheets/WorkbookExport.h"

namespace spreadsheets {
namespace {

// A value of the database that may be missing: a Null leaves the cell empty.
void setOptional(platform::workbook::Sheet& sheet, qint32 row, qint32 column, const QString& value)
{
    if (!value.isNull())
        sheet.setText(row, column, value);
}

// A sub-event's entry is named as the results window lists it ("Heptathlon-Alto"), never
// as the open event of its own name: received, the row is passed over, the combined entry's
// row bringing the sub-event back. The stored names stay as they are.
QString eventCell(const AthleteEntry& entry)
{
    return entry.nombre.isNull() ? entry.nombre
                                 : entries::listedEventName({entry.nombre, entry.combinada});
}

// The category of a source's rows: its first entry's. The sub-events of one member (a youth
// pentathlon) carry none: the combined entry's then, since an empty column 1 would end the
// list where the workbook is received.
QString sourceCategory(const EntriesBySource& all, const std::vector<AthleteEntry>& source)
{
    const AthleteEntry& first = source.front();
    if (!first.categoria.trimmed().isEmpty() || first.combinada.isEmpty())
        return first.categoria;
    for (const std::vector<AthleteEntry>& entries : all)
        for (const AthleteEntry& entry : entries)
            if (entry.combinada.isEmpty() && !entry.categoria.trimmed().isEmpty() &&
                platform::foldEquals(entry.nombre, first.combinada))
                return entry.categoria;
    return first.categoria;
}

// The athlete's country; for a record without one (a register synchronised from a sheet
// without the column) the country his key was made with, which keys him the same at the
// desk that receives the workbook, where an empty cell would key him by the default
// country. A key's part longer than a country box takes is left out: that desk would
// refuse the row for it.
QString keyedCountry(const RosterAthlete& a)
{
    if (!a.pais.isEmpty())
        return a.pais;
    const QString country = athletes::keyCountry(a.id_atl);
    const int limit = athletes::boxMaxLength(athletes::BoxCountry);
    return limit == 0 || country.size() <= limit ? country : QString();
}

void writeRow(platform::workbook::Sheet& sheet, qint32 row, const RosterAthlete& a,
              const QString& category, const AthleteEntry& entry, const QString& bib)
{
    setOptional(sheet, row, 1, category);
    sheet.setText(row, 2, dashIfNull(a.sexo));
    setOptional(sheet, row, 3, eventCell(entry));
    sheet.setText(row, 4, dashIfNull(a.nombre));
    // The country, from which a desk that does not hold the athlete makes his key: the
    // national federation there gave him a second identity ("CADA-<document>", or
    // "--<document>" from the "-" of no federation). The federation has column 15.
    const QString country = keyedCountry(a);
    if (!country.isEmpty())
        sheet.setText(row, 5, country);
    setOptional(sheet, row, 6, a.num_dni);
    sheet.setText(row, 7, dashIfNull(a.dia));
    sheet.setText(row, 8, dashIfNull(a.mes));
    sheet.setText(row, 9, dashIfNull(a.anio));
    setOptional(sheet, row, 10, entry.mejorMarca);
    sheet.setText(row, 11, bib);
    sheet.setText(row, 12, dashIfNull(a.club));
    sheet.setText(row, 13, dashIfNull(a.asociacion));
    sheet.setText(row, 14, dashIfNull(a.federacionpro));
    sheet.setText(row, 15, dashIfNull(a.federacionnac));
}

} // namespace

bool fillEntriesWorkbook(platform::workbook::Sheet& sheet, const QString& idTor, QString* error)
{
    const std::optional<std::vector<RosterAthlete>> roster =
        tournamentRoster(idTor, RosterOrder::TeamLevel, error);
    if (!roster)
        return false;
    const std::optional<TournamentEntries> entries =
        TournamentEntries::read(idTor, EntryValues::WithDeclaredMark, error);
    if (!entries)
        return false;
    qint32 row = 2;
    for (const RosterAthlete& a : *roster) {
        QString bib = QStringLiteral("-");
        bool first = true;
        const EntriesBySource& hers = entries->of(a.id_atl);
        for (const std::vector<AthleteEntry>& source : hers) {
            if (source.empty())
                continue;
            const QString category = sourceCategory(hers, source);
            if (!source.front().numero.trimmed().isEmpty())
                bib = source.front().numero;
            for (const AthleteEntry& entry : source) {
                if (!first)
                    ++row;
                first = false;
                writeRow(sheet, row, a, category, entry, bib);
            }
        }
        ++row;
    }
    return true;
}

void createEntriesWorkbook(const tournaments::Tournament& t)
{
    runExport(t, {platform::files::kEntriesWorkbookTemplate, platform::files::kEntriesWorkbookCopy},
              [&t](platform::workbook::Sheet& sheet, QString* error) {
                  return fillEntriesWorkbook(sheet, t.id_tor, error);
              });
}

} // namespace spreadsheets
