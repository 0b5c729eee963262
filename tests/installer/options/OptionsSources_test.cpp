// The options built from all their sources, in a private home directory:
// which source wins, each read a value of its own, the web certificate and the
// secrets. Each test runs in a fresh process with an empty tmpfs over the
// home directory (IN_PRIVATE_HOME), so the machine's own files stay untouched.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/HostInfo.h"
#include "common/system/fileops.h"
#include "installer/options/Options.h"
#include "tests/support/ArgumentVector.h"
#include "tests/support/PrivateHome.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// Stands in for the command-line grammars: "--target=", "--set-option=
/// <product>:<text>", "--tier=", "--page=", "--proxy-password=" and
/// "--web-interface" reach the options through the setters the parsers use.
void testCommandLine(Options& o, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::string value = argument.substr(argument.find('=') + 1);
        if (startsWith(argument, "--target=")) {
            o.target = value;
        } else if (startsWith(argument, "--set-option=")) {
            o.setOption(value.substr(0, value.find(':')), value.substr(value.find(':') + 1));
        } else if (startsWith(argument, "--tier=")) {
            o.setTiers(value);
        } else if (startsWith(argument, "--page=")) {
            o.setWebUiDefaultPageOverride(value);
        } else if (startsWith(argument, "--proxy-password=")) {
            o.setProxyPassword(value);
        } else if (argument == "--web-interface") {
            o.setMode("web-interface", Options::MODE_WEB);
        } else {
            error e = error::user();
            e << "unknown argument " << argument;
            throw e;
        }
    }
}

/// argv of the program "deckwright" with the arguments after it.
std::vector<char*> programArguments(std::vector<std::string>& arguments) {
    arguments.insert(arguments.begin(), "deckwright");
    return argumentVector(arguments);
}

/// Options read from every source, with the test's stand-in for the command line.
Options build(std::vector<std::string> arguments = {}) {
    std::vector<char*> argv = programArguments(arguments);
    return Options::read(static_cast<int>(arguments.size()), argv.data(), testCommandLine);
}

std::string home() { return get_home_dir(); }
void writeRc(const std::string& text) { writeFile(home() + "/.deckwrightrc", text); }
void writeIni(const std::string& text) { writeFile(home() + "/.deckwright/options.ini", text); }

std::string joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const std::string& piece : pieces) all += "[" + piece + "]";
    return all;
}

mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

/// The environment variables the options read, unset for the test.
class CleanEnvironment {
  public:
    CleanEnvironment()
        : xdg_("XDG_CONFIG_HOME", nullptr),
          debug_("VEXON_INSTALLER_DEBUG", nullptr),
          page_("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", nullptr),
          secret_("WEB_SECRET", nullptr) {}

  private:
    ScopedVariable xdg_, debug_, page_, secret_;
};

// Which source wins, pair by pair: the defaults, the rc file, the
// environment, the saved settings (options.ini) and the command line, each
// later one over the earlier; the rc file and the saved settings, and the
// environment and the saved settings, keep to their own fields. One row per
// pair; each row runs in a fresh process with an empty home.

struct Precedence {
    const char* name;
    std::string rc;   ///< the rc file; empty: none
    std::string ini;  ///< options.ini; empty: none
    std::vector<std::pair<const char*, const char*>> environment;
    std::vector<std::string> arguments;
    std::string (*read)(const Options& o);
    std::string expected;
};

std::string targetOf(const Options& o) { return o.target; }
std::string debugOf(const Options& o) { return o.debug ? "debug" : "no debug"; }
std::string pageOf(const Options& o) { return o.webUiDefaultPage; }
std::string settingsOf(const Options& o) {
    std::string text;
    for (const auto& product : o.given.settings)
        for (const auto& setting : product.second)
            text += "[" + product.first + ":" + setting.first + "=" + setting.second + "]";
    return text;
}

