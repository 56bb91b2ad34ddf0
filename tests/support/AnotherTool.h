#pragma once

#include "platform/db/Database.h"

#include <QFile>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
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

    // The rows `sql` selects, each its columns "|"-joined (a Null as "<null>"): what another
    // program reads in the file.
    QStringList rows(const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db) << " in " << sql.toStdString();
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                cells << (sqlite3_column_type(st, i) == SQLITE_NULL
                              ? QStringLiteral("<null>")
                              : QString::fromUtf8(
                                    reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            out << cells.join(u'|');
        }
        sqlite3_finalize(st);
        return out;
    }

    sqlite3* db = nullptr;
    bool opened = false;
};

// Another program holding the write lock of the database file while the object lives: every
// save of the program is refused as the engine refuses it. The program's connection waits for
// the lock a moment only, for the rest of the test, instead of its usual seconds.
class FileHeldByAnotherProgram {
public:
    explicit FileHeldByAnotherProgram(const QString& file) : m_tool(file)
    {
        sqlite3_busy_timeout(platform::Database::handle(), 50);
        held = m_tool.run("BEGIN IMMEDIATE");
    }
    ~FileHeldByAnotherProgram() { m_tool.run("ROLLBACK"); }
    FileHeldByAnotherProgram(const FileHeldByAnotherProgram&) = delete;
    FileHeldByAnotherProgram& operator=(const FileHeldByAnotherProgram&) = delete;

    ::testing::AssertionResult held = ::testing::AssertionFailure();

private:
    AnotherTool m_tool;
};

// Another program holding the database file for itself alone while the object lives, the
// program's connection outside the write-ahead journal (the rollback journal, where an
// exclusive lock keeps readers out too): every read of the program is refused as well as
// every save, with the same words. The program's connection waits for the file a moment
// only, for the rest of the test.
class FileHeldWholeByAnotherProgram {
public:
    explicit FileHeldWholeByAnotherProgram(const QString& file) : m_tool(file)
    {
        sqlite3_busy_timeout(platform::Database::handle(), 50);
        QSqlQuery mode(platform::Database::connection());
        if (!mode.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) || !mode.next() ||
            mode.value(0).toString() != QLatin1String("delete"))
            return;
        mode.finish();
        held = m_tool.run("BEGIN EXCLUSIVE");
    }
    ~FileHeldWholeByAnotherProgram() { m_tool.run("ROLLBACK"); }
    FileHeldWholeByAnotherProgram(const FileHeldWholeByAnotherProgram&) = delete;
    FileHeldWholeByAnotherProgram& operator=(const FileHeldWholeByAnotherProgram&) = delete;

    ::testing::AssertionResult held = ::testing::AssertionFailure() << "not outside the journal";

private:
    AnotherTool m_tool;
};

// The words of that refusal as a notice shows them, in each interface language.
struct HeldFileWords {
    const char* language;
    const char* words;
};
inline const HeldFileWords kHeldFileWords[] = {
    {"Español", "Otro Programa Está Usando La Base De Datos"},
    {"Ingles", "Another Program Is Using The Database"},
    {"Portugues", "Outro Programa Está Usando O Banco De Dados"},
};

// Runs `script` on a database file the way another SQLite tool would, and closes it.
inline ::testing::AssertionResult runAsAnotherTool(const QString& file, const char* script)
{
    return AnotherTool(file).run(script);
}

} // namespace testing_support
