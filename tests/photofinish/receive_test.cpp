// "Automatico" and "Manual" of the results window on the heat it shows: the search by the
// heat's description in the input folder, the question, a malformed file, the wind box,
// and the cases that read nothing.
#include "PhotoFinishFixture.h"
#include "RoadRaceFile.h"

#include "photofinish/Register.h"
#include "photofinish/ResultFile.h"
#include "photofinish/ResultSearch.h"
#include "platform/db/DataControl.h"
#include "results/FormRes.h"
#include "results/ResultsState.h"
#include "support/AnotherTool.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace photofinish;
using namespace photofinish_fixture;

namespace {

// Commas split the header: the fourth field describes the heat and the fifth is its wind. The two
// blanks before "May" belong to the description. The line break is included so tests can append
// result lines directly; those that compare it with a message strip it first.
const char* const kHeader = "1,1,1,100 Ele Serie_1  May M,+1.8\r\n";

// Opens the results window on heat Serie_1 with an empty temporary folder as the input folder. A
// test writes files there, queues the answers to the coming dialogs, triggers CmdRecAut (search)
// or CmdRecRTF (file chosen by hand), and then compares the messages, the stored rows and the wind
// box. The answers must be queued before the trigger, which runs the whole import.
class ReceiveTest : public PhotoFinishTest {
protected:
    void SetUp() override
    {
        PhotoFinishTest::SetUp();
        fillSmallTournament();
        registerWindows();
        // Built once the commands are registered: a command nothing registered stays off.
        owned = std::make_unique<results::FormRes>();
        window = owned.get();
        ASSERT_TRUE(window->load(smallTournament()));
        choose(window->List_Ser, "Serie_1");
        // Choosing in the list has to move the shared key to this heat. heatRows reads the same
        // key from the database, so a mismatch here would make the later checks look at the wrong
        // rows.
        ASSERT_EQ(results::FormResVars().ClavePru, kSprint + "Serie_1");
        // The command looks at the folder when it is triggered, not when the window loads, so a
        // test can still change or clear it after this set-up.
        shell::FormMen().Entrada = in.path() + "/";
    }
    // A failed ASSERT leaves this helper but not its caller, which would go on with the old
    // selection; hence the key check in SetUp.
    static void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }
    // The file is opened without text translation, so line ends reach the disk exactly as the test
    // gives them. The destructor of f closes it on return, before a command reads it. An existing
    // file of that name is replaced.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(in.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Reads the database rather than the grid, in a fixed order of bibs, as bib|place|mark. A NULL
    // shows as "~", which keeps it apart from an empty text: a runner placed first in 10.10 gives
    // "105|01|10.10", one without a result "105|~|~".
    static QStringList heatRows()
    {
        QStringList all;
        for (const QString bib : {"101", "102", "105"})
            all << bib + "|" +
                       platform::scalar("SELECT ifnull(puesto, '~') || '|' || ifnull(marca, '~') "
                                        "FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                                        "id_pru = ? AND numero = ?",
                                        {kSprint + "Serie_1", bib})
                           ->toString();
        return all;
    }
    // Answers the next question and records its text.
    void answerQuestion(bool accept) { answerNext(accept); }

    // Declared before the window, so it is destroyed after it; the folder and its files go with
    // the fixture.
    QTemporaryDir in;
    std::unique_ptr<results::FormRes> owned;
    // Borrowed from owned, and valid from SetUp until the fixture is destroyed.
    results::FormRes* window = nullptr;
};

// What heatRows gives before an import: place and mark are NULL for all three athletes. Tests of
// refused files compare with it to show that nothing was written.
const QStringList kUntouched{"101|~|~", "102|~|~", "105|~|~"};

} // namespace

