// The send window "Enviar Datos": its set-up, the date boxes, the list, and "Aceptar"
// writing the exchange file the user names (or nothing).
#include "CopyFixture.h"
#include "exchange/FormEn.h"
#include "platform/db/Recordset.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/ShellState.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

using exchange::FormEn;

class SendWindowTest : public testing_support::CopyWindowsTest {
protected:
    // The tournaments of the list as it stands.
    static QStringList listed(FormEn& w)
    {
        QStringList keys;
        auto& rs = w.rows();
        for (int row = 1; row <= rs.RecordCount(); ++row) {
            rs.setAbsolutePosition(row);
            keys << rs.value(0).toString();
        }
        rs.setAbsolutePosition(1);
        return keys;
    }
};

} // namespace

TEST_F(SendWindowTest, EnviarOpensOnTodayByDateListingTheRealTournamentsNewestFirst)
{
    bool shown = false;
    seams.onNext<FormEn>([&](FormEn& w) {
        shown = true;
        EXPECT_EQ(w.windowTitle(), "Enviar Datos");
        EXPECT_TRUE(w.Fec->isChecked());
        EXPECT_EQ(w.Des->text(), "14/03/2026");
        EXPECT_EQ(w.Has->text(), "14/03/2026");
        EXPECT_FALSE(w.Tabla->isEnabled());
        EXPECT_EQ(w.Tabla->model()->headerData(0, Qt::Horizontal).toString(), "Clave del Torneo");
        // By start date, not as text; no pseudo-tournament.
        EXPECT_EQ(listed(w),
                  (QStringList{"SJN-26", "CBA_26", "MZA-26", "CBAX26", "ROS-25", "DIC-24"}));
        w.Tor->click();
        EXPECT_TRUE(w.Tabla->isEnabled());
        w.Fec->click();
        EXPECT_FALSE(w.Tabla->isEnabled());

        // A header sorts the list ascending by its column, again on a second click.
        w.clickHeader(0);
        w.clickHeader(0);
        EXPECT_EQ(listed(w),
                  (QStringList{"CBA_26", "CBAX26", "DIC-24", "MZA-26", "ROS-25", "SJN-26"}));
        return int(QDialog::Rejected);
    });
    shell::menuAction("envi")();
    EXPECT_TRUE(shown);
}

TEST_F(SendWindowTest, LeavingTheDateBoxesChecksEachDateAndTheirOrder)
{
    const QString format = shown("El formato de la fecha no es válida");
    const QString order = shown("La fecha final debe ser posterior a la de comienzo");
    struct Case {
        const char *des, *has;
        bool leavingDes; // else leaving "Hasta el"
        QString message;
    };
    const Case cases[] = {
        {"05/03/2026", "05/03/2026", false, {}},    {"05/03/2026", "04/03/2026", false, order},
        {"05/03/2026", "31/02/2026", false, order}, // no date: the order message
        {"5/3/2026", "6/3/2026", false, {}},        {"05/13/2026", "06/03/2026", true, format},
        {"", "06/03/2026", true, format},           {"05/13/2026", "06/03/2026", false, format},
    };
    FormEn w;
    w.load();
    for (const Case& c : cases) {
        messages.clear();
        w.Des->setText(c.des);
        w.Has->setText(c.has);
        const bool passed = c.leavingDes ? w.leaveDes() : w.leaveHas();
        EXPECT_EQ(passed, c.message.isEmpty()) << c.des << " " << c.has;
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.des << " " << c.has;
    }

    // Through the focus: a refused end date keeps the focus in its box.
    testing_support::showActive(w);
    w.Des->setText("05/03/2026");
    w.Has->setText("01/03/2026");
    w.Has->setFocus();
    ASSERT_TRUE(testing_support::focusOn(w.Has));
    messages.clear();
    QTest::keyClick(w.Has, Qt::Key_Tab);
    EXPECT_EQ(messages, QStringList{order});
    EXPECT_TRUE(testing_support::focusOn(w.Has));
}

TEST_F(SendWindowTest, TypingADateSetsItsSlashesAndDropsWhatIsNoDate)
{
    FormEn w;
    w.load();
    w.Des->clear();
    QTest::keyClicks(w.Des, "12032026");
    EXPECT_EQ(w.Des->text(), "12/03/2026");
    QTest::keyClick(w.Des, '7');
    EXPECT_EQ(w.Des->text(), "12/03/2026"); // ten characters at most

    // At two characters any key brings the slash: a Backspace takes it away again, a letter
    // is dropped after it.
    w.Des->setText("12");
    QTest::keyClick(w.Des, Qt::Key_Backspace);
    EXPECT_EQ(w.Des->text(), "12");
    QTest::keyClick(w.Des, 'a');
    EXPECT_EQ(w.Des->text(), "12/");
}

