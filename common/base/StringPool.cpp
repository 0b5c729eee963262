// The process-wide pool of interned texts: block storage and an open-addressing index, so
// equal texts share one address.
#include "common/base/StringPool.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/base/Arena.h"

namespace {

/// A hash of the bytes, eight at a time: interned texts are mostly package
/// names and architectures, short enough that a general-purpose byte hash
/// costs more than the lookup around it.
std::uint64_t textHash(std::string_view text) {
    const std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    std::uint64_t hash = text.size() * kMultiplier;
    for (; left >= 8; bytes += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    // The last bytes in loads of a fixed size (which need no call), the two
    // halves overlapping where fewer than eight are left.
    std::uint64_t tail = 0;
    if (left >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, bytes, 4);
        std::memcpy(&high, bytes + left - 4, 4);
        tail = low | std::uint64_t(high) << 32;
    } else if (left > 0) {
        tail =
            bytes[0] | std::uint64_t(bytes[left / 2]) << 8 | std::uint64_t(bytes[left - 1]) << 16;
    }
    hash = (hash ^ tail) * kMultiplier;
    // A product carries a difference only upwards: texts that differ in
    // their last bytes alone (pkg1, pkg2 ...) would share the low bits that
    // pick the slot, and cluster. One more round brings the high bits down.
    hash ^= hash >> 32;
    hash *= kMultiplier;
    return hash ^ (hash >> 29);
}

/// Storage of the pool: blocks of 64 KiB handed out front to back; each text
/// takes its length plus the NUL rounded up to 4 bytes. A text that does not
/// fit in the rest of a block starts a new one; a text larger than a block
/// gets a block of its own.
///
/// The index is an open-addressing table (linear probing, at most two
/// thirds full): a lookup reads a few neighbouring slots in one array,
/// where a node-based set follows a pointer per step. A slot is 16 bytes:
/// the pool holds every package name of a mirror.
class Pool {
  public:
    const char* intern(std::string_view text) {
        if (text.empty()) text = std::string_view("", 0);  // never a null pointer
        if (text.size() >= kLongest) throw std::length_error("internString: a text of 4 GiB or more");
        const std::uint64_t hash = textHash(text);
        const std::uint32_t check = std::uint32_t(hash >> 32);
        std::size_t at = std::size_t(hash) & mask_;
        for (; slots_[at].text; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.check == check && slot.size == text.size() &&
                std::memcmp(slot.text, text.data(), text.size()) == 0)
                return slot.text;
        }
        char* copy = static_cast<char*>(blocks_.take(text.size() + 1));
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
        slots_[at] = Slot{copy, std::uint32_t(text.size()), check};
        if (++count_ * 3 > slots_.size() * 2) grow();
        return copy;
    }

    StringPoolStats stats() const { return {count_, blocks_.blockCount()}; }

  private:
    /// Texts are shorter than this, so that a slot holds the length in 32
    /// bits.
    static constexpr std::size_t kLongest = 0xffffffffu;

    struct Slot {
        const char* text;
        std::uint32_t size;
        std::uint32_t check;  ///< the high half of the hash
    };

    void grow() {
        std::vector<Slot> old(slots_.size() * 2, Slot{nullptr, 0, 0});
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.text) continue;
            std::size_t at = std::size_t(textHash({slot.text, slot.size})) & mask_;
            while (slots_[at].text) at = (at + 1) & mask_;
            slots_[at] = slot;
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(1024, Slot{nullptr, 0, 0});
    std::size_t mask_ = 1023;
    std::size_t count_ = 0;
    Arena blocks_{65536, 4};
};

Pool& pool() {
    static Pool* instance = new Pool;  // lives until the process ends
    return *instance;
}

}  // namespace

const char* internString(const char* text) { return pool().intern(text ? text : ""); }

const char* internString(const std::string& text) { return pool().intern(text); }

const char* internString(std::string_view text) { return pool().intern(text); }

StringPoolStats stringPoolStats() { return pool().stats(); }
