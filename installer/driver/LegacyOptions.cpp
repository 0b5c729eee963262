// The older command-line grammar of long options without a command word, each applied to
// the options in the order given, retired ones accepted with a warning.
#include "installer/driver/LegacyOptions.h"

#include <getopt.h>

#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/system/HostInfo.h"
#include "common/system/Opsys.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"

namespace {

/// The parse state beside the options object: the product that the options
/// after "--select-product-id" apply to (empty before it).
struct Parse {
    // The caller's own object, written as the options are read: when a later option throws, the
    // settings of the earlier ones stay in it.
    Options& options;
    // A later "--select-product-id" replaces it without touching what was recorded before. In
    // "--install-component a --select-product-id x --install-component b", a goes to the empty
    // product and b to x.
    std::string product;
};

// name is the row's full name without dashes, even when the operator typed an abbreviation or a
// short option. value is empty both for an option without a value and for one given as "--name=".
typedef void (*Apply)(Parse& p, const std::string& name, const std::string& value);

// The table holds plain function pointers, so a lambda in a row must capture nothing: all it works
// on comes through Parse or lives in static storage.
struct Row {
    const char* name;
    int value;  ///< no_argument, required_argument or optional_argument
    Apply apply;
};

// What the rows share.

void retired(Parse&, const std::string& name, const std::string&) {
    // The value is dropped, but the rows of retired options still state whether they take one:
    // otherwise the word after "--source-type" would be left over and refused by wordsLeft.
    Log(Log::OPERATOR) << format_message("warn_deprecated_option", "--" + name);
}

// Unlike retired, leaves no trace in the log.
void ignored(Parse&, const std::string&, const std::string&) {}

// Uses the product selected at this moment, so a "--select-product-id" further on does not move
// this release to another product. The id is empty because the kind alone says which release is
// meant.
void current(Parse& p) {
    p.options.addReleaseSelection(Selections::RELEASE_CURRENT, p.product, std::string());
}

// Subscripting the map creates the product's entry when it is missing, so the first option that
// needs it may come in any position. The reference lets the caller fill in fields directly.
Options::ProductSelection& product(Parse& p) {
    return p.options.given.productSelections[p.product];
}

/// The change action with the product's selection kind.
void change(Parse& p, const std::string& name, Options::selection_kind_t kind) {
    // The action comes first: if it conflicts with an earlier one, the setter throws and the
    // product's selection is left as it was.
    p.options.setAction(name, Selections::ACTION_CHANGE);
    p.options.setProductKind(p.product, name, kind);
}

// The action is a template argument rather than a parameter, so that each instance has the
// signature of Apply and can stand in a row by itself.
template <Options::action_t action>
void act(Parse& p, const std::string& name, const std::string&) {
    p.options.setAction(name, action);
}

/// An action that reports on the current release of the product.
template <Options::action_t action>
void actOnCurrent(Parse& p, const std::string& name, const std::string&) {
    // Set before the release is added, so a refused action adds no release selection.
    p.options.setAction(name, action);
    current(p);
}

// The counterpart of act for the mode of the program; the name goes to the setter without dashes,
// as it does for actions.
template <Options::mode_t mode>
void choose(Parse& p, const std::string& name, const std::string&) {
    p.options.setMode(name, mode);
}

// Can only switch a field on. Options that switch one off, such as "with-ssl", have lambdas of
// their own, and the last one given wins: "--without-ssl --with-ssl" leaves withoutSsl false.
template <bool Options::*field>
void on(Parse& p, const std::string&, const std::string&) {
    p.options.*field = true;
}

// Overwrites: when the option is repeated, the last value stays. Nothing is checked here, and an
// empty value is stored as it is.
template <std::string Options::*field>
void text(Parse& p, const std::string&, const std::string& value) {
    p.options.*field = value;
}

// For settings that live in static storage instead of Options; they hold for the whole process,
// not just for the options object being filled.
template <std::string* field>
void global(Parse&, const std::string&, const std::string& value) {
    *field = value;
}

// A switch of the whole process, which the non-interactive driver reads when it lists packages.
void xmlOutput(Parse&, const std::string&, const std::string&) { RunSwitches::xml_output = true; }

void tiers(Parse& p, const std::string&, const std::string& value) {
    // Goes before the flag, so that the flag is not raised if the setter throws.
    p.options.setTiers(value);
    p.options.given.tiersFromCommandLine = true;
}

// Switching the filter off is a choice of tiers too, hence the same flag as in tiers.
void allTiers(Parse& p, const std::string&, const std::string&) {
    p.options.disableTierFilter();
    p.options.given.tiersFromCommandLine = true;
}

// The empty value refused here arises from "--select-release-id=" or from an empty quoted word;
// getopt_long counts both as a value given.
void selectRelease(Parse& p, const std::string& name, const std::string& value) {
    // An empty id would select nothing; refuse it as the operator's mistake
    // it is rather than as a fault of the program.
    if (value.empty()) {
        error e = error::user();
        e << format_message("err_param_invalid", "--" + name, value);
        throw e;
    }
    // The selection belongs to the current product, so "--select-product-id" has to come before
    // the release id it is meant for.
    p.options.addReleaseSelection(Selections::RELEASE_ID, p.product, value);
    // The same id once more in a flat list, without its product; repeated ids are appended again.
    p.options.given.releaseIds.push_back(value);
}

// The value must be joined with "=": in "--service-mode update" the value is empty, and "update"
// is left over as a word that parse refuses at the end.
void serviceMode(Parse& p, const std::string& name, const std::string& value) {
    // Tested before anything is set: with a non-empty variable the option changes neither the mode
    // nor the default page.
    if (!get_env("WEB_SECRET").empty()) {
        Log(Log::INFO) << "DEBUG: ignore option --service-mode because environment variable "
                       << "WEB_SECRET"
                       << " is already set.";
        return;
    }
    p.options.setMode(name, Options::MODE_SERVICE);
    // "update" opens the page "update_components", "components" the page of the same name. Any
    // other value, the empty one included, sets the mode alone and is not reported.
    if (value == "update") {
        p.options.setWebUiDefaultPageOverride("update_components");
    } else if (value == "components") {
        p.options.setWebUiDefaultPageOverride("components");
    }
}

// Every option, in the order of the long option table.
const Row kRows[] = {
    {"source-type", required_argument, retired},
    {"source", required_argument,
     [](Parse& p, const std::string&, const std::string& v) { p.options.source.set(v); }},
    {"target", required_argument, text<&Options::target>},
    {"add-source", required_argument, retired},
    {"disable-vexon-sys-updates", no_argument, ignored},
    {"proxy-host", required_argument,
     [](Parse& p, const std::string&, const std::string& v) { p.options.proxy.host = v; }},
    {"proxy-port", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         // The setters that check a value get the name with its dashes, while setMode, setAction
         // and setProductKind get it bare.
         p.options.setProxyPort("--" + n, v);
     }},
    {"proxy-user", required_argument,
     [](Parse& p, const std::string&, const std::string& v) { p.options.proxy.user = v; }},
    {"proxy-password", required_argument,
     [](Parse& p, const std::string&, const std::string& v) { p.options.setProxyPassword(v); }},
    {"query-status", no_argument,
     [](Parse& p, const std::string& n, const std::string&) {
         p.options.setMode(n, Options::MODE_QUERY_STATUS);
         // One prefix for the whole process: options that set it overwrite each other, and the
         // last one applied stays.
         RunSwitches::status_prefix = "query_";
     }},
    {"check-updates", no_argument, actOnCurrent<Selections::ACTION_CHECK_UPDATES>},
    {"show-all-releases", no_argument, actOnCurrent<Selections::ACTION_LIST_ALL_RELEASES>},
    {"show-os-list", no_argument, act<Selections::ACTION_OS_LIST>},
    {"show-releases", no_argument, actOnCurrent<Selections::ACTION_RELEASES>},
    {"show-installation-types", no_argument, act<Selections::ACTION_INSTALLATION_TYPES>},
    {"show-components", no_argument, act<Selections::ACTION_COMPONENTS>},
    {"show-upgradable-components", no_argument, act<Selections::ACTION_UPGRADABLE_COMPONENTS>},
    {"show-options", no_argument, on<&Options::showOptions>},
    {"show-packages", no_argument, act<Selections::ACTION_PACKAGES>},
    {"show-additional-source-types", no_argument, retired},
    {"show-additional-sources", no_argument, retired},
    {"mirror-os", required_argument, retired},
    {"installation-type", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         change(p, n, Selections::SELECT_PRESET);
         product(p).installationType = v;
     }},
    {"install-component", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         change(p, n, Selections::SELECT_LISTED);
         // Repeating the option adds to the list, so "--install-component a --install-component b"
         // asks for both in one run.
         product(p).installComponents.push_back(v);
         RunSwitches::status_prefix = "install_";
     }},
    {"install-everything", no_argument,
     [](Parse& p, const std::string& n, const std::string&) {
         change(p, n, Selections::SELECT_ALL);
         RunSwitches::status_prefix = "install_";
     }},
    {"upgrade-installed-components", no_argument,
     [](Parse& p, const std::string& n, const std::string&) {
         change(p, n, Selections::SELECT_UPGRADE);
     }},
    {"include-components-from-class", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         change(p, n, Selections::SELECT_UPGRADE);
         // Classes narrow the upgrade: the same kind with an empty list, as
         // "upgrade-installed-components" leaves it, stands for all upgradable components.
         product(p).componentClasses.push_back(v);
     }},
    {"remove-component", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         p.options.setAction(n, Selections::ACTION_CHANGE);
         // A removal works on the installed release, so it is selected here and the operator need
         // not name one; the non-interactive driver refuses a run without any release selection.
         // An installation gets no such default.
         current(p);
         p.options.setProductKind(p.product, n, Selections::SELECT_LISTED);
         product(p).removeComponents.push_back(v);
         RunSwitches::status_prefix = "install_";
     }},
    {"remove-package", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         p.options.setAction(n, Selections::ACTION_CHANGE);
         current(p);
         // Packages are listed for the whole run, not per product, and no selection kind is set
         // for the product.
         p.options.removePackages.push_back(v);
     }},
    {"force-remove-packages-tree", no_argument, on<&Options::forceRemovePackagesTree>},
    {"remove-everything", no_argument,
     [](Parse& p, const std::string& n, const std::string&) {
         p.options.setAction(n, Selections::ACTION_CHANGE);
         current(p);
         p.options.setProductKind(p.product, n, Selections::SELECT_REMOVE_ALL);
         // Besides the product's selection kind, this flag makes the driver's presenter accept
         // that everything may go during resolution.
         p.options.removeEverything = true;
     }},
    {"interactive-uninstall", no_argument, on<&Options::interactiveUninstall>},
    {"select-product-id", required_argument,
     [](Parse& p, const std::string&, const std::string& v) { p.product = v; }},
    {"set-option", required_argument,
     [](Parse& p, const std::string&, const std::string& v) { p.options.setOption(p.product, v); }},
    {"select-release-id", required_argument, selectRelease},
    {"select-release-latest", no_argument,
     [](Parse& p, const std::string&, const std::string&) {
         p.options.addReleaseSelection(Selections::RELEASE_LATEST, p.product, std::string());
     }},
    {"select-release-current", no_argument,
     [](Parse& p, const std::string&, const std::string&) { current(p); }},
    {"enable-xml-output", no_argument, xmlOutput},
    {"override-os-name", required_argument, global<&Opsys::override_name>},
    {"override-os-vendor", required_argument, global<&Opsys::override_vendor>},
    {"override-os-version", required_argument, global<&Opsys::override_version>},
    {"override-os-arch", required_argument, global<&Opsys::override_arch>},
    {"override-environment", required_argument, global<&Opsys::override_environment>},
    {"install-system-only", no_argument, retired},
    {"allow-kernel-install", no_argument, retired},
    {"disable-major-updates", no_argument, retired},
    {"upgrade-system-packages", no_argument, retired},
    {"web-interface", no_argument, choose<Options::MODE_WEB>},
    {"ssl-cert", required_argument, text<&Options::sslCert>},
    {"without-ssl", no_argument, on<&Options::withoutSsl>},
    {"console-interface", no_argument, choose<Options::MODE_CONSOLE>},
    {"disable-browser", no_argument,
     [](Parse& p, const std::string&, const std::string&) { p.options.openBrowser = false; }},
    {"with-ssl", no_argument,
     [](Parse& p, const std::string&, const std::string&) { p.options.withoutSsl = false; }},
    {"service-mode", optional_argument, serviceMode},
    {"reinstall-patch", no_argument, retired},
    {"skip-patch", no_argument, retired},
    {"download-retry-count", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         p.options.setDownloadRetryCount("--" + n, v);
     }},
    {"skip-gpg-check", no_argument, on<&Options::skipGpgCheck>},
    {"no-clear", no_argument, on<&Options::noClearScreen>},
    {"truncate-log", no_argument, on<&Options::truncateLog>},
    {"separate-logs", no_argument, on<&Options::separateLogs>},
    {"no-daemon", no_argument, on<&Options::noDaemon>},
    {"notify-email", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         p.options.setNotifyEmail("--" + n, v);
     }},
    {"ignore-key-errors", no_argument, retired},
    {"skip-components-check", no_argument, on<&Options::skipComponentsCheck>},
    {"version", no_argument, choose<Options::MODE_VERSION>},
    {"print-version-of-this-binary", no_argument, choose<Options::MODE_BINARY_VERSION>},
    {"set-user-interaction-mode", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         p.options.setUserInteractionMode(n, v);
     }},
    {"skip-cleanup", no_argument, on<&Options::skipCleanup>},
    {"disable-self-upgrade", no_argument, on<&Options::disableSelfUpgrade>},
    {"usage", no_argument, choose<Options::MODE_COMMAND_LIST>},
    {"help", no_argument, choose<Options::MODE_COMMAND_LIST>},
    {"help-options", no_argument, choose<Options::MODE_OPTIONS_HELP>},
    {"debug", no_argument, on<&Options::debug>},
    {"no-space-check", no_argument, retired},
    {"enable-feedback", no_argument, act<Selections::ACTION_FEEDBACK_ON>},
    {"disable-feedback", no_argument, act<Selections::ACTION_FEEDBACK_OFF>},
    {"branch", required_argument, tiers},
    {"tier", required_argument, tiers},
    {"skip-branch-filter", no_argument, allTiers},
    {"all-versions", no_argument, allTiers},
    {"set-feedback-product", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         // The action is accepted before the value is stored; the driver then writes the value and
         // ends the run without reading the catalogue.
         p.options.setAction(n, Selections::ACTION_FEEDBACK_PRODUCT);
         p.options.feedbackProduct = v;
     }},
    {"set-feedback-group-id", required_argument,
     [](Parse& p, const std::string& n, const std::string& v) {
         p.options.setAction(n, Selections::ACTION_FEEDBACK_GROUP);
         p.options.feedbackGroupId = v;
     }},
    {"show-hidden-components", no_argument, on<&Options::showHiddenComponents>},
    {"ext-catalog-url", required_argument, text<&Options::extCatalogUrl>},
    // The commands' name of enable-xml-output, so that a query such as
    // "--query-status --xml" takes the switch the help of the commands gives.
    {"xml", no_argument, xmlOutput},
};