TEST_F(ReceiveTest, AutomaticReadsTheFirstFileByNameWhoseHeaderNamesTheHeat)
{
    // This file comes first by name but describes Serie_3, so the search has to go past it.
    // b_serie.LIF is then the first match, its capital extension accepted, and c_serie.lif, which
    // also matches, must be left alone.
    write("a_otra.lif", "1,1,1,100 Ele Serie_3  May M\r\n1,105,4,,,,10.00\r\n");
    write("b_serie.LIF", QByteArray(kHeader) + "1,105,4,,,,10.10\r\n2,102,3,,,,10.20\r\n");
    write("c_serie.lif", QByteArray(kHeader) + "1,101,5,,,,9.99\r\n");
    // Blanks around the description count for nothing; letter case does.
    write("d_campo.lff", "1,1,1,  100 Ele Serie_1  May M  \r\n3,101,5,,,,10.30\r\n");
    write("e_campo.lff", "1,1,1,100 ele Serie_1  May M\r\n1,101,5,,,,10.40\r\n");
    // Two answers, because one trigger asks twice: once for the .lif file found and once for the
    // .lff file.
    answerQuestion(true);
    answerQuestion(true);
    window->CmdRecAut->trigger();
    EXPECT_EQ(messages, QStringList({QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") + kHeader,
                                     QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") +
                                         "1,1,1,  100 Ele Serie_1  May M  "})
                            .replaceInStrings("\r\n", ""));
    // Places are stored with two digits, so 1 becomes "01". Athlete 101 tells the files apart:
    // 10.30 comes from d_campo.lff, while 9.99 would mean that c_serie.lif had been read as well.
    EXPECT_EQ(heatRows(), QStringList({"101|03|10.30", "102|02|10.20", "105|01|10.10"}));
    EXPECT_EQ(results::FormResVars().AuxAutomatico, "NO");
    // The grid shows what was read, and the wind box the header's wind.
    EXPECT_EQ(window->Datos->recordset().value(u"marca").toString(), "10.10");
    EXPECT_EQ(window->Txt[3]->text(), "+1.8");
    EXPECT_EQ(results::FormResVars().ClavePru, kSprint + "Serie_1");
}

TEST_F(ReceiveTest, FileNamesKeepTheirCase)
{
    // The search asks for a kind of file, not a spelled extension, and must return the name as it
    // stands on disk, or opening it would fail where file names are case-sensitive.
    write("Serie1.LIF", kHeader);
    EXPECT_EQ(findResultFile(in.path() + "/", kTrackResults, "100 Ele Serie_1  May M"),
              in.path() + "/Serie1.LIF");
    // The same description finds nothing here, because a .LIF file does not count as field
    // results.
    EXPECT_EQ(findResultFile(in.path() + "/", kFieldResults, "100 Ele Serie_1  May M"),
              std::nullopt);
    // A header of three fields names no heat.
    write("Corta.lif", "1,1,1\r\n");
    // The description sought, "1", equals each of the three fields present, so a search that fell
    // back on another field when the fourth is absent would wrongly find this file.
    EXPECT_EQ(findResultFile(in.path(), kTrackResults, "1"), std::nullopt);
}

TEST_F(ReceiveTest, DecliningTheQuestionReadsNothing)
{
    write("serie.lif", QByteArray(kHeader) + "1,105,4,,,,10.10\r\n");
    answerQuestion(false);
    window->CmdRecAut->trigger();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(heatRows(), kUntouched);
    // The header carries +1.8, so an empty box shows that the wind too waits for the answer.
    EXPECT_TRUE(window->Txt[3]->text().isEmpty());
}

TEST_F(ReceiveTest, NoInputFolderReadsNothingAndSaysSo)
{
    // A file that matches the heat is there, so the cleared folder alone can stop the command.
    write("serie.lif", QByteArray(kHeader) + "1,105,4,,,,10.10\r\n");
    shell::FormMen().Entrada.clear();
    answerNext();
    window->CmdRecAut->trigger();
    EXPECT_EQ(messages,
              QStringList{"Complete La Ubicacion Del Archivo De Entrada Del Finishlynx "
                          "3.0- Parametros.. >> Ubicacion de archivos de Finishlynx 3.0."});
    EXPECT_EQ(heatRows(), kUntouched);
}

TEST_F(ReceiveTest, MalformedFileChangesNothingAndSaysWhy)
{
    const QString path = in.path() + "/malformed.lif";
    write("malformed.lif", fixtureFile("results/malformed.lif"));
    seams.fileAnswers.push_back(path);
    answerNext();
    window->CmdRecRTF->trigger();
    // The refusal is the single message: the file is checked before the question is asked, so the
    // user is not invited to accept data that cannot be read. The path ends the notice.
    EXPECT_EQ(messages, QStringList{"No Se Recibieron Los Datos. Linea 3: el campo 2 tiene mas de "
                                    "4 caracteres. Archivo: " +
                                    path});
    EXPECT_EQ(heatRows(), kUntouched);
}

