// Room on the heap prepared in one step for a known burst of allocations: the packages of a
// whole system read in one go.
#include "common/system/HeapReserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

const std::uintptr_t kHugePage = 2 * 1024 * 1024;

// The pages that hold malloc's headers in front of the block and of the
// free room behind it are left out of the advice: no page that malloc has
// written falls inside the advised span.
const std::uintptr_t kPage = 4096;

/// The least room below the first boundary that a spacer holds.
const std::size_t kSpacerLeast = 64 * 1024;

/// Huge pages for the whole huge pages inside [begin, end); how many bytes.
std::size_t adviseHugePages(std::uintptr_t begin, std::uintptr_t end) {
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (last <= first) return 0;
    if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) return 0;
    return last - first;
}

/// The free room at the top of the heap, counted up to `most`.
std::size_t topRoom(std::size_t most) {
    const std::size_t room = ::mallinfo2().keepcost;
    return room < most ? room : most;
}

/// The current end of the heap.
std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

}  // namespace

// glibc's dynamic mmap threshold stops rising at 32 MiB on 64-bit systems,
// a block and its header included; the block is the room and the part
// below its first boundary.
const std::size_t HeapReserve::kMost = 29 * 1024 * 1024;

namespace {

/// The largest block that still raises the threshold when freed.
const std::size_t kLargestBlock = 32 * 1024 * 1024 - 2 * kPage;

}  // namespace

HeapReserve::HeapReserve(std::size_t bytes) {
    if (bytes < kHugePage) return;
    if (bytes > kMost) bytes = kMost;
    // The block starts where the heap's free top starts, below the heap's
    // end by the room that top holds, and the advice leaves out a page at
    // each end: the block asks for both, so that the advised span holds
    // `bytes` wherever the heap's end lies against a boundary.
    const std::size_t least = bytes + kHugePage + 2 * kPage;
    const std::size_t size = least + topRoom(kLargestBlock - least);
    // A block above the threshold is mapped on its own; freeing it raises
    // the threshold, so the second one comes from the heap. The blocks pass
    // through volatile pointers: a compiler may otherwise drop an allocation
    // that is freed unused.
    void* volatile mapped = std::malloc(size);
    std::free(mapped);
    const std::uintptr_t before = heapEnd();
    void* volatile block = std::malloc(size);
    if (block == nullptr) return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t after = heapEnd();
    std::free(block);
    // Only where the block grew the heap is the memory new and untouched;
    // below the old end lies room that the heap had used before.
    if (after <= before || start >= after || start + size > after) return;
    const std::uintptr_t fresh = start + kPage > before ? start + kPage : before;
    const std::uintptr_t boundary = (fresh + kHugePage - 1) & ~(kHugePage - 1);
    // The freed block is the bottom of the heap's free top again: the
    // spacer takes its part below the boundary, leaving the page of
    // malloc's header of the rest below the boundary too. A few small
    // pages below it are not worth one.
    const std::size_t below = boundary - start - kPage;
    if (below >= kSpacerLeast) {
        spacer_ = std::malloc(below);
        if (spacer_ != reinterpret_cast<void*>(start)) return;  // placed elsewhere
    }
    advised_ = adviseHugePages(boundary, start + size - kPage);
}

HeapReserve::~HeapReserve() { std::free(spacer_); }
