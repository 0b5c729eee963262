/*
 * Scans texts as UTF-8 bytes for the pieces that can be compared between them: placeholders, tags,
 * character references, option names, whole words, lines and outer blanks. The two markup scans
 * and the tag removal share one tag reader, which gives a normalised spelling, so that two ways of
 * writing the same tag compare equal. Word counting tries each place where the word occurs and
 * rejects those glued to other characters or inside a longer hyphenated fixed word. Nothing is
 * kept between calls except constant tables, so the functions can be called in any order.
 */
#include "tests/messages/TextScan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace translation {

namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The ranges are ASCII only, so a byte of a multi-byte UTF-8 character is no word character: a
// word directly beside an accented letter still counts as standing alone.
bool isWordChar(char c) { return isAsciiAlnum(c) || c == '_'; }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The cast is needed because std::tolower is undefined for negative values, which a plain char
// holds for UTF-8 bytes where char is signed.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

/// Fixed words that begin with another fixed word and a hyphen: an
/// occurrence of the longer one is no occurrence of the shorter.
const std::vector<std::string>& hyphenatedWords() {
    static const std::vector<std::string> words = {"list-all", "apt-get", "apt-cache",
                                                   "dpkg-query"};
    return words;
}

// Declared ahead because it and partOfLongerWord call each other. The recursion ends because each
// round asks about a strictly longer word from a finite list.
bool standsAlone(const std::string& text, std::size_t at, const std::string& word);

/// Whether the word at position at of text is the head or the tail of a
/// longer hyphenated fixed word there ("list" or "all" of "list-all").
bool partOfLongerWord(const std::string& text, std::size_t at, const std::string& word) {
    const std::size_t end = at + word.size();
    for (const std::string& longer : hyphenatedWords()) {
        // Keeps the subtraction below from wrapping around, and makes extra at least 1, so that
        // extra - 1 is a valid offset.
        if (longer.size() <= word.size()) continue;
        const std::size_t extra = longer.size() - word.size();
        const bool head = end < text.size() && text[end] == '-' &&
                          longer.compare(0, word.size() + 1, word + "-") == 0;
        // For "all" in "list-all", extra is 8 - 3 = 5: the longer word would start 5 bytes before
        // at, and its part from offset 4 must be "-all".
        const bool tail = at > 0 && text[at - 1] == '-' && at >= extra &&
                          longer.compare(extra - 1, word.size() + 1, "-" + word) == 0;
        // The longer word must itself stand alone. In "apt-getter" the "apt" is not taken as the
        // head of "apt-get", because "apt-get" is glued to "ter" there.
        if ((head && standsAlone(text, at, longer)) ||
            (tail && standsAlone(text, at - extra, longer)))
            return true;
    }
    return false;
}

/// Whether word stands at position at of text with nothing glued to it. A
/// hyphen joins a word to the words of a compound ("APT-Paketindex",
/// "Debian-APT"), so it separates, unless the two form a longer fixed word.
bool standsAlone(const std::string& text, std::size_t at, const std::string& word) {
    // Expects a word that is not empty, since its first and last characters are read below, and a
    // position within the text.
    if (text.compare(at, word.size(), word) != 0) return false;
    const char first = word.front();
    // A word that begins with a hyphen or a dot is bound on its left too: "-v" is not found in
    // "--v", nor ".deb" in "file.deb". A word that begins with other punctuation may follow
    // anything.
    const bool bound_before = isWordChar(first) || first == '-' || first == '.';
    if (bound_before && at > 0 &&
        (isWordChar(text[at - 1]) || (first == '-' && text[at - 1] == '-')))
        return false;
    const std::size_t end = at + word.size();
    // What follows matters only when the word itself ends in a word character; after closing
    // punctuation any character may come.
    if (end < text.size() && isWordChar(text[end]) && isWordChar(word.back())) return false;
    return !partOfLongerWord(text, at, word);
}

