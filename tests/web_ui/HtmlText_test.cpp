/*
 * Checks the helpers that turn plain text into HTML for a page: escaping, link targets, links
 * found in text, message boxes, the language list and the version. Expected strings are mostly
 * exact, down to blanks and line ends. The box and version helpers write into a PageValues map,
 * which the test then reads by key. The language test changes the locale through a static call and
 * sets another one before it ends.
 */
#include "web_ui/HtmlText.h"

#include <gtest/gtest.h>

#include "common/base/Messages.h"
#include "tests/support/TestLog.h"

namespace {

struct EscapeCase {
    const char* text;
    const char* expected;
};

TEST(HtmlText, EscapesMarkupControlBytesAndLineEnds) {
    // Line ends are not symmetric: CR LF gives two breaks, LF CR only one. A complete reference
    // such as &#x41; is kept, while &#xZZ; has no hex digits and gets its ampersand escaped. UTF-8
    // bytes pass unchanged.
    const EscapeCase cases[] = {
        {"a<b", "a&lt;b"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt;"},
        {"\"q\" & r", "&quot;q&quot; &amp; r"},
        {"one\ntwo", "one<br/>\ntwo"},
        {"one\r\ntwo", "one<br/>\n<br/>\ntwo"},
        {"one\n\rtwo", "one<br/>\ntwo"},
        {"tab\tx", "tab&#x09;x"},
        {"kept &#x41; ref", "kept &#x41; ref"},
        // An unfinished reference must not carry markup through unescaped.
        {"&#x<script>", "&amp;#x&lt;script&gt;"},
        {"&#xZZ;", "&amp;#xZZ;"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(html_text(c.text), c.expected) << c.text;
    // Unlike html_text, html_escape writes a line end as a character reference, not as a break.
    EXPECT_EQ(html_escape("a\nb"), "a&#x0A;b");
}

TEST(HtmlText, LinksAreHttpOrHttpsOnly) {
    // A refused address gives an empty string. The scheme is matched in either case and kept as
    // written; a quote becomes &quot; so that it cannot end the href attribute.
    const EscapeCase cases[] = {
        {"https://example.test/a?b=1&c=2", "https://example.test/a?b=1&amp;c=2"},
        {"HTTP://example.test/", "HTTP://example.test/"},
        {"javascript:alert(1)", ""},
        {" javascript:alert(1)", ""},
        {"JaVaScRiPt:alert(1)", ""},
        {"data:text/html,<b>", ""},
        {"//other.test/", ""},
        {"relative/path", ""},
        {"http://x.test/\"onmouseover=\"a", "http://x.test/&quot;onmouseover=&quot;a"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(safe_href(c.text), c.expected) << c.text;
}

TEST(HtmlText, UrlsInTextBecomeLinks) {
    EXPECT_EQ(
        link_urls("see https://a.test/x?y=1 now"),
        "see <a href=\"https://a.test/x?y=1\" target=\"_blank\">https://a.test/x?y=1</a> now");
    EXPECT_EQ(link_urls("no link here"), "no link here");
    // The address ends at the line end, and its ampersand is escaped both in the href and in the
    // visible text.
    EXPECT_EQ(
        text_with_links("<b> at http://a.test/p&q\nnext"),
        "&lt;b&gt; at <a href=\"http://a.test/p&amp;q\" target=\"_blank\">http://a.test/p&amp;q</a>"
        "<br />\nnext");
}

// The boxes stand in one banner, an alert that takes the focus, however
// many calls add to it; a page without boxes has no banner.
TEST(HtmlText, MessageBoxes) {
    const std::string start = "\t<div id=\"message_banner\" role=\"alert\" tabindex=\"-1\">\n";
    const std::string end =
        "\t</div>\n\t<script type=\"text/javascript\">"
        "document.getElementById('message_banner').focus();</script>\n";
    PageValues values;
    // With an error text given, the warning w1 does not appear.
    add_message_boxes(values, {"w1"}, "bad <thing>\n");
    EXPECT_EQ(values["error_message"],
              start + "\t<div class=\"msg-error\">bad &lt;thing&gt;<br/>\n\t</div>\n" + end);

    values.clear();
    // The empty entry makes no box. The entry that begins with a paragraph tag after its blanks
    // keeps its markup and only has its address linked, while the first entry is escaped.
    add_message_boxes(values, {"line\nhttps://a.test/ <x>", "", "  <p>kept https://b.test/</p>"},
                      "");
    add_message_boxes(values, {"second"}, "");
    EXPECT_EQ(
        values["error_message"],
        start +
            "\t<div class=\"msg-warning\">line<br />\n<a href=\"https://a.test/\" "
            "target=\"_blank\">https://a.test/</a> &lt;x&gt;\t</div>\n"
            "\t<div class=\"msg-warning\">  <p>kept <a href=\"https://b.test/\" "
            "target=\"_blank\">https://b.test/</a></p>\t</div>\n"
            "\t<div class=\"msg-warning\">second\t</div>\n" +
            end);

    values.clear();
    add_message_boxes(values, {""}, "");
    // Indexing gives an empty string for an absent key too, so this holds whether or not the call
    // stored one.
    EXPECT_EQ(values["error_message"], "");
}

TEST(HtmlText, LanguageSelectorMarksTheCurrentLanguage) {
    Messages::setLocale("de_DE.UTF-8");
    const std::string selector = language_selector(true);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(selector.rfind("<select name=\"login_locale\" onChange=\"submit()\">\n", 0), 0u);
    EXPECT_NE(selector.find("<option value=\"de_DE\" selected>"), std::string::npos) << selector;
    EXPECT_EQ(occurrences(selector, " selected"), 1);
    // The 13 characters are four blanks and the nine of the closing tag; nothing may follow them,
    // not even a line end.
    EXPECT_EQ(selector.substr(selector.size() - 13), "    </select>");
    EXPECT_EQ(language_selector(false).rfind("<select name=\"login_locale\">\n", 0), 0u);
    Messages::setLocale("en_US.UTF-8");
}

TEST(HtmlText, VersionValue) {
    PageValues values;
    set_version_value(values);
    EXPECT_FALSE(values["dw_version"].empty());
}

}  // namespace
