// "Recibir Inscripciones .XLS" driven through the entries window: the chosen workbook's
// rows entered by the window's own entry into its grid, the list notices, the athlete of
// each row (the row above's, found by document number, added, chosen among several, or
// nobody), the mark step, and a dialog cancelled or a file that is no workbook.
#include "ImportFixture.h"

#include "platform/db/RecordsetModel.h"
#include "support/WindowLists.h"

#include <QLabel>
#include <QPushButton>

using namespace spreadsheets_test;
using athletes::FormAtle;
using entries::FormIns;

namespace {

const QString kSprints = "velocidad_medio_fondo_fondo_tor_atl";

// A seniors' row: born in 1990 unless said.
QStringList row(const QString& category, const QString& sex, const QString& event,
                const QString& name, const QString& document, const QString& mark,
                const QString& bib = {}, const QStringList& rest = {}, const QString& year = "1990")
{
    return sheetRow(category, sex, event, name, document, year, mark, bib, rest);
}

class EntriesImport : public SeniorsImportTest {};

} // namespace

TEST_F(EntriesImport, RowsAreEnteredThroughTheWindowIntoItsGridAndTheFileStaysAsItWas)
{
    const QString path = workbook({
        row("u 18", "m", "100", "Menor Uno", "50111222", "11.02", "7", {"CLA", "", "FPA", "", "ok"},
            "2010"),
        row("mayores", "M", "100", "Diaz Pablo", "30111222", "10.52", "42"),
        row("Mayores", "M", "100", "Sosa Bruno", "41234567", "10.61", "1234"),
        row("Mayores", "M", "200", "Sosa Bruno", "41234567", "21.30", ""),
    });
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(messages, QStringList{});
    EXPECT_EQ(seams.fileCaptions,
              QStringList{"SELECCIONE EL ARCHIVO DESDE DONDE SE RECIBIRAN LOS DATOS"});

    EXPECT_EQ(
        entryRows(kSprints),
        (QStringList{"U18-M-100-Electronico-Final_A|ARG-50111222|007|11.02|<null>|CLA|-|FPA|-|ok",
                     "Mayores-M-100-Electronico-Final_A|ARG-30111222|042|10.52|<null>|-|-|-|-|-",
                     "Mayores-M-100-Electronico-Final_A|ARG-41234567|1234|10.61|<null>|-|-|-|-|-",
                     "Mayores-M-200-Electronico-Final_A|ARG-41234567|1234|21.30|<null>|-|-|-|-|-"}))
        << "the last row is Sosa's again: his bib and codes from the row above";
    EXPECT_EQ(rows("SELECT id_atl, nombre, sexo, \"Año\", pais FROM atleta WHERE id_atl = ?",
                   {"ARG-50111222"}),
              QStringList{"ARG-50111222|Menor Uno|M|2010|ARG"})
        << "a new athlete from the row";

    // The window as the import leaves it: the lists on the last row's event, its grid
    // loaded, the athlete boxes empty but the team codes, out of import mode.
    EXPECT_EQ(w.AuxXLS, 0);
    EXPECT_EQ((QStringList{w.list_Cat->currentText(), w.list_sex->currentText(),
                           w.List_pru->currentText()}),
              (QStringList{"Mayores", "M", "200"}));
    EXPECT_EQ((QStringList{w.TxtNom->currentText(), w.TxtClave->text(), w.TxtNum->text(),
                           w.TxtObser->text(), w.TxtClub->text()}),
              (QStringList{"", "", "", "", "-"}));
    EXPECT_EQ(w.Datos->recordset().RecordCount(), 1);
    EXPECT_EQ(w.Imported.VarNom, "Sosa Bruno") << "the last row's values stay";

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes) << "the received file is only read";
}

TEST_F(EntriesImport, AListWithoutTheRowsItemIsToldWithRowAndColumnAndTheRowIsLeft)
{
    const QString path = workbook({
        row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52"),
        row("Mayores", "M", "200", "Diaz Pablo", "30111222", "21.10"),
        row("U17", "M", "100", "Sosa Bruno", "41234567", "10.61"),
        row("Veteranos", "X", "Salto Mortal", "Sosa Bruno", "41234567", "10.61"),
        row("Mayores", "M", "400", "Sosa Bruno", "41234567", "0.48.00"),
        {"", "M", "800", "Sin Categoria", "", "2.00.00"},
        row("Mayores", "M", "1500", "Diaz Pablo", "30111222", "4.00.00"),
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    // Row 5's category is not in the list, which stays on its last category, U14: its
    // events hold no "100" either.
    EXPECT_EQ(messages, (QStringList{listNotice(kCategoryKey, 5, 1), listNotice(kEventKey, 5, 3),
                                     listNotice(kCategoryKey, 6, 1), listNotice(kSexKey, 6, 2),
                                     listNotice(kEventKey, 6, 3)}));
    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl FROM "
                   "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-30111222",
                           "Mayores-M-200-Electronico-Final_A|ARG-30111222",
                           "Mayores-M-400-Electronico-Final_A|ARG-41234567"}))
        << "rows 5 and 6 left, nothing read after the empty column 1";
}

