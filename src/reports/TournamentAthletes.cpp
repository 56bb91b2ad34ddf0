#include "reports/TournamentAthletes.h"

#include "athletes/AthletePhotos.h"
#include "entries/EntryTables.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "reports/ReportLines.h"
#include "reports/ResultLines.h"
#include "sheets/TeamLevel.h"
#include "shell/Translation.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>

namespace reports {
namespace {

using sheets::TeamLevel;

// Positions in the athlete rows.
enum Field { Name, Sex, Club, Association, Provincial, National, Key, Day, Month, Year, Photo };

// A team code column of the athlete line: its row position and width.
struct CodeColumn {
    Field field;
    int width;
};

// The team codes an athlete line shows: the level's own and those above it.
QList<CodeColumn> codeColumns(TeamLevel level)
{
    QList<CodeColumn> all{{Club, 7}, {Association, 7}, {Provincial, 7}, {National, 5}};
    switch (level) {
    case TeamLevel::Club:
        return all;
    case TeamLevel::Asociacion:
        return all.mid(1);
    case TeamLevel::FederacionProvincial:
        return all.mid(2);
    case TeamLevel::FederacionNacional:
        return all.mid(3);
    case TeamLevel::Other:
        break;
    }
    return {};
}

// The row position of the level's team code, which forms the groups.
std::optional<Field> groupField(TeamLevel level)
{
    const QList<CodeColumn> codes = codeColumns(level);
    return codes.isEmpty() ? std::nullopt : std::optional<Field>(codes.first().field);
}

QString headerLine(int group, const QString& code, const std::optional<QString>& teamName)
{
    return kLineEnd + QString(13, u' ') + QStringLiteral("/ ") + QString::number(group) +
           QStringLiteral(" / ") + cell(code, 14) + QStringLiteral(": ") +
           teamName.value_or(QStringLiteral(" NO SE ENCONTRO EL NOMBRE ")) + kLineEnd;
}

QString participationLine(const QVariantList& row, int number, const QVariant& bib,
                          const QList<CodeColumn>& codes)
{
    QString line = u' ' + cell(QString::number(number), 3) + u' ' + cell(bib, 4) + u' ' +
                   cell(row[Name], 38) + u' ' + cell(row[Key], 20) + u' ' + cell(row[Sex], 1) +
                   u' ' + cell(row[Day], 2) + u'/' + cell(row[Month], 2) + u'/' +
                   cell(row[Year], 4);
    for (const CodeColumn& code : codes)
        line += u' ' + cell(row[code.field], code.width);
    // An athlete without a usable photo is marked.
    if (row[Photo].toString().compare(athletes::kNoPhoto, Qt::CaseInsensitive) == 0)
        line += u'*';
    return line + kLineEnd + kLineEnd;
}

// Every athlete with an entry of the tournament in an individual event.
QString enteredAthletes()
{
    QStringList selects;
    for (const QString& table : entries::athleteEntryTables())
        selects << QStringLiteral("SELECT id_atl FROM %1 WHERE id_tor = ?")
                       .arg(platform::quoteIdentifier(table));
    return selects.join(QStringLiteral(" UNION ALL "));
}

class AthletesWalk {
public:
    AthletesWalk(const QString& tournamentKey, TournamentAthletesKind kind)
        : m_tournament(tournamentKey), m_kind(kind),
          m_level(sheets::tournamentLevels(tournamentKey).team)
    {
    }
    ListingText run();

private:
    bool readAthletes(QList<QVariantList>& rows);
    bool readBibs();
    std::optional<std::optional<QString>> teamName(const QString& code);
    bool fail(const QString& why)
    {
        m_out = {};
        m_out.error = why;
        return false;
    }

