// The translation file, the title casing of shown texts and the translated twin lists.
#include "platform/workbook/ReadMessages.h"
#include "platform/workbook/WorkbookDialogs.h"
#include "platform/workbook/WorkbookReader.h"
#include "shell/FormMenState.h"
#include "shell/MessageCase.h"
#include "shell/ModuleState.h"
#include "shell/Register.h"
#include "shell/Translation.h"
#include "shell/TranslationIndex.h"
#include "shell/TwinLists.h"

#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace shell;

namespace {

// Drives the look-ups in both directions, the casing of messages and the twin combo boxes with
// small translation files written for each case. A text goes from its Spanish key to the column of
// the current language, or back; the file in the base folder is asked first and the shipped one
// after it. State runs through the shared mod() object: the fixture points its base folder at a
// temporary directory, and a test sets the language there before looking anything up. The plain
// casing and index tests need no folder, so they run without the fixture.
class TranslationTest : public ::testing::Test {
protected:
    // The module and form states outlive a test, so both are put back to their defaults here. The
    // slash at the end matters: file paths are made by appending the name straight to the base
    // folder.
    void SetUp() override
    {
        mod() = ModuleState();
        mod().Ruta_Base = dir.path() + "/";
        resetFormMen();
    }
    // WriteOnly truncates, so a call replaces the whole file, and the QFile closes on return,
    // which puts the bytes on disk before the next look-up. A failed assertion leaves only this
    // helper; the calling test goes on.
    void writeFile(const QByteArray& bytes)
    {
        QFile f(mod().Ruta_Base + "Idioma.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(TranslationTest, LooksUpTheFirstLineWithATextForTheLanguage)
{
    // The first line has the key but only blank fields, so the search passes on to the second,
    // whose key matches once trimmed and compared without case. That gives "Tournaments"; "Second"
    // on the third line is not reached.
    writeFile("Torneos, , ,\r\n"
              "  torneos ,Tournaments, Torneios2 ,Torneios\r\n"
              "Torneos,Second,,\r\n"
              "Salir, Exit ,,Sair\r\n"
              "a,b\r\n"
              "Atletas,Athletes\r\n");
    mod().Idioma_Actual = "  ingles ";
    mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(Rut_Traducir_Texto("  TORNEOS "), "Tournaments");
    EXPECT_EQ(mod().Texto_Trad, "Tournaments");
    EXPECT_EQ(Rut_Traducir_Texto("Atletas"), "Athletes");
    EXPECT_EQ(Rut_Traducir_Texto("Sin entrada"), "Sin entrada");
    EXPECT_EQ(Rut_Traducir_Texto("   "), "   ");
    // The reverse look-up searches the column of the current language and returns the key of the
    // line, spelt as in the file and trimmed. Hence "torneios" gives "torneos" further down, from
    // the second line, and not "Torneos".
    EXPECT_EQ(Rut_Traducir_Esp("EXIT"), "Salir");

    mod().Idioma_Actual = "Portugues";
    EXPECT_EQ(Rut_Traducir_Texto("salir"), "Sair");
    EXPECT_EQ(Rut_Traducir_Texto("Atletas"), "Atletas") << "a line too short never matches";
    EXPECT_EQ(Rut_Traducir_Esp("torneios"), "torneos");

    mod().Idioma_Actual = QString::fromUtf8("Español2");
    EXPECT_EQ(Rut_Traducir_Texto("Torneos"), "Torneios2");

    mod().Idioma_Actual = QString::fromUtf8("Español");
    EXPECT_EQ(Rut_Traducir_Texto("TORNEOS"), "TORNEOS") << "as the program writes it";
    EXPECT_EQ(Rut_Traducir_Esp("torneos"), "torneos");

    mod().Idioma_Actual = "Klingon"; // keeps the column of the previous call
    EXPECT_EQ(Rut_Traducir_Texto("salir"), "salir");
    Rut_Col_Idioma("x");
    // Column 2 counts from zero: it is the third field, the one read for the second Spanish
    // variant. A language name that is not recognised leaves the number alone.
    EXPECT_EQ(mod().Col_Idioma, 2);
}

TEST_F(TranslationTest, Windows1252FileAndMissingFile)
{
    mod().Idioma_Actual = "Ingles";
    // Nothing has been written to the base folder yet, so only the shipped file can give this
    // answer.
    EXPECT_EQ(Rut_Traducir_Texto("Contraseña"), "Password") << "the shipped file answers";
    EXPECT_EQ(Rut_Traducir_Texto("Sin entrada"), "Sin entrada");
    // The literal is split after \xF1 because a hex escape takes in every hex digit that follows,
    // and the "a" is one. A lone F1 byte is not valid UTF-8; it has to be read as Windows-1252 to
    // become the "ñ" that the look-ups below expect.
    writeFile("Contrase\xF1"
              "a,Key word\r\nA\xF1o,Year of birth\r\n");
    EXPECT_EQ(Rut_Traducir_Texto(QString::fromUtf8("CONTRASEÑA")), "Key word");
    EXPECT_EQ(Rut_Traducir_Esp("year of birth"), QString::fromUtf8("Año"));
}

// An installation's own file, copied there by an older version and edited by its user:
// its lines win, the shipped file answers every text it lacks, in both directions, and
// nothing is written to it.
TEST_F(TranslationTest, TheShippedFileAnswersWhatTheBaseFoldersOldFileLacks)
{
    // One line is complete and one has its key but empty translations, while the password text has
    // no line at all. These are the three cases told apart below: the user's text wins, an empty
    // field falls through, and so does an absent key.
    const QByteArray old = "Torneos,Meetings,Torneos,Encontros\r\n"
                           "Atletas,,Atletas,\r\n";
    writeFile(old);
    for (const auto& [language, meetings, athletes, password] :
         {std::tuple{"Ingles", "Meetings", "Athletes", "Password"},
          std::tuple{"Portugues", "Encontros", "Atletas", "Senha"}}) {
        SCOPED_TRACE(language);
        mod().Idioma_Actual = language;
        EXPECT_EQ(Rut_Traducir_Texto("Torneos"), meetings) << "the user's line";
        EXPECT_EQ(Rut_Traducir_Texto("Atletas"), athletes) << "an empty field: the shipped line";
        EXPECT_EQ(Rut_Traducir_Texto(QString::fromUtf8("Contraseña")), password) << "no line";
        EXPECT_EQ(Rut_Traducir_Esp(meetings), "Torneos");
        EXPECT_EQ(Rut_Traducir_Esp(password), QString::fromUtf8("Contraseña"));
        // The template is not in the old file either, so it comes from the shipped one before the
        // values go in. The path keeps its letters.
        EXPECT_EQ(Rut_Traducir_Con("Fila %1: %2", {"4", "C:/Datos/X.xls"}),
                  QString(language) == "Ingles" ? "Row 4: C:/Datos/X.xls"
                                                : "Linha 4: C:/Datos/X.xls");
    }
    QFile file(mod().Ruta_Base + "Idioma.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old) << "the user's file is never written";
}

// In Spanish a text shows as the program writes it, whatever the file's spelling: one
// line serves a heading in capitals and a label in small letters; the second Spanish
// column still reads its own field.
TEST_F(TranslationTest, InSpanishATextShowsAsTheProgramWritesIt)
{
    // The four fields spell the text differently, so the result tells which one was read: the
    // plain Spanish setting returns the caller's own spelling, the second variant returns the
    // third field.
    writeFile("PAIS:,COUNTRY:,País:,PAÍS:\r\n");
    mod().Idioma_Actual = QString::fromUtf8("Español");
    EXPECT_EQ(Rut_Traducir_Texto("Pais:"), "Pais:");
    EXPECT_EQ(Rut_Traducir_Texto("PAIS:"), "PAIS:");
    EXPECT_EQ(messageText("No Se Pudo Leer %1", {"C:/x.XLS"}), "No Se Pudo Leer C:/x.XLS");
    mod().Idioma_Actual = QString::fromUtf8("Español2");
    EXPECT_EQ(Rut_Traducir_Texto("Pais:"), QString::fromUtf8("País:"));
    mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(Rut_Traducir_Texto("Pais:"), "COUNTRY:");
}

TEST(TitleCase, OnlyTheBlankStartsAWord)
{
    // A hyphen, apostrophe, bracket, tab or line break does not start a word, so the letter after
    // it becomes small. Blanks at the very front are a case of their own: " NORTE" gives " norte",
    // while the double blank inside "dos  blancos" still leads to a capital.
    const std::pair<const char*, const char*> cases[] = {
        {"REALIZANDO COPIAS DE SEGURIDAD", "Realizando Copias De Seguridad"},
        {"¿ Desea Generar la copia de seguridad ?", "¿ Desea Generar La Copia De Seguridad ?"},
        {"¿ Desea buscar(1) y Reemplazar(2) ?", "¿ Desea Buscar(1) Y Reemplazar(2) ?"},
        {"REPARANDO JUAN-PEREZ", "Reparando Juan-perez"},
        {"dos  blancos", "Dos  Blancos"},
        {"línea\nsegunda", "Línea\nsegunda"},
        {"ñandú ÁRBOL", "Ñandú Árbol"},
        {"ESCUELA DE ATLETISMO", "Escuela De Atletismo"},
        {"ÁREA TÉCNICA", "Área Técnica"},
        {"NORTE-SUR", "Norte-sur"},
        {"L'ESCALA", "L'escala"},
        {"PISTA (SUR)", "Pista (sur)"},
        {"CALLE 9DE JULIO", "Calle 9de Julio"},
        {"TAB\tTAB", "Tab\ttab"},
        {" NORTE", " norte"},
        {"JUAN.PEREZ@CLUB.ORG", "Juan.perez@club.org"},
        {"x", "X"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(titleCase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Messages and the status line: units, codes and words written with capitals inside keep
// their letters through the casing; every other word is title-cased as before.
TEST(MessageCase, UnitsAndCodesKeepTheirLetters)
{
    // A unit is known by what stands before it: "600 mts" and "%2 MB" keep their letters after a
    // number or a marker, but "mb" alone becomes "Mb". Words with inner capitals, such as DNF,
    // stay as they are in mixed text. In a text all in capitals that sign means nothing, so
    // "COPIAS" is title-cased while "DNF" and the "MB" after 512 remain.
    const std::pair<const char*, const char*> cases[] = {
        {"El archivo %1 pasa del límite de %2 MB de un archivo recibido.",
         "El Archivo %1 Pasa Del Límite De %2 MB De Un Archivo Recibido."},
        {"The file %1 is over the limit of %2 MB", "The File %1 Is Over The Limit Of %2 MB"},
        {"Copia de 512 Mb en 3 GB", "Copia De 512 Mb En 3 GB"},
        {"Asignar desde 600 mts", "Asignar Desde 600 mts"},
        {"Carrera Montaña 2.4 km y 10 kms", "Carrera Montaña 2.4 km Y 10 kms"},
        {"Ruta 10K en 20Km", "Ruta 10K En 20Km"},
        {"la marca DNF no tiene valor, ni DQ", "La Marca DNF No Tiene Valor, Ni DQ"},
        {"No se ha encontrado el archivo .LIF", "No Se Ha Encontrado El Archivo .LIF"},
        {"la dirección IP del Servidor", "La Dirección IP Del Servidor"},
        {"La altura %1 no corresponde al formato X.XX",
         "La Altura %1 No Corresponde Al Formato X.XX"},
        {"La Sigla-Lugar ingresada", "La Sigla-Lugar Ingresada"},
        {"apellido Y/O nombre", "Apellido Y/O Nombre"},
        {"SQLite format 3", "SQLite Format 3"},
        // A word after a number that is no unit is a word.
        {"Serie 2 de 3 a las 10 m", "Serie 2 De 3 A Las 10 m"},
        // A text all in capitals is a heading: title-cased but for its units and codes.
        {"REALIZANDO COPIAS DE SEGURIDAD . . . %1 %", "Realizando Copias De Seguridad . . . %1 %"},
        {"ARCHIVO DE 512 MB CON DNF", "Archivo De 512 MB Con DNF"},
        {"REPARANDO %1 (%2 DE %3)", "Reparando %1 (%2 De %3)"},
        {"¿ Desea Generar la copia de seguridad ?", "¿ Desea Generar La Copia De Seguridad ?"},
        {"mb", "Mb"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(messageCase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
        // The expected text goes in as input: casing a finished message again must change nothing,
        // so a text that passes through twice comes out the same.
        EXPECT_EQ(messageCase(QString::fromUtf8(out)), QString::fromUtf8(out)) << "twice: " << out;
    }
}

TEST_F(TranslationTest, AMessageKeepsItsUnitInEveryLanguage)
{
    // The adjacent literals form one line of four fields, the third of them empty. A comma
    // separates fields, so the texts themselves contain none.
    writeFile(QString::fromUtf8(
                  "El archivo %1 pasa del límite de %2 MB de un archivo recibido.,The file %1 is "
                  "over the limit of %2 MB for a received file.,,O arquivo %1 passa do limite de "
                  "%2 MB de um arquivo recebido.\r\n")
                  .toUtf8());
    const std::pair<const char*, const char*> shown[] = {
        {"Español", "El Archivo C:/r/envio.db Pasa Del Límite De 512 MB De Un Archivo Recibido."},
        {"Ingles", "The File C:/r/envio.db Is Over The Limit Of 512 MB For A Received File."},
        {"Portugues", "O Arquivo C:/r/envio.db Passa Do Limite De 512 MB De Um Arquivo Recebido."},
    };
    for (const auto& [language, text] : shown) {
        mod().Idioma_Actual = QString::fromUtf8(language);
        // The unit is cased while the template still reads "%2 MB", so the marker has to count as
        // a number. "512" and the path replace the markers afterwards, which is why "envio.db"
        // keeps its small letters.
        EXPECT_EQ(messageText(QString::fromUtf8("El archivo %1 pasa del límite de %2 MB de un "
                                                "archivo recibido."),
                              {"C:/r/envio.db", "512"}),
                  QString::fromUtf8(text))
            << language;
    }
}

TEST_F(TranslationTest, TwinListsHoldTheTranslationsInTheSameOrder)
{
    writeFile("Mayores,Seniors\r\nManual,Hand\r\nElectronico,Electronic\r\n");
    QComboBox list, twin;
    int reloads = 0;
    // Counts only the index changes that arrive while the form state reads "VISTXT", the condition
    // under which a selection would reload.
    QObject::connect(&list, &QComboBox::currentIndexChanged, [&] {
        if (FormMen().AuxVisTxt == "VISTXT")
            ++reloads;
    });

    // The blanks and the small letters are deliberate input: the language name must still be taken
    // as Spanish, for which the twin stays empty.
    mod().Idioma_Actual = QString::fromUtf8(" español ");
    list.addItem("Mayores");
    Rut_Trad_Cat(list, twin);
    EXPECT_EQ(twin.count(), 0);

    mod().Idioma_Actual = "Ingles";
    // Set only after the first item is in. Adding an item to an empty combo box moves its index
    // from -1 to 0, which would count as a reload; adding a second one leaves the index where it
    // is.
    FormMen().AuxVisTxt = "VISTXT";
    list.addItem("Sub 23");
    Rut_Trad_Cat(list, twin);
    // The twin gets only the newest entry. "Mayores", added while the language was Spanish, is not
    // made up for, so "Sub 23" is at 0 here and at 1 in the list.
    EXPECT_EQ(twin.itemText(0), "Sub 23") << "no entry: the Spanish text";
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(reloads, 0) << "the selection made while filling reloads nothing";
    EXPECT_EQ(FormMen().AuxVisTxt, "VISTXT");

    QComboBox crono, cronoTwin;
    for (const char* t : {"Electronico", "Manual"}) {
        crono.addItem(t);
        // Called after each addItem, since a call carries over just the entry added last. Two
        // rounds give two twins, and the last one, "Hand", ends up selected.
        Rut_Trad_Crono(crono, cronoTwin);
    }
    EXPECT_EQ(cronoTwin.count(), 2);
    EXPECT_EQ(cronoTwin.currentText(), "Hand");

    QComboBox events, eventsTwin;
    // Here both boxes are filled in one call and the positions agree: index 2 is "Otra" in either,
    // kept in Spanish because the file has no line for it.
    fillTwinLists(events, eventsTwin, {"Mayores", "Manual", "Otra"});
    ASSERT_EQ(eventsTwin.count(), 3);
    EXPECT_EQ(eventsTwin.itemText(0), "Seniors");
    EXPECT_EQ(eventsTwin.itemText(2), "Otra");
    EXPECT_EQ(events.itemText(1), "Manual");
}

TEST(TranslationIndexTest, AnswersAsReadingTheLinesFromTheFirst)
{
    // The lines collect the awkward shapes: blank fields, repeated keys, one translation shared by
    // two keys, a line too short, an empty line, an empty key, a fifth field and two keys that
    // differ only by an accent.
    const QString file = QString::fromUtf8("Torneos, , ,\r\n"
                                           "  torneos ,Tournaments, Torneios2 ,Torneios\r\n"
                                           "Torneos,Second,,Segundo\r\n"
                                           "Salir, Exit ,,Sair\r\n"
                                           "Partir,Exit,,Partir\r\n"
                                           "a,b\r\n"
                                           "\r\n"
                                           ",Empty key,,\r\n"
                                           "Serie,Heat,,Série\r\n"
                                           "Series,Heats,,Série\r\n"
                                           "Atletas,Athletes,x,y,z\r\n"
                                           "Año,Year,,Ano\r\n"
                                           "ano,Anus,,\r\n");
    const QList<QStringList> entries = translationEntries(file);
    const TranslationIndex index(entries);
    // Every field of every line is tried as a probe, in capitals and as written, whether it is a
    // key or a translation. The extra probes cover a text with no line, an empty one and one with
    // a comma.
    QStringList probes;
    for (const QStringList& fields : entries)
        for (const QString& f : fields)
            probes << f.toUpper() << f;
    probes << "SIN ENTRADA"
           << "Z"
           << ""
           << "TORNEOS, SALIR";
    // The bounds go one step outside the columns on each side, so the index must agree with the
    // plain scan on invalid column numbers too.
    for (int col = -1; col <= TranslationIndex::kColumns; ++col)
        for (const QString& probe : probes) {
            // The scan through the lines serves as the reference, and its last argument picks the
            // direction: false goes from key to language, true from language to key.
            EXPECT_EQ(index.toLanguage(probe, col), scanTranslation(entries, probe, col, false))
                << qPrintable(probe) << " col " << col;
            EXPECT_EQ(index.toSpanish(probe, col), scanTranslation(entries, probe, col, true))
                << qPrintable(probe) << " col " << col;
        }
    EXPECT_EQ(index.toLanguage("TORNEOS", 1), "Tournaments");
    // The first "Torneos" line is blank in this column, so the second answers; "Segundo" on the
    // third is not reached.
    EXPECT_EQ(index.toLanguage("TORNEOS", 3), "Torneios");
    EXPECT_EQ(index.toSpanish("EXIT", 1), "Salir") << "the first line holding the text";
    EXPECT_EQ(index.toSpanish(QString::fromUtf8("SÉRIE"), 3), "Serie");
    EXPECT_EQ(index.toLanguage("ANO", 1), "Anus") << "accents count";
    EXPECT_FALSE(index.toLanguage("Z", 3)) << "fields after the fourth are no language";
}

// A file dialog's filter is looked up entry by entry, the names in brackets as the file
// writes them; the platform's own filters (the workbooks') through the look-up the program
// installs. The shipped file answers each in both languages.
TEST_F(TranslationTest, FileDialogFiltersReadInTheDesksLanguage)
{
    const struct {
        const char* language;
        const char* reports;
        const char* workbooks;
        const char* written;
    } desks[] = {
        {"Español", "Archivos RTF (*.RTF *.rtf);;Todos los archivos (*)",
         "Todos los archivos XLS (*.xlsx *.xls *.XLSX *.XLS)",
         "Todos los archivos XLSX (*.xlsx *.XLSX)"},
        {"Ingles", "RTF files (*.RTF *.rtf);;All files (*)",
         "All XLS files (*.xlsx *.xls *.XLSX *.XLS)", "All XLSX files (*.xlsx *.XLSX)"},
        {"Portugues", "Arquivos RTF (*.RTF *.rtf);;Todos os arquivos (*)",
         "Todos os arquivos XLS (*.xlsx *.xls *.XLSX *.XLS)",
         "Todos os arquivos XLSX (*.xlsx *.XLSX)"},
    };
    // No file is written to the base folder, so the shipped one has to supply the English and
    // Portuguese texts. The patterns in brackets must come out the same in all three languages, as
    // the dialog matches file names by them.
    for (const auto& desk : desks) {
        SCOPED_TRACE(desk.language);
        mod().Idioma_Actual = QString::fromUtf8(desk.language);
        EXPECT_EQ(fileFilter({"Archivos RTF (*.RTF *.rtf)", "Todos los archivos (*)"}),
                  desk.reports);
        // The workbook filters take no language argument; they follow the current language set
        // above.
        EXPECT_EQ(platform::workbook::readFilter(), desk.workbooks);
        EXPECT_EQ(platform::workbook::writeFilter(), desk.written);
    }
}

TEST_F(TranslationTest, AnEditOfTheFileTakesEffectAtTheNextLookUp)
{
    mod().Idioma_Actual = "Ingles";
    writeFile("Salir,Exit,,Sair\r\n");
    EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Exit");
    writeFile("Salir,Quit the program,,Sair\r\n");
    EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Quit the program");
    // The reverse direction must follow the edit as well, not only the forward one.
    EXPECT_EQ(Rut_Traducir_Esp("quit the program"), "Salir");
    QFile::remove(mod().Ruta_Base + "Idioma.txt");
    // With the file gone, neither of its two English texts may linger from the earlier look-ups.
    EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Salir");
}

TEST_F(TranslationTest, InsideAScopeTheFileIsCheckedOnceAndAnEditCountsFromTheNextScope)
{
    mod().Idioma_Actual = "Ingles";
    writeFile("Salir,Exit,,Sair\r\n");
    {
        // Opening a scope does not read the file. The edit on the next line therefore still
        // counts, because the check comes with the first look-up.
        const TranslationScope run;
        writeFile("Salir,Quit now,,Sair\r\n");
        EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Quit now") << "the first look-up checks the file";
        writeFile("Salir,Leave the program,,Sair\r\n");
        {
            const TranslationScope nested;
            EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Quit now") << "an inner scope checks nothing";
        }
        // The end of the inner scope must not end the outer one's hold on the file: the third
        // version is on disk by now, yet the second still answers.
        EXPECT_EQ(Rut_Traducir_Esp("quit now"), "Salir");
    }
    EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Leave the program");
    {
        const TranslationScope run;
        EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Leave the program");
        QFile::remove(mod().Ruta_Base + "Idioma.txt");
        // The file was checked by the look-up before its removal, so its lines go on answering
        // within this scope.
        EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Leave the program");
        // Another base folder is another file: it is read at once.
        QTemporaryDir other;
        // The second folder is deleted at the end of this block, so the base folder has to be set
        // back before then.
        mod().Ruta_Base = other.path() + "/";
        writeFile("Salir,Go,,Sair\r\n");
        EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Go");
        // Going back is a change of file again and forces a new check, even in the same scope.
        // That is why the removal shows now, though the scope still answered from this file a few
        // lines earlier.
        mod().Ruta_Base = dir.path() + "/";
        EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Salir") << "the removed file";
    }
    EXPECT_EQ(Rut_Traducir_Texto("Salir"), "Salir");
}

TEST_F(TranslationTest, AMessageWithValuesIsLookedUpByItsKeyAndKeepsTheValuesAsTheyAre)
{
    writeFile("No Se Pudo Leer El Libro %1 (Fila %2),Could Not Read Workbook %1 (Row %2),,"
              "Nao Foi Possivel Ler O Livro %1 (Linha %2)\r\n");
    // The path holds a "%2" of its own. Filling the markers one after another would put the 4 into
    // the path; a single pass leaves it alone.
    const QStringList values{"/home/Ana/Inscripciones %2.XLS", "4"};
    mod().Idioma_Actual = "Ingles";
    // The look-up ignores case, so the small-letter key finds its line. The casing then turns
    // "(Row" into "(row", as a bracket does not start a word; the call below, which does no
    // casing, keeps "(Row 4)".
    EXPECT_EQ(messageText("no se pudo leer el libro %1 (fila %2)", values),
              "Could Not Read Workbook /home/Ana/Inscripciones %2.XLS (row 4)")
        << "the values go in after the look-up and the casing, in one pass";
    EXPECT_EQ(Rut_Traducir_Con("No Se Pudo Leer El Libro %1 (Fila %2)", values),
              "Could Not Read Workbook /home/Ana/Inscripciones %2.XLS (Row 4)");
    mod().Idioma_Actual = "Portugues";
    EXPECT_EQ(messageText("No se pudo leer el libro %1 (fila %2)", values),
              "Nao Foi Possivel Ler O Livro /home/Ana/Inscripciones %2.XLS (linha 4)");
    mod().Idioma_Actual = QString::fromUtf8("Español");
    EXPECT_EQ(messageText("No se pudo leer el libro %1 (fila %2)", values),
              "No Se Pudo Leer El Libro /home/Ana/Inscripciones %2.XLS (fila 4)");

    EXPECT_EQ(filled("%1 de %2, %3 y 100%", {"1", "2"}), "1 de 2, %3 y 100%")
        << "a marker without its value and a bare percent stay";
    // The marker is read with both digits: %10 is the tenth value, "j", and not %1 followed by a
    // zero, which would give "a0-a".
    EXPECT_EQ(filled("%10-%1", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}), "j-a");
}

TEST_F(TranslationTest, AWorkbookRefusalIsShownAsEveryMessageWithThePathAsSpelt)
{
    writeFile("No se ha encontrado el archivo %1.,File %1 was not found.,,"
              "O arquivo %1 n\xc3\xa3o foi encontrado.\r\n");
    registerWindows();
    // The temporary folder is new, so this workbook does not exist and the read must be refused.
    // The small "de" and the capital ending show whether the casing touched the path.
    const QString path = dir.path() + "/Inscripciones de Ana.XLSX";
    QString error;
    mod().Idioma_Actual = "Ingles";
    EXPECT_FALSE(platform::workbook::readWorkbook(path, &error));
    // The template is title-cased and the path is not. The path appears with the platform's own
    // separators, hence the conversion in the expected text.
    EXPECT_EQ(error, "File " + QDir::toNativeSeparators(path) + " Was Not Found.");
    mod().Idioma_Actual = QString::fromUtf8("Español");
    EXPECT_FALSE(platform::workbook::readWorkbook(path, &error));
    EXPECT_EQ(error, "No Se Ha Encontrado El Archivo " + QDir::toNativeSeparators(path) + ".");
}

TEST_F(TranslationTest, AMenuCaptionReadBackWithItsAltLetterIsLookedUpWithoutIt)
{
    // The second key has an ampersand of its own, to tell a literal one from the marker of the Alt
    // letter.
    writeFile("Agregar,Add,,Adicionar\r\nR&D,Research,,Pesquisa\r\n");
    mod().Idioma_Actual = "Ingles";
    EXPECT_EQ(Rut_Traducir_Texto("&Agregar"), "Add");
    EXPECT_EQ(Rut_Traducir_Esp("&Add"), "Agregar");
    // The marker may stand before any letter of the caption, not only the first.
    EXPECT_EQ(Rut_Traducir_Esp("Ad&d"), "Agregar");
    EXPECT_EQ(Rut_Traducir_Esp("&Missing"), "&Missing") << "no line: the text as it stands";
    // In a caption "&&" stands for one literal ampersand, so "R&&D" is looked up as "R&D".
    // Dropping both would search for "RD" and find no line.
    EXPECT_EQ(Rut_Traducir_Texto("R&&D"), "Research") << "a doubled marker is the text's own";
}
