/*
 * Checks the exact bytes that a plain Reporter writes for a status, a message and an error class,
 * and how it carries awkward text into XML. Some tests go through print_report, which sets the
 * process-wide XML switch for one print and captures standard error; others call putXml on a
 * stream and need no switch. Documents with awkward or varied content also go through xmllint, so
 * that tool must be installed. The last test calls xml_safe_text directly, byte sequence by byte
 * sequence.
 */
#include "installer/reports/Reporter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "common/text/tinybind.h"
#include "installer/options/RunSwitches.h"
#include "common/text/XmlText.h"
#include "tests/installer/reports/ReportTestSupport.h"

// The names of this file are its own when it is compiled merged with others.
namespace reporter_test {
namespace {

// The root element follows on the same line, so the expected documents join the two without a
// separator.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

struct OutcomeCase {
    int status;
    std::string message;
    const char* error_class;
    std::string text;  ///< printed in text mode
    std::string xml;   ///< the status document after the declaration
    std::string err;   ///< standard error in XML mode
};

TEST(ReporterTest, WritesTheOutcomeAsTextOrAsTheStatusDocument) {
    // Status 0 reads as ok, 1 as error and 2 as busy. The 7 is outside these: its status attribute
    // stays empty and its text gets no prefix. Only the rows with status 1 repeat the message on
    // standard error in XML mode.
    const OutcomeCase cases[] = {
        {0, "", "", "\n\n", "<deckwright status=\"ok\" />\n", ""},
        {0, "done", "", "\ndone\n", "<deckwright status=\"ok\" error_message=\"done\" />\n", ""},
        {1, "it broke", "user", "\nERROR: it broke\n",
         "<deckwright status=\"error\" error_message=\"it broke\" error_class=\"user\" />\n",
         "ERROR: it broke\n"},
        // No class without a message, and a message without a class.
        {1, "", "system", "\nERROR: \n", "<deckwright status=\"error\" />\n", "ERROR: \n"},
        {1, "no class", "", "\nERROR: no class\n",
         "<deckwright status=\"error\" error_message=\"no class\" />\n", "ERROR: no class\n"},
        {2, "in use", "", "\nBUSY: in use\n",
         "<deckwright status=\"busy\" error_message=\"in use\" />\n", ""},
        {7, "odd", "", "\nodd\n", "<deckwright status=\"\" error_message=\"odd\" />\n", ""},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Reporter reporter(c.status, c.message, c.error_class);
        const Printed text = print_report(reporter, false);
        EXPECT_EQ(c.text, text.out);
        EXPECT_EQ("", text.err);
        const Printed xml = print_report(reporter, true);
        EXPECT_EQ(kDeclaration + c.xml, xml.out);
        EXPECT_EQ(c.err, xml.err);
        EXPECT_EQ("", xml_problems(xml.out));
    }
}

TEST(ReporterTest, StatusCarriesThePrefixOfTheCommandInterface) {
    // The prefix is shared by the whole process, so it is put back before the check and later
    // tests see the old value.
    const std::string saved = RunSwitches::status_prefix;
    RunSwitches::status_prefix = "query_";
    const Printed xml = print_report(Reporter(0, "", ""), true);
    RunSwitches::status_prefix = saved;
    EXPECT_EQ(std::string(kDeclaration) + "<deckwright status=\"query_ok\" />\n", xml.out);
}

TEST(ReporterTest, ContentIsCopiedAsTheOnlyChildOfTheRoot) {
    // This element lives on the stack and stays with the test, so putXml has to copy it: a TinyXML
    // parent deletes the children linked to it.
    TiXmlElement content("products");
    set_xml_attribute(*add_xml_child(content, "product"), "id", "a");
    std::ostringstream out;
    Reporter(0, "", "").putXml(out, &content);
    EXPECT_EQ(
        std::string(kDeclaration) +
            "<deckwright status=\"ok\"><products><product id=\"a\" /></products></deckwright>\n",
        out.str());
}

TEST(ReporterTest, MarkupAndControlCharactersNeverBreakTheDocument) {
    // "&#x1;" is a character reference that XML refuses: it must stay text.
    const std::string hostile =
        "<b>&amp; \"q\" 'a' \x01\x02\x1b[0m\x7f tab\there \xff\xc3 &#x1; &#x41 end]]>";
    TiXmlElement content("list");
    set_xml_attribute(*add_xml_text_child(content, "name", hostile), "id", hostile);
    std::ostringstream out;
    Reporter(1, hostile, "user").putXml(out, &content);
    EXPECT_EQ("", xml_problems(out.str())) << out.str();

    // xmllint shows only that the document is well-formed; parsing it again shows that the text
    // came through.
    tinybind::Document parsed(tinybind::from_text, out.str());
    // The control characters 01, 02 and 1b are dropped, which leaves the bare [0m, while 7f and
    // the tab stay. The bytes ff and c3 each become one U+FFFD, as c3 has no continuation byte
    // after it.
    const std::string expected =
        "<b>&amp; \"q\" 'a' [0m\x7f tab\there \xEF\xBF\xBD\xEF\xBF\xBD &#x1; &#x41 end]]>";
    EXPECT_EQ(expected, parsed.root()->Attribute("error_message"));
    EXPECT_EQ(expected, parsed.root()->FirstChildElement()->FirstChildElement()->GetText());
}

TEST(XmlSafeTextTest, KeepsWellFormedUtf8AndReplacesTheRest) {
    // Each byte of a bad sequence is replaced by its own U+FFFD: two for the cut-off e2 82, three
    // for the surrogate. The row with the NUL passes its length of 8, since the string would
    // otherwise end at the NUL.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"line\nfeed\r\n", "line\nfeed\r\n"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {std::string("nul\0here", 8), "nulhere"},
        {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xef\xbf\xbe", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFE
        {"cut \xe2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, xml_safe_text(c.in)) << c.in;
}

}  // namespace
}  // namespace reporter_test
