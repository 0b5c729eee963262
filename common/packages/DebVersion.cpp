#include "common/packages/DebVersion.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/base/Messages.h"
#include "common/base/error.h"

namespace {

/// One side of a Debian comparison after parsing.
struct DebianText {
    const char* problem = nullptr;  ///< the syntax error, or null
    std::uint64_t epoch = 0;
    std::string upstream;
    std::string revision;

    bool informative() const { return epoch != 0 || !upstream.empty() || !revision.empty(); }
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

DebianText parseDebian(const std::string& text) {
    DebianText parsed;
    if (text == "<unknown>") return parsed;
    if (text.empty()) {
        parsed.problem = "version string is empty";
        return parsed;
    }
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) ++begin;
    std::size_t end = begin;
    while (end < text.size() && !isBlank(text[end])) ++end;
    for (std::size_t i = end; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            parsed.problem = "version string has embedded spaces";
            return parsed;
        }
    }
    std::string rest = text.substr(begin, end - begin);
    const std::size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        const std::string epochText = rest.substr(0, colon);
        char* stop = nullptr;
        errno = 0;
        const unsigned long epoch = std::strtoul(epochText.c_str(), &stop, 10);
        if (stop != epochText.c_str() + epochText.size()) {
            parsed.problem = "epoch in version is not number";
            return parsed;
        }
        if (colon + 1 == rest.size()) {
            parsed.problem = "nothing after colon in version number";
            return parsed;
        }
        parsed.epoch = epoch;
        rest.erase(0, colon + 1);
    }
    const std::size_t dash = rest.rfind('-');
    if (dash == std::string::npos) {
        parsed.upstream = rest;
    } else {
        parsed.upstream = rest.substr(0, dash);
        parsed.revision = rest.substr(dash + 1);
    }
    return parsed;
}

/// The weight of a character in a fragment: "~" below the end, then digits
/// and the end, then letters, then everything else (bytes from 128 count as
/// signed chars, so they sit between the letters and the other ASCII bytes).
int weight(const char* c) {
    if (*c == '\0' || isDigit(*c)) return 0;
    if (isLetter(*c)) return *c;
    if (*c == '~') return -1;
    return int(static_cast<signed char>(*c)) + 256;
}

int compareFragments(const std::string& a, const std::string& b) {
    const char* one = a.c_str();
    const char* two = b.c_str();
    while (*one || *two) {
        while ((*one && !isDigit(*one)) || (*two && !isDigit(*two))) {
            const int difference = weight(one) - weight(two);
            if (difference) return difference;
            if (*one) ++one;
            if (*two) ++two;
        }
        while (*one == '0') ++one;
        while (*two == '0') ++two;
        int firstDifference = 0;
        while (isDigit(*one) && isDigit(*two)) {
            if (!firstDifference) firstDifference = *one - *two;
            ++one;
            ++two;
        }
        if (isDigit(*one)) return 1;
        if (isDigit(*two)) return -1;
        if (firstDifference) return firstDifference;
    }
    return 0;
}

/// True when the side is unusable; says why on standard error.
bool isBad(const DebianText& parsed, char side) {
    if (parsed.problem) {
        std::fprintf(stderr, "version %c has bad syntax: %s\n", side, parsed.problem);
        return true;
    }
    if (!parsed.informative()) {
        std::fprintf(stderr, "version %c is noninformative\n", side);
        return true;
    }
    return false;
}

[[noreturn]] void throwNoPartialComparison() {
    error e(3, 1, 1, 3);
    e << Messages().get("err_no_debpartver");
    throw e;
}

std::string joined(const std::string& epochVersion, const std::string& release) {
    return release.empty() ? epochVersion : epochVersion + "-" + release;
}

}  // namespace

DebVersion::DebVersion(const char* text) : Version(text), text_(text) {}

DebVersion::DebVersion(const std::string& text) : Version(text), text_(text) {}

DebVersion::DebVersion(const std::string& epochVersion, const std::string& release)
    : Version(epochVersion, release), text_(joined(epochVersion, release)) {}

Version* DebVersion::clone() const { return new DebVersion(*this); }

int DebVersion::setRelease(const char* release) {
    const int result = Version::setRelease(release);
    if (result == 0) text_ = toString();
    return result;
}

int DebVersion::compareEpoch(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareVersion(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareRelease(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareStrings(const std::string&, const std::string&) const {
    throwNoPartialComparison();
}

int DebVersion::compare(const Version& other) const {
    const DebVersion* debian = dynamic_cast<const DebVersion*>(&other);
    const std::string otherText = debian ? debian->text_ : other.toString();
    const DebianText a = parseDebian(text_);
    const DebianText b = parseDebian(otherText);
    const bool badA = isBad(a, 'a');
    const bool badB = isBad(b, 'b');
    if (badA || badB) {
        if (badA && badB) return text_.compare(otherText) < 0 ? -1 : (text_ == otherText ? 0 : 1);
        return badA ? -1 : 1;
    }
    if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
    if (int result = compareFragments(a.upstream, b.upstream)) return result;
    return compareFragments(a.revision, b.revision);
}
