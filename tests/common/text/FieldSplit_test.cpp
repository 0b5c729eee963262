#include "common/text/FieldSplit.h"

#include <gtest/gtest.h>

#include <boost/token_functions.hpp>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "tests/support/ThrownError.h"

namespace {

typedef std::vector<std::string> Fields;

std::string show(const Fields& fields) {
    std::string out = "[";
    for (const std::string& f : fields) out += "<" + f + ">";
    return out + "]";
}

TEST(SplitCsvLineTest, Fields) {
    const std::pair<std::string, Fields> cases[] = {
        {"a, b ,,c", {"a", "b", "", "c"}},
        {",a,", {"a"}},
        {"", {}},
        {" , ,", {}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"a\\,b", {"a,b"}},
        {"a\\\\b,\\\"q\\\"", {"a\\b", "\"q\""}},
        {"line\\nbreak", {"line\nbreak"}},
        {"ab\"c,d\"e", {"abc,de"}},
        {" \t spaced \t ,x", {"spaced", "x"}},
        {"one", {"one"}},
        {"a,,,b,,", {"a", "", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(show(c.second), show(splitCsvLine(c.first))) << c.first;
}

TEST(SplitCsvLineTest, BadEscapesAreTheTokenizersErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\\q", "unknown escape sequence"},
        {"a,\\q", "unknown escape sequence"},
        {"\"x\\", "cannot end with escape"},
        {"a\\", "cannot end with escape"},
    };
    for (const auto& c : cases) {
        try {
            splitCsvLine(c.first);
            ADD_FAILURE() << "split: " << c.first;
        } catch (const boost::escaped_list_error& e) {
            EXPECT_STREQ(c.second, e.what()) << c.first;
        }
    }
}

TEST(SplitQuotedValuesTest, Values) {
    const std::pair<std::string, Fields> cases[] = {
        {"one \"two words\"", {"one", "two words"}},
        {"\"a\\\"b\" c", {"a\"b", "c"}},
        {"'x\\y'", {"x\\y"}},
        {"\"abc", {"abc"}},
        {"a \"", {"a", ""}},
        {"a '", {"a", ""}},
        {"   \t ", {}},
        {"", {}},
        {"'' \"\"", {"", ""}},
        {"plain\"quote it's\\", {"plain\"quote", "it's\\"}},
        {"\t'a b'\n\"c'd\"\r", {"a b", "c'd"}},
        {"\"end\\", {"end\\"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(c.second), show(split_quoted_values(c.first))) << c.first;
    }
}

TEST(SplitQuotedValuesTest, QuoteFollowedByTextIsRefused) {
    for (const std::string line : {"'a''b'", "x \"y\"z", "'a'b c"}) {
        try {
            Fields values = split_quoted_values(line);
            ADD_FAILURE() << line << " gave " << show(values);
        } catch (const error& e) {
            EXPECT_EQ(format_message("err_spsepval", line) + "\n", e.message()) << line;
            expectCodes(e, 0, 1, 1, 2);
        }
    }
}

}  // namespace