std::size_t countOne(const std::string& text, const std::string& word) {
    // An empty word would be found at every position and has no first character to test.
    if (word.empty()) return 0;
    std::size_t count = 0;
    // Advances by one byte, not by the word's length, so overlapping occurrences count: "a a" is
    // found twice in "a a a".
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if (standsAlone(text, at, word)) ++count;
    return count;
}

/// Known HTML element names: in a plain text, "<name>" with one of these is
/// markup; any other word in angle brackets is an argument name.
bool isHtmlElement(const std::string& name) {
    // Lower case only; the lookup relies on readTag having lowered the name.
    static const std::set<std::string> names = {
        "a",     "abbr",   "b",     "big",   "blockquote", "body",   "br",  "button", "center",
        "code",  "div",    "em",    "embed", "font",       "form",   "h1",  "h2",     "h3",
        "h4",    "h5",     "h6",    "head",  "hr",         "html",   "i",   "iframe", "img",
        "input", "label",  "li",    "link",  "meta",       "object", "ol",  "p",      "pre",
        "s",     "script", "small", "span",  "strong",     "style",  "sub", "sup",    "table",
        "td",    "th",     "tr",    "u",     "ul"};
    return names.count(name) != 0;
}

/// Entity names that a translator may write without their ";".
bool isCommonEntity(const std::string& name) {
    static const std::set<std::string> names = {"lt",   "gt",    "amp",   "quot",   "apos",
                                                "nbsp", "laquo", "raquo", "hellip", "copy"};
    return names.count(name) != 0;
}

/// The attribute list of a tag (the part after its name), normalised: each
/// attribute as name="value", lower-case names, one blank before each.
std::string normaliseAttributes(const std::string& list) {
    std::string out;
    std::size_t i = 0;
    while (i < list.size()) {
        // Skipping the slash drops the self-closing mark, so "<br/>" and "<br>" normalise alike.
        if (isBlank(list[i]) || list[i] == '/') {
            ++i;
            continue;
        }
        std::string name;
        while (i < list.size() && !isBlank(list[i]) && list[i] != '=' && list[i] != '/')
            name += lower(list[i++]);
        while (i < list.size() && isBlank(list[i])) ++i;
        std::string value;
        bool has_value = false;
        if (i < list.size() && list[i] == '=') {
            has_value = true;
            ++i;
            while (i < list.size() && isBlank(list[i])) ++i;
            if (i < list.size() && (list[i] == '"' || list[i] == '\'')) {
                const char quote = list[i++];
                const std::size_t close = list.find(quote, i);
                // A quote that is never closed takes the rest of the list as its value.
                const std::size_t stop = close == std::string::npos ? list.size() : close;
                value = list.substr(i, stop - i);
                i = stop == list.size() ? stop : stop + 1;
            } else {
                while (i < list.size() && !isBlank(list[i])) value += list[i++];
            }
        }
        out += " " + name;
        if (has_value) out += "=\"" + value + "\"";
    }
    return out;
}

/// Reads the tag that starts at text[at] == '<'. Returns its normalised form
/// and the offset after it; empty when no tag starts there.
std::string readTag(const std::string& text, std::size_t at, std::size_t& after) {
    std::size_t i = at + 1;
    const bool closing = i < text.size() && text[i] == '/';
    if (closing) ++i;
    if (i >= text.size() || !isAsciiLetter(text[i])) return std::string();
    std::string name;
    while (i < text.size() && (isAsciiAlnum(text[i]) || text[i] == '-' || text[i] == ':'))
        name += lower(text[i++]);
    // The name must end at a blank, a slash or the bracket, so "<user@host>" is no tag.
    if (i < text.size() && !isBlank(text[i]) && text[i] != '/' && text[i] != '>')
        return std::string();
    const std::size_t close = text.find('>', i);
    const std::size_t next_open = text.find('<', i);
    // Another "<" before the next ">" means that this one was never closed; the later one may
    // still start a tag of its own.
    if (close == std::string::npos || (next_open != std::string::npos && next_open < close))
        return std::string();
    after = close + 1;
    const std::string rest = text.substr(i, close - i);
    // Whatever follows the name in a closing tag is dropped: "</b >" becomes "</b>".
    if (closing) return "</" + name + ">";
    return "<" + name + normaliseAttributes(rest) + ">";
}

