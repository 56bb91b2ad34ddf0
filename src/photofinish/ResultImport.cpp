#include "photofinish/ResultImport.h"

#include "combined/SubEventScoring.h"
#include "entries/EventTypes.h"
#include "entries/WithdrawingCodes.h"
#include "photofinish/MarkNormalisation.h"
#include "photofinish/ResultLine.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "results/EventConditions.h"
#include "results/Places.h"
#include "results/StatusCodes.h"

#include <QHash>
#include <set>

namespace photofinish {
namespace {

namespace tipo = entries::tipo;

const QStringList kAttemptColumns{"pri", "seg", "ter", "cua", "qui", "sex"};
const QStringList kWindColumns{"vie_pri", "vie_seg", "vie_ter", "vie_cua", "vie_qui", "vie_sex"};

// The column of try `k` at bar height `n`; the first try at height 8 is spelt "Atl_8_1".
QString tryColumn(int n, int k)
{
    return n == 8 && k == 1 ? QStringLiteral("Atl_8_1") : QStringLiteral("Alt_%1_%2").arg(n).arg(k);
}

// What the file leaves empty is stored as empty text, never as Null.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The event table that keeps the wind of a whole race; empty for the other types.
QString windTable(const QString& type)
{
    if (type == tipo::kVelocidad)
        return QStringLiteral("velocidad_medio_fondo_fondo");
    if (type == tipo::kObstaculo)
        return QStringLiteral("obstaculo");
    return {};
}

bool storeHeatWind(const ImportHeat& heat, ImportOutcome& out, QString* error)
{
    if (out.heatWind.isEmpty())
        return true;
    const QString table = windTable(heat.selection.eventType);
    if (table.isEmpty())
        return true;
    if (!results::windAccepted(out.heatWind)) {
        out.windRefused = true;
        return true;
    }
    const std::optional<int> changed = platform::execSqlChanges(
        QStringLiteral("UPDATE %1 SET viento = ? WHERE id_pru = ?").arg(table),
        {out.heatWind, heat.selection.key}, error);
    if (!changed)
        return false;
    out.windStored = *changed > 0;
    return true;
}

bool storeBarHeights(const std::array<QString, kBarHeights>& heights, const QString& key,
                     QString* error)
{
    QStringList sets;
    QVariantList values;
    for (int n = 1; n <= kBarHeights; ++n) {
        sets << QStringLiteral("Alt_%1 = ?").arg(n);
        values << text(heights[n - 1]);
    }
    values << key;
    return platform::execSqlChanges(
               QStringLiteral("UPDATE salto SET %1 WHERE id_pru = ?").arg(sets.join(", ")), values,
               error)
        .has_value();
}

// The attempts or tries of a line, into the entry row the grid's current row stands for.
bool storeAttemptsAndTries(const LineValues& v, const ImportHeat& heat,
                           const platform::Recordset& row, QString* error)
{
    QStringList sets;
    QVariantList values;
    if (v.attempts) {
        for (int i = 0; i < 6; ++i) {
            sets << kAttemptColumns[i] + QStringLiteral(" = ?");
            values << text(v.attempts->attempts[i]);
        }
        sets << QStringLiteral("cla = ?");
        values << text(v.attempts->bestOfThree);
        if (heat.selection.eventType != tipo::kLanzamiento) {
            for (int i = 0; i < 6; ++i) {
                sets << kWindColumns[i] + QStringLiteral(" = ?");
                values << text(v.attempts->winds[i]);
            }
            sets << QStringLiteral("vie_Cla = ?");
            values << text(v.attempts->bestOfThreeWind);
        }
    }
    for (int n = 1; n <= static_cast<int>(v.tries.size()); ++n)
        for (int k = 1; k <= 3; ++k) {
            sets << tryColumn(n, k) + QStringLiteral(" = ?");
            values << text(v.tries[n - 1][k - 1]);
        }
    if (sets.isEmpty())
        return true;
    const QString table = heat.selection.eventType == tipo::kLanzamiento
                              ? QStringLiteral("lanzamiento_tor_atl")
                              : QStringLiteral("salto_tor_atl");
    values << row.value(u"id_pru") << row.value(u"id_atl") << row.value(u"id_tor");
    return platform::execSqlOneRow(
        QStringLiteral("UPDATE %1 SET %2 WHERE id_pru = ? AND id_atl = ? AND id_tor = ?")
            .arg(table, sets.join(", ")),
        values, error);
}

bool setField(platform::Recordset& rs, const char16_t* field, const QString& value)
{
    return rs.fieldIndex(field) < 0 || rs.setValue(field, text(value));
}

// The grid values of a line into the current row.
bool storeGridValues(const LineValues& v, platform::Recordset& rs, QString* error)
{
    const bool set = setField(rs, u"puesto", v.place) && setField(rs, u"marca", v.mark) &&
                     setField(rs, u"Andanivel", v.lane) &&
                     (!v.wind || setField(rs, u"viento", *v.wind)) &&
                     (!v.remark || setField(rs, u"observacion", *v.remark));
    if (!set || !rs.Update())
        return fail(error, rs.lastError());
    return true;
}

// A status code the file gives in the place field. Where the heat's grid takes status
// codes it goes to the remark, as the status buttons write it: a withdrawing code leaves
// the row the place of one without a mark (it scores nothing, never goes on, and
// "Orden y puesto" keeps it out), an "R" no place until "Orden y puesto" places its mark.
// A road race's grid, whose remark holds the runner's class, keeps the code in the place.
void settlePlaceCode(LineValues& v, const ImportHeat& heat)
{
    if (!v.placeCode)
        return;
    const results::HeatSelection& s = heat.selection;
    if (!results::remarkTakesStatusCodes(s.eventType, s.roadRaceTournament)) {
        v.place = *v.placeCode;
        return;
    }
    const bool withdrawing = entries::remarkWithdrawsMark(*v.placeCode);
    if (withdrawing || !v.remark || v.remark->isEmpty())
        v.remark = *v.placeCode;
    if (withdrawing)
        v.place = results::noMarkPlace(s.roadRaceTournament);
    else if (v.place.compare(*v.placeCode, Qt::CaseInsensitive) == 0)
        v.place.clear();
}

// The first row, in the grid's order, of each bib the heat's rows hold, made once: a walk
// of the grid for each line cost a road race's file its lines times the heat's rows. The
// import writes no bib and the rows keep their order, so the index holds all along.
QHash<QString, int> firstRowOfBib(const platform::Recordset& rs)
{
    QHash<QString, int> rows;
    rows.reserve(rs.RecordCount());
    const int field = rs.fieldIndex(u"numero");
    // From the last row up: of rows sharing a bib, the first is written last and stays.
    for (int row = rs.RecordCount() - 1; row >= 0; --row)
        rows.insert(rs.valueAt(row, field).toString(), row);
    return rows;
}

// Brings every mark of the heat to the entry format and scores each imported or changed
// mark of a combined event's sub-event.
bool normaliseAndScore(platform::Recordset& rs, const ImportHeat& heat,
                       const std::set<int>& imported, QString* error)
{
    const results::HeatSelection& s = heat.selection;
    const bool subEvent = entries::isCombinedSubEvent(s.eventName);
    combined::SubEventContext context{s.eventName,         s.sex,      s.category, {},
                                      heat.tournamentName, heat.indoor};
    if (subEvent)
        if (const auto timing = results::storedSubEventTiming(s.eventType, s.key))
            context.timing = timing->toString();
    for (int row = 0; row < rs.RecordCount(); ++row) {
        rs.setAbsolutePosition(row + 1);
        const QVariant stored = rs.value(u"marca");
        const QString mark = normalisedMark(stored.toString(), heat.entryFormat, s.eventName);
        const bool changed = !stored.isNull() && mark != stored.toString();
        if (changed && !rs.setValue(u"marca", mark))
            return fail(error, rs.lastError());
        if (subEvent && (changed || imported.count(row))) {
            combined::blankPointsAfterMarkEdit(rs);
            if (combined::Rut_Cal_Pun_Com(rs, context, mark) == combined::ScoringCall::SaveFailed)
                return fail(error, rs.lastError());
        } else if (!rs.Update()) {
            return fail(error, rs.lastError());
        }
    }
    return true;
}

bool importInTransaction(const ResultFile& file, const ImportHeat& heat, ImportOutcome& out,
                         QString* error)
{
    platform::DataControl rows;
    if (!results::loadHeatRows(rows, heat.selection, false, error))
        return false;
    platform::Recordset& rs = rows.recordset();
    const ImportEvent event{heat.selection.eventName, heat.selection.eventType, heat.entryFormat,
                            heat.selection.roadRaceTournament};
    out.heatWind = trimmedField(file.headerFields, 5);
    if (!storeHeatWind(heat, out, error))
        return false;
    const std::array<QString, kBarHeights> heights = barHeights(file.headerFields);
    if (event.layout() == ResultLayout::VerticalJump &&
        !storeBarHeights(heights, heat.selection.key, error))
        return false;
    const QHash<QString, int> rowOfBib = firstRowOfBib(rs);
    std::set<int> imported;
    for (const ResultLine& line : file.athletes) {
        LineValues v = readAthleteLine(line.fields, event, heights);
        settlePlaceCode(v, heat);
        out.lastBib = v.bib;
        const int row = v.bib.isEmpty() ? -1 : rowOfBib.value(v.bib, -1);
        if (row < 0)
            continue;
        rs.setAbsolutePosition(row + 1);
        if (!storeGridValues(v, rs, error) || !storeAttemptsAndTries(v, heat, rs, error))
            return false;
        imported.insert(row);
        ++out.matchedLines;
    }
    return normaliseAndScore(rs, heat, imported, error);
}

} // namespace

bool importResultFile(const ResultFile& file, const ImportHeat& heat, ImportOutcome* outcome,
                      QString* error)
{
    ImportOutcome out;
    const bool ok = platform::inTransaction(
        [&](QString* why) { return importInTransaction(file, heat, out, why); }, error);
    if (outcome)
        *outcome = ok ? out : ImportOutcome();
    return ok;
}

} // namespace photofinish
