#pragma once

// The statements a piece of the program runs, as SQLite saw them (values included), and
// their raw replay: the floor a benchmark holds the program's own figure against.
#include "platform/db/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cctype>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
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

// One traced statement: its text as prepared and the values bound to it, read back from
// the expanded text (a literal stands wherever the prepared text has a parameter).
struct Bound {
    std::string sql;
    std::vector<std::optional<std::string>> values; // text as SQLite spells it; none: NULL
    std::vector<bool> texts;                        // the value is a quoted text
};

inline int tracedBound(unsigned, void* context, void* statement, void* text)
{
    if (static_cast<const char*>(text)[0] == '-')
        return 0;
    auto* st = static_cast<sqlite3_stmt*>(statement);
    char* expanded = sqlite3_expanded_sql(st);
    if (!expanded)
        return 0;
    Bound b;
    b.sql = sqlite3_sql(st);
    const std::string e = expanded;
    sqlite3_free(expanded);
    std::size_t i = 0, j = 0;
    char quote = 0;
    while (i < b.sql.size()) {
        const char c = b.sql[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            ++i, ++j;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            ++i, ++j;
            continue;
        }
        if (c != '?') {
            ++i, ++j;
            continue;
        }
        ++i;
        if (e.compare(j, 4, "NULL") == 0) {
            b.values.emplace_back(std::nullopt);
            b.texts.push_back(false);
            j += 4;
        } else if (e[j] == '\'') {
            std::string v;
            for (++j; j < e.size(); ++j) {
                if (e[j] == '\'') {
                    if (j + 1 < e.size() && e[j + 1] == '\'') {
                        v += '\'';
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                v += e[j];
            }
            b.values.emplace_back(std::move(v));
            b.texts.push_back(true);
        } else {
            std::size_t k = j;
            while (k < e.size() && (std::isalnum(static_cast<unsigned char>(e[k])) || e[k] == '.' ||
                                    e[k] == '-' || e[k] == '+'))
                ++k;
            b.values.emplace_back(e.substr(j, k - j));
            b.texts.push_back(false);
            j = k;
        }
    }
    static_cast<std::vector<Bound>*>(context)->push_back(std::move(b));
    return 0;
}

// The statements `run` starts on the main connection with the values bound to them.
inline std::vector<Bound> boundStatementsOf(const std::function<void()>& run)
{
    std::vector<Bound> all;
    sqlite3* db = platform::Database::handle();
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, tracedBound, &all);
    run();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return all;
}

// What a report ran, and the lines it gave (each as UTF-8, the line end left out).
struct BoundStatements {
    std::vector<Bound> statements;
    std::vector<QByteArray> lines;
};

inline std::vector<QByteArray> linesOf(const QString& text)
{
    std::vector<QByteArray> lines;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        lines.push_back(line.toUtf8());
    return lines;
}

// The floor of a walk that prepares each statement once: the same statements, each text
// prepared at its first run and re-bound with the values the program bound after, and
// with `lines` the report's lines built as the report gives them (each made anew as text
// and joined). The statements stay prepared from one run to the next.
class PreparedReplay {
public:
    PreparedReplay() = default;
    PreparedReplay(const PreparedReplay&) = delete;
    PreparedReplay& operator=(const PreparedReplay&) = delete;
    ~PreparedReplay()
    {
        for (auto& [sql, st] : m_prepared)
            sqlite3_finalize(st);
    }

    // False when a statement fails (the engine's reason on the connection).
    bool run(const BoundStatements& traced, bool lines)
    {
        long long cells = 0;
        sqlite3* db = platform::Database::handle();
        for (const Bound& b : traced.statements) {
            sqlite3_stmt*& st = m_prepared[b.sql];
            if (!st && sqlite3_prepare_v3(db, b.sql.c_str(), int(b.sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
                return false;
            sqlite3_reset(st);
            for (int k = 0; k < int(b.values.size()); ++k) {
                const std::optional<std::string>& v = b.values[k];
                if (!v)
                    sqlite3_bind_null(st, k + 1);
                else if (b.texts[k])
                    sqlite3_bind_text(st, k + 1, v->c_str(), int(v->size()), SQLITE_STATIC);
                else if (v->find('.') != std::string::npos)
                    sqlite3_bind_double(st, k + 1, std::stod(*v));
                else
                    sqlite3_bind_int64(st, k + 1, std::stoll(*v));
            }
            const int columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < columns; ++c)
                    if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                        cells += sqlite3_column_bytes(st, c) > 0;
        }
        if (lines) {
            QString text;
            for (const QByteArray& line : traced.lines) {
                text += QString::fromUtf8(line);
                text += QStringLiteral("\r\n");
            }
            benchmark::DoNotOptimize(text);
        }
        benchmark::DoNotOptimize(cells);
        return true;
    }
    std::size_t prepared() const { return m_prepared.size(); }

private:
    std::unordered_map<std::string, sqlite3_stmt*> m_prepared;
};

} // namespace bench