/// Reads the character reference that starts at text[at] == '&'; empty when
/// none does. A common entity name without ";" is read as written.
std::string readReference(const std::string& text, std::size_t at, bool accept_unterminated) {
    std::size_t i = at + 1;
    std::string name;
    if (i < text.size() && text[i] == '#') {
        name += text[i++];
        const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        if (hex) name += text[i++];
        // Remembers the length of "#" or "#x", so that a reference without digits, such as "&#;"
        // or "&#x;", is told apart and rejected.
        const std::size_t digits_start = name.size();
        while (i < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0
                                       : (text[i] >= '0' && text[i] <= '9')))
            name += text[i++];
        if (name.size() == digits_start) return std::string();
    } else {
        while (i < text.size() && isAsciiAlnum(text[i])) name += text[i++];
        if (name.empty() || !isAsciiLetter(name[0])) return std::string();
    }
    if (i < text.size() && text[i] == ';') return "&" + name + ";";
    if (accept_unterminated && isCommonEntity(name)) return "&" + name;
    return std::string();
}

}  // namespace

// Pieces are listed in text order with duplicates kept. A percent sign that starts neither "%s"
// nor "%1%" to "%9%" is a stray, recorded by its offset: "%%" gives two strays, and so does
// "%10%".
Placeholders scanPlaceholders(const std::string& text) {
    Placeholders found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && i + 1 < text.size() && text[i + 1] == '{') {
            const std::size_t close = text.find('}', i);
            // Jumping to the brace keeps a percent sign inside the field from being scanned. A
            // "#{" without a closing brace is not recorded.
            if (close != std::string::npos) {
                found.fields.push_back(text.substr(i, close + 1 - i));
                i = close;
            }
            continue;
        }
        if (text[i] != '%') continue;
        if (i + 1 < text.size() && text[i + 1] == 's') {
            found.directives.push_back("%s");
            ++i;
        } else if (i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
                   text[i + 2] == '%') {
            found.directives.push_back(text.substr(i, 3));
            // Steps over the closing percent sign, which would otherwise be read as the start of
            // another directive: "%1%s" is "%1%" followed by a plain "s".
            i += 2;
        } else {
            found.strays.push_back(i);
        }
    }
    return found;
}

// Returns false at the first malformed sequence, with bad_offset at its lead byte and code_points
// holding what was decoded before it. On success bad_offset is left untouched.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& code_points,
                std::size_t& bad_offset) {
    code_points.clear();
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        char32_t value;
        if (c < 0x80) {
            extra = 0;
            value = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            value = c & 0x07;
        } else {
            bad_offset = i;
            return false;
        }
        // The sequence would run past the end of the text. For the bytes 61 C3, i is 1 and extra
        // is 1, and 2 is not below the size 2.
        if (i + extra >= text.size()) {
            bad_offset = i;
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                bad_offset = i;
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
            // 0xE9.
            value = (value << 6) | (next & 0x3F);
        }
        // The smallest value that needs each number of extra bytes. A lower value is an overlong
        // form, such as C0 80 for 0; surrogates and values above 0x10FFFF are refused as well.
        static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (value < least[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            bad_offset = i;
            return false;
        }
        code_points.push_back(value);
        i += extra + 1;
    }
    return true;
}

std::string codePointName(char32_t c) {
    // Holds "U+", at most eight hex digits of a 32-bit value and the terminator. Four digits are
    // the minimum, not the limit: U+00A0, but U+1F600.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Only blanks and line breaks belong to an edge; a tab ends it. A text made of nothing else is
// returned whole, here and by trailingEdge.
std::string leadingEdge(const std::string& text) {
    const std::size_t end = text.find_first_not_of(" \n");
    return text.substr(0, end == std::string::npos ? text.size() : end);
}

std::string trailingEdge(const std::string& text) {
    const std::size_t last = text.find_last_not_of(" \n");
    return last == std::string::npos ? text : text.substr(last + 1);
}

Markup scanWebMarkup(const std::string& text) {
    Markup markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t after = i + 1;
            const std::string tag = readTag(text, i, after);
            if (tag.empty()) {
                markup.stray_lt.push_back(i);
            } else {
                markup.tags.push_back(tag);
                // The loop adds one, so scanning resumes right after the tag. An "&" inside an
                // attribute value is thus not looked at.
                i = after - 1;
            }
        } else if (text[i] == '&') {
            const std::string reference = readReference(text, i, false);
            if (reference.empty())
                markup.stray_amp.push_back(i);
            else
                markup.references.push_back(reference);
        }
    }
    return markup;
}

