#pragma once

// A tournament with two 100 m heats and a final, a relay and a combined event, in a fresh
// database; one entry of heat 1 names an athlete the database does not hold.
#include "platform/db/Sql.h"
#include "platform/report/PageRecord.h"
#include "sheets/EventSheets.h"
#include "sheets/ReportData.h"
#include "sheets/SheetSetUp.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QImage>
#include <gtest/gtest.h>

namespace sheets_fixture {

inline const QString kTournament =
    QStringLiteral("ARG-MDZ-01/03/2026-02/03/2026-Nacional-Asociación");
inline const QString kEvent = kTournament + QStringLiteral("-Mayores-F-100-Electronico-");
inline const QString kHeat1 = kEvent + QStringLiteral("Serie_1");
inline const QString kHeat2 = kEvent + QStringLiteral("Serie_2");
inline const QString kHeat10 = kEvent + QStringLiteral("Serie_10");
inline const QString kFinal = kEvent + QStringLiteral("Final_A");
inline const QString kHurdles =
    kTournament + QStringLiteral("-Mayores-F-100 C/V-Electronico-Serie_1");
inline const QString kRelay = kTournament + QStringLiteral("-Mayores-F-4x100-Electronico-Final_A");
inline const QString kCombined = kTournament + QStringLiteral("-Mayores-F-Heptathlon");

// How many times a section prints over all pages.
inline int bandsOf(const platform::report::PageRecord& record, const QString& section)
{
    int n = 0;
    for (const auto& page : record.pages)
        for (const auto& band : page.bands)
            n += band.section == section;
    return n;
}

class SheetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        testing_support::freshShellState(db.baseFolder());
        run("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, organiza, fiscaliza, "
            "tipo_nivel, tipo_equipo, Automatico) VALUES (?, 'Torneo Nacional', 'MDZ', 'ARG', "
            "'01/03/2026', '02/03/2026', 'Club Alfa', 'Federacion', 'Nacional', 'Asociación', "
            "'X')",
            {kTournament});
        run("INSERT INTO atleta (id_atl, nombre, Dia, Mes, Año, pais, Club) VALUES "
            "('ARG-1', 'Ana Paz', '01', '02', '2005', 'ARG', 'CA'), "
            "('ARG-2', 'Bea Ruiz', '15', '06', '2004', 'ARG', 'CB'), "
            "('ARG-3', 'Carla Gil', '30', '11', '2003', 'ARG', 'CA'), "
            "('ARG-4', 'Dora Sosa', '07', '07', '2006', 'ARG', 'CC'), "
            "('ARG-5', 'Eva Lima', '09', '09', '2002', 'ARG', 'CB')");
        for (const auto& [key, heat, comment, time] :
             {std::tuple{kHeat1, "Serie_1", "Viento a favor", "10.30"},
              std::tuple{kHeat2, "Serie_2", "Viento en contra", "10.40"},
              std::tuple{kHeat10, "Serie_10", "", "12.00"},
              std::tuple{kFinal, "Final_A", "", "18.00"}})
            run("INSERT INTO velocidad_medio_fondo_fondo (id_pru, ser_semi_final, nombre, crono, "
                "fecha, hora, marca_planilla, combinada) VALUES (?, ?, '100', 'Electronico', "
                "'01/03/2026', ?, ?, '')",
                {key, heat, time, comment});
        // Heat 1: no places yet, lanes 3, 10, 9 and an entrant whose athlete is missing.
        entry(kHeat1, "ARG-1", "11", "CA", "A1", "12.10", QVariant(), 3);
        entry(kHeat1, "ARG-2", "12", "CB", "A2", "11.90", QVariant(), 10);
        entry(kHeat1, "ARG-3", "13", "CA", "A1", "12.50", QVariant(), 9);
        entry(kHeat1, "ARG-9", "19", "CZ", "A9", "11.00", QVariant(), 1);
        // Heat 2: one lane for two, told apart by their declared marks' values.
        entry(kHeat2, "ARG-4", "14", "CC", "A2", "10.05", QVariant(), 2);
        entry(kHeat2, "ARG-5", "15", "CB", "A2", "9.98", QVariant(), 2);
        entry(kHeat10, "ARG-1", "11", "CA", "A1", "12.10", QVariant(), 4);
        // The final: places by number.
        entry(kFinal, "ARG-1", "11", "CA", "A1", "12.10", "10", 1);
        entry(kFinal, "ARG-2", "12", "CB", "A2", "11.90", "2", 2);
        entry(kFinal, "ARG-3", "13", "CA", "A1", "12.50", "1", 3);

        run("INSERT INTO obstaculo (id_pru, ser_semi_final, nombre, crono, fecha, hora, "
            "marca_planilla) VALUES (?, 'Serie_1', '100 C/V', 'Electronico', '01/03/2026', "
            "'11.00', '')",
            {kHurdles});
        run("INSERT INTO obstaculo_tor_atl (id_pru, id_atl, id_tor, numero, Club, mejor_marca, "
            "Andanivel) VALUES (?, 'ARG-4', ?, '14', 'CC', '14.20', 5), "
            "(?, 'ARG-5', ?, '15', 'CB', '13.90', 4)",
            {kHurdles, kTournament, kHurdles, kTournament});

