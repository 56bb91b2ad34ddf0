// "Crear .XLS de inscripciones": one row per athlete and entry, athletes in the order of
// the tournament's team level, read back from the workbook written in the fixed folder.
#include "ExportsFixture.h"

#include "entries/FormIns.h"
#include "spreadsheets/EntriesWorkbook.h"
#include "spreadsheets/Register.h"

#include <QAction>

namespace {

using platform::files::kEntriesWorkbookCopy;

class EntriesWorkbookTest : public testing_support::ExportsTest {
protected:
    // A meeting of clubs: athletes of two clubs and one without club, with jumps, sprints
    // in two rounds, a relay, a decathlon and its sub-event, a cross-country race and an
    // entry whose event row is missing. Their countries: Beto's is not his federation's
    // code, Carla's is empty (her key has no country either), Dora's and Eva's Null (Eva's
    // federation too).
    void fillEntries()
    {
        tournaments::Tournament t = track();
        tournamentRow(t);
        tournamentRow(tournament("T9", "Otro", "PAR", "01/01/2024"));
        person("ARG-1", "Ana Perez", "F", "CLA", "ASA", "FPA", "ARG", "05", "11", "1990", "111",
               "ARG");
        person("URU-2", "Beto Paz", "M", "CLA", "ASA", "FPA", "ARG", "01", "02", "1991", "222",
               "URU");
        person("-3", "Carla Diaz", "F", "CLB", "ASB", "FPB", "ARG", "03", "04", "1992", "333", "");
        person("ARG-4", "Dora Ruiz", "F", nullptr, "ASA", "FPA", "ARG", nullptr, "02", "1985",
               nullptr);
        person("ARG-5", "Eva Sosa", "M", "CLB", nullptr, nullptr, nullptr, "09", "09", "1989",
               "555");
        person("ARG-6", "Fito Gil", "M", "CLA", "ASA", "FPA", "ARG", "01", "01", "1990", "666",
               "ARG");

        eventRow("salto", "T1-Mayores-F-Largo-Final_A",
                 {{"nombre", "Largo"}, {"categoria", "Mayores"}});
        const QString v = "velocidad_medio_fondo_fondo";
        const QString ve = v + "_tor_atl";
        for (const char* round : {"Serie_1", "Final_A"})
            eventRow(v, QString("T1-Mayores-F-100-Electronico-") + round,
                     {{"nombre", "100"}, {"categoria", "Mayores"}});
        // Ana: the long jump, the 100 in two rounds (one row) and member 3 of a relay, her
        // key in other letters there.
        entry("salto_tor_atl", "T1-Mayores-F-Largo-Final_A", "T1",
              {{"id_atl", "ARG-1"}, {"numero", "12"}, {"mejor_marca", "6.10"}});
        for (const char* round : {"Serie_1", "Final_A"})
            entry(ve, QString("T1-Mayores-F-100-Electronico-") + round, "T1",
                  {{"id_atl", "ARG-1"}, {"numero", "12"}, {"mejor_marca", "12.30"}});
        eventRow("posta", "T1-Mayores-F-Posta 4x100-Electronico-Final_A",
                 {{"nombre", "Posta 4x100"}, {"categoria", "Mayores"}});
        entry("posta_tor_atl", "T1-Mayores-F-Posta 4x100-Electronico-Final_A", "T1",
              {{"id_atl_1", "-3"},
               {"id_atl_2", "ARG-9"},
               {"id_atl_3", "arg-1"},
               {"id_atl_4", "ARG-4"},
               {"numero", "40"},
               {"Nombre", "/Equipo A"},
               {"mejor_marca", "45.00"}});

        // Beto: a high jump without bib, the decathlon's 100 with two declared marks (named
        // "Decathlon-100", as the results window lists the sub-event), the decathlon itself
        // without bib: "-" until the 100 gives "7", which the decathlon keeps.
        eventRow("salto", "T1-Mayores-M-Alto-Final_A",
                 {{"nombre", "Alto"}, {"categoria", "Mayores"}});
        entry("salto_tor_atl", "T1-Mayores-M-Alto-Final_A", "T1",
              {{"id_atl", "URU-2"}, {"numero", ""}, {"mejor_marca", "1.90"}});
        const QString sub = "T1-Mayores-M-Decathlon-100-";
        for (const char* round : {"Serie_1", "Final_A"})
            eventRow(v, sub + round,
                     {{"nombre", "100"}, {"categoria", "Mayores"}, {"combinada", "Decathlon"}});
        entry(ve, sub + "Serie_1", "T1",
              {{"id_atl", "URU-2"}, {"numero", "7"}, {"mejor_marca", "11.00"}});
        entry(ve, sub + "Final_A", "T1",
              {{"id_atl", "URU-2"}, {"numero", "7"}, {"mejor_marca", "10.90"}});
        entry("combinadas_tor_atl", "T1-Mayores-M-Decathlon", "T1",
              {{"id_atl", "URU-2"},
               {"nombre", "Decathlon"},
               {"categoria", "Mayores"},
               {"mejor_marca", "7000"}});

        // Dora: a cross-country race whose category and declared mark are Null.
        eventRow("Campo_a_Traves", "T1-Mayores-F-8 km-Final_A", {{"nombre", "8 km"}});
        entry("Campo_a_Traves_tor_atl", "T1-Mayores-F-8 km-Final_A", "T1",
              {{"id_atl", "ARG-4"}, {"numero", "5"}});
        // Fito: an entry whose event row is missing; Eva: a road race; both in T9 too.
        entry("marcha_tor_atl", "T1-Mayores-M-10 km Marcha-Final_A", "T1", {{"id_atl", "ARG-6"}});
        eventRow("prueba_de_calle", "T1-Mayores-M-10 kms-Final_A",
                 {{"nombre", "10 kms"}, {"categoria", "Mayores"}});
        entry("prueba_de_calle_tor_atl", "T1-Mayores-M-10 kms-Final_A", "T1",
              {{"id_atl", "ARG-5"}, {"numero", "88"}});
        entry("prueba_de_calle_tor_atl", "T1-Mayores-M-10 kms-Final_A", "T9",
              {{"id_atl", "ARG-6"}, {"numero", "99"}});
    }

