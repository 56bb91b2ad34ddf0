// "Recibir Inscripciones .XLS" driven through the entries window: the chosen workbook's
// rows entered by the window's own entry into its grid, the list notices, the athlete of
// each row (the row above's, found by document number, added, chosen among several, or
// nobody), the mark step, and a dialog cancelled or a file that is no workbook.
#include "ImportFixture.h"

#include "entries/EntryTables.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/RecordsetModel.h"
#include "shell/ModuleState.h"
#include "signin/SignedIn.h"
#include "support/LibreOffice.h"
#include "support/WindowLists.h"
#include "support/XlsxParts.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <sqlite3.h>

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
// The same with LibreOffice starting.
class HeavyEntriesImport : public SeniorsImportTest {};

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
    EXPECT_EQ(messages, QStringList{closing(4, 0)});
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
                                     listNotice(kEventKey, 6, 3), closing(3, 2, 8, 9)}))
        << "the closing notice names the row left unread below the blank one";
    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl FROM "
                   "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-30111222",
                           "Mayores-M-200-Electronico-Final_A|ARG-30111222",
                           "Mayores-M-400-Electronico-Final_A|ARG-41234567"}))
        << "rows 5 and 6 left, nothing read after the empty column 1";
}

TEST_F(EntriesImport, ASheetWithoutRowsOrWithNothingBelowItsEndSaysSoToo)
{
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, workbook({}));
    receive(w.CmdRecIns,
            workbook({{}, {}, row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52")},
                     "abajo.xlsx"));
    EXPECT_EQ(messages, (QStringList{closing(0, 0), closing(0, 0, 3, 5)}));
    EXPECT_EQ(rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl"), QStringList{});
}

TEST_F(EntriesImport, HundredThousandRowsOfDataAreReadUnderTheTwoHeadingRows)
{
    // Row 100,002 is the last of 100,000 rows of data from row 3; a value below it keeps
    // the workbook out, naming both.
    FormIns w;
    w.load(meeting());
    const auto valueAt = [](qint32 row) {
        return [row](platform::workbook::Sheet& sheet) { sheet.setText(row, 1, "Mayores"); };
    };
    receive(w.CmdRecIns, workbook({}, "ultima.xlsx", valueAt(100002)));
    receive(w.CmdRecIns, workbook({}, "pasada.xlsx", valueAt(100003)));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], closing(0, 0, 3, 100002));
    EXPECT_TRUE(messages[1].contains("100.000") && messages[1].contains("100.002"))
        << messages[1].toStdString();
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
    const auto notAdded = [](const char* row) {
        return shell::messageText(
            "No se pudo agregar el atleta %1 (fila %2): %3",
            {"Sin Documento", row,
             shell::messageText(QString::fromUtf8("Debe Completar el Nº de Documento"))});
    };
    EXPECT_EQ(messages,
              (QStringList{shown("No ha seleccionado ningún atleta para Inscribir a la prueba"),
                           notAdded("6"), notAdded("7"), closing(3, 3)}));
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
    EXPECT_EQ(messages,
              (QStringList{shown(QString::fromUtf8("Se han guardado con éxito")), closing(2, 0)}));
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
    for (int i = 1; i <= 6; ++i)
        registered("ARG", QString::number(i), QStringLiteral("Atleta %1").arg(i), "1990");
    const QString path = workbook({
        row("Mayores", "M", "100", "Atleta 1", "1", "10.52"),
        row("Mayores", "M", "100", "Atleta 2", "2", "10.5"), // tenths: to electronic timing
        row("Mayores", "M", "100", "Sosa Bruno", "41234567", ""),
        row("Mayores", "M", "100", "Atleta 3", "3", ""), // nothing found: the mask's text
        row("Mayores", "M", "100", "Atleta 4", "4", "0"),
        row("Mayores", "M", "100", "Atleta 5", "5", "DNF"),
        row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.523"),
        row("Mayores", "M", "100", "Atleta 6", "6", "-"), // no seed, as an empty cell
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(rows("SELECT id_atl || '|' || mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl "
                   "WHERE id_tor = ? ORDER BY rowid",
                   {T}),
              (QStringList{"ARG-1|10.52", "ARG-2|10.74", "ARG-41234567|10.40", "ARG-3|99.99",
                           "ARG-4|0", "ARG-6|99.99"}));
    // The mark keeps its letters in the message: "DNF", not "Dnf"; the row is named.
    EXPECT_EQ(messages, (QStringList{markRefused(8, "DNF", "99.99"),
                                     markRefused(9, "10.523", "99.99"), closing(6, 2)}))
        << "marks the box does not take are refused as a typed one is";
}

// A workbook's seed is no typing: a 400 m seed with a short field between two points
// ("4.8.90", as a 400 typed "48.90" was once stored) is entered as it stands, where the
// seed box refuses it typed.
TEST_F(EntriesImport, AWorkbookSeedWithAShortFieldIsEnteredAsItStands)
{
    registered("ARG", "1", "Atleta 1", "1990");
    const QString path = workbook({row("Mayores", "M", "400", "Atleta 1", "1", "4.8.90")});
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(rows("SELECT id_atl || '|' || mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl "
                   "WHERE id_tor = ?",
                   {T}),
              QStringList{"ARG-1|4.8.90"});
    EXPECT_EQ(messages, QStringList{closing(1, 0)});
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
    const QString notAWorkbook = db.baseFolder() + "Texto De Ana.xls";
    {
        QFile f(notAWorkbook);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Categoria;Sexo\n");
    }
    receive(w.CmdRecRes, notAWorkbook);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0], shown("No se ha Encontrado el Archivo"));
    EXPECT_EQ(messages[1], shown("No se ha Encontrado el Archivo"));
    EXPECT_TRUE(messages[2].startsWith(shown(QString::fromUtf8("No se pudo leer el libro"))))
        << messages[2].toStdString();
    EXPECT_TRUE(messages[2].contains(QDir::toNativeSeparators(notAWorkbook)))
        << "the file named as it is spelt: " << messages[2].toStdString();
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
    ASSERT_EQ(messages, QStringList{closing(1, 0)});
    messages.clear();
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
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.back(), closing(1, 0));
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
              (QStringList{shown("No ha seleccionado ningun equipo para Inscribir a la prueba"),
                           closing(1, 1)}));
}

