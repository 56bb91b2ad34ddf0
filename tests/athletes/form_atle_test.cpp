// The athletes window driven headless: opening from the main menu, searching and moving,
// adding and saving, key changes, duplicates, deletion, merge, field input and photos.
#include "AthletesFixture.h"
#include "athletes/AthletePhotos.h"
#include "athletes/AthleteSearch.h"
#include "athletes/FormAmp.h"
#include "platform/Files.h"
#include "platform/ui/Twips.h"
#include "support/AnotherTool.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/MenuBars.h"
#include "support/ModalNotice.h"
#include "support/SqlRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace athletes;
using namespace athletes_test;

namespace {

// Works the athletes window as a user would and checks it in three places: its boxes and actions,
// the rows read back from the database, and the notices it showed. Notices and questions are
// modal, so answerNext has to queue an answer before the action that raises one; their texts
// gather in messages in the order shown. An edit runs from CmdMod or CmdAgr to CmdGua or CmdCan,
// and a refused save leaves it open. Expected ages and date limits count on today being
// 14/03/2026.
class AthletesWindow : public AthletesTest {
protected:
    // Sends the focus-out event straight to the box, so the rules of leaving it run at once,
    // without a window that is active or a box that really held the focus.
    static void leave(QWidget* box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    // On an empty Visor group_concat gives NULL, which reads as "", so an empty string here means
    // that nothing was logged.
    static QString logged()
    {
        return scalar("SELECT group_concat(Nombre, ' | ') FROM Visor")->toString();
    }
    // Leaves out the document type, which is required too, because "Agregar" already presets it to
    // DNI. It sets the boxes directly, so no rule of leaving a box has run when the save starts.
    static void fillRequired(FormAtle& w, const QString& country, const QString& document)
    {
        w.setBoxText(BoxName, "Perez Juan");
        w.setBoxText(kSexBox, "M");
        w.setBoxText(BoxYear, "1990");
        w.setBoxText(BoxClub, "CLU");
        w.setBoxText(BoxAssociation, "ASO");
        w.setBoxText(BoxProvincialFederation, "FP");
        w.setBoxText(BoxNationalFederation, "FN");
        w.setBoxText(BoxCountry, country);
        w.setBoxText(BoxDocument, document);
    }
};

const QList<int> kOnce = QList<int>(17, 1);
const QList<int> kNowhere = QList<int>(17, 0);

} // namespace

TEST_F(AthletesWindow, MainMenuOpensTheRegisterOnAnEmptyList)
{
    registerWindows();
    const shell::Action open = shell::menuAction("Atl");
    ASSERT_TRUE(open);
    // The expectations sit inside the callback below. Without this flag the test would pass even
    // if the window were never shown.
    bool shownModally = false;
    // Runs in place of the user while the window is shown modally; the value returned becomes the
    // dialog's result.
    seams.onNext<FormAtle>([&](FormAtle& w) {
        shownModally = true;
        EXPECT_EQ(shell::FormMen().AuxAtl, 10);
        EXPECT_EQ(shell::FormMen().AuxTabla, "xxxxxxxxxxxxx");
        EXPECT_EQ(w.windowTitle(), "Atletas");
        EXPECT_TRUE(w.CmdEle1->isHidden());
        EXPECT_FALSE(w.CmdEle->isVisible());
        EXPECT_TRUE(w.NumComp->isHidden());
        EXPECT_EQ(w.Ficha->currentIndex(), 1) << "tab Buscar";
        EXPECT_EQ(w.list().RecordCount(), 0);
        EXPECT_TRUE(w.CmdAgr->isEnabled());
        // Everything that needs an athlete on screen or an edit in progress is off while the list
        // is empty; adding is the one way forward.
        for (QAction* a :
             {w.CmdEli, w.CmdMod, w.CmdGua, w.CmdCan, w.CmdPrimero, w.cmdanterior, w.cmdsiguiente,
              w.CmdUltimo, w.CmdDet, w.CmdGraest, w.CmdCre, w.info_licencias, w.CmdRep})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_EQ(w.Edad->text(), "-");
        EXPECT_EQ(w.label_estado_api->text(), kNotChecked);
        // Opened for typing what to search for.
        w.show();
        // Key presses reach the search box only in an active window, so activation is waited for
        // before the focus is checked.
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(testing_support::focusOn(w.txtBus));
        testing_support::typeKeys("Perez J");
        EXPECT_EQ(w.txtBus->text(), "Perez J");
        return QDialog::Rejected;
    });
    open();
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(isFormAtleLoaded()) << "closed by the user: unloaded";

    // Loads the window again, since closing it unloaded it, to check the other way out: unloading
    // by its name.
    formAtle();
    shell::unloadWindow("FormAtle");
    EXPECT_FALSE(isFormAtleLoaded());
}

TEST_F(AthletesWindow, AddChecksRequiredFieldsSavesAndProposesTheLastTeamCodes)
{
    FormAtle& w = openRegister();
    w.txtBus->setText("30111222");
    w.CmdAgr->trigger();
    EXPECT_EQ(w.boxText(BoxDocument), "30111222") << "the search box proposes the document";
    EXPECT_EQ(w.boxText(BoxDocumentType), "DNI");
    EXPECT_EQ(w.boxText(BoxClub), "") << "nothing saved yet";
    EXPECT_TRUE(w.CmdGua->isEnabled());
    // The grid and "Consolidar" are closed while editing, because either could change the athlete
    // under the values being typed.
    EXPECT_FALSE(w.Tabla->isEnabled());
    EXPECT_FALSE(w.CmdCons->isEnabled());

    answerNext();
    w.CmdGua->trigger();
    // messages is not cleared in this test, so the index counts on: 0 is this refusal and 1 the
    // success notice further down.
    EXPECT_EQ(messages.value(0), shown("Debe Completar el Apellido y Nombre"));
    EXPECT_TRUE(w.CmdGua->isEnabled()) << "still editing";
    EXPECT_EQ(scalar("SELECT count(*) FROM atleta")->toInt(), 0);

    fillRequired(w, "ARG", "30111222");
    w.setBoxText(BoxEmail, "juan@correo.ar");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(1), shown("Se han guardado con éxito"));
    // The save tidies the case as leaving each box would (the mail box takes proper case).
    EXPECT_EQ(scalar("SELECT nombre || '/' || Club || '/' || e_mail FROM atleta "
                     "WHERE id_atl = 'ARG-30111222' COLLATE BINARY")
                  ->toString(),
              "Perez Juan/CLU/Juan@correo.ar");
    EXPECT_EQ(logged(), "Agrega el atleta Perez Juan");
    EXPECT_EQ(w.windowTitle(), "Atletas  1/ 1");
    EXPECT_EQ(w.boxText(BoxKey), "ARG-30111222");
    // 2026 - 1990 = 36, which ticks only the adult category.
    EXPECT_EQ(w.Edad->text(), "36");
    EXPECT_TRUE(w.may->isChecked());
    EXPECT_FALSE(w.CmdGua->isEnabled());
    EXPECT_FALSE(w.text[BoxName]->isEnabled());
    EXPECT_FALSE(w.cmdsiguiente->isEnabled()) << "one athlete: nowhere to move";
    EXPECT_TRUE(w.CmdMod->isEnabled());
    EXPECT_TRUE(w.Tabla->isEnabled());

    // With the old number still in the search box it would be proposed as the document again;
    // cleared, the document starts empty.
    w.txtBus->clear();
    w.CmdAgr->trigger();
    EXPECT_EQ(w.boxText(BoxClub), "CLU");
    EXPECT_EQ(w.boxText(BoxAssociation), "ASO");
    EXPECT_EQ(w.boxText(BoxProvincialFederation), "FP");
    EXPECT_EQ(w.boxText(BoxNationalFederation), "FN");
    // The new country is proposed from the last national federation, "FN", and not from the "ARG"
    // saved as country.
    EXPECT_EQ(w.boxText(BoxCountry), "FN");
    EXPECT_EQ(w.boxText(BoxDocument), "");
    w.CmdCan->trigger();
    EXPECT_EQ(scalar("SELECT count(*) FROM atleta")->toInt(), 1) << "cancel stores nothing";
    // Cancelling an addition goes back to the athlete who was on screen before it.
    EXPECT_EQ(w.boxText(BoxKey), "ARG-30111222");
}

