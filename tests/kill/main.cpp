// The kill test: each multi-row change of the program runs in a child process on a
// copy of a meeting of about 20,000 entries and is killed (SIGKILL) at a random moment
// of its run. The file, reopened, must pass integrity_check under the program's collation
// and hold the change either whole or not at all: every row as before, or every row as
// after an uninterrupted run. The changes are tried side by side, one worker process each,
// as many at once as the machine has cores.
//
// A commit lasts a sliver of the run, often at its very end, and moments drawn evenly over
// the run would seldom fall on either side of it (nor would a moment timed from another
// run, on a busy machine). So a third of the kills is drawn over the whole run, and the
// others strike the child from within, in turn just before each commit of the change (as
// the engine is about to commit) and just after it (as the statement that committed
// ends), the commits counted in the order the uninterrupted run told them.
//
//   killtest [--kills N] [--seed S] [--only NAME] [--jobs J]
//                                      N kills per change (20 by default), J workers at once
//   killtest --worker NAME MEETING N SEED     the kills of one change (used by the above)
//   killtest --child NAME FILE                one run of a change (used by a worker)
#include "Meeting.h"
#include "Operations.h"
#include "Snapshot.h"
#include "combined/Register.h"
#include "platform/db/Database.h"
#include "platform/seams/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <thread>

namespace {

using namespace killtest;

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

const Operation* findOperation(const QString& name)
{
    for (const Operation& op : operations())
        if (op.name == name)
            return &op;
    return nullptr;
}

// Every run of a change reads the same clock, so that a run cut after its commit leaves
// the very rows (log times included) of an uninterrupted one.
class FixedClock : public platform::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 5, 10), QTime(15, 30)); }
};

// The moments of the child's commits, from its "ready": each write transaction of any
// connection of the change, from the engine's call before it commits to the end of the
// statement that committed it. Said as "commit BEGIN END" lines.
QElapsedTimer& sinceReady()
{
    static QElapsedTimer clock;
    return clock;
}

// Where the child kills itself, if it is told to (kKillAt: "before N" or "after N", the
// commits counted from 0 after "ready").
const char* const kKillAt = "VELMAROK_KILL_AT";
struct CommitAim {
    bool before = false;
    int commit = -1; // none
};
CommitAim g_aim;
int g_commits = 0; // commits ended since "ready"

struct CommitWatch {
    std::optional<qint64> committing; // the commit under way, in microseconds
};

int beforeCommit(void* watch)
{
    if (!sinceReady().isValid())
        return 0;
    if (g_aim.before && g_aim.commit == g_commits)
        ::raise(SIGKILL);
    static_cast<CommitWatch*>(watch)->committing = sinceReady().nsecsElapsed() / 1000;
    return 0; // the commit goes on
}

int statementDone(unsigned, void* watch, void*, void*)
{
    auto* w = static_cast<CommitWatch*>(watch);
    if (!w->committing)
        return 0;
    if (!g_aim.before && g_aim.commit == g_commits)
        ::raise(SIGKILL);
    ++g_commits;
    say(QStringLiteral("commit %1 %2")
            .arg(*std::exchange(w->committing, std::nullopt))
            .arg(sinceReady().nsecsElapsed() / 1000));
    return 0;
}

// Watches the commits of every connection the child opens (the program's own and those
// a change opens for itself).
int watchCommits(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    auto* watch = new CommitWatch; // lives as long as the child
    sqlite3_commit_hook(db, beforeCommit, watch);
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, statementDone, watch);
    return SQLITE_OK;
}

// The child: opens the file as the program does, says so, runs the change.
int runChild(const QString& name, const QString& file)
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchCommits));
    if (const QStringList aim = qEnvironmentVariable(kKillAt).split(u' '); aim.size() == 2)
        g_aim = {aim[0] == QLatin1String("before"), aim[1].toInt()};
    platform::seams::install(std::make_unique<FixedClock>());
    combined::registerServices();
    const Operation* op = findOperation(name);
    QString error;
    if (!op || !platform::Database::open(file, &error)) {
        say(QStringLiteral("cannot start: ") + error);
        return 2;
    }
    say(QStringLiteral("ready"));
    sinceReady().start();
    const bool ok = op->run(&error);
    say(ok ? QStringLiteral("finished") : QStringLiteral("failed: ") + error);
    platform::Database::close();
    return ok ? 0 : 1;
}

