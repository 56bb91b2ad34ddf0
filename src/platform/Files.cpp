#include "platform/Files.h"

#include <QDir>
#include <QFile>

namespace platform {

QString fixedFolder()
{
    QString root = qEnvironmentVariable("VELMAROK_ROOT");
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/Velmarok");
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

bool files::isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

std::optional<QString> files::roadRaceCategoryFile(const QString& placeCode)
{
    if (!isPlainName(placeCode) || placeCode.contains(u'\'') || placeCode.contains(u'"'))
        return std::nullopt;
    return placeCode + QStringLiteral(".txt");
}

void files::removeWithJournals(const QString& file)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(suffix));
}

void files::removeLeftoverWorkingCopies(const QString& databaseFile)
{
    for (const QString& suffix : {kRestoreStagingSuffix, kReceivedCopySuffix})
        removeWithJournals(databaseFile + suffix);
}

void files::removeLeftoverBackupParts(const QString& baseFolder)
{
    for (const QString& backup : {kBackup, kExitBackup})
        removeWithJournals(baseFolder + backup + kPartialCopySuffix);
}

} // namespace platform
