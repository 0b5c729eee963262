// The options object driven through its setters, as the parsers drive it.

#include "installer/options/Options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/system/HostInfo.h"
#include "common/system/POpen.h"
#include "common/system/fileops.h"
#include "installer/options/RunSwitches.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

// The names of this file are its own when it is compiled merged with others.
namespace options_test {
namespace {

std::string joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const std::string& piece : pieces) all += "[" + piece + "]";
    return all;
}

std::string conflictText(const std::string& option, const std::string& earlier) {
    return format_message("err_cmd_override", option, earlier) + "\n";
}

TEST(OptionsDefaults, AFreshObject) {
    const Options o;
    EXPECT_EQ(Options::MODE_CONSOLE, o.mode);
    EXPECT_EQ(Selections::ACTION_NONE, o.given.action);
    EXPECT_EQ(Options::COMMAND_NONE, o.commandKind);
    EXPECT_EQ(Options::kDefaultSource, o.source.str());
    EXPECT_EQ('/', o.source.str().back());
    EXPECT_EQ(0u, o.source.str().find("http://"));
    std::string home = get_home_dir();
    fileops::add_trailing_separator(home, '/');
    EXPECT_EQ(home + "quindarel", o.target);
    EXPECT_EQ("[stable][release][current]", joined(o.given.tiers));
    EXPECT_TRUE(o.given.tiersAreDefault);
    EXPECT_EQ("", o.proxy.host);
    EXPECT_EQ(3128, o.proxy.port);
    EXPECT_EQ(20, o.maxStoredSeparateLogs);
    EXPECT_EQ(3, o.downloadRetryCount);
    EXPECT_EQ(30, o.webProgressInfoConnectionTimeout);
    EXPECT_TRUE(o.openBrowser);
    EXPECT_FALSE(o.debug);
    EXPECT_FALSE(o.downloadOnly);
    EXPECT_EQ("", o.packageCacheFile);
    EXPECT_EQ("", o.sslCert);
    EXPECT_GT(o.helpWidth, 0);
    EXPECT_TRUE(o.given.settings.empty());
    EXPECT_TRUE(o.given.releaseSelections.empty());
}

// One step of a parser: a mode, an action, an interaction mode or a product kind.
struct Step {
    enum Kind { MODE, ACTION, INTERACTION, PRODUCT } kind;
    std::string option;
    int value;         // mode, action or selection kind
    std::string text;  // interaction mode value, or product id
};

void apply(Options& o, const Step& step) {
    switch (step.kind) {
        case Step::MODE:
            o.setMode(step.option, static_cast<Options::mode_t>(step.value));
            break;
        case Step::ACTION:
            o.setAction(step.option, static_cast<Options::action_t>(step.value));
            break;
        case Step::INTERACTION:
            o.setUserInteractionMode(step.option, step.text);
            break;
        case Step::PRODUCT:
            o.setProductKind(step.text, step.option,
                             static_cast<Options::selection_kind_t>(step.value));
            break;
    }
}