// A masters' hand-timed "Posta 4x1500" from an entries workbook: a seed in the relay's own
// shape is entered in the hand-timed format as any seed in hundredths ("15.23.41" is
// "15.23.4"; under the 1500 m's format, which it had, it stayed as the sheet wrote it), and
// the 1500 m's "9.99.99" an earlier version wrote for a team without a mark is no seed: the
// team is entered with the box's starting text.
TEST_F(EntriesImport, AMastersRelayOfFourTimes1500TakesItsSeedsFromAWorkbook)
{
    for (const char* document : {"3", "4", "5", "6", "7", "8"})
        registered("ARG", document, QStringLiteral("Atleta %1").arg(document), "1990");
    const QString path = workbook({
        row("35-39", "M", "Posta 4x1500", "Diaz Pablo", "30111222", "15.23.41", "5"),
        row("35-39", "M", "Posta 4x1500", "Sosa Bruno", "41234567", "9.99.99", "6"),
    });
    for (const QStringList& others : {QStringList{"Atleta 3", "Atleta 4", "Atleta 5"},
                                      QStringList{"Atleta 6", "Atleta 7", "Atleta 8"}})
        seams.onNext<FormAtle>([others](FormAtle& a) {
            a.CmdEle1->click(); // the row's athlete, listed first
            for (const QString& name : others) {
                a.txtBus->setText(name);
                a.CmdBus_Click();
                a.CmdEle1->click();
            }
            return a.result();
        });
    tournaments::Tournament t = meeting();
    t.wma = true;
    t.controlpista = "Manual";
    FormIns w;
    w.load(t);
    receive(w.CmdRecIns, path);
    EXPECT_EQ(messages, QStringList{closing(2, 0)});
    EXPECT_EQ(rows("SELECT id_pru, id_atl_1, numero, mejor_marca FROM posta_tor_atl "
                   "ORDER BY rowid"),
              (QStringList{T + "-35-39-M-Posta 4x1500-Manual-Final_A|ARG-30111222|005|15.23.4",
                           T + "-35-39-M-Posta 4x1500-Manual-Final_A|ARG-41234567|006|99.99.9"}));
}

namespace {

// A seniors' 100 row with its country cell.
QStringList countryRow(const QString& event, const QString& name, const QString& country,
                       const QString& document, const QString& mark)
{
    return {"Mayores", "M", event, name, country, document, "1", "2", "1990", mark};
}

} // namespace

