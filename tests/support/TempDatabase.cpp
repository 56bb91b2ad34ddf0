/*
 * Ties the program's database connection to an object's lifetime, on a file in a temporary folder.
 */
#include "support/TempDatabase.h"

#include "platform/Files.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace testing_support {

TempDatabase::TempDatabase()
{
    QString error;
    m_ok = platform::Database::open(databaseFile(), &error);
    EXPECT_TRUE(m_ok) << error.toStdString();
}

TempDatabase::~TempDatabase()
{
    // Runs before m_dir is destroyed, so the file is closed when its folder is removed.
    platform::Database::close();
}

QString TempDatabase::databaseFile() const
{
    return baseFolder() + platform::files::kDatabase;
}

} // namespace testing_support
