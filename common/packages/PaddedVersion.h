#pragma once

// The form in which short, plain Debian versions are compared: inline here,
// so that making and comparing DebVersions costs no call.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/packages/VersionText.h"

namespace padded_version_detail {

constexpr bool isDigitByte(int c) { return unsigned(c - '0') < 10; }

/// The weight of a byte in a fragment: "~" below the end, then digits and
/// the end, then letters, then everything else (bytes from 128 count as
/// signed chars, so they sit between the letters and the other ASCII bytes).
/// Every byte but a digit and the end weighs something other than 0.
struct Weights {
    int of[256];

    constexpr Weights() : of() {
        for (int byte = 0; byte < 256; ++byte) {
            const int c = byte < 128 ? byte : byte - 256;  // as a signed char
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (c == 0 || isDigitByte(c))
                of[byte] = 0;
            else if (letter)
                of[byte] = c;
            else if (c == '~')
                of[byte] = -1;
            else
                of[byte] = c + 256;
        }
    }
};

inline constexpr Weights kWeights{};

/// Reads a fragment that ends at a NUL byte (a padded copy of a text).
struct TerminatedReader {
    const unsigned char* at;
    int byte() const { return *at; }
    int next() { return *++at; }
};

/// The Debian comparison of two fragments (an upstream version or a
/// revision), read by a Reader that gives each byte as an unsigned value and
/// 0 at the end.
template <class Reader>
[[gnu::always_inline]] inline int compareFragments(Reader one, Reader two) {
    const int* const weights = kWeights.of;
    int a = one.byte(), b = two.byte();
    while (a | b) {
        // Outside digit runs: byte against byte, while either side stands on
        // a byte that weighs something (only digits and the end weigh 0). A
        // side at its end weighs 0 against the other's non-zero weight, so
        // both sides have a byte whenever the loop advances.
        for (int weightA = weights[a], weightB = weights[b]; weightA | weightB;
             weightA = weights[a], weightB = weights[b]) {
            if (weightA != weightB) return weightA - weightB;
            a = one.next();
            b = two.next();
        }
        while (a == '0') a = one.next();
        while (b == '0') b = two.next();
        int firstDifference = 0;
        while (isDigitByte(a) && isDigitByte(b)) {
            if (!firstDifference) firstDifference = a - b;
            a = one.next();
            b = two.next();
        }
        if (isDigitByte(a)) return 1;
        if (isDigitByte(b)) return -1;
        if (firstDifference) return firstDifference;
    }
    return 0;
}

}  // namespace padded_version_detail

/// A short, plain Debian version copied so that each part ends in a NUL byte
/// (the "-" before the revision overwritten, 0 after the text): comparing two
/// of them needs no end checks.
struct PaddedVersion {
    alignas(16) char bytes[VersionText::kInline];
    std::uint64_t epoch;
    unsigned upstream;  ///< where the upstream version begins
    unsigned revision;  ///< where the revision begins (at a 0 byte when there is none)

    /// Finishes the copy that VersionText::copyShort wrote to `bytes`, from
    /// its marks. False for anything the full split must judge: a blank,
    /// control or NUL byte, an epoch other than plain digits, nothing after
    /// the colon, or a text without information.
    bool pad(VersionText::Marks marks, std::size_t size);

    /// The Debian ordering of two padded versions.
    static int order(const PaddedVersion& a, const PaddedVersion& b);
};

// The copy is never empty: copyShort refuses that.
[[gnu::always_inline]] inline bool PaddedVersion::pad(VersionText::Marks marks, std::size_t size) {
    using padded_version_detail::isDigitByte;
    if (marks.low) return false;
    std::uint64_t parsedEpoch = 0;
    unsigned begin = 0;
    if (__builtin_expect(marks.colons != 0, 0)) {
        const unsigned colon = unsigned(__builtin_ctz(marks.colons));
        if (colon == 0 || colon > 19 || colon + 1 == size) return false;
        for (unsigned i = 0; i < colon; ++i) {
            if (!isDigitByte(bytes[i])) return false;
            parsedEpoch = parsedEpoch * 10 + unsigned(bytes[i] - '0');
        }
        begin = colon + 1;
        marks.dashes &= ~((1u << begin) - 1);  // the revision follows the last "-" after it
    }
    const bool dash = marks.dashes != 0;
    if (size - begin == 1 && dash && parsedEpoch == 0) return false;  // "-" alone
    // "<unknown>", asked of the first eight bytes and the length together,
    // not by a jump on the length alone; the few other texts of that form
    // take the full split, which judges them alike.
    std::uint64_t unknown;
    std::memcpy(&unknown, "<unknown", sizeof unknown);
    if ((marks.head == unknown) & (size == 9)) return false;
    // The revision follows the last "-", which ends the upstream version;
    // without one it is empty, at the NUL byte after the text.
    const unsigned cut = dash ? 31u - unsigned(__builtin_clz(marks.dashes)) : unsigned(size);
    bytes[cut] = 0;
    epoch = parsedEpoch;
    upstream = begin;
    revision = cut + dash;
    return true;
}

[[gnu::always_inline]] inline int PaddedVersion::order(const PaddedVersion& a,
                                                       const PaddedVersion& b) {
    using padded_version_detail::TerminatedReader;
    if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
    const auto reader = [](const PaddedVersion& padded, unsigned offset) {
        return TerminatedReader{reinterpret_cast<const unsigned char*>(padded.bytes) + offset};
    };
    if (int result =
            padded_version_detail::compareFragments(reader(a, a.upstream), reader(b, b.upstream)))
        return result;
    return padded_version_detail::compareFragments(reader(a, a.revision), reader(b, b.revision));
}
