#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Numbers for object addresses: the first address entered gets 0, the next
/// new one 1, and so on, so that what an index keeps per object can lie in
/// a plain vector, in the order the objects were first met. The table is
/// open-addressed over one array (linear probing), so a lookup reads one or
/// two neighbouring cells instead of following a chain of nodes, and growth
/// never renumbers an address. The null address is a key like any other.
class PointerSlots {
  public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    /// Makes room for that many addresses without growing again.
    void reserve(std::size_t keys);
    /// Forgets every address; the room stays.
    void clear();
    /// The number of key, entering it with the next number when it is new.
    std::uint32_t insert(const void* key);
    /// The number of key; kNone when it was never entered.
    std::uint32_t find(const void* key) const;
    /// How many addresses are entered (the next number).
    std::size_t size() const { return size_; }

  private:
    struct Cell {
        const void* key;
        std::uint32_t slot;  ///< kNone: the cell is free
    };

    std::size_t home(const void* key) const;
    void rehash(std::size_t cells);

    std::vector<Cell> cells_;  ///< a power of two long, or empty
    std::size_t size_ = 0;
};