TEST_F(AthletesWindow, AddSaveAndModifyFromTheKeyboardInEveryLanguage)
{
    using testing_support::key;
    using testing_support::pressLetterOf;
    ASSERT_TRUE(testing_support::useShippedTranslations());
    // Serves twice: it makes each document different, as a repeated key would be refused, and it
    // is the number of rows expected after each save.
    int saved = 0;
    // The letters each language shows: the commands keep their first letters, the items
    // that walk the list choose after them.
    struct Letters {
        const char* language;
        char add, save, first;
    } const languages[] = {
        {"Español", 'A', 'G', 'P'}, {"Ingles", 'A', 'S', 'F'}, {"Portugues", 'A', 'S', 'P'}};
    for (const Letters& l : languages) {
        SCOPED_TRACE(l.language);
        // Set before the window is opened, because the captions and their letters are taken up as
        // it opens; that is also why it is unloaded at the end of each round.
        shell::mod().Idioma_Actual = QString::fromUtf8(l.language);
        FormAtle& w = openRegister();
        testing_support::showActive(w);
        EXPECT_EQ(testing_support::menuLetterFaults(w), QStringList());
        EXPECT_EQ(platform::mnemonicLetter(w.CmdAgr->text()), QChar(l.add));
        EXPECT_EQ(platform::mnemonicLetter(w.CmdGua->text()), QChar(l.save));
        EXPECT_EQ(platform::mnemonicLetter(w.CmdPrimero->text()), QChar(l.first));

        // Qt numbers its letter keys in alphabetical order, so the distance from 'A' gives the key
        // of the caption's letter.
        key(Qt::Key_A + (l.add - 'A'), Qt::AltModifier);
        ASSERT_TRUE(w.CmdGua->isEnabled());
        fillRequired(w, "ARG", QString::number(30111222 + saved));
        // "Guardar" lit with F10 and the arrows, run with Enter.
        key(Qt::Key_F10);
        ASSERT_TRUE(testing_support::lit());
        // Limited to 20 steps: if "Guardar" could not be reached, the loop would end and the
        // checks below would fail, instead of the test hanging.
        for (int i = 0; i < 20 && testing_support::litItem() != w.CmdGua; ++i)
            key(Qt::Key_Right);
        answerNext();
        key(Qt::Key_Return);
        EXPECT_FALSE(w.CmdGua->isEnabled());
        EXPECT_EQ(scalar("SELECT count(*) FROM atleta")->toInt(), ++saved);

        // Modifying: the letters of the moves do nothing, Cancelar's goes back.
        pressLetterOf(w.CmdMod);
        ASSERT_TRUE(w.CmdCan->isEnabled());
        // Kept to show that the letter for "first" does not move the list while a modification is
        // open.
        const QString key0 = w.boxText(BoxKey);
        pressLetterOf(w.CmdPrimero);
        EXPECT_EQ(w.boxText(BoxKey), key0);
        EXPECT_TRUE(w.CmdCan->isEnabled());
        pressLetterOf(w.CmdCan);
        EXPECT_FALSE(w.CmdCan->isEnabled());
        w.hide();
        unloadFormAtle(); // the next language opens it anew
    }
}

TEST_F(AthletesWindow, DuplicateKeysAreRefusedAndACaseOnlyChangeIsCarried)
{
    insertAthlete("ARG", "1", "Gomez Ana");
    insertAthlete("ARG", "2", "Lopez Eva");
    FormAtle& w = openRegister();
    search(w, "Lopez");
    w.CmdMod->trigger();
    // Document 1 turns the key into ARG-1, which belongs to Gomez Ana. The notice names the owner,
    // and the key box keeps ARG-2 because nothing was stored.
    w.setBoxText(BoxDocument, "1");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(0),
              shown("La Nueva Clave del Atleta Modificado ya Existe- pertenece a:  Gomez Ana"));
    EXPECT_EQ(w.boxText(BoxKey), "ARG-2");
    EXPECT_TRUE(w.CmdGua->isEnabled());
    w.CmdCan->trigger();
    EXPECT_EQ(scalar("SELECT Num_dni FROM atleta WHERE id_atl = 'ARG-2'")->toString(), "2");

    // Adding the same key is refused with a text of its own, so both the modify and the add path
    // through the duplicate check are covered.
    w.CmdAgr->trigger();
    fillRequired(w, "ARG", "1");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(1),
              shown("La Clave del Nuevo Atleta ya Existe- pertenece a:  Gomez Ana"));
    w.CmdCan->trigger();
    EXPECT_EQ(scalar("SELECT count(*) FROM atleta")->toInt(), 2);

    // The database ignores case: the athlete's own row is no duplicate, and the new
    // spelling reaches every entry.
    insertAthlete("arg", "5", "Diaz Luz");
    enterEverywhere("arg-5");
    search(w, "Diaz");
    w.CmdMod->trigger();
    // Only the case of the country changes, so the key goes from arg-5 to ARG-5. To the database
    // both are the same key, and the duplicate check must not find the athlete's own row.
    w.setBoxText(BoxCountry, "ARG");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(2), shown("Se han guardado con éxito"));
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-5' COLLATE BINARY"));
    // keyCounts compares the exact spelling; otherwise this count and the one for "arg-5" below
    // could not differ.
    EXPECT_EQ(keyCounts("ARG-5"), kOnce);
    EXPECT_EQ(keyCounts("arg-5"), kNowhere);
}

TEST_F(AthletesWindow, AChangedKeyIsCarriedIntoAllSeventeenKeyColumnsOrNowhere)
{
    insertAthlete("ARG", "1", "Perez Juan");
    enterEverywhere("ARG-1");
    enterEverywhere("ARG-3", "T2"); // someone else's entries stay as they are
    // An entry left under the new key in the same event would be lost by the change.
    execSql("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor) "
            "VALUES ('T1-salto_tor_atl', 'ARG-9', 'T1')");

    FormAtle& w = openRegister();
    search(w, "Perez");
    w.CmdMod->trigger();
    // No athlete holds ARG-9, so the duplicate check lets it through. The refusal comes later,
    // from the stray jump entry in the event where ARG-1 stands as well.
    w.setBoxText(BoxDocument, "9");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_TRUE(messages.value(0).contains("T1-salto_tor_atl", Qt::CaseInsensitive));
    EXPECT_EQ(keyCounts("ARG-1"), kOnce);
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-1'"));
    EXPECT_TRUE(w.CmdGua->isEnabled()) << "still editing";
    EXPECT_EQ(w.boxText(BoxKey), "ARG-1");

    // With the stray entry gone the same edit is saved again without retyping: the refused save
    // kept the new document in its box.
    execSql("DELETE FROM salto_tor_atl WHERE id_atl = 'ARG-9'");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(1), shown("Se han guardado con éxito"));
    EXPECT_EQ(keyCounts("ARG-9"), kOnce);
    EXPECT_EQ(keyCounts("ARG-1"), kNowhere);
    EXPECT_EQ(keyCounts("ARG-3"), kOnce);
    EXPECT_FALSE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-1'"));
    EXPECT_EQ(w.boxText(BoxKey), "ARG-9");
    // One line only: the refused attempt before it left nothing in the log.
    EXPECT_EQ(logged(), "Modifica el atleta Perez Juan");
}

TEST_F(AthletesWindow, DeletionIsRefusedWhileTheAthleteIsEntered)
{
    struct Case {
        // Serves as search text and as the end of the key: "8" finds the athlete ARG-8. The three
        // share one name, so only the document tells them apart.
        const char* document;
        const char* entry; // how the athlete is entered, "" for nowhere
        bool deleted;
    } cases[] = {
        {"8",
         "INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_8) "
         "VALUES ('P', 'T', 'X-1', 'ARG-8')",
         false},
        {"4", "INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES ('C', 'ARG-4', 'T')",
         false},
        {"6", "", true},
    };
    FormAtle& w = openRegister();
    for (const Case& c : cases) {
        insertAthlete("ARG", c.document, "Sosa Tito");
        // Tests the first character, so an empty string runs no statement and leaves the athlete
        // without entries.
        if (*c.entry)
            execSql(c.entry);
        // Log and messages are emptied for each case, so that logged() and the message index 1
        // below speak of this deletion alone.
        execSql("DELETE FROM Visor");
        messages.clear();
        search(w, c.document);
        // A hard stop: going on with another athlete on screen would delete the wrong row and make
        // the results below meaningless.
        ASSERT_EQ(w.boxText(BoxKey), QString("ARG-") + c.document);
        answerNext(true);
        // Two answers are queued, in the order they are used: yes to the question, then the
        // closing of the notice that tells the outcome.
        answerNext();
        w.CmdEli->trigger();
        const bool stillThere =
            scalar("SELECT 1 FROM atleta WHERE id_atl = ?", {QString("ARG-") + c.document})
                .has_value();
        EXPECT_EQ(!stillThere, c.deleted) << c.document;
        if (c.deleted) {
            EXPECT_EQ(messages.value(1), shown("El registro ha sido eliminado con éxito"));
            EXPECT_EQ(logged(), "Elimina el atleta Sosa Tito");
            EXPECT_EQ(w.list().RecordCount(), 0);
            EXPECT_EQ(w.Edad->text(), "-");
            EXPECT_FALSE(w.may->isChecked());
            for (QAction* a : {w.CmdMod, w.CmdEli, w.CmdRep, w.cmdsiguiente})
                EXPECT_FALSE(a->isEnabled());
        } else {
            EXPECT_EQ(messages.value(1),
                      shown("El registro no se puede eliminar porque existen vinculaciones"));
            // A refused deletion is logged too, worded as an attempt, while a cancelled question
            // further down logs nothing.
            EXPECT_EQ(logged(), "Intenta eliminar el atleta Sosa Tito");
        }
    }

    // Answering the question with "Cancelar/Cerrar" changes nothing and logs nothing.
    insertAthlete("ARG", "7", "Ruiz Ada");
    search(w, "7");
    execSql("DELETE FROM Visor");
    answerNext(false);
    w.CmdEli->trigger();
    EXPECT_TRUE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-7'"));
    EXPECT_EQ(logged(), "");
}

