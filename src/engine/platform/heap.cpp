#include "engine/platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace merinth {

void PrepareHeap() {
    constexpr int kMegabyte = 1 << 20, kLargestBlock = 30 * kMegabyte, kReserve = 96 * kMegabyte;
    // A software rasteriser takes and frees many megabytes a frame. Handing them back to the system each time would
    // cost a fifth of the frame.
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    mallopt(M_MMAP_THRESHOLD, kLargestBlock);

    // Touching the heap a small page at a time is much of the start-up, so it grows at once and asks for large pages.
    // They are only advice, and cost nothing until they are used.
    mallopt(M_TOP_PAD, kReserve);
    char* const before = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(kMegabyte);
    std::free(block);
    madvise(before, static_cast<char*>(sbrk(0)) - before, MADV_HUGEPAGE);
    mallopt(M_TOP_PAD, kMegabyte);
}

}  // namespace merinth
