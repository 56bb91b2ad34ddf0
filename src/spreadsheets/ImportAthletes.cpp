#include "spreadsheets/ImportAthletes.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FieldRules.h"
#include "entries/EntrySql.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/CaseFold.h"
#include "shell/EventLog.h"
#include "shell/Translation.h"

#include <QSqlQuery>
#include <algorithm>

namespace spreadsheets {

bool AthleteDocuments::load(QString* error)
{
    m_byDocument.clear();
    m_byKey.clear();
    m_count = 0;
    return entries::eachRow(
        QStringLiteral("SELECT id_atl, Num_dni, pais, federacionnac FROM atleta ORDER BY rowid"),
        {},
        [this](const QSqlQuery& q) {
            add(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                q.value(3).toString());
        },
        error);
}

void AthleteDocuments::add(const QString& key, const QString& document, const QString& country,
                           const QString& nationalFederation)
{
    const Athlete athlete{key, platform::folded(country), platform::folded(nationalFederation),
                          m_count++};
    if (!document.isEmpty())
        m_byDocument.insert(platform::folded(document), athlete);
    m_byKey.insert(platform::folded(key), athlete);
}

AthleteDocuments::Found AthleteDocuments::find(const QString& document,
                                               const QString& country) const
{
    if (document.isEmpty())
        return {};
    QList<Athlete> found;
    const auto [from, to] = m_byDocument.equal_range(platform::folded(document));
    for (auto it = from; it != to; ++it)
        found << *it;
    if (!country.isEmpty()) {
        const auto byKey =
            m_byKey.constFind(platform::folded(athletes::athleteKey(country, document)));
        if (byKey != m_byKey.cend() &&
            std::none_of(found.cbegin(), found.cend(),
                         [&byKey](const Athlete& a) { return a.order == byKey->order; }))
            found << *byKey;
    }
    std::sort(found.begin(), found.end(),
              [](const Athlete& a, const Athlete& b) { return a.order < b.order; });
    Found out;
    for (const Athlete& a : found)
        out.keys << a.key;
    const QString cell = platform::folded(country);
    out.sure = found.size() == 1 &&
               (cell.isEmpty() || cell == found.front().country ||
                cell == found.front().nationalFederation ||
                platform::foldEquals(found.front().key, athletes::athleteKey(country, document)));
    return out;
}

namespace {

QString columnOf(int box)
{
    return box == athletes::kSexBox ? QStringLiteral("sexo") : athletes::boxColumn(box);
}

} // namespace

AddedAthlete addImportedAthlete(const athletes::ImportedAthlete& row, const QString& sex,
                                const QDate& today)
{
    const auto refused = [](const QString& problem) {
        AddedAthlete a;
        a.problem = problem;
        return a;
    };
    QHash<int, QString> values = athletes::newAthleteValues(row, sex);
    for (auto it = values.begin(); it != values.end(); ++it)
        it.value() = athletes::applyCaseRule(it.key(), it.value());
    if (const auto problem = athletes::athleteProblem(values, today))
        return refused(shell::messageText(problem->message));
    // The name and the team codes are held to what the register stores, as every value the
    // program itself writes there (a synchronised register, the licence service); the
    // other values to the athletes window's boxes, the country and the document above all,
    // which make the key.
    for (int box = 0; box < athletes::kBoxCount; ++box) {
        if (!values.contains(box) || athletes::boxMaxLength(box) <= 0)
            continue;
        const QString column = athletes::boxColumn(box);
        const bool stored = box == athletes::BoxName || athletes::isTeamCodeBox(box);
        if (stored ? platform::schema::fitsStored(u"atleta", column, values[box])
                   : platform::schema::fitsColumn(u"atleta", column, values[box]))
            continue;
        const int limit = stored ? platform::schema::storedBound(u"atleta", column).value_or(0)
                                 : athletes::boxMaxLength(box);
        return refused(shell::messageText(QStringLiteral("El Dato de %1 Pasa de %2 Caracteres"),
                                          {column, QString::number(limit)}));
    }

    const QString key = athletes::athleteKey(values.value(athletes::BoxCountry),
                                             values.value(athletes::BoxDocument));
    if (const auto holder =
            platform::scalar(QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ?"), {key}))
        return refused(shell::messageText(
            QStringLiteral("La Clave del Nuevo Atleta ya Existe- pertenece a: %1"),
            {holder->toString()}));

    // Column names from the athletes' own box list; "Año" is no Latin-1 text for the
    // entry writers' row helper.
    QStringList columns{QStringLiteral("id_atl")};
    QVariantList params{key};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << platform::quoteIdentifier(columnOf(it.key()));
        // A birth day or month not given is Null, as the athletes window stores it.
        const bool birthPart = it.key() == athletes::BoxDay || it.key() == athletes::BoxMonth;
        params << (birthPart && it.value().isEmpty() ? QVariant() : entries::textValue(it.value()));
    }
    const QString insert =
        QStringLiteral("INSERT INTO atleta (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")),
                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));

    QString why;
    const bool stored = platform::inTransaction(
        [&](QString* error) {
            if (!platform::execSql(insert, params, error))
                return false;
            shell::logEvent(QStringLiteral("Agrega el atleta"), values.value(athletes::BoxName));
            return true;
        },
        &why);
    if (!stored) {
        AddedAthlete failed =
            refused(shell::messageText(QStringLiteral("No se pudo guardar el atleta. %1"), {why}));
        failed.failure = why;
        return failed;
    }
    AddedAthlete added;
    added.key = key;
    added.country = values.value(athletes::BoxCountry);
    added.nationalFederation = values.value(athletes::BoxNationalFederation);
    return added;
}

} // namespace spreadsheets
