// The entries window's menu bars beside a cell being typed: a refused seed is held open
// for correcting, whether the menu was opened by the mouse or by the keyboard, and no
// command of the menus runs beside it; beside a seed the grid takes, or none, every command
// runs as it always did, the seed written first. The same beside a box whose leaving is
// judged (the bib during a photo-finish import, the distance).
#include "RefusedCellFixture.h"

#include "entries/EntriesCommands.h"
#include "entries/FormIns.h"
#include "entries/ResultsLink.h"
#include "shell/Translation.h"
#include "signin/SignedIn.h"
#include "support/MenuBars.h"
#include "support/ModalNotice.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace entries;
using testing_support::CellOpening;
using testing_support::MenuWay;
using testing_support::OpenCell;

namespace {

class FormInsMenusTest : public testing_support::RefusedCellTest {
protected:
    // Pablo's seed as stored.
    static QString pablosSeed()
    {
        return rows("SELECT mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = "
                    "'P1'")
            .value(0, "<no row>");
    }
};

} // namespace

// Every command of both menu bars, "Archivos .XLS.." included, chosen by the mouse and by
// the keyboard (Alt and a letter, F10 or Alt and the arrows, Enter). Beside a refused seed
// the refusal is told once and nothing else shows: the command does not run, nothing is
// stored, and the seed cell is open again with what was typed. Beside a
// seed the grid takes the seed is written and the command runs; with no cell open it runs.
// Before, a menu opened by keys dropped the typed seed at once as if the grid was left, and
// "Crear .XLS de inscripciones", "Informes" and "[Ayuda]" ran beside the refused seed.
TEST_F(FormInsMenusTest, EveryMenuCommandIsHeldBesideARefusedSeedAndRunsOtherwise)
{
    struct Command {
        const char* name;
        QAction* FormIns::*item;
    };
    const Command commands[] = {
        {"CmdAtl1", &FormIns::CmdAtl1},     {"CmdAgr", &FormIns::CmdAgr},
        {"cmdEli", &FormIns::cmdEli},       {"cmdEliActpru", &FormIns::cmdEliActpru},
        {"CmdAtlPru", &FormIns::CmdAtlPru}, {"CmdCreXLS", &FormIns::CmdCreXLS},
        {"CmdRecIns", &FormIns::CmdRecIns}, {"CmdRecInsU14", &FormIns::CmdRecInsU14},
        {"CmdRecRes", &FormIns::CmdRecRes}, {"asig_num_atl", &FormIns::asig_num_atl},
        {"CmdResIns", &FormIns::CmdResIns}, {"CmdAyu", &FormIns::CmdAyu},
    };
    const QString askAll =
        QString::fromUtf8("¿ Desea eliminar a todos los atletas inscriptos en esta prueba ?");
    // What each command shows, or leaves, when it runs.
    const auto ran = [&askAll](const QString& name, const QStringList& shown) {
        if (name == "cmdEli")
            return rows("SELECT id_atl FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = "
                        "'P1'")
                .isEmpty();
        if (name == "cmdEliActpru")
            return shown.contains(shell::titleCase(askAll));
        if (name == "CmdAyu")
            return shown.contains("shell::FormAyu");
        return shown.contains("ran " + name);
    };
    QStringList shown;
    for (const Command& c : commands)
        registerEntriesCommand(c.name, [&shown, name = QString::fromLatin1(c.name)](FormIns&) {
            shown << "ran " + name;
        });
    handTimed1500();
    int turn = 0;
    for (const Command& c : commands) {
        for (const auto& [cell, way] : testing_support::menuTries(turn)) {
            SCOPED_TRACE(testing::Message() << c.name << ' ' << testing_support::wayName(way)
                                            << ", " << testing_support::openCellName(cell));
            enter1500();
            const QStringList before = entryRows();
            shown.clear();
            FormIns w;
            openOn1500(w);
            testing_support::answerEveryModal(seams, shown, w);
            if (cell == OpenCell::None) {
                testing_support::moveTo(w.Tabla, 0, kSeed);
                w.Tabla->setFocus();
                ASSERT_TRUE(testing_support::focusOn(w.Tabla));
            } else {
                typeIntoCell(w, 0, kSeed, cell == OpenCell::Refused ? "352" : "3502");
            }
            QAction* item = w.*c.item;
            ASSERT_TRUE(item->isEnabled() && item->isVisible());
            testing_support::chooseMenuItem(item, way);
            if (cell == OpenCell::Refused) {
                EXPECT_EQ(shown, QStringList{lackingFields("3.52", "9.99.9")})
                    << "told once, nothing run";
                EXPECT_TRUE(heldOpen(w, 0, kSeed, "3.52"));
                EXPECT_EQ(entryRows(), before) << "nothing stored";
                testing_support::key(Qt::Key_Escape);
            } else {
                EXPECT_TRUE(testing_support::eventually([&] { return ran(c.name, shown); },
                                                        "the command run"));
                EXPECT_FALSE(shown.join('\n').contains("3.5")) << shown.join('\n').toStdString();
                if (cell == OpenCell::Taken && c.name != QLatin1String("cmdEli")) {
                    EXPECT_EQ(pablosSeed(), "3.50.2") << "the seed written";
                }
            }
            EXPECT_TRUE(w.close());
            if (cell == OpenCell::Refused) {
                EXPECT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
            }
        }
    }
}

