#include "platform/db/WritesUnderWay.h"

#include <atomic>

namespace platform {
namespace {

// Read by a signal handler: only a counter that needs no lock may be.
std::atomic<int> g_writes{0};
static_assert(std::atomic<int>::is_always_lock_free);

} // namespace

bool writeUnderWay()
{
    return g_writes.load() > 0;
}

WriteUnderWay::WriteUnderWay()
{
    ++g_writes;
}

WriteUnderWay::~WriteUnderWay()
{
    --g_writes;
}

} // namespace platform
