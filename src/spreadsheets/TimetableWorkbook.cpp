/*
 * Builds a tournament's programme by running one query for each entry of a fixed table of event
 * types and adding the rows it returns below those already written. The table entry decides both
 * the SQL and which cells stay empty, and the queries share one column order, so a single loop can
 * fill the sheet from all of them. The first query that fails stops the filling, and rows written
 * before it stay in the sheet. The export command passes this filling to runExport as a callback.
 */
#include "spreadsheets/TimetableWorkbook.h"

#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "spreadsheets/WorkbookExport.h"

#include <QSqlQuery>

namespace spreadsheets {
namespace {

// An event type's lines: its event and entry tables, and which cells its rows fill.
struct TimetableSource {
    const char* events; // nullptr: the combined events, read from their entries
    const char* entries;
    bool eventName; // "Prueba"; road races leave it empty
    bool round;     // "Serie" and "Combinada"; the course events have neither
};

const TimetableSource kSources[] = {
    {"Campo_a_Traves", "Campo_a_Traves_tor_atl", true, false},
    {"lanzamiento", "lanzamiento_tor_atl", true, true},
    {"marathon", "marathon_tor_atl", true, false},
    {"marcha", "marcha_tor_atl", true, false},
    {"obstaculo", "obstaculo_tor_atl", true, true},
    {"salto", "salto_tor_atl", true, true},
    {"velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl", true, true},
    {nullptr, "combinadas_tor_atl", true, false},
    {"prueba_de_calle", "prueba_de_calle_tor_atl", false, false},
};

// The columns read, in the order of the cells they fill: date, time, name, round, key,
// combined event, category.
QString sourceSql(const TimetableSource& s, const QString& prefixCondition)
{
    // Grouping by name gives one line per combined event however many athletes entered it, and
    // min(rowid) puts the names in the order of their first entry. The NULLs keep the name at
    // position 2.
    if (!s.events)
        return QStringLiteral("SELECT NULL, NULL, nombre, NULL, NULL, NULL, NULL "
                              "FROM combinadas_tor_atl WHERE %1 GROUP BY nombre "
                              "ORDER BY min(rowid)")
            .arg(prefixCondition);
    // The NULLs stand in for missing columns so that id_pru stays at position 4, where the reader
    // expects the key.
    const QString roundColumns = s.round ? QStringLiteral("E.ser_semi_final, E.id_pru, E.combinada")
                                         : QStringLiteral("NULL, E.id_pru, NULL");
    // EXISTS only tests for an entry: a join would repeat an event with 12 entries on 12 lines.
    return QStringLiteral("SELECT E.fecha, E.hora, E.nombre, %1, E.categoria FROM %2 E "
                          "WHERE %3 AND EXISTS (SELECT 1 FROM %4 PTA WHERE PTA.id_pru = E.id_pru) "
                          "ORDER BY E.rowid")
        .arg(roundColumns, platform::quoteIdentifier(QString::fromLatin1(s.events)),
             prefixCondition, platform::quoteIdentifier(QString::fromLatin1(s.entries)));
}

QString cellText(const QSqlQuery& query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

QString timetableSex(const QString& eventKey, const QString& idTor)
{
    // The tournament key is cut by length, without comparing it, so eventKey must begin with
    // idTor. With idTor "T-F-1", the key "T-F-1-M-3" leaves "-M-3" and gives "Varones"; searching
    // the whole key would find "-F-" as well and give "Mujeres".
    const QString rest = eventKey.mid(idTor.size());
    QString sex;
    if (rest.contains(QLatin1String("-M-")))
        sex = QStringLiteral("Varones");
    if (rest.contains(QLatin1String("-F-")))
        sex = QStringLiteral("Mujeres");
    return sex;
}

bool fillTimetableWorkbook(platform::workbook::Sheet& sheet, const QString& idTor, QString* error)
{
    const char* const headings[] = {"Fecha",     "Hora",      "Prueba",   "Serie",    "Sexo",
                                    "Combinada", "Categoria", "Planilla", "Resultado"};
    for (int c = 0; c < int(std::size(headings)); ++c)
        sheet.setText(1, c + 1, QString::fromLatin1(headings[c]));
    // Runs on across the sources, so each one continues where the last ended.
    qint32 row = 2;
    for (const TimetableSource& s : kSources) {
        // The column must carry the alias E exactly when sourceSql gives its table one.
        const platform::SqlCondition prefix = platform::keyPrefix(
            s.events ? QStringLiteral("E.id_pru") : QStringLiteral("id_pru"), idTor);
        QSqlQuery query(platform::Database::connection());
        query.setForwardOnly(true);
        if (!platform::prepare(query, sourceSql(s, prefix.sql), prefix.params, error))
            return false;
        if (!query.exec()) {
            if (error)
                *error = platform::refusalOf(query);
            return false;
        }
        while (query.next()) {
            const QString key = cellText(query, 4);
            // These follow the sheet's columns, not quite the query's: the key at position 4 is
            // never written, and the sex worked out from it takes its place. Combined events have
            // no key here, so their sex stays empty.
            const QString cells[] = {
                cellText(query, 0),
                cellText(query, 1),
                s.eventName ? cellText(query, 2) : QString(),
                cellText(query, 3),
                s.events ? timetableSex(key, idTor) : QString(),
                cellText(query, 5),
                cellText(query, 6),
            };
            for (int c = 0; c < int(std::size(cells)); ++c)
                sheet.setText(row, c + 1, cells[c]);
            ++row;
        }
    }
    return true;
}

void createTimetableWorkbook(const tournaments::Tournament& t)
{
    runExport(t, {platform::files::kTimetableTemplate, platform::files::kTimetableCopy},
              [&t](platform::workbook::Sheet& sheet, QString* error) {
                  return fillTimetableWorkbook(sheet, t.id_tor, error);
              });
}

} // namespace spreadsheets
