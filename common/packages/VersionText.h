#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The bytes of a version text: inside the object when the text is short, as
/// almost every version is, on the heap otherwise. A NUL byte always follows
/// the text, so C functions such as strtol can read it.
///
/// A short text is copied 16 bytes at a time, and the same copy says where
/// its colons, dashes and low bytes are, so that a version is split without
/// reading its text again.
class VersionText {
  public:
    /// Texts shorter than this stay inside the object, followed by NUL bytes
    /// up to this size.
    static constexpr std::size_t kInline = 32;

    /// The bytes of a short text that the splits look for, one bit each (bit
    /// i for byte i), and whether it has low bytes. `known` is false when the copy could not
    /// classify the text (a long one, or one that ends near the end of a memory page); the masks
    /// are 0 then.
    struct Marks {
        std::uint32_t colons = 0;
        std::uint32_t dashes = 0;
        bool low = false;        ///< blanks, control bytes or NUL bytes (at most ' ') occur
        std::uint64_t head = 0;  ///< the first eight bytes, little-endian
        bool known = false;
    };

    VersionText() noexcept : inline_{} {}
    /// An empty text whose inline bytes are left as they are, for an owner
    /// that assigns a text right away (the bytes are written then).
    struct Unset {};
    explicit VersionText(Unset) noexcept {}
    explicit VersionText(std::string_view text);
    VersionText(const VersionText& other);
    VersionText& operator=(const VersionText&) = delete;
    ~VersionText() {
        if (!isInline()) delete[] heap_;
    }

    /// Replaces the text (which may not lie in this object's own bytes).
    Marks assign(std::string_view text);
    /// The same for a short text over a short text, inline where
    /// VersionTextCopy.h is included; changes nothing and gives false where
    /// it cannot (call assign then). With `second`, also writes the second
    /// copy that copyShort writes there.
    bool assignShort(std::string_view text, char* second, Marks* marks);

    const char* data() const { return isInline() ? inline_ : heap_; }
    std::size_t size() const { return size_; }
    std::string_view view() const { return {data(), size_}; }
    char operator[](std::size_t i) const { return data()[i]; }

    /// Copies a text of 1 to kInline - 1 bytes to `out` (kInline bytes,
    /// aligned to 16), with NUL bytes after it, and classifies its bytes. Reads whole
    /// 16-byte blocks past the end of the text, as the C library's string
    /// functions do, but never across a page; where it cannot it copies
    /// nothing and gives false. Either output may be null; `second`
    /// (kInline bytes, aligned to 16) gets the same copy, from the same
    /// registers.
    static bool copyShort(std::string_view text, char* out, char* second, Marks* marks);

  private:
    bool isInline() const { return size_ < kInline; }

    union {
        alignas(16) char inline_[kInline];
        char* heap_;
    };
    std::size_t size_ = 0;
};
