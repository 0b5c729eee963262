// The run's options: their defaults and the five sources they are read from, in order.
#include "installer/options/Options.h"

#include <cstdlib>
#include <typeinfo>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/system/HostInfo.h"
#include "common/system/fileops.h"
#include "common/text/TextEscape.h"
#include "installer/options/OptionValue.h"
#include "installer/options/RcFile.h"
#include "installer/options/RcLine.h"
#include "installer/options/RunSwitches.h"
#include "installer/options/SavedSettingsReader.h"

const char* const Options::kDefaultSource = "http://autoinstall.example.com/vexon/";
const char* const Options::kMainProductId = "vexon";

namespace {

const char kUnit[] = "installer/options/Options";

/// The program's arguments as its entry stored them.
std::vector<std::string>& savedArguments() {
    static std::vector<std::string> arguments;
    return arguments;
}

Options* theInstance = nullptr;

/// Whether name is the option `full` or an abbreviation of it no shorter
/// than `shortest`.
bool abbreviates(const std::string& name, const std::string& full, const std::string& shortest) {
    return name.size() >= shortest.size() && name.size() <= full.size() &&
           full.compare(0, name.size(), name) == 0;
}

/// Whether an argument names the proxy password option of either grammar,
/// also abbreviated as far as both accept it ("--proxy-pa" is the shortest
/// form that no other option shares).
bool isProxyPasswordOption(const std::string& name) {
    return abbreviates(name, "--proxy-password", "--proxy-pa");
}

/// Whether an argument names the set-option option of the legacy grammar,
/// also abbreviated ("--set" is the shortest form no other option shares):
/// its value may set a password setting that is registered as a secret only
/// once the settings are read, long after the command line is logged.
bool isSetOption(const std::string& name) { return abbreviates(name, "--set-option", "--set"); }

/// Registers the values of the proxy password options among the arguments
/// as secrets, before anything logs the command line.
void registerProxyPasswords(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") break;
        const std::size_t equals = argument.find('=');
        if (!isProxyPasswordOption(argument.substr(0, equals))) continue;
        if (equals != std::string::npos) {
            register_secret(argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            register_secret(arguments[i + 1]);
        }
    }
}

}  // namespace

Selections::ReleaseSelection::ReleaseSelection(const std::string& product_id, release_kind_t kind_)
    : productId(product_id), kind(kind_) {
    // A release id selection is made only with its id.
    if (kind == RELEASE_ID) THROW_INTERNAL_ERROR(kUnit);
}

Selections::ReleaseSelection::ReleaseSelection(const std::string& product_id,
                                               const std::string& release_id)
    : productId(product_id), kind(RELEASE_ID), releaseId(release_id) {
    if (releaseId.empty()) THROW_INTERNAL_ERROR(kUnit);
}

Options::Options() { setDefaults(); }

Options::Options(int argc, char** argv, CommandLineParser parser) {
    setDefaults();
    readSources(argc, argv, parser);
}

void Options::setDefaults() {
    source.set(kDefaultSource);
    target = get_home_dir();
    fileops::add_trailing_separator(target, '/');
    target += "quindarel";
    tiers = {"stable", "release", "current"};
    tiersAreDefault = true;
    const int width = get_terminal_width();
    helpWidth = width > 0 ? width : 80;
}

