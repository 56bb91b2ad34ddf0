#include "spreadsheets/CombinedRows.h"

#include "platform/text/CaseFold.h"

#include <QPair>
#include <QRegularExpression>

namespace spreadsheets {
namespace {

// An athlete's rows that may be a component: without a seed, named plainly, no combined
// row. Each name's rows in sheet order, the ones before `next` taken already: a component
// is always the first row of its name left, so a second row of the name stays an entry.
class Candidates {
public:
    void add(const QString& event, qsizetype index) { m_rows[platform::folded(event)] << index; }

    // The rows naming every one of `subEvents`, one each, taken; nothing, and none taken,
    // when a sub-event has no row left.
    std::optional<QList<qsizetype>> take(const QStringList& subEvents)
    {
        QHash<QString, qsizetype> wanted;
        for (const QString& subEvent : subEvents)
            ++wanted[platform::folded(subEvent)];
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            if (m_rows.value(it.key()).size() - m_next.value(it.key()) < it.value())
                return std::nullopt;
        QList<qsizetype> taken;
        for (const QString& subEvent : subEvents) {
            const QString name = platform::folded(subEvent);
            taken << m_rows.value(name).at(m_next[name]++);
        }
        return taken;
    }

private:
    QHash<QString, QList<qsizetype>> m_rows;
    QHash<QString, qsizetype> m_next;
};

} // namespace

std::optional<QString> composedCombinedEvent(const QString& event)
{
    // As the results window composes the names: the combined event ends in "thlon" or
    // "thlon Lan.", then "-" and the sub-event ("1-Triathlon-Alto" is of "1-Triathlon").
    static const QRegularExpression composed(QStringLiteral("^(.*thlon(?: Lan\\.)?)-.*$"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = composed.match(event);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

SheetCombinedRows::SheetCombinedRows(const QList<ListedRow>& rows, const CombinedReader& combinedOf)
{
    // Each athlete's rows, wherever they stand on the sheet.
    QHash<QPair<QString, QString>, QList<qsizetype>> byAthlete;
    for (qsizetype i = 0; i < rows.size(); ++i)
        byAthlete[{rows[i].name, rows[i].document}] << i;

    for (const QList<qsizetype>& hers : std::as_const(byAthlete)) {
        QList<std::pair<qsizetype, CombinedOfRow>> combinedRows;
        // Her first row of each combined event (by its name folded) and the name as listed.
        QHash<QString, std::pair<qint32, QString>> firstCombinedRow;
        QList<std::pair<qsizetype, QString>> composedRows;
        Candidates candidates;
        for (qsizetype i : hers) {
            const QString event = rows[i].event.trimmed();
            if (auto combined = combinedOf(rows[i])) {
                const QString name = platform::folded(combined->event);
                if (!firstCombinedRow.contains(name))
                    firstCombinedRow.insert(name, {rows[i].row, combined->event});
                combinedRows.append({i, std::move(*combined)});
            } else if (auto composed = composedCombinedEvent(event)) {
                composedRows.append({i, std::move(*composed)});
            } else if (!rows[i].seeded) {
                candidates.add(event, i);
            }
        }
        for (const auto& [i, combined] : std::as_const(combinedRows))
            if (!combined.subEvents.isEmpty())
                if (const auto components = candidates.take(combined.subEvents))
                    for (qsizetype component : *components)
                        add(rows[component].row, rows[i].row, combined.event);
        for (const auto& [i, event] : std::as_const(composedRows)) {
            const auto [owner, listed] = firstCombinedRow.value(platform::folded(event));
            add(rows[i].row, owner, listed);
        }
    }
    for (QList<qint32>& subEventRows : m_subEventRows)
        std::sort(subEventRows.begin(), subEventRows.end());
}

void SheetCombinedRows::add(qint32 subEventRow, qint32 combinedRow, const QString& event)
{
    m_combinedRowOf.insert(subEventRow, combinedRow);
    if (combinedRow != 0) {
        m_events.insert(combinedRow, event);
        m_subEventRows[combinedRow] << subEventRow;
    }
}

} // namespace spreadsheets