TEST_F(AthletesWindow, MergeKeepsTheAthleteOnScreen)
{
    insertAthlete("ARG", "1", "Perez Juan");
    insertAthlete("ARG", "2", "Perez Juan Bis");
    enterEverywhere("ARG-2");
    FormAtle& w = openRegister();
    // A search by digits finds the athlete whose document it is, so "2" brings ARG-2 on screen
    // although both names begin alike.
    search(w, "2");
    w.show();
    QTest::mouseDClick(w.text[BoxKey], Qt::LeftButton);
    EXPECT_EQ(w.TxtDup->text(), "ARG-2") << "a double click on the key offers it as duplicate";
    search(w, "1");

    struct Case {
        const char* duplicate;
        const char* message;
    } refused[] = {
        {"arg-1", "La clave ingresada es la del atleta en pantalla"},
        {"ARG-77", "la clave ingresada no pertenece a ningun atleta"},
    };
    // Both keys are refused before any question is asked, so one answer is enough. "arg-1" shows
    // that the comparison with the athlete on screen ignores case.
    for (const Case& c : refused) {
        messages.clear();
        w.TxtDup->setText(c.duplicate);
        answerNext();
        w.CmdCons->click();
        EXPECT_EQ(messages.value(0), shown(QString::fromUtf8(c.message)));
    }
    w.TxtDup->setText("arg-2");
    // Answering no ends the merge at its question; no second notice follows, so nothing more is
    // queued.
    answerNext(false);
    w.CmdCons->click();
    EXPECT_EQ(keyCounts("ARG-2"), kOnce) << "not confirmed";

    messages.clear();
    answerNext(true);
    answerNext();
    w.CmdCons->click();
    EXPECT_TRUE(messages.value(0).contains("arg-2", Qt::CaseInsensitive));
    EXPECT_EQ(messages.value(1), shown("La clave se ha cambiado con exito"));
    EXPECT_EQ(keyCounts("ARG-1"), kOnce);
    EXPECT_FALSE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-2'"));
    // The duplicate's entries come to the athlete on screen, who stays there; the key typed in
    // TxtDup is the one that disappears.
    EXPECT_EQ(w.boxText(BoxKey), "ARG-1");
}

// Another program holding the whole file (outside the write-ahead journal) refuses the
// look-ups of "Consolidar", before the question or after it: each is told as that refusal,
// in the interface language, never as a key of no athlete nor with an empty reason, and
// nothing changes.
TEST_F(AthletesWindow, AMergeWhoseLookUpsAreRefusedTellsWhyAndChangesNothing)
{
    insertAthlete("ARG", "1", "Perez Juan");
    insertAthlete("ARG", "2", "Perez Juan Bis");
    enterEverywhere("ARG-2");
    FormAtle& w = openRegister();
    search(w, "1");
    w.TxtDup->setText("ARG-2");
    // A copy of every row of the database, so that a change in any table would be noticed and not
    // only one in the key columns.
    const QStringList before = testing_support::everyRowOf(platform::Database::connection());
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        // Built with the program's own message function after the language was set, so the
        // sentence and the reason put in for %1 are both expected in that language.
        const QString refused =
            shell::messageText(QString::fromUtf8("No se cambió la clave. %1"), {words});
        // Held before the duplicate's key is looked up.
        messages.clear();
        {
            // The lock lasts as long as this object. The block ends before the rows are read again
            // for the next comparison.
            testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
            ASSERT_TRUE(other.held);
            answerNext();
            w.CmdCons->click();
        }
        // Exactly one message: the refusal came in place of the question, not after it.
        EXPECT_EQ(messages, QStringList{refused});
        // Held once the question is answered, before the merge looks both keys up.
        messages.clear();
        // An optional, because the lock has to begin inside the callback and still be there when
        // the callback has returned and the merge looks the keys up.
        std::optional<testing_support::FileHeldWholeByAnotherProgram> other;
        // Answers the question by hand instead of through answerNext: it notes the text, takes the
        // lock and only then accepts, so the look-ups before the question succeed and those after
        // it fail.
        seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
            messages << box.men();
            other.emplace(db.databaseFile());
            box.CmdAceMen->trigger();
            return box.result();
        });
        // Queued behind the callback above, this closes the refusal that follows the accepted
        // question.
        answerNext();
        w.CmdCons->click();
        ASSERT_TRUE(other && other->held);
        // Released first, since reading every row below would itself be refused while the other
        // program holds the file.
        other.reset();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[1], refused);
        EXPECT_EQ(testing_support::everyRowOf(platform::Database::connection()), before);
    }
}

