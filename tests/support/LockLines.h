#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QSysInfo>

namespace testing_support {

// The owner's line of the single-instance lock, as a copy of the program writes it: its
// process, its program and its machine's name, then, when given, the machine's id and the
// id of the machine's boot.
inline QByteArray lockLine(qint64 pid, const QByteArray& program,
                           const QByteArray& machine = QSysInfo::machineHostName().toUtf8(),
                           const QByteArray& machineId = {}, const QByteArray& bootId = {})
{
    QByteArray line = QByteArray::number(pid) + '\n' + program + '\n' + machine + '\n';
    if (!machineId.isEmpty() || !bootId.isEmpty())
        line += machineId + '\n' + bootId + '\n';
    return line;
}

// The number of a process that has ended: what a killed copy's line names.
inline qint64 endedProcessId()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    if (!ended.waitForStarted())
        return 0;
    const qint64 pid = ended.processId();
    ended.waitForFinished();
    return pid;
}

// Writes `content` as the lock file `path`, dated `secondsOld` before now (negative: ahead).
inline bool writeLock(const QString& path, const QByteArray& content, int secondsOld)
{
    QFile lock(path);
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           lock.write(content) == content.size() &&
           lock.setFileTime(QDateTime::currentDateTime().addSecs(-secondsOld),
                            QFileDevice::FileModificationTime);
}

} // namespace testing_support
