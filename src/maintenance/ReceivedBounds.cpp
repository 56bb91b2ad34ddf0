#include "maintenance/ReceivedBounds.h"

#include "maintenance/ForeignFile.h"
#include "shell/ColumnCaptions.h"

#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/ui/TypingLimit.h"
#include "platform/workbook/ReadMessages.h"
#include "shell/Translation.h"

#include <algorithm>
#include <optional>

namespace maintenance {
namespace {

// The most characters of a name or key the notice shows: a name over its bound is shown
// by its beginning.
constexpr int kShownCharacters = 60;

QString shortened(const QString& text)
{
    const QString simple = text.simplified();
    const QString cut = platform::leftCharacters(simple, kShownCharacters);
    return cut.size() < simple.size() ? cut + QChar(0x2026) : cut;
}

QString literal(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QLatin1String("''")) + u'\'';
}

// One statement on the received file whose first row's texts are read, each at most a few
// hundred characters (the SQL reads them with substr): nothing when it has no row or fails.
std::optional<QStringList> firstRow(sqlite3* db, const QString& sql, const QStringList& params)
{
    std::optional<QStringList> first;
    forEachRow(db, sql.toUtf8(), params, [&first](const Row& row) {
        first.emplace();
        for (const QVariant& value : row)
            *first << value.toString();
        return false;
    });
    return first;
}

// The file's name of a column, as the file spells it; empty when the table lacks it.
QString spelled(const QStringList& columns, QAnyStringView name)
{
    for (const QString& c : columns)
        if (QAnyStringView::compare(c, name, Qt::CaseInsensitive) == 0)
            return c;
    return {};
}

// The beginning of a column's value, enough to show it, or Null when the table lacks it.
QString head(const QStringList& columns, const char* name)
{
    const QString c = spelled(columns, name);
    return c.isEmpty() ? QStringLiteral("NULL")
                       : QStringLiteral("substr(%1, 1, %2)")
                             .arg(platform::quoteIdentifier(c))
                             .arg(4 * kShownCharacters);
}

MergeStep::Scope scopeOf(const QString& table)
{
    for (const MergeStep& s : mergeSteps())
        if (s.table.compare(table, Qt::CaseInsensitive) == 0)
            return s.scope;
    return MergeStep::Events;
}

class RowNamer {
public:
    RowNamer(sqlite3* db, const QString& schema) : m_db(db), m_schema(schema) {}

    std::optional<QStringList> row(const QString& table, const std::vector<const char*>& wanted,
                                   qint64 rowid) const
    {
        const QStringList columns = fileColumns(m_db, m_schema, table);
        QStringList read;
        for (const char* w : wanted)
            read << head(columns, w);
        return firstRow(m_db,
                        QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = %4")
                            .arg(read.join(QStringLiteral(", ")),
                                 platform::quoteIdentifier(m_schema),
                                 platform::quoteIdentifier(table))
                            .arg(rowid),
                        {});
    }
    // The tournament of `key` by its name (its key when it has none); empty when the file
    // has no such tournament.
    QString tournament(const QString& key) const
    {
        const auto found = firstRow(m_db,
                                    QStringLiteral("SELECT %1 FROM %2.torneo WHERE id_tor = ?1")
                                        .arg(head(torneoColumns(), "nombre"), quoted()),
                                    {key});
        if (!found)
            return {};
        return found->value(0).trimmed().isEmpty() ? key : found->value(0);
    }
    // The key of the tournament that owns an event key: the key itself, or the longest
    // key followed by "-" in front of it.
    QString owner(const QString& eventKey) const
    {
        const auto found =
            firstRow(m_db,
                     QStringLiteral("SELECT id_tor FROM %1.torneo WHERE id_tor = ?1 OR "
                                    "substr(?1, 1, length(id_tor) + 1) = id_tor || '-' "
                                    "ORDER BY length(id_tor) DESC LIMIT 1")
                         .arg(quoted()),
                     {eventKey});
        return found ? found->value(0) : QString();
    }
    QString athleteName(const QString& key) const
    {
        const auto found =
            firstRow(m_db,
                     QStringLiteral("SELECT %1 FROM %2.atleta WHERE id_atl = ?1")
                         .arg(head(fileColumns(m_db, m_schema, QStringLiteral("atleta")), "nombre"),
                              quoted()),
                     {key});
        return found ? found->value(0) : QString();
    }

private:
    QString quoted() const { return platform::quoteIdentifier(m_schema); }
    QStringList torneoColumns() const
    {
        return fileColumns(m_db, m_schema, QStringLiteral("torneo"));
    }

    sqlite3* m_db;
    QString m_schema;
};

// The event as its key says it after its tournament's key and "-" (category, sex, event,
// timing, round), or the whole key.
QString eventWords(const QString& eventKey, const QString& tournamentKey)
{
    if (!tournamentKey.isEmpty() && eventKey.startsWith(tournamentKey + u'-', Qt::CaseInsensitive))
        return eventKey.mid(tournamentKey.size() + 1);
    return eventKey;
}

} // namespace

QStringList fileColumns(sqlite3* db, const QString& schema, const QString& table)
{
    QStringList names;
    forEachRow(db, "SELECT name FROM pragma_table_info(?1, ?2)", {table, schema},
               [&names](const Row& row) {
                   names << row.front().toString();
                   return true;
               });
    return names;
}