const Precedence kPrecedence[] = {
    {"Defaults", "", "", {}, {}, settingsOf, ""},
    {"DefaultsDebugOff", "", "", {}, {}, debugOf, "no debug"},
    {"DefaultTargetUnderTheHomeFolder",
     "",
     "",
     {},
     {},
     [](const Options& o) {
         return o.target.compare(0, get_home_dir().size(), get_home_dir()) == 0
                    ? std::string("home")
                    : o.target;
     },
     "home"},
    {"RcFileOverDefaults", "TARGET = /from/rc\n", "", {}, {}, targetOf, "/from/rc"},
    {"EnvironmentOverDefaults", "", "", {{"VEXON_INSTALLER_DEBUG", ""}}, {}, debugOf, "debug"},
    {"SavedSettingsOverDefaults",
     "",
     "[vexon]\nuse_ssl=\"true\"\n",
     {},
     {},
     settingsOf,
     "[vexon:use_ssl=true]"},
    {"CommandLineOverDefaults", "", "", {}, {"--target=/from/cli"}, targetOf, "/from/cli"},
    {"RcFileAlone", "DEBUG = no\n", "", {}, {}, debugOf, "no debug"},
    {"EnvironmentOverRcFile",
     "DEBUG = no\n",
     "",
     {{"VEXON_INSTALLER_DEBUG", "1"}},
     {},
     debugOf,
     "debug"},
    // A setting line in the rc file is an unknown key there; a TARGET line in
    // options.ini is a setting of its product, not the download folder.
    {"RcFileKeepsItsTarget",
     "TARGET = /from/rc\nuse_ssl = no\n",
     "[vexon]\nuse_ssl=\"true\"\nTARGET=\"/from/ini\"\n",
     {},
     {},
     targetOf,
     "/from/rc"},
    {"SavedSettingsKeepTheirSettings",
     "TARGET = /from/rc\nuse_ssl = no\n",
     "[vexon]\nuse_ssl=\"true\"\nTARGET=\"/from/ini\"\n",
     {},
     {},
     settingsOf,
     "[vexon:TARGET=/from/ini][vexon:use_ssl=true]"},
    {"CommandLineOverRcFile",
     "TARGET = /from/rc\n",
     "",
     {},
     {"--target=/from/cli"},
     targetOf,
     "/from/cli"},
    {"EnvironmentKeepsItsPage",
     "",
     "[vexon]\nDW_WEB_UI_DEFAULT_PAGE_OVERRIDE=\"progress\"\n",
     {{"DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "settings"}},
     {},
     pageOf,
     "settings"},
    {"SavedSettingsKeepTheirPage",
     "",
     "[vexon]\nDW_WEB_UI_DEFAULT_PAGE_OVERRIDE=\"progress\"\n",
     {{"DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "settings"}},
     {},
     settingsOf,
     "[vexon:DW_WEB_UI_DEFAULT_PAGE_OVERRIDE=progress]"},
    {"EnvironmentAlone",
     "",
     "",
     {{"DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "settings"}},
     {},
     pageOf,
     "settings"},
    {"CommandLineOverEnvironment",
     "",
     "",
     {{"DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "settings"}},
     {"--page=components"},
     pageOf,
     "components"},
    // The command line also passes its page on to the environment.
    {"CommandLineSetsTheEnvironment",
     "",
     "",
     {{"DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "settings"}},
     {"--page=components"},
     [](const Options&) { return get_env("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE"); },
     "components"},
    {"CommandLineOverSavedSettings",
     "",
     "[vexon]\na=\"1\"\nb=\"2\"\n[panel]\nc=\"3\"\n",
     {},
     {"--set-option=vexon:a=9", "--set-option=:d=4"},
     settingsOf,
     "[panel:c=3][vexon:a=9][vexon:b=2][vexon:d=4]"},
};

class OptionsPrecedence : public ::testing::TestWithParam<Precedence> {};

TEST_P(OptionsPrecedence, TheLaterSourceWins) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    const Precedence& c = GetParam();
    if (!c.rc.empty()) writeRc(c.rc);
    if (!c.ini.empty()) writeIni(c.ini);
    std::vector<std::unique_ptr<ScopedVariable>> variables;
    for (const auto& variable : c.environment)
        variables.emplace_back(new ScopedVariable(variable.first, variable.second));
    EXPECT_EQ(c.expected, c.read(build(c.arguments))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(OptionsSources, OptionsPrecedence, ::testing::ValuesIn(kPrecedence),
                         [](const ::testing::TestParamInfo<Precedence>& info) {
                             return std::string(info.param.name);
                         });

TEST(OptionsSources, AnUnreadableSettingsFileIsSetAside) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    const TestLog log(home() + "/test.log");
    const std::string ini = home() + "/.deckwright/options.ini";
    const std::string broken = "[vexon]\nuse_ssl=\"true\"\nport\rx=\"1\"\n";
    writeIni(broken);
    const Options options = build();
    EXPECT_TRUE(options.given.settings.empty());
    EXPECT_FALSE(fileops::exists(ini));
    EXPECT_EQ(broken, readFile(ini + ".broken"));
    EXPECT_NE(std::string::npos, log.text().find("set aside as " + ini + ".broken")) << log.text();
    // The next run starts clean.
    EXPECT_TRUE(build().given.settings.empty());
}

TEST(OptionsSources, TheWebSecretNarrowsOnlyTheDefaultTiers) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    ScopedVariable secret("WEB_SECRET", "k3y-of-the-wizard");
    EXPECT_EQ("[stable][release]", joined(build().given.tiers));
    EXPECT_EQ("[gamma]", joined(build({"--tier=gamma"}).given.tiers));
    writeRc("RELEASE_TIERS_FILTER = beta\n");
    EXPECT_EQ("[beta]", joined(build().given.tiers));
}

TEST(OptionsSources, NothingGivenIsTheConsoleWizardWithTheDefaults) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    std::vector<std::string> arguments;
    std::vector<char*> argv = programArguments(arguments);
    const Options o(1, argv.data());
    EXPECT_EQ(Options::MODE_CONSOLE, o.mode);
    EXPECT_EQ("[stable][release][current]", joined(o.given.tiers));
    EXPECT_EQ(Options::kDefaultSource, o.source.str());

    // Arguments without a reader handed in are never dropped in silence.
    std::vector<std::string> web = {"--web-interface"};
    std::vector<char*> web_argv = programArguments(web);
    expectCodes(thrownError([&] { Options(2, web_argv.data()); }), 3, 1, 1, 3);
}

TEST(OptionsSources, AnRcFileErrorSaysWhereItIs) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    writeRc("# defaults\nTARGET = /srv\nDEBUG = Yes\n");
    const error e = thrownError([] { build(); });
    EXPECT_EQ(format_message("err_rc_syntax") + "\n" + home() + "/.deckwrightrc, line 3:\n" +
                  format_message("err_bool_val", "Yes", "DEBUG") + "\n",
              e.message());
    expectCodes(e, 2, 1, 1, 2);
}

// The run's options as read() answers them: a value of the caller's own.

TEST(OptionsRead, EachReadIsAnObjectOfItsOwnWithTheWordsItWasGiven) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    writeRc("TARGET = /from/rc\n");
    Options first = build({"--target=/from/cli", "--tier=gamma"});
    writeRc("TARGET = /changed\n");
    const Options second = build({"--set-option=vexon:port=8443"});

    // Every read takes every source again, and only its own words.
    EXPECT_EQ("/from/cli", first.target);
    EXPECT_EQ("/changed", second.target);
    EXPECT_EQ("[gamma]", joined(first.given.tiers));
    EXPECT_EQ("[stable][release][current]", joined(second.given.tiers));
    EXPECT_TRUE(first.given.settings.empty());
    EXPECT_EQ("8443", second.given.settings.at("vexon").at("port"));
    EXPECT_EQ("'deckwright' '--target=/from/cli' '--tier=gamma' ", first.getLaunchString());
    EXPECT_EQ("'deckwright' '--set-option=vexon:port=8443' --web-interface --disable-browser",
              second.getServiceModeCommand());
    EXPECT_EQ((std::vector<std::string>{"deckwright", "--set-option=vexon:port=8443"}),
              second.arguments());

    // Changing one leaves the other as it was read.
    first.setTiers("delta");
    first.setOption("vexon", "port=1");
    first.target = "/elsewhere";
    EXPECT_EQ("/changed", second.target);
    EXPECT_EQ("[stable][release][current]", joined(second.given.tiers));
    EXPECT_EQ("8443", second.given.settings.at("vexon").at("port"));
}

TEST(OptionsRead, TheAccessorAnswersTheOwnersObjectOnlyWhileItIsInScope) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    // Nothing answers before the run's object is there.
    expectCodes(thrownError([] { Options::instance(); }), 3, 1, 1, 3);
    Options run = build({"--target=/from/cli"});
    {
        const Options::InstanceScope scope(run);
        EXPECT_EQ(&run, &Options::instance());
        Options inner = build({"--target=/inner"});
        {
            const Options::InstanceScope nested(inner);
            EXPECT_EQ("/inner", Options::instance().target);
        }
        EXPECT_EQ(&run, &Options::instance());
        // A read meanwhile makes an object of its own, not the one answered.
        EXPECT_NE(&run, &inner);
        EXPECT_EQ("/from/cli", Options::instance().target);
    }
    expectCodes(thrownError([] { Options::instance(); }), 3, 1, 1, 3);
}

// A source that cannot be read: read() throws, and the owner reports the
// error through the defaults alone for its words (what the run function does).
TEST(OptionsRead, AFailedReadLeavesTheOwnerTheDefaultsOfItsWords) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    struct Case {
        const char* name;
        const char* rc;
        std::vector<std::string> arguments;
        const char* error;
    } const cases[] = {
        {"an rc file error", "TARGET = /from/rc\nDEBUG = Maybe\n", {"--tier=beta"}, nullptr},
        {"a command line error",
         "TARGET = /from/rc\n",
         {"--target=/from/cli", "--no-such-option"},
         "unknown argument --no-such-option\n"},
    };
    for (const Case& c : cases) {
        writeRc(c.rc);
        std::vector<std::string> arguments = c.arguments;
        std::vector<char*> argv = programArguments(arguments);
        const int argc = static_cast<int>(arguments.size());
        const error e = thrownError([&] { Options::read(argc, argv.data(), testCommandLine); });
        if (c.error) {
            EXPECT_EQ(c.error, e.message()) << c.name;
        } else {
            EXPECT_EQ(0u, e.message().find(format_message("err_rc_syntax"))) << e.message();
        }
        const Options fallback(ArgumentWords(argc, argv.data()));
        EXPECT_EQ(Options().target, fallback.target) << c.name;
        EXPECT_EQ(Options::MODE_CONSOLE, fallback.mode) << c.name;
        EXPECT_FALSE(fallback.debug) << c.name;
        EXPECT_EQ(arguments, fallback.arguments()) << c.name;
    }
}

// The certificate of the web wizard.

TEST(OptionsWebCertificate, WebModeMakesTheSelfSignedCertificateOnce) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    const TestLog log(home() + "/test.log");

    const Options first = build({"--web-interface"});
    const std::string path = home() + "/.deckwright/deckwright.pem";
    EXPECT_EQ(path, first.sslCert);
    EXPECT_EQ(0600u, modeOf(path));
    EXPECT_EQ(0700u, modeOf(home() + "/.deckwright"));
    const std::string pem = readFile(path);
    EXPECT_NE(std::string::npos, pem.find("-----BEGIN CERTIFICATE-----"));
    EXPECT_NE(std::string::npos, log.text().find("Generate self-signed certificate"));

    log.restart();
    EXPECT_EQ(path, build({"--web-interface"}).sslCert);
    EXPECT_EQ(pem, readFile(path));
    EXPECT_EQ(std::string::npos, log.text().find("Generate self-signed certificate"));

    // Outside web mode no certificate is asked for.
    EXPECT_EQ("", build().sslCert);
}

TEST(OptionsWebCertificate, ACertificateThatCannotBeMadeStopsWebMode) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    writeFile(home() + "/.deckwright", "a plain file in the way");
    const error e = thrownError([] { build({"--web-interface"}); });
    EXPECT_EQ(format_message("err_ssl_strong_recomended") + "\n" +
                  format_message("err_mkdir", home() + "/.deckwright", std::strerror(ENOTDIR)) +
                  "\n",
              e.message());
    EXPECT_EQ(4, e.e_class);  // the cause's codes come first
}

// Secrets.

TEST(OptionsSecrets, PasswordsReachNeitherTheLogNorTheConsole) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    const std::vector<std::string> secrets = {"rc-Pr0xy-pass", "w3b-s3cret-value", "env-Pr0xy-pass",
                                              "ini-Adm1n-pass", "cli-Pr0xy-pass"};
    writeRc(
        "PROXY_HOST = proxy.example.com\nPROXY_USER = joe\nPROXY_PASSWORD = \"rc-Pr0xy-pass\"\n");
    writeIni("[vexon]\nadmin_password=\"ini-Adm1n-pass\"\n");
    ScopedVariable secret("WEB_SECRET", "w3b-s3cret-value");
    ScopedVariable proxy("http_proxy", "http://joe:env-Pr0xy-pass@proxy.example.com:3128");
    ScopedVariable debug("VEXON_INSTALLER_DEBUG", "");
    const TestLog log(home() + "/test.log");
    Log::console_level = Log::DEBUG;
    Log::file_level = Log::DEBUG;

    std::string console;
    {
        StderrCapture capture;
        const Options from_rc = build();
        EXPECT_EQ("rc-Pr0xy-pass", from_rc.proxy.password);
        EXPECT_EQ("ini-Adm1n-pass", from_rc.given.settings.at("vexon").at("admin_password"));
        EXPECT_EQ("cli-Pr0xy-pass", build({"--proxy-password=cli-Pr0xy-pass"}).proxy.password);
        console = capture.text();
    }
    const std::string logged = log.text();
    EXPECT_NE(std::string::npos, logged.find("Option from rc file:: 'PROXY_PASSWORD' = '***'"));
    for (const std::string& password : secrets) {
        EXPECT_EQ(std::string::npos, logged.find(password)) << password << " in\n" << logged;
        EXPECT_EQ(std::string::npos, console.find(password)) << password << " in\n" << console;
    }

    // A password too short for the redaction to take is left out by hand,
    // and a broken line does not show its password in the error.
    writeRc("PROXY_PASSWORD = xy\n");
    log.restart();
    EXPECT_EQ("xy", build().proxy.password);
    EXPECT_EQ(std::string::npos, log.text().find("= 'xy'")) << log.text();
    writeRc("PROXY_PASSWORD : rc-Pr0xy-pass\n");
    const error e = thrownError([] { build(); });
    EXPECT_EQ(std::string::npos, e.message().find("rc-Pr0xy-pass")) << e.message();
    Log::console_level = 0;
}

TEST(OptionsSecrets, AMistypedSecretKeyOfTheRcFileShowsNoValue) {
    IN_PRIVATE_HOME();
    CleanEnvironment environment;
    writeRc(
        "PROXY_PASSWD = typo-Pr0xy-55\nWeb_Secret = \"typo-S3cret-56\"\nOLD_PASS = x1\n"
        "TARGETT = /srv/typo\n");
    const TestLog log(home() + "/test.log");
    Log::file_level = Log::DEBUG;
    std::string console;
    {
        StderrCapture capture;
        Log::console_level = Log::DEBUG;
        build();
        Log::console_level = 0;
        console = capture.text();
    }
    const std::string logged = log.text();
    for (const char* secret : {"typo-Pr0xy-55", "typo-S3cret-56", "= 'x1'"}) {
        EXPECT_EQ(std::string::npos, logged.find(secret)) << secret << " in\n" << logged;
        EXPECT_EQ(std::string::npos, console.find(secret)) << secret << " in\n" << console;
    }
    EXPECT_NE(std::string::npos, logged.find("'PROXY_PASSWD' = '***'")) << logged;
    // Other unknown keys still show what was given.
    EXPECT_NE(std::string::npos, logged.find("'TARGETT' = '/srv/typo'")) << logged;
}

}  // namespace
