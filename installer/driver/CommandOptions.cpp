// The command table of the command interface: each command's option groups, help text,
// conflicting and required options, and what it sets at once.
#include "installer/driver/CommandOptions.h"

#include <boost/format.hpp>
#include <boost/program_options/errors.hpp>
#include <boost/program_options/value_semantic.hpp>
#include <climits>

#include "common/base/FormatMessage.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/fileops.h"
#include "common/text/StringUtils.h"
#include "installer/driver/CommandInterface.h"
#include "installer/driver/Selectors.h"
#include "installer/options/OptionValue.h"
#include "installer/options/Options.h"
#include "installer/options/RunSwitches.h"

namespace po = boost::program_options;

namespace {

// Selects the command's own options in addCommandGroup. Commands may share a value: add and remove
// both use ADD_REMOVE, while version, help and list-all have NO_GROUP and get no group of their
// own.
enum Group { NO_GROUP, LIST, INSTALL, UPGRADE, UPDATE, ADD_REMOVE, STOP };

/// The general options a command takes: the few of version, help and stop,
/// or all groups (download, proxy, environment, skip, general).
enum class Generals { FEW, ALL };

bool optionGiven(const Options& o, const std::string& option) {
    return CommandInterface::given(o.variables, option);
}

/// Both given (not only by default): boost::program_options::error with
/// "err_opt_conflict".
void conflictingOptions(const Options& o, const std::string& a, const std::string& b) {
    if (optionGiven(o, a) && optionGiven(o, b))
        throw po::error(format_message("err_opt_conflict", a, b));
}

/// a given and b not: boost::program_options::error with "err_opt_requires".
void optionRequires(const Options& o, const std::string& a, const std::string& b) {
    if (optionGiven(o, a) && !optionGiven(o, b))
        throw po::error(format_message("err_opt_requires", a, b));
}

/// A dry run, or the change with the status prefix of installations.
void changeOrDryRun(Options& o) {
    if (optionGiven(o, "dry-run")) {
        o.setAction(o.command, Selections::ACTION_PACKAGES);
    } else {
        o.setAction(o.command, Selections::ACTION_CHANGE);
        // The prefix is a static of RunSwitches, so it holds for the whole process and not just
        // for this options object; a dry run leaves it as it was.
        RunSwitches::status_prefix = "install_";
    }
}

// What each command sets at once, once its options are stored.

void startVersion(Options& o) { o.setMode(o.command, Options::MODE_VERSION); }

// Exactly one word after "help" selects the help of a command: "help install" gives
// MODE_COMMAND_HELP, while "help" alone or with two words gives MODE_COMMAND_LIST.
void startHelp(Options& o) {
    o.setMode(o.command,
              o.selectors.size() == 1 ? Options::MODE_COMMAND_HELP : Options::MODE_COMMAND_LIST);
}

void startListAll(Options& o) { o.setAction(o.command, Selections::ACTION_LIST_ALL_RELEASES); }

// "--presets" excludes the three other listing switches and "--sources" excludes components and
// options, which leaves "--components --options" as the one pair that may be combined. The checks
// come before the mode is set, so a refused line leaves it unchanged.
void startList(Options& o) {
    conflictingOptions(o, "presets", "components");
    conflictingOptions(o, "presets", "options");
    conflictingOptions(o, "presets", "sources");
    conflictingOptions(o, "sources", "components");
    conflictingOptions(o, "sources", "options");
    o.mode = Options::MODE_NONINTERACTIVE;
}

// Since "--preset" and "--components" exclude each other, requiring a preset for "--with" and
// "--without" also keeps these away from "--components". For example "--components a --with b"
// passes the conflict check and then fails with "err_opt_requires".
void startInstall(Options& o) {
    conflictingOptions(o, "preset", "components");
    optionRequires(o, "with", "preset");
    optionRequires(o, "without", "preset");
    // Runs after the checks, so a refused combination changes neither the action nor the status
    // prefix.
    changeOrDryRun(o);
    o.commandKind = Options::COMMAND_INSTALL;
}

void startUpgrade(Options& o) {
    o.setMode(o.command, Options::MODE_NONINTERACTIVE);
    o.commandKind = Options::COMMAND_UPGRADE;
}

// Chooses between the same two actions as changeOrDryRun but does not call it, because that would
// also set the status prefix of installations.
void startUpdate(Options& o) {
    o.setAction(o.command, optionGiven(o, "dry-run") ? Selections::ACTION_PACKAGES
                                                     : Selections::ACTION_CHANGE);
    o.commandKind = Options::COMMAND_UPDATE;
}

// Both commands get the same command kind, so from here on o.command is what tells an addition
// from a removal.
void startAddRemove(Options& o) {
    changeOrDryRun(o);
    o.commandKind = Options::COMMAND_ADD_REMOVE;
}

void startStop(Options& o) { o.setMode(o.command, Options::MODE_STOP); }

// One row of the command table, filled by position, so a new field must be added to each row. A
// row needs a start function, which is called unchecked; request is tested for null before its
// call.
struct Command {
    const char* name;
    Group group;
    const char* synopsis;
    std::vector<const char*> parts;  ///< message keys, and "\n" separators as they are
    bool selectors;                  ///< selector words may follow the command
    Generals generals;
    void (*start)(Options&);  ///< what the command sets at once
    /// What the command makes of the selector words once the catalogue is
    /// read (null: nothing).
    void (*request)(Options&, const SelectorCatalog&);
};

// Rows are found by a linear search for the exact name. A new command needs a row here and, if it
// has options of its own, a Group value with a case in addCommandGroup.
const Command kCommands[] = {
    {"version", NO_GROUP, "", {"usage_cmd_version"}, false, Generals::FEW, startVersion, nullptr},
    {"help",
     NO_GROUP,
     "[COMMAND] [--verbose | -v]",
     {"usage_cmd_help"},
     true,
     Generals::FEW,
     startHelp,
     nullptr},
    {"list-all", NO_GROUP, "", {"usage_cmd_list_all"}, false, Generals::ALL, startListAll, nullptr},
    {"list",
     LIST,
     "[SELECTOR ...] [(--presets | --components [--options])]",
     {"usage_cmd_list", "\n\n", "usage_selector", "\n", "usage_cmd_list_tail"},
     true,
     Generals::ALL,
     startList,
     &Selectors::requestList},
    {"install",
     INSTALL,
     "[SELECTOR ...] [(--preset PRESET [--with COMPONENTS] [--without COMPONENTS] | "
     "--components COMPONENTS)]",
     {"usage_cmd_install", "\n\n", "usage_components", "\n", "usage_selector", "\n",
      "usage_cmd_install_tail"},
     true,
     Generals::ALL,
     startInstall,
     &Selectors::requestInstall},
    {"upgrade",
     UPGRADE,
     "SELECTOR ...",
     {"usage_cmd_upgrade", "\n\n", "usage_selector", "\n", "usage_cmd_upgrade_tail"},
     true,
     Generals::ALL,
     startUpgrade,
     &Selectors::requestUpgrade},
    {"update",
     UPDATE,
     "[PRODUCT] [--panel-only]",
     {"usage_cmd_update", "\n\n", "usage_product", "\n", "usage_cmd_update_tail"},
     true,
     Generals::ALL,
     startUpdate,
     &Selectors::requestUpdate},
    {"add",
     ADD_REMOVE,
     "[PRODUCT] --components COMPONENTS",
     {"usage_cmd_add", "\n\n", "usage_components", "\n", "usage_product", "\n",
      "usage_cmd_add_remove_tail"},
     true,
     Generals::ALL,
     startAddRemove,
     &Selectors::requestAddRemove},
    {"remove",
     ADD_REMOVE,
     "[PRODUCT] --components COMPONENTS",
     {"usage_cmd_remove", "\n\n", "usage_components", "\n", "usage_product", "\n",
      "usage_cmd_add_remove_tail"},
     true,
     Generals::ALL,
     startAddRemove,
     &Selectors::requestAddRemove},
    {"stop", STOP, "[--terminate]", {"usage_cmd_stop"}, true, Generals::FEW, startStop, nullptr},
};

/// The command's row; an unknown command is "err_opt_unknown_command" error::user().
const Command& commandNamed(const std::string& name) {
    // The returned reference is to a static row, so callers may keep it.
    for (const Command& command : kCommands)
        if (name == command.name) return command;
    error e = error::user();
    e << format_message("err_opt_unknown_command", name);
    throw e;
}

Opsys::opsys_rep detectSystem() { return Opsys::opsys_detect(); }

// Shared by all calls of describe. It is not null at any time, because setSystemDetector turns
// null into detectSystem, so addEnvironmentGroup calls it without a test.
CommandOptions::SystemDetector systemDetector = detectSystem;

/// One captioned group of options at a detail level.
class OptionGroup {
  public:
    // The width is the length of a help line, and 40 is the number of columns kept for the
    // description text. The library asserts that the second is smaller than the first less one, so
    // helpWidth has to be at least 42.
    OptionGroup(const char* caption, const Options& options, std::uint64_t level)
        : description_(std::make_shared<po::options_description>(
              Messages().get(caption), static_cast<unsigned>(options.helpWidth), 40)),
          level_(level) {}

