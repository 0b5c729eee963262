#include "StringPool.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

/// Storage of the pool: blocks of 64 KiB handed out front to back; each text
/// takes its length plus the NUL rounded up to 4 bytes. A text that does not
/// fit in the rest of a block starts a new one; a text larger than a block
/// gets a block of its own.
class Pool {
  public:
    const char* intern(std::string_view text) {
        auto found = index_.find(text);
        if (found != index_.end()) return found->data();
        char* copy = allocate(text.size() + 1);
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
        index_.insert(std::string_view(copy, text.size()));
        return copy;
    }

    StringPoolStats stats() const { return {index_.size(), blocks_.size()}; }

  private:
    static const std::size_t kBlockSize = 65536;

    char* allocate(std::size_t size) {
        const std::size_t rounded = (size + 3) & ~std::size_t(3);
        if (rounded > kBlockSize) {
            blocks_.emplace_back(new char[rounded]);
            return blocks_.back().get();
        }
        if (rounded > left_) {
            blocks_.emplace_back(new char[kBlockSize]);
            next_ = blocks_.back().get();
            left_ = kBlockSize;
        }
        char* result = next_;
        next_ += rounded;
        left_ -= rounded;
        return result;
    }

    std::unordered_set<std::string_view> index_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

Pool& pool() {
    static Pool* instance = new Pool;  // lives until the process ends
    return *instance;
}

}  // namespace

const char* internString(const char* text) { return pool().intern(text ? text : ""); }

const char* internString(const std::string& text) { return pool().intern(text); }

StringPoolStats stringPoolStats() { return pool().stats(); }
