// The escapers that prepare a text for another language: JavaScript strings, HTML line
// breaks, shell quoting, regular expressions and the quoted text of options.ini.
#include "common/text/TextEscape.h"

#include <cstring>

#include "common/base/EachLine.h"
#include "common/base/error.h"

// Rewrites texts for the place they are about to be put into, mostly byte by byte into a new text.
// No function keeps state, so the order of calls does not matter, but the forms are not
// interchangeable, and escaping a text twice escapes the escapes. escape_js, escape_quoted and
// shell_quote add the enclosing quotes themselves, so a caller must not add its own.
std::string escape_js(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                // Written straight to the output, so this "<" and ">" stay markup while those of
                // the text become entities.
                out += "<br>\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '/':
                out += "\\/";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                // Control bytes (carriage return included) are dropped; 0x7F
                // and everything from 0x80 up is copied.
                if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    out += '"';
    return out;
}

namespace {

std::string last_piece(const std::string& line) {
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == '\r') --end;
    const std::string kept = line.substr(0, end);
    const std::size_t cr = kept.rfind('\r');
    return cr == std::string::npos ? kept : kept.substr(cr + 1);
}

}  // namespace

std::string last_line_pieces(const std::string& text) {
    if (text.find('\r') == std::string::npos) return text;
    return map_lines(text, last_piece);
}

std::string newlines_to_br(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += "<br />\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

std::string escape_quoted(const char* data, std::size_t length) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            // High four bits first, then the low four: byte 0x1F becomes \x1f. c must be unsigned,
            // since a negative char would index outside the table.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out += '"';
    return out;
}

std::string quote_string(const std::string& text) {
    return escape_quoted(text.data(), text.size());
}

std::string shell_quote(const std::string& text) {
    // A NUL would cut the command line short where the shell sees it.
    if (text.find('\0') != std::string::npos) THROW_INTERNAL_ERROR("common/text/TextEscape");
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes in a shell, so this closes the quoted
            // part, adds an escaped quote and opens a new part: it's becomes 'it'\''s'.
            out += "'\\''";
        } else {
            out += c;
        }
    }
    out += '\'';
    return out;
}

std::string escape_regex(const std::string& text) {
    static const char kSpecial[] = ".^$|()[]{}*+?\\";
    std::string out;
    for (char c : text) {
        // strchr matches a NUL with the end of the list, so without the first test a NUL byte
        // would get a backslash too.
        if (c != '\0' && std::strchr(kSpecial, c)) out += '\\';
        out += c;
    }
    return out;
}