TEST_F(EntriesImport, ARegisteredNumberIsHisHolderOrTheUsersChoiceNeverANewAthlete)
{
    const QString register_ = "SELECT id_atl, nombre, pais, Num_dni FROM atleta ORDER BY rowid";
    const QStringList registers = rows(register_);
    const QString path = workbook({
        // Spelled out: not his code. The user is shown the holder and takes him.
        countryRow("100", "Diaz Pablo", "Argentina", "30111222", "10.52"),
        // Another country's code on Bruno's number: the user closes the window.
        countryRow("100", "Sosa Bruno", "URU", "41234567", "10.61"),
        // His national federation's code, his country in other letters, nothing at all.
        countryRow("200", "Diaz Pablo", "FN", "30111222", "21.10"),
        countryRow("200", "Sosa Bruno", "arg", "41234567", "21.20"),
        countryRow("400", "Diaz Pablo", "", "30111222", "0.48.10"),
    });
    seams.onNext<FormAtle>([](FormAtle& a) {
        EXPECT_EQ(a.txtBus->text(), "30111222");
        EXPECT_EQ(a.list().RecordCount(), 1) << "the holder, listed for the user to judge";
        EXPECT_EQ(a.boxText(athletes::BoxKey), "ARG-30111222");
        EXPECT_TRUE(a.CmdAgr->isEnabled()) << "a new athlete is offered";
        a.CmdEle1->click();
        return a.result();
    });
    seams.onNext<FormAtle>([](FormAtle& a) {
        EXPECT_EQ(a.boxText(athletes::BoxKey), "ARG-41234567");
        a.reject();
        return a.result();
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl FROM "
                   "velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-30111222",
                           "Mayores-M-200-Electronico-Final_A|ARG-30111222",
                           "Mayores-M-200-Electronico-Final_A|ARG-41234567",
                           "Mayores-M-400-Electronico-Final_A|ARG-30111222"}));
    EXPECT_EQ(rows(register_), registers) << "no athlete added";
    EXPECT_EQ(messages,
              (QStringList{shown("No ha seleccionado ningún atleta para Inscribir a la prueba"),
                           closing(4, 1)}));
}

// A workbook holding national federations in column 5, as earlier versions wrote them:
// the lone "-" of an athlete without one is no country, so a new athlete gets the default
// country and the one holder of a number is taken; any other code keys a new athlete by
// it, as the cell says. An athlete an earlier import stored with the country "-" keeps it.
TEST_F(EntriesImport, AnEarlierWorkbooksDashInColumnFiveIsNoCountry)
{
    registered("-", "602", "Guion Dos", "1990");
    const QString path = workbook({
        countryRow("100", "Guion Uno", "-", "601", "10.52"),
        countryRow("100", "Guion Dos", "-", "602", "10.61"),
        countryRow("100", "Fede Tres", "CADA", "603", "10.70"),
    });
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(messages, QStringList{closing(3, 0)});
    EXPECT_EQ(rows("SELECT id_atl, pais FROM atleta WHERE Num_dni IN ('601', '602', '603') "
                   "ORDER BY Num_dni"),
              (QStringList{"ARG-601|ARG", "--602|-", "CADA-603|CADA"}));
    EXPECT_EQ(rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid"),
              (QStringList{"ARG-601", "--602", "CADA-603"}));
}

TEST_F(EntriesImport, AnotherTournamentsEntriesWorkbookEntersTheSameAthletesFromItsRowTwo)
{
    exec("UPDATE atleta SET federacionnac = 'FAT'"); // not their country's code
    QString exported;
    {
        FormIns w;
        w.load(meeting());
        receive(w.CmdRecIns, workbook({
                                 row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52", "7"),
                                 row("Mayores", "M", "200", "Diaz Pablo", "30111222", "21.10", "7"),
                                 row("Mayores", "M", "100", "Sosa Bruno", "41234567", "10.61"),
                             }));
        ASSERT_EQ(messages, QStringList{closing(3, 0)});
        messages.clear();
        exported = exportedEntries(w);
    }
    const QStringList registers = rows("SELECT * FROM atleta ORDER BY rowid");
    const auto entries = [](const QString& tournament) {
        return rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl || '|' || numero || "
                    "'|' || mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ? "
                    "ORDER BY id_pru, id_atl",
                    {tournament, tournament});
    };

    // Received as the other tournament's secretary gets it: its first entry in row 2.
    FormIns other;
    other.load(trofeo(meeting()));
    acceptQuestions = true;
    receive(other.CmdRecIns, exported);
    EXPECT_EQ(questions, QStringList{shell::messageText(QString::fromUtf8(kSecondRowKey),
                                                        {"Mayores - M - 100 - Diaz Pablo"})});
    questions.clear();
    EXPECT_EQ(messages.back(), closing(3, 0));
    EXPECT_EQ(entries(testing_support::T2), entries(T));
    EXPECT_EQ(rows("SELECT * FROM atleta ORDER BY rowid"), registers) << "no new key";

    // Answered no, row 2 is a heading row, as the sheet's own layout has it.
    acceptQuestions = false;
    exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ?", {testing_support::T2});
    messages.clear();
    receive(other.CmdRecIns, exported);
    EXPECT_EQ(questions.size(), 1);
    questions.clear();
    EXPECT_EQ(messages.back(), closing(2, 0));
    EXPECT_EQ(entries(testing_support::T2).size(), 2);
}

