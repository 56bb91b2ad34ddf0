#include "spreadsheets/EntriesPerAthleteWorkbook.h"

#include "platform/Files.h"
#include "shell/Translation.h"
#include "spreadsheets/AthleteEntries.h"
#include "spreadsheets/TournamentRoster.h"
#include "spreadsheets/WorkbookExport.h"

namespace spreadsheets {
namespace {

void writeTitle(platform::workbook::Sheet& sheet, const tournaments::Tournament& t)
{
    const auto tr = [](const char* key) {
        return shell::Rut_Traducir_Texto(QString::fromUtf8(key));
    };
    const QString blank = QStringLiteral(" ");
    sheet.setText(2, 1, tr("Inscriptos x Pruebas Del ") + blank + t.nombre);
    sheet.setText(3, 1, tr("Fecha:") + t.inicio + QStringLiteral(" - ") + t.fin);
    sheet.setText(4, 1, tr("Sigla-Lugar:") + blank + t.lugar);
    sheet.setText(5, 1, tr("pais:") + blank + t.pais);
    sheet.setText(6, 1, tr("organiza:") + blank + t.organiza);
    sheet.setText(7, 1, tr("Fiscaliza:") + blank + t.fiscaliza);
}

void writeHeadings(platform::workbook::Sheet& sheet)
{
    const char* const headings[] = {"Participantes",
                                    "Numero",
                                    "Apellido y Nombre",
                                    "Pais-Dni",
                                    "Sexo",
                                    "Fecha de Nac.",
                                    nullptr,
                                    "Club",
                                    "Aso",
                                    "Fed.Pro",
                                    "Fed.Naci",
                                    "Total",
                                    "Prueba En Las Que Participa"};
    for (int c = 0; c < int(std::size(headings)); ++c)
        if (headings[c])
            sheet.setText(8, c + 1, QString::fromUtf8(headings[c]));
}

} // namespace

bool fillEntriesPerAthleteWorkbook(platform::workbook::Sheet& sheet,
                                   const tournaments::Tournament& t, QString* error)
{
    writeTitle(sheet, t);
    const std::optional<std::vector<RosterAthlete>> roster =
        tournamentRoster(t.id_tor, RosterOrder::TeamLevel, error);
    if (!roster)
        return false;
    if (roster->empty())
        return true;
    const std::optional<TournamentEntries> entries =
        TournamentEntries::read(t.id_tor, EntryValues::NoDeclaredMark, error);
    if (!entries)
        return false;
    writeHeadings(sheet);
    qint32 row = 9;
    qint32 number = 1;
    for (const RosterAthlete& a : *roster) {
        QString bib = QStringLiteral("-");
        QString list;
        QString category;
        qint32 count = 0;
        for (const std::vector<AthleteEntry>& source : entries->of(a.id_atl)) {
            if (source.empty())
                continue;
            category = source.front().categoria;
            for (const AthleteEntry& entry : source) {
                list +=
                    entry.nombre + QStringLiteral(" (") + entry.categoria + QStringLiteral("),");
                ++count;
            }
            if (!source.front().numero.trimmed().isEmpty())
                bib = source.front().numero;
        }
        sheet.setNumber(row, 1, number);
        sheet.setText(row, 2, bib);
        sheet.setText(row, 3, dashIfNull(a.nombre));
        sheet.setText(row, 4, a.id_atl);
        sheet.setText(row, 5, dashIfNull(a.sexo));
        sheet.setText(row, 6,
                      dashIfNull(a.dia) + u'/' + dashIfNull(a.mes) + u'/' + dashIfNull(a.anio));
        sheet.setText(row, 8, dashIfNull(a.club));
        sheet.setText(row, 9, dashIfNull(a.asociacion));
        sheet.setText(row, 10, dashIfNull(a.federacionpro));
        sheet.setText(row, 11, dashIfNull(a.federacionnac));
        sheet.setNumber(row, 12, count);
        if (!list.isEmpty())
            sheet.setText(row, 13, list);
        if (!category.isEmpty())
            sheet.setText(row, 14, category);
        ++row;
        ++number;
    }
    return true;
}

void createEntriesPerAthleteWorkbook(const tournaments::Tournament& t)
{
    runExport(
        t, {platform::files::kEntriesPerAthleteTemplate, platform::files::kEntriesPerAthleteCopy},
        [&t](platform::workbook::Sheet& sheet, QString* error) {
            return fillEntriesPerAthleteWorkbook(sheet, t, error);
        });
}

} // namespace spreadsheets
