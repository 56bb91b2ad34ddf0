/*
 * Asks the user for a folder through the file-dialog seam and hands it back in a form to which a
 * file name can be appended directly.
 */
#include "maintenance/FolderChoice.h"

#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

#include <QDir>

namespace maintenance {

bool Rut_Sel_Dir(QString& folder, QWidget* parent)
{
    const QString start = !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
    const QString chosen = platform::seams::fileDialogs().folder(
        parent,
        shell::Rut_Traducir_Texto(
            QStringLiteral("Seleccione el Directorio para guardar el archivo")),
        start);
    if (chosen.isEmpty()) {
        shell::notice(QStringLiteral("No Ha Seleccionado un Archivo"));
        return false;
    }
    folder = QDir::cleanPath(chosen);
    // cleanPath drops a closing slash except on a root such as "/", where adding one blindly would
    // double it.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return true;
}

} // namespace maintenance