QString overBoundColumnSql(const QString& table, const QStringList& fileColumns)
{
    const platform::schema::Table* defined = platform::schema::findTable(table);
    if (!defined)
        return QStringLiteral("NULL");
    QStringList cases;
    for (const platform::schema::Column& c : defined->columns) {
        const int bound = platform::schema::storedBound(c);
        const QString spelledInFile = spelled(fileColumns, c.name);
        if (bound < 0 || spelledInFile.isEmpty())
            continue;
        cases << QStringLiteral("WHEN NOT received_fits(%1, %2) THEN %3")
                     .arg(platform::quoteIdentifier(spelledInFile))
                     .arg(bound)
                     .arg(literal(c.name));
    }
    if (cases.isEmpty())
        return QStringLiteral("NULL");
    return QStringLiteral("CASE %1 END").arg(cases.join(u' '));
}

ValueTooLong overBoundValue(sqlite3* db, const QString& schema, const QString& table,
                            const QString& column, qint64 rowid)
{
    ValueTooLong v{
        table, column, rowid,
        platform::schema::storedBound(table, column).value_or(platform::schema::kStoredText)};
    nameOverBoundRow(db, schema, v);
    return v;
}

void nameOverBoundRow(sqlite3* db, const QString& schema, ValueTooLong& v)
{
    const RowNamer namer(db, schema);
    switch (scopeOf(v.table)) {
    case MergeStep::Tournaments:
        if (const auto row = namer.row(v.table, {"id_tor", "nombre"}, v.row))
            v.tournament =
                shortened(row->value(1).trimmed().isEmpty() ? row->value(0) : row->value(1));
        return;
    case MergeStep::Athletes:
        if (const auto row = namer.row(v.table, {"id_atl", "nombre"}, v.row)) {
            v.athleteKey = shortened(row->value(0));
            v.athlete = shortened(row->value(1));
        }
        return;
    case MergeStep::Events:
        if (const auto row = namer.row(v.table, {"id_pru"}, v.row)) {
            const QString owner = namer.owner(row->value(0));
            v.event = shortened(eventWords(row->value(0), owner));
            v.tournament = shortened(owner.isEmpty() ? QString() : namer.tournament(owner));
        }
        return;
    case MergeStep::Entries:
        if (const auto row = namer.row(v.table, {"id_pru", "id_tor", "id_atl", "Nombre"}, v.row)) {
            const QString tournamentKey = row->value(1);
            v.event = shortened(eventWords(row->value(0), tournamentKey));
            const QString name = namer.tournament(tournamentKey);
            v.tournament = shortened(name.isEmpty() ? tournamentKey : name);
            if (v.table.compare(QLatin1String("posta_tor_atl"), Qt::CaseInsensitive) == 0) {
                v.team = shortened(row->value(3));
            } else {
                v.athleteKey = shortened(row->value(2));
                v.athlete = shortened(namer.athleteName(row->value(2)));
            }
        }
        return;
    }
}

QString overBoundText(const ValueTooLong& v)
{
    using shell::Rut_Traducir_Con;
    const QString caption = shell::captionOfColumn(v.column);
    const QString bound = platform::workbook::messages::countText(v.limit);
    const QString unknown = shell::Rut_Traducir_Texto(QStringLiteral("Sin datos en el archivo"));
    const auto named = [&unknown](const QString& words) {
        return words.isEmpty() ? unknown : words;
    };
    switch (scopeOf(v.table)) {
    case MergeStep::Tournaments:
        return Rut_Traducir_Con(QString::fromUtf8("El torneo %1 trae en la columna «%2» un "
                                                  "valor de más de %3 caracteres."),
                                {named(v.tournament), caption, bound});
    case MergeStep::Athletes:
        return Rut_Traducir_Con(QString::fromUtf8("El atleta %1 de clave %2 trae en la columna "
                                                  "«%3» un valor de más de %4 caracteres."),
                                {named(v.athlete), named(v.athleteKey), caption, bound});
    case MergeStep::Events:
        return Rut_Traducir_Con(QString::fromUtf8("La prueba %1 del torneo %2 trae en la columna "
                                                  "«%3» un valor de más de %4 caracteres."),
                                {named(v.event), named(v.tournament), caption, bound});
    case MergeStep::Entries:
        break;
    }
    if (v.table.compare(QLatin1String("posta_tor_atl"), Qt::CaseInsensitive) == 0)
        return Rut_Traducir_Con(
            QString::fromUtf8("El equipo %1 de la prueba %2 del torneo %3 "
                              "trae en la columna «%4» un valor de más de "
                              "%5 caracteres."),
            {named(v.team), named(v.event), named(v.tournament), caption, bound});
    return Rut_Traducir_Con(QString::fromUtf8("La inscripción del atleta %1 de clave %2 en la "
                                              "prueba %3 del torneo %4 trae en la columna «%5» "
                                              "un valor de más de %6 caracteres."),
                            {named(v.athlete), named(v.athleteKey), named(v.event),
                             named(v.tournament), caption, bound});
}

} // namespace maintenance
