// The kill test: each multi-row change of the program runs in a child process on a
// copy of a meeting of about 20,000 entries and is killed (SIGKILL) at a random moment
// of its run. The file, reopened, must pass integrity_check under the program's collation
// and hold the change either whole or not at all: every row as before, or every row as
// after an uninterrupted run. The changes are tried side by side, one worker process each,
// as many at once as the machine has cores.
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
#include <random>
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

// The child: opens the file as the program does, says so, runs the change.
int runChild(const QString& name, const QString& file)
{
    platform::seams::install(std::make_unique<FixedClock>());
    combined::registerServices();
    const Operation* op = findOperation(name);
    QString error;
    if (!op || !platform::Database::open(file, &error)) {
        say(QStringLiteral("cannot start: ") + error);
        return 2;
    }
    say(QStringLiteral("ready"));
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

struct ChildRun {
    bool started = false;
    bool finished = false;   // ran to its end and said so
    qint64 microseconds = 0; // from "ready" to the change's end (or to the kill)
    QString output;
};

// Starts the change on `file`; kills it `killAfter` microseconds after it has opened
// the file, or lets it run to its end when there is no such moment.
ChildRun runInChild(const Operation& op, const QString& file, std::optional<qint64> killAfter)
{
    ChildRun run;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    if (killAfter) {
        std::this_thread::sleep_for(std::chrono::microseconds(*killAfter));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    } else {
        // Timed to the line that says the change is over: the moments to kill at fall
        // in the change itself, not in the closing of the program after it.
        while (!child.canReadLine() && child.waitForReadyRead(600000)) {
        }
    }
    run.microseconds = clock.nsecsElapsed() / 1000;
    child.waitForFinished(600000);
    run.output = QString::fromUtf8(child.readAll()).trimmed();
    run.finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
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
    const ChildRun whole = runInChild(op, file, std::nullopt);
    const State after = stateOf(file, op);
    if (before.integrity != QLatin1String("ok") || before.counts == done || !whole.finished ||
        after.integrity != QLatin1String("ok") || after.counts != done) {
        fail(
            QStringLiteral("%1 does not run through: %2; counts %3 -> %4, expected %5")
                .arg(op.name, whole.output, shown(before.counts), shown(after.counts), shown(done)),
            file);
        return tally;
    }
    std::uniform_int_distribution<qint64> moment(0, whole.microseconds);
    int absent = 0, complete = 0;
    for (int k = 1; k <= kills; ++k) {
        const QString kept = work.filePath(
            QStringLiteral("failed-%1-%2.db").arg(QString(op.name).replace(u' ', u'-')).arg(k));
        copyMeeting(meetingFile, file);
        const qint64 at = moment(random);
        const ChildRun cut = runInChild(op, file, at);
        const State s = stateOf(file, op);
        const QString where = QStringLiteral("%1, kill %2 at %3 us").arg(op.name).arg(k).arg(at);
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
    say(QStringLiteral("  %1 (%2 ms a run): %3 kills left it undone, %4 found it done")
            .arg(op.name)
            .arg(whole.microseconds / 1000)
            .arg(absent)
            .arg(complete));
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
