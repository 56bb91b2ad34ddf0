/*
 * Prepares the reader that interprets a round's seeds, feeding it earlier results of the same
 * event where they may be needed. Holders are reduced to one string, an athlete's key or a relay's
 * joined members, so that a result can be matched with whoever holds the seed. The database is
 * asked only for a semi-final or final with at least one seed that may be a result; otherwise the
 * reader goes back with no results held.
 */
#include "entries/RoundSeeds.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"

#include <QSqlError>
#include <QSqlQuery>

namespace entries {
namespace {

constexpr QChar kMemberSeparator = u'\x1f';

// The rounds that follow heats: only they receive results as seeds.
bool followsHeats(QStringView round)
{
    return round.startsWith(QLatin1String("Semi")) || round.startsWith(QLatin1String("Final"));
}

} // namespace

QString seedHolder(const QString& athleteKey)
{
    return athleteKey;
}

// The separator after each member keeps different teams apart: "1", "23" and "12", "3" would
// otherwise both join to "123". Empty members add their separator too, so places count.
QString seedHolder(const std::array<QString, 8>& members)
{
    QString holder;
    for (const QString& member : members)
        holder += member + kMemberSeparator;
    return holder;
}

QString seedHolderOfRow(bool relay, const std::function<QVariant(int column)>& column)
{
    if (!relay)
        return seedHolder(column(0).toString());
    std::array<QString, 8> members;
    for (int i = 0; i < 8; ++i)
        members[size_t(i)] = column(i).toString();
    return seedHolder(members);
}

std::optional<platform::RoundSeedReader> readRoundSeeds(const QString& eventName,
                                                        const QString& entryTable,
                                                        const QString& eventKey,
                                                        const QStringList& seeds, QString* error)
{
    platform::RoundSeedReader reader(eventName);
    // The round is what follows the last hyphen: a key ending in "-Semi_2" gives "Semi_2". The
    // event part keeps that hyphen, so the prefixes built below end in "-Serie_" and "-Semi_".
    const qsizetype cut = eventKey.lastIndexOf(u'-');
    if (cut < 0 || !followsHeats(QStringView(eventKey).mid(cut + 1)))
        return reader;
    QStringList texts;
    // Seeds are trimmed to match trim(marca) in the query, and repeated texts are bound only once.
    for (const QString& seed : seeds)
        if (reader.mayBeResult(seed) && !texts.contains(seed.trimmed()))
            texts << seed.trimmed();
    if (texts.isEmpty())
        return reader;

    const bool relay = entryTable == tablesOfType(tipo::kPosta).entries;
    const QString event = eventKey.left(cut + 1);
    platform::SqlCondition heats = platform::keyPrefix("id_pru", event + "Serie_");
    const platform::SqlCondition semis = platform::keyPrefix("id_pru", event + "Semi_");
    heats.sql = QStringLiteral("(%1 OR %2)").arg(heats.sql, semis.sql);
    heats.params += semis.params;
    const QString holders =
        relay ? QStringLiteral("id_atl_1, id_atl_2, id_atl_3, id_atl_4, id_atl_5, id_atl_6, "
                               "id_atl_7, id_atl_8")
              : QStringLiteral("id_atl");
    QSqlQuery query(platform::Database::connection());
    query.setForwardOnly(true);
    QString why;
    // One placeholder per text: three texts give "?, ?, ?" once the last comma and space are
    // chopped. The parameters must keep the order of the conditions: heats, semi-finals, then
    // texts.
    if (!platform::prepare(query,
                           QStringLiteral("SELECT %1, marca FROM %2 WHERE %3 AND trim(marca) IN "
                                          "(%4)")
                               .arg(holders, platform::quoteIdentifier(entryTable), heats.sql,
                                    QStringLiteral("?, ").repeated(texts.size()).chopped(2)),
                           heats.params + QVariantList(texts.begin(), texts.end()), &why) ||
        !query.exec()) {
        if (error)
            *error = why.isEmpty() ? platform::refusalOf(query) : why;
        return std::nullopt;
    }
    // The mark follows the holder columns: eight for a relay, one for an athlete.
    const int mark = relay ? 8 : 1;
    while (query.next())
        reader.holdResult(seedHolderOfRow(relay, [&query](int i) { return query.value(i); }),
                          query.value(mark).toString());
    // next() returns false on an error as well as at the end, so without this check a partly read
    // set of results would pass as complete.
    if (query.lastError().isValid()) {
        if (error)
            *error = platform::refusalOf(query);
        return std::nullopt;
    }
    return reader;
}

} // namespace entries