TEST(OptionsConflicts, ConflictingChoicesAreRefusedInEitherOrder) {
    const Step web{Step::MODE, "web-interface", Options::MODE_WEB, ""};
    const Step console{Step::MODE, "console-interface", Options::MODE_CONSOLE, ""};
    const Step status{Step::MODE, "query-status", Options::MODE_QUERY_STATUS, ""};
    const Step everything{Step::ACTION, "install-everything", Selections::ACTION_CHANGE, ""};
    const Step packages{Step::ACTION, "show-packages", Selections::ACTION_PACKAGES, ""};
    const Step releases{Step::ACTION, "show-releases", Selections::ACTION_RELEASES, ""};
    const Step components{Step::ACTION, "show-components", Selections::ACTION_COMPONENTS, ""};
    // The command "list" without a product lists the products.
    const Step products{Step::ACTION, "list", Selections::ACTION_PRODUCTS, ""};
    const Step feedbackOn{Step::ACTION, "enable-feedback", Selections::ACTION_FEEDBACK_ON, ""};
    const Step feedbackOff{Step::ACTION, "disable-feedback", Selections::ACTION_FEEDBACK_OFF, ""};
    const Step webUI{Step::INTERACTION, "set-user-interaction-mode", 0, "webUI"};
    const Step textUI{Step::INTERACTION, "set-user-interaction-mode", 0, "textUI"};
    const Step all{Step::PRODUCT, "install-everything", Selections::SELECT_ALL, "vexon"};
    const Step removeAll{Step::PRODUCT, "remove-everything", Selections::SELECT_REMOVE_ALL,
                         "vexon"};
    const Step panelUpgrade{Step::PRODUCT, "upgrade-installed", Selections::SELECT_UPGRADE,
                            "panel"};
    const struct {
        std::vector<Step> steps;
        std::string error;  // empty: accepted
        int mode = 0, action = 0;
    } cases[] = {
        {{web, console}, conflictText("console-interface", "web-interface")},
        {{console, web}, "", Options::MODE_WEB, Selections::ACTION_NONE},
        {{web, web}, conflictText("web-interface", "web-interface")},
        {{everything, packages}, "", Options::MODE_NONINTERACTIVE, Selections::ACTION_PACKAGES},
        {{packages, everything}, "", Options::MODE_NONINTERACTIVE, Selections::ACTION_PACKAGES},
        {{releases, components}, conflictText("show-components", "show-releases")},
        {{components, releases}, conflictText("show-releases", "show-components")},
        {{components, components}, "", Options::MODE_NONINTERACTIVE, Selections::ACTION_COMPONENTS},
        {{releases, products}, conflictText("list", "show-releases")},
        {{feedbackOn, feedbackOff}, conflictText("disable-feedback", "enable-feedback")},
        {{everything, packages, releases}, conflictText("show-releases", "install-everything")},
        // A mode other than the non-interactive one and an action, both ways.
        {{web, components}, conflictText("show-components", "web-interface")},
        {{components, web}, conflictText("web-interface", "show-components")},
        {{status, releases}, conflictText("show-releases", "query-status")},
        {{releases, status}, conflictText("query-status", "show-releases")},
        {{console, components}, "", Options::MODE_NONINTERACTIVE, Selections::ACTION_COMPONENTS},
        // The interaction mode and an action, both ways.
        {{webUI, components}, conflictText("show-components", "set-user-interaction-mode")},
        {{components, webUI}, conflictText("set-user-interaction-mode", "show-components")},
        {{textUI, components}, conflictText("show-components", "set-user-interaction-mode")},
        {{components, textUI}, conflictText("set-user-interaction-mode", "show-components")},
        // A restarted web wizard gets its interaction mode after its own options.
        {{web, webUI}, "", Options::MODE_WEB, Selections::ACTION_NONE},
        {{textUI}, "", Options::MODE_CONSOLE, Selections::ACTION_NONE},
        {{webUI, web}, conflictText("web-interface", "set-user-interaction-mode")},
        {{all, removeAll}, conflictText("remove-everything", "install-everything")},
        {{removeAll, all}, conflictText("install-everything", "remove-everything")},
        {{all, all, panelUpgrade}, "", Options::MODE_CONSOLE, Selections::ACTION_NONE},
    };
    for (const auto& c : cases) {
        std::string what;
        for (const Step& step : c.steps)
            what += step.option + (step.text.empty() ? "" : "=" + step.text) + " ";
        Options o;
        try {
            for (const Step& step : c.steps) apply(o, step);
            EXPECT_EQ("", c.error) << what;
            EXPECT_EQ(c.mode, o.mode) << what;
            EXPECT_EQ(c.action, o.given.action) << what;
        } catch (const error& e) {
            EXPECT_EQ(c.error, e.message()) << what;
            EXPECT_EQ(2, e.e_class) << what;
        }
    }
}