    const QString m_tournament;
    const TournamentAthletesKind m_kind;
    const TeamLevel m_level;
    QHash<QString, QVariant> m_bibs; // by athlete key, letter case folded
    std::optional<QSqlQuery> m_nameQuery;
    ListingText m_out;
};

bool AthletesWalk::readAthletes(QList<QVariantList>& rows)
{
    QString order = QStringLiteral("A.sexo, A.nombre");
    if (const std::optional<sheets::TeamTable> team = sheets::teamTable(m_level))
        order.prepend(QStringLiteral("A.") + platform::quoteIdentifier(team->codeColumn) +
                      QStringLiteral(", "));
    const QString sql =
        QStringLiteral("SELECT A.nombre, A.sexo, A.Club, A.asociacion, A.federacionpro, "
                       "A.federacionnac, A.id_atl, A.dia, A.mes, A.\"año\", A.foto FROM atleta A "
                       "WHERE A.id_atl IN (%1) ORDER BY %2")
            .arg(enteredAthletes(), order);
    QSqlQuery query(platform::Database::connection());
    QString error;
    const QVariantList keys(entries::athleteEntryTables().size(), m_tournament);
    if (!platform::prepare(query, sql, keys, &error))
        return fail(error);
    if (!query.exec())
        return fail(platform::refusalOf(query));
    while (query.next()) {
        QVariantList row;
        for (int field = Name; field <= Photo; ++field)
            row << query.value(field);
        rows << row;
    }
    return true;
}

// The bib of each athlete: that of the first entry table, in their fixed order, whose
// first bib for the athlete (the lowest, a missing one first) is there.
bool AthletesWalk::readBibs()
{
    QSqlQuery query(platform::Database::connection());
    for (const QString& table : entries::athleteEntryTables()) {
        QString error;
        if (!platform::prepare(query,
                               QStringLiteral("SELECT id_atl, numero FROM %1 WHERE id_tor = ? "
                                              "ORDER BY id_atl, numero")
                                   .arg(platform::quoteIdentifier(table)),
                               {m_tournament}, &error))
            return fail(error);
        if (!query.exec())
            return fail(platform::refusalOf(query));
        QString previous;
        bool first = true;
        while (query.next()) {
            const QString athlete = query.value(0).toString().toCaseFolded();
            if (!first && athlete == previous)
                continue;
            first = false;
            previous = athlete;
            const QVariant bib = query.value(1);
            if (!bib.isNull() && !m_bibs.contains(athlete))
                m_bibs.insert(athlete, bib);
        }
    }
    return true;
}

// The name of the team of `code` at the tournament's level: nothing inside when it has
// no row with a name; nothing at all when it cannot be read.
std::optional<std::optional<QString>> AthletesWalk::teamName(const QString& code)
{
    if (!m_nameQuery) {
        const std::optional<sheets::TeamTable> team = sheets::teamTable(m_level);
        QSqlQuery query(platform::Database::connection());
        if (!team ||
            !query.prepare(QStringLiteral("SELECT nombre FROM %1 WHERE nombre <> '' AND %2 = ? "
                                          "LIMIT 1")
                               .arg(platform::quoteIdentifier(team->table),
                                    platform::quoteIdentifier(team->keyColumn)))) {
            fail(platform::refusalOf(query));
            return std::nullopt;
        }
        m_nameQuery = std::move(query);
    }
    m_nameQuery->bindValue(0, code);
    if (!m_nameQuery->exec()) {
        fail(platform::refusalOf(*m_nameQuery));
        return std::nullopt;
    }
    std::optional<QString> name;
    if (m_nameQuery->next())
        name = m_nameQuery->value(0).toString();
    m_nameQuery->finish();
    return name;
}

ListingText AthletesWalk::run()
{
    QList<QVariantList> rows;
    if (!readAthletes(rows) || rows.isEmpty())
        return m_out;
    const bool participations = m_kind == TournamentAthletesKind::Participations;
    if (participations && !readBibs())
        return m_out;
    const std::optional<Field> grouping = groupField(m_level);
    const QList<CodeColumn> codes = codeColumns(m_level);
    QString& text = m_out.text;
    std::optional<QString> currentCode;
    int group = 0;
    int number = 1;
    for (const QVariantList& row : rows) {
        // A missing code starts no group: its athlete stays under the header before it.
        const QVariant code = grouping ? row[*grouping] : QVariant();
        if (!code.isNull() &&
            (!currentCode || code.toString().compare(*currentCode, Qt::CaseInsensitive) != 0)) {
            currentCode = code.toString();
            const std::optional<std::optional<QString>> name = teamName(*currentCode);
            if (!name)
                return m_out;
            text += headerLine(++group, *currentCode, *name);
            if (participations)
                text += separatorLine();
            number = 1;
        }
        if (participations)
            text += participationLine(row, number, m_bibs.value(row[Key].toString().toCaseFolded()),
                                      codes);
        ++number;
    }
    const int total = participations ? static_cast<int>(rows.size()) : group;
    text += kLineEnd + kLineEnd + u' ' +
            shell::Rut_Traducir_Texto(participations ? QStringLiteral("TOTAL DE ATLETAS:")
                                                     : QStringLiteral("TOTAL DE SIGLAS:")) +
            u' ' + reportNumber(total) + kLineEnd;
    m_out.lastNumber = number;
    return m_out;
}

} // namespace

ListingText tournamentAthletes(const QString& tournamentKey, TournamentAthletesKind kind)
{
    return AthletesWalk(tournamentKey, kind).run();
}

} // namespace reports
