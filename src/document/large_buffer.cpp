/*
 * Where madvise offers these flags, asks the system to back a large buffer with huge pages and to
 * map its pages before they are written, giving advice only for the whole pages that lie inside
 * the buffer.
 */
#include "large_buffer.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

void prepareLargeBuffer(void *data, std::size_t size)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::size_t kWorthMapping = 64 * 1024;
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    if (size < kWorthMapping)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // madvise takes only whole pages, so the range is cut inward: with 4096-byte pages, a buffer
    // of 70000 bytes at 5000 gives 8192 to 73728.
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = (start + size) / page * page;
    if (last <= first)
        return;
    void *const aligned = reinterpret_cast<void *>(first);
    // Only a buffer that can hold a large page asks for them: the advice splits the mapping.
    if (size >= kHugePage)
        ::madvise(aligned, last - first, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    ::madvise(aligned, last - first, MADV_POPULATE_WRITE);
#endif
#else
    static_cast<void>(data);
    static_cast<void>(size);
#endif
}
