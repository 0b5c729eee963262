// The command line that starts the program again, run through /bin/sh, and
// the proxy password of the command line kept out of the log and the console.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/HostInfo.h"
#include "common/system/POpen.h"
#include "installer/downloads/SelfUpgrade.h"
#include "installer/driver/CommandLine.h"
#include "installer/driver/OwnArguments.h"
#include "installer/options/Options.h"
#include "tests/installer/options/OptionsDigest.h"
#include "tests/support/ArgumentVector.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TextFiles.h"

namespace {

std::vector<std::string> splitAtNul(const std::string& text) {
    std::vector<std::string> words;
    std::string::size_type start = 0, end;
    while ((end = text.find('\0', start)) != std::string::npos) {
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string printable(const std::string& word) {
    std::ostringstream out;
    for (unsigned char c : word) out << "\\x" << std::hex << static_cast<int>(c);
    return out.str();
}

TEST(RelaunchLine, EveryByteReachesTheRelaunchedProgramUnchanged) {
    std::vector<std::string> arguments = {DECKWRIGHT_PRINT_ARGS};
    std::string all_bytes;
    for (int byte = 1; byte <= 255; ++byte) {
        all_bytes += static_cast<char>(byte);
        arguments.push_back(std::string(1, static_cast<char>(byte)));
    }
    arguments.push_back(all_bytes);
    for (const char* tricky : {"", "$(touch /nonexistent/x)", "`id`", "it's", "\"q\"", "a b",
                               "line\nfeed", "\\", "--web-interface", "'", "''", "$HOME"})
        arguments.push_back(tricky);
    std::vector<char*> argv = argumentVector(arguments);
    const Options options(ArgumentWords(static_cast<int>(arguments.size()), argv.data()));

    std::ostringstream out;
    ASSERT_EQ(0, exec_command(options.getLaunchString(), false, false, &out, nullptr));
    const std::vector<std::string> received = splitAtNul(out.str());
    const std::vector<std::string> sent(arguments.begin() + 1, arguments.end());
    ASSERT_EQ(sent.size(), received.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], received[i]) << "argument " << i << ": " << printable(sent[i]);

    // The service command hands the same arguments over, then its own two.
    std::ostringstream service;
    ASSERT_EQ(0, exec_command(options.getServiceModeCommand(), false, false, &service, nullptr));
    std::vector<std::string> expected = sent;
    expected.push_back("--web-interface");
    expected.push_back("--disable-browser");
    EXPECT_EQ(expected, splitAtNul(service.str()));
}

/// One run: the words as given logged as a start banner would log them, the
/// options built from every source, their error logged, the launch line
/// logged and shown.
void runWith(std::vector<std::string> arguments) {
    std::vector<char*> argv = argumentVector(arguments);
    const Options stored(ArgumentWords(static_cast<int>(arguments.size()), argv.data()));
    Log(Log::INFO) << "Command line: " << stored.getLaunchString();
    try {
        const Options o(static_cast<int>(arguments.size()), argv.data(), &CommandLine::parse);
        Log(Log::DEBUG) << "Proxy: " << o.proxy.user << ":" << o.proxy.password << "@"
                        << o.proxy.host;
    } catch (const error& e) {
        Log(Log::ERROR) << "Error: " << e.message();
    } catch (const std::exception& e) {
        Log(Log::ERROR) << "Error: " << e.what();
    }
    std::fprintf(stderr, "Restarting as: %s\n", stored.getLoggedLaunchString().c_str());
    resetRunSwitches();
}

TEST(RelaunchLine, TheProxyPasswordReachesNeitherLogNorConsole) {
    IN_PRIVATE_HOME();
    ScopedVariable secret("WEB_SECRET", nullptr), xdg("XDG_CONFIG_HOME", nullptr);
    const std::string log_path = get_home_dir() + "/test.log";
    std::string console;
    {
        StderrCapture capture;
        Log::open(log_path, true);
        Log::console_level = Log::DEBUG;
        runWith({"deckwright", "--proxy-password", "Pw-Secret-917", "--debug", "--bogus"});
        runWith({"deckwright", "--proxy-pa=Pw-Secret-918", "--proxy-host=proxy", "--debug"});
        runWith({"deckwright", "install", "--proxy-pass", "Pw-Secret-919", "--tries=0"});
        runWith({"deckwright", "update", "--proxy-password=Pw-Secret-920", "--debug"});
        Log::console_level = -1;
        console = capture.text();
    }
    const std::string log = readFile(log_path);
    for (const char* password :
         {"Pw-Secret-917", "Pw-Secret-918", "Pw-Secret-919", "Pw-Secret-920"}) {
        EXPECT_EQ(std::string::npos, log.find(password)) << password << " in the log:\n" << log;
        EXPECT_EQ(std::string::npos, console.find(password)) << password << " on the console:\n"
                                                             << console;
    }
    EXPECT_NE(std::string::npos, log.find("Command line: 'deckwright' '--proxy-password' '***'"))
        << log;
    EXPECT_NE(std::string::npos,
              console.find("Restarting as: 'deckwright' 'install' '--proxy-pass' '***'"))
        << console;
}

// The password option as the last argument has no value: nothing is read
// past the end of the arguments (the words the options keep are exactly as
// many as given, so a sanitizer sees a read past them), and the parse fails.
TEST(RelaunchLine, TheProxyPasswordOptionWithoutValueIsAnError) {
    IN_PRIVATE_HOME();
    ScopedVariable secret("WEB_SECRET", nullptr), xdg("XDG_CONFIG_HOME", nullptr);
    std::vector<std::string> arguments = {"deckwright", "--debug", "--proxy-password"};
    std::vector<char*> argv = argumentVector(arguments);
    std::string failure;
    try {
        const Options o(static_cast<int>(arguments.size()), argv.data(), &CommandLine::parse);
    } catch (const error& e) {
        failure = e.message();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    EXPECT_FALSE(failure.empty()) << "the option without its value was taken";
    resetRunSwitches();
}

// Masked by their place in the line, not by the registry of secrets: a
// password too short to register, a setting's password that is registered
// only when the settings are read, and values in any form.
TEST(RelaunchLine, ValuesOfPasswordAndSetOptionsAreMaskedByTheirPlace) {
    struct Case {
        std::vector<std::string> arguments;
        const char* logged;
    };
    const Case cases[] = {
        {{"deckwright", "--proxy-password", "xy", "--debug"},
         "'deckwright' '--proxy-password' '***' '--debug' "},
        {{"deckwright", "--proxy-pa=xy"}, "'deckwright' '--proxy-pa=***' "},
        {{"deckwright", "--set-option", "admin_password=Adm1n-Secret-77"},
         "'deckwright' '--set-option' '***' "},
        {{"deckwright", "--set-option=admin_password=Adm1n-Secret-77"},
         "'deckwright' '--set-option=***' "},
        {{"deckwright", "--set", "admin_password=it's \"quoted\"", "--select-product-id", "vexon"},
         "'deckwright' '--set' '***' '--select-product-id' 'vexon' "},
        {{"deckwright", "--proxy-password"}, "'deckwright' '--proxy-password' "},
        {{"deckwright", "--select-product-id", "vexon", "--", "--set-option", "x=y"},
         "'deckwright' '--select-product-id' 'vexon' '--' '--set-option' 'x=y' "},
    };
    for (Case c : cases) {
        std::vector<char*> argv = argumentVector(c.arguments);
        const Options options(ArgumentWords(static_cast<int>(c.arguments.size()), argv.data()));
        EXPECT_EQ(c.logged, options.getLoggedLaunchString());
    }
}

// The program's own argument words, which any user can read in /proc, are
// masked in place; a restart still hands the secrets on.
TEST(RelaunchLine, OwnArgumentWordsAreMaskedInPlaceAndARestartKeepsThem) {
    std::vector<std::string> arguments = {"deckwright",
                                          "--proxy-password",
                                          "xy",
                                          "--source",
                                          "http://joe:Pw0rd-Src@mirror.test/",
                                          "--set-option=admin_password=Adm1n-77",
                                          "--proxy-pa=Pw-Secret-921",
                                          "--debug"};
    const std::vector<std::string> given = arguments;
    std::vector<char*> argv = argumentVector(arguments);
    const Options options(ArgumentWords(static_cast<int>(arguments.size()), argv.data()));
    driver::mask_own_arguments(static_cast<int>(arguments.size()), argv.data(),
                               ArgumentWords(static_cast<int>(arguments.size()), argv.data()));

    const std::vector<std::string> shown = {
        "deckwright",       "--proxy-password", "**",     "--source", "http://***@mirror.test/",
        "--set-option=***", "--proxy-pa=***",   "--debug"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], std::string(argv[i])) << i;
        EXPECT_EQ(given[i].size(), arguments[i].size()) << "the word keeps its room";
        for (const char* secret : {"Pw0rd", "Adm1n-77", "Pw-Secret-921"})
            EXPECT_EQ(std::string::npos, arguments[i].find(secret)) << printable(arguments[i]);
    }

    const SelfUpgrade::Restart restart = SelfUpgrade::restart_with(options.arguments());
    EXPECT_EQ(
        (std::vector<std::string>{"deckwright", "--source", "http://joe:Pw0rd-Src@mirror.test/",
                                  "--set-option=admin_password=Adm1n-77", "--debug"}),
        restart.arguments);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{
                  {SelfUpgrade::PROXY_PASSWORD_VARIABLE, "xy"},
                  {SelfUpgrade::PROXY_PASSWORD_VARIABLE, "Pw-Secret-921"}}),
              restart.environment);
}

}  // namespace
