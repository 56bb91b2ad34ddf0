#include "catalogue/ScopeList.h"

#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace catalogue {
namespace {

// One table after the other, each in the order of its codes. Only the club query leaves
// out rows with an empty code or name.
constexpr const char* kTeamQueries[] = {
    "SELECT DISTINCT * FROM Club WHERE Id_Clu <> '' AND nombre <> '' ORDER BY Id_Clu ASC",
    "SELECT DISTINCT * FROM Asociacion ORDER BY Id_Aso ASC",
    "SELECT DISTINCT * FROM Federacion_Provincial ORDER BY Id_Fed ASC",
    "SELECT DISTINCT * FROM Federacion_Nacional ORDER BY Id_Fed ASC"};

const QString kDefaultScope = QStringLiteral("SUDAMERICA");

// Appends the name (second column) of every row whose code (first column) and name are
// both present.
void Rut_Agr_Lug(QSqlQuery& rows, QStringList& names)
{
    while (rows.next()) {
        const QVariant code = rows.value(0);
        const QVariant name = rows.value(1);
        if (!code.isNull() && !name.isNull())
            names << name.toString();
    }
}

} // namespace

const QStringList& scopeGroups()
{
    static const QStringList groups{QStringLiteral("MUNDIALES"),
                                    QStringLiteral("SUDAMERICA"),
                                    QStringLiteral("REGION NOA"),
                                    QStringLiteral("REGION NEA"),
                                    QStringLiteral("REGION CUYO"),
                                    QStringLiteral("REGION CENTRO"),
                                    QStringLiteral("REGION BUENOS AIRES"),
                                    QStringLiteral("REGION CABA"),
                                    QStringLiteral("REGION PATAGONIA NORTE"),
                                    QStringLiteral("REGION PATAGONIA SUR")};
    return groups;
}

std::optional<ScopeList> scopeList(QSqlDatabase db, QString* error)
{
    ScopeList list;
    for (const char* sql : kTeamQueries) {
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (!platform::prepare(rows, QString::fromLatin1(sql), {}, error))
            return std::nullopt;
        if (!rows.exec()) {
            if (error)
                *error = platform::refusalOf(rows);
            return std::nullopt;
        }
        Rut_Agr_Lug(rows, list.items);
    }
    list.shownText = shell::Rut_Traducir_Texto(kDefaultScope);
    for (const QString& group : scopeGroups())
        list.items << shell::Rut_Traducir_Texto(group);
    return list;
}

} // namespace catalogue
