/*
 * Replaces the C allocation functions with versions of the same name that call glibc's own entry
 * points and, while the counting flag is on, add or subtract each block's usable size in shared
 * atomic totals. Allocated and Freeing keep those totals; StartHeapCounting zeroes them before
 * turning counting on, and StopHeapCounting turns it off before reading them. aligned_alloc,
 * posix_memalign and reallocarray pass through memalign and realloc here, so each block is counted
 * once. Relaxed ordering is used because only the totals matter, not their order against other
 * memory.
 */
#include "heap_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <malloc.h>

// glibc's own entry points, which its malloc and friends are aliases of.
extern "C" {
// Calling these directly keeps the wrappers below from calling themselves.
void *__libc_malloc(std::size_t size);
void __libc_free(void *block);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void *__libc_valloc(std::size_t size);
void *__libc_pvalloc(std::size_t size);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> currentBytes{0};
std::atomic<std::int64_t> peakBytes{0};
std::atomic<std::int64_t> currentBlocks{0};

// The size glibc actually reserved, which may exceed the request; counting it makes a free
// subtract exactly what the allocation added.
std::int64_t UsableSize(void *block)
{
    return static_cast<std::int64_t>(malloc_usable_size(block));
}

void Allocated(void *block)
{
    if (!block || !counting.load(std::memory_order_relaxed))
        return;
    const std::int64_t size = UsableSize(block);
    const std::int64_t now = currentBytes.fetch_add(size, std::memory_order_relaxed) + size;
    currentBlocks.fetch_add(1, std::memory_order_relaxed);
    std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
    // Raises the peak to now unless a higher one is already stored; on failure
    // compare_exchange_weak reloads peak, so the loop ends once this thread wins or another has
    // stored a larger value.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void Freeing(void *block)
{
    if (!block || !counting.load(std::memory_order_relaxed))
        return;
    // Runs before __libc_free, because the usable size can only be read while the block is still
    // allocated.
    currentBytes.fetch_sub(UsableSize(block), std::memory_order_relaxed);
    currentBlocks.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace

void StartHeapCounting()
{
    // The totals are zeroed before counting goes on, so no allocation lands in the old totals.
    currentBytes = 0;
    peakBytes = 0;
    currentBlocks = 0;
    counting = true;
}

HeapUsage StopHeapCounting()
{
    counting = false;
    return {peakBytes.load(), currentBytes.load(), currentBlocks.load()};
}

extern "C" {

void *malloc(std::size_t size) noexcept
{
    void *const block = __libc_malloc(size);
    Allocated(block);
    return block;
}

void free(void *block) noexcept
{
    Freeing(block);
    __libc_free(block);
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    void *const block = __libc_calloc(count, size);
    Allocated(block);
    return block;
}

void *realloc(void *block, std::size_t size) noexcept
{
    // Counted as a free of the old block and an allocation of the new one; a failed realloc
    // keeps the old block, and realloc(block, 0) frees it.
    Freeing(block);
    // The old block's size was already read above, since after a move it can no longer be asked.
    void *const moved = __libc_realloc(block, size);
    if (moved)
        Allocated(moved);
    else if (size != 0 && block)
        Allocated(block);
    return moved;
}

void *reallocarray(void *block, std::size_t count, std::size_t size) noexcept
{
    std::size_t total = 0;
    // A product that overflows, such as SIZE_MAX times 2, fails with ENOMEM rather than asking for
    // a wrapped, small block.
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    // Goes through this file's realloc, so the block is counted.
    return realloc(block, total);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    void *const block = __libc_memalign(alignment, size);
    Allocated(block);
    return block;
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    // Forwarded to memalign, where the block is counted.
    return memalign(alignment, size);
}

int posix_memalign(void **result, std::size_t alignment, std::size_t size) noexcept
{
    // The alignment must be a nonzero power of two and a multiple of the pointer size: with 8-byte
    // pointers, 4 fails the second test and 24 the third.
    if (alignment == 0 || alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void *const block = memalign(alignment, size);
    // Errors come back as the return value, not in errno, and result keeps its value.
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

void *valloc(std::size_t size) noexcept
{
    void *const block = __libc_valloc(size);
    Allocated(block);
    return block;
}

void *pvalloc(std::size_t size) noexcept
{
    void *const block = __libc_pvalloc(size);
    Allocated(block);
    return block;
}

} // extern "C"
