// The credentials window from each of its openers: search, paging, colours and printing.
#include "../platform/report/PdfText.h"
#include "CredentialsFixture.h"
#include "athletes/FormAtle.h"
#include "support/FocusWaits.h"
#include "support/MenuBars.h"
#include "tournaments/FormTor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace credentials;
using namespace credentials_test;

namespace {

using FormCreTest = CredentialsTest;

// Reads the paging state as one string: "<<" appears only while the back button is enabled, ">"
// only while the forward button is, then a space and the frame's title. So "> Total de
// Credenciales : 8" is a first page with more to come, and a text that begins with the space means
// that neither button can be used.
QString shownState(const FormCre& w)
{
    return QStringLiteral("%1%2 %3").arg(w.cmdanterior->isEnabled() ? "<<" : "",
                                         w.cmdsiguiente->isEnabled() ? ">" : "",
                                         w.Botones->title());
}

} // namespace

// The checks sit in a handler registered before the data is complete. It runs when the menu action
// near the end opens the window, so the club rows inserted below it are already there for the
// place search.
TEST_F(FormCreTest, TheMainMenuOpensAnEmptyListToSearchByNameOrPlace)
{
    exec("DELETE FROM atleta");
    numberedAthletes(8);
    athlete("ARG-90", "Ramírez Eva");
    athlete("ARG-91", "GÓMEZ Luis");
    // Without this flag a window that never opened would leave the handler's checks unrun and the
    // test would still pass.
    bool shown = false;
    whenShown([&](FormCre& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Credenciales Atléticas"));
        EXPECT_EQ(shownState(w), " Sin Registros");
        EXPECT_EQ(shownNames(w), QStringList());
        EXPECT_EQ(testing_support::menuItemsOutOfSight(w), QStringList());

        // The name: typed, then Enter moves to "Buscar", and Enter there searches.
        w.show();
        // A widget has the keyboard focus only in an active window, so the focus checks below have
        // to wait for the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(testing_support::focusOn(w.TxtNom));
        // The place search: a thin dark-red bar over the place list.
        const QImage bar = w.CmdBusLug->grab().toImage();
        EXPECT_EQ(bar.pixelColor(bar.rect().center()), QColor(128, 0, 0));
        QTest::keyClicks(w.TxtNom, "ez");
        QTest::keyClick(w.TxtNom, Qt::Key_Return);
        EXPECT_TRUE(testing_support::focusOn(w.CmdBus));
        QTest::keyClick(w.CmdBus, Qt::Key_Return);
        // The title repeats the searched text in capitals. "ez" is found inside both surnames, and
        // GÓMEZ comes first although RAMÍREZ was inserted first, so the list is ordered by name.
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Credenciales Atléticas EZ"));
        EXPECT_EQ(shownNames(w), QStringList({"GÓMEZ LUIS", "RAMÍREZ EVA"}));
        EXPECT_EQ(shownState(w), " Total de Credenciales : 2");

        // The name box wins; emptied, the place box is read: "SUDAMERICA" is no team.
        w.TxtNom->clear();
        w.CmdBus->click();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Credenciales Atléticas SUDAMERICA"));
        EXPECT_EQ(shownNames(w), QStringList());
        EXPECT_EQ(shownState(w), " Sin Registros");

        // A club of the list.
        testing_support::choose(w.List_lug, "Club Atletico");
        w.CmdBus->click();
        EXPECT_EQ(shownState(w), "> Total de Credenciales : 8");
        // A page holds six cards, so the eight athletes make a page of six and a page of two,
        // while the title counts the whole list.
        EXPECT_EQ(shownNames(w).size(), 6);
        w.cmdsiguiente->trigger();
        EXPECT_EQ(shownNames(w), QStringList({"ATLETA 07", "ATLETA 08"}));
        EXPECT_EQ(shownState(w), "<< Total de Credenciales : 8");
    });
    exec("DELETE FROM Club");
    exec("INSERT INTO Club (Id_Clu, nombre) VALUES ('CLU', 'Club Atletico')");
    // Puts the two named athletes in a club other than CLU, so that the search by "Club Atletico"
    // counts the eight numbered ones alone.
    exec("UPDATE atleta SET Club = 'OTR' WHERE id_atl IN ('ARG-90', 'ARG-91')");
    shell::menuAction("Creden")();
    EXPECT_TRUE(shown);
}