// The question about row 2 names its answer as the message window reads it, in every
// language; declined, the row is a heading row.
TEST_F(EntriesImport, TheRowTwoQuestionNamesItsAnswerAsTheWindowReadsIt)
{
    const QString path = workbook({}, "fila2.xlsx", [](platform::workbook::Sheet& sheet) {
        const QStringList second = row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52");
        for (qsizetype c = 0; c < second.size(); ++c)
            if (!second[c].isEmpty())
                sheet.setText(2, static_cast<qint32>(c + 1), second[c]);
    });
    FormIns w;
    w.load(meeting());
    const std::pair<const char*, const char*> answers[] = {{"Español", "Elija Aceptar Para"},
                                                           {"Ingles", "Choose OK To"},
                                                           {"Portugues", "Escolha OK Para"}};
    for (const auto& [language, answer] : answers) {
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        receive(w.CmdRecIns, path);
        ASSERT_EQ(questions.size(), 1) << language;
        EXPECT_TRUE(questions[0].contains(QString::fromUtf8(answer))) << questions[0].toStdString();
        EXPECT_TRUE(questions[0].contains(acceptCaption + u' ')) << acceptCaption.toStdString();
        questions.clear();
    }
    EXPECT_EQ(rows("SELECT count(*) FROM velocidad_medio_fondo_fondo_tor_atl"), QStringList{"0"});
}

TEST_F(EntriesImport, ALibreOfficeSheetOfNumericMarksAndDatesEntersWhatItShows)
{
    for (const char* file : {"marks.xlsx", "marks.xls"}) {
        SCOPED_TRACE(file);
        seams.onNext<FormAtle>([](FormAtle& a) {
            EXPECT_EQ(a.boxText(athletes::BoxKey), "ARG-30111222");
            a.CmdEle1->click();
            return a.result();
        });
        FormIns w;
        w.load(meeting());
        receive(w.CmdRecIns, workbookFixture(QString::fromLatin1(file)));
        // Typed 10.50 and 11.80 under "0.00": no hand time, no 0.24 added.
        EXPECT_EQ(
            entryRows(kSprints),
            (QStringList{
                "Mayores-M-100-Electronico-Final_A|ARG-35111222|007|10.50|<null>|CLU|ASO|FP|FN|-",
                "Mayores-M-100-Electronico-Final_A|ARG-30111222|008|11.80|<null>|CLU|ASO|FP|FN|-",
                "Mayores-M-200-Electronico-Final_A|ARG-30111222|008|21.30|<null>|CLU|ASO|FP|FN|"
                "-"}));
        EXPECT_EQ(rows("SELECT Dia, Mes, \"Año\", pais FROM atleta WHERE id_atl = 'ARG-35111222'"),
                  QStringList{"21|7|1996|ARG"})
            << "the day and year the date cells show";
        EXPECT_EQ(messages, QStringList{closing(3, 0, 6, 7)});
        messages.clear();
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        exec("DELETE FROM atleta WHERE id_atl = 'ARG-35111222'");
    }
}

// Seed marks typed as times in LibreOffice enter as the sheet shows them, in the groups of
// each event's format: an 800 m's 01:45.30 keeps its hundredths, a 10,000 m past the hour
// has its hour in the minutes. Numbers and texts beside them read as they always have.
TEST_F(EntriesImport, SeedMarksStoredAsTimesEnterAsTheSheetShowsThem)
{
    for (int i = 1; i <= 8; ++i)
        registered("ARG", QString::number(i), QStringLiteral("Atleta %1").arg(i), "1990");
    for (const char* file : {"times.xlsx", "times.xls"}) {
        SCOPED_TRACE(file);
        FormIns w;
        w.load(meeting());
        receive(w.CmdRecIns, workbookFixture(QString::fromLatin1(file)));
        EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl || '|' || "
                       "mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = ? "
                       "ORDER BY rowid",
                       {T, T}),
                  (QStringList{"Mayores-M-800-Electronico-Final_A|ARG-1|1.45.30",
                               "Mayores-M-800-Electronico-Final_A|ARG-2|1.46.00",
                               "Mayores-M-10000-Electronico-Final_A|ARG-3|61.05.30",
                               "Mayores-M-100-Electronico-Final_A|ARG-4|10.52",
                               "Mayores-M-100-Electronico-Final_A|ARG-5|10.50",
                               "Mayores-M-800-Electronico-Final_A|ARG-7|1.47.10"}));
        // A plain number of seconds and a text of a time are no marks of the event's
        // format: refused, as typed they would be.
        EXPECT_EQ(messages, (QStringList{markRefused(8, "105.3", "9.99.99"),
                                         markRefused(10, "01:45.30", "9.99.99"), closing(6, 2)}));
        messages.clear();
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
    }
}

