#pragma once

#include "entries/EntriesFixture.h"
#include "entries/EntryTables.h"
#include "heats/Entrants.h"
#include "heats/HeatEvent.h"
#include "results/HeatRows.h"

namespace testing_support {

// The entries' tournament and athletes, and helpers that write the heats of its events.
class HeatsTest : public EntriesTest {
protected:
    // The women's event of the seniors in the tournament: "100" electronic, "Largo",
    // "Posta 4x100" electronic...
    static heats::HeatEvent event(const QString& name, const QString& type,
                                  const QString& timing = {})
    {
        heats::HeatEvent e;
        e.selection = {T, "Mayores", "F", name, timing, !timing.isEmpty()};
        e.eventType = type;
        e.tournamentName = "Copa Provincial";
        e.tournamentStart = "01/03/2026";
        e.teamLevel = "Club";
        e.profile = "Limitado";
        return e;
    }
    static heats::HeatEvent hundred() { return event("100", "VELOCIDAD", "Electronico"); }

    // Women W01 .. Wnn (named "Wnn" too), beyond the fixture's own athletes.
    static void women(int count)
    {
        for (int i = 1; i <= count; ++i) {
            const QString key = QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
            exec("INSERT INTO atleta (id_atl, nombre, sexo) VALUES (?, ?, 'F')", {key, key});
        }
    }

    // An entry of `athlete` in one round of the event; Null where a text is null.
    static void enter(const heats::HeatEvent& e, const QString& round, const QString& athlete,
                      const QString& best, const QString& mark = {}, const QString& place = {},
                      const QString& club = "CLU")
    {
        const auto text = [](const QString& s) { return s.isNull() ? QVariant() : QVariant(s); };
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor, numero, Club, mejor_marca, "
                            "marca, puesto) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                 .arg(e.entryTable()),
             {e.key(round), athlete, T, athlete.mid(1), club, text(best), text(mark), text(place)});
    }

    // The event row of one round.
    static void eventRow(const heats::HeatEvent& e, const QString& round)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, nombre) VALUES (?, ?)")
                 .arg(entries::tablesOfType(e.eventType).events),
             {e.key(round), e.name()});
    }

    // One round of the event as the results window selects it.
    static results::HeatSelection heatSelection(const heats::HeatEvent& e, const QString& round)
    {
        results::HeatSelection h;
        h.eventType = e.eventType;
        h.eventName = e.name();
        h.key = e.key(round);
        h.tournament = T;
        h.startDate = e.tournamentStart;
        return h;
    }

    // The athletes of one round in the order of their rows, with the columns asked.
    static QStringList heat(const heats::HeatEvent& e, const QString& round,
                            const QString& columns = "id_atl")
    {
        return rows(QStringLiteral("SELECT %1 FROM %2 WHERE id_pru = ? ORDER BY rowid")
                        .arg(columns, e.entryTable()),
                    {e.key(round)});
    }
};

} // namespace testing_support
