// LibreOffice opens the four exports of the track meeting as the user's spreadsheet
// program would: every cell stands where it was written, with the template's cells kept.
#include "ExportsFixture.h"

#include "spreadsheets/EntriesPerAthleteWorkbook.h"
#include "spreadsheets/EntriesWorkbook.h"
#include "spreadsheets/ResultsWorkbook.h"
#include "spreadsheets/TimetableWorkbook.h"
#include "support/LibreOffice.h"

#include <QTemporaryDir>

// Runs the four spreadsheet exports on one seeded tournament, has LibreOffice convert the written
// workbooks to CSV, and compares the text with expected lines. Data goes from the fixture's tables
// through a fill function into a sheet, then to a file on disk, and comes back only through
// LibreOffice, so the project's own workbook reader has no part in the comparison. The steps build
// on each other: rows and template first, then the exports, then one conversion of all the paths,
// then the checks.
class HeavyExportsOracle : public testing_support::ExportsTest {};

TEST_F(HeavyExportsOracle, LibreOfficeShowsWhatTheExportsWrote)
{
    fillTrack();
    // Every athlete gets the same five codes, all different from each other, so a value in the
    // wrong column shows up: the country is URU while the national federation is PAR. SQL's substr
    // counts from 1, so the document number is the key without its first character: "A3" gives
    // "3".
    exec("UPDATE atleta SET Club = 'CLU', asociacion = 'ASU', federacionpro = 'FPC', "
         "federacionnac = 'PAR', pais = 'URU', Num_dni = substr(id_atl, 2)");
    platform::workbook::Sheet form;
    form.name = "Programa";
    form.setText(2, 8, "Planilla 1");
    // Row 2, column 8 is the first line below the headings, under "Planilla", a column the
    // timetable export leaves empty. The text survives only if the export writes over the template
    // cell by cell.
    writeTemplate(platform::files::kTimetableTemplate, form);

    using namespace platform::files;
    const tournaments::Tournament t = track();
    // Two of the fill functions take the tournament's key and two the whole tournament; the
    // lambdas bring them to one signature so a single loop can run them. They hold t by reference,
    // so it has to outlive the array.
    const std::pair<spreadsheets::ExportFiles, spreadsheets::SheetFill> exports[] = {
        {{kEntriesWorkbookTemplate, kEntriesWorkbookCopy},
         [&](platform::workbook::Sheet& s, QString* e) {
             return spreadsheets::fillEntriesWorkbook(s, t.id_tor, e);
         }},
        {{kEntriesPerAthleteTemplate, kEntriesPerAthleteCopy},
         [&](platform::workbook::Sheet& s, QString* e) {
             return spreadsheets::fillEntriesPerAthleteWorkbook(s, t, e);
         }},
        {{kResultsWorkbookTemplate, kResultsWorkbookCopy},
         [&](platform::workbook::Sheet& s, QString* e) {
             return spreadsheets::fillResultsWorkbook(s, t, e);
         }},
        {{kTimetableTemplate, kTimetableCopy},
         [&](platform::workbook::Sheet& s, QString* e) {
             return spreadsheets::fillTimetableWorkbook(s, t.id_tor, e);
         }},
    };
    QStringList paths;
    for (const auto& [files, fill] : exports) {
        QString error;
        // Stops at the first export that fails, since the conversion below needs all four files.
        ASSERT_TRUE(spreadsheets::writeExport(files, fill, &error)) << error.toStdString();
        paths << spreadsheets::exportPath(files);
    }
    // Holds the CSV files and the profile folder, and deletes both when the test ends, so the
    // lines must be read before that.
    QTemporaryDir dir;
    const QString csv = dir.filePath("csv");
    ASSERT_TRUE(QDir().mkpath(csv));
    // The returned text is empty on success and otherwise becomes the failure message.
    const QString failure = testing_support::convertToCsv(paths, csv, dir.filePath("profile"));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // All results share one folder and are found by the copy's name alone, so the four copies need
    // different names.
    const auto lines = [&csv](const QString& name) {
        return testing_support::csvLines(csv + "/" + name + ".csv");
    };
    const QStringList entries = lines(kEntriesWorkbookCopy);
    // Acosta's open 100 and his decathlon's 100, each a row of its own.
    EXPECT_EQ(entries.size(), 1 + 19);
    // Quoted values are text cells: the month "06" keeps its zero, which a number would lose. Row
    // 1 is blank because the entries start at row 2, below the place for a template's headings.
    EXPECT_EQ(
        entries.mid(0, 6),
        QStringList({
            ",,,,,,,,,,,,,,",
            R"(,"F","Alto","Duarte, Ana","URU","1","21","06","2002",,"5","CLU","ASU","FPC","PAR")",
            R"(,"M","100","-","URU","4","09","09","1999",,"41","CLU","ASU","FPC","PAR")",
            R"(,"M","100","Acosta, Raúl","URU","3","02","02","2000",,"30","CLU","ASU","FPC","PAR")",
            R"(,"M","Decathlon-100","Acosta, Raúl","URU","3","02","02","2000",,"30","CLU","ASU","FPC","PAR")",
            R"(,"M","Decathlon","Acosta, Raúl","URU","3","02","02","2000",,"30","CLU","ASU","FPC","PAR")",
        }));
    const QStringList perAthlete = lines(kEntriesPerAthleteCopy);
    // Eight rows up to and including the column headings, the first of them blank, then one row
    // per athlete.
    EXPECT_EQ(perAthlete.size(), 8 + 15);
    // Acosta's total is 2, the 100 and the decathlon: the decathlon's own 100, a separate row in
    // the entries workbook, is not counted here. Row number and total are unquoted because they
    // are numeric cells.
    EXPECT_EQ(
        perAthlete.mid(0, 11),
        QStringList({
            ",,,,,,,,,,,,",
            R"("Inscriptos x Pruebas Del  Copa Asunción",,,,,,,,,,,,)",
            R"("Fecha:01/03/2024 - 02/03/2024",,,,,,,,,,,,)",
            R"("Sigla-Lugar: ASU",,,,,,,,,,,,)",
            R"("pais: PAR",,,,,,,,,,,,)",
            R"("organiza: ",,,,,,,,,,,,)",
            R"("Fiscaliza: ",,,,,,,,,,,,)",
            R"("Participantes","Numero","Apellido y Nombre","Pais-Dni","Sexo","Fecha de Nac.",,)"
            R"("Club","Aso","Fed.Pro","Fed.Naci","Total","Prueba En Las Que Participa")",
            R"(1,"5","Duarte, Ana","F1","F","21/06/2002",,"CLU","ASU","FPC","PAR",1,"Alto (),")",
            R"(2,"41","-","A4","M","09/09/1999",,"CLU","ASU","FPC","PAR",1,"100 (),")",
            R"(3,"30","Acosta, Raúl","A3","M","02/02/2000",,"CLU","ASU","FPC","PAR",2,)"
            R"("100 (),Decathlon (),")",
        }));
    // The whole sheet is compared, so order and blank separator rows count too. Neighbouring
    // literals without a comma between them form one row. The event's title and the tenth column
    // can differ: "Mayores-Largo-Final_A" above, "Mayores-Largo---Final_A" in the row.
    EXPECT_EQ(
        lines(kResultsWorkbookCopy),
        QStringList({
            R"(,,"Resultados de Copa Asunción",,,,,,,,)",
            ",,,,,,,,,,",
            R"(,,"Mayores-100--Manual-Final_A",,,,,,,,)",
            R"("01","41",,"09-09-1999","CLU",,"FPC","PAR","11.2","Mayores-100--Manual-Final_A","M")",
            ",,,,,,,,,,",
            R"(,,"Mayores-Largo-Final_A",,,,,,,,)",
            R"("01","12","Gómez, Juan","05-03-1998","CLU","ASU","FPC","PAR","7.45",)"
            R"("Mayores-Largo---Final_A","M")",
            R"("02","7","Benítez, Luis","17-11-2001","CLU",,"FPC","PAR","7.10",)"
            R"("Mayores-Largo---Final_A","M")",
            ",,,,,,,,,,",
            R"(,,"Mayores-Posta 4x100--Electronico-Final_A",,,,,,,,)",
            R"("01","1","/Equipo A",,"CLU","ASU","FPC","PAR","40.10",)"
            R"("Mayores-Posta 4x100--Electronico-Final_A","M")",
            R"("02","2","/Equipo B",,"CLU",,"FPC","PAR","41.00",)"
            R"("Mayores-Posta 4x100--Electronico-Final_A","M")",
            ",,,,,,,,,,",
            R"(,,"Mayores-Decathlon",,,,,,,,)",
            R"(,"30","Acosta, Raúl","02-02-2000","CLU","ASU","FPC","PAR",,"Mayores-Decathlon---","M")",
            ",,,,,,,,,,",
            R"(,,"Mayores-Alto-Final_A",,,,,,,,)",
            R"("01","5","Duarte, Ana","21-06-2002","CLU","ASU","FPC","PAR","1.70",)"
            R"("Mayores-Alto---Final_A","F")",
        }));
    // The template's "Planilla 1" stays beside the first line.
    EXPECT_EQ(
        lines(kTimetableCopy),
        QStringList({
            R"("Fecha","Hora","Prueba","Serie","Sexo","Combinada","Categoria","Planilla","Resultado")",
            R"("01/03/2024","16.00","Largo",,"Varones",,,"Planilla 1",)",
            R"("02/03/2024",,"Alto",,"Mujeres",,,,)",
            R"("01/03/2024","14.30","100",,"Varones",,,,)",
            R"(,,"100",,"Varones",,,,)",
            R"("02/03/2024","9.05","100",,"Varones",,,,)",
            R"("01/03/2024","10.00","100",,"Varones","Decathlon",,,)",
            R"(,,"Decathlon",,,,,,)",
        }));
}