TEST_F(AthletesWindow, SearchesAndNavigation)
{
    insertAthlete("ARG", "10", "O'Brien Ana");
    for (const char* name : {"Abad Bea", "Abel Ciro", "Abril Dora", "Abuin Eli"})
        insertAthlete("ARG", QString::number(qHash(QString(name)) % 100000), name);
    FormAtle& w = openRegister();

    search(w, "o'bri");
    EXPECT_EQ(w.list().RecordCount(), 1);
    EXPECT_EQ(w.boxText(BoxName), "O'Brien Ana");
    EXPECT_EQ(w.windowTitle(), "Atletas  1/ 1");

    // Emits the heading's signal directly instead of clicking at a position; column 12 then
    // becomes the one searched.
    emit w.Tabla->horizontalHeader()->sectionClicked(12);
    EXPECT_EQ(w.buscar_por->text(), "Club");
    // A search that finds nobody empties the list and puts the searched column back to the name,
    // so the next search does not go on in Club unnoticed.
    search(w, "zzz");
    EXPECT_EQ(w.list().RecordCount(), 0);
    EXPECT_EQ(w.ColBus, 1);
    EXPECT_EQ(w.buscar_por->text(), "nombre");
    EXPECT_EQ(w.windowTitle(), "Atletas");

    w.CmdAlf[0]->click();
    ASSERT_EQ(w.list().RecordCount(), 4);
    EXPECT_EQ(w.boxText(BoxName), "Abad Bea");
    // One digit each for first, previous, next and last. "0011" is the first row, "1100" the last
    // and "1111" a row between them.
    const auto states = [&w] {
        return QString("%1%2%3%4")
            .arg(w.CmdPrimero->isEnabled())
            .arg(w.cmdanterior->isEnabled())
            .arg(w.cmdsiguiente->isEnabled())
            .arg(w.CmdUltimo->isEnabled());
    };
    EXPECT_EQ(states(), "0011");
    w.cmdsiguiente->trigger();
    w.cmdsiguiente->trigger();
    // Two moves from row 1 of 4 lead to row 3, where both directions are open.
    EXPECT_EQ(states(), "1111");
    EXPECT_EQ(w.windowTitle(), "Atletas  3/ 4");
    w.cmdsiguiente->trigger();
    EXPECT_EQ(states(), "1100");
    EXPECT_EQ(w.boxText(BoxName), "Abuin Eli");
    w.cmdanterior->trigger();
    EXPECT_EQ(states(), "1111");
    w.CmdPrimero->trigger();
    EXPECT_EQ(states(), "0011");
    w.CmdUltimo->trigger();
    EXPECT_EQ(states(), "1100");

    // Typing searches when it pauses, once the box holds more than four characters.
    w.txtBus->clear();
    QTest::keyClicks(w.txtBus, "Abri");
    // Twice the pause, so a search set off by these four characters would have run by now; the
    // list still holds the four names of the letter search.
    QTest::qWait(FormAtle::kSearchPauseMs * 2);
    EXPECT_EQ(w.list().RecordCount(), 4) << "four characters search nothing";
    QTest::keyClicks(w.txtBus, "l D");
    // Checked right after the keys, before the pause is over. The box now holds "Abril D", seven
    // characters, and the wait below lets the pause end.
    EXPECT_EQ(w.list().RecordCount(), 4) << "no search while the keys come";
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w.list().RecordCount() == 1; }));
    EXPECT_EQ(w.boxText(BoxName), "Abril Dora");
    // Enter searches at once from five characters, and with fewer nothing.
    w.txtBus->clear();
    QTest::keyClicks(w.txtBus, "Abui");
    QTest::keyClick(w.txtBus, Qt::Key_Return);
    // Enter with four characters leaves the earlier result on screen; the fifth letter below makes
    // the same key search at once.
    EXPECT_EQ(w.boxText(BoxName), "Abril Dora");
    QTest::keyClicks(w.txtBus, "n");
    QTest::keyClick(w.txtBus, Qt::Key_Return);
    EXPECT_EQ(w.list().RecordCount(), 1);
    EXPECT_EQ(w.boxText(BoxName), "Abuin Eli");

    // Neither Enter nor Escape answers for a button or closes the window.
    w.show();
    // A dialog by default closes on Escape and presses a default button on Enter; the window must
    // take both keys without doing either.
    QTest::keyClick(w.txtBus, Qt::Key_Escape);
    QTest::keyClick(w.txtBus, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(AthletesWindow, AccentedNamesAreFoundAndListedAsASpanishReaderExpects)
{
    const char* const names[] = {"Zapata Ana",   "Álvarez Bea", "alvarez Ciro", "Gómez Dora",
                                 "González Eli", "Gomez Fede",  "Núñez Gil",    "Ñáñez Iris",
                                 "Nunez Juan",   "Chávez Kim",  "Ortiz Lía"};
    int document = 100;
    for (const char* name : names)
        insertAthlete("ARG", QString::number(++document), QString::fromUtf8(name));
    FormAtle& w = openRegister();
    const auto listed = [&w] {
        QStringList shown;
        for (int r = 0; r < w.list().RecordCount(); ++r)
            shown << w.list().valueAt(r, kColumnNombre).toString();
        return shown;
    };
    // Finds the button by the place of its caption, since the buttons and alphabetCaptions() are
    // in the same order.
    const auto letter = [&w, &listed](const QString& caption) {
        w.CmdAlf[alphabetCaptions().indexOf(caption)]->click();
        return listed();
    };
    // Accents and case count only between names otherwise equal; "ñ" follows "n".
    const QStringList letters[][2] = {
        {{"A"}, {"Álvarez Bea", "alvarez Ciro"}},
        {{"G"}, {"Gómez Dora", "Gomez Fede", "González Eli"}},
        {{"N"}, {"Nunez Juan", "Núñez Gil"}},
        {{"Ñ"}, {"Ñáñez Iris"}},
        {{"C"}, {"Chávez Kim"}},
        {{"CH"}, {"Chávez Kim"}},
        {{"O"}, {"Ortiz Lía"}},
    };
    // Each row is a pair of lists, the first holding just the caption; the comparison covers the
    // order too, so "Gómez Dora" must come before "Gomez Fede".
    for (const auto& [caption, expected] : letters)
        EXPECT_EQ(letter(caption.front()), expected) << caption.front().toStdString();

    const QStringList searches[][2] = {
        {{"alvarez"}, {"Álvarez Bea", "alvarez Ciro"}},
        {{"GOMEZ"}, {"Gómez Dora", "Gomez Fede"}},
        {{"nunez"}, {"Nunez Juan", "Núñez Gil"}},
        {{"ÑAÑ"}, {"Ñáñez Iris"}},
        {{"nan"}, {"Ñáñez Iris"}},
        {{"lia"}, {"Ortiz Lía"}},
    };
    // Typed text is looser than the letter buttons: "nan" finds "Ñáñez Iris", whom the button "N"
    // leaves out, while "ÑAÑ" finds no name written with a plain "n".
    for (const auto& [text, expected] : searches) {
        search(w, text.front());
        EXPECT_EQ(listed(), expected) << text.front().toStdString();
    }

    // Every one of the eleven names holds a "z", so searching for it lists them all and shows the
    // complete order, with "Ñ" after both spellings of "Nunez".
    const QStringList everyZ{"Álvarez Bea", "alvarez Ciro", "Chávez Kim", "Gómez Dora",
                             "Gomez Fede",  "González Eli", "Nunez Juan", "Núñez Gil",
                             "Ñáñez Iris",  "Ortiz Lía",    "Zapata Ana"};
    search(w, "z");
    EXPECT_EQ(listed(), everyZ);
    // A click on the column's heading sorts the list the same way.
    emit w.Tabla->horizontalHeader()->sectionClicked(0);
    // Another column was sorted just before, so the name order has to be made again here and is
    // not simply left over from the search.
    emit w.Tabla->horizontalHeader()->sectionClicked(kColumnNombre);
    EXPECT_EQ(listed(), everyZ);
}

TEST_F(AthletesWindow, FieldInputRulesPickersAndMail)
{
    insertAthlete("ARG", "1", "Perez Juan");
    execSql("UPDATE atleta SET e_mail = 'juan@correo.ar'");
    QList<int> codes;
    // Stands in for the windows that choose a club or federation: it notes the code it was asked
    // for and returns "CLB2" each time.
    shell::registerReferencePicker([&codes](int code) {
        codes << code;
        return std::optional<QString>("CLB2");
    });
    FormAtle& w = openRegister();
    search(w, "Perez");
    w.CmdMod->trigger();

    w.setBoxText(BoxName, QString::fromUtf8("  pérez   JUAN"));
    // Setting the text does not apply the case rule; leaving the box does, and it keeps the blanks
    // at the start and in the middle.
    leave(w.text[BoxName]);
    EXPECT_EQ(w.boxText(BoxName), QString::fromUtf8("  Pérez   Juan"));
    w.setBoxText(BoxCountry, "arg");
    leave(w.text[BoxCountry]);
    EXPECT_EQ(w.boxText(BoxCountry), "ARG");

    w.setBoxText(BoxYear, "");
    answerNext();
    leave(w.text[BoxYear]);
    EXPECT_EQ(messages.value(0), shown(QString::fromUtf8("El año debe tener 4 caracteres")));
    // The age is worked out again even though the year was refused, so no age of the earlier year
    // stays on screen.
    EXPECT_EQ(w.Edad->text(), "-");
    w.setBoxText(BoxYear, "2006");
    leave(w.text[BoxYear]);
    // 2026 - 2006 = 20, the last age that ticks Sub_23 without the adult category, which begins at
    // 21.
    EXPECT_EQ(w.Edad->text(), "20");
    EXPECT_TRUE(w.Sub_23->isChecked());
    EXPECT_FALSE(w.may->isChecked());
    w.setBoxText(BoxDay, "32");
    answerNext();
    leave(w.text[BoxDay]);
    w.setBoxText(BoxDay, "31");
    w.setBoxText(BoxMonth, "2");
    leave(w.text[BoxDay]);
    leave(w.text[BoxMonth]);
    EXPECT_EQ(messages.size(), 2) << "31 February passes each box; the save checks the date";
    w.setBoxText(BoxMonth, "3");

    // The name box drops the digit and keeps the letter, so the name now ends in "Juana"; the save
    // further down stores it that way.
    QTest::keyClicks(w.text[BoxName], "a1");
    EXPECT_TRUE(w.boxText(BoxName).endsWith("a"));
    QTest::keyClicks(w.text[BoxDay], "x");
    EXPECT_EQ(w.boxText(BoxDay), "31");

    // Outside the entry-edit mode a pick only fills the box.
    int propagated = 0;
    PickerCaller caller;
    // Counts how often a chosen code is passed on to the window that called this one.
    caller.carry = [&propagated](int, const QString&, const QString&) { ++propagated; };
    w.setCaller(caller);
    w.CmdClub->click();
    EXPECT_EQ(codes, QList<int>{16});
    EXPECT_EQ(shell::FormMen().AuxDat, 16);
    EXPECT_EQ(w.boxText(BoxClub), "CLB2");
    EXPECT_EQ(FormAtle::CampoSigl, 31);
    EXPECT_EQ(propagated, 0);
    // Value 4 is the mode in which the register was opened to edit an entry: here a pick fills the
    // box and is carried to the caller as well. The value 10 set back below is the one the main
    // menu uses.
    shell::FormMen().AuxAtl = 4;
    w.CmdFedNac->click();
    EXPECT_EQ(FormAtle::CampoSigl, 13);
    EXPECT_EQ(propagated, 1);
    shell::FormMen().AuxAtl = 10;

    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(scalar("SELECT nombre || '/' || Club FROM atleta")->toString(),
              QString::fromUtf8("  Pérez   Juana/CLB2"));

    // The mail button, enabled again in browse mode, writes to the address on screen only.
    ASSERT_TRUE(w.CmdEnv->isEnabled());
    w.CmdEnv->click();
    ASSERT_EQ(seams.openedUrls.size(), 1);
    EXPECT_EQ(seams.openedUrls[0].toString(), "mailto:Juan@correo.ar") << "saved in proper case";
    execSql("UPDATE atleta SET e_mail = 'x@y.z?attach=/etc/passwd'");
    // The row was changed behind the window's back, so it is read again before the button takes
    // the address from the screen.
    w.Atleta->Refresh();
    w.CmdEnv->click();
    EXPECT_EQ(seams.openedUrls[1].scheme(), "mailto");
    // In a mailto address a "?" begins extra fields such as an attachment. It must stay part of
    // the address, so the opened link may have no query.
    EXPECT_FALSE(seams.openedUrls[1].hasQuery());
    execSql("UPDATE atleta SET e_mail = ''");
    w.Atleta->Refresh();
    answerNext();
    w.CmdEnv->click();
    EXPECT_EQ(messages.last(), shown(QString::fromUtf8("No existe una dirección de correo")));
}

TEST_F(AthletesWindow, TheSexListTakesTheLetterOfItsItemAndTabLeavesIt)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    insertAthlete("ARG", "1", "Perez Juan");
    for (const char* language : {"Español", "Ingles", "Portugues"}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        // The round before ended by saving "F"; each language has to start from "M" for the typed
        // letters to show a change.
        execSql("UPDATE atleta SET sexo = 'M'");
        FormAtle& w = openRegister();
        search(w, "Perez");
        w.CmdMod->trigger();
        // The list lies on the first page and can take the focus only while that page is shown, so
        // the page is changed before setFocus.
        w.Ficha->setCurrentIndex(0);
        testing_support::showActive(w);
        w.list_sex->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&w] { return w.list_sex->hasFocus(); }));
        ASSERT_EQ(w.list_sex->currentText(), "M");

        // Each key typed, and the item chosen after it: the letter of an item as it is
        // shown, in either case; any other character changes nothing.
        const std::pair<const char*, const char*> typed[] = {{"F", "F"}, {"x", "F"}, {"m", "M"},
                                                             {"1", "M"}, {"f", "F"}, {" ", "F"}};
        for (const auto& [key, item] : typed) {
            QTest::keyClicks(w.list_sex, key);
            EXPECT_EQ(w.list_sex->currentText(), item) << key;
        }
        QTest::keyClick(w.list_sex, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.list_sex->hasFocus(); }));
        ASSERT_TRUE(w.isAncestorOf(QApplication::focusWidget()));
        // Sent to whichever control Tab led to, so the test does not depend on the order of the
        // boxes, only on the way back being the same.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.list_sex->hasFocus(); }));
        QTest::keyClick(w.list_sex, Qt::Key_Up);
        EXPECT_EQ(w.list_sex->currentText(), "M") << "the arrows still choose";
        QTest::keyClicks(w.list_sex, "F");
        answerNext();
        w.CmdGua->trigger();
        EXPECT_EQ(scalar("SELECT sexo FROM atleta")->toString(), "F") << "the letter is saved";
        w.hide();
        unloadFormAtle(); // the next language opens it anew
    }
}

