#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <mutex>

namespace platform {

// The tie between a transfer running on the network threads and the object that waits for
// it on its own thread. The worker posts what it has to tell through post(); it reaches
// the owner, in order, while the owner lives and has not detached (a stopped transfer
// still tells how it ended). The owner detaches in its destructor, so the worker never
// posts to a deleted object.
class WorkerLink {
public:
    explicit WorkerLink(QObject* owner) : m_owner(owner) {}

    // Set by the owner to stop the transfer; the worker's transfer reads it as its stop flag.
    std::atomic<bool> stop{false};

    // Runs `call` on the owner's thread, later, unless the owner has detached or gone by
    // then, or the program is ending.
    void post(std::function<void()> call);
    // The owner is going: nothing more reaches it and the transfer stops.
    void detach();

private:
    std::mutex m_mutex;
    QObject* m_owner;
};

// Starts `job` on the threads of the program's transfers. They are threads of their own:
// a service that hangs must not hold up the program's other background work, and a few
// stopped transfers may still be winding down. They end with the application object: the
// transfers under way stop (see transfersEnding), jobs not started are dropped, and each
// thread is waited for until it is gone, so nothing of a worker outlives the program and
// a silent service holds the program's end no longer than a transfer takes to stop.
void runTransfer(std::function<void()> job);

// True while the application object ends: every transfer stops as if its own stop flag
// had been set, and nothing more reaches an owner.
bool transfersEnding();

// While it lives, `atEnd` runs (on the thread that ends the application object) as the
// transfers' end begins, before their threads are waited for: a transfer blocked in a
// wait of its library's that looks at the stop only now and then (a reply from a silent
// server) is woken at once, by cutting its connections.
class AtTransfersEnd {
public:
    explicit AtTransfersEnd(std::function<void()> atEnd);
    ~AtTransfersEnd();
    AtTransfersEnd(const AtTransfersEnd&) = delete;
    AtTransfersEnd& operator=(const AtTransfersEnd&) = delete;

private:
    std::function<void()> m_atEnd;
};

} // namespace platform
