// Every menu item of the sign-in and account windows can be seen at the size the window
// opens with, in Spanish and in a language whose captions are longer.
#include "SigninFixture.h"
#include "signin/FormAce.h"
#include "signin/FormCamCon.h"
#include "signin/FormIng.h"
#include "signin/FormUsu.h"
#include "signin/FormVis.h"
#include "support/MenuBars.h"

#include <functional>
#include <memory>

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
        const std::function<std::unique_ptr<QWidget>()> windows[] = {
            [] {
                auto w = std::make_unique<signin::FormIng>();
                w->load();
                return w;
            },
            [] {
                auto w = std::make_unique<signin::FormUsu>();
                w->load();
                return w;
            },
            [] {
                auto w = std::make_unique<signin::FormVis>();
                w->load();
                return w;
            },
            [] {
                auto w = std::make_unique<signin::FormAce>();
                w->load();
                return w;
            },
            [] {
                auto w = std::make_unique<signin::FormCamCon>();
                w->load();
                return w;
            },
        };
        for (const auto& open : windows) {
            const auto window = open();
            EXPECT_EQ(testing_support::menuItemsOutOfSight(*window), QStringList())
                << window->metaObject()->className();
        }
    }
}
