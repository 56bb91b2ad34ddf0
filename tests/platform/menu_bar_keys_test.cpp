// Menu bars from the keyboard: the letters chosen for the captions, and F10, Alt, the
// arrows, Enter and Alt with a letter on a window of two bars, driven by key events.
#include "platform/text/Mnemonics.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/NamedAction.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using platform::withMnemonics;
using platform::withoutMnemonic;
using testing_support::focusOn;
using testing_support::lit;

TEST(Mnemonics, EachCaptionTakesAFreeLetterAndReadsBackWithoutIt)
{
    struct Case {
        QStringList captions, marked;
    } cases[] = {
        // A word's first letter when free, else another of its letters.
        {{"Agregar", "Eliminar", "Modificar", "Guardar", "Cancelar"},
         {"&Agregar", "&Eliminar", "&Modificar", "&Guardar", "&Cancelar"}},
        {{"Planillas", "Planilla en blanco", "Orden y puesto"},
         {"&Planillas", "Planilla &en blanco", "&Orden y puesto"}},
        {{"<< Primero |", "< Anterior |", "| Siguiente >", "| Ultimo >>", "[Ayuda]"},
         {"<< &Primero |", "< &Anterior |", "| &Siguiente >", "| &Ultimo >>", "[A&yuda]"}},
        {{"Add", "Accept", "Aaa"}, {"&Add", "A&ccept", "Aaa"}}, // every letter taken
        // Only A-Z and 0-9 are letters here; a "&" of the caption stays one.
        {{"Ñandú", "R&D", "", "2 D.."}, {"Ñ&andú", "&R&&D", "", "&2 D.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions.join('|').toStdString());
        const QStringList marked = withMnemonics(c.captions);
        EXPECT_EQ(marked, c.marked);
        QStringList back;
        for (const QString& m : marked)
            back << withoutMnemonic(m);
        EXPECT_EQ(back, c.captions);
    }
    EXPECT_EQ(platform::mnemonicLetter("Pr&ocesar"), QChar(u'O'));
    EXPECT_EQ(platform::mnemonicLetter("R&&D"), QChar());
    EXPECT_EQ(withoutMnemonic("Tom & Jerry"), "Tom & Jerry");
}

namespace {

// A window with a box and two rows of items, as the windows of many commands have.
struct TwoBars {
    QDialog window;
    QLineEdit* box = nullptr;
    QMenuBar *top = nullptr, *bottom = nullptr;
    QAction *first = nullptr, *add = nullptr, *save = nullptr, *reports = nullptr;
    QMenu* details = nullptr;
    QAction* entries = nullptr;
    QStringList ran;

    TwoBars()
    {
        auto* layout = new QVBoxLayout(&window);
        top = new QMenuBar(&window);
        bottom = new QMenuBar(&window);
        layout->addWidget(top);
        layout->addWidget(bottom);
        box = new QLineEdit(&window);
        layout->addWidget(box);
        first = platform::addNamedAction(top, "CmdPrimero", "<< Primero |");
        add = platform::addNamedAction(top, "CmdAgr", "Agregar");
        save = platform::addNamedAction(top, "CmdGua", "Guardar");
        reports = platform::addNamedAction(bottom, "CmdRep", "Informes");
        details = bottom->addMenu("Detalles..");
        entries = platform::addNamedAction(details, "CmdIns", "Inscripciones");
        for (QAction* a : {first, add, save, reports, entries})
            QObject::connect(a, &QAction::triggered, &window,
                             [this, a] { ran << platform::captionOf(a); });
    }
    void show()
    {
        testing_support::showActive(window);
        box->setFocus();
    }
    static void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) { testing_support::key(k, m); }
    static void altAlone()
    {
        // As the keyboard sends it: Alt goes down while no modifier is held yet.
        QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
        QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Alt);
    }
};

} // namespace

