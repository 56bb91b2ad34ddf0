#pragma once

// The program as a secretary meets it: a fresh base folder, every folder's windows
// registered as the program's start registers them, the splash and the sign-in, and
// the message window answered from a script of its own, apart from the other windows.
#include "support/ScriptedSeams.h"
#include "support/SqlRows.h"

#include <QDialog>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace athletes {
class FormAtle;
}
namespace entries {
class FormIns;
}
namespace reports {
class FormRep;
}
namespace results {
class FormRes;
}
namespace shell {
class FormMenWindow;
}
namespace tournaments {
class FormTor;
}

namespace meeting {

class MeetingFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The base folder, ending with "/".
    QString baseFolder() const { return m_root.path() + QStringLiteral("/"); }

    // Starts the program from its splash on the base folder and signs in as
    // "ADMINISTRADOR" with `password`; on the first start the account chooses it first.
    // `day` runs in the main window; leaving the program afterwards ("Salir del Sistema",
    // no backup) closes every window. The database stays open until restart().
    void runProgram(const QString& password, bool firstStart,
                    const std::function<void(shell::FormMenWindow&)>& day);
    // What a new run of the program starts from: the database closed, the lock released and
    // every shared variable, window and registration as a fresh process has them.
    void restart();

    // The windows a step works in. Each opens the window through the control the user
    // uses, runs `work` on it while it shows modally, and closes it.
    void inAthletesWindow(shell::FormMenWindow& men, const std::function<void(athletes::FormAtle&)>& work);
    void inTournamentWindow(shell::FormMenWindow& men,
                            const std::function<void(tournaments::FormTor&)>& work);
    void inEntriesWindow(tournaments::FormTor& tor,
                         const std::function<void(entries::FormIns&)>& work);
    void inResultsWindow(tournaments::FormTor& tor,
                         const std::function<void(results::FormRes&)>& work);
    void inReportWindow(results::FormRes& res, const std::function<void(reports::FormRep&)>& work);

    // The message window, answered apart from the other windows: each appearance records
    // its text in `messages` and takes the next answer of `answers` (true "Aceptar"),
    // "Cancelar/Cerrar" once they run out.
    std::deque<bool> answers;
    QStringList messages;
    // The messages since the last call, emptied.
    QStringList takeMessages();
    // A Spanish text as the message window shows it.
    static QString shown(const QString& spanish);

    // The rows of `sql` on the program's connection, columns "|"-joined.
    static QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        return testing_support::sqlRows(sql, params);
    }
    // The lines of a text file of the base folder (or an absolute path), each ended by CR LF,
    // read as UTF-8 or else Windows-1252.
    QStringList fileLines(const QString& path) const;

    testing_support::ScriptedSeams seams;
    int programEnds = 0;

private:
    void installMessageAnswers();
    void registerWindows();

    QTemporaryDir m_root;
};

} // namespace meeting
