#include "reports/TeamAthletes.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/text/Jet.h"
#include "reports/ReportLines.h"
#include "reports/TeamNames.h"
#include "sheets/TeamLevel.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace reports {
namespace {

namespace tipo = entries::tipo;

enum Band { Mayores, U20, U18, U16, U14, U12, Sub23OrNone };

// A separator line: the label between 26 dashes and `dashes` more.
QString bandLine(const char* label, int dashes, bool trailingBlank = true)
{
    return u' ' + QString(26, u'-') + u' ' + QString::fromLatin1(label) + u' ' +
           QString(dashes, u'-') + (trailingBlank ? QStringLiteral(" ") : QString()) + kLineEnd;
}

struct BandRange {
    Band band;
    double from, to;
    const char* label;
    int dashes;
};
// MAYORES takes every age over 20: 20 itself is in no band.
constexpr BandRange kBands[] = {{U20, 18, 19, "U20", 78},
                                {U18, 16, 17, "U18", 78},
                                {U16, 14, 15, "U16", 78},
                                {U14, 12, 13, "U14", 78},
                                {U12, 10, 11, "U12", 68}};

const QString kColumns = QStringLiteral(
    "A.nombre, A.id_atl, A.Num_dni, A.Tipo_dni, A.sexo, A.Dia, A.Mes, A.\"Año\", A.Club, "
    "A.asociacion, A.federacionpro, A.federacionnac, A.telefono, A.Fax, A.direccion, "
    "A.Lugar_Nacimiento, A.Localidad, A.Provincia, A.CP, A.pais, A.e_mail, A.Foto");
constexpr int kColumnCount = 22;
constexpr int kYearColumn = 7;

// The condition that the athlete A took part within the two years bound after it (one
// pair of years for each "?" pair).
struct PeriodCondition {
    QString sql;
    int yearPairs = 0;
};

PeriodCondition periodCondition()
{
    PeriodCondition c;
    QStringList parts;
    const QString within = QStringLiteral(" BETWEEN ? AND ?");
    for (const QString& type :
         {tipo::kVelocidad, tipo::kObstaculo, tipo::kSalto, tipo::kLanzamiento, tipo::kMarcha,
          tipo::kPruebaCalle, tipo::kMarathon, tipo::kCampoATraves}) {
        const entries::TypeTables tables = entries::tablesOfType(type);
        parts << QStringLiteral("EXISTS (SELECT 1 FROM %1 PTA JOIN %2 P ON P.id_pru = PTA.id_pru "
                                "JOIN torneo T ON T.id_tor = PTA.id_tor WHERE PTA.id_atl = "
                                "A.id_atl AND Year(P.fecha)")
                         .arg(platform::quoteIdentifier(tables.entries),
                              platform::quoteIdentifier(tables.events)) +
                     within + u')';
        ++c.yearPairs;
    }
    // A combined event counts by its tournament's start.
    parts << QStringLiteral("EXISTS (SELECT 1 FROM combinadas_tor_atl PTA JOIN torneo T ON "
                            "T.id_tor = PTA.id_tor WHERE PTA.id_atl = A.id_atl AND "
                            "Year(T.inicio)") +
                 within + u')';
    ++c.yearPairs;
    // Relay teams count through their first four members.
    QStringList members;
    for (int m = 1; m <= 4; ++m) {
        members << QStringLiteral("SELECT PTA.id_atl_%1 FROM posta_tor_atl PTA JOIN posta P ON "
                                  "P.id_pru = PTA.id_pru JOIN torneo T ON T.id_tor = PTA.id_tor "
                                  "WHERE Year(P.fecha)")
                           .arg(m) +
                       within;
        ++c.yearPairs;
    }
    parts << QStringLiteral("A.id_atl IN (") + members.join(QStringLiteral(" UNION ALL ")) + u')';
    c.sql = u'(' + parts.join(QStringLiteral(" OR ")) + u')';
    return c;
}

} // namespace

QString AgeBands::linesFor(const QVariant& year, int currentYear)
{
    const QString text = year.toString();
    QString lines;
    bool& sub23OrNone = m_written[Sub23OrNone];
    if (text.size() != 4) {
        if (!sub23OrNone)
            lines += bandLine("SIN CATEGORIA", 68);
        sub23OrNone = true;
        return lines;
    }
    const double age = currentYear - platform::jetVal(text);
    if (age >= 16 && age <= 22 && !sub23OrNone) {
        lines += bandLine("SUB 23", 78, false);
        sub23OrNone = true;
    }
    const auto once = [&](Band band, const char* label, int dashes) {
        if (!m_written[band])
            lines += bandLine(label, dashes);
        m_written[band] = true;
    };
    if (age > 20)
        once(Mayores, "MAYORES", 78);
    for (const BandRange& b : kBands)
        if (age >= b.from && age <= b.to)
            once(b.band, b.label, b.dashes);
    return lines;
}

ListingText teamAthletes(const TeamAthletesRequest& request)
{
    ListingText out;
    const std::optional<NamedTeam> team = teamOfName(request.teamName, &out.error);
    if (!team)
        return out;
    QString sql = QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM atleta A WHERE A.") +
                  platform::quoteIdentifier(team->column) + QStringLiteral(" = ?");
    QVariantList params{team->code};
    if (request.period) {
        const PeriodCondition period = periodCondition();
        sql += QStringLiteral(" AND ") + period.sql;
        for (int i = 0; i < period.yearPairs; ++i)
            params << request.period->first << request.period->second;
    }
    // Birth dates are stored as texts of day, month and year: ordered as numbers.
    sql += QStringLiteral(" ORDER BY Val(A.\"Año\"), Val(A.Mes), Val(A.Dia), A.Nombre, A.sexo, "
                          "A.Club, A.asociacion, A.federacionpro, A.federacionnac DESC");
    QSqlQuery query(platform::Database::connection());
    if (!platform::prepare(query, sql, params, &out.error))
        return out;
    if (!query.exec()) {
        out.error = platform::refusalOf(query);
        return out;
    }
    AgeBands bands;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < kColumnCount; ++i)
            row << query.value(i);
        out.text += bands.linesFor(row[kYearColumn], request.currentYear);
        out.text += athleteDataBlock(athleteDataOfRow(row), request.form, ++out.lastNumber);
    }
    if (out.lastNumber > 0)
        out.text += u' ' + shell::Rut_Traducir_Texto(QStringLiteral("TOTAL DE ATLETAS:")) +
                    QStringLiteral("  ") + QString::number(out.lastNumber) + kLineEnd;
    return out;
}

} // namespace reports
