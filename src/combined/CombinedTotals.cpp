#include "combined/CombinedTotals.h"

#include "combined/MarkReading.h"
#include "entries/WithdrawingCodes.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/db/Transaction.h"
#include "platform/text/Jet.h"
#include "platform/text/NamePattern.h"

#include <QSqlQuery>

namespace combined {

namespace {

struct Athlete {
    qint64 rowid;
    QString id;
};

bool failed(QString* error, const QSqlQuery& query)
{
    if (error)
        *error = platform::refusalOf(query);
    return false;
}

bool readAthletes(QSqlDatabase db, const QString& combinedKey, QList<Athlete>& out, QString* error)
{
    QSqlQuery query(db);
    if (!platform::prepare(query,
                           QStringLiteral("SELECT rowid, id_atl FROM combinadas_tor_atl "
                                          "WHERE id_pru = ? ORDER BY rowid"),
                           {combinedKey}, error))
        return false;
    if (!query.exec())
        return failed(error, query);
    while (query.next())
        out.append({query.value(0).toLongLong(), query.value(1).toString()});
    return true;
}

// The points of the athlete's rows of every sub-event of the combined event; a row that a
// withdrawing code takes out counts none, whatever points it kept.
bool readPoints(QSqlDatabase db, const QString& combinedKey, const QString& athlete,
                QList<QVariant>& out, QString* error)
{
    // The exact prefix: "...-Pentathlon-" does not take in "...-Pentathlon Lan.-".
    const platform::SqlCondition subEvents =
        platform::keyPrefix(QStringLiteral("id_pru"), combinedKey + u'-');
    for (const QString& table : pointsEntryTables()) {
        QSqlQuery query(db);
        QVariantList params = subEvents.params;
        params << athlete;
        if (!platform::prepare(query,
                               QStringLiteral("SELECT puntos, observacion, puesto FROM %1 "
                                              "WHERE %2 AND id_atl = ? ORDER BY rowid")
                                   .arg(table, subEvents.sql),
                               params, error))
            return false;
        if (!query.exec())
            return failed(error, query);
        while (query.next())
            if (!entries::rowWithdrawn(query.value(1).toString(), query.value(2).toString()))
                out.append(query.value(0));
    }
    return true;
}

} // namespace

const QStringList& pointsEntryTables()
{
    static const QStringList tables{
        QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"),
        QStringLiteral("lanzamiento_tor_atl"),
        QStringLiteral("obstaculo_tor_atl"),
        QStringLiteral("Salto_tor_atl"),
        QStringLiteral("marcha_tor_atl"),
    };
    return tables;
}

double sumPoints(const QList<QVariant>& points)
{
    double total = 0;
    for (const QVariant& p : points)
        if (!p.isNull())
            total += platform::jetVal(p.toString());
    return total;
}

QString combinedTotalText(double total)
{
    if (total == 0)
        return {};
    const QString text = numberText(total);
    if (total < 0 || text.size() >= 5)
        return text;
    return text.rightJustified(4, u'0');
}

bool Rut_Tot_Pun_Com(QSqlDatabase db, const QString& combinedKey, QString* error)
{
    return platform::inTransaction(
        db,
        [&](QString* why) {
            QList<Athlete> athletes;
            if (!readAthletes(db, combinedKey, athletes, why))
                return false;
            for (const Athlete& athlete : athletes) {
                QList<QVariant> points;
                if (!readPoints(db, combinedKey, athlete.id, points, why))
                    return false;
                if (!platform::execSql(
                        db,
                        QStringLiteral("UPDATE combinadas_tor_atl SET marca = ? WHERE rowid = ?"),
                        {combinedTotalText(sumPoints(points)), athlete.rowid}, why))
                    return false;
            }
            return true;
        },
        error);
}

bool Rut_Tot_Pun_Com(const QString& combinedKey, QString* error)
{
    return Rut_Tot_Pun_Com(platform::Database::connection(), combinedKey, error);
}

} // namespace combined
