/*
 * Keeps the two exchange folders twice: in the shared FormMen() state, which exchangeFolder reads,
 * and in one text file each, which setExchangeFolder rewrites along with the state. That function
 * stores its text as given, so the caller passes it through folderText first.
 */
#include "photofinish/Folders.h"

#include "platform/Files.h"
#include "platform/text/TextFile.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"
#include "shell/NamedMenuItems.h"

#include <QDir>

namespace photofinish {
namespace {

QString& variable(ExchangeFolder which)
{
    shell::FormMenState& men = shell::FormMen();
    return which == ExchangeFolder::Input ? men.Entrada : men.Salida;
}

} // namespace

QString exchangeFolder(ExchangeFolder which)
{
    return variable(which);
}

shell::FilledText folderNotSetNotice(ExchangeFolder which)
{
    return shell::photoFinishFolderNotSet(which == ExchangeFolder::Input);
}

QString folderText(const QString& path)
{
    QString folder = QDir::fromNativeSeparators(path);
    // An empty path would come out as "/", so an empty choice has to be turned away before this
    // call.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

bool setExchangeFolder(ExchangeFolder which, const QString& folder, QString* file, QString* why)
{
    const QString path =
        shell::dataFile(which == ExchangeFolder::Input ? platform::files::kPhotoFinishInput
                                                       : platform::files::kPhotoFinishOutput);
    if (file)
        *file = path;
    // Assigned before the write, so the new folder holds even when the file fails.
    variable(which) = folder;
    return platform::writeTextFile(path, folder, platform::LineEnding::Lf, why);
}

QString inFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

} // namespace photofinish
