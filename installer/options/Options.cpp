// The run's options: their defaults and the five sources they are read from, in order.
#include "installer/options/Options.h"

#include <cstdlib>
#include <typeinfo>
#include <utility>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/system/HostInfo.h"
#include "common/system/fileops.h"
#include "installer/options/OptionValue.h"
#include "installer/options/RcFile.h"
#include "installer/options/RcLine.h"
#include "installer/options/RunSwitches.h"
#include "installer/options/SavedSettingsReader.h"

// Builds the configuration of a run and answers questions about it. Each constructor begins with
// setDefaults(); only the one taking argc and argv goes on to readSources(), whose steps write
// into the same object, so their order decides which value stays. InstanceScope publishes an
// object for instance() through a file-wide pointer without owning it. The query methods derive
// their answers, such as the launch string or the need for the extension catalogue, and leave the
// fields alone.
const char* const Options::kDefaultSource = "http://autoinstall.example.com/vexon/";
const char* const Options::kMainProductId = "vexon";

namespace {

const char kUnit[] = "installer/options/Options";

/// The object instance() answers: the run function's, while it is in scope.
Options* currentInstance = nullptr;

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

Options::Options(ArgumentWords words) : arguments_(std::move(words)) { setDefaults(); }

// Copying the words comes first and registers a proxy password among them as a secret, before any
// source is read.
Options::Options(int argc, char** argv, CommandLineParser parser) : arguments_(argc, argv) {
    setDefaults();
    readSources(argc, argv, parser);
}

// Plain defaults stand as member initialisers in the header; here are those that need a call or
// several values.
void Options::setDefaults() {
    source.set(kDefaultSource);
    target = get_home_dir();
    // Without a separator the name appended next would fuse with the home directory, as in
    // "/rootquindarel".
    fileops::add_trailing_separator(target, '/');
    target += "quindarel";
    given.tiers = {"stable", "release", "current"};
    // Marks the tiers as nobody's choice; applyWebSecret() narrows them only while this still
    // holds.
    given.tiersAreDefault = true;
    const int width = get_terminal_width();
    helpWidth = width > 0 ? width : 80;
}

void Options::readSources(int argc, char** argv, CommandLineParser parser) {
    try {
        readRcFile();
    } catch (error& e) {
        // Adds the rc file message to the caught object itself; the bare throw below passes on
        // that same object, so the original error stays in it.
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
        // Both rules look at the final tiers and mode, so they must come after the parser, the
        // last source to change them.
        applyWebSecret();
        checkConsistency();
    }
}

Options Options::read(int argc, char** argv, CommandLineParser parser) {
    return Options(argc, argv, parser);
}

// Remembers the object published before, so scopes can nest; they have to end in reverse order of
// their creation for the destructor to restore the right one.
Options::InstanceScope::InstanceScope(Options& options) : previous_(currentInstance) {
    currentInstance = &options;
}

Options::InstanceScope::~InstanceScope() { currentInstance = previous_; }

Options& Options::instance() {
    if (!currentInstance) THROW_INTERNAL_ERROR(kUnit);
    return *currentInstance;
}

bool Options::isBackgroundInstall() const {
    if (noDaemon) return false;
    return given.action == Selections::ACTION_CHANGE && RunSwitches::xml_output;
}

// Mode and command kind come from this object, action and products from the argument, because a
// run's own selections may differ from those given. The tests build on each other: past the second
// one the mode is non-interactive, and past the fifth the action is a change.
bool Options::skipExtCatalog(const Selections& selections) const {
    if (mode == MODE_CONSOLE || mode == MODE_WEB) return false;
    if (mode != MODE_NONINTERACTIVE) return true;
    if (selections.action == Selections::ACTION_COMPONENTS) return false;
    if (commandKind == COMMAND_INSTALL || commandKind == COMMAND_ADD_REMOVE) return false;
    if (selections.action != Selections::ACTION_CHANGE) return true;
    for (const auto& selection : selections.productSelections) {
        const selection_kind_t kind = selection.second.kind;
        // One product with any other kind is enough to need the catalogue. A change that only
        // upgrades or removes whole products, or names no product selection at all, reaches the
        // end and skips it.
        if (kind != Selections::SELECT_REMOVE_ALL && kind != Selections::SELECT_UPGRADE)
            return false;
    }
    return true;
}

bool Options::isProdIDSelected(const std::string& product_id) const {
    bool selected = false;
    for (const ReleaseSelection& selection : given.releaseSelections)
        if (selection.productId == product_id) selected = true;
    Log(Log::DEBUG) << "Options::isProdIDSelected: " << product_id << " " << (selected ? 1 : 0);
    return selected;
}

// The result refers into the selection and is valid only as long as that lives.
const std::string& Options::getReleaseText(const ReleaseSelection& selection) {
    if (selection.kind != Selections::RELEASE_ID) THROW_INTERNAL_ERROR(kUnit);
    return selection.releaseId;
}

std::string Options::getLaunchString() const { return arguments_.launchString(); }

std::string Options::getLoggedLaunchString() const { return arguments_.loggedLaunchString(); }

std::string Options::getServiceModeCommand() const {
    // The launch string ends with a blank, so the options can follow directly.
    return getLaunchString() + "--web-interface --disable-browser";
}

bool Options::isCompletionRequested() const {
    if (debug || mode != MODE_COMMAND_HELP) return false;
    const auto completion = variables.find("completion");
    if (completion == variables.end()) return false;
    const boost::any& value = completion->second.value();
    // A boolean value counts by its content, so a stored false is no request; a value of another
    // type counts by being there. The type test must come first, since boost::any_cast<bool>
    // throws on any other type.
    return value.type() != typeid(bool) || boost::any_cast<bool>(value);
}

std::vector<std::string> Options::getRcFileCandidates() { return RcFile::candidates(); }

std::string Options::findRcFile() { return RcFile::find(); }

void Options::readRcFile() { RcFile::read(*this); }

// Runs after the rc file, so what is set here replaces its values; debug can only be switched on,
// never off.
void Options::readEnvironment() {
    // Set at all, even empty, switches debugging on.
    if (std::getenv("VEXON_INSTALLER_DEBUG")) debug = true;
    if (const char* page = std::getenv("DW_WEB_UI_DEFAULT_PAGE_OVERRIDE")) webUiDefaultPage = page;
    // A restart into another installer version hands the proxy password over
    // here rather than on the command line; no child inherits it.
    if (const char* password = std::getenv("DW_RESTART_PROXY_PASSWORD")) {
        // The password must be taken before the variable is removed, because unsetenv may
        // invalidate the pointer getenv returned.
        setProxyPassword(password);
        ::unsetenv("DW_RESTART_PROXY_PASSWORD");
    }
}

std::string Options::optionsIniPath() { return get_home_dir() + "/.deckwright/options.ini"; }

void Options::readOptionsIni() {
    SavedSettingsReader::readOrSetAside(optionsIniPath(), given.settings);
}

bool Options::parseRcLine(std::istream& in, std::string& name, std::string& value) {
    // Built once, at the first call, and shared by later ones.
    static const RcLine grammar(RcLine::OPTION_KEY, &RcFile::isSecretKey);
    // Counts from 0 in each call and is then dropped, so callers get no running line number.
    int line_number = 0;
    return grammar.read(in, name, value, line_number);
}