TEST(OptionsConflicts, TheInteractionModeTakesTwoValues) {
    Options o;
    o.setUserInteractionMode("set-user-interaction-mode", "webUI");
    EXPECT_EQ(Options::MODE_WEB, o.mode);
    EXPECT_TRUE(o.interactionModeSet);
    const error e = thrownError([] {
        Options other;
        other.setUserInteractionMode("set-user-interaction-mode", "curses");
    });
    EXPECT_EQ("Invalid argument for option --set-user-interaction-mode=curses\n", e.message());
    EXPECT_EQ(3, e.e_class);
    EXPECT_EQ(2, e.e_support);
}

TEST(OptionsSelections, ReleaseSelections) {
    Options o;
    o.addReleaseSelection(Selections::RELEASE_LATEST, "", "");
    o.addReleaseSelection(Selections::RELEASE_CURRENT, "panel", "");
    o.addReleaseSelection(Selections::RELEASE_ID, "", "vexon-18.0.61");
    ASSERT_EQ(3u, o.given.releaseSelections.size());
    EXPECT_EQ("vexon", o.given.releaseSelections[0].productId);
    EXPECT_EQ(Selections::RELEASE_LATEST, o.given.releaseSelections[0].kind);
    EXPECT_EQ("panel", o.given.releaseSelections[1].productId);
    EXPECT_EQ(Selections::RELEASE_CURRENT, o.given.releaseSelections[1].kind);
    EXPECT_EQ("", o.given.releaseSelections[2].productId);
    EXPECT_EQ("vexon-18.0.61", Options::getReleaseText(o.given.releaseSelections[2]));
    EXPECT_TRUE(o.isProdIDSelected("panel"));
    EXPECT_FALSE(o.isProdIDSelected("mail"));

    // A release id selection without its id, and the release text of another
    // kind, are faults of the program.
    for (const std::function<void()>& fault : std::vector<std::function<void()>>{
             [&] { o.addReleaseSelection(Selections::RELEASE_ID, "vexon", ""); },
             [&] { Options::getReleaseText(o.given.releaseSelections[0]); },
             [] { Options::ReleaseSelection("vexon", Selections::RELEASE_ID); }}) {
        const error e = thrownError(fault);
        EXPECT_EQ(0u, e.message().find("An internal error occured in Vexon Installer "))
            << e.message();
        EXPECT_NE(std::string::npos, e.message().find("installer/options/Options, line "))
            << e.message();
        EXPECT_EQ(3, e.e_class);
    }
}

TEST(OptionsSelections, Tiers) {
    const struct {
        std::function<void(Options&)> set;
        std::string tiers;
        bool all_versions;
    } cases[] = {
        {[](Options& o) { o.setTiers("testing"); }, "[testing]", false},
        {[](Options& o) { o.setTiers("a,,b"); }, "[a][b]", false},
        {[](Options& o) { o.setTiers(",a,b,"); }, "[a][b]", false},
        {[](Options& o) { o.setTiers(" a , b"); }, "[ a ][ b]", false},
        {[](Options& o) { o.setTiers(""); }, "", false},
        {[](Options& o) {
             o.setTierList({"x", "y"});
         },
         "[x][y]", false},
        {[](Options& o) { o.disableTierFilter(); }, "", true},
    };
    for (const auto& c : cases) {
        Options o;
        c.set(o);
        EXPECT_EQ(c.tiers, joined(o.given.tiers));
        EXPECT_FALSE(o.given.tiersAreDefault) << c.tiers;
        EXPECT_EQ(c.all_versions, o.given.allVersions) << c.tiers;
    }
}

