#include "tournaments/TeamCodes.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/Casing.h"
#include "shell/Translation.h"
#include "tournaments/ReferenceModes.h"
#include "tournaments/TournamentStore.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tournaments {
namespace {

struct CodeTable {
    QString table;
    QString keyColumn;
};

std::optional<CodeTable> codeTableOf(int mode)
{
    switch (mode) {
    case 6:
        return CodeTable{"Asociacion", "Id_Aso"};
    case 7:
        return CodeTable{"Federacion_Provincial", "Id_Fed"};
    case 8:
        return CodeTable{"Federacion_Nacional", "Id_Fed"};
    case 16:
        return CodeTable{"Club", "Id_Clu"};
    default:
        return std::nullopt;
    }
}

// Rewrites `column` from the old code to the new one, row by row, so that progress can
// be shown per table.
bool replaceIn(const QString& table, const QString& column, const QString& oldCode,
               const QString& newCode, QString* error,
               const std::function<void(int, int)>& progress)
{
    using platform::quoteIdentifier;
    QSqlQuery q(platform::Database::connection());
    if (!platform::prepare(q,
                           QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?")
                               .arg(quoteIdentifier(table), quoteIdentifier(column)),
                           {oldCode}, error))
        return false;
    if (!q.exec()) {
        if (error)
            *error = platform::refusalOf(q);
        return false;
    }
    QList<qint64> rowids;
    while (q.next())
        rowids << q.value(0).toLongLong();
    for (qsizetype i = 0; i < rowids.size(); ++i) {
        if (progress)
            progress(static_cast<int>(i + 1), static_cast<int>(rowids.size()));
        if (!platform::execSql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                   .arg(quoteIdentifier(table), quoteIdentifier(column)),
                               {newCode, rowids[i]}, error))
            return false;
    }
    return true;
}

} // namespace

bool replaceTeamCode(int mode, const QString& oldCode, const QString& typedCode, QString* error,
                     const std::function<void(int, int)>& progress)
{
    // Codes are capitals everywhere, whatever was typed.
    const QString newCode = platform::upperCased(typedCode);
    const ReferenceMode* m = referenceMode(mode);
    const auto codes = codeTableOf(mode);
    if (!m || !m->replaces || !codes) {
        if (error)
            *error = QStringLiteral("esta tabla no tiene códigos de equipo");
        return false;
    }
    if (newCode.isEmpty() || oldCode.isEmpty()) {
        if (error)
            *error = QStringLiteral("el código está vacío");
        return false;
    }
    // A change of letter case only finds the row being changed.
    if (platform::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %2 <> ?")
                             .arg(platform::quoteIdentifier(codes->table),
                                  platform::quoteIdentifier(codes->keyColumn)),
                         {newCode, oldCode})) {
        if (error)
            *error =
                shell::Rut_Traducir_Con(QString::fromUtf8("El código %1 ya existe"), {newCode});
        return false;
    }
    return platform::inTransaction(
        [&](QString* why) {
            for (const QString& table : entryTables())
                if (!replaceIn(table, m->teamColumn, oldCode, newCode, why, progress))
                    return false;
            return replaceIn(QStringLiteral("atleta"), m->teamColumn, oldCode, newCode, why,
                             progress) &&
                   replaceIn(codes->table, codes->keyColumn, oldCode, newCode, why, progress);
        },
        error);
}

} // namespace tournaments