TEST_F(EntriesImport, EachRowFindsItsOwnAthleteOrTellsWhyNot)
{
    registered("ARG", "555", "Gemelo Uno", "1991");
    registered("URU", "555", "Gemelo Dos", "1991");
    registered("ARG", "556", "Tercero Uno", "1991");
    registered("URU", "556", "Tercero Dos", "1991");
    const QString path = workbook({
        // Found by the whole number only: "123" is not "41234567".
        row("Mayores", "M", "100", "Nuevo Ciento", "123", "10.90"),
        // Two athletes hold 555: the user chooses; 556: he closes the window.
        row("Mayores", "M", "100", "Gemelo", "555", "10.91"),
        row("Mayores", "M", "100", "Tercero", "556", "10.92"),
        // A new athlete the register refuses, twice: the second row has no athlete above.
        row("Mayores", "M", "100", "Sin Documento", "", "10.93"),
        row("Mayores", "M", "200", "Sin Documento", "", "21.93"),
        // The same name with another document number is another athlete.
        row("Mayores", "M", "200", "Nuevo Ciento", "124", "21.94"),
    });
    seams.onNext<FormAtle>([](FormAtle& a) {
        EXPECT_EQ(a.txtBus->text(), "555");
        EXPECT_EQ(a.txtBus->toolTip(), "- - - - - - -) (1/2/1990");
        EXPECT_EQ(a.list().RecordCount(), 2) << "the two holders of the number, nobody else";
        a.list().MoveFirst(); // "Gemelo Dos" before "Gemelo Uno"
        EXPECT_EQ(a.boxText(athletes::BoxKey), "URU-555");
        a.CmdEle1->click();
        return a.result();
    });
    seams.onNext<FormAtle>([](FormAtle& a) {
        EXPECT_EQ(a.list().RecordCount(), 2);
        a.reject();
        return a.result();
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);

    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl || '|' || mejor_marca "
                   "FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-123|10.90",
                           "Mayores-M-100-Electronico-Final_A|URU-555|10.91",
                           "Mayores-M-200-Electronico-Final_A|ARG-124|21.94"}));
    EXPECT_EQ(rows("SELECT id_atl FROM atleta WHERE nombre LIKE 'Nuevo%' ORDER BY rowid"),
              (QStringList{"ARG-123", "ARG-124"}));
    EXPECT_EQ(messages,
              (QStringList{shown("No ha seleccionado ninguna Atleta para Inscribir a la prueba"),
                           QString::fromUtf8("No Se Pudo Agregar El Atleta Sin Documento (fila 6): "
                                             "Debe Completar El Nº De Documento"),
                           QString::fromUtf8("No Se Pudo Agregar El Atleta Sin Documento (fila 7): "
                                             "Debe Completar El Nº De Documento")}))
        << "the name as typed, the reason as its own notice tells it";
}

TEST_F(EntriesImport, ADocumentCorrectedWhileChoosingFindsItsAthleteOnTheLaterRows)
{
    registered("ARG", "555", "Gemelo Uno", "1991");
    registered("URU", "555", "Gemelo Dos", "1991");
    const QString path = workbook({
        row("Mayores", "M", "100", "Gemelo", "555", "10.91"),
        row("Mayores", "M", "200", "Gemelo Uno", "557", "21.91"),
    });
    // The secretary sees that Gemelo Uno's number is 557, corrects it and chooses her.
    seams.onNext<FormAtle>([](FormAtle& a) {
        a.list().MoveFirst();
        while (!a.list().isEOF() && a.boxText(athletes::BoxKey) != "ARG-555")
            a.list().MoveNext();
        EXPECT_EQ(a.boxText(athletes::BoxKey), "ARG-555");
        a.CmdMod->trigger();
        a.setBoxText(athletes::BoxDocument, "557");
        a.CmdGua->trigger();
        a.CmdEle1->click();
        return a.result();
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(messages, QStringList{shown(QString::fromUtf8("Se han guardado con éxito"))});
    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl FROM "
                   "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-557",
                           "Mayores-M-200-Electronico-Final_A|ARG-557"}));
}