TEST_F(AthletesWindow, AgregarPutsTheFocusInTheDocumentBoxWhereverItWas)
{
    using testing_support::pressLetterOf;
    insertAthlete("ARG", "1", "Perez Juan");
    FormAtle& w = openRegister();
    testing_support::showActive(w);
    using testing_support::focusOn;

    // The page shown and the control holding the focus when "Agregar" is pressed.
    struct Case {
        const char* where;
        // -1 matters after a save: changing the page would itself move the focus and hide what the
        // save left behind.
        int page;         // -1: as the last save left it
        QWidget* focus;   // none: what the window left
        bool modifyFirst; // the focus is put there during a modification, then cancelled
    } cases[] = {
        {"search box", 1, w.txtBus, false},
        {"athletes grid", 1, w.Tabla, false},
        {"after a save", -1, nullptr, false},
        {"athletic data", 2, nullptr, false},
        {"name box of a cancelled modification", 0, w.text[BoxName], true},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.modifyFirst) {
            pressLetterOf(w.CmdMod);
            ASSERT_TRUE(w.CmdCan->isEnabled());
        }
        // The page comes before the focus, because a control on a hidden page cannot take it.
        if (c.page >= 0)
            w.Ficha->setCurrentIndex(c.page);
        if (c.focus) {
            c.focus->setFocus();
            ASSERT_TRUE(focusOn(c.focus));
        }
        // Cancelling disables the name box while it holds the focus. "Agregar" must still bring
        // the focus to the document box and not leave it where Qt moved it.
        if (c.modifyFirst)
            pressLetterOf(w.CmdCan);
        pressLetterOf(w.CmdAgr);
        ASSERT_TRUE(w.CmdGua->isEnabled());
        // The focus must be there before the keys are typed, since typeKeys takes no target and
        // writes wherever the focus is.
        ASSERT_TRUE(focusOn(w.text[BoxDocument]));
        EXPECT_EQ(w.Ficha->currentIndex(), 0);
        const QString document = QString::number(30111222 + saved);
        testing_support::typeKeys(document); // replaces whatever the box proposed
        EXPECT_EQ(w.boxText(BoxDocument), document);
        fillRequired(w, "ARG", document);
        answerNext();
        pressLetterOf(w.CmdGua);
        // Stops the test if the save was refused and prints the notices, as the next round could
        // not begin with an edit still open.
        ASSERT_FALSE(w.CmdGua->isEnabled()) << messages.join(" / ").toStdString();
        ++saved;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM atleta")->toInt(), 1 + saved);
    w.hide();
}

// A month the box refuses, typed while modifying: F10 or Alt alone takes the focus to the menu
// bar and tells nothing, again and again, and Escape gives the box back holding it; Tab
// then leaves the box, and its refusal is told once, in a real modal loop. Going on from the
// bar to another control with the mouse leaves it too. Before, the bar taking the focus told the
// refusal inside its own key handling.
TEST_F(AthletesWindow, AMenuBarTakingTheFocusLeavesABoxUnjudged)
{
    using testing_support::focusOn;
    using testing_support::key;
    using testing_support::MenuWay;
    insertAthlete("ARG", "1", "Perez Juan");
    FormAtle& w = openRegister();
    search(w, "Perez");
    testing_support::showActive(w);
    testing_support::pressLetterOf(w.CmdMod);
    ASSERT_TRUE(w.CmdGua->isEnabled());
    const QString refusal = shown("El mes debe ser mayor que o igual a 1 y menor o igual que 12");
    QStringList told;
    // Closes each notice from outside with Escape while its own modal loop runs, and notes its
    // text. Queued answers would skip that loop, and with it the focus changes this test is about.
    testing_support::closeEveryModalByEscape(seams, told);
    for (const bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "left by the mouse" : "left by Tab");
        told.clear();
        w.Ficha->setCurrentIndex(0);
        w.text[BoxMonth]->setFocus();
        ASSERT_TRUE(focusOn(w.text[BoxMonth]));
        // The refused value is set while the box holds the focus, so nothing has judged it yet
        // when the menu bar is entered.
        w.setBoxText(BoxMonth, "13");
        // F10 comes twice, to show that coming back from the bar leaves the box ready for another
        // visit and that no refusal was merely put off.
        for (const MenuWay way : {MenuWay::F10, MenuWay::Alt, MenuWay::F10}) {
            SCOPED_TRACE(testing_support::wayName(way));
            testing_support::enterMenuBarByKey(way);
            EXPECT_TRUE(testing_support::lit()) << "a bar item lit";
            EXPECT_EQ(told, QStringList()) << "nothing told on the way in";
            key(Qt::Key_Escape);
            EXPECT_TRUE(focusOn(w.text[BoxMonth]));
            EXPECT_EQ(w.boxText(BoxMonth), "13");
            EXPECT_EQ(told, QStringList()) << "nothing told on the way out";
        }
        // The bar is entered once more so that the click goes from the bar to the name box. The
        // month box does not hold the focus at that moment, yet it has to be judged.
        if (byMouse) {
            key(Qt::Key_F10);
            ASSERT_TRUE(testing_support::lit());
            QTest::mouseClick(w.text[BoxName], Qt::LeftButton);
        } else {
            key(Qt::Key_Tab);
        }
        // Waited for, because the refusal may come after the key or click has been handled and not
        // within it.
        EXPECT_TRUE(testing_support::eventually([&told] { return !told.isEmpty(); }, "told"));
        EXPECT_EQ(told, QStringList{refusal}) << "told once, as the box is left";
        // A valid month ends the round; otherwise leaving the box again would tell a second
        // refusal in the next round or as the window is hidden.
        w.setBoxText(BoxMonth, "3");
    }
    w.hide();
}