struct State {
    QString integrity;
    QByteArray contents;
    Counts counts;
};

State stateOf(const QString& file, const Operation& op)
{
    CheckedFile f(file);
    if (!f.isOpen())
        return {QStringLiteral("the file does not open"), {}, {}};
    return {f.integrity(), f.contents(), op.counts(f)};
}

QString shown(const Counts& counts)
{
    QStringList parts;
    for (qint64 n : counts)
        parts << QString::number(n);
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

bool copyMeeting(const QString& from, const QString& to)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(to + QLatin1String(suffix));
    return QFile::copy(from, to);
}

struct Commit {
    qint64 begins = 0; // microseconds from "ready"
    qint64 ends = 0;
};

struct ChildRun {
    bool started = false;
    bool finished = false;       // ran to its end and said so
    qint64 microseconds = 0;     // from "ready" to the change's end (or to the kill)
    std::vector<Commit> commits; // an uninterrupted run's
    QString output;
};

struct KillMoment {
    enum Kind { Anywhere, BeforeCommit, AfterCommit };
    Kind kind = Anywhere;
    qint64 at = 0;  // Anywhere: microseconds from "ready"
    int commit = 0; // else: which commit, from 0
};

// Starts the change on `file` and kills it as `kill` says (at a moment after it has
// opened the file, or by its own hand at a commit), or lets it run to its end when there
// is no kill.
ChildRun runInChild(const Operation& op, const QString& file, const KillMoment* kill)
{
    ChildRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (kill && kill->kind != KillMoment::Anywhere) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kKillAt),
                   QStringLiteral("%1 %2")
                       .arg(kill->kind == KillMoment::BeforeCommit ? "before" : "after")
                       .arg(kill->commit));
        child.setProcessEnvironment(env);
    }
    child.start(QCoreApplication::applicationFilePath(), {"--child", op.name, file});
    if (!child.waitForStarted(30000))
        return run;
    while (!child.canReadLine() && child.waitForReadyRead(60000)) {
    }
    run.output = QString::fromUtf8(child.readLine()).trimmed();
    if (run.output != QLatin1String("ready")) {
        child.waitForFinished(60000);
        return run;
    }
    run.started = true;
    QElapsedTimer clock;
    clock.start();
    QString told; // the line that ended an uninterrupted run
    if (kill && kill->kind == KillMoment::Anywhere) {
        std::this_thread::sleep_for(std::chrono::microseconds(kill->at));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    } else {
        // Timed to the line that says the change is over: the moments to kill at fall
        // in the change itself, not in the closing of the program after it. The commits
        // are told before it. A child that kills itself at a commit ends the lines.
        for (;;) {
            while (!child.canReadLine() && child.waitForReadyRead(600000)) {
            }
            if (!child.canReadLine())
                break;
            const QByteArray line = child.readLine().trimmed();
            if (!line.startsWith("commit ")) {
                told = QString::fromUtf8(line);
                break;
            }
            const QList<QByteArray> at = line.split(' ');
            run.commits.push_back({at.value(1).toLongLong(), at.value(2).toLongLong()});
        }
    }
    run.microseconds = clock.nsecsElapsed() / 1000;
    child.waitForFinished(600000);
    run.output = (told + u'\n' + QString::fromUtf8(child.readAll())).trimmed();
    run.finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
}

// The moment of kill `k` (from 1) of a change whose uninterrupted run was `whole`: every
// third one anywhere in the run (the first of all among them), drawn from `random` alone
// so that a seed repeats the choices; the others just before and just after a commit,
// the commits taken in turn from the last (the one that makes the change whole, when the
// change first writes other files), so that a few kills already reach it.
KillMoment killMoment(int k, const ChildRun& whole, std::mt19937& random)
{
    const int third = (k - 1) % 3;
    if (third == 0) {
        std::uniform_int_distribution<qint64> moment(0, whole.microseconds);
        return {KillMoment::Anywhere, moment(random), 0};
    }
    const int commits = int(whole.commits.size());
    const int commit = commits - 1 - ((k - 1) / 3) % commits;
    return {third == 1 ? KillMoment::BeforeCommit : KillMoment::AfterCommit, 0, commit};
}

struct Tally {
    int passed = 0;
    int failed = 0;
};