TEST_F(EntriesImport, AFormulaWithoutItsValueKeepsTheWholeWorkbookOut)
{
    // A workbook as a program that leaves the computing to the spreadsheet writes it: row
    // 4's category is a formula without its value, which would read as the end of the rows.
    QByteArray rowThree;
    const QStringList cells = row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52");
    for (qsizetype c = 0; c < cells.size(); ++c)
        if (!cells[c].isEmpty())
            rowThree += "<c t=\"inlineStr\"><is><t>" + cells[c].toUtf8() + "</t></is></c>";
    const QString path = db.baseFolder() + "formulas.xlsx";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testing_support::xlsxOf(testing_support::sheetPart(
            R"(<row r="2"><c t="inlineStr"><is><t>Categoria</t></is></c></row><row r="3">)" +
            rowThree +
            R"(</row><row r="4"><c r="A4"><f>A3</f><v/></c><c r="C4"><f>C3</f></c></row>)"
            R"(<row r="5"><c r="A5" t="inlineStr"><is><t>Mayores</t></is></c></row>)")));
    }
    const QStringList before = state();
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    EXPECT_EQ(messages,
              QStringList{
                  shell::messageText(
                      QString::fromUtf8("No se pudo leer el libro; no se escribió nada.")) +
                  "\n" +
                  shell::messageText(
                      QString::fromUtf8("El libro %1 no se lee: la celda %2 tiene una fórmula sin "
                                        "su valor calculado. Ábralo y guárdelo con la hoja de "
                                        "cálculo antes de importarlo."),
                      {path, "A4"})});
    EXPECT_EQ(state(), before) << "nothing entered, not even row 3";
    EXPECT_EQ(w.AuxXLS, 0);
}

// A combined event's sub-event rows stand or fall with the athlete's combined entry: passed
// over while it stands, on the sheet (names in capitals too) or in the tournament; refused,
// naming the row, when she has neither, or when her combined row was refused, the rows
// above it then, those below at their turn, composed or named plainly.
TEST_F(EntriesImport, SubEventRowsStandOrFallWithTheirAthletesCombinedEntry)
{
    registered("ARG", "5001", "Hepta Uno", "1998", "F");
    registered("ARG", "5002", "Hepta Dos", "1998", "F");
    registered("ARG", "5003", "Hepta Tres", "1990", "F"); // too old for U18
    registered("ARG", "5004", "Hepta Cuatro", "1998", "F");
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns,
            workbook({row("Mayores", "F", "Heptathlon", "Hepta Cuatro", "5004", "5500")},
                     "antes.xlsx"));
    ASSERT_EQ(messages, QStringList{closing(1, 0)});
    messages.clear();

    QList<QStringList> sheet{
        row("Mayores", "F", "HEPTATHLON-ALTO", "Hepta Uno", "5001", ""),  // 3
        row("Mayores", "F", "heptathlon-200", "Hepta Uno", "5001", ""),   // 4
        row("MAYORES", "F", "HEPTATHLON", "Hepta Uno", "5001", "5800"),   // 5
        row("Mayores", "F", "Heptathlon-Alto", "Hepta Dos", "5002", ""),  // 6
        row("Mayores", "F", "Heptathlon-Alto", "Hepta Tres", "5003", ""), // 7
    };
    // 8 to 14: as an earlier version names them, under her open events' category.
    for (const char* sub : {"200", "800", "100 C/V", "Largo", "Alto", "Bala", "Jabalina"})
        sheet << row("Mayores", "F", sub, "Hepta Tres", "5003", "");
    sheet << row("U18", "F", "Heptathlon", "Hepta Tres", "5003", "")              // 15
          << row("U18", "F", "Heptathlon-Bala", "Hepta Tres", "5003", "")         // 16
          << row("Mayores", "F", "Heptathlon-Largo", "Hepta Cuatro", "5004", ""); // 17
    receive(w.CmdRecIns, workbook(sheet));

    QStringList expected{
        shell::messageText(
            QString::fromUtf8("La Fila %1 no se Inscribe: %2 no está Inscripto en %3 y el Libro "
                              "no tiene su Fila de %3."),
            {"6", "Hepta Dos", "Heptathlon"}),
        shell::messageText("La Fila %1 no se Inscribe: %2",
                           {"15", shown("La Edad del Atleta es Superior a la Edad Maxima de la "
                                        "Categoria. Edad de Categoria Maxima Permitida: 17")})};
    for (const char* lost : {"7", "8", "9", "10", "11", "12", "13", "14", "16"})
        expected << shell::messageText(
            QString::fromUtf8("La Fila %1 no se Inscribe: es una Prueba de %2 y la Fila %3 que "
                              "Inscribe a %4 en %2 se Rechazó."),
            {lost, "Heptathlon", "15", "Hepta Tres"});
    expected << closingApart(1, 11, 3);
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(rows("SELECT id_atl FROM combinadas_tor_atl ORDER BY rowid"),
              (QStringList{"ARG-5004", "ARG-5001"}));
    for (const QString& table : entries::athleteEntryTables())
        EXPECT_EQ(rows(QStringLiteral("SELECT id_pru FROM %1 WHERE instr(id_pru, 'thlon') = 0")
                           .arg(table)),
                  QStringList{})
            << "no open event entered of a sub-event's row: " << table.toStdString();
}

