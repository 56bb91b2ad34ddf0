/*
 * Keeps window tests apart by resetting the state they share outside the window, both before and
 * after each test. Tests hand copa() to the window's load, changed first where they need another
 * setup.
 */
#pragma once

#include "GridFixture.h"

#include "athletes/EntriesLink.h"
#include "athletes/Register.h"
#include "entries/EntriesCommands.h"
#include "entries/EventKey.h"
#include "entries/ResultsLink.h"
#include "shell/FormMenState.h"
#include "tournaments/CurrentTournament.h"

namespace testing_support {

// The entries window's tests: no command or results window registered, the entries
// context, and the tournament "Copa" the window loads.
class FormInsWindowTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Drops whatever was registered earlier, so a derived fixture must register its own
        // commands after calling this SetUp.
        entries::clearEntriesCommands();
        entries::clearResultsLink();
        tournaments::FormTorVars() = {};
        shell::FormMen().AuxPos = entries::kContextEntries;
    }
    void TearDown() override
    {
        entries::clearEntriesCommands();
        entries::clearResultsLink();
        tournaments::FormTorVars() = {};
        athletes::unloadFormAtle();
        athletes::clearEntriesLink();
        // Last, so the resets above run while the base's setup still stands.
        GridTest::TearDown();
    }

    static tournaments::Tournament copa()
    {
        tournaments::Tournament t;
        t.exists = true;
        // The same T that entry() writes, so rows added by the helpers belong to this tournament.
        t.id_tor = T;
        t.nombre = "Copa";
        t.pais = "ARG";
        t.lugar = "CBA";
        t.inicio = "01/03/2026";
        t.fin = "03/03/2026";
        t.controlpista = "Electronico";
        t.mayores = true;
        t.juveniles = true;
        return t;
    }
};

} // namespace testing_support