// Here the window takes over the list that the athletes window has already searched. It must fill
// its first page without being asked, and must leave that list's current record where it was.
TEST_F(FormCreTest, TheAthletesWindowShowsItsListAtOnceWithoutTheSearch)
{
    numberedAthletes(8);
    shell::FormMen().AuxAtl = 10;
    athletes::FormAtle& atletas = athletes::formAtle();
    atletas.Rut_Carg_FormAtle();
    // "Atleta 0" is common to all eight names, from "Atleta 01" to "Atleta 08", so the search
    // keeps every one of them.
    atletas.txtBus->setText("Atleta 0");
    atletas.CmdBus_Click();
    ASSERT_EQ(atletas.list().RecordCount(), 8);
    // The third record is made current for two checks: the cards must still begin at ATLETA 01,
    // and the position must still be 3 once the window has closed.
    atletas.list().setAbsolutePosition(3);
    // Triggering a disabled action does nothing, so the test stops here instead of going on
    // without a credentials window.
    ASSERT_TRUE(atletas.CmdCre->isEnabled());

    whenShown([&](FormCre& w) {
        // A child widget counts as visible only when its window is shown. Before this call the
        // checks on the hidden search controls would hold for any widget and prove nothing.
        w.show();
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.CmdBusLug, w.List_lug, w.TxtNom,
                                                               w.CmdBus, w.Label0, w.LabelNom})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_TRUE(w.Neg->isVisible() && w.Botones->isVisible());
        EXPECT_EQ(shownNames(w), QStringList({"ATLETA 01", "ATLETA 02", "ATLETA 03", "ATLETA 04",
                                              "ATLETA 05", "ATLETA 06"}));
        EXPECT_EQ(shownState(w), "> Total de Credenciales : 8");
        w.cmdsiguiente->trigger();
        EXPECT_EQ(shownNames(w), QStringList({"ATLETA 07", "ATLETA 08"}));
        w.cmdanterior->trigger();
        EXPECT_EQ(shownNames(w).size(), 6);
        EXPECT_EQ(shownState(w), "> Total de Credenciales : 8");

        // Enter on the check box moves on without ticking it; Escape closes the window.
        w.Neg->setFocus();
        QTest::keyClick(w.Neg, Qt::Key_Return);
        EXPECT_FALSE(w.Neg->isChecked());
        // Enter has moved the focus off the check box, so Escape goes to whichever widget holds it
        // now.
        QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    atletas.CmdCre->trigger();
    EXPECT_EQ(atletas.list().AbsolutePosition(), 3) << "the athletes window's list is not moved";
}

// The window must count athletes, not entries: six entered alone, plus the four members of one
// relay entry, make 10. ARG-07 takes part only through the relay, which shows that members are
// looked up as well.
TEST_F(FormCreTest, TheTournamentButtonCountsItsAthletesAndPagesOnFromTheFirst)
{
    numberedAthletes(7);
    for (int i = 1; i <= 7; ++i) {
        // Odd numbers enter the 100 with electronic timing and even ones the long jump with none,
        // so the list has to be gathered from several events.
        entries::EntryRequest r = request(i % 2 ? "100" : "Largo", i % 2 ? "Electronico" : "");
        // The number is padded to two digits, so 1 gives ARG-01, the key of the first numbered
        // athlete.
        r.athleteKey = QStringLiteral("ARG-%1").arg(i, 2, 10, QChar(u'0'));
        r.bib = QString::number(i);
        if (i == 7) { // entered in a relay only
            // The relay request replaces the individual one built above. Its athlete key and sex
            // are emptied, and the athletes are named only in the member list.
            r = request("Posta 4x100", "Electronico");
            r.athleteKey.clear();
            r.sex.clear();
            r.members = {"ARG-07", "A2", "A3", "A4"};
        }
        ASSERT_TRUE(entries::recordEntry(r).written()) << i;
    }

    tournaments::FormTor& tor = tournaments::formTor();
    // The first click below needs a state without a current tournament. The button is enabled even
    // then, so it is the click itself that must open nothing.
    ASSERT_FALSE(tournaments::currentTournament().exists);
    ASSERT_TRUE(tor.CmdCred->isEnabled());
    tor.CmdCred->click(); // no current tournament: nothing opens
    EXPECT_TRUE(seams.shownWindows.isEmpty());

    tor.levelListing("Nacional");
    // The fixture holds two tournaments, so two steps forward are enough to reach T from either.
    // The assertion after the loop stops the test if T was not reached.
    for (int i = 0; i < 2 && tournaments::currentTournament().id_tor != T; ++i)
        tor.CmdSiguiente->trigger();
    ASSERT_EQ(tournaments::currentTournament().id_tor, T);
    whenShown([&](FormCre& w) {
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Credenciales Atléticas del Torneo Copa "
                                                     "Provincial"));
        EXPECT_EQ(shownState(w), "> Total de Credenciales : 10");
        // From this opener the window starts with the total and the forward button but no card
        // drawn. The first press shows athletes 1 to 6 and the second the remaining four, after
        // which only "<<" is left.
        EXPECT_EQ(shownNames(w), QStringList());
        w.cmdsiguiente->trigger();
        EXPECT_EQ(shownNames(w), QStringList({"ATLETA 01", "ATLETA 02", "ATLETA 03", "ATLETA 04",
                                              "ATLETA 05", "ATLETA 06"}));
        w.cmdsiguiente->trigger();
        EXPECT_EQ(shownNames(w),
                  QStringList({"ATLETA 07", "BERTA GOMEZ", "CARLA DIAZ", "DORA RUIZ"}));
        EXPECT_EQ(shownState(w), "<< Total de Credenciales : 10");
    });
    tor.CmdCred->click();
}

