// Conversions and small edits of texts shared by the whole program, in the C locale's byte
// classes; numbers parsed whole with their range checked.
#include "common/text/StringUtils.h"

#include <cstring>
#include <limits>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"

namespace {

// Turns texts into booleans and numbers, and trims, lowers or cuts them. The trimming functions
// work from one shared list of white-space bytes. str_to_long reports a stray character and a
// value out of range through the same throwing helper, so a caller cannot tell the two apart.
// trim_cstring and to_lower change the caller's buffer, while the other edits return a new text.
const char kWhiteSpace[] = " \t\n\v\f\r";

// strchr also finds the NUL that ends the list. Without the first test a NUL would count as white
// space, and trim_cstring would run past the end of an all-blank text.
bool isWhiteSpace(char c) { return c != '\0' && std::strchr(kWhiteSpace, c) != nullptr; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void throwNonDigit() {
    error e;
    e << Messages().get("err_non_digit");
    throw e;
}

}  // namespace

bool to_bool(const std::string& text) {
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text.empty() || text == "false" || text == "0" || text == "no" || text == "off") {
        return false;
    }
    Log(Log::INFO) << "Converting to boolean: '" << text << "' has been converted to 'false'";
    return false;
}

bool to_bool(const char* text) { return text != nullptr && to_bool(std::string(text)); }

long str_to_long(const std::string& text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) pos = 1;
    // An empty text arrives with pos 0 and a lone sign with pos 1, both equal to the size; without
    // this test they would give 0.
    if (pos == text.size()) throwNonDigit();
    // Accumulated towards the sign so that the most negative value fits.
    long value = 0;
    const long limit =
        negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos])) throwNonDigit();
        const int digit = text[pos] - '0';
        if (negative) {
            // Tested before multiplying, because signed overflow is undefined. Division truncates
            // towards zero: with a 64-bit long and digit 8 the bound is -922337203685477580, so
            // the minimum itself still fits, while digit 9 gives -922337203685477579 and is
            // refused.
            if (value < (limit + digit) / 10) throwNonDigit();
            value = value * 10 - digit;
        } else {
            if (value > (limit - digit) / 10) throwNonDigit();
            value = value * 10 + digit;
        }
    }
    return value;
}

void trim_cstring(char* text) {
    if (!text) return;
    char* start = text;
    while (isWhiteSpace(*start)) ++start;
    std::size_t length = std::strlen(start);
    while (length > 0 && isWhiteSpace(start[length - 1])) --length;
    // The two ranges overlap once leading blanks were skipped, which memcpy does not allow.
    std::memmove(text, start, length);
    text[length] = '\0';
}

std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

std::string trim_right(const std::string& text) {
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

void to_lower(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

std::string before_first_dot(const std::string& text) { return text.substr(0, text.find('.')); }

bool ends_with(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would otherwise wrap and substr would
    // throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
