/*
 * Resets shell and module registries around each test and captures text report previews in memory.
 * SetUp empties the registries before it installs a viewer that appends to `previews`; TearDown
 * drops that viewer first and then empties the same registries. Derived tests write rows through
 * `exec` and read laid-out pages back through `footer` and `textLines`.
 */
#pragma once

#include "entries/EntriesCommands.h"
#include "platform/db/Sql.h"
#include "platform/report/Report.h"
#include "reports/ReportActions.h"
#include "reports/TextReportPreview.h"
#include "results/ResultsCommands.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "tournaments/TournamentActions.h"

#include <gtest/gtest.h>

namespace testing_support {

// A fresh database and base folder, scripted seams, a Spanish interface and no
// registrations; previews are recorded instead of shown.
class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        shell::clearLaunchers();
        tournaments::clearTournamentActions();
        reports::clearReportActions();
        results::clearResultsCommands();
        entries::clearEntriesCommands();
        // The lambda keeps a bare `this`, so it may not outlive the fixture. Layout runs inside
        // the callback, so each record holds the pages as they stood when the preview was
        // requested.
        reports::setTextReportViewer(
            [this](const reports::TextReport& report, const platform::report::Report& run) {
                previews.push_back({report, run.layOut()});
            });
    }
    void TearDown() override
    {
        // Replacing the viewer with an empty one releases the captured `this` before the fixture
        // is destroyed.
        reports::setTextReportViewer({});
        reports::clearReportActions();
        results::clearResultsCommands();
        entries::clearEntriesCommands();
        tournaments::clearTournamentActions();
        shell::clearLaunchers();
    }

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        // A failed assertion returns from this helper only: the test is marked failed, but the
        // caller goes on to its next statement.
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }

    struct Preview {
        reports::TextReport report;
        platform::report::PageRecord record;
    };

    // The page footer as it reads: "Pagina: n De m".
    static QString footer(const platform::report::Page& page)
    {
        QStringList parts;
        for (const char* name : {"Etiqueta24", "Etiqueta25", "Etiqueta26", "Etiqueta27"})
            for (const platform::report::DrawItem* item : page.items(QString::fromLatin1(name)))
                parts << item->text;
        return parts.join(u' ');
    }
    // The lines the text label prints on a page.
    static QStringList textLines(const platform::report::Page& page)
    {
        QStringList lines;
        // One label item can hold several lines, so its text is split and the pieces are appended
        // in item order.
        for (const platform::report::DrawItem* item : page.items(u"Txt"))
            lines << item->text.split(u'\n');
        return lines;
    }

    TempDatabase db;
    ScriptedSeams seams;
    std::vector<Preview> previews;
};

} // namespace testing_support
