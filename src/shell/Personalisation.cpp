#include "shell/Personalisation.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace shell {

const QStringList& languageNames()
{
    static const QStringList names{QStringLiteral("Español"), QStringLiteral("Español2"),
                                   QStringLiteral("Ingles"), QStringLiteral("Portugues")};
    return names;
}

std::optional<QString> listedLanguage(const QString& shown)
{
    const QString text = shown.trimmed();
    for (const QString& name : languageNames())
        if (Rut_Traducir_Texto(name).trimmed().compare(text, Qt::CaseInsensitive) == 0 ||
            name.compare(text, Qt::CaseInsensitive) == 0)
            return name;
    return std::nullopt;
}

QString defaultTitle(const QString& language)
{
    const QString name = language.trimmed();
    if (name.contains(QStringLiteral("gl")))
        return QStringLiteral(" Velmarok-Version 5.6");
    if (name.startsWith(QStringLiteral("Español")))
        return QStringLiteral(" Velmarok -Versión 5.6");
    return {};
}

SystemSettings readSystemSettings()
{
    SystemSettings settings;
    QSqlQuery q(platform::Database::connection());
    if (q.exec(QStringLiteral("SELECT titulo_sistema, logo, idioma FROM parametro "
                              "ORDER BY rowid LIMIT 1")) &&
        q.next()) {
        settings.title = q.value(0).toString();
        settings.logo = q.value(1).toString();
        settings.language = q.value(2).toString();
    }
    return settings;
}

bool storeSystemSettings(const SystemSettings& settings, QString* error)
{
    return platform::inTransaction(
        [&](QString* reason) {
            const auto rows =
                platform::scalar(QStringLiteral("SELECT count(*) FROM parametro"), {}, reason);
            if (!rows)
                return false;
            const QVariantList values{settings.title, settings.logo, settings.language};
            if (rows->toInt() == 0)
                return platform::execSql(QStringLiteral("INSERT INTO parametro (titulo_sistema, "
                                                        "logo, idioma) VALUES (?, ?, ?)"),
                                         values, reason);
            // Only the first row counts: it is the one the program reads.
            return platform::execSql(
                QStringLiteral("UPDATE parametro SET titulo_sistema = ?, logo = ?, idioma = ? "
                               "WHERE rowid = (SELECT min(rowid) FROM parametro)"),
                values, reason);
        },
        error);
}

} // namespace shell
