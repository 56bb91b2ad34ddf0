#include "maintenance/TitleCaseConversion.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace maintenance {
namespace {

using platform::quoteIdentifier;

struct RowChange {
    qint64 rowid;
    QVariantList values;
};

// The rows of `t` whose texts change, with all their converted columns (a Null as it was).
bool titledRows(const TitledColumns& t, std::vector<RowChange>& changes, QString* why)
{
    QStringList columns;
    for (const QString& c : t.columns)
        columns << quoteIdentifier(c);
    QSqlQuery q(platform::Database::connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3")
                    .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(t.table), t.rows))) {
        *why = platform::refusalOf(q);
        return false;
    }
    while (q.next()) {
        RowChange row{q.value(0).toLongLong(), {}};
        bool changed = false;
        for (int c = 1; c <= t.columns.size(); ++c) {
            const QVariant value = q.value(c);
            if (value.isNull()) {
                row.values << value;
                continue;
            }
            const QString text = value.toString();
            const QString titled = shell::titleCase(text);
            changed = changed || titled != text;
            row.values << titled;
        }
        if (changed)
            changes.push_back(std::move(row));
    }
    return true;
}

bool convertTable(const TitledColumns& t, QString* why)
{
    // Read whole before writing: the rows are not walked while they change.
    std::vector<RowChange> changes;
    if (!titledRows(t, changes, why))
        return false;
    QStringList assignments;
    for (const QString& c : t.columns)
        assignments << quoteIdentifier(c) + QStringLiteral(" = ?");
    QSqlQuery update(platform::Database::connection());
    if (!platform::prepare(
            update,
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                .arg(quoteIdentifier(t.table), assignments.join(QStringLiteral(", "))),
            {}, why))
        return false;
    for (const RowChange& row : changes) {
        for (int i = 0; i < row.values.size(); ++i)
            update.bindValue(i, row.values[i]);
        update.bindValue(int(row.values.size()), row.rowid);
        if (!update.exec()) {
            *why = platform::refusalOf(update);
            return false;
        }
    }
    return true;
}

} // namespace

const std::vector<TitledColumns>& titledColumns()
{
    static const std::vector<TitledColumns> tables{
        {QStringLiteral("atleta"),
         QStringLiteral("1"),
         {"nombre", "Nombre_Padre", "Nombre_Madre", "Ocupacion", "direccion", "e_mail",
          "Lugar_Nacimiento", "Localidad", "Provincia", "Nombre_Entrenador"},
         QStringLiteral("Convirtiendo Atletas")},
        {QStringLiteral("torneo"),
         QStringLiteral("Automatico = 'X'"),
         {"nombre", "organiza", "fiscaliza"},
         QStringLiteral("Convirtiendo Torneos")},
    };
    return tables;
}

bool convertToTitleCase(const std::function<void(const QString&)>& status, QString* error)
{
    QString why;
    const bool ok = platform::inTransaction(
        [&](QString* reason) {
            for (const TitledColumns& t : titledColumns()) {
                if (status)
                    status(t.status);
                if (!convertTable(t, reason))
                    return false;
            }
            return true;
        },
        &why);
    if (status)
        status(QString());
    if (!ok && error)
        *error = why;
    return ok;
}

void convertDataToTitleCase()
{
    if (!shell::question(QStringLiteral(
            "¿ Desea Convertir El Formato De Los Datos De Las Tablas En Formato De Titulo ?")))
        return;
    QString error;
    if (convertToTitleCase(shell::setStatusLine, &error))
        shell::notice(QStringLiteral("Los Datos Se Han Convertido Con Exito"));
    else
        shell::noticeFilled(
            QString::fromUtf8("No se pudieron convertir los datos; quedaron como estaban: %1"),
            {error});
}

} // namespace maintenance
