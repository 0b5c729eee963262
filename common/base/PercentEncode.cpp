// Percent-encoding of a text as one value of a URL.
#include "common/base/PercentEncode.h"

// Escapes "%" too, so encoding a text twice changes it again; a multi-byte character gives one
// escape per byte.
std::string percent_encode(const std::string& text, bool lower_case) {
    const char* digits = lower_case ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string encoded;
    // Unsigned keeps bytes from 0x80 up positive, so c >> 4 stays within digits.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // High half first: "/" is 0x2F, so digits 2 and 15 give "%2F".
            encoded += digits[c >> 4];
            encoded += digits[c & 15];
        }
    }
    return encoded;
}
