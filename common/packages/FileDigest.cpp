// File digests as the package data gives them (MD5 or SHA-256), kept whole in binary.
#include "common/packages/FileDigest.h"

#include <cstring>

#include "common/base/error.h"
#include "common/text/StringUtils.h"

// Each Kind value equals the digest's size in bytes, so the result can go straight to parseHex as
// its size: 64 digits give SHA256, which is 32. Only the length is checked here; a wrong digit
// shows up later, in parseHex.
FileDigest::Kind FileDigest::kindOfText(const std::string& text) {
    if (text.empty()) return NONE;
    if (text.size() == 32) return MD5;
    if (text.size() == 64) return SHA256;
    error e = error::repository();
    e << "MD5 string size is not 32- " << text.size() << " " << text;
    throw e;
}

// The text must hold at least size * 2 characters, since its length isn't checked here; fromText
// gets that from kindOfText. On a bad digit the bytes before it have already been written to out.
void FileDigest::parseHex(const std::string& text, unsigned char* out, std::size_t size) {
    for (std::size_t i = 0; i < size * 2; ++i) {
        const int value = hex_digit_value(text[i]);
        if (value < 0) {
            error e = error::repository();
            e << "MD5 string contains non-hex symbol: " << text[i] << " ("
              << int(static_cast<signed char>(text[i])) << ")";
            throw e;
        }
        // The first digit of a pair assigns the high half and so clears whatever the byte held;
        // the second is or-ed in. For "a7", 10 << 4 gives 160, and 160 | 7 gives 167.
        if (i % 2 == 0) {
            out[i / 2] = static_cast<unsigned char>(value << 4);
        } else {
            out[i / 2] |= static_cast<unsigned char>(value);
        }
    }
}

FileDigest FileDigest::fromText(const std::string& text) {
    FileDigest digest;
    const Kind kind = kindOfText(text);
    if (kind == NONE) return digest;
    parseHex(text, digest.bytes_, kind);
    digest.kind_ = kind;
    return digest;
}

std::string FileDigest::hex(const unsigned char* bytes, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 15];
    }
    return text;
}

std::string FileDigest::toText() const { return hex(bytes_, kind_ == NONE ? MD5 : kind_); }

bool FileDigest::operator==(const FileDigest& other) const {
    // Comparing all 32 bytes works for an MD5 sum too, because parseHex fills just the first 16
    // and the rest keep their initial zeros.
    return kind_ == other.kind_ && std::memcmp(bytes_, other.bytes_, sizeof bytes_) == 0;
}
