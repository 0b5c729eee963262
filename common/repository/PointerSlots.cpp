// Dense numbers for object addresses, so that the repository's indexes keep per-object data
// in plain vectors.
#include "common/repository/PointerSlots.h"

#include <cstdint>

namespace {

/// At most two thirds of the cells are taken: a miss then ends after a few
/// neighbouring cells, and a table of every package of a large repository
/// is not mostly empty.
std::size_t cellsFor(std::size_t keys) {
    std::size_t cells = 16;
    while (cells * 2 < keys * 3) cells *= 2;
    return cells;
}

}  // namespace

std::size_t PointerSlots::home(const void* key) const {
    // Fibonacci hashing: the high bits of the product mix every bit of the
    // address, of which the low ones are alike for aligned objects.
    const std::uint64_t mixed =
        std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) * UINT64_C(0x9E3779B97F4A7C15);
    return std::size_t(mixed >> 32) & (cells_.size() - 1);
}

void PointerSlots::reserve(std::size_t keys) {
    if (cellsFor(keys) > cells_.size()) rehash(cellsFor(keys));
}

void PointerSlots::clear() {
    for (Cell& cell : cells_) cell.slot = kNone;
    size_ = 0;
}

void PointerSlots::rehash(std::size_t cells) {
    std::vector<Cell> old(cells, Cell{nullptr, kNone});
    old.swap(cells_);
    for (const Cell& cell : old) {
        if (cell.slot == kNone) continue;
        std::size_t at = home(cell.key);
        while (cells_[at].slot != kNone) at = (at + 1) & (cells_.size() - 1);
        cells_[at] = cell;
    }
}

std::uint32_t PointerSlots::insert(const void* key) {
    if (cells_.size() * 2 < (size_ + 1) * 3) rehash(cellsFor(size_ + 1));
    std::size_t at = home(key);
    for (;; at = (at + 1) & (cells_.size() - 1)) {
        Cell& cell = cells_[at];
        if (cell.slot == kNone) {
            cell = Cell{key, std::uint32_t(size_++)};
            return cell.slot;
        }
        if (cell.key == key) return cell.slot;
    }
}

std::uint32_t PointerSlots::find(const void* key) const {
    if (cells_.empty()) return kNone;
    for (std::size_t at = home(key);; at = (at + 1) & (cells_.size() - 1)) {
        const Cell& cell = cells_[at];
        if (cell.slot == kNone || cell.key == key) return cell.slot;
    }
}
