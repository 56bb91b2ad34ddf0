#pragma once

#include "MarksFixture.h"
#include "marks/FormMar.h"
#include "marks/MarksBrowser.h"
#include "platform/db/DataControl.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "support/WindowLists.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <deque>
#include <memory>

namespace testing_support {

inline const QString kRaces = QStringLiteral("velocidad_medio_fondo_fondo");
inline const QString kRaceEntries = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");

// The men's U23 100 m of this year (the clock says 2026): one real mark, 10.55 at a
// tournament, and three hand-entered ones (Zeta 10.80, Alfa 10.70, Medio 10.60); two more
// that the browser's filters leave out (a 2025 mark, an indoor mark). Every message window
// is answered apart: its text kept, a question answered from `answers` (no: "Cancelar").
class ManualMarksTest : public MarksTest {
protected:
    void SetUp() override
    {
        MarksTest::SetUp();
        seams.answerApart = [this](QDialog& d) -> std::optional<int> {
            auto* box = dynamic_cast<shell::FormAten*>(&d);
            if (!box)
                return std::nullopt;
            said << box->men();
            const bool yes = !answers.empty() && answers.front();
            if (!answers.empty())
                answers.pop_front();
            (yes ? box->CmdAceMen : box->cmdCerMen)->trigger();
            return box->result();
        };
        tournament("T1", "10/03/2026");
        eventRow(kRaces, "T1-U23-M-100-Electronico-Final_A", "100", "10/03/2026",
                 {{"crono", "Electronico"}, {"viento", "+1.0"}, {"ser_semi_final", "Final_A"}});
        athlete("R1", "Real Uno", "M", "2004");
        entry(kRaceEntries, "T1-U23-M-100-Electronico-Final_A", "T1", "R1", "10.55");
        handRace("2", "Z1", "Zeta", "10.80", "05/03/2026");
        handRace("3", "A1", "Alfa", "10.70", "06/03/2026");
        handRace("4", "M1", "Medio", "10.60", "07/03/2026");
        handRace("5", "V1", "Viejo", "10.40", "07/03/2025");
        handRace("6", "I1", "Indoor", "10.30", "08/03/2026", "X");
    }
    // A hand-entered 100 m as the register stores it.
    static void handRace(const QString& number, const QString& key, const QString& name,
                         const QString& mark, const QString& date, const QString& indoor = "-")
    {
        tournament(number, date, indoor, "CBA", "-");
        eventRow(kRaces, number, "100", date,
                 {{"crono", "Electronico"}, {"viento", "+0.5"}, {"ser_semi_final", "-"}});
        athlete(key, name, "M", "2004");
        entry(kRaceEntries, number, number, key, mark);
    }
    // The browser on `event` (men's U23 of this year) in `auxMarca`.
    std::unique_ptr<marks::FormDetMar> browser(const QString& event = "100",
                                               const QString& auxMarca = "MARCAS")
    {
        shell::FormMen().AuxMarca = auxMarca;
        auto b = std::make_unique<marks::FormDetMar>();
        b->load();
        choose(b->List_pru, event);
        return b;
    }
    std::unique_ptr<marks::FormMar> form(marks::FormDetMar& b)
    {
        auto w = std::make_unique<marks::FormMar>(b);
        w->load();
        return w;
    }
    // Shown and active, as the user meets it.
    static void showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static QStringList names(const marks::FormMar& w)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        QStringList values;
        for (int r = 0; r < rs.RecordCount(); ++r)
            values << rs.valueAt(r, 1).toString();
        return values;
    }
    static QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        return sqlRows(sql, params);
    }

    QStringList said;
    std::deque<bool> answers;
};

} // namespace testing_support
