#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

// For its life, no file of the process may grow past `bytes`: a write across that size is
// cut short, as on a disk that fills up, and the next one is refused.
class FileSizeBound {
public:
    explicit FileSizeBound(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit bound = m_saved;
        bound.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &bound);
    }
    ~FileSizeBound()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeBound(const FileSizeBound&) = delete;
    FileSizeBound& operator=(const FileSizeBound&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace testing_support
