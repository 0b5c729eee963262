/*
 * Encodes the whole input into one unbroken string, then cuts that into lines, each ended by a
 * newline.
 */
#pragma once

#include <string>

/// The text `base64` prints for data: standard alphabet, lines of 76.
inline std::string base64_lines(const std::string& data) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve(data.size() * 4 / 3 + 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, data.size() - i);
        // The unsigned cast stops bytes from 0x80 up sign-extending over their neighbours; "M"
        // (77) gives sextets 19 and 16, so "TQ==".
        unsigned v = static_cast<unsigned char>(data[i]) << 16;
        if (n > 1) v |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(data[i + 2]);
        encoded += alphabet[(v >> 18) & 63];
        encoded += alphabet[(v >> 12) & 63];
        encoded += n > 1 ? alphabet[(v >> 6) & 63] : '=';
        encoded += n > 2 ? alphabet[v & 63] : '=';
    }
    std::string text;
    // A shorter last line gets its newline too; empty data gives empty text.
    for (std::size_t i = 0; i < encoded.size(); i += 76) text += encoded.substr(i, 76) + "\n";
    return text;
}
