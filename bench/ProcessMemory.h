#pragma once

// This process's memory as the system counts it (/proc/self/status), for benchmarks that
// quote what an action takes beyond the page cache: anonymous memory (the heap, the
// engine's page cache) counts, pages of mapped files do not.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <thread>

namespace bench {

// A figure of /proc/self/status ("RssAnon", "VmHWM"), in bytes.
inline double statusBytes(const char* key)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    double kB = 0;
    char line[256];
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, key, length) == 0 && line[length] == ':')
            kB = std::atof(line + length + 1);
    std::fclose(status);
    return kB * 1024;
}

// Starts the process's peak (VmHWM) again from its present size.
inline void resetPeakMemory()
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The highest anonymous memory of the process while the object lives, above what it held
// when the object was made (the heap trimmed first): looked at every 5 ms.
class AnonPeak {
public:
    AnonPeak() : m_before((malloc_trim(0), statusBytes("RssAnon"))), m_peak(m_before)
    {
        m_sampler = std::thread([this] {
            while (m_running) {
                m_peak = std::max(m_peak.load(), statusBytes("RssAnon"));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~AnonPeak() { stop(); }
    AnonPeak(const AnonPeak&) = delete;
    AnonPeak& operator=(const AnonPeak&) = delete;

    // The peak so far above the start, in MB.
    double megabytes()
    {
        m_peak = std::max(m_peak.load(), statusBytes("RssAnon"));
        return (m_peak - m_before) / 1e6;
    }
    void stop()
    {
        m_running = false;
        if (m_sampler.joinable())
            m_sampler.join();
    }

private:
    double m_before;
    std::atomic<double> m_peak;
    std::atomic<bool> m_running{true};
    std::thread m_sampler;
};

} // namespace bench
