// The command interface: one table of command lines over all commands with
// what each leaves in the options object or the error it ends with, the
// help texts at each detail level and the completion output.

#include "installer/driver/CommandInterface.h"

#include <gtest/gtest.h>

#include <boost/program_options/errors.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/POpen.h"
#include "installer/driver/CommandOptions.h"
#include "installer/options/Options.h"
#include "tests/installer/options/OptionsDigest.h"
#include "tests/installer/options/StoredText.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

// Feeds word lists to CommandInterface::parse and compares what comes out with expected text: a
// digest of the options on success, the error message otherwise. Small helpers build the expected
// messages, and parseInto catches the two kinds of exception and marks which one arrived. Further
// tests render help and completion output from parsed options and compare it with stored files.
// Some switches and the system detector live outside the Options object, so the fixture and the
// tests put them back for whatever runs next.
std::string fails(const std::string& text) { return text + "\n"; }
// The prefix tells a boost::program_options error from the program's own error class, so a row
// fails if the right words come through the wrong exception type.
std::string library(const std::string& text) { return "library: " + text; }

// Conflicts between options are expected as program_options errors, hence the library prefix and
// no line break at the end, unlike the texts built by fails.
template <class... Args>
std::string conflictText(const Args&... args) {
    return library(format_message("err_opt_conflict", args...));
}

// The first argument is the option given, the second the one it cannot go without:
// requiresText("with", "preset") is expected when --with comes without --preset.
template <class... Args>
std::string requiresText(const Args&... args) {
    return library(format_message("err_opt_requires", args...));
}

/// The options read from the words (after the program's name), with
/// whatever the test put in them first.
struct Parsed {
    // A test may fill this before parsing, to see which values the command line replaces and which
    // it leaves.
    Options options;
    std::string error;  ///< the error's message; "library: " before the library's
};

// Puts the program's name in front, builds a C style argument vector and parses it into p.options.
// On success p.error keeps its old value, which is empty for a fresh Parsed; an exception of a
// type not caught here goes on to the test.
void parseInto(Parsed& p, const std::vector<std::string>& words) {
    std::vector<std::string> arguments = words;
    // The insertion has to come before the pointers are taken, since it moves the strings and
    // could leave argv pointing at old storage.
    arguments.insert(arguments.begin(), "deckwright");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    // The closing null follows the convention for argv and is not counted: the argument count
    // passed on is arguments.size(), so {"version"} gives 2.
    argv.push_back(nullptr);
    try {
        CommandInterface::parse(p.options, static_cast<int>(arguments.size()), argv.data());
    } catch (const error& e) {
        p.error = e.message();
    } catch (const boost::program_options::error& e) {
        p.error = library(e.what());
    }
}

// One row of the table. A non-empty error means the parse must fail with exactly that text, and
// the digest is then ignored, which is why such rows leave it empty.
struct Case {
    std::vector<std::string> words;
    std::string digest;
    std::string error;
};

class CommandInterfaceTest : public ::testing::Test {
  protected:
    // The locale is fixed because expected messages are compared word for word. The run switches
    // are cleared because options such as --xml are kept in static variables, which outlive an
    // Options object.
    void SetUp() override {
        Messages::setLocale("en_US");
        resetRunSwitches();
    }
    // Clearing again afterwards keeps a test's static switches from reaching tests outside this
    // fixture.
    void TearDown() override { resetRunSwitches(); }
};

