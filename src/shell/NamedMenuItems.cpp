#include "shell/NamedMenuItems.h"

namespace shell {

QString shownMenuItem(MenuItem item)
{
    switch (item) {
    case MenuItem::Parameters:
        return Rut_Traducir_Texto(QStringLiteral("Parametros.."));
    case MenuItem::PhotoFinishFolders:
        return Rut_Traducir_Texto(QStringLiteral("Ubicacion de archivos de Finishlynx 3.0"));
    case MenuItem::ReceiveEntries:
        return Rut_Traducir_Texto(QStringLiteral("Recibir Inscripciones .XLS"));
    case MenuItem::ReceiveResults:
        return QStringLiteral("Recibir Resultados .XLS");
    case MenuItem::ReceivePhotoFinish:
        return Rut_Traducir_Texto(QStringLiteral("Recibir Finishlynx 3.0.."));
    }
    return {};
}

FilledText photoFinishFolderNotSet(bool inputFolder)
{
    const QStringList where{shownMenuItem(MenuItem::Parameters),
                            shownMenuItem(MenuItem::PhotoFinishFolders)};
    return inputFolder ? FilledText(QStringLiteral("Complete La Ubicacion Del Archivo De Entrada "
                                                   "Del Finishlynx 3.0- %1 >> %2."),
                                    where)
                       : FilledText(QStringLiteral("Complete La Ubicacion Del Archivo De Salida "
                                                   "Del Finishlynx 3.0- %1 >> %2."),
                                    where);
}

} // namespace shell
