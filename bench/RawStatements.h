#pragma once

// The statements a piece of the program runs, as SQLite saw them (values included), and
// their raw replay: the floor a benchmark holds the program's own figure against.
#include "platform/db/Database.h"

#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace bench {

inline int tracedStatement(unsigned, void* context, void* statement, void* text)
{
    // Statements of triggers come as comments: they are part of their statement.
    if (static_cast<const char*>(text)[0] == '-')
        return 0;
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (expanded)
        static_cast<std::vector<std::string>*>(context)->emplace_back(expanded);
    sqlite3_free(expanded);
    return 0;
}

// The statements `run` starts on the main connection, in their order.
inline std::vector<std::string> statementsOf(const std::function<void()>& run)
{
    std::vector<std::string> all;
    sqlite3* db = platform::Database::handle();
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, tracedStatement, &all);
    run();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return all;
}

// Each statement prepared, stepped through every row and column and finalised, with
// nothing else; the rows read, or -1 (the engine's reason in `error`) when one fails.
inline long long replayRaw(const std::vector<std::string>& statements, std::string& error)
{
    sqlite3* db = platform::Database::handle();
    long long rows = 0, cells = 0;
    for (const std::string& sql : statements) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return -1;
        }
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c)
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    cells += sqlite3_column_bytes(st, c) > 0;
        }
        sqlite3_finalize(st);
    }
    return cells >= 0 ? rows : -1;
}

} // namespace bench
