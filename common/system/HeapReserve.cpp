#include "common/system/HeapReserve.h"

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

/// Huge pages for the whole huge pages inside [begin, end); how many bytes.
std::size_t adviseHugePages(std::uintptr_t begin, std::uintptr_t end) {
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = end & ~(kHugePage - 1);
    if (last <= first) return 0;
    if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) return 0;
    return last - first;
}

/// The current end of the heap.
std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

}  // namespace

// glibc's dynamic mmap threshold stops rising at 32 MiB on 64-bit systems,
// a block of that size and its header included.
const std::size_t HeapReserve::kMost = 31 * 1024 * 1024;

HeapReserve::HeapReserve(std::size_t bytes) {
    if (bytes < kHugePage) return;
    if (bytes > kMost) bytes = kMost;
    // A block above the threshold is mapped on its own; freeing it raises
    // the threshold, so the second one comes from the heap. The blocks pass
    // through volatile pointers: a compiler may otherwise drop an allocation
    // that is freed unused.
    void* volatile mapped = std::malloc(bytes);
    std::free(mapped);
    const std::uintptr_t before = heapEnd();
    void* volatile block = std::malloc(bytes);
    if (block == nullptr) return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t after = heapEnd();
    // Only where the block grew the heap is the memory new and untouched;
    // below the old end lies room that the heap had used before.
    if (after > before && start < after && start + bytes <= after) {
        const std::uintptr_t fresh = start + kPage > before ? start + kPage : before;
        advised_ = adviseHugePages(fresh, start + bytes - kPage);
    }
    std::free(block);
}
