// Every menu item of the shell's windows can be seen at the size the window opens with,
// in Spanish and in a language whose captions are longer.
#include "shell/FormAten.h"
#include "shell/FormAyu.h"
#include "shell/FormBusCom.h"
#include "shell/FormMenWindow.h"
#include "shell/FormPer.h"
#include "shell/ModuleState.h"
#include "support/MenuBars.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QComboBox>
#include <gtest/gtest.h>

// Builds the shell's windows under Spanish and under a language with longer captions, and checks
// that no menu item is out of sight. State, language and translations are set before the windows
// are made, because captions are taken from them.
TEST(ShellMenuBars, EveryItemIsInSight)
{
    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
    for (const char* language : {"Español", "Ingles"}) {
        SCOPED_TRACE(language);
        testing_support::freshShellState(db.baseFolder());
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        // The captions are deliberately long: "Torneos" grows from 7 characters to the 24 of
        // "Tournaments and meetings".
        ASSERT_TRUE(testing_support::writeTranslations(
            "Torneos,Tournaments and meetings\r\nAtletas,Athletes of the federation\r\n"
            "Credenciales,Accreditation cards\r\nPersonalizar,Personalise this program\r\n"
            "Acerca de,About this program\r\n[Ayuda],[Help and manual]\r\n"
            "Guardar cambios,Save every change\r\nCambiar logo,Change the logo picture\r\n"
            "Aceptar,Accept the message\r\nCancelar/Cerrar,Cancel or close the message\r\n"
            "Imprimir,Print this help page\r\n"));
        QComboBox list;
        // Functions are passed instead of finished windows, so each window is built after the
        // language is set. The list searched by FormBusCom is declared outside them because its
        // address must stay valid while that window exists.
        testing_support::expectEveryMenuItemInSight({
            testing_support::loadedWindow<shell::FormMenWindow>,
            [] { return std::make_unique<shell::FormAten>(); },
            [] { return std::make_unique<shell::FormAyu>(); },
            [&list] { return std::make_unique<shell::FormBusCom>(&list); },
            [] { return std::make_unique<shell::FormPer>(); },
        });
    }
}
