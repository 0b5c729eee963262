// A download into a caller's stream, which a retry writes over from where it started.
#include "installer/downloads/StreamTarget.h"

#include <algorithm>

StreamTarget::StreamTarget(std::ostream& out) : out_(out), start_(out.tellp()) {}

std::size_t StreamTarget::write(const char* data, std::size_t size) {
    out_.write(data, static_cast<std::streamsize>(size));
    if (!out_) return 0;
    written_ += size;
    return size;
}

bool StreamTarget::restart() {
    longest_ = std::max(longest_, written_);
    written_ = 0;
    if (!out_) return false;
    if (start_ != std::ostream::pos_type(-1)) out_.seekp(start_);
    return static_cast<bool>(out_);
}

bool StreamTarget::finish() {
    out_.flush();
    return static_cast<bool>(out_);
}
