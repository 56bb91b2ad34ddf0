// The kill test: each multi-row change of the program runs in a child process on a
// copy of a meeting of about 20,000 entries and is killed (SIGKILL) at a random moment
// of its run. The file, reopened, must pass integrity_check under the program's collation
// and hold the change either whole or not at all: every row as before, or every row as
// after an uninterrupted run; a file the change writes for the user (an exchange file, a
// backup copy) is whole or absent, or still the earlier one it replaces. Each run starts
// in a folder of its own. The changes are tried side by side, one worker process each,
// as many at once as the machine has cores.
//
// A commit lasts a sliver of the run, often at its very end, and moments drawn evenly over
// the run would seldom fall on either side of it (nor would a moment timed from another
// run, on a busy machine). So a third of the kills is drawn over the whole run, and the
// others strike the child from within, in turn just before and just after each step of
// the change (its commits, the renames of finished files, the engine's copies: Steps.h),
// the steps counted in the order the uninterrupted run told them.
//
//   killtest [--kills N] [--seed S] [--only NAME] [--jobs J]
//                                      N kills per change (20 by default), J workers at once
//   killtest --worker NAME MEETING N SEED     the kills of one change (used by the above)
//   killtest --child NAME FILE                one run of a change (used by a worker)
#include "Meeting.h"
#include "Operations.h"
#include "Snapshot.h"
#include "Steps.h"
#include "combined/Register.h"
#include "platform/db/Database.h"
#include "platform/seams/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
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

// Where the child kills itself, if it is told to (kKillAt: "before N" or "after N", the
// steps counted from 0 after "ready").
const char* const kKillAt = "VELMAROK_KILL_AT";

