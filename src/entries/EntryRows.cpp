#include "entries/EntryRows.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"

namespace entries {
namespace {

bool writesPlace(const QString& eventType, EntryMode mode)
{
    if (eventType == tipo::kVelocidad || eventType == tipo::kObstaculo)
        return true;
    return mode == EntryMode::Entry &&
           (eventType == tipo::kSalto || eventType == tipo::kLanzamiento);
}

QString remarkOf(const QString& eventType, const EntryRequest& r)
{
    // Marathon tournaments class every marathon entry as special or general.
    if (eventType == tipo::kMarathon && r.marathonTournament)
        return r.event.category.contains(QLatin1String("Espe")) ? QStringLiteral("Espe")
                                                                : QStringLiteral("General");
    return r.remark;
}

} // namespace

RowWrite writeEntryRow(const QString& eventType, const EntryRequest& r, const QString& key,
                       shell::FilledTexts& notices, QString* error)
{
    const QString table = platform::quoteIdentifier(tablesOfType(eventType).entries);
    const bool result = r.mode == EntryMode::ResultsImport;
    const char* markColumn = result ? "marca" : "mejor_marca";

    QString why;
    const auto existing = platform::scalar(
        QStringLiteral("SELECT rowid FROM %1 WHERE id_atl = ? AND id_pru = ? ORDER BY rowid")
            .arg(table),
        {r.athleteKey, key}, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return RowWrite::Failed;
    }
    if (existing) {
        if (result)
            return platform::execSql(
                       QStringLiteral("UPDATE %1 SET marca = ? WHERE rowid = ?").arg(table),
                       {textValue(r.mark), *existing}, error)
                       ? RowWrite::Written
                       : RowWrite::Failed;
        if (r.notices)
            notices << shell::FilledText(QString::fromUtf8("%1 ya está Inscripto en esta prueba"),
                                         {r.name});
        return RowWrite::NotWritten;
    }

    std::vector<ColumnValue> values{{"id_pru", key},
                                    {"id_tor", r.event.tournament},
                                    {"id_atl", r.athleteKey},
                                    {"numero", r.bib},
                                    {markColumn, r.mark},
                                    {"Club", r.club},
                                    {"asociacion", r.asociacion},
                                    {"federacionpro", r.federacionpro},
                                    {"federacionnac", r.federacionnac},
                                    {"observacion", remarkOf(eventType, r)}};
    if (writesPlace(eventType, r.mode) && r.context == kContextResults && r.place)
        values.push_back({"puesto", *r.place});
    return insertRow(tablesOfType(eventType).entries, values, error) ? RowWrite::Written
                                                                     : RowWrite::Failed;
}

} // namespace entries
