// Raw bytes (a child's standard error) passed to the log a whole line at a time, so the
// masking of secrets sees every line whole.
#include "common/base/RawLogLines.h"

#include "common/base/Log.h"

void RawLogLines::add(const char* data, std::size_t size) {
    std::size_t last_end = size;
    while (last_end > 0 && data[last_end - 1] != '\n') --last_end;
    if (last_end == 0) {
        held_.append(data, size);
        if (held_.size() > kMaxHeld) flush();
        return;
    }
    held_.append(data, last_end);
    write(held_.data(), held_.size());
    held_.assign(data + last_end, size - last_end);
}

void RawLogLines::flush() {
    if (held_.empty()) return;
    write(held_.data(), held_.size());
    held_.clear();
}

void RawLogLines::write(const char* data, std::size_t size) {
    Log(level_, Log::PART).writeRaw(data, static_cast<int>(size));
}
