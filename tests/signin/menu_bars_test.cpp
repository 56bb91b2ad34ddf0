// Every menu item of the sign-in and account windows can be seen at the size the window
// opens with, in Spanish and in a language whose captions are longer.
#include "SigninFixture.h"
#include "signin/FormAce.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/FormUsu.h"
#include "signin/FormVis.h"
#include "support/MenuBars.h"

namespace {

class SigninMenuBars : public signin_testing::SigninTest {};

} // namespace

TEST_F(SigninMenuBars, EveryItemIsInSight)
{
    for (const char* language : {"Español", "Ingles"}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        ASSERT_TRUE(testing_support::writeTranslations(
            "Modificar,Modify the account\r\nGuardar,Save the account\r\n"
            "Cancelar,Cancel the changes\r\n[Ayuda],[Help and manual]\r\n"
            "Eliminar sucesos,Delete the events shown\r\nContactar,Contact the authors\r\n"
            "Ingresar,Sign in to the system\r\n"));
        testing_support::expectEveryMenuItemInSight(
            {testing_support::loadedWindow<signin::FormIng>,
             testing_support::loadedWindow<signin::FormUsu>,
             testing_support::loadedWindow<signin::FormVis>,
             testing_support::loadedWindow<signin::FormAce>,
             testing_support::loadedWindow<signin::FormCamCon>});
    }
}
