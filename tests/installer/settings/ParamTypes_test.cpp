/*
 * Checks the setting types one by one, without a manager or XML: each test builds settings
 * directly for one component, offers them values and looks at the answer, the stored value, the
 * flags and the error text. Most checks are tables, run by expectCases or by a loop, with a new
 * setting for each row so that no row depends on an earlier one. Later tests cover what a setting
 * keeps after a refusal, when nested settings and groups count as answered, which limits are
 * listed, and that an offered password is masked in the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "installer/settings/ParamBool.h"
#include "installer/settings/ParamDomain.h"
#include "installer/settings/ParamEmail.h"
#include "installer/settings/ParamEnum.h"
#include "installer/settings/ParamFloat.h"
#include "installer/settings/ParamGroup.h"
#include "installer/settings/ParamHostname.h"
#include "installer/settings/ParamInteger.h"
#include "installer/settings/ParamPassword.h"
#include "installer/settings/ParamPath.h"
#include "installer/settings/ParamString.h"
#include "installer/settings/ParamUrl.h"
#include "tests/installer/settings/TestComponent.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

struct Case {
    const char* input;
    bool accepted;
    const char* stored;  ///< the value afterwards (null: the input)
};

/// Offers each case to a fresh setting made by make and checks the answer,
/// the stored value and the flags.
template <class Make>
void expectCases(const char* what, Make make, const std::vector<Case>& cases) {
    // A setting is built for each case, so a refused value is checked against a setting that never
    // held one.
    for (const Case& c : cases) {
        ParamPtr param = make();
        EXPECT_EQ(c.accepted, param->setValue(c.input)) << what << " '" << c.input << "'";
        EXPECT_EQ(c.accepted, param->isValid()) << what << " '" << c.input << "'";
        // A refusal must not leave a value behind, so on a fresh setting hasValue gives the same
        // answer as setValue.
        EXPECT_EQ(c.accepted, param->hasValue()) << what << " '" << c.input << "'";
        // The input is kept exactly as typed, whether it was accepted or not.
        EXPECT_EQ(c.input, param->getInput()) << what;
        // For a refused case the expected value is empty and the stored column is not looked at;
        // for an accepted one null stands for "kept unchanged".
        const std::string stored = c.accepted ? (c.stored ? c.stored : c.input) : "";
        EXPECT_EQ(stored, param->getValue()) << what << " '" << c.input << "'";
    }
}

class ParamTypes : public ::testing::Test {
  protected:
    // The error texts are compared word for word in English, so the locale has to be fixed first.
    void SetUp() override { Messages::setLocale("en_US.UTF-8"); }
    std::shared_ptr<TestComponent> component = makeComponent();
};

TEST_F(ParamTypes, BooleanEnumIntegerFloat) {
    // Case does not matter, and every accepted spelling is stored as true or false. Branches can
    // therefore rely on the key "true" whatever was typed: "YES" opens the same branch as "y".
    expectCases("boolean", [&] { return std::make_shared<ParamBool>(component, "b"); },
                {{"YES", true, "true"},
                 {"y", true, "true"},
                 {"True", true, "true"},
                 {"no", true, "false"},
                 {"N", true, "false"},
                 {"FALSE", true, "false"},
                 {"1", false, nullptr},
                 {"on", false, nullptr},
                 {"", false, nullptr}});
    // The value must equal a choice id exactly, so "A" is refused although it is the display name
    // of a.
    expectCases("enum",
                [&] {
                    auto param = std::make_shared<ParamEnum>(component, "e");
                    param->setChoices({{"a", "A"}, {"b", "B"}});
                    return param;
                },
                {{"a", true, nullptr},
                 {"b", true, nullptr},
                 {"A", false, nullptr},
                 {"c", false, nullptr},
                 {"", false, nullptr}});
    // The whole text must be a decimal number with at most one sign, and an accepted one is stored
    // as typed: "+7" keeps its plus. The last case has only digits but is too large to be held,
    // and must be refused, not cut to the largest integer.
    expectCases("integer", [&] { return std::make_shared<ParamInteger>(component, "i", "", ""); },
                {{"5", true, nullptr},
                 {"-12", true, nullptr},
                 {"+7", true, nullptr},
                 {"", false, nullptr},
                 {"+-", false, nullptr},
                 {"1-2", false, nullptr},
                 {"12a", false, nullptr},
                 {" 5", false, nullptr},
                 {"5 ", false, nullptr},
                 {"0x10", false, nullptr},
                 {"99999999999999999999999", false, nullptr}});
    // Both bounds belong to the range: 1 and 10 pass, while 0 and 11 do not.
    expectCases("integer 1..10",
                [&] { return std::make_shared<ParamInteger>(component, "i", "1", "10"); },
                {{"1", true, nullptr},
                 {"10", true, nullptr},
                 {"0", false, nullptr},
                 {"11", false, nullptr}});
    // A bound that cannot be read makes the check fail. It is not treated as an absent bound, so 5
    // is refused.
    expectCases("integer, broken bound",
                [&] { return std::make_shared<ParamInteger>(component, "i", "x", ""); },
                {{"5", false, nullptr}});
    // Exponents and a missing leading zero are accepted: .5e1 is 5 and lies within 1 to 10. Text
    // left over after the number is refused, even a single line break, and so is 1e999, which is
    // beyond the range of a double.
    expectCases("float 1..10",
                [&] { return std::make_shared<ParamFloat>(component, "f", "1", "10"); },
                {{"10", true, nullptr},
                 {"1.0", true, nullptr},
                 {"5e0", true, nullptr},
                 {".5e1", true, nullptr},
                 {"10.5", false, nullptr},
                 {"0.99", false, nullptr},
                 {"5abc", false, nullptr},
                 {"abc5", false, nullptr},
                 {"", false, nullptr},
                 {"1e999", false, nullptr},
                 {"5\n", false, nullptr}});
    // The C library's number parser reads "nan" and "inf" as numbers, so they have to be refused
    // separately. No bound is declared here that could catch them.
    expectCases("float", [&] { return std::make_shared<ParamFloat>(component, "f", "", ""); },
                {{"-3.5", true, nullptr},
                 {"abc5", false, nullptr},
                 {"nan", false, nullptr},
                 {"inf", false, nullptr}});
    // The value 2.0000001 rounds to 2 in single precision and would pass, so the comparison needs
    // a double. The bound 0.1 has no exact binary form, yet the text "0.1" must still equal it.
    expectCases("float between 0.1 and 2",
                [&] { return std::make_shared<ParamFloat>(component, "f", "0.1", "2"); },
                {{"2", true, nullptr},
                 {"2.0000001", false, nullptr},
                 {"0.1", true, nullptr},
                 {"0.09999999", false, nullptr},
                 {"1e300", false, nullptr}});
}

TEST_F(ParamTypes, StringAndPassword) {
    // With no shortest length the empty string is a real value: it is accepted and hasValue
    // becomes true. The types tested above refuse it.
    expectCases("string max 3",
                [&] { return std::make_shared<ParamString>(component, "s", "", "3", ""); },
                {{"abc", true, nullptr}, {"abcd", false, nullptr}, {"", true, nullptr}});
    expectCases("string 2..3",
                [&] { return std::make_shared<ParamString>(component, "s", "2", "3", ""); },
                {{"ab", true, nullptr},
                 {"abc", true, nullptr},
                 {"a", false, nullptr},
                 {"abcd", false, nullptr}});
    // An unreadable shortest length refuses everything offered here, even the empty string.
    expectCases("string min x",
                [&] { return std::make_shared<ParamString>(component, "s", "x", "", ""); },
                {{"abc", false, nullptr}, {"", false, nullptr}});
    // The anchors must stand for the ends of the whole value. If they also matched at line breaks,
    // "ab\ncd" would pass because each of its lines fits.
    expectCases("string pattern",
                [&] { return std::make_shared<ParamString>(component, "s", "", "", "^\\w+$"); },
                {{"ab_1", true, nullptr}, {"a b", false, nullptr}, {"ab\ncd", false, nullptr}});
    // The pattern is searched for within the value, so one digit anywhere is enough: "ab1" passes.
    // A declaration that means the whole value has to write the anchors itself.
    expectCases("string unanchored pattern",
                [&] { return std::make_shared<ParamString>(component, "s", "", "", "\\d"); },
                {{"ab1", true, nullptr}, {"abc", false, nullptr}});
    // A pattern that does not compile refuses the value; it does not switch the check off.
    expectCases("string broken pattern",
                [&] { return std::make_shared<ParamString>(component, "s", "", "", "(("); },
                {{"abc", false, nullptr}});

    // One row gives the three declared limits, the password offered and the reason expected after
    // it.
    struct Detail {
        const char* min;
        const char* max;
        const char* pattern;
        const char* input;
        const char* detail;  ///< null: accepted
    };
    // Passwords have their own wording for each reason. The last rows show that both lengths are
    // inclusive: with 3 and 8 declared, "abc" and "abcdefgh" are accepted.
    const Detail details[] = {
        {"8", "", "", "short",
         "The specified password is too short. The password should be at "
         "least 8 characters long."},
        {"-1", "", "", "a-very-long-password",
         "The specified password is too short. The password should be at least -1 characters "
         "long."},
        {"", "4", "", "12345",
         "The specified password is too long. The password should be no longer than 4 characters."},
        {"", "", "^[a-z]+$", "abc1", "The specified password contains unsupported symbols."},
        {"", "", "((", "abc",
         "The specified password could not be validated for an unknown reason."},
        {"y", "", "", "abc",
         "The specified password could not be validated for an unknown reason."},
        {"3", "8", "^[a-z]+$", "secret", nullptr},
        {"3", "8", "^[a-z]+$", "abc", nullptr},
        {"3", "8", "^[a-z]+$", "abcdefgh", nullptr},
    };
    for (const Detail& d : details) {
        auto param = std::make_shared<ParamPassword>(component, "p", d.min, d.max, d.pattern);
        // The third text is the setting's own error message, which the reason is appended to.
        param->setTexts("Password", "", "Bad password");
        EXPECT_EQ(d.detail == nullptr, param->setValue(d.input)) << d.input;
        // After a refusal the declared message and the reason are joined by " - ". After an
        // accepted value the declared message is returned alone, so a message that is not empty
        // does not mean that the value was refused.
        EXPECT_EQ(d.detail ? std::string("Bad password - ") + d.detail : "Bad password",
                  param->getErrorMessage())
            << d.input;
    }
}

TEST_F(ParamTypes, PathChecksAndStorage) {
    TempDir dir;
    // A regular file is needed to show that an existing path which is not a directory is refused.
    const std::string file = dir.write("plain", "x");
    ::mkdir(dir.file("srv").c_str(), 0755);
    // The fields input and stored are plain pointers, so the strings file and missing must live as
    // long as the table that points into them.
    struct PathCase {
        const char* input;
        bool must_exist;
        const char* detail;  ///< null: accepted
        const char* stored;
    };
    const std::string missing = dir.file("missing");
    // Whether the path exists matters only when must_exist is set: missing is refused with true
    // and accepted with false. A regular file is refused even with false. Trailing slashes are
    // removed from an accepted path, so "/opt/data//" is stored as "/opt/data", and a ".." part is
    // refused, not resolved.
    const PathCase cases[] = {
        {"/", false,
         "The specified path contains unsupported characters. Only Latin alphabet "
         "characters are supported.",
         nullptr},
        {"relative/dir", false, "The specified path is not full. Please specify a full path.",
         nullptr},
        {"//server", false, "The specified path is not full. Please specify a full path.", nullptr},
        {file.c_str(), false, "The specified path is not a directory.", nullptr},
        {"/opt/d\xc3\xa9j\xc3\xa0", false,
         "The specified path contains unsupported characters. "
         "Only Latin alphabet characters are supported.",
         nullptr},
        {"/srv/example.com", false, nullptr, "/srv/example.com"},
        {"/opt/data//", false, nullptr, "/opt/data"},
        {"/opt/../etc", false, "The specified path is not valid.", nullptr},
        {"/opt/..", false, "The specified path is not valid.", nullptr},
        {"/opt/x\ny", false,
         "The specified path contains unsupported characters. Only Latin "
         "alphabet characters are supported.",
         nullptr},
        {missing.c_str(), true, "The specified path does not exist.", nullptr},
        {missing.c_str(), false, nullptr, missing.c_str()},
    };
    for (const PathCase& c : cases) {
        auto param = std::make_shared<ParamPath>(component, "d", c.must_exist);
        param->setTexts("Dir", "", "Bad path");
        EXPECT_EQ(c.detail == nullptr, param->setValue(c.input)) << c.input;
        EXPECT_EQ(c.detail ? std::string("Bad path - ") + c.detail : "Bad path",
                  param->getErrorMessage())
            << c.input;
        // Rows with a refused path have a null here, and comparing a std::string with a null
        // pointer is undefined, so the check is skipped for them.
        if (c.stored) {
            EXPECT_EQ(c.stored, param->getValue());
        }
    }
    // A NUL byte inside the path.
    auto param = std::make_shared<ParamPath>(component, "d", false);
    // The length of 8 is required: without it the string would end at the NUL and the setting
    // would be offered the valid path "/opt/a".
    EXPECT_FALSE(param->setValue(std::string("/opt/a\0b", 8)));
}

TEST_F(ParamTypes, AddressesAndNames) {
    expectCases("url", [&] { return std::make_shared<ParamUrl>(component, "u"); },
                {{"ftp://host/", true, nullptr},
                 {"https://h/x?y", true, nullptr},
                 {"ftp://host", false, nullptr},
                 {"see ftp://host/", false, nullptr},
                 {"http://h/\nevil", false, nullptr}});
    // There must be exactly one @ with text on both sides. The case with a line break has two
    // addresses run together and must not pass on the strength of its first line.
    expectCases("email", [&] { return std::make_shared<ParamEmail>(component, "m"); },
                {{"admin@example.com", true, nullptr},
                 {"a@@b", false, nullptr},
                 {"a@b@c", false, nullptr},
                 {"@b", false, nullptr},
                 {"a@", false, nullptr},
                 {"a@b\nc@d", false, nullptr}});
    // This name is 254 bytes long, below the limit of the whole name, so its refusal comes from
    // the first label, which is longer than 63. The next string goes over that limit by just one.
    const std::string long_name = std::string(250, 'a') + ".com";
    const std::string label64 = std::string(64, 'a') + ".com";
    // Names of 255 and 256 bytes made of labels the pattern takes.
    const std::string labels =
        std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + ".";
    // The sum is 59 + 1 for the first label and its dot, 3 * 64 = 192 for the middle labels, and 3
    // for "com": 255. With one more d the name has 256 bytes and is refused, although each label
    // is still within its limit.
    const std::string name255 = std::string(59, 'd') + "." + labels + "com";
    const std::string name256 = std::string(60, 'd') + "." + labels + "com";
    // At least two labels are needed, and a hyphen may not begin or end one. Four numbers are an
    // address and not a domain, and the endings in-addr.arpa and rev are refused as well.
    expectCases("domain", [&] { return std::make_shared<ParamDomain>(component, "d"); },
                {{"abc.test.com", true, nullptr},
                 {"a1.example.org", true, nullptr},
                 {"example", false, nullptr},
                 {"a-.example.com", false, nullptr},
                 {"-a.example.com", false, nullptr},
                 {"1.2.3.4", false, nullptr},
                 {"x.in-addr.arpa", false, nullptr},
                 {"localhost.rev", false, nullptr},
                 {long_name.c_str(), false, nullptr},
                 {label64.c_str(), false, nullptr},
                 {name255.c_str(), true, nullptr},
                 {name256.c_str(), false, nullptr},
                 {"evil\nexample.com", false, nullptr}});
    expectCases("host", [&] { return std::make_shared<ParamHostname>(component, "h"); },
                {{"10.0.0.1", true, nullptr},
                 {"mail.example.com", true, nullptr},
                 {"localhost", false, nullptr},
                 {"999.1.1.1", false, nullptr},
                 {"1.2.3", false, nullptr},
                 {"x 1.2.3.4 y", false, nullptr},
                 {"1.2.3.4.5", false, nullptr}});
}

// A refused value says why in the catalogue's words: the type the value must
// have, the bound or length it broke, the pattern it missed; the setting's
// own error message, when it declares one, comes first. An accepted value
// clears the reason of an earlier refusal.
TEST_F(ParamTypes, EveryRefusalSaysWhy) {
    // The choices have ids and display names that differ, so the expected text shows which of them
    // is listed: the ids, "en, de".
    auto choices = [&] {
        auto param = std::make_shared<ParamEnum>(component, "e");
        param->setChoices({{"en", "English"}, {"de", "German"}});
        return param;
    };
    // The same sentence serves an unreadable bound and a broken pattern, where the fault is in the
    // declaration and no other input would help.
    const char kDeclaredWrongly[] =
        "The value could not be checked because the setting is declared wrongly in the product "
        "catalogue.";
    // The table stores a maker and not a setting, because each row is run twice and each run needs
    // a setting without history.
    const struct {
        std::function<ParamPtr()> make;
        const char* input;
        std::string reason;
    } cases[] = {
        {[&] { return std::make_shared<ParamBool>(component, "b"); }, "maybe",
         "The value must be one of: yes, no."},
        {choices, "fr", "The value must be one of: en, de."},
        {[&] { return std::make_shared<ParamInteger>(component, "i", "1024", "65535"); }, "80x",
         "The value must be a whole number."},
        {[&] { return std::make_shared<ParamInteger>(component, "i", "1024", "65535"); }, "80",
         "The value must be at least 1024."},
        {[&] { return std::make_shared<ParamInteger>(component, "i", "1024", "65535"); }, "70000",
         "The value must be at most 65535."},
        {[&] { return std::make_shared<ParamInteger>(component, "i", "x", ""); }, "5",
         kDeclaredWrongly},
        {[&] { return std::make_shared<ParamFloat>(component, "f", "0.5", "2"); }, "abc",
         "The value must be a number."},
        {[&] { return std::make_shared<ParamFloat>(component, "f", "0.5", "2"); }, "0.1",
         "The value must be at least 0.5."},
        {[&] { return std::make_shared<ParamFloat>(component, "f", "0.5", "2"); }, "2.5",
         "The value must be at most 2."},
        {[&] { return std::make_shared<ParamFloat>(component, "f", "", "two"); }, "1",
         kDeclaredWrongly},
        {[&] { return std::make_shared<ParamString>(component, "s", "2", "3", "^[a-z]+$"); }, "a",
         "The value must be at least 2 characters long."},
        {[&] { return std::make_shared<ParamString>(component, "s", "2", "3", "^[a-z]+$"); },
         "abcd", "The value must be no longer than 3 characters."},
        {[&] { return std::make_shared<ParamString>(component, "s", "2", "3", "^[a-z]+$"); }, "a1",
         "The value does not match the pattern ^[a-z]+$."},
        {[&] { return std::make_shared<ParamString>(component, "s", "", "", "(("); }, "abc",
         kDeclaredWrongly},
        {[&] { return std::make_shared<ParamUrl>(component, "u"); }, "ftp://host",
         "The value must be a URL, for example https://www.example.com/."},
        {[&] { return std::make_shared<ParamEmail>(component, "m"); }, "a@@b",
         "The value must be an e-mail address, for example admin@example.com."},
        {[&] { return std::make_shared<ParamDomain>(component, "d"); }, "bad_domain!!",
         "The value must be a domain name of at least two parts separated by dots, each made of "
         "Latin letters, digits and hyphens, for example example.com."},
        {[&] { return std::make_shared<ParamHostname>(component, "h"); }, "999.1.1.1",
         "The value must be a host name or an IPv4 address, for example panel.example.com or "
         "192.0.2.10."},
    };
    for (const auto& c : cases) {
        // With no declared message the reason stands alone, without a leading " - "; with one, the
        // message comes first.
        for (const char* declared : {"", "Bad value"}) {
            ParamPtr param = c.make();
            param->setTexts("Name", "", declared);
            EXPECT_FALSE(param->setValue(c.input)) << c.input;
            // The test looks at the first character, which is the terminating zero when no message
            // is declared.
            EXPECT_EQ(*declared ? std::string(declared) + " - " + c.reason : c.reason,
                      param->getErrorMessage())
                << param->getTypeName() << " '" << c.input << "'";
        }
    }
    // No message is declared for this setting, so any text left after the accepted 8080 could only
    // be the old reason from 80.
    auto port = std::make_shared<ParamInteger>(component, "port", "1024", "");
    ASSERT_FALSE(port->setValue("80"));
    ASSERT_TRUE(port->setValue("8080"));
    EXPECT_EQ("", port->getErrorMessage()) << "an accepted value has no reason";
}

TEST_F(ParamTypes, ValueFlagsAndReadOnly) {
    auto param = std::make_shared<ParamInteger>(component, "port", "", "");
    param->setTexts("Port", "", "Bad port");
    // A setting that was never offered a value is not defined but is still valid: isValid turns
    // false only through a refusal.
    EXPECT_FALSE(param->isDefined());
    EXPECT_TRUE(param->isValid());
    EXPECT_EQ("", param->getValueOrDefault());
    // The declared message is returned even before anything was refused, so callers have to ask
    // isValid to learn whether there is an error.
    EXPECT_EQ("Bad port", param->getErrorMessage());
    // Asking for a default that was not declared throws, while getValueOrDefault just above
    // returns an empty string for the same setting.
    expectCodes(thrownError([&] { param->getDefault(); }), 3, 1, 1, 3, "no default");
    param->setDefault("8443");
    EXPECT_EQ("8443", param->getValueOrDefault());

    ASSERT_TRUE(param->setValue("80"));
    // A refused value replaces the input but not the value: 80 stays in force while 80a is kept as
    // the text typed. The setting is then invalid and still defined.
    EXPECT_FALSE(param->setValue("80a"));
    EXPECT_EQ("80", param->getValue());
    EXPECT_EQ("80a", param->getInput());
    EXPECT_FALSE(param->isValid());
    EXPECT_TRUE(param->isDefined());

    // The mode is changed on the component after the setting was built, so the setting must ask
    // its owner each time and not remember the answer.
    component->mode = ParamOwner::UP_TO_DATE;
    EXPECT_TRUE(param->is_readonly());
    // Writing to a read-only setting throws and does not return false. It has to happen before
    // anything is changed, as the checks below show: the input is still 80a and not 90.
    const error e = thrownError([&] { param->setValue("90"); });
    expectCodes(e, 3, 1, 1, 2, "read-only");
    EXPECT_EQ("80", param->getValue());
    EXPECT_EQ("80a", param->getInput());
    EXPECT_FALSE(param->isValid());
}

TEST_F(ParamTypes, CompletenessOfNestedSettingsAndGroups) {
    auto use_ssl = std::make_shared<ParamBool>(component, "use_ssl");
    auto port = std::make_shared<ParamInteger>(component, "port", "", "");
    // The child belongs to the value "true" and counts only while that value is set.
    use_ssl->addToBranch("true", port);
    EXPECT_FALSE(use_ssl->isDefined());
    ASSERT_TRUE(use_ssl->setValue("true"));
    EXPECT_FALSE(use_ssl->isDefined()) << "its child in branch true has no value";
    // With "false" the port no longer matters, so the setting is answered although port still has
    // no value.
    ASSERT_TRUE(use_ssl->setValue("false"));
    EXPECT_TRUE(use_ssl->isDefined()) << "no branch false";

    auto group = std::make_shared<ParamGroup>(component, "Mail");
    auto host = std::make_shared<ParamHostname>(component, "host");
    // A group has a single branch with the empty key, since it has no value to choose between
    // branches.
    group->addToBranch("", host);
    auto mode = std::make_shared<ParamEnum>(component, "mode");
    mode->setChoices({{"a", "A"}, {"b", "B"}});
    // This makes three levels: mode holds the group under b, and the group holds host. An
    // unanswered host must show through both of the levels above it.
    mode->addToBranch("b", group);
    ASSERT_TRUE(mode->setValue("b"));
    EXPECT_FALSE(group->isDefined());
    EXPECT_FALSE(mode->isDefined());
    // Only host is changed here, yet the group and mode become answered too, so completeness is
    // worked out from the children when asked.
    ASSERT_TRUE(host->setValue("mail.example.com"));
    EXPECT_TRUE(group->isDefined()) << "a group is answered when all its children are";
    EXPECT_TRUE(mode->isDefined());
    EXPECT_TRUE(std::make_shared<ParamGroup>(component, "")->isDefined()) << "empty group";
    // No branch was added for "c", and asking for it throws instead of returning an empty one.
    expectCodes(thrownError([&] { mode->getBranch("c"); }), 3, 1, 1, 3, "no such branch");
}

// What a listing of the settings shows of each check: the limits in the
// order the checks apply them.
TEST_F(ParamTypes, LimitsListEveryDeclaredCheck) {
    // Only declared limits are listed, as pairs of attribute name and declared text. An empty
    // argument means "not declared" and gives no entry, so three empty ones give an empty list.
    const struct {
        const char* what;
        ParamPtr param;
        Param::Limits limits;
    } rows[] = {
        {"string with every limit",
         std::make_shared<ParamString>(component, "s", "2", "8", "^[a-z]+$"),
         {{"min-length", "2"}, {"max-length", "8"}, {"regex", "^[a-z]+$"}}},
        {"string with a longest length only",
         std::make_shared<ParamString>(component, "s", "", "8", ""),
         {{"max-length", "8"}}},
        {"string without limits", std::make_shared<ParamString>(component, "s", "", "", ""), {}},
    };
    for (const auto& row : rows) EXPECT_EQ(row.limits, row.param->getLimits()) << row.what;
}

// A secret typed into a setting stays out of the log from then on, whether
// the setting takes it or refuses it.
TEST_F(ParamTypes, ASecretOfferedToASettingIsMaskedInTheLog) {
    // The directory is declared before the log so that it is destroyed after it, when the log no
    // longer uses the file.
    TempDir dir;
    TestLog log(dir.file("test.log"));
    // The longest length below is 20: the first value has 18 characters and is taken, the second
    // has 31 and is refused.
    const struct {
        const char* value;
        bool accepted;
    } rows[] = {{"Typed-Secret-Taken", true}, {"Typed-Secret-Refused-For-Length", false}};
    for (const auto& row : rows) {
        auto param = std::make_shared<ParamPassword>(component, "pw", "", "20", "");
        // Offering the value is what makes it known as a secret, so this has to come before the
        // line that logs it.
        EXPECT_EQ(row.accepted, param->setValue(row.value)) << row.value;
        Log(Log::ERROR) << "the form held " << row.value;
    }
    const std::string text = log.text();
    // This shows that the lines did reach the log. On an empty log the search for the secrets
    // would find nothing and the test would pass without proving anything.
    EXPECT_NE(std::string::npos, text.find("the form held ")) << text;
    // The log is searched for both values after both rows have run, so masking the second secret
    // must not end the masking of the first.
    for (const auto& row : rows) EXPECT_EQ(std::string::npos, text.find(row.value)) << text;
}

}  // namespace