// The reason is worded in the interface language as the rest of the notice is, its line,
// field and bound put in after the look-up.
TEST_F(ReceiveTest, AMalformedFileIsToldInTheInterfaceLanguage)
{
    const QString path = in.path() + "/malformed.lif";
    write("malformed.lif", fixtureFile("results/malformed.lif"));
    const std::pair<const char*, const char*> notices[] = {
        {"Ingles",
         "The Data Were Not Received. Line 3: field 2 has more than 4 characters. File: "},
        {"Portugues", "Os Dados Não Foram Recebidos. Linha 3: o campo 2 tem mais de 4 caracteres. "
                      "Arquivo: "},
    };
    for (const auto& [language, notice] : notices) {
        shell::mod().Idioma_Actual = language;
        // Messages pile up over the whole test, so they are emptied for each language to compare
        // one notice at a time.
        messages.clear();
        seams.fileAnswers.push_back(path);
        answerNext();
        window->CmdRecRTF->trigger();
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(notice) + path}) << language;
        EXPECT_EQ(heatRows(), kUntouched);
    }
}

// A file another program holds refuses the import: told in the interface language, the heat
// as it was.
TEST_F(ReceiveTest, AFileAnotherProgramHoldsIsToldInTheInterfaceLanguage)
{
    write("serie.lif", QByteArray(kHeader) + "1,105,4,,,,10.10\r\n");
    // Each round needs two answers: yes to the question, then the notice of the failure. The
    // result file itself is readable, so the import gets as far as writing before it fails.
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        messages.clear();
        answerQuestion(true);
        answerNext();
        {
            // It is the database file that is held, not the result file. The inner block releases
            // it before heatRows queries the database and before the next language takes it again.
            testing_support::FileHeldByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            window->CmdRecAut->trigger();
        }
        ASSERT_EQ(messages.size(), 2) << language;
        EXPECT_EQ(messages[1], shell::messageText(QStringLiteral("No se recibieron los datos: %1"),
                                                  {QString::fromUtf8(words)}))
            << language;
        EXPECT_EQ(heatRows(), kUntouched);
    }
}

TEST_F(ReceiveTest, ManualChoiceCancelledOfAnotherExtensionOrGone)
{
    // One answer for each trigger, the empty one standing for a cancelled dialog. None of these
    // files exists, yet the second and third are refused for their extension, so that is checked
    // before existence. Unlike the folder search, the choice by hand does not take the capital
    // .LIF.
    seams.fileAnswers = {"", in.path() + "/serie.LIF", in.path() + "/serie.txt",
                         in.path() + "/gone.lff"};
    for (int i = 0; i < 4; ++i) {
        answerNext();
        window->CmdRecRTF->trigger();
    }
    EXPECT_EQ(messages,
              QStringList({"No Ha Seleccionado Un Archivo", "El Archivo Debe Tener Extension .lif",
                           "El Archivo Debe Tener Extension .lif",
                           "No Se Ha Encontrado El Archivo .LFF"}));
    EXPECT_EQ(seams.fileCaptions.value(0),
              "SELECCIONE EL ARCHIVO DESDE DONDE SE RECIBIRAN LOS DATOS");
}

TEST_F(ReceiveTest, ManualReadsAnyHeaderAndAWindWithoutSignStaysInTheBox)
{
    write("otra.lff", "1,1,1,cualquier prueba,1.2\r\n1,105,4,,,,10.10\r\n");
    seams.fileAnswers.push_back(in.path() + "/otra.lff");
    // The first answer accepts the question and the second closes the wind notice, which comes
    // after it.
    answerQuestion(true);
    answerNext();
    window->CmdRecRTF->trigger();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], "El Viento Del Archivo No Se Guardo: El Viento Debe Tener El + O El - "
                           "O 0 Si No Hubo Viento. Viento: 1.2");
    // A wind that cannot be stored does not undo the import: the mark of 105 is written, the text
    // 1.2 waits in the box for correction, and viento stays NULL in the table.
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|~|~", "105|01|10.10"}));
    EXPECT_EQ(window->Txt[3]->text(), "1.2");
    EXPECT_TRUE(platform::scalar("SELECT viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                                 {kSprint + "Serie_1"})
                    ->isNull());
}

