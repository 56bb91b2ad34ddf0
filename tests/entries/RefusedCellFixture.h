#pragma once

#include "FormInsFixture.h"

#include "entries/FormIns.h"
#include "platform/db/RecordsetModel.h"
#include "shell/FormAten.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/Keys.h"
#include "support/WindowLists.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace testing_support {

// The entries window on a hand-timed 1500, where a seed or a result typed "352" reads
// "3.52" and is refused: a time of fewer fields than the event's "9.99.9".
class RefusedCellTest : public FormInsWindowTest {
protected:
    static inline const QString k1500Manual = T + "-Mayores-M-1500-Manual-Final_A";
    static constexpr int kBib = 4, kSeed = 15, kResult = 16;

    // Pablo in the seniors' hand-timed 1500, bib 9, his result 3.50.2; Bruno beside him.
    static void handTimed1500()
    {
        athlete("P1", "Pablo Diaz", "1990");
        athlete("P2", "Bruno Sosa", "1992");
        event("velocidad_medio_fondo_fondo", k1500Manual, "1500");
        enter1500();
    }
    // Their entries, again as at first.
    static void enter1500()
    {
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500Manual, "P1", {}, "9");
        entry("velocidad_medio_fondo_fondo_tor_atl", k1500Manual, "P2", {}, "10");
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '3.50.2' WHERE id_atl = "
             "'P1'");
    }
    static tournaments::Tournament handTimedCopa()
    {
        tournaments::Tournament t = copa();
        t.controlpista = "Manual";
        return t;
    }
    // Every entry row of the tournament: event, athlete, bib, seed, result.
    static QStringList entryRows()
    {
        return rows("SELECT id_pru, id_atl, numero, mejor_marca, marca FROM "
                    "velocidad_medio_fondo_fondo_tor_atl ORDER BY id_pru, id_atl");
    }
    // The refusal of a time that lacks fields, as the notice shows it.
    static QString lackingFields(const QString& text, const QString& format)
    {
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2: escriba "
                                                "todos sus campos y también los ceros"),
                                 {text, format})
            .shown();
    }
    // The window on the hand-timed 1500, shown and active.
    void openOn1500(entries::FormIns& w)
    {
        w.load(handTimedCopa());
        choose(w.list_Cat, "Mayores");
        choose(w.List_pru, "1500");
        ASSERT_EQ(w.List_Crono->currentText(), "Manual");
        ASSERT_EQ(w.ClavePru, T + "-Mayores-M-1500-Manual");
        ASSERT_EQ(rowOf(w, "P1"), 0);
        showActive(w);
    }
    static int rowOf(const entries::FormIns& w, const QString& athlete)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        for (int row = 0; row < rs.RecordCount(); ++row)
            if (rs.valueAt(row, rs.fieldIndex(QStringLiteral("id_atl"))).toString() == athlete)
                return row;
        return -1;
    }
    // Keys typed into a cell of the grid, as the keyboard types them, the cell left open.
    static void typeIntoCell(entries::FormIns& w, int row, int column, const QString& keys)
    {
        moveTo(w.Tabla, row, column);
        w.Tabla->setFocus();
        ASSERT_TRUE(focusOn(w.Tabla));
        typeKeys(keys);
    }
    // The open editor of a cell, nothing while it is closed.
    static QLineEdit* openCellEditor(const entries::FormIns& w, int row, int column)
    {
        auto* editor =
            qobject_cast<QLineEdit*>(w.Tabla->indexWidget(w.DatosModel->index(row, column)));
        return editor && editor->isVisible() ? editor : nullptr;
    }
    static bool heldOpen(const entries::FormIns& w, int row, int column, const QString& text)
    {
        return QTest::qWaitFor([&w, row, column, text] {
            const QLineEdit* e = openCellEditor(w, row, column);
            return e && e->hasFocus() && e->text() == text && e->selectedText() == text;
        });
    }
};

} // namespace testing_support
