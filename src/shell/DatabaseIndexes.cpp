#include "shell/DatabaseIndexes.h"

#include "platform/db/Database.h"
#include "platform/db/FileStamp.h"
#include "shell/FormAten.h"
#include "shell/Settings.h"
#include "shell/Translation.h"

#include <QFileInfo>

namespace shell {
namespace {

const QString kStampedFile = QStringLiteral("indices/archivo");
const QString kStamp = QStringLiteral("indices/marca");

// Whether this session's indexes are known to agree with the program's NOCASE.
bool g_indexesChecked = false;

QString openFile()
{
    return QFileInfo(platform::Database::filePath()).absoluteFilePath();
}

} // namespace

FilledText reindexStatus(int done, int total)
{
    return {QString::fromUtf8("Reconstruyendo los índices de la base de datos: %1 de %2 tablas"),
            {QString::number(done), QString::number(total)}};
}

QString checkIndexesAtStart(const std::function<void(const QString&)>& progress)
{
    using platform::Database;
    const QString before = Database::stampBeforeOpen();
    const bool asLeft =
        setting(kStampedFile).toString() == openFile() && setting(kStamp).toString() == before;
    // A file the start-up has just created has nothing to re-index.
    g_indexesChecked = before.isEmpty() || asLeft;
    if (g_indexesChecked)
        return {};
    QString error;
    const auto told = [&progress](int done, int total) {
        if (progress)
            progress(reindexStatus(done, total).translated());
    };
    if (!Database::reindex(Database::connection(), told, &error)) {
        noticeFilled(
            QString::fromUtf8("No se pudieron reconstruir los índices de la base de datos: %1"),
            {error});
        return QString::fromUtf8("Índices de la base de datos sin reconstruir");
    }
    g_indexesChecked = true;
    return QString::fromUtf8("Índices de la base de datos reconstruidos");
}

void closeDatabaseAtExit()
{
    using platform::Database;
    if (!Database::isOpen())
        return;
    const QString file = openFile();
    const bool record = g_indexesChecked && !Database::changedByOthers();
    Database::close();
    g_indexesChecked = false;
    setSetting(kStampedFile, file);
    setSetting(kStamp, record ? platform::databaseFileStamp(file) : QString());
}

} // namespace shell