// A menu opened by the keyboard beside a refused seed opens as by the mouse: nothing is
// told, and Escape out of the menu and its bar gives the focus back to the cell, still
// holding what was typed, which Return then judges as ever. Before, the bar taking the
// focus told the refusal and dropped the text; by the mouse, the Escape from the menu did.
TEST_F(FormInsMenusTest, EscapeOutOfAMenuOpenedBesideARefusedSeedReturnsToTheCell)
{
    handTimed1500();
    const QStringList before = entryRows();
    QStringList shown;
    for (const MenuWay way : {MenuWay::Mouse, MenuWay::Letter, MenuWay::F10, MenuWay::Alt}) {
        SCOPED_TRACE(testing_support::wayName(way));
        shown.clear();
        FormIns w;
        openOn1500(w);
        testing_support::answerEveryModal(seams, shown, w);
        typeIntoCell(w, 0, kSeed, "352");
        testing_support::openBarItemOf(w.CmdCreXLS, way);
        EXPECT_TRUE(w.ArchXLS->isVisible()) << "the menu open";
        testing_support::key(Qt::Key_Escape);
        EXPECT_FALSE(w.ArchXLS->isVisible());
        testing_support::key(Qt::Key_Escape);
        EXPECT_TRUE(testing_support::eventually(
            [&w] {
                const QLineEdit* e = openCellEditor(w, 0, kSeed);
                return e && e->hasFocus() && e->text() == "3.52";
            },
            "the seed cell open with 3.52 and the focus"));
        EXPECT_EQ(shown, QStringList()) << "nothing told";
        testing_support::key(Qt::Key_Return);
        EXPECT_EQ(shown, QStringList{lackingFields("3.52", "9.99.9")});
        EXPECT_TRUE(heldOpen(w, 0, kSeed, "3.52"));
        testing_support::key(Qt::Key_Escape);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(entryRows(), before);
        EXPECT_EQ(shown.size(), 1);
    }
}

