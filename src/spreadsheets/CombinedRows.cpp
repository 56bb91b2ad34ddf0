#include "spreadsheets/CombinedRows.h"

#include "platform/text/CaseFold.h"

#include <QPair>
#include <QRegularExpression>
#include <algorithm>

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
        // Her row of each combined event (by its name folded) that its composed rows belong
        // to, and the name as listed: her first one the lists hold, else her first one.
        struct Owner {
            qint32 row = 0;
            QString event;
            bool listed = false;
        };
        QHash<QString, Owner> owners;
        QList<std::pair<qsizetype, QString>> composedRows;
        Candidates candidates;
        for (qsizetype i : hers) {
            const QString event = rows[i].event.trimmed();
            if (auto combined = combinedOf(rows[i])) {
                Owner& owner = owners[platform::folded(combined->event)];
                if (owner.row == 0 || (combined->listed && !owner.listed))
                    owner = {rows[i].row, combined->event, combined->listed};
                combinedRows.append({i, std::move(*combined)});
            } else if (auto composed = composedCombinedEvent(event)) {
                composedRows.append({i, std::move(*composed)});
            } else if (!rows[i].seeded) {
                candidates.add(event, i);
            }
        }
        // The rows the lists hold take their parts first: a refused row's parts are only
        // what is left.
        std::stable_partition(combinedRows.begin(), combinedRows.end(),
                              [](const auto& combined) { return combined.second.listed; });
        for (auto& [i, combined] : combinedRows) {
            std::stable_sort(
                combined.compositions.begin(), combined.compositions.end(),
                [](const QStringList& a, const QStringList& b) { return a.size() > b.size(); });
            for (const QStringList& subEvents : std::as_const(combined.compositions)) {
                if (subEvents.isEmpty())
                    continue;
                if (const auto components = candidates.take(subEvents)) {
                    for (qsizetype component : *components)
                        add(rows[component].row, rows[i].row, combined.event);
                    break;
                }
            }
        }
        for (const auto& [i, event] : std::as_const(composedRows)) {
            const Owner owner = owners.value(platform::folded(event));
            add(rows[i].row, owner.row, owner.event);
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
