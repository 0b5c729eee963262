/*
 * Runs Regexp and regexp_match_any over small tables and holds apart the two ways of matching.
 * match() searches a C string line by line, while matchValue() takes the value as one piece, so
 * that ^ and $ stand only for its two ends. Sub-matches need an expression built with true as its
 * second argument and a successful matchSub() before getMatch(). Failures arrive as error objects,
 * which thrownError() hands back so that a test can compare codes and catalogue text.
 */
#include "common/text/Regexp.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "tests/support/ThrownError.h"

namespace {

// text is a std::string so that a row can hold a NUL byte. match() gets it through c_str() and
// sees only what stands before the NUL: of the five bytes "12\0;x" it reads "12" and accepts,
// while matchValue() reads all five and refuses.
struct MatchCase {
    const char* pattern;
    std::string text;
    bool match;       // a search, line by line
    bool matchValue;  // the whole value
};

// "ab\n12" passes the search by its second line and fails as a value. A pattern without anchors,
// such as el[0-9], is still found in the middle of a value, so matchValue() forces a full fit only
// when the pattern has both ^ and $.
TEST(RegexpTest, SearchesLineByLineButValuesWhole) {
    const MatchCase cases[] = {
        {"^[0-9]+$", "12", true, true},
        {"^[0-9]+$", "ab\n12", true, false},
        {"^[0-9]+$", "12\n", true, false},
        {"^[0-9]+$", "12a", false, false},
        {"^[0-9]+$", std::string("12\0;x", 5), true, false},
        {"^/[[:alnum:]_[:blank:]()\\/-]+$", "/opt/data", true, true},
        {"^/[[:alnum:]_[:blank:]()\\/-]+$", "/opt/data\n; rm -rf /", true, false},
        {"^([^@]+){1}@([^@]+){1}$", "a@b", true, true},
        {"^([^@]+){1}@([^@]+){1}$", "a@b\nc@d", true, false},
        {"el[0-9]", "x86_64.el8", true, true},
        {"a.b", "a\nb", false, false},
        {"", "anything", true, true},
    };
    for (const MatchCase& c : cases) {
        const Regexp expression(c.pattern, false);
        EXPECT_EQ(c.match, expression.match(c.text.c_str())) << c.pattern << " ~ " << c.text;
        EXPECT_EQ(c.matchValue, expression.matchValue(c.text)) << c.pattern << " ~ " << c.text;
    }
}

// Every character that some interface takes for the end of a line: the whole
// value is checked around each, never one line of it.
const char* const kLineSeparators[] = {"\r",       "\f",           "\v",           "\x85",
                                       "\xc2\x85", "\xe2\x80\xa8", "\xe2\x80\xa9", "\r\n"};

TEST(RegexpTest, ValuesHaveNoLinesAtAnySeparator) {
    // If a separator ended a line, "12" would stand on a line of its own in "ab" + sep + "12" and
    // be accepted.
    const Regexp digits("^[0-9]+$", false);
    const Regexp domain("^[a-z]+(\\.[a-z]+)+$", false);
    // Only "\r\n" among the separators holds a line feed, so it is the one case where this pattern
    // must fail.
    const Regexp anything_then_end("^a.*$", false);
    for (const char* separator : kLineSeparators) {
        const std::string sep = separator;
        for (const std::string& text :
             {"ab" + sep + "12", "12" + sep, sep + "12", "12" + sep + "34"})
            EXPECT_FALSE(digits.matchValue(text)) << "'" << text << "'";
        EXPECT_FALSE(domain.matchValue("x;reboot" + sep + "example.com")) << sep;
        EXPECT_FALSE(domain.matchValue("example.com" + sep + "x;reboot")) << sep;
        // "." reaches over the separator to the end of the value (a line
        // feed never matches at all).
        EXPECT_EQ(sep.find('\n') == std::string::npos,
                  anything_then_end.matchValue("a" + sep + "b"))
            << sep;
    }
}

TEST(RegexpTest, LongValuesNeverMatchAndGivingUpIsAnError) {
    const Regexp anything("^a*$", false);
    EXPECT_TRUE(anything.matchValue(std::string(Regexp::kMaxValueLength, 'a')));
    // The pattern would fit this text too, so the refusal comes from the length alone. Exactly
    // kMaxValueLength characters are still accepted, and one more gives false, not an error.
    EXPECT_FALSE(anything.matchValue(std::string(Regexp::kMaxValueLength + 1, 'a')));

    // Nested repetition: the library gives up on the search, which is no
    // answer about the value.
    const Regexp nested("^(a+)+$", false);
    EXPECT_TRUE(nested.matchValue("aaaa"));
    // The closing "!" makes every way of sharing out the letters between the two repetitions fail.
    // A run of n letters can be split in 2^(n-1) ways: 8 for "aaaa", but 2^63 for these 64.
    error e = thrownError([&] { nested.matchValue(std::string(64, 'a') + "!"); });
    EXPECT_EQ(0, e.e_class);
    EXPECT_EQ(format_message("err_regexp_too_complex") + "\n", e.message());
}

TEST(RegexpTest, BadPatternNamesPatternAndReason) {
    for (const char* pattern : {"a(", "[z-a]", "*a{"}) {
        error e = thrownError([&] { Regexp r(pattern, false); });
        expectCodes(e, 0, 1, 1, 2, pattern);
        const std::string message = e.message();
        // Formatted with an empty reason, this is the message less its reason and closing line
        // feed. The line feed accounts for the 1 added below, so a message without a reason fails
        // the check.
        const std::string expected_start = format_message("err_bad_regexp", pattern, "");
        // The library's reason follows the pattern; it is not empty.
        EXPECT_GT(message.size(), expected_start.size() + 1) << message;
        EXPECT_NE(std::string::npos, message.find(pattern)) << message;
    }
    const std::string unmatched = thrownError([] { Regexp r("a(", false); }).message();
    EXPECT_NE(std::string::npos, unmatched.find("(")) << unmatched;
    // The first letter is left out so that the word is found with a capital or a small one.
    EXPECT_NE(std::string::npos, unmatched.find("nmatched")) << unmatched;
}

TEST(RegexpTest, CopiesShareOneCompiledExpression) {
    // Starts with another pattern and without sub-matches, so the assignment below has to replace
    // both.
    Regexp survivor("^b+$", false);
    {
        const Regexp original("a+", true);
        Regexp copy = original;
        EXPECT_TRUE(copy.sharesExpressionWith(original));
        // Sharing comes from copying: the same pattern compiled again gives an expression of its
        // own.
        EXPECT_FALSE(Regexp("a+", true).sharesExpressionWith(original));
        survivor = copy;
        EXPECT_TRUE(survivor.sharesExpressionWith(original));
    }
    // The copies that compiled and held it are gone; the last one still works.
    EXPECT_TRUE(survivor.match("aaa"));
    // "b" fitted the first pattern, so this fails if anything of it outlives the assignment.
    EXPECT_FALSE(survivor.match("b"));
    EXPECT_TRUE(survivor.matchSub("xaa"));
    EXPECT_EQ("aa", survivor.getMatch(0));
}

TEST(RegexpTest, SubMatches) {
    Regexp expression("(a)(b)?", true);
    // The whole match counts as one, so two groups give 3 and the valid indexes are 0 to 2.
    EXPECT_EQ(3, expression.getNumSubexpr());
    EXPECT_TRUE(expression.matchSub("xa"));
    EXPECT_EQ("a", expression.getMatch(0));
    EXPECT_EQ("a", expression.getMatch(1));
    // The optional group took no part in the match, which gives an empty text and no exception.
    EXPECT_EQ("", expression.getMatch(2));
    EXPECT_THROW(expression.getMatch(3), std::out_of_range);
    EXPECT_THROW(expression.getMatch(-1), std::out_of_range);

    EXPECT_TRUE(expression.matchSub("zab"));
    EXPECT_EQ("ab", expression.getMatch(0));
    EXPECT_EQ("b", expression.getMatch(2));
    EXPECT_FALSE(expression.matchSub("zzz"));  // a failed match forgets the last one

    Regexp fields("^(.+)=(.+)$", true);
    EXPECT_TRUE(fields.matchSub("DISTRIB_ID=Ubuntu"));
    EXPECT_EQ("DISTRIB_ID", fields.getMatch(1));
    EXPECT_EQ("Ubuntu", fields.getMatch(2));
}

struct MisuseCase {
    const char* name;
    std::function<void()> use;
    int e_class;
    const char* key;
};

TEST(RegexpTest, MisusesAreErrorsWithTheirKeys) {
    Regexp plain("a", false);
    // The "getMatch before matchSub" row needs this object to have no successful match yet. The
    // only matchSub() call on it before that row gets a null pointer and throws.
    Regexp sub("(a)", true);
    const MisuseCase cases[] = {
        {"match(null)", [&] { plain.match(nullptr); }, 3, "err_bad_match_arg"},
        {"matchSub(null)", [&] { sub.matchSub(nullptr); }, 3, "err_bad_match_arg"},
        {"matchSub without sub", [&] { plain.matchSub("a"); }, 3, "err_bad_subexpr2"},
        {"getMatch without sub", [&] { plain.getMatch(0); }, 3, "err_bad_submatch"},
        {"getMatch before matchSub", [&] { sub.getMatch(0); }, 3, "err_badmatch"},
        {"getNumSubexpr without sub", [&] { plain.getNumSubexpr(); }, 3, "err_bad_subexpr"},
    };
    for (const MisuseCase& c : cases) {
        error e = thrownError(c.use);
        EXPECT_EQ(c.e_class, e.e_class) << c.name;
        EXPECT_EQ(format_message(c.key) + "\n", e.message()) << c.name;
    }
}

TEST(RegexpTest, MatchAny) {
    EXPECT_FALSE(regexp_match_any({}, "anything"));
    // The first pattern is found anywhere and the second only at the end. Each of the two accepted
    // names fits just one of them, so a single hit in the list is enough.
    const std::vector<Regexp> ignored = {Regexp("-debuginfo-", false),
                                         Regexp("\\.src\\.rpm$", false)};
    EXPECT_TRUE(regexp_match_any(ignored, "a-1.0.src.rpm"));
    EXPECT_TRUE(regexp_match_any(ignored, "a-debuginfo-1.0.rpm"));
    EXPECT_FALSE(regexp_match_any(ignored, "a-1.0.x86_64.rpm"));
}

}  // namespace
