// Where the results site's uploads go and the names the downloadable files are published
// under: plain functions, no server.
#include "maintenance/UploadNames.h"

#include <gtest/gtest.h>

using namespace maintenance;

TEST(UploadNames, TheTournamentFolderTakesPicturesIntoImagenesAndRefusesOddNames)
{
    const QStringList users{"public_html", "torneos_dinamicos", "Usuarios"};
    const QStringList pictures{"public_html", "torneos_dinamicos", "usuarios"};
    const struct {
        const char* file;
        const char* place;
        std::optional<QStringList> path;
    } cases[] = {
        {"fotos.jpg", "XYZ", pictures + QStringList{"XYZ", "imagenes", "fotos.jpg"}},
        {"informe.pdf", "XYZ", users + QStringList{"XYZ", "informe.pdf"}},
        // "JPG" anywhere in the name, in any case, is a picture.
        {"JPGlista.txt", "XYZ", pictures + QStringList{"XYZ", "imagenes", "JPGlista.txt"}},
        {"foto.Jpg.zip", "XYZ", pictures + QStringList{"XYZ", "imagenes", "foto.Jpg.zip"}},
        // The place code is taken as it stands.
        {"informe.pdf", "Mar del Plata", users + QStringList{"Mar del Plata", "informe.pdf"}},
        // No place code: the file would land in the folder of every tournament.
        {"informe.pdf", "", std::nullopt},
        {"informe.pdf", "  ", std::nullopt},
        {"informe.pdf", "../x", std::nullopt},
        {"informe.pdf", "..", std::nullopt},
        {"informe.pdf", "a/b", std::nullopt},
        {"informe.pdf", "a\\b", std::nullopt},
        {"informe.pdf", "X\nY", std::nullopt},
        {"../x", "XYZ", std::nullopt},
        {"", "XYZ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tournamentUploadPath(QString::fromUtf8(c.file), QString::fromUtf8(c.place)),
                  c.path)
            << c.file << " in " << c.place;
}

TEST(UploadNames, TheSharedResultsAndScheduleFoldersKeepTheirSpelling)
{
    EXPECT_EQ(resultsFileUploadPath("BRA_XYZ.pdf"),
              (QStringList{"public_html", "torneos_dinamicos", "usuarios", "resultadosgenerales",
                           "BRA_XYZ.pdf"}));
    EXPECT_EQ(scheduleFileUploadPath("BRA_XYZ.xlsx"),
              (QStringList{"public_html", "torneos_dinamicos", "usuarios", "ProgramasHorarios",
                           "BRA_XYZ.xlsx"}));
    EXPECT_FALSE(resultsFileUploadPath(""));
    EXPECT_FALSE(scheduleFileUploadPath("../BRA_XYZ.pdf"));
}

TEST(UploadNames, PublishedNameIsCountryPlaceAndTheRealExtension)
{
    const struct {
        const char* country;
        const char* place;
        const char* picked;
        std::optional<QString> name;
    } cases[] = {
        {"BRA", "XYZ", "/home/sec/informe.pdf", "BRA_XYZ.pdf"},
        {" BRA ", " XYZ  ", "/home/sec/informe.pdf", "BRA_XYZ.pdf"},
        {"", "XYZ", "/home/sec/informe.pdf", "_XYZ.pdf"},
        {"BRA", "", "/home/sec/informe.pdf", "BRA_.pdf"},
        // The dot stays with an extension of any length, and no extension adds nothing.
        {"BRA", "XYZ", "/home/sec/planilla.xlsx", "BRA_XYZ.xlsx"},
        {"BRA", "XYZ", "/home/sec/programa.tar.gz", "BRA_XYZ.gz"},
        {"BRA", "XYZ", "/home/sec/LEEME", "BRA_XYZ"},
        {"BRA", "X/Y", "/home/sec/informe.pdf", std::nullopt},
        {"..", "XYZ", "/home/sec/informe.pdf", std::nullopt},
        {"BRA", "X\tY", "/home/sec/informe.pdf", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(publishedFileName(QString::fromUtf8(c.country), QString::fromUtf8(c.place),
                                    QString::fromUtf8(c.picked)),
                  c.name)
            << c.country << "|" << c.place << "|" << c.picked;
}
