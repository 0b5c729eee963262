#include "common/packages/Version.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/text/StringUtils.h"

namespace {

[[noreturn]] void throwEmptyVersion() {
    error e = error::repository();
    e << Messages().get("err_empty_version");
    throw e;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAlnum(char c) { return isDigit(c) || isLetter(c); }

int sign(int value) { return (value > 0) - (value < 0); }

/// The epoch as strtol reads the text before the colon.
std::int64_t epochOf(std::string_view text) {
    return with_terminated_copy(text,
                                [](const char* start) { return std::strtol(start, nullptr, 10); });
}

}  // namespace

Version::Version() = default;

Version::Version(const char* text) { parse(text); }

Version::Version(const std::string& text) { parse(text.c_str()); }

Version::Version(std::string_view text) { parse(text.substr(0, text.find('\0'))); }

Version::Version(const std::string& epochVersion, const std::string& release) {
    parseEpochVersion(epochVersion);
    setRelease(release.c_str());
}

Version::~Version() = default;

Version* Version::clone() const { return new Version(*this); }

void Version::parse(const char* text) {
    if (text == nullptr) throwEmptyVersion();
    parse(std::string_view(text));
}

void Version::parse(std::string_view text) {
    if (text.empty()) throwEmptyVersion();
    const std::size_t dash = text.find('-', 1);
    parseEpochVersion(text.substr(0, dash));
    if (dash != std::string_view::npos && dash + 1 < text.size())
        release_.assign(text.substr(dash + 1));
}

void Version::parseEpochVersion(std::string_view text) {
    if (text.empty()) throwEmptyVersion();
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        version_.assign(text);
        return;
    }
    epoch_ = epochOf(text.substr(0, colon));
    hasEpoch_ = true;
    version_.assign(text.substr(colon + 1));
}

int Version::setRelease(const char* release) {
    if (release == nullptr || *release == '\0') return -1;
    release_ = release;
    return 0;
}

std::string Version::getEpochVersion() const {
    std::string text;
    if (hasEpoch_) text = std::to_string(epoch_) + ":";
    text += version_.empty() ? "no_versioning_data" : version_;
    return text;
}

std::string Version::toString() const {
    std::string text = getEpochVersion();
    if (!release_.empty()) text += "-" + release_;
    return text;
}

int Version::compareEpoch(const Version& other) const {
    if (!hasEpoch_ && !other.hasEpoch_) return 0;
    if (!other.hasEpoch_) return 1;
    if (!hasEpoch_) return -1;
    const std::uint64_t a = std::uint64_t(epoch_), b = std::uint64_t(other.epoch_);
    return (a > b) - (a < b);
}

int Version::compareVersion(const Version& other) const {
    return compareStrings(version_, other.version_);
}

int Version::compareRelease(const Version& other) const {
    return compareStrings(release_, other.release_);
}

int Version::compare(const Version& other) const {
    if (int result = compareEpoch(other)) return result;
    if (int result = compareVersion(other)) return result;
    return compareRelease(other);
}

// Segment by segment. Where both texts run out of segments at the same time
// after separators ('1.0.' against '1.0_') they are equal, and a text that
// still has a segment after separators is the newer one ('1.0.a' against
// '1.0.'), from whichever side it is asked: sorting needs both directions to
// agree.
int Version::compareStrings(const std::string& a, const std::string& b) const {
    if (a == b) return 0;
    const char* one = a.c_str();
    const char* two = b.c_str();
    for (;;) {
        if (*one == '\0') return *two == '\0' ? 0 : -1;
        if (*two == '\0') return 1;
        while (*one && !isAlnum(*one)) ++one;
        while (*two && !isAlnum(*two)) ++two;
        if (*one == '\0' && *two == '\0') return 0;
        if (*one == '\0') return -1;
        if (*two == '\0') return 1;

        const bool digits = isDigit(*one);
        bool (*const inSegment)(char) = digits ? isDigit : isLetter;
        const char* endOne = one;
        const char* endTwo = two;
        while (*endOne && inSegment(*endOne)) ++endOne;
        while (*endTwo && inSegment(*endTwo)) ++endTwo;
        if (endTwo == two) return digits ? 1 : -1;  // digits rank above letters

        if (digits) {
            while (one < endOne && *one == '0') ++one;
            while (two < endTwo && *two == '0') ++two;
            const std::ptrdiff_t lengthOne = endOne - one, lengthTwo = endTwo - two;
            if (lengthOne != lengthTwo) return lengthOne > lengthTwo ? 1 : -1;
        }
        const std::size_t lengthOne = std::size_t(endOne - one);
        const std::size_t lengthTwo = std::size_t(endTwo - two);
        int result = std::memcmp(one, two, std::min(lengthOne, lengthTwo));
        if (result == 0 && lengthOne != lengthTwo) result = lengthOne < lengthTwo ? -1 : 1;
        if (result != 0) return sign(result);
        one = endOne;
        two = endTwo;
    }
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}
