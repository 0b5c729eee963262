#include "common/base/StringPool.h"

#include <cstring>
#include <string_view>
#include <unordered_set>

#include "common/base/Arena.h"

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
        char* copy = static_cast<char*>(blocks_.take(text.size() + 1));
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
        index_.insert(std::string_view(copy, text.size()));
        return copy;
    }

    StringPoolStats stats() const { return {index_.size(), blocks_.blockCount()}; }

  private:
    std::unordered_set<std::string_view> index_;
    Arena blocks_{65536, 4};
};

Pool& pool() {
    static Pool* instance = new Pool;  // lives until the process ends
    return *instance;
}

}  // namespace

const char* internString(const char* text) { return pool().intern(text ? text : ""); }

const char* internString(const std::string& text) { return pool().intern(text); }

StringPoolStats stringPoolStats() { return pool().stats(); }
