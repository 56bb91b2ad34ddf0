#pragma once

#include "HeatsFixture.h"
#include "heats/HeatSheets.h"
#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"

#include <QComboBox>

namespace testing_support {

// The results window of the entries' tournament, on the women's seniors, with every
// event of the catalogue offered.
class HeatWindowTest : public HeatsTest {
protected:
    void SetUp() override
    {
        HeatsTest::SetUp();
        results::clearResultsCommands();
        heats::registerHeatSheetPrinter({});
        women(20);
    }
    void TearDown() override
    {
        heats::registerHeatSheetPrinter({});
        results::clearResultsCommands();
        HeatsTest::TearDown();
    }

    static tournaments::Tournament copa()
    {
        tournaments::Tournament t;
        t.exists = true;
        t.id_tor = T;
        t.nombre = "Copa Provincial";
        t.pais = "ARG";
        t.lugar = "CBA";
        t.inicio = "01/03/2026";
        t.fin = "03/03/2026";
        t.controlpista = "Electronico";
        t.tipo_equipo = "Club";
        t.mayores = true;
        t.cargarTodasLasPruebas = true;
        return t;
    }

    static void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    // Opens the results window on one heat of one event of the women.
    void open(results::FormRes& w, const QString& eventName, const QString& heat = "Final_A")
    {
        ASSERT_TRUE(w.load(copa()));
        choose(w.list_Cat, "Mayores");
        choose(w.list_sex, "F");
        choose(w.List_pru, eventName);
        choose(w.List_Ser, heat);
    }

    // `count` women W01.. in a heat of `e`, with its event row; marks 12.01, 12.02, ...
    static void field(const heats::HeatEvent& e, const QString& round, int count, int first = 1)
    {
        eventRow(e, round);
        for (int i = first; i < first + count; ++i)
            enter(e, round, QString("W%1").arg(i, 2, 10, QChar('0')),
                  QString("12.%1").arg(i, 2, 10, QChar('0')));
    }
};

} // namespace testing_support