TEST_F(ReceiveTest, HeatWithoutAthletesReadsNothing)
{
    write("serie.lif", "1,1,1,100 Ele Serie_2  May M\r\n1,105,4,,,,10.10\r\n");
    choose(window->List_Ser, "Serie_2");
    // This answer is there to be left over. Serie_2 has no athletes, so both commands must stop
    // before a dialog opens; had "Manual" asked for a file, the queue would be empty at the end.
    seams.fileAnswers.push_back(in.path() + "/serie.lif");
    window->CmdRecAut->trigger();
    window->CmdRecRTF->trigger();
    EXPECT_TRUE(seams.shownWindows.isEmpty());
    EXPECT_EQ(seams.fileAnswers.size(), 1u);
}

TEST_F(ReceiveTest, ManualAsksFirstWhenTheFileDescribesAnotherHeat)
{
    write("serie3.lif", "1,1,1,100 Ele Serie_3  May M,+0.5\r\n1,105,4,,,,10.10\r\n");
    write("serie1.lif", QByteArray(kHeader) + "1,105,4,,,,10.20\r\n");
    // One file for each of the three triggers below: the other heat's file declined, the same file
    // accepted, then the heat's own. The messages are not cleared in between, which is why they
    // are read by position.
    seams.fileAnswers = {in.path() + "/serie3.lif", in.path() + "/serie3.lif",
                         in.path() + "/serie1.lif"};
    const QString other =
        QString::fromUtf8("El Archivo Es De Otra Serie: «100 Ele Serie_3  May M». Serie "
                          "Mostrada: «100 Ele Serie_1  May M». ¿ Desea Recibir Estos Datos ? "
                          "1,1,1,100 Ele Serie_3  May M,+0.5");
    // Declined: nothing is read.
    answerQuestion(false);
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages, QStringList{other});
    EXPECT_EQ(heatRows(), kUntouched);
    // Accepted: read into the heat shown.
    answerQuestion(true);
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages.value(1), other);
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|~|~", "105|01|10.10"}));
    // The heat's own file asks the usual question alone.
    answerQuestion(true);
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages.value(2),
              QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") + QString(kHeader).trimmed());
    // A second import replaces the first: 105 goes from 10.10 to 10.20.
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|~|~", "105|01|10.20"}));
}

// A header names the heat shown when its description is the heat's, letter case ignored
// as keys compare it, accented capitals included; an accent or a blank more is another heat.
TEST(ResultHeader, DescribesTheHeatWhateverItsLetterCase)
{
    const QString relay = QString::fromUtf8("POSTA 4X100 Ele Serie_1  May F");
    const QString walk = QString::fromUtf8("MARCHA ATLÉTICA Ñ Ele Serie_1  May M");
    // The description is held by reference, so relay and walk must outlive the table. In the third
    // header the outer blanks are trimmed and the empty wind field is ignored, leaving a text that
    // differs from relay in letter case alone. "Serie_1 May F", with one blank where the heat has
    // two, does not match.
    const struct {
        const char* header;
        const QString& description;
        bool same;
    } cases[] = {
        {"1,1,1,POSTA 4X100 Ele Serie_1  May F", relay, true},
        {"1,1,1,Posta 4x100 Ele Serie_1  May F,+0.3", relay, true},
        {"1,1,1,  posta 4x100 ELE SERIE_1  MAY f  ,", relay, true},
        {"1,1,1,Marcha Atlética ñ ele serie_1  may m", walk, true},
        {"1,1,1,MARCHA ATLéTICA Ñ Ele Serie_1  May M", walk, true},
        {"1,1,1,MARCHA ATLETICA Ñ Ele Serie_1  May M", walk, false},
        {"1,1,1,MARCHA ATLÉTICA N Ele Serie_1  May M", walk, false},
        {"1,1,1,Posta 4x100 Ele Serie_2  May F", relay, false},
        {"1,1,1,Posta 4x100 Ele Serie_1 May F", relay, false},
        {"1,1,1", relay, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describesHeat(QString::fromUtf8(c.header), c.description), c.same) << c.header;
}

TEST_F(ReceiveTest, ManualTakesAHeaderInOtherLetterCaseForTheHeatShown)
{
    // The question expected below is the usual one, without the warning about another heat. The
    // header also comes back in it as the file spells it, not as the heat does.
    const QByteArray header = "1,1,1,100 ELE serie_1  MAY m,+0.4";
    write("serie1.lif", header + "\r\n1,105,4,,,,10.30\r\n");
    seams.fileAnswers = {in.path() + "/serie1.lif"};
    answerQuestion(true);
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") +
                                    QString::fromLatin1(header)});
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|~|~", "105|01|10.30"}));
}

