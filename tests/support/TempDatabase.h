#pragma once

#include "support/QtPrinters.h"

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A fresh working database in a temporary base folder, opened as the program's
// connection for the life of the object.
class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    // The base folder, ending with "/".
    QString baseFolder() const { return m_dir.path() + QStringLiteral("/"); }
    QString databaseFile() const;
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

} // namespace testing_support