        run("INSERT INTO posta (id_pru, ser_semi_final, nombre, crono, fecha, hora, "
            "marca_planilla) VALUES (?, 'Final_A', '4x100', 'Electronico', '02/03/2026', "
            "'17.00', 'Relevos')",
            {kRelay});
        run("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
            "numero, Nombre, Club, asociacion, federacionpro, federacionnac, mejor_marca, "
            "Andanivel) VALUES "
            "(?, ?, 'ARG-1', 'ARG-2', 'ARG-3', 'ARG-9', '101', '/Ana Paz/Bea Ruiz/Carla "
            "Gil/Sin atleta', 'CA', 'A1', 'P1', 'ARG', '48.10', 4), "
            "(?, ?, 'ARG-4', 'ARG-5', 'ARG-1', 'ARG-2', '102', '/Dora Sosa/Eva Lima/Ana Paz/Bea "
            "Ruiz', 'CB', 'A2', 'P1', 'ARG', '47.90', 5)",
            {kRelay, kTournament, kRelay, kTournament});

        run("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, numero, Club, nombre, "
            "marca_planilla, mejor_marca) VALUES "
            "(?, 'ARG-1', ?, '11', 'CA', 'Heptathlon', 'Grupo A', '5200'), "
            "(?, 'ARG-2', ?, '12', 'CB', 'Heptathlon', 'Grupo B', '5100'), "
            "(?, 'ARG-3', ?, '13', 'CA', 'Heptathlon', 'Grupo A', '4900')",
            {kCombined, kTournament, kCombined, kTournament, kCombined, kTournament});
        logo = redLogo();
    }

    // An event of the sheet's tables with `entrants` entrants "Atleta 01", "Atleta 02"...
    // (relay teams "Equipo 01"...), bibs from 201, clubs CA, CB and CC in turn, association
    // A1, provincial federation P1 and national federation ARG; its key.
    QString eventOf(const sheets::EventSheet& sheet, int entrants, const QString& name = "Prueba")
    {
        const sheets::ReportCommand& c = sheet.dataCommand();
        const QString key = kTournament + "-Mayores-F-" + sheet.stem + "-Final_A";
        if (!c.eventTable.isEmpty())
            run(QString("INSERT INTO %1 (id_pru, nombre, fecha, hora, marca_planilla) VALUES "
                        "(?, ?, '01/03/2026', '10.00', '')")
                    .arg(c.eventTable),
                {key, name});
        for (int i = 1; i <= entrants; ++i) {
            const QString n = QString("%1").arg(i, 2, 10, QChar('0'));
            const QString club = QString("C") + QChar('A' + (i - 1) % 3);
            const QVariantList codes{key, kTournament, QString::number(200 + i), club};
            if (c.relay) {
                run("INSERT INTO posta_tor_atl (id_pru, id_tor, numero, Club, asociacion, "
                    "federacionpro, federacionnac, Nombre, Andanivel) VALUES "
                    "(?, ?, ?, ?, 'A1', 'P1', 'ARG', ?, ?)",
                    codes + QVariantList{"Equipo " + n, i});
                continue;
            }
            const QString athlete = "ARG-2" + n;
            run("INSERT OR IGNORE INTO atleta (id_atl, nombre, Dia, Mes, Año, pais) VALUES "
                "(?, ?, '05', '06', '2001', 'ARG')",
                {athlete, "Atleta " + n});
            run(QString("INSERT INTO %1 (id_pru, id_tor, numero, Club, asociacion, "
                        "federacionpro, federacionnac, id_atl, mejor_marca%2) VALUES "
                        "(?, ?, ?, ?, 'A1', 'P1', 'ARG', ?, ?%3)")
                    .arg(c.entryTable, c.eventTable.isEmpty() ? ", nombre" : "",
                         c.eventTable.isEmpty() ? ", ?" : ""),
                codes + QVariantList{athlete, QString::number(i)} +
                    (c.eventTable.isEmpty() ? QVariantList{name} : QVariantList{}));
        }
        return key;
    }

    // What the results window gives a sheet of the event `key`: its title "Prueba Mayores
    // Femenino", the count, the event's name "Prueba", the logo and the club level; no
    // comment and no teams.
    sheets::SheetValues valuesOf(const QString& key, int athletes) const
    {
        sheets::SheetValues v;
        v.eventKey = key;
        v.eventTitle = "Prueba Mayores Femenino";
        v.athletes = athletes;
        v.eventName = "Prueba";
        v.logoFile = logo;
        v.teamLevel = sheets::TeamLevel::Club;
        return v;
    }

    // A logo picture of 40 by 30 pixels in the base folder; its path.
    QString redLogo()
    {
        const QString file = db.baseFolder() + "logo.png";
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(file));
        return file;
    }

    void run(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }

    void entry(const QString& key, const char* athlete, const char* bib, const char* club,
               const char* association, const char* mark, const QVariant& place, int lane)
    {
        run("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, numero, "
            "Club, asociacion, federacionpro, federacionnac, mejor_marca, puesto, Andanivel) "
            "VALUES (?, ?, ?, ?, ?, ?, 'P1', 'ARG', ?, ?, ?)",
            {key, athlete, kTournament, bib, club, association, mark, place, lane});
    }

    testing_support::TempDatabase db;
    QString logo; // redLogo()
};

} // namespace sheets_fixture
