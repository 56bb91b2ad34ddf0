#include "entries/EntryRows.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "entries/WithdrawingCodes.h"
#include "platform/db/Sql.h"
#include "platform/text/EntryFormat.h"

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

// Whether a results row's mark is the result recorded: the same text, or the same value as
// the event reads its results ("48.50" and "48.5"; the sheet's "10.5" converted to the
// "10.74" stored). Codes and zero, of no value, are the same only as the same text.
bool sameResult(const QString& recorded, const QString& mark, const QString& eventName)
{
    if (recorded.trimmed() == mark.trimmed())
        return true;
    const platform::MarkReader reader = platform::eventMarkReader(eventName);
    const std::optional<double> a = reader.value(recorded);
    const std::optional<double> b = reader.value(mark);
    return a && b && *a == *b;
}

// A results row's mark on the row of an athlete already entered: it becomes the row's
// result when the row holds none (empty). A recorded result, a code ("DNF") or zero
// included, is never changed by a sheet: the same one passes silently, another is refused
// naming the sheet's row, the sheet's text and the recorded result. A status code that
// withdraws the row ("DNF" by the results window's button: in the remark, or a road race's
// place) is its result, though its mark is empty.
RowWrite writeResult(const QString& table, const QVariant& rowid, const EntryRequest& r,
                     shell::FilledTexts& notices, QString* error)
{
    QString why;
    QStringList recorded{QString(), QString(), QString()};
    const bool read = eachRow(
        QStringLiteral("SELECT ifnull(marca, ''), ifnull(observacion, ''), "
                       "ifnull(puesto, '') FROM %1 WHERE rowid = ?")
            .arg(table),
        {rowid},
        [&recorded](const QSqlQuery& q) {
            for (int i = 0; i < 3; ++i)
                recorded[i] = q.value(i).toString();
        },
        &why);
    if (!read) {
        if (error)
            *error = why;
        return RowWrite::Failed;
    }
    const QString& remark = recorded.at(1);
    const QString& place = recorded.at(2);
    QString result = recorded.at(0);
    if (result.trimmed().isEmpty() && rowWithdrawn(remark, place))
        result = (remarkWithdrawsMark(remark) ? remark : place).trimmed();
    if (result.trimmed().isEmpty())
        return platform::execSql(QStringLiteral("UPDATE %1 SET marca = ? WHERE rowid = ?").arg(table),
                                 {textValue(r.mark), rowid}, error)
                   ? RowWrite::Written
                   : RowWrite::Failed;
    if (sameResult(result, r.mark, r.event.event))
        return RowWrite::Unchanged;
    const QString sheet = r.importedMark.isEmpty() ? r.mark : r.importedMark;
    if (sheet == r.mark)
        notices << shell::FilledText(
            QStringLiteral("La Fila %1 no se Inscribe: %2 ya tiene el Resultado %3 y el Libro "
                           "da %4"),
            {r.importedRow, r.name, result, sheet});
    else
        notices << shell::FilledText(
            QStringLiteral("La Fila %1 no se Inscribe: %2 ya tiene el Resultado %3 y el Libro "
                           "da %4 (%5 con el Cronometraje de la Prueba)"),
            {r.importedRow, r.name, result, sheet, r.mark});
    return RowWrite::NotWritten;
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
            return writeResult(table, *existing, r, notices, error);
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
