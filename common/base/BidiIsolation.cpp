// Left-to-right runs (commands, options, addresses, paths) wrapped in directional
// isolates inside the texts of a right-to-left language.
#include "common/base/BidiIsolation.h"

#include <cstdint>

#include "common/base/EachLine.h"

namespace bidi {

const char kIsolateStart[] = "\u2068";
const char kIsolateEnd[] = "\u2069";

namespace {

/// The code point that starts at text[at] and its length in bytes; a byte
/// that starts no valid character counts as itself, one byte long.
std::uint32_t codePointAt(const std::string& text, std::size_t at, std::size_t* length) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                     : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + size > text.size()) size = 1;
    std::uint32_t point = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            *length = 1;
            return lead;
        }
        point = (point << 6) | (next & 0x3F);
    }
    *length = size;
    return point;
}

bool rightToLeftLetter(std::uint32_t point) {
    return (point >= 0x0590 && point <= 0x08FF) || (point >= 0xFB1D && point <= 0xFDFF) ||
           (point >= 0xFE70 && point <= 0xFEFF);
}

bool asciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool startsWith(const std::string& text, std::size_t at, const char* prefix) {
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

/// The end of a quoted span that opens at text[at], or npos: the same
/// quote later on the line, with a non-blank character after the opening
/// one and no right-to-left letter between.
std::size_t quotedSpanEnd(const std::string& text, std::size_t at) {
    const char quote = text[at];
    // An apostrophe inside a Latin word ("operator's") opens nothing.
    if (at > 0 && asciiAlnum(text[at - 1])) return std::string::npos;
    if (at + 1 >= text.size() || blank(text[at + 1]) || text[at + 1] == quote)
        return std::string::npos;
    const std::size_t end = text.find_first_of(std::string(1, quote) + "\n", at + 1);
    if (end == std::string::npos || text[end] != quote) return std::string::npos;
    if (hasRightToLeftLetter(text.substr(at + 1, end - at - 1))) return std::string::npos;
    return end + 1;
}

/// Whether a Latin word that wants isolation starts at text[at]: an option,
/// an address or an absolute path.
bool wordRunStarts(const std::string& text, std::size_t at) {
    if (at > 0 && (asciiAlnum(text[at - 1]) || text[at - 1] == '-' || text[at - 1] == '/'))
        return false;
    if (startsWith(text, at, "--")) return at + 2 < text.size() && asciiAlnum(text[at + 2]);
    if (startsWith(text, at, "http://") || startsWith(text, at, "https://")) return true;
    return text[at] == '/' && at + 1 < text.size() && asciiLetter(text[at + 1]) &&
           (at == 0 || blank(text[at - 1]) || text[at - 1] == '(');
}

/// The end of the word run that starts at text[at]: its last character
/// before a blank, a quote or the end, without closing punctuation.
std::size_t wordRunEnd(const std::string& text, std::size_t at) {
    std::size_t end = text.find_first_of(" \t\n'\"", at);
    if (end == std::string::npos) end = text.size();
    while (end > at + 1 && std::string(".,;:!?)").find(text[end - 1]) != std::string::npos)
        --end;
    return end;
}

}  // namespace

bool hasRightToLeftLetter(const std::string& text) {
    for (std::size_t at = 0, length = 0; at < text.size(); at += length)
        if (rightToLeftLetter(codePointAt(text, at, &length))) return true;
    return false;
}

namespace {

/// isolateRuns for one line of a text, without its line end.
std::string isolateLineRuns(const std::string& text) {
    // A line of Latin runs alone (an example command line, which the
    // operator copies) is laid out left to right as it is.
    if (!hasRightToLeftLetter(text)) return text;
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::string::npos;
        if (text[at] == '\'' || text[at] == '"') end = quotedSpanEnd(text, at);
        if (end == std::string::npos && wordRunStarts(text, at)) end = wordRunEnd(text, at);
        if (end == std::string::npos || hasRightToLeftLetter(text.substr(at, end - at))) {
            out += text[at++];
            continue;
        }
        out += kIsolateStart + text.substr(at, end - at) + kIsolateEnd;
        at = end;
    }
    return out;
}

}  // namespace

std::string isolateRuns(const std::string& text) {
    return map_lines(text, isolateLineRuns);
}

std::string isolateValue(const std::string& value) {
    if (value.find('\n') != std::string::npos || hasRightToLeftLetter(value)) return value;
    for (const char c : value)
        if (asciiAlnum(c) || c == '/') return kIsolateStart + value + kIsolateEnd;
    return value;
}

std::vector<bool> quotedPlaces(const std::string& text, std::size_t count) {
    std::vector<bool> quoted(count, false);
    std::size_t place = 0;
    for (std::size_t at = text.find("%s"); at != std::string::npos && place < count;
         at = text.find("%s", at + 2), ++place) {
        const char before = at > 0 ? text[at - 1] : '\0';
        const char after = at + 2 < text.size() ? text[at + 2] : '\0';
        quoted.at(place) = (before == '\'' || before == '"') && after == before;
    }
    return quoted;
}

}  // namespace bidi
