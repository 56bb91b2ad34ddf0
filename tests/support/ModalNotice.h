#pragma once

#include "shell/FormAten.h"
#include "support/ScriptedSeams.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

// Answers the next notice as a modal window does in a session, recording its text: the
// window under it loses the activation and the focus while it is open (an open cell
// editor closes), and has them back only once the events after it have run.
inline void answerNextAsAModal(ScriptedSeams& seams, QStringList& messages, QWidget& under)
{
    seams.onNext<shell::FormAten>([&messages, &under](shell::FormAten& box) {
        messages << box.men();
        QApplication::setActiveWindow(nullptr);
        QTimer::singleShot(0, &under, [&under] { QApplication::setActiveWindow(&under); });
        return int(QDialog::Rejected);
    });
}

// Answers the next notice as a modal window opened by a mouse press is answered: it blocks
// the window under it, and the user lets go of the button while it is open (at `at`, in
// the window's coordinates), a release that the blocked window never receives; the window
// is active again once the events after the notice have run.
inline void answerNextLettingGoUnder(ScriptedSeams& seams, QStringList& messages, QWidget& under,
                                     QPoint at)
{
    seams.onNext<shell::FormAten>([&messages, &under, at](shell::FormAten& box) {
        messages << box.men();
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QTest::mouseRelease(under.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        box.hide();
        QTimer::singleShot(0, &under, [&under] { QApplication::setActiveWindow(&under); });
        return int(QDialog::Rejected);
    });
}

// What a modal window shows, as the tests record it: a message window's text, any other
// window's class name.
inline QString shownAs(const QDialog& modal)
{
    const auto* box = dynamic_cast<const shell::FormAten*>(&modal);
    return box ? box->men() : QString::fromLatin1(modal.metaObject()->className());
}

// Answers every modal window from here on as a modal window is answered in a session: the
// window under it loses the activation and the focus while it is open, and each is closed
// ("Cancelar/Cerrar"). What shows is recorded: a message window's text, any other window's
// class name.
inline void answerEveryModal(ScriptedSeams& seams, QStringList& shown, QWidget& under)
{
    seams.answerApart = [&shown, window = QPointer<QWidget>(&under)](QDialog& modal) {
        shown << shownAs(modal);
        if (window) {
            QApplication::setActiveWindow(nullptr);
            QTimer::singleShot(0, window, [window] { QApplication::setActiveWindow(window); });
        }
        return std::optional<int>(QDialog::Rejected);
    };
}

// Answers every modal window from here on as a user does, in a real modal loop: the window
// opens over the one under it, runs its own event loop, and Escape, pressed where the
// keyboard sends it, closes it once it is the active modal window (again until it closes).
// What shows is recorded (shownAs). Where a notice runs inside another control's event
// handling (a menu's), that control sees what a session sees. Escape waits for
// `readyToClose`, when given, to hold.
inline void closeEveryModalByEscape(ScriptedSeams& seams, QStringList& shown,
                                    std::function<bool()> readyToClose = {})
{
    seams.answerApart = [&shown, readyToClose = std::move(readyToClose)](QDialog& modal) {
        shown << shownAs(modal);
        auto* escape = new QTimer(&modal);
        QObject::connect(escape, &QTimer::timeout, &modal, [window = &modal, readyToClose] {
            if (QApplication::activeModalWidget() != window || !window->isVisible() ||
                (readyToClose && !readyToClose()))
                return;
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_Escape);
        });
        escape->start(0);
        // The window under it is active again once the notice has gone, as a window manager
        // gives it back; the test platform gives it to nobody.
        const QPointer<QWidget> under = QApplication::activeWindow();
        const int result = modal.exec();
        delete escape;
        if (under)
            QTimer::singleShot(0, under, [under] {
                if (!QApplication::activeWindow())
                    QApplication::setActiveWindow(under);
            });
        return std::optional<int>(result);
    };
}

} // namespace testing_support