TEST(OptionsSelections, TheWebSecretNarrowsOnlyTheDefaultTiers) {
    const struct {
        const char* secret;  // null: unset
        std::function<void(Options&)> before;
        std::string tiers;
    } cases[] = {
        {nullptr, [](Options&) {}, "[stable][release][current]"},
        {"", [](Options&) {}, "[stable][release][current]"},
        {"k3y-of-the-wizard", [](Options&) {}, "[stable][release]"},
        {"k3y-of-the-wizard", [](Options& o) { o.setTiers("beta"); }, "[beta]"},
        {"k3y-of-the-wizard",
         [](Options& o) {
             o.setTierList({"stable", "release", "current"});
         },
         "[stable][release][current]"},
        {"k3y-of-the-wizard", [](Options& o) { o.disableTierFilter(); }, ""},
    };
    for (const auto& c : cases) {
        ScopedVariable secret("WEB_SECRET", c.secret);
        Options o;
        c.before(o);
        o.applyWebSecret();
        EXPECT_EQ(c.tiers, joined(o.given.tiers)) << (c.secret ? c.secret : "(unset)");
    }
}

TEST(OptionsQuestions, WhenTheExtensionCatalogueIsSkipped) {
    typedef Options O;
    const struct {
        O::mode_t mode;
        O::action_t action;
        O::command_kind_t command;
        std::vector<O::selection_kind_t> products;
        bool skipped;
    } cases[] = {
        {O::MODE_CONSOLE, Selections::ACTION_NONE, O::COMMAND_NONE, {}, false},
        {O::MODE_WEB,
         Selections::ACTION_CHANGE,
         O::COMMAND_NONE,
         {Selections::SELECT_REMOVE_ALL},
         false},
        {O::MODE_SERVICE, Selections::ACTION_NONE, O::COMMAND_NONE, {}, true},
        {O::MODE_VERSION, Selections::ACTION_NONE, O::COMMAND_INSTALL, {}, true},
        {O::MODE_QUERY_STATUS, Selections::ACTION_COMPONENTS, O::COMMAND_NONE, {}, true},
        {O::MODE_NONINTERACTIVE, Selections::ACTION_COMPONENTS, O::COMMAND_NONE, {}, false},
        {O::MODE_NONINTERACTIVE, Selections::ACTION_RELEASES, O::COMMAND_INSTALL, {}, false},
        {O::MODE_NONINTERACTIVE, Selections::ACTION_PRODUCTS, O::COMMAND_ADD_REMOVE, {}, false},
        {O::MODE_NONINTERACTIVE, Selections::ACTION_PRODUCTS, O::COMMAND_NONE, {}, true},
        {O::MODE_NONINTERACTIVE,
         Selections::ACTION_PACKAGES,
         O::COMMAND_NONE,
         {Selections::SELECT_ALL},
         true},
        {O::MODE_NONINTERACTIVE, Selections::ACTION_CHANGE, O::COMMAND_NONE, {}, true},
        {O::MODE_NONINTERACTIVE,
         Selections::ACTION_CHANGE,
         O::COMMAND_UPGRADE,
         {Selections::SELECT_REMOVE_ALL, Selections::SELECT_UPGRADE},
         true},
        {O::MODE_NONINTERACTIVE,
         Selections::ACTION_CHANGE,
         O::COMMAND_UPDATE,
         {Selections::SELECT_UPGRADE, Selections::SELECT_ALL},
         false},
        {O::MODE_NONINTERACTIVE,
         Selections::ACTION_CHANGE,
         O::COMMAND_NONE,
         {Selections::SELECT_PRESET},
         false},
        {O::MODE_NONINTERACTIVE,
         Selections::ACTION_CHANGE,
         O::COMMAND_NONE,
         {Selections::SELECT_LISTED},
         false},
        {O::MODE_NONINTERACTIVE,
         Selections::ACTION_CHANGE,
         O::COMMAND_INSTALL,
         {Selections::SELECT_REMOVE_ALL},
         false},
    };
    int row = 0;
    for (const auto& c : cases) {
        Options o;
        o.mode = c.mode;
        o.given.action = c.action;
        o.commandKind = c.command;
        int product = 0;
        for (O::selection_kind_t kind : c.products)
            o.given.productSelections["product" + std::to_string(product++)].kind = kind;
        EXPECT_EQ(c.skipped, o.skipExtCatalog(o.given)) << "row " << row;
        ++row;
    }
}

