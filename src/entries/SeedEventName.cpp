#include "entries/SeedEventName.h"

#include "entries/EntryTables.h"
#include "entries/EventRowNames.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/text/SeedBox.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlQuery>
#include <memory>
#include <unordered_map>

namespace entries {
namespace {

// Every heat the results grid, the photo-finish export, the heats and the entries grid load
// looks its name up: preparing the statement each time cost more than reading the row. Its
// statements, one for each event table, stay prepared on the program's connection, held by a
// child of the connection's driver so that they go when it closes (closing finalizes them
// first).
class KeptLookups : public QObject {
public:
    explicit KeptLookups(QObject* driver) : QObject(driver) { setObjectName(name()); }
    static QString name() { return QStringLiteral("entries::seedEventName"); }
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> byTable;
};

// The sex piece of an event key, "M" or "F", found after the category the row stores, since
// the tournament's key and the category may themselves hold "-M-" or "-F-" ("M-35-39"):
// empty when the key does not hold the category followed by a sex.
QString sexOfKey(const QString& key, const QString& category)
{
    if (category.isEmpty())
        return {};
    QString sex;
    qsizetype at = -1;
    for (const QString& piece : {QStringLiteral("M"), QStringLiteral("F")}) {
        const qsizetype found =
            key.lastIndexOf(u'-' + category + u'-' + piece + u'-', -1, Qt::CaseInsensitive);
        if (found > at) {
            at = found;
            sex = piece;
        }
    }
    return sex;
}

// The statement that reads the name of the row of `table` by its key, prepared once for the
// program's connection; nothing, with the reason, when it cannot be prepared.
QSqlQuery* keptLookup(const QString& table, QString* error)
{
    const QSqlDatabase db = platform::Database::connection();
    QSqlDriver* driver = db.driver();
    if (!driver) {
        if (error)
            *error = QStringLiteral("no database connection");
        return nullptr;
    }
    auto* kept = static_cast<KeptLookups*>(
        driver->findChild<QObject*>(KeptLookups::name(), Qt::FindDirectChildrenOnly));
    if (!kept)
        kept = new KeptLookups(driver);
    std::unique_ptr<QSqlQuery>& lookup = kept->byTable[table];
    if (!lookup) {
        auto prepared = std::make_unique<QSqlQuery>(db);
        prepared->setForwardOnly(true);
        if (!platform::prepare(*prepared,
                               QStringLiteral("SELECT nombre, categoria FROM %1 WHERE id_pru = ?")
                                   .arg(platform::quoteIdentifier(table)),
                               {QString()}, error)) {
            kept->byTable.erase(table);
            return nullptr;
        }
        lookup = std::move(prepared);
    }
    return lookup.get();
}

} // namespace

std::optional<QString> seedEventName(const QString& eventType, const QString& key,
                                     const QString& listName, QString* error)
{
    const QString table = tablesOfType(eventType).events;
    if (table.isEmpty())
        return listName;
    QSqlQuery* lookup = keptLookup(table, error);
    if (!lookup)
        return std::nullopt;
    lookup->bindValue(0, key);
    if (!lookup->exec()) {
        if (error)
            *error = platform::refusalOf(*lookup);
        lookup->finish();
        return std::nullopt;
    }
    QString stored, category;
    if (lookup->next()) {
        stored = lookup->value(0).toString();
        category = lookup->value(1).toString();
    }
    // Done with the row: a kept statement must not hold the base open for reading.
    lookup->finish();
    return stored.isEmpty() ? listName : seedNameOfRow(stored, category, key);
}

QString seedNameOfRow(const QString& storedName, const QString& category, const QString& key)
{
    if (category.isEmpty() || !platform::seedBoxRow(storedName))
        return storedName;
    // Every heat loaded asks: each pair's readings for either sex are made once, kept per
    // thread as the seed boxes are and forgotten past a few hundred pairs, so that a received
    // file of made-up names cannot make it grow. The key is read for its sex only where they
    // differ (a list that offers one spelling to the men and both to the women).
    struct Readings {
        QString men, women;
    };
    constexpr qsizetype kKept = 512;
    thread_local QHash<QString, Readings> kept;
    const QString pair = storedName + u'\n' + category;
    auto found = kept.constFind(pair);
    if (found == kept.cend()) {
        if (kept.size() >= kKept)
            kept.clear();
        const auto readAs = [&](const QString& sex) {
            const QString listed = entriesListName(category, sex, storedName);
            return platform::seedBoxRow(listed) ? storedName : listed;
        };
        found = kept.insert(pair, {readAs(QStringLiteral("M")), readAs(QStringLiteral("F"))});
    }
    if (found->men == found->women)
        return found->men;
    const QString sex = sexOfKey(key, category);
    if (sex.isEmpty())
        return storedName;
    return sex == u"M" ? found->men : found->women;
}

} // namespace entries
