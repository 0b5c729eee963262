#pragma once

#include <cstddef>
#include <string>

/// The framing of the web wizard's messages, the same in both directions: the
/// length of the text in bytes as decimal ASCII digits, one line feed, then
/// the text; nothing before or after. A text of five bytes travels as seven.

/// The framed form of text.
std::string frame_message(const std::string& text);

/// How far a buffer of received bytes holds one message.
enum class FrameState {
    INCOMPLETE,  ///< more bytes are needed (also a header not yet ended)
    COMPLETE,    ///< the header and exactly as many bytes as it announces
    BROKEN       ///< can never complete: a header of other than digits, a
                 ///< length above the limit, or more bytes than announced
};

/// The state of buffer, for messages of at most max_size bytes of text.
FrameState frame_state(const std::string& buffer, std::size_t max_size);

/// The text of a message: what follows the header's line feed. The empty text
/// when the buffer holds no complete header.
std::string frame_payload(const std::string& buffer);
