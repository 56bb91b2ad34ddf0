#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

// Runs `script` on a database file the way another SQLite tool would: a plain connection,
// whose NOCASE folds only the letters A to Z.
inline ::testing::AssertionResult runAsAnotherTool(const QString& file, const char* script)
{
    sqlite3* other = nullptr;
    int rc = sqlite3_open(QFile::encodeName(file).constData(), &other);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(other, script, nullptr, nullptr, nullptr);
    const QString message = QString::fromUtf8(sqlite3_errmsg(other));
    sqlite3_close(other);
    if (rc == SQLITE_OK)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << message.toStdString();
}

} // namespace testing_support