TEST_F(AthletesWindow, PhotoIsFoundByDocumentNumberInsideThePhotoFolder)
{
    insertAthlete("ARG", "111", "Con Foto");
    insertAthlete("ARG", "222", "Sin Foto");
    // This document, put behind the photo folder, would lead out of it to the picture saved below.
    // The athlete must get the no-photo value although that file exists.
    insertAthlete("ARG", "../fuera", "Fuera Carpeta");
    QDir().mkpath(db.baseFolder() + platform::files::kAthletePhotos);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(photoPath("111.png")));
    ASSERT_TRUE(picture.save(db.baseFolder() + "fuera.png")); // Atletas/../fuera.png

    FormAtle& w = openRegister();
    search(w, "Con Foto");
    EXPECT_EQ(w.boxText(BoxPhoto), "111.png");
    EXPECT_FALSE(w.Fotografia->isHidden());
    EXPECT_TRUE(w.LabFoto->isHidden());
    // The row had not been given this name by the test: showing the athlete found 111.png by the
    // document and stored it.
    EXPECT_EQ(scalar("SELECT foto FROM atleta WHERE id_atl = 'ARG-111'")->toString(), "111.png");

    for (const char* name : {"Sin Foto", "Fuera Carpeta"}) {
        search(w, name);
        EXPECT_EQ(w.boxText(BoxPhoto), kNoPhoto) << name;
        EXPECT_TRUE(w.Fotografia->isHidden());
        // There is no falla.gif in the folder here, so the notice label takes the place of the
        // frame.
        EXPECT_FALSE(w.LabFoto->isHidden());
        EXPECT_EQ(scalar("SELECT foto FROM atleta WHERE nombre = ?", {name})->toString(), kNoPhoto)
            << "stored at once while browsing";
    }
}

TEST_F(AthletesWindow, AMissingPhotoIsStoredAtOnceOnlyOutsideEditing)
{
    insertAthlete("ARG", "111", "Con Foto");
    // The C++ escape stores a single backslash. The folder below uses "/", so finding the photo
    // proves that the separator is converted for the look-up only.
    ASSERT_TRUE(execSql("UPDATE atleta SET foto = '2019\\x.jpg'"));
    QDir().mkpath(photoPath("2019"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(photoPath("2019/x.jpg"), "PNG"));

    FormAtle& w = openRegister();
    search(w, "Con Foto");
    EXPECT_EQ(w.boxText(BoxPhoto), "2019\\x.jpg") << "a row made on Windows keeps its name";
    EXPECT_FALSE(w.Fotografia->isHidden());
    EXPECT_EQ(w.Fotografia->pixmap().size(), w.Fotografia->contentsRect().size())
        << "the photo is stretched to the frame";

    w.CmdMod->trigger();
    // An unsaved change beside the photo, there to show further down that storing the photo name
    // does not take it along.
    w.setBoxText(BoxClub, "OTRO");
    ASSERT_TRUE(QFile::remove(photoPath("2019/x.jpg")));
    // Runs the photo look-up again after the file was removed. During an edit its result reaches
    // the box and the frame, but not the row.
    w.Existe_Foto();
    EXPECT_EQ(w.boxText(BoxPhoto), kNoPhoto);
    EXPECT_TRUE(w.Fotografia->isHidden());
    EXPECT_FALSE(w.LabFoto->isHidden());
    EXPECT_EQ(scalar("SELECT foto FROM atleta")->toString(), "2019\\x.jpg")
        << "while editing only the save stores it";

    // The cancel shows the athlete again outside editing: the photo name alone is stored.
    w.CmdCan->trigger();
    // The club is still CLU: the cancel dropped "OTRO", and the look-up that followed wrote only
    // the photo column.
    EXPECT_EQ(scalar("SELECT foto || ' ' || Club FROM atleta")->toString(), "falla.gif CLU");
}

TEST_F(AthletesWindow, ANewAthleteWhoseNumberHasAPhotoShowsItAtOnce)
{
    QDir().mkpath(photoFolder());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(photoPath("30111222.jpg"), "JPG"));
    FormAtle& w = openRegister();
    w.txtBus->setText("30111222");
    w.CmdAgr->trigger();
    // No athlete is stored at all; the photo is found by the document that "Agregar" took over
    // from the search box.
    EXPECT_EQ(w.boxText(BoxPhoto), "30111222.jpg");
    EXPECT_FALSE(w.Fotografia->isHidden());
    EXPECT_TRUE(w.LabFoto->isHidden());
    w.CmdCan->trigger();
}

TEST_F(AthletesWindow, AnUnreadablePhotoSaysErrorAndTheFrameShowsTheNoPhotoPicture)
{
    insertAthlete("ARG", "111", "Foto Rota");
    QDir().mkpath(photoFolder());
    QFile text(photoPath("111.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no es una foto");
    text.close();
    QImage noPhoto(6, 6, QImage::Format_RGB32);
    noPhoto.fill(Qt::gray);
    // PNG data under a name ending in .gif, so the frame can only show it if the ending is not
    // trusted.
    ASSERT_TRUE(noPhoto.save(photoPath(kNoPhoto), "PNG")); // read by its content

    QStringList said;
    // Message boxes are caught here, with their text noted; returning nullopt for other dialogs
    // leaves them to the usual answers.
    seams.answerApart = [&said](QDialog& d) -> std::optional<int> {
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            said << box->text();
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            return QMessageBox::Ok;
        }
        return std::nullopt;
    };
    FormAtle& w = openRegister();
    search(w, "Foto Rota");
    // Checked with a hard stop, because first() on an empty list is not allowed.
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.first().startsWith("error:")) << said.first().toStdString();
    EXPECT_EQ(w.boxText(BoxPhoto), kNoPhoto);
    // The file 111.jpg exists but cannot be read, so the no-photo picture is used. It is in the
    // folder this time, and therefore the frame is shown and the notice label stays hidden.
    EXPECT_FALSE(w.Fotografia->isHidden());
    EXPECT_TRUE(w.LabFoto->isHidden());
    EXPECT_FALSE(w.Fotografia->pixmap().isNull()) << "the no-photo picture";
}

TEST_F(AthletesWindow, AClickOnThePhotoEnlargesItAndOnlyAClickOnTheViewClosesIt)
{
    insertAthlete("ARG", "111", "Con Foto");
    QDir().mkpath(photoFolder());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(photoPath("111.png")));

    FormAtle& w = openRegister();
    search(w, "Con Foto");
    EXPECT_EQ(w.Fotografia->size(), platform::twipsSize(1965, 1770));
    EXPECT_EQ(w.LabFoto->size(), w.Fotografia->size());
    seams.onNext<FormAmp>([](FormAmp& view) {
        EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint);
        // The picture is 40 by 30, so reaching the full size proves that small photos are enlarged
        // too.
        EXPECT_EQ(view.Imagen_grande->pixmap().size(), platform::twipsSize(11190, 7995))
            << "any photo fills the view";
        EXPECT_TRUE(view.rect().contains(view.Imagen_grande->geometry()));
        EXPECT_EQ(view.Imagen_grande->toolTip(), "Haga Click para Cerrar");
        // A mark that is neither Accepted nor Rejected: had Escape closed the view, the result
        // would have changed to Rejected.
        view.setResult(-1);
        QTest::keyClick(&view, Qt::Key_Escape);
        EXPECT_EQ(view.result(), -1) << "Escape does not close it";
        QTest::mouseClick(view.Imagen_grande, Qt::LeftButton);
        EXPECT_EQ(view.result(), QDialog::Accepted) << "the click closes it";
        return view.result();
    });
    QTest::mouseClick(w.Fotografia, Qt::LeftButton);
    EXPECT_EQ(seams.shownWindows, QStringList{"athletes::FormAmp"});
}

