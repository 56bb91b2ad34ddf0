#include "platform/net/BackgroundWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace platform {
namespace {

std::atomic<bool> g_ending{false};

// The AtTransfersEnd that live, and the lock that keeps one from going while it runs.
std::mutex g_atEndMutex;
std::vector<const std::function<void()>*> g_atEnd;

void runAtEnd()
{
    std::lock_guard lock(g_atEndMutex);
    for (const std::function<void()>* action : g_atEnd)
        (*action)();
}

// The threads of the transfers: up to eight at once, further jobs waiting their turn, idle
// threads kept for the next. They are the standard library's rather than Qt's pool: joining
// one returns once the thread is gone and its thread-local state released (the TLS
// library's among it), where a pooled Qt thread counts as done before that and may still be
// ending after the program has, its state then never released.
class TransferThreads : public QObject {
public:
    using QObject::QObject;

    // The application is ending: the transfers under way stop, those not started are
    // dropped, and every thread is waited for until it is gone.
    ~TransferThreads() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
            m_queue.clear();
        }
        g_ending = true;
        runAtEnd();
        m_ready.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void start(std::function<void()> job)
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
        if (m_queue.size() > m_idle && m_threads.size() < kMaxThreads)
            m_threads.emplace_back([this] { serve(); });
        else
            m_ready.notify_one();
    }

private:
    static constexpr std::size_t kMaxThreads = 8;

    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_ready.wait(lock, [this] { return m_ending || !m_queue.empty(); });
            --m_idle;
            if (m_ending)
                return;
            std::function<void()> job = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            job();
            job = nullptr; // what it holds goes before the thread waits again
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_ending = false;
};

} // namespace

void WorkerLink::post(std::function<void()> call)
{
    std::lock_guard lock(m_mutex);
    if (!m_owner || transfersEnding())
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
    static std::mutex mutex;
    static QPointer<TransferThreads> threads;
    std::lock_guard lock(mutex);
    if (!threads) {
        g_ending = false;
        threads = new TransferThreads(QCoreApplication::instance());
    }
    threads->start(std::move(job));
}

bool transfersEnding()
{
    return g_ending;
}

AtTransfersEnd::AtTransfersEnd(std::function<void()> atEnd) : m_atEnd(std::move(atEnd))
{
    std::lock_guard lock(g_atEndMutex);
    g_atEnd.push_back(&m_atEnd);
}

AtTransfersEnd::~AtTransfersEnd()
{
    std::lock_guard lock(g_atEndMutex);
    std::erase(g_atEnd, &m_atEnd);
}

} // namespace platform