TEST_F(FormCreTest, BlackAndWhiteStaysAcrossPages)
{
    numberedAthletes(8);
    const QColor grey(0x80, 0x80, 0x80);
    // Collects the colour of each visible name on the page. Cards without an athlete have their
    // items hidden and are skipped, which is why the second page of eight athletes gives two
    // colours and not six.
    const auto nameColours = [](const FormCre& w) {
        QList<QColor> colours;
        for (const DrawItem* d : cardItems(w.Tarjetas->page().pages.front(), "Nom"))
            if (!d->hidden)
                colours << d->color;
        return colours;
    };
    whenShown([&](FormCre& w) {
        w.TxtNom->setText("Atleta");
        w.CmdBus->click();
        EXPECT_EQ(nameColours(w), QList<QColor>(6, grey));
        w.Neg->click();
        EXPECT_EQ(nameColours(w), QList<QColor>(6, Qt::black));
        // The box is not clicked again here: the new page must take its colour from the state the
        // box already has.
        w.cmdsiguiente->trigger();
        EXPECT_EQ(nameColours(w), QList<QColor>(2, Qt::black));
        w.Neg->click();
        EXPECT_EQ(nameColours(w), QList<QColor>(2, grey));
    });
    shell::menuAction("Creden")();
}

TEST_F(FormCreTest, ImprimirPrintsThePageInLandscapeAndCancelPrintsNothing)
{
    numberedAthletes(8);
    QTemporaryDir dir;
    whenShown([&](FormCre& w) {
        w.TxtNom->setText("Atleta");
        w.CmdBus->click();

        // The printer choice is answered with a refusal first. The file name is set all the same,
        // so a print that went ahead would leave a file behind.
        seams.printerAnswers = {false};
        seams.printFile = dir.filePath("cancelado.pdf");
        w.cmdimp->trigger();
        EXPECT_FALSE(QFile::exists(seams.printFile));

        seams.printerAnswers = {true};
        seams.printFile = dir.filePath("credenciales.pdf");
        w.cmdimp->trigger();
        const QStringList pages = report_fixture::pdfPages(seams.printFile);
        ASSERT_EQ(pages.size(), 1);
        // Width comes first: an A4 sheet is 595 x 842 points upright, so 842 x 595 is the
        // landscape sheet.
        EXPECT_EQ(report_fixture::pdfPageSize(seams.printFile), "842 x 595 pts (A4)");
        // Read row by row: the left card, then the right one, of each row.
        QString missing;
        // The cards are not numbered along the rows. The top row holds athletes 1 and 3, the
        // middle one 2 and 4 and the bottom one 5 and 6, and in each row the two names come before
        // the two keys.
        EXPECT_TRUE(report_fixture::inOrder(pages[0],
                                            {"ATLETA 01", "ATLETA 03", "ARG-01", "ARG-03",
                                             "ATLETA 02", "ATLETA 04", "ARG-02", "ARG-04",
                                             "ATLETA 05", "ATLETA 06", "ARG-05", "ARG-06"},
                                            &missing))
            << missing.toStdString() << "\n"
            << pages[0].toStdString();
        // Only the page on show is printed, so the seventh athlete, who is on the next one, must
        // be absent.
        EXPECT_FALSE(pages[0].contains("ATLETA 07"));

        // A printer that cannot print says so.
        answerNext();
        seams.printerAnswers = {true};
        // The folders of this path do not exist, so the file cannot be created and the print has
        // to fail.
        seams.printFile = dir.filePath("no/hay/carpeta.pdf");
        w.cmdimp->trigger();
    });
    shell::menuAction("Creden")();
    // One message for three print attempts: neither the cancelled nor the successful one may
    // report anything.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shown("No se pudo imprimir"))) << messages[0].toStdString();
}