// A combined row the lists refuse, for its category (a U23 heptathlon where the tournament
// holds no U23) or for its event (a U18 pentathlon, which only an administrator is offered),
// enters nothing, and its athlete's rows fall with it, each naming it: composed, and plain
// rows without a seed that name every sub-event of one composition of that combined event
// (the youth pentathlon's here, which this tournament composes for nobody). Plain rows that
// name them not all, or that carry a seed, stay entries. An athlete who holds the entry in
// the tournament already keeps her rows passed over.
TEST_F(EntriesImport, ACombinedRowTheListsRefuseTakesItsRowsWithIt)
{
    registered("ARG", "5001", "Hepta Sub", "2004", "F");
    registered("ARG", "5002", "Penta Joven", "2009", "F");
    registered("ARG", "5003", "Hepta Otra", "2004", "F");
    registered("ARG", "5004", "Penta Inscripta", "2009", "F");
    {
        // Her U18 pentathlon, entered by an administrator, whom the list offers it.
        signin::recordSignedIn("ADMINISTRADOR", "Administrador");
        FormIns admin;
        admin.load(meeting());
        receive(admin.CmdRecIns, workbook({row("U18", "F", "Pentathlon", "Penta Inscripta", "5004",
                                               "3000", {}, {}, "2009")},
                                          "antes.xlsx"));
        signin::resetSignedIn();
        ASSERT_EQ(messages, QStringList{closing(1, 0)});
        messages.clear();
    }
    QList<QStringList> sheet{
        row("Mayores", "F", "Heptathlon-Alto", "Hepta Sub", "5001", ""), // 3
        row("U23", "F", "Heptathlon", "Hepta Sub", "5001", "5200"),      // 4
        row("Mayores", "F", "Heptathlon-Bala", "Hepta Sub", "5001", ""), // 5
    };
    // 6 to 11: the youth pentathlon's parts, her own open 600 with a seed among them.
    for (const char* sub : {"600", "Largo", "Alto", "Bala", "80 C/V"})
        sheet << row("U18", "F", sub, "Penta Joven", "5002", "", {}, {}, "2009");
    sheet << row("U18", "F", "600", "Penta Joven", "5002", "1.40.00", {}, {}, "2009")
          << row("U18", "F", "Pentathlon", "Penta Joven", "5002", "3100", {}, {}, "2009") // 12
          // 13 to 15: an athlete's open events beside her refused heptathlon.
          << row("Mayores", "F", "Largo", "Hepta Otra", "5003", "", {}, {}, "2004")
          << row("Mayores", "F", "Alto", "Hepta Otra", "5003", "", {}, {}, "2004")
          << row("U23", "F", "Heptathlon", "Hepta Otra", "5003", "", {}, {}, "2004")
          << row("U18", "F", "Pentathlon-Alto", "Penta Inscripta", "5004", "", {}, {}, "2009")
          << row("U18", "F", "Pentathlon", "Penta Inscripta", "5004", "3000", {}, {}, "2009");
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, workbook(sheet));

    const auto lost = [](const char* row, const char* combined, const char* combinedRow,
                         const char* name) {
        return shell::messageText(
            QString::fromUtf8("La Fila %1 no se Inscribe: es una Prueba de %2 y la Fila %3 que "
                              "Inscribe a %4 en %2 se Rechazó."),
            {row, combined, combinedRow, name});
    };
    // A category the list lacks leaves it on its last item, whose events lack the event.
    QStringList expected{listNotice(kCategoryKey, 4, 1), listNotice(kEventKey, 4, 3),
                         lost("3", "Heptathlon", "4", "Hepta Sub"),
                         lost("5", "Heptathlon", "4", "Hepta Sub"), listNotice(kEventKey, 12, 3)};
    for (const char* part : {"6", "7", "8", "9", "10"})
        expected << lost(part, "Pentathlon", "12", "Penta Joven");
    expected << listNotice(kCategoryKey, 15, 1) << listNotice(kEventKey, 15, 3)
             << listNotice(kEventKey, 17, 3) << closingApart(3, 11, 1);
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(rows("SELECT id_atl FROM combinadas_tor_atl"), QStringList{"ARG-5004"});
    QStringList open;
    for (const QString& table : entries::athleteEntryTables())
        open << rows(QStringLiteral("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl || '|' "
                                    "|| mejor_marca FROM %1 WHERE id_tor = ? AND "
                                    "instr(id_pru, 'thlon') = 0")
                         .arg(table),
                     {T, T});
    open.sort();
    EXPECT_EQ(open, (QStringList{"Mayores-F-Alto-Final_A|ARG-5003|0.00",
                                 "Mayores-F-Largo-Final_A|ARG-5003|0.00",
                                 "U18-F-600-Electronico-Final_A|ARG-5002|1.40.00"}));
}

