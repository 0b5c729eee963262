// The checks every XML text passes before the XML library sees it: well-formed UTF-8, a
// nesting limit, and spare NUL bytes after the end.
#include "common/text/XmlInputCheck.h"

#include <cstring>

#include "common/text/tinybind.h"

namespace tinybind {

namespace {

const char kByteOrderMark[] = "\xef\xbb\xbf";

bool startsWith(const std::string& text, std::size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

bool startsWithIgnoringCase(const std::string& text, std::size_t at, const char* prefix) {
    const std::size_t length = std::strlen(prefix);
    if (text.size() - at < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// Row and column (from 1) of the byte at offset, counting characters as
/// TinyXML does: a UTF-8 sequence is one column, "\r\n" one line break.
void positionOf(const std::string& text, std::size_t offset, int& row, int& col) {
    row = 1;
    col = 1;
    const std::size_t start = startsWith(text, 0, kByteOrderMark) ? 3 : 0;
    for (std::size_t i = start; i < offset && i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool lineEnd =
            c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
        if (lineEnd) {
            ++row;
            col = 1;
        } else if ((c & 0xc0) != 0x80 && c != '\r') {
            ++col;
        }
    }
}

[[noreturn]] void refuse(const std::string& text, std::size_t offset, int code,
                         const std::string& origin, const std::string& what) {
    int row, col;
    positionOf(text, offset, row, col);
    throw parse_err(code,
                    "Error reading " + origin + ": " + what + " (row:" + std::to_string(row) +
                        " col:" + std::to_string(col) + ")",
                    row, col);
}

/// Skips an attribute value of an XML declaration (quoted or not) at i.
std::size_t skipValue(const std::string& text, std::size_t i) {
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const std::size_t end = text.find(text[i], i + 1);
        return end == std::string::npos ? text.size() : end + 1;
    }
    while (i < text.size() && !isBlank(text[i]) && text[i] != '>' && text[i] != '/') ++i;
    return i;
}

/// The value of the encoding named by an XML declaration at the start of the
/// text (after blanks, as TinyXML allows); empty when there is none. Read the
/// way TinyXML reads it: the declaration ends at the first ">" outside a
/// value and a later "encoding" wins.
std::string declaredEncoding(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (!startsWithIgnoringCase(text, i, "<?xml")) return std::string();
    std::string encoding;
    i += 5;
    while (i < text.size() && text[i] != '>') {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        const bool isEncoding = startsWithIgnoringCase(text, i, "encoding");
        while (i < text.size() && !isBlank(text[i]) && text[i] != '=' && text[i] != '>') ++i;
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size() || text[i] != '=') continue;
        ++i;
        while (i < text.size() && isBlank(text[i])) ++i;
        const std::size_t start = i;
        i = skipValue(text, i);
        if (isEncoding) {
            const bool quoted = start < text.size() && (text[start] == '"' || text[start] == '\'');
            encoding =
                quoted ? text.substr(start + 1, i - start - 2) : text.substr(start, i - start);
        }
    }
    return encoding;
}

/// Whether TinyXML reads the text as UTF-8: with a byte-order mark, or with a
/// declaration of UTF-8 or of no encoding, or without a declaration. Like
/// TinyXML, an encoding that begins with "UTF-8" or "UTF8" counts as UTF-8.
bool readAsUtf8(const std::string& text) {
    if (startsWith(text, 0, kByteOrderMark)) return true;
    const std::string encoding = declaredEncoding(text);
    return encoding.empty() || startsWithIgnoringCase(encoding, 0, "utf-8") ||
           startsWithIgnoringCase(encoding, 0, "utf8");
}

/// The length of the well-formed UTF-8 sequence at i; 0 when it is not one,
/// and -1 when the text ends before the sequence does.
int sequenceLength(const std::string& text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    int length;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // no overlong forms
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (i + k >= text.size()) return -1;
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xbf)) return 0;
    }
    return length;
}

void checkBytes(const std::string& text, const std::string& origin) {
    const bool utf8 = readAsUtf8(text);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\0')
            refuse(text, i, TiXmlBase::TIXML_ERROR_EMBEDDED_NULL, origin, "a NUL byte");
        if (!utf8) {
            ++i;
            continue;
        }
        const int length = sequenceLength(text, i);
        if (length < 0)
            refuse(text, i, TiXmlBase::TIXML_ERROR, origin,
                   "the document ends inside a UTF-8 sequence");
        if (length == 0)
            refuse(text, i, TiXmlBase::TIXML_ERROR, origin, "not a well-formed UTF-8 sequence");
        i += static_cast<std::size_t>(length);
    }
}

/// Where the markup that starts with "<" at i ends (after its ">"), and
/// whether it opens an element that holds content. Follows TinyXML's reading:
/// comments and CDATA sections end at their own closing marks, other "<!"
/// and "<?" markup at the first ">", and a start tag at the first ">" outside
/// quotes.
std::size_t skipMarkup(const std::string& text, std::size_t i, bool& opens) {
    opens = false;
    if (startsWith(text, i, "<!--")) {
        const std::size_t end = text.find("-->", i + 4);
        return end == std::string::npos ? text.size() : end + 3;
    }
    if (startsWith(text, i, "<![CDATA[")) {
        const std::size_t end = text.find("]]>", i + 9);
        return end == std::string::npos ? text.size() : end + 3;
    }
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const bool element =
        (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '_' || next >= 127;
    if (!element) {
        const std::size_t end = text.find('>', i + 1);
        return end == std::string::npos ? text.size() : end + 1;
    }
    char quote = 0;
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        const char c = text[j];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            opens = text[j - 1] != '/';
            return j + 1;
        }
    }
    return text.size();
}

void checkNesting(const std::string& text, const std::string& origin) {
    int depth = 0;
    std::size_t i = text.find('<');
    while (i != std::string::npos && i < text.size()) {
        if (startsWith(text, i, "</")) {
            if (depth > 0) --depth;
            const std::size_t end = text.find('>', i);
            i = end == std::string::npos ? end : text.find('<', end);
            continue;
        }
        bool opens;
        const std::size_t end = skipMarkup(text, i, opens);
        if (opens && ++depth > kMaxNesting)
            refuse(text, i, TiXmlBase::TIXML_ERROR, origin,
                   "elements nested deeper than " + std::to_string(kMaxNesting) + " levels");
        i = text.find('<', end);
    }
}

}  // namespace

void check_xml_input(const std::string& text, const std::string& origin) {
    checkBytes(text, origin);
    checkNesting(text, origin);
}

}  // namespace tinybind
