#pragma once

#include <cstddef>

/// Room on the heap, prepared in one step, for a burst of allocations that
/// is known to come: the packages of a whole system read in one go.
///
/// A fresh process pays the kernel a page fault for every heap page it
/// touches for the first time, and on a virtual machine these faults cost
/// as much as the reading itself. The reserve makes malloc grow its heap by
/// the expected size at once, leaves that room free at the top of the heap
/// for the allocations that follow, and asks the kernel to back it with huge
/// pages, so that they land on a few large pages instead of thousands of
/// small ones.
///
/// It uses only what malloc does on its own: a block larger than its mmap
/// threshold, once freed, raises the threshold to its size, and the heap
/// keeps twice that much free room at its top before it gives memory back.
/// So the next block of the same size comes from the heap, and freeing it
/// leaves it at the top, untouched. Huge pages start at a 2 MiB boundary:
/// while the reserve lives, it holds the room below the first boundary (a
/// spacer, never touched), so that the allocations after it start on huge
/// pages. The reserve is a hint: where the allocator works otherwise, where
/// the room is larger than malloc's dynamic threshold allows, or where the
/// kernel has no huge pages for the process, allocations behave as before
/// and nothing fails.
class HeapReserve {
  public:
    /// Reserves about `bytes` (sizes below a huge page reserve nothing).
    explicit HeapReserve(std::size_t bytes);
    /// Gives the spacer back.
    ~HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    /// How many bytes of the heap were advised for huge pages (0 where the
    /// reserve could not be made).
    std::size_t advised() const { return advised_; }

    /// The largest reserve: malloc raises its threshold no higher.
    static const std::size_t kMost;

  private:
    void* spacer_ = nullptr;
    std::size_t advised_ = 0;
};