// Each photo is read once for the list, at the size its box prints at, when its card is
// first shown: colours, page turns back to the first and printing read none again; a new
// list starts afresh. Fourteen athletes: the six of the first page are all that is read at
// first.
TEST_F(FormCreTest, EachPhotoIsReadOnceForItsListAtCardSize)
{
    const QString folder = athletes::photoFolder() + "/";
    QDir().mkpath(folder);
    for (int i = 1; i <= 14; ++i) {
        // The pictures are made twice as wide and twice as high as the card's box, so finding
        // kPhotoPixels later proves that they were scaled down.
        QImage photo(2 * kPhotoPixels.width(), 2 * kPhotoPixels.height(), QImage::Format_RGB32);
        // The red value tells the photos apart: photo 6 has red 60 and photo 12 has red 120.
        photo.fill(QColor(i * 10, 0, 0));
        ASSERT_TRUE(photo.save(folder + QStringLiteral("foto%1.jpg").arg(i), "JPEG"));
        athlete(QStringLiteral("ARG-%1").arg(i, 2, 10, QChar(u'0')),
                QStringLiteral("Atleta %1").arg(i, 2, 10, QChar(u'0')),
                QStringLiteral("foto%1.jpg").arg(i));
    }
    QTemporaryDir dir;
    whenShown([&](FormCre& w) {
        w.TxtNom->setText("Atleta");
        w.CmdBus->click();
        EXPECT_EQ(w.photos().reads(), 6);
        const auto photos = cardItems(w.Tarjetas->page().pages.front(), "Imagen");
        EXPECT_EQ(photos[0]->picture.size(), kPhotoPixels);
        // Two clicks switch the colours there and back. The cards change each time, yet the count
        // of reads must stay at 6.
        w.Neg->click();
        w.Neg->click();
        EXPECT_EQ(w.photos().reads(), 6);
        w.cmdsiguiente->trigger();
        EXPECT_EQ(w.photos().reads(), 12);
        w.cmdsiguiente->trigger();
        // The last page has two athletes, so 6 + 6 + 2 gives 14 reads, one for each photo.
        EXPECT_EQ(w.photos().reads(), 14);
        // One press goes from the third page straight to the first. The check on red 60 below
        // shows it: the sixth card is photo 6, whereas on the second page it would be photo 12
        // with red 120.
        w.cmdanterior->trigger();
        seams.printerAnswers = {true};
        seams.printFile = dir.filePath("credenciales.pdf");
        w.cmdimp->trigger();
        EXPECT_EQ(w.photos().reads(), 14);
        EXPECT_EQ(cardItems(w.Tarjetas->page().pages.front(), "Imagen")[5]
                      ->picture.pixelColor(0, 0)
                      .red(),
                  60);
        // Another search is another list.
        w.CmdBus->click();
        // The names are the same as before, but the new list reads its first page again: 14 + 6 =
        // 20.
        EXPECT_EQ(w.photos().reads(), 20);
    });
    shell::menuAction("Creden")();
}

// Over its budget the store lets go of the photos shown longest ago, and reads one of them
// again when its card comes back.
TEST_F(FormCreTest, ThePhotoStoreKeepsTheLastShownWithinItsBudget)
{
    const QString folder = athletes::photoFolder() + "/";
    QDir().mkpath(folder);
    QStringList files;
    for (int i = 1; i <= 3; ++i) {
        QImage photo(kPhotoPixels, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        files << folder + QStringLiteral("f%1.png").arg(i);
        ASSERT_TRUE(photo.save(files.last(), "PNG"));
    }
    // The bytes of one photo at card size. The files are written at that size too, so the budget
    // below has room for exactly two of the three.
    const qint64 one = QImage(kPhotoPixels, QImage::Format_RGB32).sizeInBytes();
    CardPhotos photos(2 * one);
    for (const QString& file : files)
        EXPECT_EQ(photos.photo(file).size(), kPhotoPixels);
    EXPECT_EQ(photos.reads(), 3);
    // After three loads the store holds the second and third photos. Asking for those two costs no
    // read, and the first one then has to be read again, which makes 4.
    photos.photo(files[2]);
    photos.photo(files[1]);
    EXPECT_EQ(photos.reads(), 3);
    photos.photo(files[0]); // let go for the third
    EXPECT_EQ(photos.reads(), 4);
    // A file that is no photo is not read again either.
    EXPECT_TRUE(photos.photo(folder + "no_esta.jpg").isNull());
    // The first request for the missing file counts as the fifth read. The second is answered from
    // the remembered failure, so the count stays at 5.
    EXPECT_TRUE(photos.photo(folder + "no_esta.jpg").isNull());
    EXPECT_EQ(photos.reads(), 5);
}
