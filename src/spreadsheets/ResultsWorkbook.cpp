#include "spreadsheets/ResultsWorkbook.h"

#include "entries/EventTypes.h"
#include "platform/Files.h"
#include "platform/db/Recordset.h"
#include "reports/FinalsWalk.h"
#include "results/RoundLists.h"
#include "shell/Translation.h"
#include "spreadsheets/WorkbookExport.h"

namespace spreadsheets {
namespace {

using platform::workbook::Sheet;

constexpr qint32 kHeadingColumn = 3;

void writeResultsTitle(Sheet& sheet, const tournaments::Tournament& t)
{
    sheet.setText(1, kHeadingColumn,
                  shell::Rut_Traducir_Con(QStringLiteral("Resultados de %1"), {t.nombre}));
}

// A field as the grid holds it: a Null leaves the cell empty, a number stays a number.
void writeValue(Sheet& sheet, qint32 row, qint32 column, const QVariant& value)
{
    if (value.isNull())
        return;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        sheet.setNumber(row, column, value.toDouble());
        break;
    default:
        sheet.setText(row, column, value.toString());
    }
}

QString field(const platform::Recordset& rows, QStringView name)
{
    return rows.value(name).toString();
}

void writeResultRow(Sheet& sheet, qint32 row, const photofinish::ProgrammeHeat& p,
                    const platform::Recordset& rows)
{
    writeValue(sheet, row, 1, rows.value(u"puesto"));
    writeValue(sheet, row, 2, rows.value(u"numero"));
    writeValue(sheet, row, 3, rows.value(u"nombre"));
    // Relay teams carry no birth date.
    if (p.heat.eventType != entries::tipo::kPosta)
        sheet.setText(row, 4,
                      field(rows, u"Dia") + u'-' + field(rows, u"Mes") + u'-' +
                          field(rows, QString::fromUtf8("Año")));
    writeValue(sheet, row, 5, rows.value(u"club"));
    writeValue(sheet, row, 6, rows.value(u"asociacion"));
    writeValue(sheet, row, 7, rows.value(u"federacionpro"));
    writeValue(sheet, row, 8, rows.value(u"federacionnac"));
    writeValue(sheet, row, 9, rows.value(u"marca"));
    sheet.setText(row, 10, resultsListsText(p.heat));
    // The sexes of one event share their headings: the sex tells their blocks apart.
    sheet.setText(row, 11, p.heat.sex);
}

} // namespace

QString resultsBlockHeading(const photofinish::HeatOfEvent& heat)
{
    QString heading = heat.category + u'-' + heat.event;
    if (!heat.timing.isEmpty())
        heading += QStringLiteral("--") + heat.timing;
    if (!heat.round.isEmpty())
        heading += u'-' + heat.round;
    return heading;
}

QString resultsListsText(const photofinish::HeatOfEvent& heat)
{
    return heat.category + u'-' + heat.event + QStringLiteral("--") + heat.timing + u'-' +
           heat.round;
}

bool fillResultsWorkbook(Sheet& sheet, const tournaments::Tournament& t, QString* error)
{
    writeResultsTitle(sheet, t);
    qint32 row = 2;
    return reports::walkFinals(
        t,
        [&](const photofinish::ProgrammeHeat& p, platform::Recordset& rows) {
            if (rows.RecordCount() == 0)
                return;
            ++row;
            sheet.setText(row, kHeadingColumn, resultsBlockHeading(p.heat));
            ++row;
            for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext())
                writeResultRow(sheet, row++, p, rows);
        },
        error);
}

void fillHeatList(Sheet& sheet, const tournaments::Tournament& t,
                  const reports::ResultsSelection& current)
{
    writeResultsTitle(sheet, t);
    const QString event = current.category + u'-' + current.event;
    const results::RoundList rounds = results::roundList(current.event);
    if (rounds.kind == results::RoundKind::None) {
        sheet.setText(3, kHeadingColumn, event);
        return;
    }
    qint32 row = 3;
    for (const QString& round : rounds.items)
        sheet.setText(row++, kHeadingColumn, event + u'-' + round);
}

void createResultsWorkbook(const tournaments::Tournament& t,
                           const std::optional<reports::ResultsSelection>& current, bool onlyHeats)
{
    runExport(t, {platform::files::kResultsWorkbookTemplate, platform::files::kResultsWorkbookCopy},
              [&](Sheet& sheet, QString* error) {
                  if (!onlyHeats)
                      return fillResultsWorkbook(sheet, t, error);
                  if (current)
                      fillHeatList(sheet, t, *current);
                  else
                      writeResultsTitle(sheet, t);
                  return true;
              });
}

} // namespace spreadsheets