TEST_F(EntriesImport, AValueLongerThanItsBoxRefusesItsRowWithTheRowNumber)
{
    const QStringList registers = rows("SELECT * FROM atleta ORDER BY rowid");
    const QString huge(32000, u'X'); // near the most a spreadsheet's cell holds
    const QString path = workbook(
        {
            // A new athlete of a ten-megabyte name is no athlete.
            row("Mayores", "M", "100", huge, "555", "10.52"),
            // Pablo's own row, its remark and its bib too long for the entry.
            row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52", "7",
                {"", "", "", "", "observac"}),
            row("Mayores", "M", "200", "Diaz Pablo", "30111222", "21.10", "12345"),
            row("Mayores", "M", "100", "Sosa Bruno", "41234567", "10.61", "", {huge}),
            row("Mayores", "M", "200", "Sosa Bruno", "41234567", "21.30", "8"),
        },
        "largos.xlsx");
    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, path);
    const auto tooLong = [](const char* row, const char* column, const char* limit) {
        return shell::messageText("La Fila %1 no se Inscribe: la Columna %2 Pasa de %3 Caracteres.",
                                  {row, column, limit});
    };
    ASSERT_EQ(messages.size(), 5) << messages.join(u'\n').left(2000).toStdString();
    EXPECT_EQ(messages[0],
              shell::messageText(
                  "No se pudo agregar el atleta %1 (fila %2): %3",
                  {QString(60, u'X') + "...", "3",
                   shell::messageText("El Dato de %1 Pasa de %2 Caracteres", {"nombre", "255"})}));
    EXPECT_EQ(messages.mid(1), (QStringList{tooLong("4", "16", "7"), tooLong("5", "11", "4"),
                                            tooLong("6", "12", "255"), closing(1, 4)}));
    EXPECT_EQ(
        entryRows(kSprints),
        QStringList{"Mayores-M-200-Electronico-Final_A|ARG-41234567|008|21.30|<null>|-|-|-|-|-"});
    EXPECT_EQ(rows("SELECT * FROM atleta ORDER BY rowid"), registers);
}

TEST_F(HeavyEntriesImport, AnXlsLibreOfficeSavedIsEnteredFromTheSheetItOpensOn)
{
    // An entries workbook whose lists sit on a hidden first sheet, its data sheet open,
    // saved as .xls by LibreOffice.
    QList<QStringList> data{{"INSCRIPCIONES"},
                            {"Categoria", "Sexo", "Prueba", "Apellido y Nombre", "Pais",
                             "Documento", "Dia", "Mes", "Año", "Marca", "Numero", "Club",
                             "Asociacion", "Fed.Pro.", "Fed.Nac.", "Obs."}};
    data << row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.52", "42")
         << row("Mayores", "M", "200", "Sosa Bruno", "41234567", "21.30", "8");
    const QString xlsx = db.baseFolder() + "inscripciones.xlsx";
    QFile file(xlsx);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testing_support::workbookOfSheets(
        {{"Listas", true, {{"Mayores"}, {"U20"}, {"U18"}, {"U16"}, {"U14"}}},
         {"Inscripciones", false, data}},
        1));
    file.close();
    const QString folder = db.baseFolder() + "xls";
    const QString failure = testing_support::convertWorkbooks("xls:MS Excel 97", {xlsx}, folder,
                                                              db.baseFolder() + "perfil");
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    FormIns w;
    w.load(meeting());
    receive(w.CmdRecIns, folder + "/inscripciones.xls");
    EXPECT_EQ(messages, QStringList{closing(2, 0)});
    EXPECT_EQ(
        entryRows(kSprints),
        (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-30111222|042|10.52|<null>|-|-|-|-|-",
                     "Mayores-M-200-Electronico-Final_A|ARG-41234567|008|21.30|<null>|-|-|-|-|-"}));
}

// A seed column formatted "0.00" holds what the secretary typed: a hand-timed tournament
// reads 48.5 as the hand time it is, never as an electronic 48.50 to convert; an electronic
// one keeps the hundredths shown, and a value with hundredths is read as shown under both.
TEST_F(EntriesImport, ASeedShownWithHundredthsItLacksIsReadInTheTournamentsTiming)
{
    for (const char* timing : {"Manual", "Electronico"}) {
        SCOPED_TRACE(timing);
        tournaments::Tournament t = meeting();
        t.controlpista = QString::fromLatin1(timing);
        FormIns w;
        w.load(t);
        receive(w.CmdRecIns, workbook({row("Mayores", "M", "400", "Diaz Pablo", "30111222", ""),
                                       row("Mayores", "M", "400", "Sosa Bruno", "41234567", "")},
                                      "recibido.xlsx", [](platform::workbook::Sheet& sheet) {
                                          sheet.setNumber(3, 10, 48.5, {2, 2});
                                          sheet.setNumber(4, 10, 49.12, {2, 2});
                                      }));
        EXPECT_EQ(messages, QStringList{closing(2, 0)});
        const bool manual = QLatin1String(timing) == QLatin1String("Manual");
        const QStringList seeds = manual ? QStringList{"ARG-30111222|48.5", "ARG-41234567|48.9"}
                                         : QStringList{"ARG-30111222|48.50", "ARG-41234567|49.12"};
        EXPECT_EQ(rows("SELECT id_atl || '|' || mejor_marca FROM " + kSprints + " ORDER BY rowid"),
                  seeds);
        messages.clear();
        exec("DELETE FROM " + kSprints);
    }
}

