#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// Memory handed out front to back from zero-filled blocks that are never
/// given back before the arena goes: for the process-wide pools of texts
/// and dependency objects, which live as long as the process.
///
/// Each piece is rounded up to `granularity` bytes (a power of two); a piece
/// that does not fit in the rest of a block starts a new one, and a piece
/// larger than a block gets a block of its own. Blocks come from new[], so
/// pieces whose sizes are multiples of an object's alignment stay aligned.
/// Not thread-safe: the owner serialises its callers.
class Arena {
  public:
    explicit Arena(std::size_t block_size, std::size_t granularity = 1);
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* take(std::size_t size);
    std::size_t blockCount() const { return blocks_.size(); }

  private:
    std::size_t block_size_;
    std::size_t granularity_;
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
};
