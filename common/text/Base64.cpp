#include "common/text/Base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const std::size_t kLineLength = 76;

}  // namespace

void base64Encode(const unsigned char* data, std::size_t size, std::string& out) {
    std::size_t on_line = 0;
    for (std::size_t at = 0; at < size; at += 3) {
        const std::size_t left = size - at;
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
