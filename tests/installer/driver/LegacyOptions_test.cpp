// The legacy long options: one table of command lines with what each leaves
// in the options object, or the error it ends with.

#include "installer/driver/LegacyOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "installer/options/Options.h"
#include "tests/installer/options/OptionsDigest.h"
#include "tests/installer/options/StoredText.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace legacy_options_test {
namespace {

// The parser's messages are expected to end in a newline that the catalogue text lacks, so it is
// added here: "x" becomes "x\n". Without it every refused row would differ by that one character.
std::string line(const std::string& text) { return text + "\n"; }

// Builds the expected error from the message key and its arguments, through the same formatter
// that fills the catalogue texts. A reworded catalogue entry therefore doesn't break the rows; a
// different key or argument does.
template <class... Args>
std::string fails(const char* key, const Args&... args) {
    return line(format_message(key, args...));
}

// The order of the two names matters: first the option that is refused, then the one before it on
// the line that it clashes with. The names are the long ones without dashes, even when the short
// form was typed: "-h -v" expects conflict("version", "help").
std::string conflict(const std::string& option, const std::string& earlier) {
    return fails("err_cmd_override", option, earlier);
}

// The caller ends each word with its own newline, and line() adds one more. The words "one" and
// "two" are passed as "one\ntwo\n", so the expected message ends in two newlines.
std::string wordsLeft(const std::string& words) {
    // The words are appended to the text rather than filled into it, so whatever they contain is
    // taken literally.
    return line(Messages().get("err_unkn_arg") + words);
}

/// The environment variables the parser reads or writes, unset for a test.
class ParserEnvironment {
  public:
    // The members are constructed before the body runs, so both variables are already unset when
    // the run switches are reset. Declare this object before anything in a test that sets one of
    // these variables, as a later one would be unset again.
    ParserEnvironment()
        : secret_("WEB_SECRET", nullptr), page_("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", nullptr) {
        resetRunSwitches();
    }
    // Resetting at the end as well as at the start keeps the switches of one command line from
    // reaching the next test, even one that doesn't use this class.
    ~ParserEnvironment() { resetRunSwitches(); }

