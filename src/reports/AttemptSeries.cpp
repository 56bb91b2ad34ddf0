#include "reports/AttemptSeries.h"

#include "platform/text/NamePattern.h"
#include "reports/ReportLines.h"
#include "reports/ResultLines.h"

#include <QSqlError>
#include <QSqlQuery>

namespace reports {
namespace {

const QChar kNoBreak(0x00A0);

QStringList numbered(const char* pattern, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QString::fromLatin1(pattern).arg(i);
    return names;
}

// The tries in height order; the first try at height 8 is spelt "Atl_8_1" in the table.
QStringList tryColumns()
{
    QStringList names;
    for (int h = 1; h <= 18; ++h)
        for (int k = 1; k <= 3; ++k)
            names << (h == 8 && k == 1 ? QStringLiteral("Atl_8_1")
                                       : QStringLiteral("Alt_%1_%2").arg(h).arg(k));
    return names;
}

const QStringList kAttempts{"pri", "seg", "ter", "cla", "cua", "qui", "sex"};

QStringList prefixed(const QString& prefix, const QStringList& names)
{
    QStringList all;
    for (const QString& name : names)
        all << prefix + name;
    return all;
}

QStringList seriesColumns(SeriesKind kind)
{
    const QString entry = QStringLiteral("PRUTORATL.");
    switch (kind) {
    case SeriesKind::Vertical:
        return prefixed(QStringLiteral("PRU."), numbered("alt_%1", 18)) +
               prefixed(entry, tryColumns());
    case SeriesKind::Throw:
        return prefixed(entry, kAttempts);
    case SeriesKind::Horizontal:
        return prefixed(entry, kAttempts + prefixed(QStringLiteral("vie_"), kAttempts));
    case SeriesKind::None:
        break;
    }
    return {};
}

// The entry row of the athlete in the heat, with its event, athlete and tournament rows.
QString seriesSql(SeriesKind kind)
{
    const bool thrown = kind == SeriesKind::Throw;
    return QStringLiteral("SELECT %1 FROM atleta ATL, %2 PRUTORATL, %3 PRU, torneo TOR "
                          "WHERE ATL.id_atl = PRUTORATL.id_atl AND TOR.id_tor = PRUTORATL.id_tor "
                          "AND PRUTORATL.id_pru = PRU.id_pru AND PRU.id_pru = ? "
                          "AND ATL.id_atl = ? LIMIT 1")
        .arg(seriesColumns(kind).join(QStringLiteral(", ")),
             thrown ? QStringLiteral("lanzamiento_tor_atl") : QStringLiteral("salto_tor_atl"),
             thrown ? QStringLiteral("lanzamiento") : QStringLiteral("salto"));
}

QString withNoBreakSpaces(QString line)
{
    return line.replace(u' ', kNoBreak);
}

} // namespace

SeriesKind seriesKind(const QString& eventName)
{
    if (platform::matchesAnyName(eventName, {"*Alto", "*Garrocha"}))
        return SeriesKind::Vertical;
    if (platform::matchesAnyName(
            eventName, {"*Martillo", "*Jabalina", "*Bala", "*Disco", "Pelota de Beisbol"}))
        return SeriesKind::Throw;
    if (platform::matchesAnyName(eventName, {"*Largo", "*Triple"}))
        return SeriesKind::Horizontal;
    return SeriesKind::None;
}

QString verticalSeriesLines(const QVariantList& heights, const QVariantList& tries)
{
    QString heightsLine(16, u' ');
    for (int h = 0; h < 18; ++h)
        heightsLine += cell(heights.value(h), 6);
    QString triesLine(15, u' ');
    for (int h = 0; h < 18; ++h) {
        triesLine += u' ';
        for (int k = 0; k < 3; ++k) {
            const QVariant one = tries.value(3 * h + k);
            triesLine += one.isNull() ? QStringLiteral(" ") : one.toString();
        }
        triesLine += QStringLiteral("  ");
    }
    return withNoBreakSpaces(heightsLine) + kLineEnd + withNoBreakSpaces(triesLine) + kLineEnd;
}

QString attemptLines(const QVariantList& attempts, const std::optional<QVariantList>& winds)
{
    const QString indent(15, u' ');
    QString text = indent;
    for (const char* label : {"1", "2", "3", "Cla", "4", "5", "6"})
        text += cell(QString::fromLatin1(label), 10);
    text += kLineEnd + indent;
    for (int i = 0; i < 7; ++i)
        text += cell(attempts.value(i), 10);
    text += kLineEnd;
    if (winds) {
        text += indent;
        for (int i = 0; i < 7; ++i)
            text += cell(winds->value(i), 10);
        text += kLineEnd;
    }
    return text;
}

AttemptSeriesReader::AttemptSeriesReader(QSqlDatabase db) : m_db(std::move(db)) {}

QSqlQuery* AttemptSeriesReader::prepared(SeriesKind kind, QString* error)
{
    Prepared& p = m_prepared[static_cast<size_t>(kind)];
    if (!p.query) {
        QSqlQuery query(m_db);
        if (!query.prepare(seriesSql(kind))) {
            if (error)
                *error = query.lastError().text();
            return nullptr;
        }
        p.query = std::move(query);
        p.columns = static_cast<int>(seriesColumns(kind).size());
    }
    return &*p.query;
}

QString AttemptSeriesReader::series(SeriesKind kind, const QString& eventKey,
                                    const QString& athleteKey, QString* error)
{
    if (kind == SeriesKind::None)
        return {};
    QSqlQuery* query = prepared(kind, error);
    if (!query)
        return {};
    query->bindValue(0, eventKey);
    query->bindValue(1, athleteKey);
    if (!query->exec()) {
        if (error)
            *error = query->lastError().text();
        return {};
    }
    QVariantList values;
    if (query->next()) {
        const int columns = m_prepared[static_cast<size_t>(kind)].columns;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << query->value(i);
    }
    // The statement stays prepared for the next athlete, but holds no rows meanwhile.
    query->finish();
    switch (values.isEmpty() ? SeriesKind::None : kind) {
    case SeriesKind::Vertical:
        return verticalSeriesLines(values.mid(0, 18), values.mid(18));
    case SeriesKind::Throw:
        return attemptLines(values, std::nullopt);
    case SeriesKind::Horizontal:
        return attemptLines(values.mid(0, 7), values.mid(7));
    case SeriesKind::None:
        break;
    }
    return {};
}

} // namespace reports
