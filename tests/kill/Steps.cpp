#include "Steps.h"

#include <QElapsedTimer>
#include <QList>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace killtest::steps {
namespace {

QElapsedTimer& sinceReady()
{
    static QElapsedTimer clock;
    return clock;
}

Aim g_aim = Aim::Nowhere;
int g_aimed = -1;
int g_ended = 0; // steps ended since "ready"

qint64 now()
{
    return sinceReady().nsecsElapsed() / 1000;
}

// A step about to begin: its moment, or none before "ready".
std::optional<qint64> stepBegins()
{
    if (!sinceReady().isValid())
        return std::nullopt;
    if (g_aim == Aim::Before && g_aimed == g_ended)
        ::raise(SIGKILL);
    return now();
}

void stepEnds(const char* kind, std::optional<qint64> began)
{
    if (!began)
        return;
    if (g_aim == Aim::After && g_aimed == g_ended)
        ::raise(SIGKILL);
    ++g_ended;
    std::fprintf(stdout, "step %s %lld %lld\n", kind, static_cast<long long>(*began),
                 static_cast<long long>(now()));
    std::fflush(stdout);
}

struct CommitWatch {
    std::optional<qint64> committing; // the commit under way
};

int beforeCommit(void* watch)
{
    static_cast<CommitWatch*>(watch)->committing = stepBegins();
    return 0; // the commit goes on
}

int statementDone(unsigned, void* watch, void*, void*)
{
    auto* w = static_cast<CommitWatch*>(watch);
    if (w->committing)
        stepEnds("commit", std::exchange(w->committing, std::nullopt));
    return 0;
}

int watchCommits(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    auto* watch = new CommitWatch; // lives as long as the child
    sqlite3_commit_hook(db, beforeCommit, watch);
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, statementDone, watch);
    return SQLITE_OK;
}

template <typename Function> Function realFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

void watch(Aim aim, int step)
{
    g_aim = aim;
    g_aimed = step;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchCommits));
}

void start()
{
    sinceReady().start();
}

bool parse(const QByteArray& line, Step* step)
{
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 4 || words[0] != "step")
        return false;
    *step = {words[1], words[2].toLongLong(), words[3].toLongLong()};
    return true;
}

} // namespace killtest::steps

// The two calls that end a change outside a commit, taken before the system library and
// the engine see them (the kill test's program defines them, so every call of the program's
// code and of the C++ library reaches these first). Outside a child's change they only
// pass the call on.
extern "C" int rename(const char* from, const char* to) noexcept
{
    using namespace killtest::steps;
    static const auto real = realFunction<int (*)(const char*, const char*)>("rename");
    const auto began = stepBegins();
    const int rc = real(from, to);
    stepEnds("rename", began);
    return rc;
}

extern "C" int sqlite3_backup_step(sqlite3_backup* backup, int pages)
{
    using namespace killtest::steps;
    static const auto real = realFunction<int (*)(sqlite3_backup*, int)>("sqlite3_backup_step");
    // The step that copies what is left also commits the target.
    const bool last = pages < 0 || (sqlite3_backup_pagecount(backup) > 0 &&
                                    sqlite3_backup_remaining(backup) <= pages);
    const auto began = last ? stepBegins() : std::nullopt;
    const int rc = real(backup, pages);
    stepEnds("copy", began);
    return rc;
}