TEST_F(AthletesWindow, SpreadsheetImportFillsAddAndModify)
{
    insertAthlete("ARG", "1", "Perez Juan");
    // One spreadsheet row with "-" for two of its codes and an empty country. The two edits below
    // treat these differently.
    ImportedAthlete row{"Nuevo Atleta", "55", "1", "2", "2001", "-", "AS2", "-", "FN2", ""};
    bool importing = true;
    // The callbacks read the local variables by reference, so the test can switch importing on and
    // off and see what the window writes into the row.
    registerEntriesLink({[&importing] { return importing; },
                         [&row] { return &row; },
                         [] { return QStringLiteral("F"); },
                         {}});
    FormAtle& w = openRegister();
    // Switched off around each search, so that the athlete is loaded as stored and only the
    // following action takes the import values.
    importing = false;
    search(w, "Perez");
    importing = true;
    w.CmdAgr->trigger();
    EXPECT_EQ(w.boxText(BoxName), "Nuevo Atleta");
    EXPECT_EQ(w.boxText(kSexBox), "F");
    EXPECT_EQ(w.boxText(BoxYear), "2001");
    EXPECT_EQ(w.boxText(BoxClub), "-") << "copied as given into a new athlete";
    EXPECT_EQ(w.boxText(BoxCountry), "ARG");
    // The window got a pointer to the row, so the country it filled in for the empty one is found
    // in the caller's data as well.
    EXPECT_EQ(row.VarPais, "ARG") << "set in the entries window itself";
    w.CmdCan->trigger();

    importing = false;
    search(w, "Perez");
    importing = true;
    w.CmdMod->trigger();
    // Modifying takes over only real codes, AS2 but not "-", together with the document, and
    // leaves the stored name as it was; adding copied even the "-".
    EXPECT_EQ(w.boxText(BoxClub), "CLU") << "a '-' leaves a modified athlete's code";
    EXPECT_EQ(w.boxText(BoxAssociation), "AS2");
    EXPECT_EQ(w.boxText(BoxDocument), "55");
    EXPECT_EQ(w.boxText(BoxName), "Perez Juan");
    w.CmdCan->trigger();

    // importing is still true, so only the missing link explains the empty name below. Clearing it
    // here also means that no callback outlives the local variables it refers to.
    clearEntriesLink();
    w.CmdAgr->trigger();
    EXPECT_EQ(w.boxText(BoxName), "") << "no entries window, no import values";
    w.CmdCan->trigger();
}

TEST_F(AthletesWindow, EditingClosesEverySearchPathAndARefusedSaveKeepsEditing)
{
    insertAthlete("ARG", "1", "Gomez Ana");
    insertAthlete("ARG", "2", "Lopez Eva");
    FormAtle& w = openRegister();
    w.show();
    // Returns the names of the search controls that are enabled, so a failure says which one was
    // left open; the letter buttons have no object name and are listed by their caption.
    const auto openSearchPaths = [&w] {
        QList<QWidget*> paths{w.Tabla, w.txtBus, w.CmdBus};
        for (QPushButton* letter : w.CmdAlf)
            paths << letter;
        QStringList open;
        for (QWidget* p : paths)
            if (p->isEnabled())
                open << (p->objectName().isEmpty() ? p->property("text").toString()
                                                   : p->objectName());
        return open;
    };
    const auto stored = [] { return everyAthlete("id_atl || ':' || nombre"); };
    search(w, "Lopez");
    const int all = static_cast<int>(openSearchPaths().size());
    // The grid, the search box and its button, and 29 letter buttons: 32 ways to load another
    // athlete.
    ASSERT_EQ(all, 3 + 29);

    // Adding and modifying go through the same checks, because each enters the editing state by
    // its own action.
    for (QAction* start : {w.CmdMod, w.CmdAgr}) {
        SCOPED_TRACE(start->objectName().toStdString());
        start->trigger();
        EXPECT_EQ(openSearchPaths(), QStringList());
        for (QAction* a : {w.CmdPrimero, w.cmdanterior, w.cmdsiguiente, w.CmdUltimo, w.CmdAgr,
                           w.CmdMod, w.CmdEli, w.CmdEle, w.info_licencias})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        QTest::mouseClick(w.CmdAlf[7], Qt::LeftButton); // "G": nobody is loaded
        EXPECT_NE(w.boxText(BoxName), "Gomez Ana");

        w.setBoxText(BoxName, "");
        answerNext();
        w.CmdGua->trigger();
        EXPECT_EQ(messages.last(), shown("Debe Completar el Apellido y Nombre"));
        EXPECT_TRUE(w.isEditing());
        EXPECT_TRUE(w.CmdGua->isEnabled());
        EXPECT_EQ(openSearchPaths(), QStringList()) << "a refused save keeps them closed";
        // Ends the edit and must open every one of the 32 controls again, or the next round would
        // begin with some of them closed.
        w.CmdCan->trigger();
        EXPECT_EQ(openSearchPaths().size(), all);
    }
    EXPECT_EQ(stored(), "ARG-1:Gomez Ana ARG-2:Lopez Eva");

    // Closing with an edit pending asks; a refused save keeps the window open, editing.
    search(w, "Lopez");
    w.CmdMod->trigger();
    w.setBoxText(BoxName, "");
    // Two answers: yes, save before closing, and then the notice that the name is missing. The
    // refused save has to stop the closing as well.
    answerNext(true);
    answerNext();
    w.reject();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEditing());
    w.setBoxText(BoxName, "Lopez Eva Maria");
    answerNext(true);
    answerNext();
    // With the name filled in, the same way out saves, tells it and closes the window.
    w.reject();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.last(), shown("Se han guardado con éxito"));
    // Answered "Cancelar/Cerrar": the edit is dropped because the user said so.
    w.show();
    w.CmdMod->trigger();
    w.setBoxText(BoxName, "Otro Nombre");
    answerNext(false);
    // One answer only: declining the save drops the edit without another notice, and the stored
    // names below lack "Otro Nombre".
    w.reject();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.isEditing());
    EXPECT_EQ(stored(), "ARG-1:Gomez Ana ARG-2:Lopez Eva Maria");
}

TEST_F(AthletesWindow, OnlyADocumentNumberSearchedForIsProposed)
{
    FormAtle& w = openRegister();
    struct Case {
        const char* searched;
        const char* proposed;
    } cases[] = {
        {"30111222", "30111222"},
        {"núñez35111222", ""},
        {"Perez", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        search(w, QString::fromUtf8(c.searched));
        w.CmdAgr->trigger();
        EXPECT_EQ(w.boxText(BoxDocument), QString::fromUtf8(c.proposed)) << c.searched;
        // Leaves the edit so that the next case can search again; the search box is closed while
        // adding.
        w.CmdCan->trigger();
    }
}

TEST_F(AthletesWindow, TypingLimitsNeverCutStoredValues)
{
    const QString document = "1234567890123456789012"; // 22 characters; the box takes 20
    const QString address = QString("Av ").repeated(84).trimmed(); // 251; the box takes 198
    ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", pais, Num_dni, "
                        "Tipo_dni, Club, asociacion, federacionpro, federacionnac, direccion) "
                        "VALUES (?, 'Largo Dato', 'M', '1990', 'ARG', ?, 'PASAPORTE', "
                        "'CLUB007', 'ASO', 'FP', 'FN', ?)",
                        {"ARG-" + document, document, address}));
    enterEverywhere("ARG-" + document);
    const auto row = [] {
        return scalar("SELECT id_atl || '/' || Num_dni || '/' || Tipo_dni || '/' || Club || "
                      "'/' || direccion FROM atleta WHERE nombre = 'Largo Dato'")
            ->toString();
    };
    // Four stored values are longer than their boxes allow: the document 22 against 20, the type 9
    // against 7, the club 7 against 5 and the address 251 against 198.
    const QString before = row();

    FormAtle& w = openRegister();
    search(w, "Largo");
    EXPECT_EQ(w.boxText(BoxDocument), document);
    EXPECT_EQ(w.boxText(BoxDocumentType), "PASAPORTE");
    EXPECT_EQ(w.boxText(BoxClub), "CLUB007");
    EXPECT_EQ(w.boxText(BoxAddress), address);
    w.CmdMod->trigger();
    answerNext();
    // The save builds the key again from country and document. A document cut to 20 characters
    // would give another key and move all the entries, which the counts below would show.
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(0), shown("Se han guardado con éxito"));
    EXPECT_EQ(row(), before) << "nothing typed, nothing changed";
    EXPECT_EQ(keyCounts("ARG-" + document), kOnce);

    // Typing still stops at the limit.
    w.CmdMod->trigger();
    w.setBoxText(BoxDay, "");
    // The limit works on keys: the day box takes two characters, so the "3" is dropped.
    QTest::keyClicks(w.text[BoxDay], "123");
    EXPECT_EQ(w.boxText(BoxDay), "12");
    w.CmdCan->trigger();

    // A stored year that is not four digits gives no age (and no overflow).
    insertAthlete("ARG", "2", "Raro Anio", "9E99");
    search(w, "Raro");
    EXPECT_EQ(w.Edad->text(), "-");
    EXPECT_FALSE(w.may->isChecked());
}

