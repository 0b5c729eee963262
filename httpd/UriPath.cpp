// Request paths decoded and cleaned so they never climb above their folder, form values
// decoded, and URI patterns matched.
#include "httpd/UriPath.h"

#include "common/text/StringUtils.h"

namespace {

// A backslash counts as a separator too, so the dots in "/a\..\b" are dropped just as those in
// "/a/../b" are.
bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

bool decodeUriPath(std::string* path) {
    std::string out;
    out.reserve(path->size());
    for (std::size_t i = 0; i < path->size(); ++i) {
        char c = (*path)[i];
        // A "%" without two hexadecimal digits behind it stays as it is. "%2F" gives 2 * 16 + 15 =
        // 47, a "/". Skipping the digits means each escape is decoded once: "%252e" ends as "%2e",
        // not as ".".
        if (c == '%' && i + 2 < path->size() && hex_digit_value((*path)[i + 1]) >= 0 &&
            hex_digit_value((*path)[i + 2]) >= 0) {
            c = static_cast<char>(hex_digit_value((*path)[i + 1]) * 16 +
                                  hex_digit_value((*path)[i + 2]));
            i += 2;
        }
        const unsigned char byte = static_cast<unsigned char>(c);
        // Raw control bytes are refused as well as decoded ones. *path is then still the undecoded
        // text, because the swap comes last.
        if (byte < 0x20 || byte == 0x7f) return false;
        out.push_back(c);
    }
    path->swap(out);
    return true;
}

void cleanUriPath(std::string* path) {
    std::string out;
    out.reserve(path->size());
    for (std::size_t i = 0; i < path->size(); ++i) {
        const char c = (*path)[i];
        out.push_back(c);
        // Only what follows a separator is dropped, so dots at the very start of a path without a
        // leading separator are kept.
        if (!isSeparator(c)) continue;
        while (i + 1 < path->size() && (isSeparator((*path)[i + 1]) || (*path)[i + 1] == '.')) ++i;
    }
    path->swap(out);
}

int decodeFormValue(const char* text, int length, char* dst, int dst_len) {
    if (dst_len <= 0) return -1;
    int n = 0;
    for (int i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '+') {
            c = ' ';
        } else if (c == '%' && i + 2 < length && hex_digit_value(text[i + 1]) >= 0 &&
                   hex_digit_value(text[i + 2]) >= 0) {
            c = static_cast<char>(hex_digit_value(text[i + 1]) * 16 + hex_digit_value(text[i + 2]));
            i += 2;
        }
        // One byte stays reserved for the NUL: with dst_len 4, a fourth decoded byte empties dst
        // and returns -1, so a cut value is never left behind.
        if (n >= dst_len - 1) {
            dst[0] = '\0';
            return -1;
        }
        dst[n++] = c;
    }
    dst[n] = '\0';
    return n;
}

bool matchUriPattern(const char* pattern, const char* uri) {
    // Iterative matching with one backtrack point: linear in practice and
    // never recursive, whatever the pattern.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*uri) {
        if (*pattern == '*') {
            star = pattern++;
            resume = uri;
        } else if (*pattern == *uri) {
            ++pattern;
            ++uri;
        } else if (star) {
            // The last "*" takes one more character and matching resumes behind it. For "*ab" on
            // "aab", the "b" fails against the second "a", so the star takes the first "a" and the
            // rest matches.
            pattern = star + 1;
            uri = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0';
}
