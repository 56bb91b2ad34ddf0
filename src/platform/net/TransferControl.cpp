/*
 * Runs one FTP upload at a time on a worker and turns its states and outcome into signals. m_link
 * stands for the running request: upload() sets it, and cancel() or finish() clears it. Each
 * posted call carries the link it was started with, so report() and finish() can tell their own
 * request from a later one.
 */
#include "platform/net/TransferControl.h"

#include "platform/net/BackgroundWork.h"

namespace platform {

TransferControl::TransferControl(QObject* parent) : QObject(parent) {}

TransferControl::~TransferControl()
{
    if (m_link)
        m_link->detach();
}

bool TransferControl::upload(const FtpAccount& account, const QString& localFile,
                             const QStringList& remotePath)
{
    if (m_link)
        return false;
    auto link = std::make_shared<WorkerLink>(this);
    m_link = link;
    m_ended = false;
    m_runningName = remotePath.isEmpty() ? QString() : remotePath.last();
    FtpOptions worker = options;
    worker.stop = &link->stop;
    worker.onState = [link, self = this](TransferState state) {
        link->post([self, link, state] { self->report(link, state); });
    };
    runTransfer([link, self = this, account, localFile, remotePath, worker] {
        const FtpOutcome outcome = ftpUpload(account, localFile, remotePath, worker);
        link->post([self, link, outcome] { self->finish(link, outcome); });
    });
    return true;
}

void TransferControl::stop()
{
    if (m_link)
        m_link->stop = true;
}

bool TransferControl::stopping() const
{
    return m_link && m_link->stop;
}

void TransferControl::cancel()
{
    if (!m_link)
        return;
    // The worker's lambdas hold their own references to the link, so it outlives this reset while
    // they still use it.
    m_link->detach();
    m_link.reset();
}

void TransferControl::report(const std::shared_ptr<WorkerLink>& link, int state)
{
    // A state posted before a cancel() still arrives: it belongs to no request now.
    if (link == m_link)
        emit stateChanged(state);
}

void TransferControl::finish(const std::shared_ptr<WorkerLink>& link, const FtpOutcome& outcome)
{
    // The outcome of a cancelled request leaves m_lastOutcome as it was.
    if (link != m_link)
        return;
    m_lastOutcome = outcome;
    // Set before the signal, so that a handler asking underWay() gets false while busy() is still
    // true.
    m_ended = true;
    emit stateChanged(outcome.ok ? Completed : Failed);
    // The handlers may have cancelled it already, or (after a cancel) started another.
    if (m_link == link) {
        m_link->detach();
        m_link.reset();
    }
}

} // namespace platform
