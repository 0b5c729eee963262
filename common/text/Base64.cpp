// Base64 in the layout of MIME mail, for the mailed log and the problem report.
#include "common/text/Base64.h"

namespace {

// The position of a character is its 6-bit value, so the order must agree with base64Value().
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A multiple of 4, so that a line is filled exactly by whole groups: 19 groups of 4 characters,
// made from 57 bytes.
const std::size_t kLineLength = 76;

}  // namespace

// Each call counts its columns from 0 whatever out already holds, and pads its own last group.
// Data encoded in several calls is therefore not the same text as data encoded in one.
void base64Encode(const unsigned char* data, std::size_t size, std::string& out) {
    std::size_t on_line = 0;
    for (std::size_t at = 0; at < size; at += 3) {
        const std::size_t left = size - at;
        // Three bytes form 24 bits, cut into four 6-bit indexes; missing bytes count as zero bits.
        // The two bytes "Ma" give 0x4D6100, the indexes 19, 22 and 4, and so "TWE=".
        const unsigned long group = (static_cast<unsigned long>(data[at]) << 16) |
                                    (left > 1 ? static_cast<unsigned long>(data[at + 1]) << 8 : 0) |
                                    (left > 2 ? data[at + 2] : 0);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
        on_line += 4;
        if (on_line >= kLineLength) {
            out += "\r\n";
            on_line = 0;
        }
    }
}

namespace {

/// The value of a character of the alphabet, or -1.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64Decode(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    unsigned long group = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=') break;
        const int value = base64Value(c);
        if (value < 0) continue;
        group = (group << 6) | static_cast<unsigned long>(value);
        if (++count == 4) {
            bytes += static_cast<char>((group >> 16) & 0xff);
            bytes += static_cast<char>((group >> 8) & 0xff);
            bytes += static_cast<char>(group & 0xff);
            group = 0;
            count = 0;
        }
    }
    // Without padding bits to fill the group, the shifts differ from those above. Three characters
    // hold 18 bits, of which the lowest 2 are dropped: "TWE" gives 79236, and the shifts by 10 and
    // 2 yield 77 and 97, "Ma". Two characters hold 12 bits and lose the lowest 4.
    if (count == 3) {
        bytes += static_cast<char>((group >> 10) & 0xff);
        bytes += static_cast<char>((group >> 2) & 0xff);
    } else if (count == 2) {
        bytes += static_cast<char>((group >> 4) & 0xff);
    }
    return bytes;
}
