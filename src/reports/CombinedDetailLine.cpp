#include "reports/CombinedDetailLine.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"

#include <memory>

namespace reports {
namespace {

namespace tipo = entries::tipo;

struct TableShape {
    const QString& type;
    const char* wind; // the third column: a race's wind, a jump's own, none for the others
};

TableShape shapeOf(SubEventTable table)
{
    switch (table) {
    case SubEventTable::Flat:
        return {tipo::kVelocidad, "PRU.viento"};
    case SubEventTable::Hurdles:
        return {tipo::kObstaculo, "PRU.viento"};
    case SubEventTable::Jump:
        return {tipo::kSalto, "PRUTORATL.viento"};
    case SubEventTable::Throw:
        return {tipo::kLanzamiento, "''"};
    case SubEventTable::Walk:
        return {tipo::kMarcha, "''"};
    }
    return {tipo::kVelocidad, "PRU.viento"};
}

// The athlete's scored row of one sub-event in the tournament. The row order term is an
// expression, so that the entry table is still reached through its athlete index rather
// than walked in stored order.
QString subEventSql(SubEventTable table)
{
    const TableShape shape = shapeOf(table);
    const entries::TypeTables tables = entries::tablesOfType(shape.type);
    return QStringLiteral("SELECT PRU.nombre, PRUTORATL.marca, %1, PRUTORATL.puntos "
                          "FROM atleta ATL, %2 PRUTORATL, %3 PRU, torneo TOR "
                          "WHERE ATL.id_atl = PRUTORATL.id_atl AND TOR.id_tor = PRUTORATL.id_tor "
                          "AND PRUTORATL.id_pru = PRU.id_pru AND ATL.id_atl = ? AND PRU.nombre = ? "
                          "AND TOR.id_tor = ? AND PRU.combinada = ? AND PRUTORATL.puntos <> '' "
                          "ORDER BY +PRUTORATL.rowid LIMIT 1")
        .arg(QString::fromLatin1(shape.wind), platform::quoteIdentifier(tables.entries),
             platform::quoteIdentifier(tables.events));
}

// A failure always carries a reason: an empty one would read as success.
void tellFailure(const QSqlQuery& query, QString* error)
{
    const QString reason = platform::refusalOf(query).trimmed();
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("la base de datos no respondió") : reason;
}

} // namespace

QString detailEntry(const QVariant& name, const QVariant& mark, const QVariant& wind,
                    const QVariant& points)
{
    QString entry;
    if (!name.isNull())
        entry += u'/' + shell::Rut_Traducir_Texto(name.toString()) + u'/';
    for (const QVariant* part : {&mark, &wind, &points})
        if (!part->isNull())
            entry += u' ' + part->toString();
    return entry;
}

CombinedDetailWriter::CombinedDetailWriter(QSqlDatabase db) : m_db(std::move(db)) {}

QSqlQuery* CombinedDetailWriter::prepared(SubEventTable table, QString* error)
{
    std::optional<QSqlQuery>& read = m_reads[static_cast<size_t>(table)];
    if (!read) {
        QSqlQuery query(m_db);
        if (!query.prepare(subEventSql(table))) {
            tellFailure(query, error);
            return nullptr;
        }
        read = std::move(query);
    }
    return &*read;
}

QSqlQuery* CombinedDetailWriter::preparedUpdate(QString* error)
{
    if (!m_update) {
        QSqlQuery query(m_db);
        if (!query.prepare(QStringLiteral("UPDATE combinadas_tor_atl SET resumen = ? "
                                          "WHERE id_atl = ? AND id_pru = ?"))) {
            tellFailure(query, error);
            return nullptr;
        }
        m_update = std::move(query);
    }
    return &*m_update;
}

std::optional<QString> CombinedDetailWriter::line(const CombinedDetailRow& row, QString* error)
{
    const tournaments::Tournament& t = row.tournament;
    const combined::CombinedEntryFacts facts{.event = row.event,
                                             .category = row.category,
                                             .sex = row.sex,
                                             .country = t.pais,
                                             .tournamentName = t.nombre,
                                             .masters = t.wma,
                                             .indoor = t.pistaCubierta};
    QString line = QStringLiteral(""); // stored as an empty text, never as Null
    for (const DetailQuery& q : detailQueries(facts)) {
        QSqlQuery* read = prepared(q.table, error);
        if (!read)
            return std::nullopt;
        const QVariantList values{row.athleteKey, q.name, t.id_tor, q.combinada};
        for (int i = 0; i < values.size(); ++i)
            read->bindValue(i, values[i]);
        if (!read->exec()) {
            tellFailure(*read, error);
            return std::nullopt;
        }
        if (read->next())
            line += detailEntry(read->value(0), read->value(1), read->value(2), read->value(3));
        read->finish();
    }
    QSqlQuery* update = preparedUpdate(error);
    if (!update)
        return std::nullopt;
    update->bindValue(0, line);
    update->bindValue(1, row.athleteKey);
    update->bindValue(2, row.combinedKey);
    if (!update->exec()) {
        tellFailure(*update, error);
        return std::nullopt;
    }
    return line;
}

CombinedResultsDetail combinedResultsDetail()
{
    auto writer = std::make_shared<CombinedDetailWriter>(platform::Database::connection());
    return [writer](const CombinedDetailRow& row, QString* error) {
        const std::optional<QString> line = writer->line(row, error);
        // The main window keeps the last athlete's line.
        shell::FormMen().AuxResCom = line.value_or(QString());
        return line;
    };
}

} // namespace reports