// Bibs are numbers: "7" typed in the window and the "007" a sheet pads "7" to are one bib,
// refused to a second athlete by either workbook, naming the row.
TEST_F(EntriesImport, ABibIsHeldByItsNumberWhateverItsZerosAndItsRefusalNamesTheRow)
{
    registered("ARG", "30999888", "Vera Tomas", "1991");
    FormIns w;
    w.load(meeting());
    testing_support::choose(w.list_Cat, "Mayores");
    testing_support::choose(w.list_sex, "M");
    testing_support::choose(w.List_pru, "100");
    w.entryPickerCaller().athleteChosen(*entries::storedAthlete("ARG-30999888"));
    w.TxtNum->setText("7");
    w.TxTMej->setText("10.90");
    ASSERT_TRUE(w.Rut_CmdAgr());
    ASSERT_EQ(messages, QStringList{});

    const auto held = [](const char* row, const char* bib) {
        return shell::messageText(
            "La Fila %1 no se Inscribe: %2",
            {row, shown(shell::messageText(
                      "El Numero de Competidor Pertenece a Otro Atleta. Numero: %1", {bib}))});
    };
    receive(w.CmdRecIns,
            workbook({row("Mayores", "M", "200", "Diaz Pablo", "30111222", "21.30", "7"),
                      row("Mayores", "M", "200", "Sosa Bruno", "41234567", "21.50", "8")},
                     "inscripciones.xlsx"));
    EXPECT_EQ(messages, (QStringList{held("3", "007"), closing(1, 1)}));
    messages.clear();
    receive(w.CmdRecRes,
            workbook({row("Mayores", "M", "100", "Diaz Pablo", "30111222", "10.80", "0007"),
                      row("Mayores", "M", "100", "Sosa Bruno", "41234567", "10.85", "08")},
                     "resultados.xlsx"));
    EXPECT_EQ(messages, (QStringList{held("3", "0007"), closing(1, 1)}));
    EXPECT_EQ(rows("SELECT substr(id_pru, length(?) + 2) || '|' || id_atl || '|' || numero FROM " +
                       kSprints + " ORDER BY rowid",
                   {T}),
              (QStringList{"Mayores-M-100-Electronico-Final_A|ARG-30999888|7",
                           "Mayores-M-200-Electronico-Final_A|ARG-41234567|008",
                           "Mayores-M-100-Electronico-Final_A|ARG-41234567|08"}))
        << "his own 8 is Bruno's under any zeros";
}

// A disk that fills during the receive: the import stops at the first row the database
// cannot write and says so once, with what it entered before; the rows written stand whole.
TEST_F(EntriesImport, ADiskThatFillsStopsTheReceiveAtTheRowItRefusesToldOnce)
{
    QList<QStringList> sheet;
    for (int i = 1; i <= 400; ++i)
        sheet << row("Mayores", "M", "100", QStringLiteral("Nuevo Atleta %1").arg(i),
                     QString::number(70000000 + i), "10.90");
    const QString path = workbook(sheet, "lleno.xlsx");
    for (const bool results : {false, true}) {
        SCOPED_TRACE(results ? "results" : "entries");
        FormIns w;
        w.load(meeting());
        const QString pages = rows("PRAGMA page_count").value(0);
        // A few pages more and the database is full, as a disk is.
        exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.toInt() + 4));
        receive(results ? w.CmdRecRes : w.CmdRecIns, path);
        exec("PRAGMA max_page_count = 1073741823");
        const int entered = rows("SELECT count(*) FROM " + kSprints).value(0).toInt();
        ASSERT_GT(entered, 0);
        ASSERT_LT(entered, 400);
        EXPECT_EQ(
            messages,
            QStringList{shell::messageText(
                QString::fromUtf8("La Importación se Detuvo en la Fila %1: no se pudo Guardar "
                                  "(%2). Antes de Ella %3 Filas Inscriptas y %4 "
                                  "Rechazadas; ni Ella ni las que la Siguen se "
                                  "Inscribieron."),
                {QString::number(3 + entered), platform::engineRefusal(SQLITE_FULL, {}),
                 QString::number(entered), "0"})});
        EXPECT_EQ(rows("SELECT count(*) FROM " + kSprints +
                       " e JOIN atleta a USING (id_atl) "
                       "WHERE ifnull(e.marca, e.mejor_marca) = '10.90'"),
                  QStringList{QString::number(entered)})
            << "every row entered is whole, its athlete in the register";
        messages.clear();
        exec("DELETE FROM " + kSprints);
    }
}
