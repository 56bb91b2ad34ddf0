// Every menu item of the tournament windows can be seen at the size the window opens
// with, in Spanish and in a language whose captions are longer.
#include "TournamentFixture.h"
#include "support/MenuBars.h"
#include "tournaments/FormCat.h"
#include "tournaments/FormDat.h"
#include "tournaments/FormTor.h"

namespace {

class TournamentMenuBars : public testing_support::TournamentTest {};

} // namespace

TEST_F(TournamentMenuBars, EveryItemIsInSight)
{
    for (const char* language : {"Español", "Ingles"}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        writeFile("Idioma.txt", "Agregar,Add a new record\r\nModificar,Modify the record\r\n"
                                "Guardar,Save the record\r\nCancelar,Cancel the changes\r\n"
                                "Informes,Reports and lists\r\nDetalles..,Details and more..\r\n"
                                "[Ayuda],[Help and manual]\r\nRecargar,Reload the table\r\n"
                                "Seleccionar,Select this row\r\n");
        testing_support::expectEveryMenuItemInSight({
            testing_support::loadedWindow<tournaments::FormTor>,
            [] { return std::make_unique<tournaments::FormDat>(16, [](const QString&) {}); },
            [] { return std::make_unique<tournaments::FormDat>(25, [](const QString&) {}); },
            [] {
                return std::make_unique<tournaments::FormCat>(shell::mod().Ruta_Base + "CBA.txt");
            },
        });
    }
}
