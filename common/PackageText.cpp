/*
 * Converts and checks text without consulting the locale, by comparing against fixed characters.
 * The number conversion throws on a foreign byte, while trimming and the suffix test accept any
 * text.
 */
#include "PackageText.h"

#include <limits>

#include "Messages.h"
#include "error.h"

namespace package_text {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::int64_t toLong(const std::string& text) {
    // Signs pass here at any position, so "12-3" is accepted and the digit loop below stops at 12.
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && c != '+' && c != '-') {
            error e;
            e << Messages().get("err_non_digit");
            throw e;
        }
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::uint64_t limit = negative
                                    ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                    : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = unsigned(text[i] - '0');
        // Tested before multiplying, so value never passes limit. With limit 9223372036854775807
        // and value 922337203685477580, a digit 7 still fits, while 8 lowers the bound to
        // 922337203685477579 and saturates.
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    // The magnitude 9223372036854775808 has no positive int64_t, so the minimum is returned
    // directly rather than by negation.
    if (negative)
        return value == limit ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(value);
    return std::int64_t(value);
}

std::string trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace package_text