TEST_F(EntriesImport, TheMarkGoesInAsItStandsIsConvertedOrIsProposed)
{
    // Bruno ran 10.40 this year elsewhere: the proposal for a row without a mark.
    exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, crono, fecha, viento) "
         "VALUES ('OTRO-100', '100', 'Electronico', '01/02/2026', '+0.5')");
    exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, marca) "
         "VALUES ('OTRO-100', 'ARG-41234567', ?, '10.40')",
         {testing_support::T2});
    for (int i = 1; i <= 5; ++i)
        registered("ARG", QString::number(i), QStringLiteral("Atleta %1").arg(i), "1990");
    const QString path = workbook({
        row("Mayores", "M", "100", "Atleta 1", "1", "10.52"),
        row("Mayores", "M", "100", "Atleta 2", "2", "10.5"), // tenths: to electronic timing
        row("Mayores", "M", "100", "Sosa Bruno", "41234567", ""),
        row("Mayores", "M", "100", "Atleta 3", "3", ""), // nothing found: the mask's text
        row("Mayores", "M", "100", "Atleta 4", "4", "0"),
        row("Mayores", "M", "100", "Atleta 5", "5", "DNF"),
        row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.523"),
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(rows("SELECT id_atl || '|' || mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl "
                   "WHERE id_tor = ? ORDER BY rowid",
                   {T}),
              (QStringList{"ARG-1|10.52", "ARG-2|10.74", "ARG-41234567|10.40", "ARG-3|99.99",
                           "ARG-4|0"}));
    EXPECT_EQ(messages, (QStringList{"La Marca DNF No Corresponde Al Formato 99.99",
                                     "La Marca 10.523 No Corresponde Al Formato 99.99"}))
        << "marks the box does not take are refused as a typed one is";
}

TEST_F(EntriesImport, ACancelledDialogOrAFileThatIsNoWorkbookChangesNothing)
{
    FormIns w;
    w.load(meeting());
    testing_support::choose(w.list_Cat, "Mayores");
    testing_support::choose(w.List_pru, "200");
    const QStringList before = state();
    const QString cancelled;
    receive(w.CmdRecIns, cancelled);
    receive(w.CmdRecInsU14, db.baseFolder() + "no-existe.xlsx");
    const QString notAWorkbook = db.baseFolder() + "texto.xls";
    {
        QFile f(notAWorkbook);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Categoria;Sexo\n");
    }
    receive(w.CmdRecRes, notAWorkbook);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0], shown("No se ha Encontrado el Archivo"));
    EXPECT_EQ(messages[1], shown("No se ha Encontrado el Archivo"));
    EXPECT_TRUE(messages[2].contains("texto.xls")) << messages[2].toStdString();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(w.List_pru->currentText(), "200");
    EXPECT_EQ(w.AuxXLS, 0);
}

TEST_F(EntriesImport, AGridEditThatCannotBeWrittenKeepsTheImportFromStarting)
{
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, workbook({row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52")},
                                  "primera.xlsx"));
    ASSERT_EQ(messages, QStringList{});
    ASSERT_EQ(w.Datos->recordset().RecordCount(), 1);
    const QString second =
        workbook({row("Mayores", "M", "200", "Sosa Bruno", "41234567", "21.30")}, "segunda.xlsx");

    // Pablo's bib typed in the grid while the table cannot be written.
    lockChanges(kSprints, "UPDATE");
    ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(0, 4), "77"));
    receive(w.CmdRecIns, second);
    ASSERT_EQ(messages.size(), 1) << "told once, not once a row";
    EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
    EXPECT_EQ(w.Datos->recordset().valueAt(0, 4).toString(), "77") << "the edit kept";
    EXPECT_EQ(w.List_pru->currentText(), "100");
    EXPECT_EQ(w.AuxXLS, 0);

    unlockChanges(kSprints, "UPDATE");
    receive(w.CmdRecIns, second);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(rows("SELECT id_atl || '|' || numero FROM velocidad_medio_fondo_fondo_tor_atl "
                   "ORDER BY rowid"),
              (QStringList{"ARG-30111222|77", "ARG-41234567|"}));
}

TEST_F(EntriesImport, ARelayRowHasItsTeamComposedByTheUser)
{
    registered("ARG", "3", "Tres Atleta", "1990");
    registered("ARG", "4", "Cuatro Atleta", "1990");
    const QString path = workbook({
        row("Mayores", "M", "posta 4x100", "Diaz Pablo", "30111222", "40.10", "5"),
        row("Mayores", "M", "Posta 4x100", "Sosa Bruno", "41234567", "41.20"),
    });
    const auto pick = [](FormAtle& a, const QString& name) {
        a.txtBus->setText(name);
        a.CmdBus_Click();
        ASSERT_EQ(a.boxText(athletes::BoxName), name);
        a.CmdEle1->click();
    };
    seams.onNext<FormAtle>([&pick](FormAtle& a) {
        EXPECT_EQ(a.list().RecordCount(), 1) << "the row's athlete listed first";
        a.CmdEle1->click();
        for (const char* name : {"Sosa Bruno", "Tres Atleta", "Cuatro Atleta"})
            pick(a, name);
        return a.result();
    });
    seams.onNext<FormAtle>([](FormAtle& a) {
        a.reject(); // no team
        return a.result();
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(rows("SELECT id_pru, id_atl_1, id_atl_2, id_atl_3, id_atl_4, Nombre, numero, "
                   "mejor_marca, Club FROM posta_tor_atl"),
              QStringList{T + "-Mayores-M-Posta 4x100-Electronico-Final_A|ARG-30111222|"
                              "ARG-41234567|ARG-3|ARG-4|/Diaz Pablo/Sosa Bruno/Tres Atleta/"
                              "Cuatro Atleta|005|40.10|-"});
    EXPECT_EQ(messages,
              QStringList{shown("No ha seleccionado ningun equipo para Inscribir a la prueba")});
}
