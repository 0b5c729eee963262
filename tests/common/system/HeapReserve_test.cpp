// The heap reserve: room at the top of the heap, advised for huge pages,
// that the allocations after it use without growing the heap.
#include "common/system/HeapReserve.h"
#include "tests/support/Sanitizers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

#if defined(DECKWRIGHT_ADDRESS_SANITIZER) || defined(DECKWRIGHT_THREAD_SANITIZER)
const bool kOwnAllocator = true;  // the sanitizer's allocator keeps no heap
#else
const bool kOwnAllocator = false;
#endif

/// Whether the kernel gives huge pages to regions that ask for them.
bool hugePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(setting, text);
    return text.find("[always]") != std::string::npos ||
           text.find("[madvise]") != std::string::npos;
}

/// A mapping of /proc/self/smaps: its range and its VmFlags line.
struct Mapping {
    std::uintptr_t begin = 0, end = 0;
    std::string flags;
};

/// The mapping that holds address.
Mapping mappingOf(std::uintptr_t address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Mapping found;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long begin = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (line.find(' ') != std::string::npos && (head >> std::hex >> begin >> dash >> end) &&
            dash == '-') {
            inside = begin <= address && address < end;
            if (inside) found.begin = begin, found.end = end;
        } else if (inside && line.compare(0, 8, "VmFlags:") == 0) {
            found.flags = line;
            return found;
        }
    }
    return Mapping{};
}

std::uintptr_t heapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

TEST(HeapReserveTest, SmallSizesReserveNothing) {
    for (const std::size_t bytes : {std::size_t(0), std::size_t(4096), std::size_t(1 << 20)})
        EXPECT_EQ(0u, HeapReserve(bytes).advised()) << bytes;
}

// Where the heap's end lies against a huge page boundary, and how much free
// room its top holds already, differs from process to process. Each case
// runs in a child of its own, whose heap is this one's as it is now: the
// child first moves the heap's end, then leaves room free at its top.
TEST(HeapReserveTest, TheWholeSizeIsAdvisedWhereverTheHeapEnds) {
    if (kOwnAllocator || !hugePagesOnRequest())
        GTEST_SKIP() << "no heap of malloc's own, or no huge pages on request";
    const std::size_t bytes = 16 << 20;
    const std::size_t kPage = 4096;
    std::vector<std::pair<std::size_t, std::size_t>> cases;  // moved by, free at the top
    for (std::size_t moved = 0; moved < (std::size_t(2) << 20); moved += 61 * kPage)
        for (const std::size_t room : {std::size_t(0), 3 * kPage, std::size_t(100 * 1024 + 16)})
            cases.emplace_back(moved, room);
    for (std::size_t shift = 0; shift < 4 * kPage; shift += 512) cases.emplace_back(shift, 0);
    for (const auto& c : cases) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (std::size_t taken = 0; taken < c.first; taken += 512) {
                void* volatile kept = std::malloc(512 - 16);  // the heap's end moves
                static_cast<void>(kept);
            }
            void* volatile freed = c.second ? std::malloc(c.second) : nullptr;
            std::free(freed);
            const HeapReserve reserve(bytes);
            ::_exit(reserve.advised() >= bytes ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "heap end moved by " << c.first << " bytes, " << c.second << " free at its top";
    }
}

TEST(HeapReserveTest, TheAllocationsAfterItUseTheAdvisedRoom) {
    if (kOwnAllocator || !hugePagesOnRequest())
        GTEST_SKIP() << "no heap of malloc's own, or no huge pages on request";
    const std::size_t bytes = 16 << 20;
    const std::uintptr_t before = heapEnd();
    const HeapReserve reserve(bytes);
    EXPECT_GE(reserve.advised(), bytes);
    const std::uintptr_t grown = heapEnd();
    EXPECT_GE(grown - before, bytes);

    // Small pieces, as a package list takes them, come from the room left
    // at the top: the heap does not grow, and the pieces lie where the
    // kernel was asked for huge pages, from the first ones on.
    std::vector<std::unique_ptr<char[]>> pieces;
    for (std::size_t taken = 0; taken < bytes / 2; taken += 232) pieces.emplace_back(new char[232]);
    EXPECT_EQ(grown, heapEnd());
    const Mapping advised = mappingOf(reinterpret_cast<std::uintptr_t>(pieces.back().get()));
    EXPECT_NE(std::string::npos, advised.flags.find(" hg")) << advised.flags;
    std::size_t outside = 0;
    for (const std::unique_ptr<char[]>& piece : pieces) {
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(piece.get());
        outside += address < advised.begin || address >= advised.end;
    }
    EXPECT_LT(outside, pieces.size() / 100) << outside << " of " << pieces.size();
}

TEST(HeapReserveTest, ALargerReserveIsCappedAtTheThresholdMallocAllows) {
    if (kOwnAllocator || !hugePagesOnRequest())
        GTEST_SKIP() << "no heap of malloc's own, or no huge pages on request";
    const HeapReserve reserve(std::size_t(1) << 40);
    EXPECT_GT(reserve.advised(), 0u);
    // The block asked of malloc is the room and one huge page more, so that
    // the room can start on a boundary: where the heap's end lies close
    // above one, nearly all of that page is advised too.
    EXPECT_LE(reserve.advised(), HeapReserve::kMost + (std::size_t(2) << 20));
}

}  // namespace
