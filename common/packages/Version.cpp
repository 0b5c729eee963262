// Package versions (epoch, version, release) ordered the RPM way, segment by segment.
#include "common/packages/Version.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/base/Messages.h"
#include "common/base/error.h"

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

/// The text up to its first NUL byte.
std::string_view upToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

Version::Version(const char* text) : Version() {
    if (text == nullptr) throwEmptyVersion();
    text_.assign(text);
    parse(text_.size());
}

Version::Version(const std::string& text) : Version(std::string_view(text)) {}

Version::Version(std::string_view text) : Version() {
    text_.assign(text);
    parse(upToNul(text_.view()).size());
}

// The release is kept as given after a "-", though its part ends at a NUL
// byte: a DebVersion orders the whole joined text.
Version::Version(const std::string& epochVersion, const std::string& release) : Version() {
    if (release.empty()) {
        text_.assign(epochVersion);
    } else {
        text_.assign(epochVersion + "-" + release);
        setReleasePart(epochVersion.size() + 1, epochVersion.size() + 1 + upToNul(release).size());
    }
    parseEpochVersion(epochVersion.size());
}

Version* Version::clone() const { return new Version(*this); }

void Version::parse(std::size_t size) {
    if (size == 0) throwEmptyVersion();
    const std::size_t dash = text_.view().substr(0, size).find('-', 1);
    parseEpochVersion(dash == std::string_view::npos ? size : dash);
    if (dash != std::string_view::npos && dash + 1 < size) setReleasePart(dash + 1, size);
}

void Version::parseEpochVersion(std::size_t size) {
    if (size == 0) throwEmptyVersion();
    const void* found = std::memchr(text_.data(), ':', size);
    if (found == nullptr) {
        versionBegin_ = 0;
        versionSize_ = size;
        return;
    }
    const std::size_t colon = std::size_t(static_cast<const char*>(found) - text_.data());
    setEpoch(colon);
    versionBegin_ = colon + 1;
    versionSize_ = size - colon - 1;
}

void Version::setEpoch(std::size_t colon) {
    hasEpoch_ = true;
    // Plain digits, too few to overflow: what strtol would read, directly.
    if (colon != 0 && colon <= 18) {
        std::int64_t value = 0;
        std::size_t i = 0;
        while (i < colon && isDigit(text_[i])) value = value * 10 + (text_[i++] - '0');
        if (i == colon) {
            epoch_ = value;
            return;
        }
    }
    // strtol stops at the colon at the latest (or at a NUL byte before it).
    epoch_ = std::strtol(text_.data(), nullptr, 10);
}

// The text becomes the printed form with the new release, in which the
// version part keeps its bytes.
int Version::setRelease(const char* release) {
    if (release == nullptr || *release == '\0') return -1;
    const std::size_t versionSize = versionSize_;
    std::string text = getEpochVersion();
    const std::size_t versionEnd = text.size();
    text += '-';
    text += release;
    text_.assign(text);
    versionBegin_ = versionSize ? versionEnd - versionSize : 0;
    versionSize_ = versionSize;
    setReleasePart(versionEnd + 1, text_.size());
    return 0;
}

std::string Version::getEpochVersion() const {
    std::string text;
    if (hasEpoch_) text = std::to_string(epoch_) + ":";
    if (versionSize_ == 0)
        text += "no_versioning_data";
    else
        text += versionPart();
    return text;
}

std::string Version::toString() const {
    std::string text = getEpochVersion();
    if (releaseSize_ != 0) {
        text += '-';
        text += releasePart();
    }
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
    return compareStrings(versionPart(), other.versionPart());
}

int Version::compareRelease(const Version& other) const {
    return compareStrings(releasePart(), other.releasePart());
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
int Version::compareStrings(std::string_view a, std::string_view b) const {
    a = upToNul(a);
    b = upToNul(b);
    if (a == b) return 0;
    const char* one = a.data();
    const char* two = b.data();
    const char* const lastOne = one + a.size();
    const char* const lastTwo = two + b.size();
    for (;;) {
        if (one == lastOne) return two == lastTwo ? 0 : -1;
        if (two == lastTwo) return 1;
        while (one != lastOne && !isAlnum(*one)) ++one;
        while (two != lastTwo && !isAlnum(*two)) ++two;
        if (one == lastOne && two == lastTwo) return 0;
        if (one == lastOne) return -1;
        if (two == lastTwo) return 1;

        const bool digits = isDigit(*one);
        bool (*const inSegment)(char) = digits ? isDigit : isLetter;
        const char* endOne = one;
        const char* endTwo = two;
        while (endOne != lastOne && inSegment(*endOne)) ++endOne;
        while (endTwo != lastTwo && inSegment(*endTwo)) ++endTwo;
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
