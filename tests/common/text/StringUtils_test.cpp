/*
 * Checks small text helpers by tables of inputs and expected results: reading booleans and whole
 * numbers, trimming, lower-casing, cutting at a dot, testing a suffix and formatting messages. The
 * two readers treat bad input differently: to_bool() falls back to false and logs it, while
 * str_to_long() throws an error. The boolean test therefore reads the log file back to see which
 * path was taken.
 */
#include "common/text/StringUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

const char kConverted[] = "has been converted to 'false'";

TEST(ToBoolTest, KnownWordsAndTheLoggedFallback) {
    TempDir dir;
    const std::string log = dir.file("log");
    // Opened before the first conversion: the fallback returns the same false as "no", and only
    // the log tells them apart.
    Log::open(log, true);

    const std::pair<const char*, bool> quiet[] = {
        {"true", true},   {"1", true},  {"yes", true}, {"on", true},   {"", false},
        {"false", false}, {"0", false}, {"no", false}, {"off", false},
    };
    for (const auto& c : quiet) {
        EXPECT_EQ(c.second, to_bool(std::string(c.first))) << c.first;
        EXPECT_EQ(c.second, to_bool(c.first)) << c.first;
    }
    // Has to come before the unknown words below, whose entries stay in the same log.
    EXPECT_EQ(std::string::npos, readFile(log).find(kConverted));

    // Words are compared as they stand: capitals, a leading blank or a number other than 0 and 1
    // lead to the fallback.
    for (const char* text : {"TRUE", "Yes", "2", " on", "y"}) {
        EXPECT_FALSE(to_bool(std::string(text))) << text;
        EXPECT_NE(std::string::npos, readFile(log).find(std::string("Converting to boolean: '") +
                                                        text + "' " + kConverted))
            << text;
    }
    EXPECT_FALSE(to_bool(static_cast<const char*>(nullptr)));
}

// The two extremes take long to be 64 bits wide.
TEST(StrToLongTest, WholeNumbersInRange) {
    const std::pair<const char*, long> cases[] = {
        {"-12", -12},
        {"0", 0},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"9223372036854775807", std::numeric_limits<long>::max()},
        {"-9223372036854775808", std::numeric_limits<long>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, str_to_long(c.first)) << c.first;
}

TEST(StrToLongTest, MalformedAndOverflowingNumbersAreRefused) {
    const std::string expected = Messages().get("err_non_digit") + "\n";
    // Blanks are refused at either end, where strtol would skip leading ones. Numbers one past
    // either limit are refused as well, not cut down to the limit, and with the same message as
    // malformed text.
    for (const char* text :
         {"", "+-5", "12-3", "12a", " 12", "12 ", "-", "+", "1.5", "0x10", "--1",
          "9223372036854775808", "-9223372036854775809", "99999999999999999999"}) {
        try {
            long value = str_to_long(text);
            ADD_FAILURE() << "'" << text << "' read as " << value;
        } catch (const error& e) {
            EXPECT_EQ(expected, e.message()) << text;
            expectCodes(e, 0, 0, 0, 0, text);
        }
    }
}

struct TrimCase {
    std::string text, both, right;
};

// Only the blank, \t, \n, \v, \f and \r are trimmed. A NUL byte is kept like a letter, so "a\0 "
// loses just its last character.
TEST(TrimTest, BothEndsAndRightOnly) {
    const TrimCase cases[] = {
        {"", "", ""},
        {" \t \t", "", ""},
        {" \t\n\v\f\ra b\r\f\v\n\t ", "a b", " \t\n\v\f\ra b"},
        {"x", "x", "x"},
        {"  x", "x", "  x"},
        {std::string("a\0 ", 3), std::string("a\0", 2), std::string("a\0", 2)},
        {"\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0"},  // only C-locale white space
    };
    for (const TrimCase& c : cases) {
        EXPECT_EQ(c.both, trim(c.text)) << "[" << c.text << "]";
        EXPECT_EQ(c.right, trim_right(c.text)) << "[" << c.text << "]";
        // trim_cstring() takes the first NUL for the end, so rows with one inside cannot be
        // compared.
        if (c.text.find('\0') == std::string::npos) {
            // A copy, since the buffer is changed in place.
            std::string buffer = c.text;
            trim_cstring(&buffer[0]);
            EXPECT_STREQ(c.both.c_str(), buffer.c_str()) << "[" << c.text << "]";
        }
    }
    trim_cstring(nullptr);
}

TEST(SmallTextTest, LowerCaseFirstDotAndSuffix) {
    // The characters @, [, ` and { are the ASCII neighbours of A, Z, a and z, and show a range
    // that is off by one. The two bytes above 0x7F must stay as they are.
    std::string text = "AbC-Z\xc3\x84@[`{";
    to_lower(text);
    EXPECT_EQ("abc-z\xc3\x84@[`{", text);

    const std::pair<const char*, const char*> dots[] = {
        {"8.4.2", "8"}, {"12", "12"}, {".x", ""}, {"", ""}, {"a..b", "a"}};
    for (const auto& c : dots) EXPECT_EQ(c.second, before_first_dot(c.first)) << c.first;

    // A suffix longer than the text is simply no match, and letter case counts.
    struct {
        const char *text, *suffix;
        bool expected;
    } suffixes[] = {
        {"a.rpm", ".rpm", true}, {"rpm", ".rpm", false},   {"in-addr.arpa", ".in-addr.arpa", false},
        {"x", "", true},         {"", "", true},           {"", "a", false},
        {".rpm", ".rpm", true},  {"a.RPM", ".rpm", false},
    };
    for (const auto& c : suffixes) {
        EXPECT_EQ(c.expected, ends_with(c.text, c.suffix)) << c.text << " / " << c.suffix;
    }
}

}  // namespace

#include "common/base/FormatMessage.h"

namespace {

// A key without a text in the catalogue keeps its values rather than throwing.
TEST(FormatMessageTest, SurplusValuesAreKeptNotThrown) {
    // Asks the catalogue what it returns for an unknown key. Surplus values then follow that text,
    // each after one blank.
    const std::string text = Messages().get("zz_no_such_key");
    EXPECT_EQ(text + " /a 3", format_message("zz_no_such_key", "/a", 3));
    EXPECT_EQ(text, format_message("zz_no_such_key"));
}

}  // namespace