TEST_F(AthletesWindow, TheSaveRunsTheChecksOfLeavingEachBox)
{
    insertAthlete("ARG", "1", "Perez Juan");
    const auto row = [] {
        return scalar("SELECT id_atl || '/' || pais || '/' || Club || '/' || ifnull(Dia, '') || "
                      "'/' || ifnull(Mes, '') || '/' || \"Año\" FROM atleta")
            ->toString();
    };
    const QString before = row();
    FormAtle& w = openRegister();
    search(w, "Perez");
    w.CmdMod->trigger();

    // Each value set with no box left, then "Guardar" from the menu.
    struct Case {
        // A null message means that the value is only put in place for the cases after it, without
        // a save.
        int box;
        const char* value;
        const char* message;
    } refused[] = {
        {BoxDay, "45", "El día debe ser mayor que o igual a 1 y menor o igual que 31"},
        {BoxDay, "31", nullptr},
        {BoxMonth, "13", "El mes debe ser mayor que o igual a 1 y menor o igual que 12"},
        {BoxMonth, "2", "La fecha de nacimiento no existe"},
        {BoxDay, "28", nullptr},
        {BoxYear, "3000", "El año de nacimiento no puede ser posterior al actual"},
        {BoxMonth, "4", nullptr},
        {BoxYear, "2026", "La fecha de nacimiento no puede ser posterior a hoy"}, // 14/03/2026
        {BoxYear, "9E99", "El año debe tener 4 dígitos"},
    };
    // The values add up from case to case: day 31 stays until month 2 makes 31/2, then day 28
    // mends it. With month 4 and year 2026 the date is 28/4/2026, later than today.
    for (const Case& c : refused) {
        w.setBoxText(c.box, QString::fromUtf8(c.value));
        if (!c.message)
            continue;
        messages.clear();
        answerNext();
        w.CmdGua->trigger();
        EXPECT_EQ(messages, QStringList{shown(QString::fromUtf8(c.message))}) << c.value;
        EXPECT_TRUE(w.isEditing()) << c.value;
        // Read from the database after each refusal, to show that not even the valid boxes of a
        // refused save are stored.
        EXPECT_EQ(row(), before) << c.value;
    }

    w.setBoxText(BoxYear, "2008");
    // Codes in small letters, with no box left: the capitals in the row below come from the save
    // itself.
    w.setBoxText(BoxCountry, "arg");
    w.setBoxText(BoxClub, "cl1");
    answerNext();
    w.CmdGua->trigger();
    EXPECT_FALSE(w.isEditing());
    EXPECT_EQ(row(), "ARG-1/ARG/CL1/28/4/2008");
}

TEST_F(AthletesWindow, AnAthleteWithoutAKeyGetsOneAndNoOnesEntries)
{
    ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", pais, Num_dni, "
                        "Tipo_dni, Club, asociacion, federacionpro, federacionnac) "
                        "VALUES ('', 'Sin Clave', 'F', '1990', 'ARG', '5', 'DNI', 'CLU', 'ASO', "
                        "'FP', 'FN')"));
    // Another team's unfilled legs hold an empty key too.
    execSql("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
            "id_atl_5, id_atl_6, id_atl_7, id_atl_8) "
            "VALUES ('T1-4x100', 'T1', 'X-1', 'X-2', 'X-3', 'X-4', '', '', '', '')");
    // Counts the empty legs and entries beforehand; they belong to nobody and must be just as many
    // after the save.
    const QList<int> emptyKeys = keyCounts("");

    FormAtle& w = openRegister();
    search(w, "Sin Clave");
    // Makes sure the case is the intended one. With nothing typed, the save alone turns the empty
    // key into ARG-5.
    ASSERT_EQ(w.boxText(BoxKey), "");
    w.CmdMod->trigger();
    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(0), shown("Se han guardado con éxito"));
    EXPECT_EQ(scalar("SELECT id_atl FROM atleta WHERE nombre = 'Sin Clave'")->toString(), "ARG-5");
    EXPECT_EQ(keyCounts(""), emptyKeys);
    // The usual key change carries entries from the old key to the new one. From an empty key it
    // would have given this athlete the other team's four free legs.
    EXPECT_EQ(keyCounts("ARG-5"), kNowhere);
}

TEST_F(AthletesWindow, AFailureInTheMiddleOfASaveMovesNothing)
{
    insertAthlete("ARG", "1", "Perez Juan");
    enterEverywhere("ARG-1");
    FormAtle& w = openRegister();
    search(w, "Perez");
    w.CmdMod->trigger();
    w.setBoxText(BoxDocument, "9");

    // Refused after every entry moved (the athlete's own row), and halfway through the
    // entries (the jumps come after the relays).
    for (const char* table : {"atleta", "salto_tor_atl"}) {
        SCOPED_TRACE(table);
        // The trigger refuses any update of the one table, which stops the save at a known point;
        // ABORT leaves it to the save to undo what earlier statements did.
        execSql(QString("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                        "BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                    .arg(table));
        messages.clear();
        answerNext();
        w.CmdGua->trigger();
        ASSERT_EQ(messages.size(), 1) << "no success message after a failure";
        EXPECT_TRUE(messages[0].contains("refused here", Qt::CaseInsensitive));
        EXPECT_EQ(keyCounts("ARG-1"), kOnce);
        EXPECT_EQ(keyCounts("ARG-9"), kNowhere);
        // The athlete's own row is checked apart, since keyCounts looks only at the columns of the
        // entry tables.
        EXPECT_EQ(scalar("SELECT Num_dni FROM atleta WHERE id_atl = 'ARG-1'")->toString(), "1");
        EXPECT_TRUE(w.isEditing());
        EXPECT_EQ(w.boxText(BoxKey), "ARG-1");
        // Dropped so that the next round can create a trigger of the same name, and so that the
        // last save meets no refusal.
        execSql("DROP TRIGGER refuse");
    }

    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.last(), shown("Se han guardado con éxito"));
    EXPECT_EQ(keyCounts("ARG-9"), kOnce);
    EXPECT_FALSE(scalar("SELECT 1 FROM atleta WHERE id_atl = 'ARG-1'"));
}

// Outside the write-ahead journal a key change's commit needs the whole file: refused while
// another program reads it, the save is told undone and the file stays as it was. The save
// after it reaches the file, as another program reads it, rather than being told done and
// lost when the program ends.
TEST_F(AthletesWindow, ASaveAfterACommitAnotherProgramRefusedReachesTheFile)
{
    ASSERT_EQ(scalar("PRAGMA journal_mode=DELETE")->toString(), "delete");
    insertAthlete("ARG", "1", "Perez Juan");
    enterEverywhere("ARG-1");
    const QString file = db.databaseFile();
    // Reads over a second connection, which sees only what was committed. The window's own
    // connection would also show changes still waiting in an open transaction.
    const auto inTheFile = [&file] {
        return testing_support::AnotherTool(file).rows(
            "SELECT id_atl, Num_dni, (SELECT count(*) FROM salto_tor_atl s WHERE s.id_atl = "
            "a.id_atl) FROM atleta a");
    };
    FormAtle& w = openRegister();
    search(w, "Perez");
    w.CmdMod->trigger();
    w.setBoxText(BoxDocument, "9");
    {
        testing_support::AnotherTool reader(file);
        // Shortens the wait for the lock to 50 milliseconds, so that the refused commit comes back
        // quickly.
        sqlite3_busy_timeout(platform::Database::handle(), 50);
        // BEGIN alone takes no lock in SQLite; the SELECT does, and the open transaction holds it
        // until the COMMIT below.
        ASSERT_TRUE(reader.run("BEGIN; SELECT count(*) FROM atleta"));
        answerNext();
        w.CmdGua->trigger();
        ASSERT_TRUE(reader.run("COMMIT"));
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], shown(QString::fromUtf8("No se pudo guardar el atleta. otro programa "
                                                   "está usando la base de datos")));
    // Key, document and number of jump entries, all as before the save.
    EXPECT_EQ(inTheFile(), QStringList{"ARG-1|1|1"});
    EXPECT_TRUE(w.isEditing());
    EXPECT_EQ(w.boxText(BoxDocument), "9") << "what was typed is kept";
    EXPECT_EQ(w.boxText(BoxKey), "ARG-1");

    answerNext();
    w.CmdGua->trigger();
    EXPECT_EQ(messages.value(1), shown("Se han guardado con éxito"));
    // Had the refused commit left its transaction open, the second save would have been written
    // inside it and this other connection would still see ARG-1.
    EXPECT_EQ(inTheFile(), QStringList{"ARG-9|9|1"});
}

TEST_F(AthletesWindow, EveryMenuItemIsVisibleAtTheWindowsSize)
{
    FormAtle& w = openRegister();
    w.show();
    // The bar gets its final width only when the window is really on screen, so the positions are
    // compared after that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* bar = w.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    for (QAction* a : bar->actions()) {
        if (a->isVisible()) {
            // An item must lie wholly inside the bar; one that no longer fits would be reachable
            // only through the bar's extension button.
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a)))
                << a->text().toStdString() << " lies behind the bar's end";
        }
    }
}