// The kills of one change on copies of `meetingFile`: first an uninterrupted run (what
// "done" looks like and how long a run lasts), then `kills` runs cut at random moments.
Tally killOperation(const Operation& op, const QString& meetingFile, int kills, unsigned seed)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("run.db"));
    std::mt19937 random(seed);
    Tally tally;
    const auto fail = [&](const QString& what, const QString& kept) {
        ++tally.failed;
        work.setAutoRemove(false);
        say(QStringLiteral("  FAILED: ") + what + QStringLiteral(" (file kept: ") + kept + u')');
    };

    const State before = stateOf(meetingFile, op);
    const Counts done = op.whenDone(before.counts);
    copyMeeting(meetingFile, file);
    const ChildRun whole = runInChild(op, file, nullptr);
    const State after = stateOf(file, op);
    if (before.integrity != QLatin1String("ok") || before.counts == done || !whole.finished ||
        after.integrity != QLatin1String("ok") || after.counts != done) {
        fail(
            QStringLiteral("%1 does not run through: %2; counts %3 -> %4, expected %5")
                .arg(op.name, whole.output, shown(before.counts), shown(after.counts), shown(done)),
            file);
        return tally;
    }
    // A multi-row change commits at least once; none seen would leave every kill to chance.
    if (whole.commits.empty()) {
        fail(QStringLiteral("%1: no commit was seen in its run").arg(op.name), file);
        return tally;
    }
    int absent = 0, complete = 0, beforeCommit = 0, afterCommit = 0, missed = 0;
    for (int k = 1; k <= kills; ++k) {
        const QString kept = work.filePath(
            QStringLiteral("failed-%1-%2.db").arg(QString(op.name).replace(u' ', u'-')).arg(k));
        copyMeeting(meetingFile, file);
        const KillMoment m = killMoment(k, whole, random);
        const ChildRun cut = runInChild(op, file, &m);
        beforeCommit += m.kind == KillMoment::BeforeCommit && !cut.finished;
        afterCommit += m.kind == KillMoment::AfterCommit && !cut.finished;
        missed += m.kind != KillMoment::Anywhere && cut.finished;
        const State s = stateOf(file, op);
        const QString where =
            m.kind == KillMoment::Anywhere
                ? QStringLiteral("%1, kill %2 at %3 us").arg(op.name).arg(k).arg(m.at)
                : QStringLiteral("%1, kill %2 just %3 commit %4")
                      .arg(op.name)
                      .arg(k)
                      .arg(m.kind == KillMoment::BeforeCommit ? "before" : "after")
                      .arg(m.commit + 1);
        if (!cut.started) {
            fail(where + QStringLiteral(": the change did not start: ") + cut.output, file);
        } else if (s.integrity != QLatin1String("ok")) {
            copyMeeting(file, kept);
            fail(where + QStringLiteral(": integrity_check: ") + s.integrity, kept);
        } else if (s.contents == before.contents && s.counts == before.counts) {
            ++absent, ++tally.passed;
        } else if (s.contents == after.contents && s.counts == done) {
            ++complete, ++tally.passed;
        } else {
            copyMeeting(file, kept);
            fail(where + QStringLiteral(": half done: counts %1, before %2, done %3")
                             .arg(shown(s.counts), shown(before.counts), shown(done)),
                 kept);
        }
    }
    say(QStringLiteral("  %1 (%2 ms a run, %3 commits): %4 kills left it undone, %5 found it "
                       "done; %6 struck just before a commit, %7 just after, %8 ran past "
                       "the commit they aimed at")
            .arg(op.name)
            .arg(whole.microseconds / 1000)
            .arg(whole.commits.size())
            .arg(absent)
            .arg(complete)
            .arg(beforeCommit)
            .arg(afterCommit)
            .arg(missed));
    return tally;
}

// A worker: the kills of one change; its last line gives the tally to the parent.
int runWorker(const QString& name, const QString& meetingFile, int kills, unsigned seed)
{
    const Operation* op = findOperation(name);
    if (!op) {
        say(QStringLiteral("  FAILED: no change named ") + name);
        say(QStringLiteral("tally 0 1"));
        return 1;
    }
    const Tally t = killOperation(*op, meetingFile, kills, seed);
    say(QStringLiteral("tally %1 %2").arg(t.passed).arg(t.failed));
    return t.failed ? 1 : 0;
}

