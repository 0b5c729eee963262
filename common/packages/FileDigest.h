#pragma once

#include <cstdint>
#include <string>

/// The digest of a file as the package data gives it: an MD5 sum (32
/// hexadecimal digits) or a SHA-256 sum (64 digits), kept whole in binary.
/// The absent digest is the all-zero MD5 record.
class FileDigest {
  public:
    enum Kind : std::uint8_t { NONE = 0, MD5 = 16, SHA256 = 32 };

    FileDigest() = default;

    /// Converts 32 or 64 hexadecimal digits (either case); the empty text
    /// gives the absent digest. Digests come from the mirror, so a bad one is
    /// a repository error: any other length throws error::repository()
    /// "MD5 string size is not 32- <length> <text>", a character that is not
    /// a hexadecimal digit throws error::repository()
    /// "MD5 string contains non-hex symbol: <c> (<code>)".
    static FileDigest fromText(const std::string& text);

    /// Converts hexadecimal text into out (size bytes); same failures as
    /// fromText. Used by the pooled digests of file provides.
    static void parseHex(const std::string& text, unsigned char* out, std::size_t size);
    /// The digest's size in bytes for a text, checking only the length.
    static Kind kindOfText(const std::string& text);
    /// Lower-case hexadecimal digits of size bytes.
    static std::string hex(const unsigned char* bytes, std::size_t size);

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == NONE; }
    const unsigned char* bytes() const { return bytes_; }
    /// 32 or 64 lower-case hexadecimal digits; 32 zeros for the absent digest.
    std::string toText() const;

    bool operator==(const FileDigest& other) const;
    bool operator!=(const FileDigest& other) const { return !(*this == other); }

  private:
    unsigned char bytes_[32] = {};
    Kind kind_ = NONE;
};
