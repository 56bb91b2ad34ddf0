#pragma once

#include "ResultsFixture.h"
#include "support/WindowLists.h"

#include "platform/db/RecordsetModel.h"
#include "results/FormRes.h"
#include "tournaments/Tournament.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

namespace testing_support {

// The tournament "Copa" of tournament "T", with its programme and nothing else set.
inline tournaments::Tournament copaTournament(const QString& programme)
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = "T";
    t.nombre = "Copa";
    t.pais = "ARG";
    t.lugar = "CBA";
    t.Pruebas = programme;
    return t;
}

// The results window's tests: a tournament "Copa", the seniors' 100 and list helpers.
class FormResTest : public ResultsTest {
protected:
    // Copa over three days, hand-timed, with seniors and juniors.
    static tournaments::Tournament copa(const QString& programme)
    {
        tournaments::Tournament t = copaTournament(programme);
        t.inicio = "10/03/2026";
        t.fin = "12/03/2026";
        t.controlpista = "Manual";
        t.mayores = true;
        t.juveniles = true;
        return t;
    }
    // Two men in the 100 of the seniors, manual, final.
    void seniors100()
    {
        athlete("A1", "Ana", "1990");
        athlete("A2", "Bea", "1991");
        const QString key = "T-Mayores-M-100-Manual-Final_A";
        event("velocidad_medio_fondo_fondo", key, "100");
        entry("velocidad_medio_fondo_fondo_tor_atl", key, "A1", "10.52", "02");
        entry("velocidad_medio_fondo_fondo_tor_atl", key, "A2", "10.31", "01");
    }
};

} // namespace testing_support