  private:
    ScopedVariable secret_, page_;
};

/// Parses the words (after the program's name) into a fresh object; the
/// object's digest, or the error's message.
std::string parse(const std::vector<std::string>& words, std::string* digest) {
    // A copy, because the parser takes pointers to writable characters and the caller's words are
    // const.
    std::vector<std::string> arguments = words;
    // The program's name has to go in before any pointer is taken: inserting at the front moves
    // the strings and can reallocate the vector, which would leave earlier pointers dangling.
    arguments.insert(arguments.begin(), "deckwright");
    std::vector<char*> argv;
    // The loop variable must be a reference, since a pointer into a copy would dangle after each
    // turn. For an empty word, &argument[0] still points at the terminating NUL.
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    // The array ends with a null pointer as main's does, but the count passed on leaves it out:
    // for the single word "--debug" the count is 2 and the array has 3 entries.
    argv.push_back(nullptr);
    Options o;
    try {
        LegacyOptions::parse(o, static_cast<int>(arguments.size()), argv.data());
    } catch (const error& e) {
        // On this path the digest is left as the caller passed it, so it says nothing about what
        // was set before the error was thrown.
        return e.message();
    }
    *digest = optionsDigest(o);
    // An empty message stands for acceptance, which is why a row with an empty error is one that
    // must parse.
    return std::string();
}

// An empty error marks an accepted line, and then the digest is compared. When an error is given,
// the digest isn't looked at, so those rows leave it empty.
struct Case {
    std::vector<std::string> words;
    // Fields still at their defaults are left out, so "--without-ssl --with-ssl" expects an empty
    // digest. In "products=:listed +a;panel:listed +b" a semicolon parts the products and the name
    // stands before the colon; it is empty for options read before any product was selected.
    std::string digest;  ///< what is set, when the line is accepted
    std::string error;   ///< the error's message, when it is refused
};

// Some rows are pairs that differ in one detail. "--show-comp" fits one option and is accepted,
// while "--show" fits several and is refused. Everything installed and then removed is a conflict,
// but not when "--select-product-id=panel" stands between them, as the two changes then belong to
// different products. The retry count 18446744073709551615 is the largest unsigned 64-bit number,
// the value "-1" would wrap to; both are refused.
TEST(LegacyOptions, CommandLines) {
    // Must come before the table: the expected errors are formatted while the array is
    // initialised, so they take the language set at that moment.
    Messages::setLocale("en_US");
    const Case cases[] = {
        // Nothing: the console wizard with nothing set.
        {{}, "", ""},
        // Values as the next word, after "=", and abbreviated names.
        {{"--source", "http://mirror.example.com/vexon/"},
         "source=http://mirror.example.com/vexon/",
         ""},
        {{"--target=/var/dl"}, "target=/var/dl", ""},
        {{"--tar=/var/dl"}, "target=/var/dl", ""},
        {{"--show-comp"}, "mode=1 action=7", ""},
        {{"--show"}, "", fails("err_unkn_option")},
        {{"--no-such-option"}, "", fails("err_unkn_option")},
        {{"-x"}, "", fails("err_unkn_option")},
        // Missing and extra values.
        {{"--target"}, "", fails("err_unkn_option")},
        {{"--debug=yes"}, "", fails("err_unkn_option")},
        {{"--debug", "yes"}, "", wordsLeft("yes\n")},
        // Words anywhere are moved behind the options, then refused; "--"
        // ends the options.
        {{"stray", "--debug"}, "", wordsLeft("stray\n")},
        {{"one", "--debug", "two"}, "", wordsLeft("one\ntwo\n")},
        {{"--debug", "--", "--target=/x"}, "", wordsLeft("--target=/x\n")},
        // Retired options warn and consume their value.
        {{"--no-space-check", "--install-system-only"}, "", ""},
        {{"--mirror-os", "centos", "--debug"}, "debug", ""},
        {{"--source-type=http", "--add-source=x"}, "", ""},
        {{"--disable-vexon-sys-updates"}, "", ""},
        // Download and proxy values.
        {{"--download-retry-count=+5"}, "retries=5", ""},
        {{"--download-retry-count", "7"}, "retries=7", ""},
        {{"--download-retry-count=0"}, "", fails("err_retry_arg", "--download-retry-count")},
        {{"--download-retry-count=-1"}, "", fails("err_retry_arg", "--download-retry-count")},
        {{"--download-retry-count=-5"}, "", fails("err_retry_arg", "--download-retry-count")},
        {{"--download-retry-count=3x"}, "", fails("err_retry_arg", "--download-retry-count")},
        {{"--download-retry-count=18446744073709551615"},
         "",
         fails("err_retry_arg", "--download-retry-count")},
        {{"--proxy-host=proxy.example", "--proxy-port=8080", "--proxy-user=joe",
          "--proxy-password=pw-secret-1"},
         "proxyhost=proxy.example proxyport=8080 proxyuser=joe proxypassword",
         ""},
        {{"--proxy-port=abc"}, "", fails("err_param_invalid", "--proxy-port", "abc")},
        {{"--proxy-port=-1"}, "", fails("err_param_invalid", "--proxy-port", "-1")},
        {{"--ext-catalog-url=https://ext.example/"}, "ext=https://ext.example/", ""},
        // Modes, and their conflicts.
        {{"-h"}, "mode=8", ""},
        {{"--usage"}, "mode=8", ""},
        {{"--help"}, "mode=8", ""},
        {{"--help-options"}, "mode=6", ""},
        {{"-v"}, "mode=4", ""},
        {{"--version"}, "mode=4", ""},
        {{"--print-version-of-this-binary"}, "mode=5", ""},
        {{"-h", "-v"}, "", conflict("version", "help")},
        {{"--query-status"}, "mode=9 prefix=query_", ""},
        {{"--query-status", "--xml"}, "mode=9 xml prefix=query_", ""},
        {{"--web-interface", "--console-interface"},
         "",
         conflict("console-interface", "web-interface")},
        {{"--console-interface", "--web-interface"}, "mode=2", ""},
        {{"--set-user-interaction-mode=webUI"}, "mode=2 interaction", ""},
        {{"--set-user-interaction-mode=textUI"}, "interaction", ""},
        {{"--set-user-interaction-mode=voice"},
         "",
         line("Invalid argument for option --set-user-interaction-mode=voice")},
        {{"--service-mode"}, "mode=3", ""},
        {{"--service-mode=update"}, "mode=3 page=update_components", ""},
        {{"--service-mode=components"}, "mode=3 page=components", ""},
        {{"--service-mode=other"}, "mode=3", ""},
        {{"--service-mode", "update"}, "", wordsLeft("update\n")},
        // Actions: reports, their selections, and a change with the package
        // listing as a dry run.
        {{"--check-updates"}, "mode=1 action=1 releases=vexon/current", ""},
        {{"--show-all-releases"}, "mode=1 action=2 releases=vexon/current", ""},
        {{"--show-os-list"}, "mode=1 action=3", ""},
        {{"--select-product-id=panel", "--show-releases"},
         "mode=1 action=4 releases=panel/current",
         ""},
        {{"--show-installation-types"}, "mode=1 action=6", ""},
        {{"--show-components", "--show-options"}, "mode=1 action=7 showoptions", ""},
        {{"--show-upgradable-components"}, "mode=1 action=8", ""},
        {{"--check-updates", "--show-releases"}, "", conflict("show-releases", "check-updates")},
        {{"--show-releases", "--show-components"},
         "",
         conflict("show-components", "show-releases")},
        {{"--install-everything", "--show-packages"},
         "mode=1 action=9 products=:all prefix=install_",
         ""},
        {{"--show-packages", "--install-everything"},
         "mode=1 action=9 products=:all prefix=install_",
         ""},
        {{"--install-component=mail", "--show-packages"},
         "mode=1 action=9 products=:listed +mail prefix=install_",
         ""},
        {{"--enable-feedback"}, "mode=1 action=11", ""},
        {{"--disable-feedback"}, "mode=1 action=12", ""},
        {{"--set-feedback-product=panel"}, "mode=1 action=13 feedbackproduct=panel", ""},
        {{"--set-feedback-group-id=g7"}, "mode=1 action=14 feedbackgroup=g7", ""},
        {{"--web-interface", "--show-releases"}, "", conflict("show-releases", "web-interface")},
        // Changes; select-product-id applies to the options after it only.
        {{"--install-component=a", "--select-product-id=panel", "--install-component=b"},
         "mode=1 action=10 products=:listed +a;panel:listed +b prefix=install_",
         ""},
        {{"--installation-type=Full"}, "mode=1 action=10 products=:preset type=Full", ""},
        {{"--upgrade-installed-components", "--include-components-from-class=aspect=panel"},
         "mode=1 action=10 products=:upgrade class=aspect=panel",
         ""},
        {{"--select-product-id=panel", "--remove-component=mail"},
         "mode=1 action=10 releases=panel/current products=panel:listed -mail prefix=install_",
         ""},
        {{"--remove-package=foo", "--remove-package=bar"},
         "mode=1 action=10 releases=vexon/current,vexon/current removepackages=foo,bar",
         ""},
        {{"--remove-everything", "--interactive-uninstall", "--force-remove-packages-tree"},
         "mode=1 action=10 releases=vexon/current products=:removeall forcetree removeeverything "
         "interactive",
         ""},
        {{"--install-everything", "--remove-everything"},
         "",
         conflict("remove-everything", "install-everything")},
        {{"--install-everything", "--select-product-id=panel", "--remove-everything"},
         "mode=1 action=10 releases=panel/current products=:all;panel:removeall removeeverything "
         "prefix=install_",
         ""},
        // Releases, tiers and settings.
        {{"--select-release-id=VEXON_12_5_30"}, "releases=/id:VEXON_12_5_30 ids=VEXON_12_5_30", ""},
        {{"--select-product-id=panel", "--select-release-latest", "--select-release-current"},
         "releases=panel/latest,panel/current",
         ""},
        {{"--select-release-latest"}, "releases=vexon/latest", ""},
        {{"--select-release-id="}, "", fails("err_param_invalid", "--select-release-id", "")},
        {{"--tier=stable,,testing"}, "tiers=stable,testing cltiers", ""},
        {{"--branch=testing"}, "tiers=testing cltiers", ""},
        {{"--all-versions"}, "tiers= cltiers all", ""},
        {{"--skip-branch-filter"}, "tiers= cltiers all", ""},
        {{"--set-option=use_ssl=true", "--select-product-id=panel", "--set-option=port = \"8443\""},
         "settings=panel.port=8443,vexon.use_ssl=true",
         ""},
        // Switches and texts.
        {{"--enable-xml-output", "--no-clear", "--debug", "--truncate-log", "--separate-logs",
          "--no-daemon", "--skip-cleanup", "--disable-self-upgrade", "--skip-components-check",
          "--skip-gpg-check", "--show-hidden-components"},
         "debug hidden truncatelog separatelogs nodaemon skipcleanup noselfupgrade skipcheck "
         "skipgpg xml noclear",
         ""},
        {{"--ssl-cert=/etc/cert.pem", "--without-ssl", "--disable-browser"},
         "sslcert=/etc/cert.pem withoutssl nobrowser",
         ""},
        {{"--without-ssl", "--with-ssl"}, "", ""},
        {{"--override-os-name=Linux", "--override-os-vendor=Debian", "--override-os-version=12",
          "--override-os-arch=x86_64", "--override-environment=vb"},
         "osname=Linux osvendor=Debian osversion=12 osarch=x86_64 osenv=vb",
         ""},
        // The notify address is checked when it is read.
        {{"--notify-email=admin@example.com"}, "email=admin@example.com", ""},
        {{"--notify-email=root"}, "email=root", ""},
        {{"--notify-email=$(reboot)@x"},
         "",
         fails("err_param_invalid", "--notify-email", "$(reboot)@x")},
        {{"--notify-email=-oQ/tmp/x"},
         "",
         fails("err_param_invalid", "--notify-email", "-oQ/tmp/x")},
        {{"--notify-email=a@b c"}, "", fails("err_param_invalid", "--notify-email", "a@b c")},
    };
    for (const Case& c : cases) {
        // Made anew for each row, because parsing can change the process: "--service-mode=update"
        // exports the start page, which would otherwise still be set for the rows after it.
        ParserEnvironment environment;
        // Keeps what the refused rows write to standard error out of the test's own output.
        StderrCapture stderr_capture;
        std::string digest;
        const std::string message = parse(c.words, &digest);
        std::string shown;
        // The brackets show where each word begins and ends, so a failing row with a blank inside
        // a word, such as [--notify-email=a@b c], can't be mistaken for two words.
        for (const std::string& word : c.words) shown += "[" + word + "]";
        EXPECT_EQ(c.error, message) << shown;
        // The message is compared for every row, the digest just for accepted ones.
        if (c.error.empty()) {
            EXPECT_EQ(c.digest, digest) << shown;
        }
    }
}

// All four mistakes throw the same error, so the thrown message can't tell them apart; the reason
// is found in what is written to standard error.
TEST(LegacyOptions, TheLibrarySaysWhatItRefusesOnStandardError) {
    const struct {
        std::vector<std::string> words;
        // A fragment is enough: the words around it, such as the program's name and the option,
        // are not compared.
        std::string said;
    } cases[] = {
        {{"--no-such-option"}, "unrecognized option"},
        {{"--target"}, "requires an argument"},
        {{"--show"}, "ambiguous"},
        {{"--debug=1"}, "doesn't allow an argument"},
    };
    for (const auto& c : cases) {
        ParserEnvironment environment;
        StderrCapture stderr_capture;
        std::string digest;
        const std::string message = parse(c.words, &digest);
        EXPECT_EQ(fails("err_unkn_option"), message) << c.words[0];
        // Read after the parse, when the text has been written; npos would mean the fragment is
        // missing.
        EXPECT_NE(std::string::npos, stderr_capture.text().find(c.said))
            << c.words[0] << ": " << stderr_capture.text();
    }
}

// An unknown option and a left-over word must carry the same four codes, although their messages
// differ.
TEST(LegacyOptions, TheCodesOfTheParseErrors) {
    ParserEnvironment environment;
    StderrCapture stderr_capture;
    // Arrays rather than string literals, because the parser's argument list holds pointers to
    // non-const characters.
    char program[] = "deckwright", unknown[] = "--no-such-option", word[] = "word";
    char* unknown_line[] = {program, unknown, nullptr};
    Options o;
    // The call is wrapped in a lambda so that it runs inside thrownError, which hands back the
    // error for its codes to be checked. The count 2 covers the program's name and one word, not
    // the closing null.
    expectCodes(thrownError([&] { LegacyOptions::parse(o, 2, unknown_line); }), 2, 1, 1, 2);
    // Words left over are the operator's mistake as much as an unknown option.
    char* word_line[] = {program, word, nullptr};
    expectCodes(thrownError([&] { LegacyOptions::parse(o, 2, word_line); }), 2, 1, 1, 2);
}

// A retired option must neither fail nor set anything, so the log is the one place where this test
// can see that it was noticed.
TEST(LegacyOptions, RetiredOptionsOnlyWarnInTheLog) {
    Messages::setLocale("en_US");
    ParserEnvironment environment;
    TempDir dir;
    // Opened before the parse so that the warnings land in it, and declared after the folder so
    // that it is destroyed before the folder that holds its file.
    const TestLog log(dir.path() + "/test.log");
    std::string digest;
    EXPECT_EQ("", parse({"--mirror-os=centos", "--no-space-check"}, &digest));
    EXPECT_EQ("", digest);
    const std::string text = log.text();
    for (const char* option : {"--mirror-os", "--no-space-check"}) {
        // Each warning is searched for on its own, so their order and the rest of each log line
        // don't matter.
        EXPECT_NE(std::string::npos,
                  text.find(format_message("warn_deprecated_option", std::string(option))))
            << text;
    }
}

// Without the secret the same command line gives "mode=3 page=update_components", as the table
// above shows. With it the option is accepted without an error but leaves nothing in the object.
TEST(LegacyOptions, ServiceModeIsIgnoredWithAWebSecret) {
    ParserEnvironment environment;
    // Has to follow the environment object, whose constructor unsets this very variable. Being
    // declared later, it is also destroyed first, so the two changes are undone in reverse order.
    ScopedVariable secret("WEB_SECRET", "web-secret-value");
    std::string digest;
    EXPECT_EQ("", parse({"--service-mode=update"}, &digest));
    EXPECT_EQ("", digest);
}

// The page goes to two places: the options object, which the table checks, and the process
// environment, which is checked here.
TEST(LegacyOptions, TheStartPageIsExportedForTheWebWizard) {
    ParserEnvironment environment;
    std::string digest;
    EXPECT_EQ("", parse({"--service-mode=update"}, &digest));
    // Read while the environment object is still alive, since that object looks after this
    // variable for the length of the test.
    const char* page = std::getenv("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE");
    EXPECT_STREQ("update_components", page ? page : "(unset)");
}

// Nothing is parsed here, so the parser's environment isn't needed. The language is set because
// the whole text is compared with a stored one, and a change to the usage text needs that stored
// text changed too.
TEST(LegacyOptions, TheUsageText) {
    Messages::setLocale("en_US");
    std::ostringstream out;
    LegacyOptions::printUsage(out);
    expectStoredText("legacy_usage.txt", out.str());
}

}  // namespace
}  // namespace legacy_options_test
