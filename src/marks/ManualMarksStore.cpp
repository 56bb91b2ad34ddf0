/*
 * Writes, changes and deletes marks entered by hand, each spread over a torneo row, an event row
 * where the type has one, and an entry row. rowsOf turns the event type into column lists, valueOf
 * supplies the value behind a column, and insertRow and updateRow build their SQL from the two, so
 * a new column needs only a list entry and a V. The writes run inside platform::inTransaction,
 * where a lambda that returns false marks the work as not done; the outcome goes back as a
 * StoreResult. firstFailedCheck stands apart: the storing functions do not call it and take the
 * mark as it comes.
 */
#include "marks/ManualMarksStore.h"

#include "entries/EntryTables.h"
#include "marks/ManualMarksRules.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "shell/EventLog.h"
#include "shell/Translation.h"
#include "tournaments/TournamentRules.h"

namespace marks::manual {
namespace {

// Where each column's value comes from.
enum class V {
    // Key and Tournament are the same number except for a relay, whose key also carries the
    // category and the sex.
    Key,
    Dash,
    Event,
    Timing,
    Date,
    Wind,
    Height,
    Weight,
    Distance,
    Category,
    Athlete,
    Tournament,
    Club,
    Asociacion,
    FedPro,
    FedNac,
    Mark,
    Remark,
    Member1,
    Member2,
    Member3,
    Member4,
    Name,
    Summary,
};

// The name goes straight into the SQL text, so it must stay a literal from the lists below; the
// value is bound as a parameter.
struct Column {
    const char* name;
    V value;
};

// The rows of one event type: the columns an addition writes into the event row and the
// entry row, and those a modification rewrites.
struct TypeRows {
    // Empty event lists mean that the type has no event row, and addMark and modifyMark then skip
    // that table.
    QList<Column> addEvent, addEntry, modifyEvent, modifyEntry;
    // Decides which stored keys find the entry row on a modification: Athlete uses id_pru, id_tor
    // and id_atl, Relay uses id_pru and id_tor, Combined uses id_pru alone. Relay also changes the
    // key that addMark builds.
    enum class EntryKey { Athlete, Relay, Combined } entryKey = EntryKey::Athlete;
};

const QList<Column> kCodes{{"Club", V::Club},
                           {"asociacion", V::Asociacion},
                           {"federacionpro", V::FedPro},
                           {"federacionnac", V::FedNac}};

// Entry columns for an addition. Where `extra` lands does not matter, because insertRow names each
// column beside its value.
QList<Column> entryOf(QList<Column> extra)
{
    QList<Column> c{{"id_pru", V::Key}, {"id_atl", V::Athlete}, {"id_tor", V::Tournament}};
    c << kCodes << Column{"marca", V::Mark};
    c << extra << Column{"observacion", V::Remark};
    return c;
}

// Leaves out id_pru and id_tor on purpose: a modification rewrites what the row holds but keeps it
// under the number it was stored with. Types that may change their athlete pass id_atl as `extra`.
QList<Column> modifiedEntryOf(QList<Column> extra)
{
    QList<Column> c{{"marca", V::Mark}, {"observacion", V::Remark}};
    c << kCodes << extra;
    return c;
}

// Compares the result of registerType, not the raw event type. A type without a branch here gives
// nothing, which the storing functions report as UnknownType before they open a transaction.
std::optional<TypeRows> rowsOf(const QString& eventType)
{
    const QString t = registerType(eventType);
    const Column key{"id_pru", V::Key}, dash{"ser_semi_final", V::Dash}, name{"nombre", V::Event},
        crono{"crono", V::Timing}, date{"fecha", V::Date}, wind{"viento", V::Wind},
        category{"categoria", V::Category}, distance{"distancia", V::Distance},
        athlete{"id_atl", V::Athlete};
    const QList<Column> plainEntry = entryOf({});
    const QList<Column> plainModified = modifiedEntryOf({athlete});
    if (t == QLatin1String("VELOCIDAD"))
        return TypeRows{{key, dash, name, crono, date, wind, category},
                        plainEntry,
                        {date, wind, crono},
                        plainModified};
    // The height is written on addition only; a modification leaves it as stored, like the event
    // name and the category.
    if (t == QLatin1String("OBSTACULO"))
        return TypeRows{{key, dash, name, crono, date, wind, {"altura", V::Height}, category},
                        plainEntry,
                        {date, wind, crono},
                        plainModified};
    // A jump's wind belongs to the athlete's entry and not to the event, so it stands in the entry
    // lists. windColumn in MarkDetails.cpp reads it from the same place.
    if (t == QLatin1String("SALTO"))
        return TypeRows{{key, dash, name, date, category},
                        entryOf({wind}),
                        {date},
                        modifiedEntryOf({wind, athlete})};
    // Unlike a hurdle height, the implement's weight can be changed later, so it is in both event
    // lists.
    if (t == QLatin1String("LANZAMIENTO"))
        return TypeRows{{key, dash, name, date, {"peso", V::Weight}, category},
                        plainEntry,
                        {date, {"peso", V::Weight}},
                        plainModified};
    if (t == QLatin1String("Marcha") || t == QLatin1String("Prueba Calle") ||
        t == QLatin1String("Campo a Traves"))
        return TypeRows{{key, name, crono, date, distance, category},
                        plainEntry,
                        {date, distance, crono},
                        plainModified};
    if (t == QLatin1String("Marathon"))
        return TypeRows{
            {key, name, crono, date, category}, plainEntry, {date, crono}, plainModified};
    // A relay's entry holds four members and a team name in place of id_atl. A modification
    // rewrites the mark, the remark and the team codes, and leaves the members and the name alone.
    if (t == QLatin1String("Posta")) {
        QList<Column> entry{key,
                            {"id_atl_1", V::Member1},
                            {"id_atl_2", V::Member2},
                            {"id_atl_3", V::Member3},
                            {"id_atl_4", V::Member4},
                            {"Nombre", V::Name},
                            {"id_tor", V::Tournament}};
        entry << kCodes << Column{"marca", V::Mark} << Column{"observacion", V::Remark};
        return TypeRows{{key, dash, name, crono, date, category},
                        entry,
                        {date, crono},
                        modifiedEntryOf({}),
                        TypeRows::EntryKey::Relay};
    }
    // With no event row to hold them, the event name and the category go into the entry row, and
    // the date is kept in torneo.inicio alone.
    if (t == QLatin1String("Combinada")) {
        QList<Column> entry{key, athlete, {"id_tor", V::Tournament}, name};
        entry << kCodes << Column{"marca", V::Mark} << Column{"observacion", V::Remark}
              << Column{"resumen", V::Summary} << category;
        return TypeRows{{},
                        entry,
                        {},
                        modifiedEntryOf({athlete, {"resumen", V::Summary}}),
                        TypeRows::EntryKey::Combined};
    }
    return std::nullopt;
}

// updateRow passes an empty key and tournament, so V::Key and V::Tournament must stay out of the
// modify lists: there they would blank the columns that tie the rows together.
QString valueOf(V v, const ManualMark& m, const QString& key, const QString& tournament)
{
    switch (v) {
    case V::Key:
        return key;
    case V::Dash:
        return QStringLiteral("-");
    case V::Event:
        return m.event;
    case V::Timing:
        return m.timing;
    case V::Date:
        // Padded in the same way as torneo.inicio, so an added mark has the same date text in both
        // rows.
        return tournaments::paddedDate(m.date);
    case V::Wind:
        return m.wind;
    case V::Height:
        return m.height;
    case V::Weight:
        return m.weight;
    case V::Distance:
        return m.distance;
    case V::Category:
        return m.category;
    case V::Athlete:
        return m.athleteKey;
    case V::Tournament:
        return tournament;
    case V::Club:
        return m.club;
    case V::Asociacion:
        return m.asociacion;
    case V::FedPro:
        return m.federacionpro;
    case V::FedNac:
        return m.federacionnac;
    case V::Mark:
        return m.mark;
    case V::Remark:
        return m.remark;
    case V::Member1:
        return m.members[0];
    case V::Member2:
        return m.members[1];
    case V::Member3:
        return m.members[2];
    case V::Member4:
        return m.members[3];
    case V::Name:
        return m.name;
    case V::Summary:
        return m.summary;
    }
    // The switch has no default, so a compiler can warn when a new V lacks a case; this line is
    // left for a value outside the enumeration.
    return {};
}

// Names, placeholders and values grow in step, one of each per column: id_pru and fecha give
// "(id_pru, fecha) VALUES (?, ?)" with two bound values.
bool insertRow(const QString& table, const QList<Column>& columns, const ManualMark& m,
               const QString& key, const QString& tournament, QString* error)
{
    QStringList names, marks;
    QVariantList values;
    for (const Column& c : columns) {
        names << QString::fromLatin1(c.name);
        marks << QStringLiteral("?");
        values << valueOf(c.value, m, key, tournament);
    }
    return platform::execSqlChanges(
               QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values, error)
        .has_value();
}

// Rewrites `columns` of the row found by `where`; the rows changed.
std::optional<int> updateRow(const QString& table, const QList<Column>& columns,
                             const ManualMark& m, const QString& where, const QVariantList& keys,
                             QString* error)
{
    // An empty column list would leave SET without an assignment, so modifyMark tests modifyEvent
    // before it calls this.
    QStringList sets;
    QVariantList values;
    for (const Column& c : columns) {
        sets << QString::fromLatin1(c.name) + QStringLiteral(" = ?");
        values << valueOf(c.value, m, {}, {});
    }
    // The SET placeholders come before those of the WHERE, so the keys have to follow the column
    // values. No result means that the statement failed; zero means that it ran and matched no
    // row.
    return platform::execSqlChanges(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                        .arg(table, sets.join(QStringLiteral(", ")), where),
                                    values + keys, error);
}

void logChange(const QString& phrase, const QString& name)
{
    shell::logEvent(phrase, name + u' ' +
                                shell::Rut_Traducir_Texto(QStringLiteral("de Actualizar Marcas")));
}

StoreResult failed(const QString& error)
{
    return {StoreResult::Status::Failed, error, {}};
}

} // namespace

// The keys are found by position in the list row: 13, 14 and 15, or 16 and 17 for a relay, which
// has no athlete key. A change to the columns of that list has to be followed here.
StoredKeys storedKeys(const QString& eventType, const QVariantList& row)
{
    // A row that is too short gives an empty key instead of a read past its end.
    const auto at = [&row](int i) { return i < row.size() ? row[i].toString() : QString(); };
    if (registerType(eventType) == QLatin1String("Posta"))
        return {{}, at(16), at(17)};
    return {at(13), at(14), at(15)};
}

// This compares text and does not trim it: an empty box or five spaces sort before the thirty,
// while " Ana" does not, since its "A" sorts after a space.
bool isBlank(const QString& text)
{
    return text < QString(30, u' ');
}

std::optional<CheckFailure> firstFailedCheck(const ManualMark& m, bool windShown,
                                             const QString& markFormat)
{
    if (isBlank(m.name))
        return CheckFailure{QStringLiteral("Debe Completar el Atleta"), CheckedBox::Athlete, {}};
    if (isBlank(m.place))
        return CheckFailure{QStringLiteral("Debe Completar el Lugar"), CheckedBox::Place, {}};
    if (isBlank(m.date))
        return CheckFailure{QStringLiteral("Debe Completar la Fecha"), CheckedBox::Date, {}};
    // An underscore anywhere makes the mark count as not completed, so markBoxRefusal below gets
    // only a filled-in text.
    if (m.mark.contains(u'_') || isBlank(m.mark))
        return CheckFailure{QStringLiteral("Debe Completar la Marca"), CheckedBox::Mark, {}};
    if (const auto refusal =
            markBoxRefusal(m.mark, m.event, markFormat, m.markTyped, m.markPoints))
        return CheckFailure{refusal->key, CheckedBox::Mark, refusal->values};
    // The wind is required only while its box is shown; otherwise the failure would send the focus
    // to a box the user cannot reach.
    if (windShown && isBlank(m.wind))
        return CheckFailure{QStringLiteral("Debe Completar el Viento"), CheckedBox::Wind, {}};
    return std::nullopt;
}

std::optional<QString> nextTournamentKey(QString* error)
{
    // Only plain numbers count: a real tournament's key is never one.
    const auto highest = platform::scalar(
        QStringLiteral("SELECT max(CAST(id_tor AS INTEGER)) FROM torneo WHERE Automatico = '-' "
                       "AND id_tor <> '' AND id_tor NOT GLOB '*[^0-9]*'"),
        {}, error);
    // An aggregate query returns a row even when nothing matches, so no value here means a failed
    // query, and a null one means that there is no numeric key yet.
    if (!highest)
        return std::nullopt;
    // The cast in the query compares numbers, so "10" ranks above "9", which it would not as text.
    // A highest key of 41 gives "42"; none gives 1 + 1, "2".
    const qlonglong top = highest->isNull() ? 1 : highest->toLongLong();
    return QString::number(top + 1);
}

StoreResult addMark(const ManualMark& m)
{
    const auto rows = rowsOf(m.eventType);
    if (!rows)
        return {StoreResult::Status::UnknownType, {}, {}};
    const entries::TypeTables tables = entries::tablesOfType(m.eventType);
    QString tournament;
    QString error;
    const bool done = platform::inTransaction(
        [&](QString* why) {
            // Read inside the transaction that also inserts the number, so key and rows stand or
            // fall together.
            const auto next = nextTournamentKey(why);
            if (!next)
                return false;
            // Kept outside the lambda because the caller gets the new key in the result.
            tournament = *next;
            if (!platform::execSqlChanges(
                    QStringLiteral("INSERT INTO torneo (id_tor, lugar, Automatico, "
                                   "pista_cubierta, inicio) VALUES (?, ?, '-', ?, ?)"),
                    {tournament, m.place, m.indoor ? QStringLiteral("X") : QStringLiteral("-"),
                     tournaments::paddedDate(m.date)},
                    why))
                return false;
            logChange(QStringLiteral("Agrega al atleta"), m.name);
            // A relay's category and sex are read from its key.
            const QString key = rows->entryKey == TypeRows::EntryKey::Relay
                                    ? QStringList{tournament, m.category, m.sex, {}}.join(u'-')
                                    : tournament;
            // For number 42, category U23 and sex M a relay's key is "42-U23-M-": the empty last
            // part leaves the closing hyphen. The event row and the entry row get the same key,
            // which is how they are found together later.
            if (!rows->addEvent.isEmpty() &&
                !insertRow(tables.events, rows->addEvent, m, key, tournament, why))
                return false;
            return insertRow(tables.entries, rows->addEntry, m, key, tournament, why);
        },
        &error);
    // `tournament` may already hold a number here, but failed() returns no key, since no row was
    // kept under it.
    if (!done)
        return failed(error);
    return {StoreResult::Status::Done, {}, tournament};
}

StoreResult modifyMark(const ManualMark& m, const StoredKeys& keys)
{
    const auto rows = rowsOf(m.eventType);
    if (!rows)
        return {StoreResult::Status::UnknownType, {}, {}};
    const entries::TypeTables tables = entries::tablesOfType(m.eventType);
    const bool combined = rows->entryKey == TypeRows::EntryKey::Combined;
    // Tells a missing row from a database error, as both end the lambda with false.
    bool vanished = false;
    QString error;
    const bool done = platform::inTransaction(
        [&](QString* why) {
            // Every row is found by its stored key; one that is gone stops the whole change.
            const auto expect = [&](std::optional<int> changed) {
                // One changed row lets the work go on, zero sets `vanished` and stops, and no
                // result at all stops as a failure.
                if (changed && *changed == 0)
                    vanished = true;
                return changed && *changed > 0;
            };
            QString set = QStringLiteral("lugar = ?");
            QVariantList values{m.place};
            // A combined event keeps its date only in the torneo row; for the other types it is
            // rewritten in the event row below.
            if (combined) {
                set += QStringLiteral(", inicio = ?");
                values << tournaments::paddedDate(m.date);
            }
            // The Automatico condition keeps a real tournament from being renamed: its key then
            // matches no row and the result is Vanished. The key is appended last because its
            // placeholder follows those of the SET.
            if (!expect(platform::execSqlChanges(
                    QStringLiteral("UPDATE torneo SET %1 WHERE id_tor = ? AND "
                                   "Automatico = '-'")
                        .arg(set),
                    values << keys.tournamentKey, why)))
                return false;
            logChange(QStringLiteral("Modifica al atleta"), m.name);
            if (!rows->modifyEvent.isEmpty() &&
                !expect(updateRow(tables.events, rows->modifyEvent, m, QStringLiteral("id_pru = ?"),
                                  {keys.eventKey}, why)))
                return false;
            QString where = QStringLiteral("id_pru = ?");
            QVariantList whereKeys{keys.eventKey};
            if (rows->entryKey != TypeRows::EntryKey::Combined) {
                where += QStringLiteral(" AND id_tor = ?");
                whereKeys << keys.tournamentKey;
            }
            if (rows->entryKey == TypeRows::EntryKey::Athlete) {
                where += QStringLiteral(" AND id_atl = ?");
                // The stored athlete key, not m.athleteKey: the user may have picked another
                // athlete, and the row is still filed under the former one.
                whereKeys << keys.athleteKey;
            }
            return expect(updateRow(tables.entries, rows->modifyEntry, m, where, whereKeys, why));
        },
        &error);
    // Must be tested before `done`, which is false in this case too; otherwise a missing row would
    // be reported as a database failure.
    if (vanished)
        return {StoreResult::Status::Vanished, {}, {}};
    if (!done)
        return failed(error);
    return {StoreResult::Status::Done, {}, keys.tournamentKey};
}

// Unlike modifyMark this does not insist on finding the rows: a mark that is already gone still
// ends as Done.
StoreResult removeMark(const QString& eventType, const StoredKeys& keys, const QString& name)
{
    const auto rows = rowsOf(eventType);
    if (!rows)
        return {StoreResult::Status::UnknownType, {}, {}};
    const entries::TypeTables tables = entries::tablesOfType(eventType);
    QString error;
    const bool done = platform::inTransaction(
        [&](QString* why) {
            // Counts over all three tables, so that the log gets an entry only when something was
            // really deleted.
            int removed = 0;
            for (const auto& [table, column, key] :
                 {std::tuple{tables.events, QStringLiteral("id_pru"), keys.eventKey},
                  std::tuple{tables.entries, QStringLiteral("id_pru"), keys.eventKey},
                  std::tuple{QStringLiteral("torneo"), QStringLiteral("id_tor"),
                             keys.tournamentKey}}) {
                if (table.isEmpty()) // combined events have no event row
                    continue;
                // Equal keys only: "3" must not take "35" with it.
                const QString extra = table == QLatin1String("torneo")
                                          ? QStringLiteral(" AND Automatico = '-'")
                                          : QString();
                const auto changed = platform::execSqlChanges(
                    QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3").arg(table, column, extra),
                    {key}, why);
                // Stops at the first refusal, so that the deletions made before it are undone with
                // the transaction.
                if (!changed)
                    return false;
                removed += *changed;
            }
            if (removed > 0)
                logChange(QStringLiteral("Elimina al atleta"), name);
            return true;
        },
        &error);
    if (!done)
        return failed(error);
    return {StoreResult::Status::Done, {}, keys.tournamentKey};
}

} // namespace marks::manual