// Counted from the table, so a new row needs no other change here: the long options, the index
// check and rowOf all follow it.
const int kRowCount = sizeof kRows / sizeof kRows[0];
// getopt_long answers a long option with its row's index above this.
const int kFirstRow = 256;

// Each entry has a null flag, which makes getopt_long return the entry's number: 256 for the first
// row, 257 for the second. Starting at 256 keeps the numbers apart from characters such as 'h'
// (104), 'v' (118) and '?' (63).
std::vector<option> longOptions() {
    std::vector<option> table;
    for (int i = 0; i < kRowCount; ++i)
        table.push_back({kRows[i].name, kRows[i].value, nullptr, kFirstRow + i});
    // getopt_long gets no length and stops at this all-zero entry; it must stay last.
    table.push_back({nullptr, 0, nullptr, 0});
    return table;
}

// Compares full names exactly; abbreviations are resolved by getopt_long and do not reach it.
int rowOf(const std::string& name) {
    for (int i = 0; i < kRowCount; ++i)
        if (name == kRows[i].name) return i;
    // Below any index, so the range check in parse turns a short option whose long name has no row
    // into an unknown option.
    return -1;
}

[[noreturn]] void unknownOption() {
    error e = error::user();
    e << format_message("err_unkn_option");
    throw e;
}