    /// Whether an option shown from a detail level appears at this one.
    bool shows(int shown) const { return shown < 2 || level_ > 1; }
    // The library takes ownership of the semantic, so each call needs a newly created one. The
    // help text is copied, which lets the looked-up message go at the end of the statement.
    void add(const char* name, const po::value_semantic* semantic, const char* help) {
        description_->add_options()(name, semantic, Messages().get(help).c_str());
    }
    /// Adds the group to the command's options unless it is empty.
    void addTo(po::options_description& all) const {
        // The library copies the group when it is added, so options put into it afterwards would
        // not reach the command; addTo therefore comes last in each function below. Skipping an
        // empty group avoids a caption with nothing under it.
        if (!description_->options().empty()) all.add(*description_);
    }

  private:
    std::shared_ptr<po::options_description> description_;
    std::uint64_t level_;
};

/// A switch that keeps the field's value when it is absent.
po::typed_value<bool>* boundSwitch(bool* field) {
    // bool_switch has a default of false, which would be stored over a field that is already true
    // when the switch is absent. With the field's present value as the default, the switch can
    // turn it on but not off.
    return po::bool_switch(field)->default_value(*field);
}

// With multitoken the option takes the words that follow it up to the next option: "--with a b"
// gives two values. Selector words therefore belong before such an option, or they are read as its
// values.
po::typed_value<std::vector<std::string>>* list(const char* value_name) {
    return po::value<std::vector<std::string>>()->multitoken()->value_name(value_name);
}

void addCommandGroup(const Command& command, Options& o, std::uint64_t level,
                     po::options_description& all) {
    OptionGroup group("usage_hdr_command_opts", o, level);
    switch (command.group) {
        case LIST:
            group.add("presets", po::bool_switch(), "usage_opt_list_presets");
            group.add("components", po::bool_switch(), "usage_opt_list_components");
            // The name "options" is a switch here but a list of strings for install, so code that
            // reads the variable must know the command first. This switch also goes straight to a
            // field, while the other three are only looked up in the parsed variables.
            group.add("options", boundSwitch(&o.showOptions), "usage_opt_list_options");
            group.add("sources", po::bool_switch(), "usage_opt_list_sources");
            break;
        case INSTALL:
            group.add("preset", po::value<std::string>(), "usage_opt_install_preset");
            group.add("with", list("name ..."), "usage_opt_install_with");
            group.add("without", list("name ..."), "usage_opt_install_without");
            group.add("components", list("name ..."), "usage_opt_install_components");
            group.add("options", list("name=value ..."), "usage_opt_install_options");
            group.add("dry-run", po::bool_switch(), "usage_opt_dry_run");
            break;
        case UPGRADE:
            group.add("dry-run", po::bool_switch(), "usage_opt_dry_run");
            break;
        case UPDATE:
            group.add("panel-only", po::bool_switch(), "usage_opt_update_panel_only");
            group.add("dry-run", po::bool_switch(), "usage_opt_dry_run");
            break;
        case ADD_REMOVE:
            // The library checks required options when it notifies, before it stores values into
            // the bound fields, and not while it splits the words.
            group.add("components", list("name ...")->required(), "usage_opt_addremove_components");
            group.add("dry-run", po::bool_switch(), "usage_opt_dry_run");
            break;
        case STOP:
            group.add("terminate", boundSwitch(&o.terminate), "usage_opt_stop_terminate");
            break;
        // Returns instead of breaking, since the test after the switch would otherwise give
        // version, help and list-all the "no-daemon" option.
        case NO_GROUP:
            return;
    }
    // A change with XML output otherwise runs in the background.
    if (command.group != LIST && command.group != STOP)
        group.add("no-daemon", boundSwitch(&o.noDaemon), "usage_opt_no_daemon");
    group.addTo(all);
}

/// The source as the help promises it: a URL or an absolute path. A bare
/// word that names no local folder would otherwise be tried as a host name,
/// with every retry that a dead host costs, and fail far from its cause.
void setSource(Options& o, const std::string& text) {
    const bool url = text.find("://") != std::string::npos;
    if (!text.empty() && !url && text[0] != '/' && !fileops::exists(text))
        throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << format_message("err_source_not_absolute", text);
    o.source.set(text);
}

void addDownloadGroup(Options& o, std::uint64_t level, po::options_description& all) {
    OptionGroup group("usage_hdr_download_opts", o, level);
    // The notifiers and bound fields here and in the groups below refer to o, so o must outlive
    // the description. They run when the library notifies, not when the option is described.
    group.add("source",
              po::value<std::string>()->notifier([&o](const std::string& v) { setSource(o, v); }),
              "usage_opt_source");
    group.add("target", po::value<std::string>(&o.target), "usage_opt_target");
    // Read signed and then checked, so that "-1" is refused rather than
    // wrapped into a huge count.
    group.add("tries",
              po::value<long>()->default_value(o.downloadRetryCount)->notifier([&o](long tries) {
                  // The range is checked before the cast, so 3000000000 is refused rather than cut
                  // to an int. The notifier also runs for the default, so a downloadRetryCount
                  // below 1 set earlier is refused even without "--tries".
                  if (tries < 1 || tries > INT_MAX) throw OptionValue::retryArgError("--tries");
                  o.downloadRetryCount = static_cast<int>(tries);
              }),
              "usage_opt_tries");
    if (group.shows(2))
        group.add("ext-catalog-url", po::value<std::string>(&o.extCatalogUrl), "usage_opt_ext");
    group.addTo(all);
}

void addProxyGroup(Options& o, std::uint64_t level, po::options_description& all) {
    OptionGroup group("usage_hdr_proxy_opts", o, level);
    group.add("proxy-host", po::value<std::string>(&o.proxy.host), "usage_opt_proxy_host");
    // Reading a long lets the library refuse text that is no number; the value is then turned back
    // into text because setProxyPort takes it that way, with the option name.
    group.add("proxy-port", po::value<long>()->notifier([&o](long port) {
        o.setProxyPort("--proxy-port", std::to_string(port));
    }),
              "usage_opt_proxy_port");
    group.add("proxy-user", po::value<std::string>(&o.proxy.user), "usage_opt_proxy_user");
    group.add("proxy-password", po::value<std::string>()->notifier([&o](const std::string& v) {
        o.setProxyPassword(v);
    }),
              "usage_opt_proxy_pass");
    group.addTo(all);
}

// The two arguments of default_value differ on purpose: the first is what is stored when the
// option is absent, the second is only the text the help shows. A detected name is thus displayed
// without becoming an override.
po::typed_value<std::string>* override(std::string* field, const std::string& detected) {
    return po::value<std::string>(field)->default_value(*field, detected);
}

void addEnvironmentGroup(Options& o, std::uint64_t level, po::options_description& all) {
    // Parsing shows nothing: the detection is left for the help.
    Opsys::opsys_rep shown(Opsys::override_name, Opsys::override_vendor, Opsys::override_version,
                           Opsys::override_arch, Opsys::override_environment);
    // At level 0 this function is not reached and at kParseLevel the test fails, so the detector
    // runs for levels 1 to 99 only.
    if (level < CommandOptions::kParseLevel) shown = systemDetector();
    OptionGroup group("usage_hdr_env_opts", o, level);
    group.add("override-os-name", override(&Opsys::override_name, shown.name),
              "usage_opt_override_os_name");
    group.add("override-os-vendor", override(&Opsys::override_vendor, shown.vendor),
              "usage_opt_override_os_vendor");
    group.add("override-os-version", override(&Opsys::override_version, shown.version),
              "usage_opt_override_os_version");
    group.add("override-os-arch", override(&Opsys::override_arch, shown.arch),
              "usage_opt_override_os_arch");
    group.add("override-environment", override(&Opsys::override_environment, shown.environment),
              "usage_opt_override_env");
    group.addTo(all);
}

void addSkipGroup(const Command& command, Options& o, std::uint64_t level,
                  po::options_description& all) {
    OptionGroup group("usage_hdr_skip_opts", o, level);
    // list-all has to be compared by name, as it shares NO_GROUP with version and help.
    const bool listing = command.group == LIST || std::string(command.name) == "list-all";
    // Listing commands show this option from level 2, the others from level 1. At level 1 the
    // group of a listing command therefore stays empty, and addTo drops it.
    if (group.shows(listing ? 2 : 1))
        group.add("skip-components-check", boundSwitch(&o.skipComponentsCheck),
                  "usage_opt_skip_examine");
    if (group.shows(2)) {
        group.add("skip-gpg-check", boundSwitch(&o.skipGpgCheck), "usage_opt_skip_gpg");
        group.add("skip-cleanup", boundSwitch(&o.skipCleanup), "usage_opt_skip_cleanup");
        group.add("disable-self-upgrade", boundSwitch(&o.disableSelfUpgrade),
                  "usage_opt_no_self_upgrade");
    }
    group.addTo(all);
}

po::typed_value<HelpLevel>* helpLevel() {
    // "--verbose" without a value means 1, and "--verbose=2" gives 2. The text "1" must be passed
    // along because HelpLevel has no stream output from which the library could make it.
    return po::value<HelpLevel>()->implicit_value(HelpLevel{1}, "1");
}

void addGeneralGroup(Options& o, std::uint64_t level, po::options_description& all) {
    OptionGroup group("usage_hdr_general_opts", o, level);
    group.add("help", po::bool_switch(), "usage_opt_help");
    // Follows the rule of boundSwitch through a notifier: the default is the present value, so an
    // absent switch writes the same value back.
    group.add("xml",
              po::bool_switch()->default_value(RunSwitches::xml_output)->notifier([](bool on) {
                  RunSwitches::xml_output = on;
              }),
              "usage_opt_xml");
    group.add("debug", boundSwitch(&o.debug), "usage_opt_debug");
    group.add("truncate-log", boundSwitch(&o.truncateLog), "usage_opt_truncate_log");
    group.add("separate-logs", boundSwitch(&o.separateLogs), "usage_opt_separate_log");
    group.add("email", po::value<std::string>()->notifier([&o](const std::string& v) {
        o.setNotifyEmail("--email", v);
    }),
              "usage_opt_email");
    // At level 1 these two are hidden from the help, but parsing describes the command at
    // kParseLevel and so accepts them. verboseLevel has no default here and keeps its value when
    // the option is absent.
    if (group.shows(2)) {
        group.add("verbose,v",
                  helpLevel()->notifier([&o](const HelpLevel& l) { o.verboseLevel = l.value; }),
                  "usage_opt_verbose");
        group.add("completion,c", po::bool_switch(), "usage_opt_completion");
    }
    group.addTo(all);
}

/// The general group of version, help and stop.
void addSmallGeneralGroup(Options& o, std::uint64_t level, po::options_description& all) {
    OptionGroup group("usage_hdr_general_opts", o, level);
    group.add("help", po::bool_switch(), "usage_opt_help");
    group.add("debug", boundSwitch(&o.debug), "usage_opt_debug");
    if (group.shows(2)) {
        group.add("verbose,v",
                  helpLevel()->notifier([&o](const HelpLevel& l) { o.verboseLevel = l.value; }),
                  "usage_opt_verbose");
        group.add("completion,c", po::bool_switch(), "usage_opt_completion");
        // Commands with the few general options get no skip group, so this switch is offered here
        // instead.
        group.add("disable-self-upgrade", boundSwitch(&o.disableSelfUpgrade),
                  "usage_opt_no_self_upgrade");
    }
    group.addTo(all);
}

// Positions are filled in the order they are added, so "command" must come first. With -1 the
// selector takes all remaining words: "install testing 8" gives the command "install" and the
// selectors "testing" and "8". Without a selector position, a second word is an error of the
// library.
void addPositional(const Command& command, Options& o, CommandDescription& d) {
    po::options_description words;
    words.add_options()("command", po::value<std::string>(&o.command)->required(), "");
    d.positional.add("command", 1);
    if (command.selectors) {
        words.add_options()("selector", po::value<std::vector<std::string>>(&o.selectors), "");
        d.positional.add("selector", -1);
    }
    d.options->add(words);
}

/// The description parts joined and formatted with a sample product id,
/// version and release id; surplus arguments are no error.
std::string describeText(const Command& command) {
    std::string text;
    // The first character decides: a part that begins with a newline is copied as it is, any other
    // is looked up as a message key.
    for (const char* part : command.parts)
        text += (part[0] == '\n') ? std::string(part) : Messages().get(part);
    try {
        boost::format format(text);
        // The exclusive or clears the two argument-count bits, so a text may use fewer or more
        // placeholders than the three values. A malformed placeholder still throws, already in the
        // constructor, and the text is then returned unformatted.
        format.exceptions(boost::io::all_error_bits ^
                          (boost::io::too_many_args_bit | boost::io::too_few_args_bit));
        return (format % Options::kMainProductId % "12.5.30" % "VEXON_12_5_30").str();
    } catch (const boost::io::format_error&) {
        return text;
    }
}

}  // namespace

