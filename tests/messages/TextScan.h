#pragma once

// Scanners over message texts: what the translation checker compares between
// a translated text and the English text of its key. The per-language tests
// may use them directly.

#include <cstddef>
#include <string>
#include <vector>

namespace translation {

/// The format directives and client fields of a text, in order.
struct Placeholders {
    std::vector<std::string> directives;  ///< "%s" and the numbered "%1%".."%9%"
    std::vector<std::string> fields;      ///< "#{selected}" and the like
    std::vector<std::size_t> strays;      ///< byte offsets of a "%" outside a directive
};
Placeholders scanPlaceholders(const std::string& text);

/// The code points of a UTF-8 text. False at the first malformed, overlong or
/// surrogate sequence, whose byte offset goes to bad_offset.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& code_points,
                std::size_t& bad_offset);

/// "U+00A0".
std::string codePointName(char32_t c);

/// The blanks and line feeds at the start and at the end of a text.
std::string leadingEdge(const std::string& text);
std::string trailingEdge(const std::string& text);

/// Tags and character references of a text, in order.
struct Markup {
    /// Tags as a page parses them, normalised so that forms a parser reads
    /// alike compare equal: "<br>", "<br/>" and "<BR />" give "<br>", an
    /// attribute in single quotes gives the same as in double ones.
    std::vector<std::string> tags;
    /// "&lt;", "&#39;" ...; a known entity name without its ";" ("&gt") too.
    std::vector<std::string> references;
    std::vector<std::size_t> stray_lt;   ///< a "<" that starts no tag
    std::vector<std::size_t> stray_amp;  ///< a "&" that starts no reference
};
/// Markup of a web text: every "<" before a letter or "/" starts a tag.
Markup scanWebMarkup(const std::string& text);
/// Markup of a console or error text, which is plain text: only tags of HTML
/// elements ("<br>", "<b>", "</a>", "<script>") and "<name/>" forms count;
/// argument names such as "<host>" or "<URL or path>" are characters.
Markup scanPlainMarkup(const std::string& text);

/// text with each tag of a web text replaced by a blank.
std::string withoutTags(const std::string& text);

/// Option names: "--source", "--%s" (an option name filled in), "-v".
std::vector<std::string> optionNames(const std::string& text);

/// How often word (a word or a phrase) stands in text as a whole: not glued
/// to a letter, digit or "_" before it (when it begins with one of these,
/// "-" or "."), nor to one after it (when it ends with one), and not part
/// of a longer hyphenated fixed word ("list" and "all" in "list-all", "apt"
/// in "apt-get"). Other hyphens separate, as in compounds ("APT-Index"). Several spellings
/// separated by "|" are counted together. Non-ASCII letters around it are separators, so "list"
/// counts in "'list'" and in "list를".
std::size_t countWord(const std::string& text, const std::string& word);

/// The lines of a text with the blanks and tabs at both ends removed.
std::vector<std::string> trimmedLines(const std::string& text);

/// text with line feeds, tabs and other control characters written as
/// escapes, for failure messages.
std::string visible(const std::string& text);

}  // namespace translation
