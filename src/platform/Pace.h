#pragma once

#include <QElapsedTimer>

namespace platform {

// Lets a thing that is told often (a progress line, a bar, a look at the keys) happen at
// most once every so many milliseconds: painting it for every row of a long piece of work
// would cost more than the work.
class Pace {
public:
    explicit Pace(qint64 milliseconds) : m_milliseconds(milliseconds) {}

    // Whether the time has come: nothing has happened yet, or the milliseconds have passed
    // since it last did.
    bool due() const { return !m_clock.isValid() || m_clock.elapsed() >= m_milliseconds; }
    // It has happened now: the wait starts again.
    void happened() { m_clock.start(); }

private:
    qint64 m_milliseconds;
    QElapsedTimer m_clock;
};

} // namespace platform
