#include "results/AttemptRows.h"

#include "combined/SubEventScoring.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>

namespace results {
namespace {

const char* const kMarkColumns[8] = {"pri", "seg", "ter", "cla", "cua", "qui", "sex", "marca"};
const char* const kWindColumns[8] = {"vie_pri", "vie_seg", "vie_ter", "vie_cla",
                                     "vie_cua", "vie_qui", "vie_sex", "viento"};
const QString kBlank = QStringLiteral(" ");

QString entryTable(bool jumps)
{
    return jumps ? QStringLiteral("salto_tor_atl") : QStringLiteral("lanzamiento_tor_atl");
}

const QString kRowWhere = QStringLiteral(" WHERE id_pru = ? AND id_atl = ? AND id_tor = ?");

QVariantList rowParams(const EntryRowKey& row)
{
    return {row.event, row.athlete, row.tournament};
}

// Runs a SELECT; false with the reason when it fails.
bool select(QSqlQuery& q, const QString& sql, const QVariantList& params, QString* error)
{
    if (!platform::prepare(q, sql, params, error))
        return false;
    if (q.exec())
        return true;
    if (error)
        *error = platform::refusalOf(q);
    return false;
}

QString textOr(const QVariant& value, const QString& ifNull)
{
    return value.isNull() ? ifNull : value.toString();
}

// Empty text is stored as such, never as Null.
QVariant stored(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QString attemptColumnList()
{
    QStringList columns;
    for (int p = 0; p < kVerticalAttempts; ++p)
        columns << verticalAttemptColumn(p);
    return columns.join(QStringLiteral(", "));
}

QString heightColumnList()
{
    QStringList columns;
    for (int h = 1; h <= kHeights; ++h)
        columns << QStringLiteral("Alt_%1").arg(h);
    return columns.join(QStringLiteral(", "));
}

// Reads the attempts from `first` on.
VerticalAttempts attemptsAt(const QSqlQuery& q, int first)
{
    VerticalAttempts attempts;
    for (int p = 0; p < kVerticalAttempts; ++p)
        attempts[p] = textOr(q.value(first + p), kBlank);
    return attempts;
}

// Points back to " " after a new mark of a combined sub-event: the scoring takes it up.
QString pointsReset()
{
    return QStringLiteral(", puntos = '") + combined::kNoPoints + QStringLiteral("'");
}

} // namespace

QString verticalAttemptColumn(int position)
{
    const int h = position / 3 + 1;
    const int k = position % 3 + 1;
    return h == 8 && k == 1 ? QStringLiteral("Atl_8_1") : QStringLiteral("Alt_%1_%2").arg(h).arg(k);
}

std::optional<HorizontalSequence> readHorizontalSequence(const EntryRowKey& row, bool jumps,
                                                         bool winds, QString* error)
{
    QStringList columns;
    for (const char* c : kMarkColumns)
        columns << QString::fromLatin1(c);
    if (winds)
        for (const char* c : kWindColumns)
            columns << QString::fromLatin1(c);
    QSqlQuery q(platform::Database::connection());
    if (!select(q,
                QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u", "), entryTable(jumps)) +
                    kRowWhere,
                rowParams(row), error) ||
        !q.next())
        return std::nullopt;
    HorizontalSequence sequence;
    for (int box = 0; box < 8; ++box) {
        const bool attempt = box != kPartialBox && box != kFinalBox;
        sequence.marks[box] = textOr(q.value(box), attempt ? kBlank : QString());
        if (winds)
            sequence.winds[box] = textOr(q.value(8 + box), QString());
    }
    return sequence;
}

bool storeHorizontalSequence(const EntryRowKey& row, bool jumps, bool winds,
                             const HorizontalSequence& before, const HorizontalSequence& after,
                             bool subEvent, QString* error)
{
    if (after == before)
        return true;
    // The best partial and the final mark go with any change, so that a row with
    // attempts never keeps a Null there.
    const auto written = [&](const std::array<QString, 8>& a, const std::array<QString, 8>& b,
                             int box) {
        return a[box] != b[box] || box == kPartialBox || box == kFinalBox;
    };
    QStringList sets;
    QVariantList params;
    for (int box = 0; box < 8; ++box) {
        if (written(after.marks, before.marks, box)) {
            sets << QString::fromLatin1(kMarkColumns[box]) + QStringLiteral(" = ?");
            params << stored(after.marks[box]);
        }
        if (winds && written(after.winds, before.winds, box)) {
            sets << QString::fromLatin1(kWindColumns[box]) + QStringLiteral(" = ?");
            params << stored(after.winds[box]);
        }
    }
    QString sql = QStringLiteral("UPDATE %1 SET ").arg(entryTable(jumps)) + sets.join(u", ");
    if (subEvent && after.marks[kFinalBox] != before.marks[kFinalBox])
        sql += pointsReset();
    return platform::execSqlOneRow(sql + kRowWhere, params + rowParams(row), error);
}