TEST_F(CommandInterfaceTest, CommandLines) {
    // The middle part shared by many install digests. Values such as retries=5 stand before it and
    // the prefix after it, so the rows join their text around it in the digest's order.
    const std::string base = "command=install strict";
    // Long options may be shortened while they stay unambiguous: --dry is read as --dry-run and
    // gives action 9 instead of 10, while --s=x fits seven names and is refused with the full
    // list. The list options --with, --without and --components do not show in the digest, so
    // their values are checked in a test of their own.
    const Case cases[] = {
        {{"version"}, "mode=4 command=version strict", ""},
        {{"version", "--debug"}, "mode=4 command=version strict debug", ""},
        {{"version", "extra"},
         "",
         library("too many positional options have been specified on the command line")},
        {{"version", "--target=/x"}, "", library("unrecognised option '--target=/x'")},
        {{"help"}, "mode=8 command=help strict", ""},
        {{"help", "install", "list"}, "mode=8 command=help selectors=install,list strict", ""},
        {{"help", "install"}, "mode=7 command=help selectors=install strict", ""},
        {{"help", "install", "-v"}, "mode=7 verbose=1 command=help selectors=install strict", ""},
        {{"help", "install", "--verbose=2"},
         "mode=7 verbose=2 command=help selectors=install strict",
         ""},
        {{"help", "install", "--verbose=0"}, "mode=7 command=help selectors=install strict", ""},
        {{"help", "install", "--verbose=-1"},
         "",
         library("the argument ('-1') for option '--verbose' is invalid")},
        {{"help", "no-such-command"}, "mode=7 command=help selectors=no-such-command strict", ""},
        // --help chooses the command's help and stores nothing else.
        {{"install", "--help", "--target=/x", "--components", "a"},
         "mode=7 command=install strict",
         ""},
        {{"install", "--help", "--verbose=2"}, "mode=7 verbose=2 command=install strict", ""},
        {{"list-all"}, "mode=1 action=2 command=list-all strict", ""},
        {{"list-all", "vexon"},
         "",
         library("too many positional options have been specified on the command line")},
        {{"list"}, "mode=1 command=list strict", ""},
        {{"list", "vexon", "12.5.30", "--components", "--options"},
         "mode=1 command=list selectors=vexon,12.5.30 strict showoptions",
         ""},
        {{"list", "--presets", "--components"}, "", conflictText("presets", "components")},
        {{"list", "--presets", "--options"}, "", conflictText("presets", "options")},
        {{"list", "--presets", "--sources"}, "", conflictText("presets", "sources")},
        {{"list", "--sources", "--components"}, "", conflictText("sources", "components")},
        {{"list", "--sources", "--options"}, "", conflictText("sources", "options")},
        {{"install"}, "mode=1 action=10 kind=1 " + base + " prefix=install_", ""},
        {{"install", "--dry-run"}, "mode=1 action=9 kind=1 " + base, ""},
        {{"install", "--dry"}, "mode=1 action=9 kind=1 " + base, ""},
        {{"install", "testing", "--preset", "Full", "--with", "a", "b", "--without", "c"},
         "mode=1 action=10 kind=1 command=install selectors=testing strict prefix=install_",
         ""},
        {{"install", "--preset", "Full", "--components", "a"},
         "",
         conflictText("preset", "components")},
        {{"install", "--with", "a"}, "", requiresText("with", "preset")},
        {{"install", "--without", "a"}, "", requiresText("without", "preset")},
        {{"install", "--s=x"},
         "",
         library("option '--s=x' is ambiguous and matches '--selector', "
                 "'--separate-logs', '--skip-cleanup', "
                 "'--skip-components-check', '--skip-gpg-check', "
                 "'--skip-patch', and '--source'")},
        {{"upgrade"}, "mode=1 kind=3 command=upgrade strict", ""},
        {{"upgrade", "--dry-run", "vexon"},
         "mode=1 kind=3 command=upgrade selectors=vexon strict",
         ""},
        {{"update"}, "mode=1 action=10 kind=2 command=update strict", ""},
        {{"update", "--panel-only", "--dry-run"},
         "mode=1 action=9 kind=2 command=update strict",
         ""},
        {{"add", "--components", "a,b", "c"},
         "mode=1 action=10 kind=4 command=add strict prefix=install_",
         ""},
        {{"add"}, "", library("the option '--components' is required but missing")},
        {{"remove", "panel", "--components", "a", "--dry-run"},
         "mode=1 action=9 kind=4 command=remove selectors=panel strict",
         ""},
        {{"stop"}, "mode=10 command=stop strict", ""},
        {{"stop", "word"}, "mode=10 command=stop selectors=word strict", ""},
        {{"stop", "--terminate"}, "mode=10 command=stop strict terminate", ""},
        {{"frobnicate"}, "", fails(format_message("err_opt_unknown_command", "frobnicate"))},
        // Values of the general groups; numbers are read signed, then checked.
        {{"install", "--tries=5"},
         "mode=1 action=10 kind=1 retries=5 " + base + " prefix=install_",
         ""},
        {{"install", "--tries=0"}, "", fails(format_message("err_retry_arg", "--tries"))},
        {{"install", "--tries=-1"}, "", fails(format_message("err_retry_arg", "--tries"))},
        {{"install", "--tries=abc"},
         "",
         library("the argument ('abc') for option '--tries' is invalid")},
        {{"install", "--verbose=-1"},
         "",
         library("the argument ('-1') for option '--verbose' is invalid")},
        {{"install", "--proxy-host=p.example", "--proxy-port=8080", "--proxy-user=joe",
          "--proxy-password=pw-secret-2"},
         "mode=1 action=10 kind=1 proxyhost=p.example proxyport=8080 proxyuser=joe proxypassword " +
             base + " prefix=install_",
         ""},
        {{"install", "--proxy-port=-1"},
         "",
         fails(format_message("err_param_invalid", "--proxy-port", "-1"))},
        {{"install", "--email=admin@example.com"},
         "mode=1 action=10 kind=1 email=admin@example.com " + base + " prefix=install_",
         ""},
        {{"install", "--email=`reboot`"},
         "",
         fails(format_message("err_param_invalid", "--email", "`reboot`"))},
        {{"update", "--source=http://m.example/v/", "--target=/dl", "--ext-catalog-url=http://e/",
          "--xml", "--debug", "--truncate-log", "--separate-logs", "--skip-components-check",
          "--skip-gpg-check", "--skip-cleanup", "--disable-self-upgrade",
          "--override-os-name=Linux", "--override-os-vendor=Debian", "--override-os-version=12",
          "--override-os-arch=x86_64", "--override-environment=vb"},
         "mode=1 action=10 kind=2 source=http://m.example/v/ target=/dl ext=http://e/ "
         "command=update strict debug truncatelog separatelogs skipcleanup noselfupgrade skipcheck "
         "skipgpg xml osname=Linux osvendor=Debian osversion=12 osarch=x86_64 osenv=vb",
         ""},
        // Retired options only warn.
        {{"install", "--repatch", "--skip-patch", "--ignore-key-errors"},
         "mode=1 action=10 kind=1 " + base + " prefix=install_",
         ""},
    };
    for (const Case& c : cases) {
        // Without this a row would inherit the static switches of the one before; the update row
        // with --xml and the --override-os options would show up in the digest of the install row
        // after it.
        resetRunSwitches();
        Parsed p;
        parseInto(p, c.words);
        std::string shown;
        // Brackets keep word borders visible in a failure message, so "a b" as one word differs
        // from two words.
        for (const std::string& word : c.words) shown += "[" + word + "]";
        EXPECT_EQ(c.error, p.error) << shown;
        // After an error nothing is claimed about the options, which may have been filled in part.
        if (c.error.empty()) {
            EXPECT_EQ(c.digest, optionsDigest(p.options)) << shown;
        }
    }
}

