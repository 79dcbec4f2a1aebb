#pragma once

#include <cstdint>

// The heap seen through this program's own malloc, free, calloc and realloc (heap_counter.cpp),
// which count the usable size of every block while counting is on. operator new, QByteArray and
// everything else in the process allocate through them.
struct HeapUsage {
    std::int64_t peakBytes = 0;   // most bytes in use at once while counting
    std::int64_t heldBytes = 0;   // bytes allocated while counting and not freed by its end
    std::int64_t heldBlocks = 0;  // the number of those blocks
};

// Counts from zero. Freeing a block allocated before the start lowers the count, so a measured
// operation should free little it did not allocate.
void StartHeapCounting();
HeapUsage StopHeapCounting();

template <typename Operation>
HeapUsage MeasureHeap(Operation &&operation)
{
    StartHeapCounting();
    operation();
    return StopHeapCounting();
}