// A menu opened again and again beside a refused seed, however the cell was opened (the keys
// typed, F2, a double-click), in real modal loops, as a secretary goes: Alt+X, an arrow down,
// Escape, Escape, three times over; then Alt+X, an arrow down, Return, three times over;
// then the menu opened by the mouse and an arrow. The menu opens
// and its arrow moves every time, nothing is told on the way in, each chosen command is
// told the refusal once and does not run, and the seed cell comes back holding what was
// typed. Corrected, the seed is written when a command is chosen by the keyboard, and the
// command runs once. Before, the second Alt+X told the refusal from inside the menu bar's
// own key handling (the menu, opened once with an arrow, takes the focus as it opens), and
// closing that notice ended the program.
TEST_F(FormInsMenusTest, AMenuOpenedAgainAndAgainBesideARefusedSeedOpensAndHoldsIt)
{
    QStringList ran;
    for (const char* name : {"CmdCreXLS", "CmdRecIns", "CmdRecInsU14", "CmdRecRes"})
        registerEntriesCommand(name, [&ran, name = QString::fromLatin1(name)](FormIns&) {
            ran << name;
            shell::noticeMade(name);
        });
    handTimed1500();
    for (const CellOpening opening :
         {CellOpening::Keys, CellOpening::F2, CellOpening::DoubleClick}) {
        SCOPED_TRACE(testing_support::openingName(opening));
        enter1500();
        ran.clear();
        const QStringList before = entryRows();
        QStringList shown;
        testing_support::closeEveryModalByEscape(seams, shown);
        FormIns w;
        openOn1500(w);
        testing_support::moveTo(w.Tabla, 0, kSeed);
        w.Tabla->setFocus();
        testing_support::openCell(w.Tabla, 0, kSeed, opening);
        testing_support::typeKeys("352");
        ASSERT_NE(openCellEditor(w, 0, kSeed), nullptr);
        const auto backInTheCell = [&w] {
            return testing_support::eventually(
                [&w] {
                    const QLineEdit* e = openCellEditor(w, 0, kSeed);
                    return e && e->hasFocus() && e->text() == "3.52";
                },
                "the seed cell open with 3.52 and the focus");
        };
        const auto openAndGoDown = [&w](testing_support::MenuWay way) {
            testing_support::openBarItemOf(w.CmdCreXLS, way);
            ASSERT_TRUE(w.ArchXLS->isVisible());
            ASSERT_EQ(w.ArchXLS->activeAction(), way == MenuWay::Mouse ? nullptr : w.CmdCreXLS);
            testing_support::key(Qt::Key_Down);
            ASSERT_EQ(w.ArchXLS->activeAction(), way == MenuWay::Mouse ? w.CmdCreXLS : w.CmdRecIns);
        };
        for (const MenuWay way :
             {MenuWay::Letter, MenuWay::Letter, MenuWay::Letter, MenuWay::Mouse}) {
            SCOPED_TRACE(testing_support::wayName(way));
            openAndGoDown(way);
            testing_support::key(Qt::Key_Escape);
            testing_support::key(Qt::Key_Escape);
            EXPECT_TRUE(backInTheCell());
            EXPECT_EQ(shown, QStringList()) << "nothing told on the way in or out";
        }
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(testing::Message() << "Alt+X, Down, Return, round " << round);
            shown.clear();
            openAndGoDown(MenuWay::Letter);
            testing_support::key(Qt::Key_Return);
            EXPECT_EQ(shown, QStringList{lackingFields("3.52", "9.99.9")}) << "told once";
            EXPECT_TRUE(heldOpen(w, 0, kSeed, "3.52"));
            EXPECT_EQ(ran, QStringList()) << "nothing run";
            EXPECT_EQ(entryRows(), before) << "nothing stored";
        }
        shown.clear();
        testing_support::typeKeys("3502");
        openAndGoDown(MenuWay::Letter);
        testing_support::key(Qt::Key_Return);
        EXPECT_TRUE(
            testing_support::eventually([&ran] { return !ran.isEmpty(); }, "the command run"));
        EXPECT_EQ(ran, QStringList{"CmdRecIns"}) << "run once";
        ASSERT_EQ(shown.size(), 1) << "its own notice alone";
        EXPECT_EQ(shown[0].compare("CmdRecIns", Qt::CaseInsensitive), 0) << shown[0].toStdString();
        EXPECT_EQ(pablosSeed(), "3.50.2") << "the corrected seed written";
        EXPECT_TRUE(w.close());
    }
}