// Values set before the parse stand in for those of an rc file. The command line names only
// --separate-logs, so that switch is added, while the flags, target, retry count and address set
// earlier must survive: an absent switch may not write its own default over them.
TEST_F(CommandInterfaceTest, AbsentSwitchesKeepTheRcFilesValues) {
    Parsed p;
    Options& o = p.options;
    o.debug = o.skipGpgCheck = o.skipCleanup = o.skipComponentsCheck = o.truncateLog = true;
    o.target = "/from/rc";
    o.downloadRetryCount = 7;
    o.notifyEmail = "rc@example.com";
    // This and the vendor below are static, not part of p.options; the fixture's TearDown clears
    // them.
    RunSwitches::xml_output = true;
    Opsys::override_vendor = "FromRc";
    parseInto(p, {"update", "--separate-logs"});
    EXPECT_EQ("", p.error);
    EXPECT_EQ(
        "mode=1 action=10 kind=2 target=/from/rc retries=7 email=rc@example.com command=update "
        "strict debug truncatelog separatelogs skipcleanup skipcheck skipgpg xml osvendor=FromRc",
        optionsDigest(o));
}

TEST_F(CommandInterfaceTest, ListValuesSplitAtCommasAndWords) {
    Parsed p;
    // Three ways to give several values are mixed here: a comma, a following word and a repeated
    // option, which together yield a, b, c, d in that order. The quotes around e,f are part of the
    // argument itself; they keep the comma from splitting it and are gone from the result.
    parseInto(p, {"install", "--preset", "Full", "--with", "a,b", "c", "--with", "d", "--without",
                  "\"e,f\""});
    ASSERT_EQ("", p.error);
    EXPECT_EQ("a|b|c|d|", [&] {
        std::string all;
        for (const std::string& v : CommandInterface::collectListValues(p.options, "with"))
            all += v + "|";
        return all;
    }());
    EXPECT_EQ(std::vector<std::string>{"e,f"},
              CommandInterface::collectListValues(p.options, "without"));
    // An option that was not given yields an empty list rather than an error.
    EXPECT_TRUE(CommandInterface::collectListValues(p.options, "components").empty());
}

// A fixed system makes the help and completion texts the same on whatever machine runs the tests.
Opsys::opsys_rep sampleSystem() { return Opsys::opsys_rep("Linux", "Debian", "12", "x86_64", ""); }

