// Memory handed out front to back from zero-filled blocks that live as long as the arena.
#include "common/base/Arena.h"

Arena::Arena(std::size_t block_size, std::size_t granularity)
    : block_size_(block_size), granularity_(granularity) {}

void* Arena::take(std::size_t size) {
    const std::size_t rounded = (size + granularity_ - 1) & ~(granularity_ - 1);
    if (rounded > block_size_) {
        blocks_.emplace_back(new unsigned char[rounded]());
        return blocks_.back().get();
    }
    if (rounded > left_) {
        blocks_.emplace_back(new unsigned char[block_size_]());
        next_ = blocks_.back().get();
        left_ = block_size_;
    }
    void* piece = next_;
    next_ += rounded;
    left_ -= rounded;
    return piece;
}