    static QStringList filled(const QString& idTor)
    {
        platform::workbook::Sheet sheet;
        QString error;
        if (!spreadsheets::fillEntriesWorkbook(sheet, idTor, &error))
            return {"error: " + error};
        return rows(sheet, 1, 15);
    }
};

// Club level: no club first (Dora), then club CLA women and men, then CLB. Dora and Carla
// run the relay as members 4 and 1. Column 5 is the country, for a record without one the
// country part of the key (which keys the athlete the same where the workbook is
// received), empty when the key has none either; the national federation stays in column
// 15.
const QStringList kEntries = {
    "||||||||||||||",
    "|F|8 km|Dora Ruiz|ARG||-|02|1985||5|-|ASA|FPA|ARG",
    "Mayores|F|Posta 4x100|Dora Ruiz|ARG||-|02|1985|45.00|40|-|ASA|FPA|ARG",
    "Mayores|F|Largo|Ana Perez|ARG|111|05|11|1990|6.10|12|CLA|ASA|FPA|ARG",
    "Mayores|F|100|Ana Perez|ARG|111|05|11|1990|12.30|12|CLA|ASA|FPA|ARG",
    "Mayores|F|Posta 4x100|Ana Perez|ARG|111|05|11|1990|45.00|40|CLA|ASA|FPA|ARG",
    "Mayores|M|Alto|Beto Paz|URU|222|01|02|1991|1.90|-|CLA|ASA|FPA|ARG",
    "Mayores|M|Decathlon-100|Beto Paz|URU|222|01|02|1991|11.00|7|CLA|ASA|FPA|ARG",
    "Mayores|M|Decathlon-100|Beto Paz|URU|222|01|02|1991|10.90|7|CLA|ASA|FPA|ARG",
    "Mayores|M|Decathlon|Beto Paz|URU|222|01|02|1991|7000|7|CLA|ASA|FPA|ARG",
    "||||||||||||||", // Fito: his entry's event row is missing
    "Mayores|F|Posta 4x100|Carla Diaz||333|03|04|1992|45.00|40|CLB|ASB|FPB|ARG",
    "Mayores|M|10 kms|Eva Sosa|ARG|555|09|09|1989||88|CLB|-|-|-",
};

} // namespace