TEST(OptionsQuestions, BackgroundInstall) {
    const struct {
        Options::action_t action;
        bool xml, no_daemon, background;
    } cases[] = {
        {Selections::ACTION_CHANGE, true, false, true},
        {Selections::ACTION_CHANGE, true, true, false},
        {Selections::ACTION_CHANGE, false, false, false},
        {Selections::ACTION_PACKAGES, true, false, false},
    };
    for (const auto& c : cases) {
        Options o;
        o.given.action = c.action;
        o.noDaemon = c.no_daemon;
        RunSwitches::xml_output = c.xml;
        EXPECT_EQ(c.background, o.isBackgroundInstall()) << c.action << c.xml << c.no_daemon;
    }
    RunSwitches::xml_output = false;
}

TEST(OptionsQuestions, TheLaunchLineAndTheServiceCommand) {
    const char* arguments[] = {"printf", "[%s]", "/srv/my mirror", "pa$$word", "`id`", "it's"};
    const Options o(ArgumentWords(6, const_cast<char**>(arguments)));
    EXPECT_EQ("'printf' '[%s]' '/srv/my mirror' 'pa$$word' '`id`' 'it'\\''s' ",
              o.getLaunchString());
    // The service command is run by the shell, which must hand every argument
    // over unchanged.
    const std::string command = o.getServiceModeCommand();
    EXPECT_EQ(o.getLaunchString() + "--web-interface --disable-browser", command);
    std::ostringstream out;
    EXPECT_EQ(0, exec_command(command, false, false, &out, nullptr));
    EXPECT_EQ("[/srv/my mirror][pa$$word][`id`][it's][--web-interface][--disable-browser]",
              out.str());
}

// What the service mode's link and the web mode's server agree on: TLS with
// a certificate given, and with the program's own unless it is turned off.
TEST(OptionsQuestions, WhetherTheWebWizardUsesTls) {
    const struct {
        const char* certificate;
        bool without_ssl, tls;
    } cases[] = {
        {"", false, true},
        {"", true, false},
        {"/etc/ssl/wizard.pem", false, true},
        {"/etc/ssl/wizard.pem", true, true},
    };
    for (const auto& c : cases) {
        Options o;
        o.sslCert = c.certificate;
        o.withoutSsl = c.without_ssl;
        EXPECT_EQ(c.tls, o.webUsesTls()) << c.certificate << " " << c.without_ssl;
    }
}

TEST(OptionsSetters, SettingValuesOfProducts) {
    Options o;
    o.setOption("", "use_ssl=true");
    o.setOption("panel", "admin-email = \"admin@example.com\" # the panel's");
    o.setOption("panel", "admin-email=other@example.com");
    o.setOption("mail", "");
    EXPECT_EQ("true", o.given.settings["vexon"]["use_ssl"]);
    EXPECT_EQ("other@example.com", o.given.settings["panel"]["admin-email"]);
    ASSERT_EQ(1u, o.given.settings["mail"].size());  // a text without a setting
    EXPECT_EQ("", o.given.settings["mail"][""]);
    const error e = thrownError([&] { o.setOption("panel", "secret: hunter2"); });
    EXPECT_EQ(format_message("err_rc_eqsign", "secret ***") + "\n", e.message());
}

TEST(OptionsSetters, TheProxyPortLiesBetweenOneAnd65535) {
    const struct {
        std::string text;
        int port;  // 0: refused
    } cases[] = {
        {"8080", 8080}, {"8080x", 8080},  {" 3128", 3128}, {"+81", 81},
        {"1", 1},       {"65535", 65535}, {"abc", 0},      {"", 0},
        {"0", 0},       {"70000", 0},     {"-80", 0},      {"99999999999999", 0},
        {"x8080", 0},   {"65536", 0},
    };
    for (const auto& c : cases) {
        Options o;
        if (c.port) {
            o.setProxyPort("--proxy-port", c.text);
            EXPECT_EQ(c.port, o.proxy.port) << c.text;
            continue;
        }
        const error e = thrownError([&] { o.setProxyPort("--proxy-port", c.text); });
        EXPECT_EQ(format_message("err_param_invalid", "--proxy-port", c.text) + "\n", e.message());
        EXPECT_EQ(2, e.e_class) << c.text;
        EXPECT_EQ(3128, o.proxy.port) << c.text;
    }
}