Markup scanPlainMarkup(const std::string& text) {
    Markup markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t after = i + 1;
            const std::string tag = readTag(text, i, after);
            // Unlike the web scan, a plain text may hold a bare "<" or "&", so neither is recorded
            // as a stray.
            if (tag.empty()) continue;
            const std::size_t name_start = tag[1] == '/' ? 2 : 1;
            const std::size_t name_end = tag.find_first_of(" >", name_start);
            const std::string name = tag.substr(name_start, name_end - name_start);
            // The normalised tag has lost its slash, so the character before the ">" is read from
            // the text itself. With it, an unknown name counts as markup too.
            const bool self_closing = text[after - 2] == '/';
            if (isHtmlElement(name) || self_closing) {
                markup.tags.push_back(tag);
                i = after - 1;
            }
        } else if (text[i] == '&') {
            const std::string reference = readReference(text, i, true);
            if (!reference.empty()) markup.references.push_back(reference);
        }
    }
    return markup;
}

std::string withoutTags(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t after = i + 1;
        if (text[i] == '<' && !readTag(text, i, after).empty()) {
            // The blank keeps the words on both sides apart: "one<br>two" becomes "one two".
            // Argument names such as "<name>" are removed too, since readTag accepts them.
            out += ' ';
            i = after - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> optionNames(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A hyphen after a word character or another hyphen starts no option, so "list-all" yields
        // none.
        if (text[i] != '-' || (i > 0 && (isWordChar(text[i - 1]) || text[i - 1] == '-'))) continue;
        const bool dashes = i + 1 < text.size() && text[i + 1] == '-';
        std::size_t j = i + (dashes ? 2 : 1);
        // An option whose name is filled in later has no letters to read, so it is matched
        // literally and kept as "--%s".
        if (dashes && text.compare(j, 2, "%s") == 0) {
            names.push_back("--%s");
            i = j + 1;
            continue;
        }
        if (j >= text.size() || !isAsciiAlnum(text[j])) continue;
        const std::size_t start = j;
        while (j < text.size() && (isAsciiAlnum(text[j]) || text[j] == '-')) ++j;
        while (j > start && text[j - 1] == '-') --j;
        // A single dash takes one letter only: "-v", not "-based".
        if (!dashes && (j - start != 1 || !isAsciiLetter(text[start]))) continue;
        // Hyphens at the end were cut off above, so "--add-" is listed as "--add"; the one left
        // over follows a word character and starts no new option.
        names.push_back(text.substr(i, j - i));
        i = j - 1;
    }
    return names;
}

// The word may list alternatives separated by "|", whose counts are added. In "apt-get install
// apt", "apt|apt-get" gives 1 + 1 = 2, because the first "apt" belongs to the longer word. An
// empty alternative adds nothing.
std::size_t countWord(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = word.find('|', start);
        count += countOne(text, word.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) return count;
        start = bar + 1;
    }
}

std::vector<std::string> trimmedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The comparison includes the end, so a text that ends in a line break yields a last empty
    // line, and an empty text yields one empty line.
    while (start <= text.size()) {
        // On the last line find gives npos, the largest value, so the minimum is the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t last = line.find_last_not_of(" \t");
        lines.push_back(first == std::string::npos ? std::string()
                                                   : line.substr(first, last + 1 - first));
        start = end + 1;
    }
    return lines;
}

std::string visible(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Compared as unsigned, because bytes of multi-byte UTF-8 characters could be negative as
        // char and would then be escaped as control characters; they are copied as they are.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace translation
