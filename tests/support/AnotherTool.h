#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

// Another SQLite tool's connection to a database file: a plain connection, whose NOCASE
// folds only the letters A to Z. It stays open (holding whatever lock its statements
// took) until the object goes.
struct AnotherTool {
    explicit AnotherTool(const QString& file)
    {
        opened = sqlite3_open(QFile::encodeName(file).constData(), &db) == SQLITE_OK;
    }
    ~AnotherTool() { sqlite3_close(db); }
    AnotherTool(const AnotherTool&) = delete;
    AnotherTool& operator=(const AnotherTool&) = delete;

    ::testing::AssertionResult run(const char* script)
    {
        if (opened && sqlite3_exec(db, script, nullptr, nullptr, nullptr) == SQLITE_OK)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << sqlite3_errmsg(db);
    }

    sqlite3* db = nullptr;
    bool opened = false;
};

// Runs `script` on a database file the way another SQLite tool would, and closes it.
inline ::testing::AssertionResult runAsAnotherTool(const QString& file, const char* script)
{
    return AnotherTool(file).run(script);
}

} // namespace testing_support