struct Options {
    int kills = 20;
    std::optional<unsigned> seed;
    QString only;
    int jobs = QThread::idealThreadCount();
};

// What a finished worker said, shown whole (workers run side by side), and its tally.
Tally collect(QProcess& worker, const QString& name)
{
    worker.waitForFinished(-1);
    QStringList lines = QString::fromUtf8(worker.readAll()).split(u'\n', Qt::SkipEmptyParts);
    Tally t{0, 1};
    if (!lines.isEmpty() && lines.last().startsWith(QLatin1String("tally "))) {
        const QStringList n = lines.takeLast().split(u' ');
        t = {n.value(1).toInt(), n.value(2).toInt()};
    } else {
        lines << QStringLiteral("  FAILED: the worker of %1 stopped without a tally").arg(name);
    }
    for (const QString& line : lines)
        say(line);
    return t;
}

int runParent(const Options& options)
{
    QTemporaryDir work;
    // Nothing of the user's own installation is touched.
    qputenv("VELMAROK_ROOT", QFile::encodeName(work.path() + u'/'));
    const QString meetingFile = work.filePath(QStringLiteral("meeting.db"));

    QString error;
    if (!platform::Database::open(meetingFile, &error) || !buildMeeting(&error)) {
        say(QStringLiteral("cannot build the meeting: ") + error);
        return 2;
    }
    platform::Database::close();

    const unsigned seed = options.seed.value_or(std::random_device{}());
    const int jobs = std::max(1, options.jobs);
    say(QStringLiteral("killtest: %1 kills per change, seed %2, %3 at once")
            .arg(options.kills)
            .arg(seed)
            .arg(jobs));

    // Each change draws its moments from the seed and its place in the list, so that
    // --seed with --only repeats one change's run.
    std::vector<std::pair<QString, unsigned>> queue;
    for (size_t i = 0; i < operations().size(); ++i)
        if (options.only.isEmpty() || operations()[i].name == options.only)
            queue.emplace_back(operations()[i].name, seed + static_cast<unsigned>(i));
    if (queue.empty()) {
        say(QStringLiteral("no change named ") + options.only);
        return 2;
    }

    Tally total;
    size_t next = 0;
    int running = 0;
    QEventLoop loop;
    std::function<void()> startNext;
    const auto finish = [&](QProcess* worker, const Tally& t) {
        total.passed += t.passed;
        total.failed += t.failed;
        worker->deleteLater();
        --running;
        startNext();
        if (running == 0)
            loop.quit();
    };
    startNext = [&] {
        while (next < queue.size() && running < jobs) {
            const QString name = queue[next].first;
            const unsigned opSeed = queue[next++].second;
            auto* worker = new QProcess(&loop);
            worker->setProcessChannelMode(QProcess::MergedChannels);
            QObject::connect(worker, &QProcess::finished, &loop,
                             [&, worker, name] { finish(worker, collect(*worker, name)); });
            QObject::connect(
                worker, &QProcess::errorOccurred, &loop,
                [&, worker, name](QProcess::ProcessError e) {
                    if (e != QProcess::FailedToStart)
                        return;
                    say(QStringLiteral("  FAILED: the worker of %1 did not start").arg(name));
                    finish(worker, {0, 1});
                });
            ++running;
            worker->start(QCoreApplication::applicationFilePath(),
                          {"--worker", name, meetingFile, QString::number(options.kills),
                           QString::number(opSeed)});
        }
    };
    startNext();
    if (running > 0)
        loop.exec();
    say(QStringLiteral("killtest: %1 passed, %2 failed").arg(total.passed).arg(total.failed));
    if (total.failed)
        work.setAutoRemove(false);
    return total.failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--child"))
        return runChild(args[1], args[2]);
    if (args.size() == 5 && args[0] == QLatin1String("--worker"))
        return runWorker(args[1], args[2], args[3].toInt(), args[4].toUInt());

    Options options;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--kills"))
            options.kills = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--seed"))
            options.seed = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--only"))
            options.only = args[i + 1];
        else if (args[i] == QLatin1String("--jobs"))
            options.jobs = args[i + 1].toInt();
    }
    if (args.size() % 2 || options.kills < 1) {
        say(QStringLiteral("usage: killtest [--kills N] [--seed S] [--only NAME] [--jobs J]"));
        return 2;
    }
    return runParent(options);
}