TEST_F(EntriesWorkbookTest, OneRowPerAthleteAndEntryInTeamOrder)
{
    fillEntries();
    EXPECT_EQ(filled("T1"), kEntries);
    // Without Fito's missing event row his row is the empty one before Carla's.
    EXPECT_EQ(filled("t1"), kEntries) << "the key compares as the database compares it";
    EXPECT_EQ(filled("T9"),
              QStringList({"||||||||||||||", "Mayores|M|10 kms|Fito Gil|ARG|666|01|01|1990||99|CLA|"
                                             "ASA|FPA|ARG"}));
    EXPECT_EQ(filled("T5"), QStringList());

    // Another level orders by its code; a level of none of the four by name.
    exec("UPDATE torneo SET tipo_equipo = 'Federación Nacional' WHERE id_tor = 'T1'");
    QStringList names;
    for (const QString& row : filled("T1"))
        if (!row.section('|', 3, 3).isEmpty() && !names.contains(row.section('|', 3, 3)))
            names << row.section('|', 3, 3);
    EXPECT_EQ(names, QStringList({"Eva Sosa", "Ana Perez", "Carla Diaz", "Dora Ruiz", "Beto Paz"}));
}

TEST_F(EntriesWorkbookTest, AFailingReadWritesNothing)
{
    fillEntries();
    exec("DROP TABLE marathon");
    platform::workbook::Sheet sheet;
    QString error;
    EXPECT_FALSE(spreadsheets::fillEntriesWorkbook(sheet, "T1", &error));
    EXPECT_TRUE(error.contains("marathon")) << error.toStdString();

    tournaments::Tournament t = track();
    answerNext();
    spreadsheets::createEntriesWorkbook(t);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Fallo:")) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(spreadsheets::exportPath({"", kEntriesWorkbookCopy})));
    EXPECT_TRUE(seams.openedUrls.isEmpty());
}

TEST_F(EntriesWorkbookTest, TheEntriesWindowWritesTheWorkingCopyOverTheTemplatesValues)
{
    fillEntries();
    platform::workbook::Sheet form;
    form.name = "Inscriptos";
    const QStringList headings = {"Categoria", "Sexo", "Prueba", "Nombre", "Pais",
                                  "DNI",       "Dia",  "Mes",    "Año",    "Marca",
                                  "Numero",    "Club", "Aso",    "FedPro", "FedNac"};
    for (int c = 0; c < headings.size(); ++c)
        form.setText(1, c + 1, headings[c]);
    form.setNumber(40, 2, 2024);
    writeTemplate(platform::files::kEntriesWorkbookTemplate, form);
    const QString templatePath = platform::fixedFolder() + "inscriptos_x_pruebas.xlsx";
    QFile before(templatePath);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray templateBytes = before.readAll();

    spreadsheets::registerWindows();
    entries::FormIns window;
    window.load(track());
    ASSERT_TRUE(window.CmdCreXLS->isEnabled());
    window.CmdCreXLS->trigger();

    const QString path = platform::fixedFolder() + "inscriptos_x_pruebas_aux.xlsx";
    EXPECT_EQ(seams.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
    const platform::workbook::Sheet sheet = written(kEntriesWorkbookCopy);
    EXPECT_EQ(sheet.name, "Inscriptos");
    QStringList expected = kEntries;
    expected[0] = headings.join('|');
    QStringList got = rows(sheet, 1, 15);
    EXPECT_EQ(got.mid(0, expected.size()), expected);
    EXPECT_EQ(sheet.text(40, 2), "2024");
    QFile after(templatePath);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), templateBytes);
    EXPECT_EQ(seams.unexpectedModals, 0);

    // Nothing can open it: a notice names the file.
    seams.urlsOpen = false;
    answerNext();
    window.CmdCreXLS->trigger();
    EXPECT_EQ(messages, QStringList({shown("El libro se guardó pero no se pudo abrir:") + "\n" +
                                     QDir::toNativeSeparators(path)}));
}