TEST_F(SendWindowTest, AceptarWritesTheChosenFileAndACancelledDialogWritesNothing)
{
    FormEn w;
    w.load();
    w.Des->setText("01/03/2026");
    w.Has->setText("31/03/2026");

    seams.fileAnswers = {""};
    w.CmdAce->trigger();
    EXPECT_EQ(seams.fileCaptions, QStringList{"GUARDAR BASE DE DATOS EN.."});
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), QStringList());

    const QString file = userPath(user, "envio.db");
    seams.fileAnswers = {file};
    w.CmdAce->trigger();
    EXPECT_EQ(messages, QStringList{shown("La base de datos se ha creado con exito")});
    EXPECT_EQ(w.Ubicacion, file);
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"),
              (QStringList{"35|S", "CBA_26|S", "MZA-26|S"}));
    EXPECT_EQ(men->men2(), QString());
    expectSoundCopy(file);

    // A name typed without ".db" gets it in the dialog: the file the receiving side lists.
    seams.fileAnswers = {userPath(user, "envio2")};
    w.CmdAce->trigger();
    EXPECT_EQ(w.Ubicacion, userPath(user, "envio2.db"));
    EXPECT_TRUE(QFileInfo::exists(userPath(user, "envio2.db")));
    EXPECT_FALSE(QFileInfo::exists(userPath(user, "envio2")));

    // "Por Torneo" without moving in the list: the newest tournament.
    w.Tor->click();
    seams.fileAnswers = {file};
    w.CmdAce->trigger();
    EXPECT_EQ(keysOf(file, "torneo", "id_tor, vivo"), QStringList{"SJN-26|S"});
}

TEST_F(SendWindowTest, AWrongDateTheWorkingDatabaseOrAnEmptyListSendsNothing)
{
    FormEn w;
    w.load();
    // Typed and never left: checked again at "Aceptar", before any dialog.
    w.Des->setText("01/03/2026");
    w.Has->setText("28/02/2026");
    w.CmdAce->trigger();
    EXPECT_EQ(messages, QStringList{shown("La fecha final debe ser posterior a la de comienzo")});
    EXPECT_TRUE(seams.fileCaptions.isEmpty());

    messages.clear();
    w.Has->setText("31/03/2026");
    const QStringList before = snapshot();
    seams.fileAnswers = {platform::Database::filePath()};
    w.CmdAce->trigger();
    EXPECT_EQ(messages, QStringList{shown(exchange::refusedTargetNotice()) + '\n' +
                                    platform::Database::filePath()});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count("Visor"), 1);
    // Its name typed without ".db" is refused too: the check sees the name the dialog gives.
    messages.clear();
    QString bare = platform::Database::filePath();
    bare.chop(3);
    seams.fileAnswers = {bare};
    w.CmdAce->trigger();
    EXPECT_EQ(messages, QStringList{shown(exchange::refusedTargetNotice()) + '\n' +
                                    platform::Database::filePath()});
    EXPECT_EQ(snapshot(), before);

    exec("DELETE FROM torneo WHERE Automatico = 'X'");
    FormEn empty;
    empty.load();
    EXPECT_TRUE(empty.CmdAce->isEnabled());
    empty.Tor->click();
    EXPECT_FALSE(empty.CmdAce->isEnabled());
    empty.Fec->click();
    EXPECT_TRUE(empty.CmdAce->isEnabled());
}

// The list's columns open wide enough for their headings ("Clave del Torneo", "COMPETITION
// KEY"), in every language.
TEST_F(SendWindowTest, TheListShowsEveryHeadingWholeInEveryLanguage)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    for (const char* language : {"Español", "Ingles", "Portugues"}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        FormEn w;
        w.load();
        w.show();
        const QHeaderView* header = w.Tabla->horizontalHeader();
        ASSERT_EQ(header->count(), 3);
        for (int c = 0; c < header->count(); ++c)
            if (!w.Tabla->isColumnHidden(c)) {
                EXPECT_GE(w.Tabla->columnWidth(c), header->sectionSizeHint(c))
                    << w.Tabla->model()->headerData(c, Qt::Horizontal).toString().toStdString();
            }
    }
}