std::optional<BarHeights> readBarHeights(const QString& eventKey, QString* error)
{
    QSqlQuery q(platform::Database::connection());
    if (!select(q, QStringLiteral("SELECT %1 FROM salto WHERE id_pru = ?").arg(heightColumnList()),
                {eventKey}, error) ||
        !q.next())
        return std::nullopt;
    BarHeights heights;
    for (int h = 0; h < kHeights; ++h)
        heights[h] = textOr(q.value(h), QString());
    return heights;
}

std::optional<VerticalEntry> readVerticalEntry(const EntryRowKey& row, QString* error)
{
    QSqlQuery q(platform::Database::connection());
    if (!select(q,
                QStringLiteral("SELECT marca, %1 FROM salto_tor_atl").arg(attemptColumnList()) +
                    kRowWhere,
                rowParams(row), error) ||
        !q.next())
        return std::nullopt;
    return VerticalEntry{attemptsAt(q, 1), textOr(q.value(0), QString())};
}

bool storeVerticalAttempt(const EntryRowKey& row, int position, const QString& code,
                          const QString& marca, bool subEvent, QString* error)
{
    QString sql = QStringLiteral("UPDATE salto_tor_atl SET %1 = ?, marca = ?")
                      .arg(verticalAttemptColumn(position));
    if (subEvent)
        sql += QStringLiteral(", puntos = CASE WHEN marca IS ? THEN puntos ELSE '%1' END")
                   .arg(combined::kNoPoints);
    QVariantList params{stored(code), stored(marca)};
    if (subEvent)
        params << stored(marca);
    return platform::execSqlOneRow(sql + kRowWhere, params + rowParams(row), error);
}

std::optional<std::vector<MarkChange>>
barHeightMarkChanges(const QString& eventKey, const BarHeights& heights, QString* error)
{
    QSqlQuery q(platform::Database::connection());
    if (!select(q,
                QStringLiteral("SELECT PTA.id_atl, A.nombre, PTA.marca, %1 FROM salto_tor_atl PTA "
                               "LEFT JOIN atleta A ON A.id_atl = PTA.id_atl "
                               "WHERE PTA.id_pru = ? ORDER BY PTA.rowid")
                    .arg(attemptColumnList()),
                {eventKey}, error))
        return std::nullopt;
    std::vector<MarkChange> changes;
    while (q.next()) {
        const VerticalAttempts attempts = attemptsAt(q, 3);
        // Rows without a cleared attempt keep the mark the grid gave them.
        if (!clearedAny(attempts))
            continue;
        const QVariant marca = q.value(2);
        const QString after = verticalFinalMark(heights, attempts);
        if (marca.isNull() || marca.toString() != after)
            changes.push_back(
                {q.value(0).toString(), q.value(1).toString(), textOr(marca, QString()), after});
    }
    return changes;
}

bool storeBarHeights(const QString& eventKey, const BarHeights& heights, bool subEvent,
                     QString* error)
{
    return platform::inTransaction(
        [&](QString* why) {
            QStringList sets;
            QVariantList params;
            for (int h = 0; h < kHeights; ++h) {
                sets << QStringLiteral("Alt_%1 = ?").arg(h + 1);
                params << stored(heights[h]);
            }
            if (!platform::execSqlOneRow(QStringLiteral("UPDATE salto SET ") + sets.join(u", ") +
                                             QStringLiteral(" WHERE id_pru = ?"),
                                         params << eventKey, why))
                return false;
            const std::optional<std::vector<MarkChange>> changes =
                barHeightMarkChanges(eventKey, heights, why);
            if (!changes)
                return false;
            const QString sql = QStringLiteral("UPDATE salto_tor_atl SET marca = ?") +
                                (subEvent ? pointsReset() : QString()) +
                                QStringLiteral(" WHERE id_pru = ? AND id_atl = ?");
            for (const MarkChange& change : *changes)
                if (!platform::execSql(sql, {stored(change.after), eventKey, change.athlete}, why))
                    return false;
            return true;
        },
        error);
}

} // namespace results