// The child: opens the file as the program does, says so, runs the change.
int runChild(const QString& name, const QString& file)
{
    const QStringList aim = qEnvironmentVariable(kKillAt).split(u' ');
    if (aim.size() == 2)
        steps::watch(aim[0] == QLatin1String("before") ? steps::Aim::Before : steps::Aim::After,
                     aim[1].toInt());
    else
        steps::watch(steps::Aim::Nowhere, -1);
    platform::seams::install(std::make_unique<FixedClock>());
    combined::registerServices();
    const Operation* op = findOperation(name);
    QString error;
    if (!op || !platform::Database::open(file, &error)) {
        say(QStringLiteral("cannot start: ") + error);
        return 2;
    }
    say(QStringLiteral("ready"));
    steps::start();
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

// A run's folder made afresh: the meeting as the working file, and the files the change
// finds beside it when it starts; nothing left by an earlier run.
bool freshRun(const Operation& op, const QString& meetingFile, const QString& file, QString* error)
{
    QDir folder = QFileInfo(file).absoluteDir();
    if (!folder.removeRecursively() || !folder.mkpath(QStringLiteral(".")) ||
        !QFile::copy(meetingFile, file)) {
        *error = QStringLiteral("cannot copy the meeting to ") + file;
        return false;
    }
    return !op.prepare || op.prepare(file, error);
}

struct ChildRun {
    bool started = false;
    bool finished = false;          // ran to its end and said so
    qint64 microseconds = 0;        // from "ready" to the change's end (or to the kill)
    std::vector<steps::Step> steps; // an uninterrupted run's
    QString output;
};

struct KillMoment {
    enum Kind { Anywhere, BeforeStep, AfterStep };
    Kind kind = Anywhere;
    qint64 at = 0; // Anywhere: microseconds from "ready"
    int step = 0;  // else: which step, from 0
};

// Starts the change on `file` and kills it as `kill` says (at a moment after it has
// opened the file, or by its own hand beside a step), or lets it run to its end when there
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
                       .arg(kill->kind == KillMoment::BeforeStep ? "before" : "after")
                       .arg(kill->step));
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
        // in the change itself, not in the closing of the program after it. The steps
        // are told before it. A child that kills itself beside a step ends the lines.
        for (;;) {
            while (!child.canReadLine() && child.waitForReadyRead(600000)) {
            }
            if (!child.canReadLine())
                break;
            const QByteArray line = child.readLine().trimmed();
            steps::Step step;
            if (!steps::parse(line, &step)) {
                told = QString::fromUtf8(line);
                break;
            }
            run.steps.push_back(step);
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
// so that a seed repeats the choices; the others just before and just after a step, the
// steps taken in turn from the last (the one that makes the change whole, when the change
// first writes other files), so that the first kills already reach it.
KillMoment killMoment(int k, const ChildRun& whole, std::mt19937& random)
{
    const int third = (k - 1) % 3;
    if (third == 0) {
        std::uniform_int_distribution<qint64> moment(0, whole.microseconds);
        return {KillMoment::Anywhere, moment(random), 0};
    }
    const int steps = int(whole.steps.size());
    const int step = steps - 1 - ((k - 1) / 3) % steps;
    return {third == 1 ? KillMoment::BeforeStep : KillMoment::AfterStep, 0, step};
}

struct Tally {
    int passed = 0;
    int failed = 0;
};

// The kills of one change, each on a fresh copy of `meetingFile`: first an uninterrupted
// run (what "done" looks like, how long a run lasts and its steps), then `kills` runs cut
// at their moments.
Tally killOperation(const Operation& op, const QString& meetingFile, int kills, unsigned seed)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("run/run.db"));
    std::mt19937 random(seed);
    Tally tally;
    // A failed run's folder is kept whole: the working file and what the change wrote
    // beside it.
    const auto fail = [&](const QString& what, const QString& keptAs) {
        ++tally.failed;
        work.setAutoRemove(false);
        QString kept = QFileInfo(file).absolutePath();
        if (!keptAs.isEmpty() && QDir().rename(kept, work.filePath(keptAs)))
            kept = work.filePath(keptAs);
        say(QStringLiteral("  FAILED: ") + what + QStringLiteral(" (files kept: ") + kept + u')');
    };

    QString error;
    if (!freshRun(op, meetingFile, file, &error)) {
        fail(op.name + QStringLiteral(": ") + error, {});
        return tally;
    }
    const State before = stateOf(file, op);
    const Counts done = op.whenDone(before.counts);
    const ChildRun whole = runInChild(op, file, nullptr);
    const State after = stateOf(file, op);
    if (before.integrity != QLatin1String("ok") || before.counts == done || !whole.finished ||
        after.integrity != QLatin1String("ok") || after.counts != done) {
        fail(
            QStringLiteral("%1 does not run through: %2; counts %3 -> %4, expected %5")
                .arg(op.name, whole.output, shown(before.counts), shown(after.counts), shown(done)),
            {});
        return tally;
    }
    // A multi-row change commits at least once; no step seen would leave every kill to
    // chance.
    if (whole.steps.empty()) {
        fail(QStringLiteral("%1: no step was seen in its run").arg(op.name), {});
        return tally;
    }
    int absent = 0, complete = 0, beforeStep = 0, afterStep = 0, missed = 0;
    for (int k = 1; k <= kills; ++k) {
        const QString keptAs =
            QStringLiteral("failed-%1-%2").arg(QString(op.name).replace(u' ', u'-')).arg(k);
        const KillMoment m = killMoment(k, whole, random);
        const QString where =
            m.kind == KillMoment::Anywhere
                ? QStringLiteral("%1, kill %2 at %3 us").arg(op.name).arg(k).arg(m.at)
                : QStringLiteral("%1, kill %2 just %3 step %4 of %5 (%6)")
                      .arg(op.name)
                      .arg(k)
                      .arg(m.kind == KillMoment::BeforeStep ? "before" : "after")
                      .arg(m.step + 1)
                      .arg(whole.steps.size())
                      .arg(QString::fromLatin1(whole.steps[size_t(m.step)].kind));
        if (!freshRun(op, meetingFile, file, &error)) {
            fail(where + QStringLiteral(": ") + error, {});
            continue;
        }
        const ChildRun cut = runInChild(op, file, &m);
        beforeStep += m.kind == KillMoment::BeforeStep && !cut.finished;
        afterStep += m.kind == KillMoment::AfterStep && !cut.finished;
        missed += m.kind != KillMoment::Anywhere && cut.finished;
        const State s = stateOf(file, op);
        if (!cut.started) {
            fail(where + QStringLiteral(": the change did not start: ") + cut.output, {});
        } else if (s.integrity != QLatin1String("ok")) {
            fail(where + QStringLiteral(": integrity_check: ") + s.integrity, keptAs);
        } else if (s.contents == before.contents && s.counts == before.counts) {
            ++absent, ++tally.passed;
        } else if (s.contents == after.contents && s.counts == done) {
            ++complete, ++tally.passed;
        } else {
            fail(where + QStringLiteral(": half done: counts %1, before %2, done %3")
                             .arg(shown(s.counts), shown(before.counts), shown(done)),
                 keptAs);
        }
    }
    QStringList kinds;
    for (const steps::Step& step : whole.steps)
        kinds << QString::fromLatin1(step.kind);
    say(QStringLiteral("  %1 (%2 ms a run, %3 steps, the last %4): %5 kills left it undone, %6 "
                       "found it done; %7 struck just before a step, %8 just after, %9 ran "
                       "past the step they aimed at")
            .arg(op.name)
            .arg(whole.microseconds / 1000)
            .arg(whole.steps.size())
            .arg(kinds.last())
            .arg(absent)
            .arg(complete)
            .arg(beforeStep)
            .arg(afterStep)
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