TEST_F(ReceiveTest, FilesThatWouldLoseAnAthleteAreRefusedAndWriteNothing)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* notice;
    } cases[] = {
        {"repetido.lif",
         QByteArray(kHeader) + "1,105,4,,,,10.10\r\n2,102,3,,,,10.20\r\n"
                               "3,105,5,,,,10.30\r\n",
         "No Se Recibieron Los Datos. Linea 4: el dorsal 105 tambien esta en la linea 2. "
         "Archivo: "},
        {"sin_encabezado.lif", "1,105,4,Perez,Juan,CLA,10.10\r\n2,102,3,Diaz,Bruno,CLB,10.20\r\n",
         "No Se Recibieron Los Datos. Linea 1: el archivo no tiene encabezado. Archivo: "},
    };
    for (const auto& c : cases) {
        messages.clear();
        write(c.name, c.bytes);
        seams.fileAnswers.push_back(in.path() + "/" + c.name);
        answerNext();
        window->CmdRecRTF->trigger();
        EXPECT_EQ(messages, QStringList{c.notice + in.path() + "/" + c.name}) << c.name;
        EXPECT_EQ(heatRows(), kUntouched) << c.name;
        // The first file has a proper header with +1.8, so the box shows that a refused file does
        // not leave its wind behind either.
        EXPECT_TRUE(window->Txt[3]->text().isEmpty()) << c.name;
    }
}

TEST_F(ReceiveTest, CarriageReturnsAloneEndLinesInTheSearchAndTheImport)
{
    // Blank lines past the first line's bound: the search still reads only the header.
    write("serie.lif", QByteArray(kHeader).replace("\r\n", "\r") +
                           "1,105,4,,,,10.10\r2,102,3,,,,10.20\r" + QByteArray(70'000, '\r'));
    answerQuestion(true);
    window->CmdRecAut->trigger();
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("¿ Desea Recibir Estos Datos ? ") +
                                    QString(kHeader).trimmed()});
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|02|10.20", "105|01|10.10"}));
    EXPECT_EQ(window->Txt[3]->text(), "+1.8");
    // With its sign the wind is stored in the event's row as well as shown, unlike the unsigned
    // 1.2 of the earlier test.
    EXPECT_EQ(platform::scalar("SELECT viento FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                               {kSprint + "Serie_1"})
                  ->toString(),
              "+1.8");
}

TEST_F(ReceiveTest, ResultFilesAreReadWithABound)
{
    // The bound itself: a file of exactly its size is read (blank lines fill it)...
    QByteArray full = QByteArray(kHeader) + "1,105,4,,,,10.10\r\n";
    // Blanks pad the last line until the file measures kMaxResultFileBytes exactly; the padding
    // must not be taken for a result.
    full += QByteArray(kMaxResultFileBytes - full.size(), ' ');
    write("a_justo.lif", full);
    // ...one byte more is refused by name, found by the search or chosen by hand.
    write("b_grande.lif", full + "\n");
    // A huge file without a line break costs the search only its first line.
    {
        QFile huge(in.path() + "/0_enorme.lif");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // resize gives the file its 512 MB without the test writing them. The name starts with 0
        // so that the search meets this file before the two others.
        ASSERT_TRUE(huge.resize(qint64(512) << 20));
    }
    EXPECT_EQ(findResultFile(in.path() + "/", kTrackResults, "100 Ele Serie_1  May M"),
              in.path() + "/a_justo.lif");
    answerQuestion(true);
    window->CmdRecAut->trigger();
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|~|~", "105|01|10.10"}));

    // With a_justo.lif gone, b_grande.lif becomes the first file whose header names the heat. The
    // search still finds it by that header, and the size is refused when the file is to be read.
    QFile::remove(in.path() + "/a_justo.lif");
    const QString big = in.path() + "/b_grande.lif";
    const QString refused = "No Se Recibieron Los Datos: El Archivo " + big + " Pasa De 16 MB.";
    seams.fileAnswers.push_back(big);
    messages.clear();
    answerNext();
    window->CmdRecAut->trigger();
    answerNext();
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages, QStringList({refused, refused}));
    // These are the rows of the earlier import, which the two refusals must leave in place.
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|~|~", "105|01|10.10"}));
}

