#pragma once

#include <cstring>
#include <string>
#include <string_view>

/// Conversions and small edits of texts shared by the whole program. All byte
/// classes are those of the C locale: white space is blank, tab, line feed,
/// vertical tab, form feed and carriage return; letters are ASCII letters.

/// "true", "1", "yes" and "on" give true; "", "false", "0", "no" and "off"
/// give false. Any other text (comparison is case-sensitive, so "TRUE" too)
/// gives false and logs at info level "Converting to boolean: '<text>' has
/// been converted to 'false'".
bool to_bool(const std::string& text);
/// As above; a null pointer gives false.
bool to_bool(const char* text);

/// The whole text as a decimal number: an optional "+" or "-" followed by at
/// least one digit, and nothing else. Anything else ("", "+-5", "12-3", "12a",
/// " 12") and a value outside the range of long throw error (all codes unset)
/// with the text of "err_non_digit".
long str_to_long(const std::string& text);

/// Calls use with a NUL-terminated copy of text (on the stack when it is
/// short) and returns what it returns: for C functions such as strtol that
/// read up to a NUL byte. The copy lives during the call only.
template <class Use>
auto with_terminated_copy(std::string_view text, Use use) -> decltype(use("")) {
    char buffer[32];
    if (text.size() < sizeof buffer) {
        if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return use(static_cast<const char*>(buffer));
    }
    const std::string longer(text);
    return use(longer.c_str());
}

/// Removes leading and trailing white space in place; ignores null.
void trim_cstring(char* text);
/// A copy without leading and trailing white space.
std::string trim(const std::string& text);
/// A copy without trailing white space.
std::string trim_right(const std::string& text);

/// Replaces ASCII capitals by small letters in place; other bytes stay.
void to_lower(std::string& text);

/// The text up to its first "."; the whole text when it has none.
std::string before_first_dot(const std::string& text);

/// Whether text ends with suffix; the empty suffix ends every text.
bool ends_with(std::string_view text, std::string_view suffix);

/// The value of a hexadecimal digit (either case), or -1 for any other byte.
int hex_digit_value(char c);
