#pragma once

#include "platform/db/Sql.h"
#include "reports/ReportActions.h"
#include "reports/TextReportPreview.h"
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
        reports::setTextReportViewer(
            [this](const reports::TextReport& report, const QList<reports::TextReportPage>& pages) {
                previews.push_back({report, pages});
            });
    }
    void TearDown() override
    {
        reports::setTextReportViewer({});
        reports::clearReportActions();
        tournaments::clearTournamentActions();
        shell::clearLaunchers();
    }

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }

    struct Preview {
        reports::TextReport report;
        QList<reports::TextReportPage> pages;
    };

    TempDatabase db;
    ScriptedSeams seams;
    std::vector<Preview> previews;
};

} // namespace testing_support