TEST(OptionsSetters, TheDownloadRetryCountIsAtLeastOne) {
    Options o;
    o.setDownloadRetryCount("--download-retry-count", "5");
    EXPECT_EQ(5, o.downloadRetryCount);
    for (const std::string text : {"0", "-1", "abc", "", "12a", "+-5", " 5", "99999999999"}) {
        const error e =
            thrownError([&] { o.setDownloadRetryCount("--download-retry-count", text); });
        EXPECT_EQ(format_message("err_retry_arg", "--download-retry-count") + "\n", e.message())
            << text;
        EXPECT_EQ(5, o.downloadRetryCount) << text;
    }
}

TEST(OptionsSetters, TheEnvironmentAndTheStartPage) {
    {
        ScopedVariable debug("VEXON_INSTALLER_DEBUG", "");
        ScopedVariable page("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", "settings");
        Options o;
        o.readEnvironment();
        EXPECT_TRUE(o.debug);
        EXPECT_EQ("settings", o.webUiDefaultPage);
    }
    ScopedVariable debug("VEXON_INSTALLER_DEBUG", nullptr);
    ScopedVariable page("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE", nullptr);
    Options o;
    o.readEnvironment();
    EXPECT_FALSE(o.debug);
    EXPECT_EQ("", o.webUiDefaultPage);
    o.setWebUiDefaultPageOverride("progress");
    EXPECT_EQ("progress", o.webUiDefaultPage);
    EXPECT_EQ("progress", get_env("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE"));
}

TEST(OptionsChecks, TheFinalRules) {
    TempDir dir;
    const std::string certificate = dir.write("web.pem", "a certificate");
    const struct {
        std::function<void(Options&)> set;
        std::string error;
    } cases[] = {
        {[](Options& o) { o.showOptions = true; },
         format_message("err_opt_show_options_wo_components") + "\n"},
        {[](Options& o) {
             o.showOptions = true;
             o.setAction("show-components", Selections::ACTION_COMPONENTS);
         },
         ""},
        {[](Options& o) { o.interactiveUninstall = true; },
         format_message("err_opt_int_uninst_wo_rm_everything") + "\n"},
        {[](Options& o) { o.interactiveUninstall = o.removeEverything = true; }, ""},
        {[&](Options& o) {
             o.setMode("web-interface", Options::MODE_WEB);
             o.sslCert = dir.file("missing.pem");
         },
         format_message("err_misfile", dir.file("missing.pem")) + "\n"},
        {[&](Options& o) {
             o.setMode("web-interface", Options::MODE_WEB);
             o.sslCert = certificate;
         },
         ""},
        {[](Options& o) {
             o.setMode("web-interface", Options::MODE_WEB);
             o.withoutSsl = true;
         },
         ""},
        // Outside web mode a missing certificate is nobody's business.
        {[&](Options& o) { o.sslCert = dir.file("missing.pem"); }, ""},
    };
    int row = 0;
    for (const auto& c : cases) {
        Options o;
        c.set(o);
        const std::string before = o.sslCert;
        try {
            o.checkConsistency();
            EXPECT_EQ("", c.error) << "row " << row;
            EXPECT_EQ(before, o.sslCert) << "row " << row;
        } catch (const error& e) {
            EXPECT_EQ(c.error, e.message()) << "row " << row;
            EXPECT_EQ(2, e.e_class) << "row " << row;
        }
        ++row;
    }
    Options web;
    web.setMode("web-interface", Options::MODE_WEB);
    web.sslCert = dir.file("missing.pem");
    const error e = thrownError([&] { web.checkConsistency(); });
    EXPECT_EQ(2, e.e_repeat);  // the administrator may put the file there
}

}  // namespace
}  // namespace options_test
