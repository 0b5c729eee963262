/*
 * Expands short templates through send_html_chunk and compares the output byte for byte, then
 * checks what the expansion leaves behind in the value map and the log. Most cases go through
 * expand, which reads the fixture's values_, so a test fills that map first and can look
 * afterwards for entries the expansion added.
 */
#include "web_ui/HtmlTemplate.h"

#include <gtest/gtest.h>

#include "common/base/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/OutputBuffer.h"

namespace {

class HtmlTemplateTest : public ::testing::Test {
  protected:
    HtmlTemplateTest() : log_(dir_ / "test.log") {}

    // Each call gets a new buffer of space bytes. The returned count equals num_bytes only because
    // the buffer starts empty.
    std::string expand(const std::string& text, int space = 4096) {
        OutputBuffer out(space);
        const int written = send_html_chunk(out.arg(), text.data(), text.size(), values_);
        EXPECT_EQ(written, out.arg()->out.num_bytes);
        return out.text();
    }

    // dir_ must stay declared above log_: members are built in this order, and log_ takes its path
    // from dir_.
    TempDir dir_;
    FileLogLevel level_{Log::DEBUG};
    TestLog log_;
    PageValues values_;
};

struct TemplateCase {
    const char* text;
    const char* expected;
};

TEST_F(HtmlTemplateTest, ExpandsValuesSectionsAndComments) {
    // The explicit length 5 keeps the NUL inside the value; the {@nul} row shows that output stops
    // there, after ab.
    values_ = {{"a", "x"},
               {"b", "y"},
               {"yes", "yes"},
               {"off", "0"},
               {"f", "false"},
               {"no", "no"},
               {"nul", std::string("ab\0cd", 5)}};
    const TemplateCase cases[] = {
        {"{@a}{@b}", "xy"},
        {"{#yes}{@a}{/yes}", "x"},
        {"{#off}hidden{/off}shown", "shown"},
        {"{^off}inv{/off}", "inv"},
        {"{^yes}inv{/yes}.", "."},
        {"{#f}1{/f}{#no}2{/no}{^f}3{/f}", "3"},
        {"{#yes}a{#off}b{/off}c{/yes}", "ac"},
        {"{#off}a{#yes}b{/yes}c{/off}d", "d"},
        {"x{!a comment!}y", "xy"},
        {"x{!!}y", "xy"},
        {"x{!unclosed", "x"},
        {"{ a}", "{ a}"},
        {"{}", "{}"},
        {"{a b}", "{a b}"},
        {"{@a", "{@a"},
        {"{@nul}", "ab"},
        {"plain", "plain"},
    };
    for (const TemplateCase& c : cases) EXPECT_EQ(expand(c.text), c.expected) << c.text;
}

TEST_F(HtmlTemplateTest, MessageKeysGiveTheirTextOrTheMissingMark) {
    EXPECT_EQ(expand("{no_such_key_anywhere}"), "no_such_key_anywhere_(non_localized)");
    EXPECT_EQ(expand("{web_caption}"), Messages().get("web_caption"));
}

TEST_F(HtmlTemplateTest, NameLengthIsLimited) {
    // A name of 128 characters is still looked up; with 129 the whole tag is copied out as plain
    // text.
    const std::string longest(128, 'n');
    values_[longest] = "v";
    EXPECT_EQ(expand("{@" + longest + "}"), "v");
    const std::string too_long = "{@" + longest + "n}";
    EXPECT_EQ(expand(too_long), too_long);
}

TEST_F(HtmlTemplateTest, UnresolvedValueIsAddedEmptyAndNoted) {
    EXPECT_EQ(expand("{#s}text{/s}"), "");
    // Count before indexing, because operator[] would itself insert the missing key.
    EXPECT_EQ(values_.count("s"), 1u);
    EXPECT_EQ(values_["s"], "");
    EXPECT_NE(log_.text().find("unresolved tag reference: '#s'"), std::string::npos);
}

TEST_F(HtmlTemplateTest, MalformedTagsAndUnbalancedSectionsAreLogged) {
    values_ = {{"a", "1"}, {"b", "1"}};
    EXPECT_EQ(expand("{a b}"), "{a b}");
    EXPECT_NE(log_.text().find("does not conform to constraints: 'a'"), std::string::npos);

    values_ = {{"a", "1"}, {"b", ""}};
    // b's hidden flag stays in force until b is closed.
    EXPECT_EQ(expand("{#a}{#b}x{/a}y{/b}z"), "z");
    EXPECT_NE(log_.text().find("expecting 'b', got 'a'"), std::string::npos);

    log_.restart();
    EXPECT_EQ(expand("{#a}open"), "open");
    EXPECT_NE(log_.text().find("conditions stack in invalid state"), std::string::npos);
    log_.restart();
    // With no section open, the name the log reports as expected is empty.
    expand("{/x}");
    EXPECT_NE(log_.text().find("expecting '', got 'x'"), std::string::npos);
}

TEST_F(HtmlTemplateTest, OutputStopsWhereTheSpaceEnds) {
    values_ = {{"v", "0123456789"}};
    // The text ab uses 2 of the 6 bytes, so 4 bytes of the value fit and cd is dropped.
    EXPECT_EQ(expand("ab{@v}cd", 6), "ab0123");
    OutputBuffer out(8);
    // With 5 of 8 bytes already used, 3 fit: the result counts this call's bytes, while num_bytes
    // is the running total.
    out.arg()->out.num_bytes = 5;
    const std::string text = "abcdef";
    EXPECT_EQ(send_html_chunk(out.arg(), text.data(), text.size(), values_), 3);
    EXPECT_EQ(out.arg()->out.num_bytes, 8);
}

}  // namespace
