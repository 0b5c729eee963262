#include "common/packages/DebVersion.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "common/base/Messages.h"
#include "common/base/error.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The weight of a byte in a fragment: "~" below the end, then digits and
/// the end, then letters, then everything else (bytes from 128 count as
/// signed chars, so they sit between the letters and the other ASCII bytes).
struct Weights {
    int of[256];

    Weights() {
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            if (c == '\0' || isDigit(c))
                of[byte] = 0;
            else if (isLetter(c))
                of[byte] = c;
            else if (c == '~')
                of[byte] = -1;
            else
                of[byte] = int(static_cast<signed char>(c)) + 256;
        }
    }

    int operator()(const char* c) const { return of[static_cast<unsigned char>(*c)]; }
};

const Weights weight;

// Both texts end with a NUL, which weighs like a digit and ends a digit run.
int compareFragments(const char* one, const char* two) {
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
bool isBad(const char* problem, bool informative, char side) {
    if (problem) {
        std::fprintf(stderr, "version %c has bad syntax: %s\n", side, problem);
        return true;
    }
    if (!informative) {
        std::fprintf(stderr, "version %c is noninformative\n", side);
        return true;
    }
    return false;
}

[[noreturn]] void throwNoPartialComparison() {
    error e = error::internal();
    e << Messages().get("err_no_debpartver");
    throw e;
}

std::string joined(const std::string& epochVersion, const std::string& release) {
    return release.empty() ? epochVersion : epochVersion + "-" + release;
}

}  // namespace

DebVersion::DebVersion(const char* text) : Version(text), text_(text), parsed_(split(text_)) {}

DebVersion::DebVersion(const std::string& text)
    : Version(text), text_(text), parsed_(split(text_)) {}

DebVersion::DebVersion(const std::string& epochVersion, const std::string& release)
    : Version(epochVersion, release), text_(joined(epochVersion, release)), parsed_(split(text_)) {}

Version* DebVersion::clone() const { return new DebVersion(*this); }

int DebVersion::setRelease(const char* release) {
    const int result = Version::setRelease(release);
    if (result == 0) {
        text_ = toString();
        parsed_ = split(text_);
    }
    return result;
}

int DebVersion::compareEpoch(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareVersion(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareRelease(const Version&) const { throwNoPartialComparison(); }
int DebVersion::compareStrings(const std::string&, const std::string&) const {
    throwNoPartialComparison();
}

DebVersion::Parsed DebVersion::split(const std::string& text) {
    Parsed parsed;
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
    // The revision follows the last "-"; NUL marks the end of the upstream
    // version, as it marks the end of the revision.
    const std::size_t dash = rest.rfind('-');
    const std::size_t separators = dash == std::string::npos ? 0 : 1;
    parsed.informative = parsed.epoch != 0 || rest.size() > separators;
    if (dash == std::string::npos) {
        parsed.fragments = rest + '\0';
        parsed.revision = rest.size() + 1;
    } else {
        rest[dash] = '\0';
        parsed.fragments = std::move(rest);
        parsed.revision = dash + 1;
    }
    return parsed;
}

int DebVersion::compare(const Version& other) const {
    // Almost every comparison is between two DebVersions: typeid is the
    // cheaper question, the cast catches classes derived from DebVersion.
    const DebVersion* debian = typeid(other) == typeid(DebVersion)
                                   ? static_cast<const DebVersion*>(&other)
                                   : dynamic_cast<const DebVersion*>(&other);
    if (debian) return order(text_, parsed_, debian->text_, debian->parsed_);
    const std::string otherText = other.toString();
    return order(text_, parsed_, otherText, split(otherText));
}

int DebVersion::order(const std::string& textA, const Parsed& a, const std::string& textB,
                      const Parsed& b) {
    if (a.problem || b.problem || !a.informative || !b.informative) {
        const bool badA = isBad(a.problem, a.informative, 'a');
        const bool badB = isBad(b.problem, b.informative, 'b');
        if (badA && badB) return textA.compare(textB) < 0 ? -1 : (textA == textB ? 0 : 1);
        return badA ? -1 : 1;
    }
    if (a.epoch != b.epoch) return a.epoch > b.epoch ? 1 : -1;
    const char* fragmentsA = a.fragments.c_str();
    const char* fragmentsB = b.fragments.c_str();
    if (int result = compareFragments(fragmentsA, fragmentsB)) return result;
    return compareFragments(fragmentsA + a.revision, fragmentsB + b.revision);
}
