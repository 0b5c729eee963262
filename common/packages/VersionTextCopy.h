#pragma once

// The copy of a short version text, kept in a header of its own so that the
// comparison of two texts can have it inline; only the units that copy
// version texts include it.

#include <cstdint>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/packages/VersionText.h"

namespace version_text_detail {
/// kInline bytes of 0xff and kInline of 0: the kInline bytes from
/// kInline - n on keep the first n bytes of a block and clear the rest.
alignas(64) inline constexpr unsigned char kKeep[2 * VersionText::kInline] = {
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
}  // namespace version_text_detail

// The sanitizers would count the masked bytes past the end as read, so they
// leave this function alone. Under them it must stay a function of its own:
// inlined into a sanitized caller, its loads would be checked after all.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VERSION_TEXT_COPY_INLINE noinline
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VERSION_TEXT_COPY_INLINE noinline
#endif
#endif
#ifndef VERSION_TEXT_COPY_INLINE
#define VERSION_TEXT_COPY_INLINE always_inline
#endif
__attribute__((no_sanitize("address", "thread"), VERSION_TEXT_COPY_INLINE)) inline bool
VersionText::copyShort(std::string_view text, char* out, char* second, Marks* marks) {
#ifdef __SSE2__
    constexpr std::uintptr_t kPage = 4096;
    const std::size_t size = text.size();
    const char* const bytes = text.data();
    // One comparison refuses both an empty text and a long one.
    if (size - 1 >= kInline - 1 ||
        (reinterpret_cast<std::uintptr_t>(bytes) & (kPage - 1)) > kPage - kInline)
        return false;
    // The loads stay in this function (not in a lambda), which the
    // sanitizers leave alone.
    const auto* const keep =
        reinterpret_cast<const __m128i*>(version_text_detail::kKeep + kInline - size);
    const auto* const block = reinterpret_cast<const __m128i*>(bytes);
    const __m128i keepLow = _mm_loadu_si128(keep);
    const __m128i keepHigh = _mm_loadu_si128(keep + 1);
    const __m128i low = _mm_and_si128(_mm_loadu_si128(block), keepLow);
    const __m128i high = _mm_and_si128(_mm_loadu_si128(block + 1), keepHigh);
    if (out) {
        _mm_store_si128(reinterpret_cast<__m128i*>(out), low);
        _mm_store_si128(reinterpret_cast<__m128i*>(out + 16), high);
    }
    if (second) {
        _mm_store_si128(reinterpret_cast<__m128i*>(second), low);
        _mm_store_si128(reinterpret_cast<__m128i*>(second + 16), high);
    }
    const auto mask = [](__m128i lanes) { return std::uint32_t(_mm_movemask_epi8(lanes)); };
    const auto equal = [&](char c) {
        const __m128i wanted = _mm_set1_epi8(c);
        return mask(_mm_cmpeq_epi8(low, wanted)) | mask(_mm_cmpeq_epi8(high, wanted)) << 16;
    };
    // Bytes up to ' ' inside the text (the cleared bytes after it are 0).
    const auto atMostBlank = [](__m128i lanes, __m128i inside) {
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(lanes, _mm_set1_epi8(' ')), lanes),
                             inside);
    };
    const __m128i lowBytes = _mm_or_si128(atMostBlank(low, keepLow), atMostBlank(high, keepHigh));
    marks->dashes = equal('-');
    // Colons and low bytes are rare: one question says whether either occurs.
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i colons = _mm_or_si128(_mm_cmpeq_epi8(low, colon), _mm_cmpeq_epi8(high, colon));
    if (__builtin_expect(mask(_mm_or_si128(lowBytes, colons)) != 0, 0)) {
        marks->colons = equal(':');
        marks->low = mask(lowBytes) != 0;
    } else {
        marks->colons = 0;
        marks->low = false;
    }
    marks->head = std::uint64_t(_mm_cvtsi128_si64(low));
    marks->known = true;
    return true;
#else
    (void)text;
    (void)out;
    (void)second;
    (void)marks;
    return false;
#endif
}

[[gnu::always_inline]] inline bool VersionText::assignShort(std::string_view text, char* second,
                                                            Marks* marks) {
    if (!isInline() || !copyShort(text, inline_, second, marks)) return false;
    size_ = text.size();
    return true;
}

#undef VERSION_TEXT_COPY_INLINE
