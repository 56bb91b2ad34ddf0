#include "credentials/PhotoButtons.h"

#include "athletes/AthletePhotos.h"
#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "platform/Files.h"
#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"

namespace credentials {

void removePhoto(athletes::FormAtle& athletes)
{
    athletes.setBoxText(athletes::BoxPhoto, QStringLiteral("Falla.gif"));
    athletes.Existe_Foto();
}

void choosePhoto(athletes::FormAtle& athletes)
{
    const QString chosen = platform::seams::fileDialogs().openFile(
        &athletes, shell::Rut_Traducir_Texto(QStringLiteral("SELECCIONE LA FOTO DEL ATLETA")),
        athletes::photoFolder(),
        shell::fileFilter({QStringLiteral("Todos los archivos JPG (*.JPG *.jpg *.jpeg)"),
                           QStringLiteral("Todos los archivos BMP (*.BMP *.bmp)")}));
    if (chosen.isEmpty()) {
        athletes.setBoxText(athletes::BoxPhoto, athletes::kNoPhoto);
        athletes.Existe_Foto();
        return;
    }
    const std::optional<QString> name = athletes::chosenPhotoName(chosen);
    // A full path names no photo of the folder: the search sets "falla.gif".
    athletes.setBoxText(athletes::BoxPhoto, name ? *name : chosen);
    athletes.Existe_Foto();
    if (!name)
        shell::noticeFilled(
            QString::fromUtf8("La foto elegida no está en la carpeta %1 de la base: "
                              "cópiela allí y elíjala de nuevo."),
            {platform::files::kAthletePhotos});
}

} // namespace credentials
