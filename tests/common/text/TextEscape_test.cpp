/*
 * Checks the escaping of text for JavaScript strings, HTML line breaks, quoted output, shell words
 * and regular expressions. For the JavaScript and quoted forms the expected text is worked out for
 * each of the 256 byte values. Shell words and regular expressions are also checked by round trip:
 * /bin/sh or boost::regex reads the escaped text, and the original has to come out.
 */
#include "common/text/TextEscape.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <boost/regex.hpp>

#include "common/base/error.h"

namespace {

std::string byteName(int b) { return "byte " + std::to_string(b); }

TEST(EscapeJsTest, ByteTable) {
    const std::pair<char, const char*> special[] = {
        {'\t', "\\t"},    {'\n', "<br>\\n"}, {'\f', "\\f"}, {'"', "&quot;"}, {'&', "&amp;"},
        {'\'', "&apos;"}, {'/', "\\/"},      {'<', "&lt;"}, {'>', "&gt;"},   {'\\', "\\\\"},
    };
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        std::string expected(1, c);  // copied, 0x7F and 0x80.. included
        for (const auto& s : special) {
            if (s.first == c) expected = s.second;
        }
        // Each replacement in the table is longer than one character, so the length tells it from
        // a copied byte. That keeps \t, \n and \f out of the dropping below: 0x0A expects
        // "<br>\\n", while 0x01 expects nothing.
        const bool special_byte = expected.size() > 1;
        if (!special_byte && b < 0x20) expected.clear();  // other control bytes dropped
        EXPECT_EQ("\"" + expected + "\"", escape_js(std::string(1, c))) << byteName(b);
    }
    EXPECT_EQ("\"a&lt;b<br>\\nc\"", escape_js("a<b\nc"));
    EXPECT_EQ("\"\"", escape_js(""));
}

// A carriage return is dropped even when it stands alone, and markup such as "<x>" passes through
// unescaped.
TEST(NewlinesToBrTest, LineFeedsAndCarriageReturns) {
    const std::pair<const char*, const char*> cases[] = {{"a\r\nb", "a<br />\nb"},
                                                         {"\n\n", "<br />\n<br />\n"},
                                                         {"\r", ""},
                                                         {"<x>", "<x>"},
                                                         {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(c.second, newlines_to_br(c.first)) << c.first;
}

TEST(EscapeQuotedTest, ByteTable) {
    static const char kHex[] = "0123456789abcdef";
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        std::string expected;
        // The backslash and the quote lie within the printable range, so they have to be tested
        // before it.
        if (c == '\\') {
            expected = "\\\\";
        } else if (c == '"') {
            expected = "\\\"";
        } else if (b >= 0x20 && b <= 0x7E) {
            expected = std::string(1, c);
        } else {
            // Always two lower-case digits: 0x0A gives kHex[0] and kHex[10], which makes \x0a.
            expected = std::string("\\x") + kHex[b >> 4] + kHex[b & 15];
        }
        EXPECT_EQ("\"" + expected + "\"", escape_quoted(&c, 1)) << byteName(b);
    }
    const char six[] = {'a', '"', 'b', '\\', 'c', '\n'};
    EXPECT_EQ("\"a\\\"b\\\\c\\x0a\"", escape_quoted(six, sizeof six));
    EXPECT_EQ("\"a\\\"b\\\\c\\x0a\"", quote_string(std::string(six, sizeof six)));
    EXPECT_EQ("\"\\x00\"", quote_string(std::string(1, '\0')));
}

// What /bin/sh makes of `printf %s <word>`.
std::string shellEcho(const std::string& word) {
    // The word goes in as it is, so the shell does the unquoting. Unquoted, "a b" would reach
    // printf as two words and come back as "ab".
    const std::string command = "printf %s " + word;
    FILE* pipe = ::popen(command.c_str(), "re");
    // Trouble is returned as text, so the caller's comparison fails and shows the reason.
    if (!pipe) return "<popen failed>";
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        out += "<status " + std::to_string(status) + ">";
    return out;
}

TEST(ShellQuoteTest, EveryByteSurvivesTheShell) {
    std::string all;
    // Starts at 1, because a NUL cannot be part of a shell word.
    for (int b = 1; b < 256; ++b) {
        const std::string text = std::string("a") + static_cast<char>(b) + "b";
        EXPECT_EQ(text, shellEcho(shell_quote(text))) << byteName(b);
        all += static_cast<char>(b);
    }
    EXPECT_EQ(all, shellEcho(shell_quote(all)));
    for (const char* text : {"", "'", "''", "-n", "$(id)", "`id`", "a b; rm -rf x", "\\", "'\\''",
                             "$HOME", "*", "~root"}) {
        EXPECT_EQ(text, shellEcho(shell_quote(text))) << text;
    }
    // A single quote closes the quoted part, follows as \' and opens a new part.
    EXPECT_EQ("'it'\\''s'", shell_quote("it's"));
}

TEST(ShellQuoteTest, NulByteIsRefused) { EXPECT_THROW(shell_quote(std::string("a\0b", 3)), error); }

TEST(EscapeRegexTest, SpecialsAreEscapedAndMatchLiterally) {
    EXPECT_EQ("x86_64\\.el8", escape_regex("x86_64.el8"));
    const std::string specials = ".^$|()[]{}*+?\\";
    std::string expected;
    for (char c : specials) expected += std::string("\\") + c;
    EXPECT_EQ(expected, escape_regex(specials));
    // The hyphen, underscore, blank and slash get no backslash.
    EXPECT_EQ("a-b_c d/e", escape_regex("a-b_c d/e"));

    // The escaped text is a Perl-syntax pattern that matches exactly the text.
    for (const std::string& text : {specials, std::string("deckwright-3.72.0-1.x86_64.rpm"),
                                    std::string("a+b(c)"), std::string("")}) {
        const boost::regex pattern(escape_regex(text), boost::regex::perl);
        EXPECT_TRUE(boost::regex_match(text, pattern)) << text;
        // regex_match() has to use up the whole text, so one more letter must fail.
        EXPECT_FALSE(boost::regex_match(text + "x", pattern)) << text;
    }
}

}  // namespace