[[noreturn]] void wordsLeft(int first, int argc, char** argv) {
    std::string text = Messages().get("err_unkn_arg");
    // By now getopt_long has moved the leftover words behind the options, so first to the end of
    // argv are exactly those words, in their original order.
    for (int i = first; i < argc; ++i) text += std::string(argv[i]) + "\n";
    error e = error::user();
    e << text;
    throw e;
}

}  // namespace

void LegacyOptions::parse(Options& options, int argc, char** argv) {
    // Must outlive the loop, since getopt_long reads it at each call.
    const std::vector<option> table = longOptions();
    Parse p{options, std::string()};
    // getopt_long keeps its place between calls: start it afresh (glibc
    // takes 0 as "initialise again").
    optind = 0;
    // Lets getopt_long print which option was wrong; the error thrown by unknownOption does not
    // name it.
    opterr = 1;
    for (;;) {
        // The last argument, which would receive the index in the table, is not needed because the
        // returned number already identifies the row.
        const int got = getopt_long(argc, argv, "hv", table.data(), nullptr);
        if (got == -1) break;
        // For "--source" the answer is 257 and the row 1. For 'h' the difference is -152, which
        // the next lines replace with the row of the long name.
        int row = got - kFirstRow;
        if (got == 'h') row = rowOf("help");
        if (got == 'v') row = rowOf("version");
        // A '?' from getopt_long gives 63 - 256 = -193 and ends here, before the table is indexed.
        if (row < 0 || row >= kRowCount) unknownOption();
        // optarg is null for an option without a value, and a std::string must not be built from a
        // null pointer.
        kRows[row].apply(p, kRows[row].name, optarg ? optarg : "");
    }
    // Checked after the loop, so the options around a stray word have already been applied,
    // warnings logged and process-wide switches set, when the error is thrown.
    if (optind < argc) wordsLeft(optind, argc, argv);
}

// The order of the array is the order of the help. Nothing is written between the parts, so line
// breaks have to come from the texts themselves.
void LegacyOptions::printUsage(std::ostream& out) {
    static const char* const kParts[] = {
        "usage_header",    "usage_install",  "usage_remove",   "usage_upgrade",
        "usage_selectors", "usage_list",     "usage_feedback", "usage_download",
        "usage_proxy",     "usage_override", "usage_no_warn",  "usage_automation",
        "usage_web",       "usage_console",  "usage_obsolete", "usage_deprecated",
        "usage_logging",   "usage_help",     "usage_end",
    };
    Messages messages;
    for (const char* part : kParts) out << messages.get(part);
}