void Options::readSources(int argc, char** argv, CommandLineParser parser) {
    try {
        readRcFile();
    } catch (error& e) {
        e.push_back(error::USER, error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << Messages().get("err_rc_syntax");
        throw;
    }
    readEnvironment();
    readOptionsIni();
    if (parser) {
        parser(*this, argc, argv);
    } else if (argc > 1) {
        // No grammar was handed in: a program that forgot to would run
        // without the operator's choices.
        THROW_INTERNAL_ERROR(kUnit);
    }
    // The command interface runs these once the catalogue is known.
    if (command.empty()) {
        applyWebSecret();
        checkConsistency();
    }
}

void Options::setArguments(int argc, char** argv) {
    savedArguments().assign(argv, argv + argc);
    registerProxyPasswords(savedArguments());
}

Options& Options::read(CommandLineParser parser) {
    if (theInstance) return *theInstance;
    std::vector<std::string> arguments = savedArguments();
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    try {
        theInstance = new Options(static_cast<int>(arguments.size()), argv.data(), parser);
    } catch (...) {
        // The driver reports the error in the chosen language and format,
        // which needs a working object: the defaults alone.
        theInstance = new Options();
        throw;
    }
    return *theInstance;
}

Options& Options::instance() {
    if (!theInstance) THROW_INTERNAL_ERROR(kUnit);
    return *theInstance;
}

bool Options::isBackgroundInstall() const {
    if (noDaemon) return false;
    return action == ACTION_CHANGE && RunSwitches::xml_output;
}

bool Options::skipExtCatalog(const Selections& selections) const {
    if (mode == MODE_CONSOLE || mode == MODE_WEB) return false;
    if (mode != MODE_NONINTERACTIVE) return true;
    if (selections.action == ACTION_COMPONENTS) return false;
    if (commandKind == COMMAND_INSTALL || commandKind == COMMAND_ADD_REMOVE) return false;
    if (selections.action != ACTION_CHANGE) return true;
    for (const auto& selection : selections.productSelections) {
        const selection_kind_t kind = selection.second.kind;
        if (kind != SELECT_REMOVE_ALL && kind != SELECT_UPGRADE) return false;
    }
    return true;
}

bool Options::isProdIDSelected(const std::string& product_id) const {
    bool selected = false;
    for (const ReleaseSelection& selection : releaseSelections)
        if (selection.productId == product_id) selected = true;
    Log(Log::DEBUG) << "Options::isProdIDSelected: " << product_id << " " << (selected ? 1 : 0);
    return selected;
}

const std::string& Options::getReleaseText(const ReleaseSelection& selection) {
    if (selection.kind != RELEASE_ID) THROW_INTERNAL_ERROR(kUnit);
    return selection.releaseId;
}

std::string Options::getLaunchString() const {
    // /bin/sh runs this line: every argument is one single-quoted word, so
    // "$", "`", quotes, blanks and line feeds reach the program unchanged.
    std::string line;
    for (const std::string& argument : savedArguments()) line += shell_quote(argument) + " ";
    return line;
}

const std::vector<std::string>& Options::arguments() { return savedArguments(); }

std::vector<std::string> Options::maskedArguments() {
    // Masked by the line's structure, whatever is registered as a secret:
    // a password shorter than the registry takes, or one in a form it does
    // not know, must not show either.
    std::vector<std::string> words;
    bool mask_next = false, operands = false;
    for (const std::string& argument : savedArguments()) {
        if (mask_next) {
            words.push_back("***");
            mask_next = false;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        operands = operands || argument == "--";
        if (operands || (!isProxyPasswordOption(name) && !isSetOption(name))) {
            words.push_back(redact_secrets(argument));
        } else if (equals == std::string::npos) {
            words.push_back(argument);
            mask_next = true;
        } else {
            words.push_back(name + "=***");
        }
    }
    return words;
}

std::string Options::getLoggedLaunchString() const {
    std::string line;
    for (const std::string& word : maskedArguments()) line += shell_quote(word) + " ";
    return redact_secrets(line);
}

std::string Options::getServiceModeCommand() const {
    return getLaunchString() + "--web-interface --disable-browser";
}

bool Options::isCompletionRequested() const {
    if (debug || mode != MODE_COMMAND_HELP) return false;
    const auto completion = variables.find("completion");
    if (completion == variables.end()) return false;
    const boost::any& value = completion->second.value();
    return value.type() != typeid(bool) || boost::any_cast<bool>(value);
}

std::vector<std::string> Options::getRcFileCandidates() { return RcFile::candidates(); }

std::string Options::findRcFile() { return RcFile::find(); }

void Options::readRcFile() { RcFile::read(*this); }

void Options::readEnvironment() {
    // Set at all, even empty, switches debugging on.
    if (std::getenv("VEXON_INSTALLER_DEBUG")) debug = true;
    if (const char* page = std::getenv("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE")) webUiDefaultPage = page;
    // A restart into another installer version hands the proxy password over
    // here rather than on the command line; no child inherits it.
    if (const char* password = std::getenv("DW_RESTART_PROXY_PASSWORD")) {
        setProxyPassword(password);
        ::unsetenv("DW_RESTART_PROXY_PASSWORD");
    }
}

std::string Options::optionsIniPath() { return get_home_dir() + "/.deckwright/options.ini"; }

void Options::readOptionsIni() { SavedSettingsReader::readOrSetAside(optionsIniPath(), settings); }

bool Options::parseRcLine(std::istream& in, std::string& name, std::string& value) {
    static const RcLine grammar(RcLine::OPTION_KEY, &RcFile::isSecretKey);
    int line_number = 0;
    return grammar.read(in, name, value, line_number);
}