TEST_F(ReceiveTest, TheLargestRoadRaceIsReadAndOneRunnerMoreIsRefusedByName)
{
    // The heat's runners among the largest field a file may hold...
    const QByteArray ours = QByteArray(kHeader) + "1,105,4,,,,10.10\r\n2,102,3,,,,10.20\r\n";
    // The two runners in ours and the kMaxResultLines - 2 added make exactly the bound; past.lif
    // has three of the heat's runners before the same number and so exceeds it by one.
    write("largest.lif", ours + photofinish_fixture::roadRaceFile(kMaxResultLines - 2, {}));
    // ...and among one runner more: nothing of it is written.
    write("past.lif", ours + "3,101,5,,,,10.30\r\n" +
                          photofinish_fixture::roadRaceFile(kMaxResultLines - 2, {}));
    const QString past = in.path() + "/past.lif";
    // The refused file goes first, while the heat is still empty, so a partial write would show
    // against kUntouched.
    seams.fileAnswers.push_back(past);
    answerNext();
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages, QStringList{"No Se Recibieron Los Datos: El Archivo " + past +
                                    QString::fromUtf8(" Tiene Más De 50000 Atletas.")});
    EXPECT_EQ(heatRows(), kUntouched);

    seams.fileAnswers.push_back(in.path() + "/largest.lif");
    answerQuestion(true);
    window->CmdRecRTF->trigger();
    EXPECT_EQ(messages.size(), 2);
    // 101 is in past.lif but not in largest.lif, so its empty place also confirms that nothing was
    // kept from the refused file.
    EXPECT_EQ(heatRows(), QStringList({"101|~|~", "102|02|10.20", "105|01|10.10"}));
}

namespace {

// The results grid after a result file is read and after "Recargar", for a sprint heat and
// for a road race of a road-race tournament ("[Marathon]"), whose grid holds the race's
// entries of every class and only filters them again when another class is chosen.
class GridAfterWritesTest : public PhotoFinishTest {
protected:
    // The windows are registered before a test builds its own FormRes, as its commands would
    // otherwise be off. No tournament is filled here because the two tests need different ones.
    void SetUp() override
    {
        PhotoFinishTest::SetUp();
        registerWindows();
    }
    // Place, bib and mark of each row the grid shows, in its order.
    static QStringList shownRows(const results::FormRes& w)
    {
        // Rows are read by index through a const reference, which leaves the grid's current row
        // where the import put it for the check that follows. A NULL comes out as empty text: an
        // entry without a result is "|13|".
        const platform::Recordset& rs = w.Datos->recordset();
        QStringList all;
        for (int row = 0; row < rs.RecordCount(); ++row) {
            QStringList values;
            for (const char16_t* field : {u"puesto", u"numero", u"marca"})
                values << rs.valueAt(row, rs.fieldIndex(field)).toString();
            all << values.join(u'|');
        }
        return all;
    }
    // The file `lines` read into the heat shown by "Manual"; then a change another path
    // writes (`sql`) and "Recargar".
    void readThenReload(results::FormRes& w, const QByteArray& lines,
                        const QStringList& afterImport, const QString& sql,
                        const QStringList& afterReload)
    {
        QFile f(in.path() + "/heat.lif");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // "any heat" does not describe the heat shown, so the one question is the one for another
        // heat, and it is accepted. The wind field is empty and must not cause a second message.
        f.write("1,1,1,any heat,\r\n" + lines);
        // f lives until the end of the function, so it has to be closed here for the command to
        // find the bytes on disk.
        f.close();
        seams.fileAnswers.push_back(f.fileName());
        answerNext(true);
        w.CmdRecRTF->trigger();
        EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
        EXPECT_EQ(shownRows(w), afterImport) << "at once, without choosing another event";
        EXPECT_EQ(w.Datos->recordset().currentRow(), 0);
        // This write goes round the window, so the grid can learn of it only by querying again,
        // which is what the reload has to prove.
        exec(sql);
        w.CmdRelo->trigger();
        EXPECT_EQ(shownRows(w), afterReload);
        EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    }

