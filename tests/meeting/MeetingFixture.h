#pragma once

// The program as a secretary meets it: a fresh base folder, every folder's windows
// registered as the program's start registers them, the splash and the sign-in, and
// the message window answered from a script of its own, apart from the other windows.
#include "support/ScriptedSeams.h"
#include "support/SqlRows.h"

#include <QAction>
#include <QDialog>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace entries {
class FormIns;
}
namespace platform::workbook {
class Sheet;
}
namespace results {
class FormRes;
}
namespace shell {
class FormMenWindow;
}

namespace meeting {

class MeetingFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The base folder, ending with "/".
    QString baseFolder() const { return m_folder + QStringLiteral("/"); }
    // From now on the program runs on a second base folder, another installation's (call it
    // after restart()).
    void useSecondBaseFolder();
    // From now on the program runs on the first base folder again (after restart()).
    void useFirstBaseFolder();

    // Starts the program from its splash on the base folder and signs in as
    // "ADMINISTRADOR" with `password`; on the first start the account chooses it first.
    // `day` runs in the main window; leaving the program afterwards ("Salir del Sistema",
    // no backup) closes every window. The database stays open until restart().
    void runProgram(const QString& password, bool firstStart,
                    const std::function<void(shell::FormMenWindow&)>& day);
    // What a new run of the program starts from: the database closed, the lock released,
    // every window unloaded and every shared variable as a fresh process has it (the
    // registrations stay: the start would make the same ones).
    void restart();

    // Opens a window of a step through the control the user uses, runs `work` on it while
    // it shows modally, and closes it.
    template <class Window> void inWindow(QAction* opener, const std::function<void(Window&)>& work)
    {
        seams.onNext<Window>([&](Window& w) {
            work(w);
            w.reject();
            return w.result();
        });
        EXPECT_TRUE(opener->isEnabled()) << opener->objectName().toStdString();
        opener->trigger();
    }

    // "Crear .XLS de inscripciones" of the entries window `w`, over a template of one heading
    // row ("Categoria") on a sheet "Inscriptos" in the fixed folder: the working copy it
    // wrote and opened (entriesWorkbook()), read back.
    platform::workbook::Sheet exportEntries(entries::FormIns& w);
    QString entriesWorkbook() const;

    // "Informe de resultados" of the results window `w`: the report of the whole tournament
    // made, saved and previewed, its lines returned; it says nothing.
    QStringList resultsReport(results::FormRes& w);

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
    // The lines of a PDF's text, blanks run together.
    static QStringList pdfLines(const QString& pdf);
    // Every row stored, table by table; the event log and the scratch keys aside.
    static QStringList everyStoredRow();

    testing_support::ScriptedSeams seams;

private:
    void installMessageAnswers();
    void useBaseFolder(const QString& folder);

    QTemporaryDir m_root;
    QTemporaryDir m_second;
    QString m_folder;
};

} // namespace meeting
