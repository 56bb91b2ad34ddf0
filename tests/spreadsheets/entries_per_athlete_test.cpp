// "Inscripciones x Atletas": the title block, then one row per athlete entered, with the
// list of the events entered and their number.
#include "ExportsFixture.h"

#include "spreadsheets/EntriesPerAthleteWorkbook.h"

namespace {

class EntriesPerAthleteTest : public testing_support::ExportsTest {
protected:
    static tournaments::Tournament may()
    {
        tournaments::Tournament t = tournament("T3", "Copa Mayo", "PAR", "01/05/2024");
        t.fin = "02/05/2024";
        t.lugar = "MAY";
        t.organiza = "Org";
        t.fiscaliza = "Fis";
        t.tipo_equipo = "Club";
        return t;
    }

    static QStringList filled(const tournaments::Tournament& t)
    {
        platform::workbook::Sheet sheet;
        QString error;
        if (!spreadsheets::fillEntriesPerAthleteWorkbook(sheet, t, &error))
            return {"error: " + error};
        return rows(sheet, 1, 14);
    }
};

const QStringList kTitle = {
    "|||||||||||||",
    "Inscriptos x Pruebas Del  Copa Mayo|||||||||||||",
    "Fecha:01/05/2024 - 02/05/2024|||||||||||||",
    "Sigla-Lugar: MAY|||||||||||||",
    "pais: PAR|||||||||||||",
    "organiza: Org|||||||||||||",
    "Fiscaliza: Fis|||||||||||||",
};

} // namespace

TEST_F(EntriesPerAthleteTest, OneRowPerAthleteWithTheEventsEntered)
{
    tournamentRow(may());
    person("ARG-1", "Ana Perez", "F", "CLA", "ASA", "FPA", "ARG", "05", "11", "1990", "111");
    person("ARG-2", "Beto Paz", "M", "CLA", "ASA", "FPA", "ARG", "01", "02", "1991", "222");
    person("ARG-3", "Carla Diaz", "F", nullptr, "ASB", "FPB", "ARG", nullptr, "04", "1992", "333");
    // Ana: a long jump of U20 without bib, the 100 in two rounds with bib 12 and two
    // declared marks (one item), and the 100 hurdles of U20.
    eventRow("salto", "T3-U20-F-Largo-Final_A", {{"nombre", "Largo"}, {"categoria", "U20"}});
    entry("salto_tor_atl", "T3-U20-F-Largo-Final_A", "T3", {{"id_atl", "ARG-1"}});
    const QString v = "velocidad_medio_fondo_fondo";
    for (const char* round : {"Serie_1", "Final_A"}) {
        const QString key = QString("T3-Mayores-F-100-Electronico-") + round;
        eventRow(v, key, {{"nombre", "100"}, {"categoria", "Mayores"}});
        entry(v + "_tor_atl", key, "T3",
              {{"id_atl", "ARG-1"}, {"numero", "12"}, {"mejor_marca", round}});
    }
    eventRow("obstaculo", "T3-U20-F-100 Vallas-Final_A",
             {{"nombre", "100 Vallas"}, {"categoria", "U20"}});
    entry("obstaculo_tor_atl", "T3-U20-F-100 Vallas-Final_A", "T3",
          {{"id_atl", "ARG-1"}, {"numero", "9"}});
    // Beto runs only as the relay's fifth member; Carla's jump has no bib.
    eventRow("posta", "T3-Mayores-M-Posta 4x400-Electronico-Final_A",
             {{"nombre", "Posta 4x400"}, {"categoria", "Mayores"}});
    entry("posta_tor_atl", "T3-Mayores-M-Posta 4x400-Electronico-Final_A", "T3",
          {{"id_atl_1", "X1"}, {"id_atl_5", "ARG-2"}, {"numero", "40"}, {"Nombre", "/Equipo"}});
    eventRow("salto", "T3-Mayores-F-Alto-Final_A", {{"nombre", "Alto"}, {"categoria", "Mayores"}});
    entry("salto_tor_atl", "T3-Mayores-F-Alto-Final_A", "T3",
          {{"id_atl", "ARG-3"}, {"numero", ""}});

    // Club level: Carla, without club, first; the category and bib are those of the last
    // source that has them (hurdles before jumps before flat races).
    EXPECT_EQ(filled(may()),
              kTitle + QStringList({
                           "Participantes|Numero|Apellido y Nombre|Pais-Dni|Sexo|Fecha de "
                           "Nac.||Club|Aso|Fed.Pro|Fed.Naci|Total|Prueba En Las Que Participa|",
                           "1|-|Carla Diaz|ARG-3|F|-/04/1992||-|ASB|FPB|ARG|1|Alto (Mayores),|"
                           "Mayores",
                           "2|12|Ana Perez|ARG-1|F|05/11/1990||CLA|ASA|FPA|ARG|3|100 Vallas "
                           "(U20),Largo (U20),100 (Mayores),|Mayores",
                           "3|40|Beto Paz|ARG-2|M|01/02/1991||CLA|ASA|FPA|ARG|1|Posta 4x400 "
                           "(Mayores),|Mayores",
                       }));
}

TEST_F(EntriesPerAthleteTest, WithoutEntriesTheTitleBlockAlone)
{
    tournamentRow(may());
    person("ARG-1", "Ana Perez", "F", "CLA", "ASA", "FPA", "ARG", "05", "11", "1990", "111");
    EXPECT_EQ(filled(may()), kTitle);

    // A translated interface translates the title's captions, not the headings.
    ASSERT_TRUE(testing_support::writeTranslations("Fecha:,Date:,Data:,Fecha:\r\n"
                                                   "pais:,country:,país:,pais:\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    const QStringList title = filled(may());
    ASSERT_EQ(title.size(), 7);
    EXPECT_EQ(title[2], "Date:01/05/2024 - 02/05/2024|||||||||||||");
    EXPECT_EQ(title[4], "country: PAR|||||||||||||");
}
