// Standard output and standard error sent through a buffer that masks secrets a line at a
// time, and the one unmasked way out.
#include "common/base/RedactedStreams.h"

#include <cstring>
#include <iostream>

#include "common/base/Redact.h"

RedactingStreamBuf::~RedactingStreamBuf() {
    std::lock_guard<std::mutex> guard(mutex_);
    passAll();
}

RedactingStreamBuf::int_type RedactingStreamBuf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize RedactingStreamBuf::xsputn(const char* data, std::streamsize size) {
    std::lock_guard<std::mutex> guard(mutex_);
    held_.append(data, static_cast<std::size_t>(size));
    // Only a piece with a line end completes a line: a long line written a
    // character at a time is not searched again for every character.
    if (std::memchr(data, '\n', static_cast<std::size_t>(size))) passCompleteLines();
    return failed_ ? 0 : size;
}

int RedactingStreamBuf::sync() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (!passAll()) return -1;
    return target_->pubsync() == 0 ? 0 : -1;
}

void RedactingStreamBuf::passCompleteLines() {
    const std::size_t end = held_.rfind('\n');
    if (end == std::string::npos) return;
    write(redact_secrets(held_.substr(0, end + 1)));
    held_.erase(0, end + 1);
}

bool RedactingStreamBuf::passAll() {
    if (held_.empty()) return !failed_;
    const std::string text = redact_secrets(held_);
    held_.clear();
    return write(text);
}

bool RedactingStreamBuf::write(const std::string& text) {
    const std::streamsize size = static_cast<std::streamsize>(text.size());
    failed_ = target_->sputn(text.data(), size) != size;
    return !failed_;
}

namespace {

/// The original buffers of the standard streams and the masking ones in
/// front of them; never destroyed, since output may come until the very end.
struct StandardStreams {
    std::streambuf* out_target = std::cout.rdbuf();
    RedactingStreamBuf out{out_target};
    RedactingStreamBuf err{std::cerr.rdbuf()};
    RedactingStreamBuf log{std::clog.rdbuf()};
    std::ostream unmasked{out_target};
};

StandardStreams& standardStreams() {
    static StandardStreams* streams = new StandardStreams;
    return *streams;
}

}  // namespace

void redact_standard_streams() {
    static const bool done = [] {
        StandardStreams& streams = standardStreams();
        std::cout.rdbuf(&streams.out);
        std::cerr.rdbuf(&streams.err);
        std::clog.rdbuf(&streams.log);
        return true;
    }();
    (void)done;
}

std::ostream& unmasked_standard_output() {
    std::cout.flush();
    return standardStreams().unmasked;
}