// The bib box while a photo-finish file is imported, holding a bib that is none of the
// event's entries, and the distance box of a walk left empty: a menu bar or a menu taking
// the focus from either tells nothing (Alt and a letter, F10, Alt alone, the mouse), the menu
// opens, and Escape gives the box back with what it holds; a command then chosen, from a
// menu or the bar, tells the box's refusal once, in a real modal loop, and does not run.
// Mended, the box lets the command run once. Before, the keyboard's ways into the menus
// told the refusal on the bar's way in, and the commands ran beside it.
TEST_F(FormInsMenusTest, ABoxLeftForTheMenusIsJudgedByTheCommandChosenThere)
{
    QStringList ran;
    for (const char* name : {"CmdRecIns", "CmdResIns"})
        registerEntriesCommand(name, [&ran, name = QString::fromLatin1(name)](FormIns&) {
            ran << name;
            shell::noticeMade(name);
        });
    handTimed1500();
    signin::recordSignedIn("admin", "Administrador"); // the plain "Marcha" is theirs
    bool importing = true;
    ResultsLink link;
    link.photoFinishImporting = [&importing] { return importing; };
    registerResultsLink(link);
    struct Box {
        const char* name;
        QLineEdit* FormIns::*box;
        std::function<void(FormIns&)> open;
        const char* refused; // what the box holds, refused
        const char* refusal; // a part of the notice
        const char* mended;
    };
    const Box boxes[] = {
        {"bib", &FormIns::TxtNum, [this](FormIns& w) { openOn1500(w); }, "77",
         "77(1)/ Juan Gomez(2)", "9"},
        {"distance", &FormIns::TxtDis,
         [](FormIns& w) {
             w.load(copa());
             choose(w.list_Cat, "Mayores");
             choose(w.list_sex, "M");
             choose(w.List_pru, "Marcha");
             testing_support::showActive(w);
         },
         "", "Debe Ingresar Una Distancia", "500"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        QStringList shown;
        ran.clear();
        testing_support::closeEveryModalByEscape(seams, shown);
        FormIns w;
        b.open(w);
        QLineEdit* box = w.*b.box;
        ASSERT_TRUE(box->isVisible());
        box->setFocus();
        ASSERT_TRUE(testing_support::focusOn(box));
        box->setText(QString::fromLatin1(b.refused));
        box->setToolTip("Juan Gomez");
        const auto backInTheBox = [box, &b] {
            return testing_support::eventually(
                [box, &b] { return box->hasFocus() && box->text() == b.refused; },
                "the box with the focus, holding what was typed");
        };
        for (const MenuWay way :
             {MenuWay::Letter, MenuWay::F10, MenuWay::Alt, MenuWay::Mouse, MenuWay::Letter}) {
            SCOPED_TRACE(testing_support::wayName(way));
            testing_support::openBarItemOf(w.CmdRecIns, way);
            EXPECT_TRUE(w.ArchXLS->isVisible()) << "the menu open";
            testing_support::key(Qt::Key_Escape);
            testing_support::key(Qt::Key_Escape);
            EXPECT_TRUE(backInTheBox());
            EXPECT_EQ(shown, QStringList()) << "nothing told on the way in or out";
        }
        for (QAction* command : {w.CmdRecIns, w.CmdResIns}) {
            for (const MenuWay way : {MenuWay::Letter, MenuWay::F10, MenuWay::Mouse}) {
                SCOPED_TRACE(testing::Message() << command->objectName().toStdString() << ' '
                                                << testing_support::wayName(way));
                shown.clear();
                testing_support::chooseMenuItem(command, way);
                EXPECT_TRUE(testing_support::eventually([&shown] { return !shown.isEmpty(); },
                                                        "the refusal told"));
                ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
                EXPECT_TRUE(shown[0].contains(QString::fromUtf8(b.refusal)))
                    << shown[0].toStdString();
                EXPECT_EQ(ran, QStringList()) << "nothing run";
                EXPECT_TRUE(backInTheBox());
            }
        }
        shown.clear();
        box->setText(QString::fromLatin1(b.mended));
        testing_support::chooseMenuItem(w.CmdRecIns, MenuWay::Letter);
        EXPECT_TRUE(
            testing_support::eventually([&ran] { return !ran.isEmpty(); }, "the command run"));
        EXPECT_EQ(ran, QStringList{"CmdRecIns"}) << "run once";
        ASSERT_EQ(shown.size(), 1) << "its own notice alone";
        EXPECT_EQ(shown[0].compare("CmdRecIns", Qt::CaseInsensitive), 0) << shown[0].toStdString();
        EXPECT_TRUE(w.close());
    }
}
