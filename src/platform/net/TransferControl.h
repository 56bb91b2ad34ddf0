#pragma once

#include "platform/net/FtpUpload.h"

#include <QObject>
#include <memory>

namespace platform {

class WorkerLink;

// The program's transfer control: one upload at a time on a worker thread, its states
// reported as stateChanged on the thread that owns the control, in order, the last one
// Failed (11) or Completed (12). While a request runs, another is refused; the request
// ends once the handlers of its last state have returned, or when cancel() is called.
class TransferControl : public QObject {
    Q_OBJECT
public:
    explicit TransferControl(QObject* parent = nullptr);
    ~TransferControl() override;

    // Starts sending `localFile` to `remotePath` (see ftpUpload); false, and nothing
    // started, while an earlier request runs.
    bool upload(const FtpAccount& account, const QString& localFile, const QStringList& remotePath);
    bool busy() const { return m_link != nullptr; }
    // A request runs whose outcome has not come: it still sends or places the file. Once
    // its last state is reported (its end being told) it is no longer under way, although
    // the control stays busy until the handlers of that state return.
    bool underWay() const { return m_link && !m_ended; }
    // The public name of the file the running request sends (empty when none runs).
    QString runningName() const { return m_link ? m_runningName : QString(); }
    // Stops the running request soon; it still reports how it ended (Failed, or Completed
    // where the file had already taken its public name), and the control is busy until then.
    void stop();
    bool stopping() const;
    // Stops the running request, which reports nothing more, and frees the control.
    void cancel();
    // Why the last request failed; it never holds the password.
    QString lastError() const { return m_lastOutcome.error; }
    // How the last request ended.
    const FtpOutcome& lastOutcome() const { return m_lastOutcome; }

    // The transfer options of every request (time-outs); the stop flag is the control's.
    FtpOptions options;

signals:
    void stateChanged(int state);

private:
    void report(const std::shared_ptr<WorkerLink>& link, int state);
    void finish(const std::shared_ptr<WorkerLink>& link, const FtpOutcome& outcome);

    std::shared_ptr<WorkerLink> m_link; // of the running request
    QString m_runningName;
    bool m_ended = false; // the running request's last state has been reported
    FtpOutcome m_lastOutcome;
};

} // namespace platform
