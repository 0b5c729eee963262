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

// The sanitizers would count the masked bytes past the end as read, so they
// leave this function alone.
__attribute__((no_sanitize("address", "thread"), always_inline)) inline bool VersionText::copyShort(
    std::string_view text, char* out, char* second, Marks* marks) {
#ifdef __SSE2__
    constexpr std::uintptr_t kPage = 4096;
    const std::size_t size = text.size();
    const char* const bytes = text.data();
    if (size >= kInline || (reinterpret_cast<std::uintptr_t>(bytes) & (kPage - 1)) > kPage - kInline)
        return false;
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i sizes = _mm_set1_epi8(static_cast<char>(size));
    const __m128i low = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)),
                                      _mm_cmplt_epi8(index, sizes));
    const __m128i high =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16)),
                      _mm_cmplt_epi8(_mm_add_epi8(index, _mm_set1_epi8(16)), sizes));
    const auto mask = [](__m128i lanes) { return std::uint32_t(_mm_movemask_epi8(lanes)); };
    const auto equal = [&](char c) {
        const __m128i wanted = _mm_set1_epi8(c);
        return mask(_mm_cmpeq_epi8(low, wanted)) | mask(_mm_cmpeq_epi8(high, wanted)) << 16;
    };
    const auto atMostBlank = [&mask](__m128i lanes) {
        return mask(_mm_cmpeq_epi8(_mm_min_epu8(lanes, _mm_set1_epi8(' ')), lanes));
    };
    const std::uint32_t inside = std::uint32_t((std::uint64_t(1) << size) - 1);
    marks->colons = equal(':');
    marks->dashes = equal('-');
    marks->low = (atMostBlank(low) | atMostBlank(high) << 16) & inside;
    marks->known = true;
    if (out) {
        _mm_store_si128(reinterpret_cast<__m128i*>(out), low);
        _mm_store_si128(reinterpret_cast<__m128i*>(out + 16), high);
    }
    if (second) {
        _mm_store_si128(reinterpret_cast<__m128i*>(second), low);
        _mm_store_si128(reinterpret_cast<__m128i*>(second + 16), high);
    }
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
