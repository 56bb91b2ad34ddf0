#include "platform/net/BackgroundWork.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace platform {

void WorkerLink::post(std::function<void()> call)
{
    std::lock_guard lock(m_mutex);
    if (!m_owner || stop)
        return;
    // Queued on the owner: if the owner is deleted before it runs, Qt drops it.
    QMetaObject::invokeMethod(m_owner, std::move(call), Qt::QueuedConnection);
}

void WorkerLink::detach()
{
    std::lock_guard lock(m_mutex);
    m_owner = nullptr;
    stop = true;
}

void runTransfer(std::function<void()> job)
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(8);
        return p;
    }();
    pool->start(std::move(job));
}

} // namespace platform