    QTemporaryDir in;
};

// The key the window must arrive at for the event listed in Pruebas. The list has it in capitals
// and without the leading T or the closing Final_A.
const QString kRoadRace = "T-M-General-M-10 kms Marathon-Electronico-Final_A";

} // namespace

TEST_F(GridAfterWritesTest, ARoadRacesGridShowsTheFileAtOnceAndRecargarReadsAfresh)
{
    for (const auto& [id, name] :
         {std::pair{"R1", "Rosa Paz"}, {"R2", "Raul Gil"}, {"R3", "Remo Sol"}})
        athlete(id, name);
    event("marathon", kRoadRace, "10 kms Marathon", {"Electronico"}, "crono");
    entry("marathon_tor_atl", kRoadRace, "R1", "11", {"CLA", "ASA", "FPA", "ARG"}, "001", "40.10");
    entry("marathon_tor_atl", kRoadRace, "R2", "12", {"CLB", "ASB", "FPB", "ARG"}, "002", "40.20");
    entry("marathon_tor_atl", kRoadRace, "R3", "13", {"CLC", "ASC", "FPC", "ARG"});
    // The class is kept in this column, and the race is listed under General; the test later moves
    // to another class and back to it.
    exec("UPDATE marathon_tor_atl SET observacion = 'General'");
    tournaments::Tournament t = smallTournament();
    t.mayores = false;
    t.otr = true;
    t.Pruebas = "M-GENERAL-M-10 KMS MARATHON-ELECTRONICO-\r\n";
    results::FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(results::FormResVars().ClavePru, kRoadRace);
    // The entry without a place is sorted after the placed ones. The file read below gives it
    // 39:50, stored as 39.50, and first place, so all three rows have to change position.
    ASSERT_EQ(shownRows(w), QStringList({"001|11|40.10", "002|12|40.20", "|13|"}));
    // Another class and back: the race's rows are only filtered again.
    w.list_Cat->setCurrentIndex(w.list_Cat->findText("M-Especial"));
    w.list_Cat->setCurrentIndex(w.list_Cat->findText("M-General"));
    ASSERT_EQ(shell::FormMen().AuxTabla, "Marathon");

    // The file turns the order round; three digits, as "Orden y puesto" writes them here.
    readThenReload(w, "1,13,,,,,39:50\r\n2,12,,,,,40:00\r\n3,11,,,,,40:30\r\n",
                   {"001|13|39.50", "002|12|40.00", "003|11|40.30"},
                   "UPDATE marathon_tor_atl SET marca = '39.40', puesto = '001' WHERE numero = "
                   "'11'",
                   {"001|11|39.40", "001|13|39.50", "002|12|40.00"});
}

TEST_F(GridAfterWritesTest, ASprintHeatsGridShowsTheFileAtOnceAndRecargarReadsAfresh)
{
    fillSmallTournament();
    results::FormRes w;
    ASSERT_TRUE(w.load(smallTournament()));
    w.List_Ser->setCurrentIndex(w.List_Ser->findText("Serie_1"));
    ASSERT_EQ(results::FormResVars().ClavePru, kSprint + "Serie_1");
    // The import sorts the grid 105, 102, 101. The update then moves 105 from place 01 to 04, and
    // the reload must put it last: the order follows the stored places, not the order in which the
    // file was read.
    readThenReload(w, "1,105,4,,,,10.10\r\n2,102,3,,,,10.20\r\n3,101,5,,,,10.30\r\n",
                   {"01|105|10.10", "02|102|10.20", "03|101|10.30"},
                   "UPDATE velocidad_medio_fondo_fondo_tor_atl SET puesto = '04' WHERE numero = "
                   "'105'",
                   {"02|102|10.20", "03|101|10.30", "04|105|10.10"});
}