TEST(MenuBarKeys, F10AltArrowsEnterAndLettersRunTheItemsOfEveryRow)
{
    TwoBars w;
    // Letters come with the shown captions, once the window shows.
    EXPECT_EQ(w.add->text(), "Agregar");
    w.show();
    EXPECT_EQ(w.add->text(), "&Agregar");
    EXPECT_EQ(w.save->text(), "&Guardar");
    EXPECT_EQ(w.reports->text(), "&Informes");
    EXPECT_EQ(w.details->title(), "&Detalles..");

    // F10 lights the first item of the first row; the arrows go on into the second row
    // and round; Enter runs the lit item and gives the focus back to the box.
    w.key(Qt::Key_F10);
    EXPECT_TRUE(focusOn(w.top));
    EXPECT_TRUE(lit(w.first));
    for (const QAction* next : {w.add, w.save}) {
        w.key(Qt::Key_Right);
        EXPECT_TRUE(lit(next));
    }
    w.key(Qt::Key_Right);
    EXPECT_TRUE(focusOn(w.bottom)) << "past the last item of the row";
    EXPECT_TRUE(lit(w.reports));
    w.key(Qt::Key_Left);
    EXPECT_TRUE(lit(w.save)) << "back to the last item of the row above";
    w.key(Qt::Key_Down);
    EXPECT_TRUE(lit(w.reports)) << "a command of its own: Down goes to the next row";
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.ran, QStringList{"Informes"});
    EXPECT_TRUE(focusOn(w.box));

    // Alt alone does the same; pressed again, or Escape, goes back without running anything.
    w.altAlone();
    EXPECT_TRUE(focusOn(w.top));
    w.altAlone();
    EXPECT_TRUE(focusOn(w.box));
    w.key(Qt::Key_F10);
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(focusOn(w.box));
    EXPECT_EQ(w.ran, QStringList{"Informes"});

    // Alt with a letter runs its item at once, of either row; a sub-menu opens.
    w.ran.clear();
    w.key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(w.ran, QStringList{"Guardar"});
    // On the bar a letter alone does it, the other row's letter too. F10 straight after a
    // letter lights the first item as ever, not the one the letter ran (which the bar puts
    // out a moment later, leaving nothing lit).
    w.key(Qt::Key_F10);
    EXPECT_TRUE(lit(w.first));
    w.key(Qt::Key_D);
    ASSERT_TRUE(testing_support::eventually([&w] { return w.details->isVisible(); },
                                            "the menu Detalles.. open"));
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.ran, (QStringList{"Guardar", "Inscripciones"}));
    EXPECT_TRUE(focusOn(w.box));

    // What is disabled answers no key: not its letter, not the arrows, not Enter.
    w.ran.clear();
    w.save->setEnabled(false);
    w.details->menuAction()->setEnabled(false);
    w.key(Qt::Key_G, Qt::AltModifier);
    w.key(Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(w.details->isVisible());
    EXPECT_TRUE(focusOn(w.box));
    w.first->setEnabled(false);
    w.key(Qt::Key_F10);
    EXPECT_TRUE(lit(w.add)) << "the first item that acts is lit";
    w.key(Qt::Key_Right);
    EXPECT_TRUE(lit(w.reports)) << "Guardar is passed by";
    w.key(Qt::Key_Right);
    EXPECT_TRUE(lit(w.add)) << "and so are Detalles.. and << Primero |";
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(w.ran.isEmpty());
    EXPECT_EQ(w.save->text(), "&Guardar") << "an item keeps its letter while disabled";

    // A caption set while the window shows gets its letter anew, the same caption too.
    w.add->setText("Add");
    EXPECT_EQ(w.add->text(), "&Add");
    w.save->setText("Guardar");
    EXPECT_EQ(w.save->text(), "&Guardar");
    w.window.close();
}

// The items that walk a list choose after every other command, buttons included, so that a
// command keeps the first letter of its caption; made so while the window shows, the
// letters are chosen again.
TEST(MenuBarKeys, ItemsThatWalkAListChooseTheirLettersAfterEveryOtherCommand)
{
    TwoBars w;
    auto* previous = new QAction("< Anterior |", w.top);
    w.top->insertAction(w.add, previous);
    auto* publish = new QPushButton("Procesar", &w.window);
    w.window.layout()->addWidget(publish);
    platform::pressByLetterOnly(publish);
    w.show();
    EXPECT_EQ(w.add->text(), "A&gregar") << "the A went to \"< Anterior |\"";

    platform::chooseLettersLast({w.first, previous});
    EXPECT_EQ(w.add->text(), "&Agregar");
    EXPECT_EQ(w.save->text(), "&Guardar");
    EXPECT_EQ(publish->text(), "&Procesar");
    EXPECT_EQ(w.first->text(), "<< P&rimero |");
    EXPECT_EQ(previous->text(), "< A&nterior |");
    w.key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w.ran, QStringList{"Agregar"});
    w.window.close();
}

TEST(MenuBarKeys, AButtonThatWritesFilesIsPassedByTheWalkAndPressedByItsLetter)
{
    TwoBars w;
    auto* publish = new QPushButton("Procesar", &w.window);
    w.window.layout()->addWidget(publish);
    platform::pressByLetterOnly(publish);
    int pressed = 0;
    QObject::connect(publish, &QPushButton::clicked, [&pressed] { ++pressed; });
    w.show();
    EXPECT_EQ(publish->text(), "P&rocesar") << "after every letter of the menu bars";
    for (int i = 0; i < 4; ++i) {
        w.key(Qt::Key_Tab);
        EXPECT_TRUE(testing_support::focusAwayFrom(publish));
        w.key(Qt::Key_Space);
    }
    EXPECT_EQ(pressed, 0);
    w.key(Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(
        testing_support::eventually([&pressed] { return pressed == 1; }, "Procesar pressed once"));
    w.window.close();
}

// A command of a bar's own chosen by F10, the arrows and Enter that opens a modal window:
// once the window has closed, the focus is back in the box it came from, as after any other
// command, so that F10 and Alt light the bar again (the bar, holding the focus unlit, would
// answer neither: F10 would only put out what it thought lit).
TEST(MenuBarKeys, AModalWindowOfABarsOwnCommandGivesTheFocusBackToTheBox)
{
    TwoBars w;
    int shown = 0;
    QObject::connect(w.reports, &QAction::triggered, &w.window, [&w, &shown] {
        QDialog modal(&w.window);
        // As a window manager does: the modal window takes the activation, and gives it back
        // once it has closed.
        QTimer::singleShot(0, &modal, [&modal, &shown] {
            ++shown;
            QApplication::setActiveWindow(&modal);
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
        modal.exec();
        QTimer::singleShot(0, &w.window, [&w] { QApplication::setActiveWindow(&w.window); });
    });
    w.show();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w.key(Qt::Key_F10);
        w.key(Qt::Key_Down);
        ASSERT_TRUE(lit(w.reports));
        w.key(Qt::Key_Return);
        EXPECT_TRUE(testing_support::eventually([&shown, round] { return shown == round + 1; },
                                                "the modal window shown"));
        EXPECT_TRUE(focusOn(w.box));
    }
    w.key(Qt::Key_F10);
    EXPECT_TRUE(lit(w.first));
    w.key(Qt::Key_Escape);
    EXPECT_TRUE(focusOn(w.box));
    w.window.close();
}
