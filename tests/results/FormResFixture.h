#pragma once

#include "ResultsFixture.h"
#include "support/AnotherTool.h"
#include "support/GridEditing.h"
#include "support/WindowLists.h"

#include "platform/db/RecordsetModel.h"
#include "results/FormRes.h"
#include "shell/ModuleState.h"
#include "tournaments/Tournament.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <functional>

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
    // Wanda (born 1990) and Xena (1974) in the general class of the women's 10 km road
    // race, with their times.
    void roadRaceWomen(const QString& wanda, const QString& xena)
    {
        athlete("W1", "Wanda", "1990", "F");
        athlete("W2", "Xena", "1974", "F");
        const QString key = "T-F-General-F-10 kms Marathon-Electronico-Final_A";
        exec("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, '10 kms Marathon', "
             "'Electronico')",
             {key});
        exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, observacion, marca) VALUES "
             "(?, 'W1', 'T', 'General', ?), (?, 'W2', 'T', 'General', ?)",
             {key, wanda, key, xena});
    }
    // A road-race tournament ("[Marathon]") of that race alone.
    static tournaments::Tournament roadRaceCopa()
    {
        tournaments::Tournament t = copa("F-GENERAL-F-10 KMS MARATHON-ELECTRONICO-\r\n");
        t.mayores = t.juveniles = false;
        t.otr = true;
        t.controlpista = "Electronico";
        return t;
    }
    // Ana in the decathlon's 100 with `timing` stored for the sub-event, her mark and points.
    void decathlon100(const QString& timing, const QString& mark, const QString& points)
    {
        athlete("A1", "Ana", "1990");
        const QString sub = "T-Mayores-M-Decathlon-100-Final_A";
        event("velocidad_medio_fondo_fondo", sub, "100");
        exec("UPDATE velocidad_medio_fondo_fondo SET crono = ?", {timing});
        entry("velocidad_medio_fondo_fondo_tor_atl", sub, "A1", mark);
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = ?", {points});
    }
    // Ana (set up by the caller in a sub-event) entered in the seniors' decathlon, the window
    // on its sub-event `subEvent` ("Decathlon-100").
    void openOnDecathlonSubEvent(results::FormRes& w, const QString& subEvent)
    {
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
             "('T-Mayores-M-Decathlon', 'A1', 'T')");
        tournaments::Tournament t = copa("MAYORES-M-DECATHLON-\r\n");
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        choose(w.List_pru, subEvent);
    }
    // Runs `command` once in each interface language while another program holds the
    // working file, its notice answered; `check` then gets the language and the words that
    // refusal is told in.
    void whileHeldInEachLanguage(const std::function<void()>& command,
                                 const std::function<void(const char*, const QString&)>& check)
    {
        for (const auto& [language, words] : kHeldFileWords) {
            shell::mod().Idioma_Actual = QString::fromUtf8(language);
            messages.clear();
            answerNext();
            {
                FileHeldByAnotherProgram other(db.databaseFile());
                ASSERT_TRUE(other.held);
                command();
            }
            check(language, QString::fromUtf8(words));
        }
    }
    // Shown and active, the grid's current cell at (row, column) with the focus.
    static void focusCell(results::FormRes& w, int row, int column)
    {
        if (!w.isActiveWindow()) {
            w.show();
            QApplication::setActiveWindow(&w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        }
        moveTo(w.Tabla, row, column);
        w.Tabla->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.Tabla->hasFocus(); }));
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