// The library finds this overload through the namespace of HelpLevel, so it has to stay outside
// the unnamed namespace. The unused int makes it preferred to the library's own template, which
// takes a long there.
void validate(boost::any& stored, const std::vector<std::string>& values, HelpLevel*, int) {
    // Refuses a second explicit value, as in "--verbose=1 --verbose=2".
    po::validators::check_first_occurrence(stored);
    const std::string& text = po::validators::get_single_string(values);
    // Starting at -1 gives failed conversions and negative numbers the same refusal: "abc" leaves
    // -1 in place and "-1" yields it, while "0" is accepted.
    long level = -1;
    try {
        level = str_to_long(text);
    } catch (const error&) {
    }
    if (level < 0) throw po::invalid_option_value(text);
    stored = HelpLevel{static_cast<std::uint64_t>(level)};
}

void CommandOptions::setSystemDetector(SystemDetector detector) {
    systemDetector = detector ? detector : detectSystem;
}

CommandDescription CommandOptions::describe(Options& o, const std::string& name,
                                            std::uint64_t level) {
    // Looked up first, so an unknown name throws before anything is described.
    const Command& command = commandNamed(name);
    CommandDescription d;
    d.command = name;
    d.synopsis = command.synopsis;
    d.description = describeText(command);
    d.options = std::make_shared<po::options_description>(static_cast<unsigned>(o.helpWidth), 40);
    addCommandGroup(command, o, level, *d.options);

    if (level == 0) d.note = Messages().get("usage_verbose");
    // These commands show their general group even at level 0; the others show theirs from level
    // 1, and at level 0 only their own options.
    if (command.generals == Generals::FEW) {
        addSmallGeneralGroup(o, level, *d.options);
    } else if (level > 0) {
        addDownloadGroup(o, level, *d.options);
        addProxyGroup(o, level, *d.options);
        addEnvironmentGroup(o, level, *d.options);
        addSkipGroup(command, o, level, *d.options);
        addGeneralGroup(o, level, *d.options);
    }
    // Left out below kParseLevel so that the help does not list "command" and "selector" as
    // options.
    if (level >= kParseLevel) addPositional(command, o, d);
    return d;
}

// Relies on o.command, which is filled when the positional words are stored, so it must run after
// that.
void CommandOptions::start(Options& o) { commandNamed(o.command).start(o); }

// Does not use commandNamed, because that would throw for the empty command left by the legacy
// options; here a name without a match simply does nothing.
void CommandOptions::request(Options& o, const SelectorCatalog& catalog) {
    for (const Command& command : kCommands)
        if (o.command == command.name && command.request) return command.request(o, catalog);
}
