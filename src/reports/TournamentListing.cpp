#include "reports/TournamentListing.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "reports/ReportLines.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace reports {
namespace {

QString labelText(const char* spanish)
{
    return shell::Rut_Traducir_Texto(QString::fromUtf8(spanish));
}

// The category flags, in the block's order, with their labels ("U14: " keeps its blank).
struct Flag {
    const char* column;
    const char* label;
};
constexpr Flag kFlags[] = {
    {"sub_23", "U23:"},  {"mayores", "Mayores:"}, {"juveniles", "U20:"},     {"menores", "U18:"},
    {"cadetes", "U16:"}, {"Infantiles", "U14: "}, {"pre_infantiles", "U12:"}};

QString orDash(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("-") : value.toString();
}

QString block(const QSqlQuery& row, int number)
{
    const auto text = [&row](const char* column) {
        return row.value(QString::fromLatin1(column)).toString();
    };
    const QString four(4, u' ');
    QString b = QStringLiteral("  ") + QString::number(number) + QString(7, u' ') +
                labelText("Torneo:") + u' ' + text("nombre") + u' ' + text("lugar") +
                QStringLiteral("  ") + text("inicio") + u'-' + text("fin") + kLineEnd;
    b += four + labelText("Nivel:") + u' ' + text("tipo_nivel") + kLineEnd;
    b += four + labelText("Equipo:") + u' ' + text("tipo_equipo") + kLineEnd;
    b += four + labelText("Organiza/Fiscaliza:") + u' ' + text("organiza") + u'/' +
         text("fiscaliza") + kLineEnd;
    b += four + labelText("Categorias") + kLineEnd;
    for (const Flag& flag : kFlags)
        b += four + labelText(flag.label) + u' ' +
             orDash(row.value(QString::fromLatin1(flag.column))) + kLineEnd;
    b += QString(8, u' ') + labelText("Total de Participantes:") + QStringLiteral("        M: ") +
         orDash(row.value(QStringLiteral("total_masculino"))) + QStringLiteral(" / F: ") +
         orDash(row.value(QStringLiteral("total_femenino"))) + kLineEnd;
    return b + kLineEnd + kLineEnd;
}

} // namespace

ListingText loadedTournaments()
{
    ListingText out;
    QSqlQuery query(platform::Database::connection());
    // Dates are stored as "dd/mm/yyyy" text: ordered as dates, not as text.
    if (!query.exec(QStringLiteral(
            "SELECT nombre, lugar, pais, inicio, fin, organiza, fiscaliza, sub_23, mayores, "
            "juveniles, menores, cadetes, Infantiles, pre_infantiles, total_masculino, "
            "total_femenino, tipo_nivel, tipo_equipo, pista_cubierta FROM torneo "
            "WHERE automatico = 'X' ORDER BY DateKey(inicio)"))) {
        out.error = platform::refusalOf(query);
        return out;
    }
    while (query.next())
        out.text += block(query, ++out.lastNumber);
    if (out.lastNumber > 0)
        out.text += u' ' + labelText("Total de Torneos:") + QStringLiteral("  ") +
                    QString::number(out.lastNumber) + kLineEnd;
    return out;
}

} // namespace reports
