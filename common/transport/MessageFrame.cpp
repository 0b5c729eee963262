// The framing of the web wizard's messages: the length in decimal digits, a line feed, then
// the text.
#include "common/transport/MessageFrame.h"

namespace {

/// Longest header we read: enough digits for any length we accept.
const std::size_t kMaxHeaderDigits = 19;

}  // namespace

std::string frame_message(const std::string& text) {
    std::string framed = std::to_string(text.size());
    framed += '\n';
    framed += text;
    return framed;
}

FrameState frame_state(const std::string& buffer, std::size_t max_size) {
    std::size_t length = 0;
    std::size_t at = 0;
    for (; at < buffer.size() && buffer[at] != '\n'; ++at) {
        const char c = buffer[at];
        if (c < '0' || c > '9' || at >= kMaxHeaderDigits) return FrameState::BROKEN;
        length = length * 10 + static_cast<std::size_t>(c - '0');
        if (length > max_size) return FrameState::BROKEN;
    }
    if (at == buffer.size()) return FrameState::INCOMPLETE;
    if (at == 0) return FrameState::BROKEN;  // a line feed without digits
    const std::size_t received = buffer.size() - at - 1;
    if (received < length) return FrameState::INCOMPLETE;
    return received == length ? FrameState::COMPLETE : FrameState::BROKEN;
}

std::string frame_payload(const std::string& buffer) {
    const std::size_t end = buffer.find('\n');
    return end == std::string::npos ? std::string() : buffer.substr(end + 1);
}