/// The help of the command line's command at a fixed width.
std::string help(const std::vector<std::string>& words) {
    Parsed p;
    parseInto(p, words);
    // EXPECT_EQ is used since ASSERT_EQ cannot stand in a function that returns a value; after a
    // failed parse the help is still printed.
    EXPECT_EQ("", p.error);
    // Line wrapping depends on the width, so the stored texts match only at this one.
    p.options.helpWidth = 80;
    std::ostringstream out;
    CommandInterface::printCommandHelp(p.options, out);
    return out.str();
}

TEST_F(CommandInterfaceTest, HelpTextsAtEachLevel) {
    // The detector is not tied to one Options object, so it stays in force for every help call
    // below until the nullptr at the end takes it out.
    CommandOptions::setSystemDetector(sampleSystem);
    expectStoredText("help_install_0.txt", help({"help", "install"}));
    expectStoredText("help_install_1.txt", help({"help", "install", "-v"}));
    expectStoredText("help_install_2.txt", help({"help", "install", "--verbose=2"}));
    expectStoredText("help_list_1.txt", help({"list", "--help", "-v"}));
    expectStoredText("help_stop_0.txt", help({"help", "stop"}));
    expectStoredText("help_stop_2.txt", help({"stop", "--help", "--verbose=2"}));
    // install --help shows what help install shows.
    EXPECT_EQ(help({"help", "install"}), help({"install", "--help"}));
    CommandOptions::setSystemDetector(nullptr);
}

// Parsing accepts any word after help as a selector, so p.error is empty here. The name is looked
// up only when the help is printed, and that is where the error must come from.
TEST_F(CommandInterfaceTest, TheHelpOfAnUnknownCommandFails) {
    Parsed p;
    parseInto(p, {"help", "frobnicate"});
    ASSERT_EQ("", p.error);
    std::ostringstream out;
    try {
        CommandInterface::printCommandHelp(p.options, out);
        // Without this line a call that returns normally would let the test pass with nothing
        // checked.
        ADD_FAILURE() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(fails(format_message("err_opt_unknown_command", "frobnicate")), e.message());
    }
}

// The commands, and how to start the web wizard, which no command does: the
// service mode with what it is for.
TEST_F(CommandInterfaceTest, TheCommandListThenTheWebWizardsOptions) {
    std::ostringstream out;
    CommandInterface::printCommandsUsage(out);
    // Both sides read the same message catalogue, so this proves the order and the joining line
    // break but not the wording. The loop below looks for the words themselves, including the line
    // break and indentation inside one phrase.
    EXPECT_EQ(Messages().get("usage_commands") + "\n" + Messages().get("usage_web"), out.str());
    for (const char* told : {"--web-interface", "--service-mode",
                             "in the background and\n                         prints the link"})
        EXPECT_NE(std::string::npos, out.str().find(told)) << told << "\n" << out.str();
}

// Each output is checked twice: against its stored text, and by Python's JSON parser, so that a
// stored file that is itself malformed does not pass.
TEST_F(CommandInterfaceTest, CompletionIsJson) {
    CommandOptions::setSystemDetector(sampleSystem);
    const struct {
        std::vector<std::string> words;
        const char* stored;
    } cases[] = {
        {{"help", "install", "--completion"}, "completion_install_0.json"},
        {{"help", "install", "-c", "--verbose=2"}, "completion_install_2.json"},
        {{"help", "stop", "-c", "-v"}, "completion_stop_1.json"},
    };
    for (const auto& c : cases) {
        const std::string json = help(c.words);
        expectStoredText(c.stored, json);
        TempDir dir;
        writeFile(dir.path() + "/completion.json", json);
        std::ostringstream out;
        // json.tool exits with a non-zero status when its input does not parse, so 0 means valid
        // JSON. Its output is collected in out and shown on failure along with the JSON.
        EXPECT_EQ(0, exec_command("python3 -m json.tool " + dir.path() + "/completion.json", false,
                                  false, &out, nullptr))
            << json << out.str();
    }
    const std::string install = help({"help", "install", "--completion"});
    // An option that must be given a value, such as --preset, has flag false, while a bare switch
    // like --dry-run has flag true.
    EXPECT_NE(std::string::npos, install.find("\"--preset\": {\"flag\": false}")) << install;
    EXPECT_NE(std::string::npos, install.find("\"--dry-run\": {\"flag\": true}")) << install;
    const std::string detailed = help({"help", "install", "-c", "--verbose=2"});
    // --verbose can take a value, as in --verbose=2, but also works without one as -v, and it is
    // listed as a flag.
    EXPECT_NE(std::string::npos, detailed.find("\"--verbose\": {\"flag\": true}")) << detailed;
    CommandOptions::setSystemDetector(nullptr);
}

}  // namespace
