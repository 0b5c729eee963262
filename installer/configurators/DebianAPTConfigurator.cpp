// The configurator of Debian and Ubuntu: the product's apt lines and keyring, apt-get update,
// the release check and the candidates that apt-cache policy names.
#include "installer/configurators/DebianAPTConfigurator.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebPackage.h"
#include "common/system/fileops.h"
#include "common/text/FirstErrorLine.h"
#include "common/text/StringUtils.h"
#include "common/text/TextEscape.h"
#include "installer/configurators/AptLockHolder.h"
#include "installer/configurators/PackageNames.h"
#include "installer/configurators/ProductSourceFiles.h"
#include "installer/repos/AptAuthFile.h"
#include "installer/repos/AptGpgKeyManager.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexonApt.h"

const char* const DebianAPTConfigurator::kSourcesFolder = "/etc/apt/sources.list.d/";
const char* const DebianAPTConfigurator::kTemporaryList =
    "/etc/apt/sources.list.d/50vx_deckwright.list";
const char* const DebianAPTConfigurator::kListsLock = "/var/lib/apt/lists/lock";

// Pairs a source list with its login file by base name: "50vx_deckwright.list" gives
// "50vx_deckwright.conf" in the AptAuthFile folder. A name without the suffix, or one that is
// nothing but the suffix, keeps its full text before ".conf".
std::string DebianAPTConfigurator::loginFileOf(const std::string& list) {
    std::string name = fileops::basename(list);
    const std::string suffix = ".list";
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return AptAuthFile::kFolder + name + ".conf";
}

DebianAPTConfigurator::DebianAPTConfigurator(const Context& context, SourceManager* sources,
                                             Repository* repository, const Opsys& system)
    : SystemSpecificConfigurator(context),
      sources_(sources),
      repository_(repository),
      system_(system) {}

DebianAPTConfigurator::~DebianAPTConfigurator() = default;

// The order matters: the lists and keys must be in place before apt-get update reads them, and the
// release check and candidates query need the index that the update leaves behind.
void DebianAPTConfigurator::doInit() {
    exportHttpProxy();
    writeSourceLists();
    // From here on the end of the run removes the temporary list and puts
    // the persistent files back, whatever fails next.
    configured = true;
    // Keys come before the update because apt verifies the signatures of the repositories' indexes
    // against them.
    importKeys();
    updatePackageIndex();
    // Remembers which lines and keys the index was built with; reconfigureSources() compares
    // against this to decide whether another update is needed.
    indexed_ = currentSources();
    // The candidates' query and the release check each wait for apt-cache
    // to load its cache: they wait side by side. The query's output waits in
    // its pipe while the release check reads its own.
    const std::string query = candidatesQuery(expected_);
    std::unique_ptr<RunningCommand> early;
    if (!query.empty()) {
        try {
            // Failing to start costs nothing but the head start: early stays null, earlyQuery_
            // stays empty and prepareAvailablePackagesList() runs the query itself.
            early = runner().startWith(query, runEnvironment());
        } catch (const error& e) {
            Log(Log::DEBUG) << "prepareAvailablePackagesList failed: " << e.message();
        }
    }
    checkSourceForCurrentRelease();
    // Read after the release check has finished. If that check throws, no early answer is stored.
    if (early) {
        earlyAnswer_ = readCandidates(std::move(early));
        earlyQuery_ = query;
    }
}

// Takes effect on the early query when called before doInit(), which builds that query from these
// names.
void DebianAPTConfigurator::expectPackageNames(const std::vector<std::string>& names) {
    expected_ = names;
}

void DebianAPTConfigurator::reconfigureSources() {
    writeSourceLists();
    Indexed now = currentSources();
    const auto covered = [](const std::set<std::string>& part, const std::set<std::string>& all) {
        return std::includes(all.begin(), all.end(), part.begin(), part.end());
    };
    // The update is skipped when nothing was added, even if something was dropped: with A and B
    // indexed, a current set of A alone returns here, while A and C goes on to update.
    // std::includes needs sorted ranges, which std::set provides. indexed_ is left alone on this
    // path, so a source that comes back later still counts as known.
    if (covered(now.lines, indexed_.lines) && covered(now.keys, indexed_.keys)) {
        Log(Log::INFO) << "No product source or key is new: APT's index stays as it is";
        return;
    }
    importKeys();
    updatePackageIndex();
    indexed_ = std::move(now);
}

DebianAPTConfigurator::Indexed DebianAPTConfigurator::currentSources() const {
    Indexed current;
    const auto sources = productSourcesOf<SourceVexonApt>(*sources_);
    for (const SourceVexonApt* source : sources) current.lines.insert(source->getSourceLine());
    // With the GPG check skipped the key set stays empty, so keys alone cannot cause a new update,
    // in line with importKeys() doing nothing then.
    if (!context().skipGpgCheck) current.keys = productKeys({sources.begin(), sources.end()});
    return current;
}

void DebianAPTConfigurator::removeTemporarySources() {
    // Either file may be absent, for example when no source needed a login, so existence is tested
    // first.
    for (const std::string& path : {std::string(kTemporaryList), loginFileOf(kTemporaryList)})
        if (fileops::exists(hostPath(path))) fileops::remove(hostPath(path));
}

void DebianAPTConfigurator::writeSourceLists() {
    // Checked before any file is touched, so this failure leaves the configuration unchanged.
    if (!fileops::is_directory(hostPath(kSourcesFolder))) {
        error e = error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << "Can't configure APT sources: " << kSourcesFolder << " not found.";
        throw e;
    }
    ProductSourceFiles lists(kSourcesFolder, ".list", kTemporaryList, "\n");
    for (const SourceVexonApt* source : productSourcesOf<SourceVexonApt>(*sources_))
        lists.add(*source, source->getSourceLine());
    for (const auto& file : lists.files()) {
        // The backup must precede the write, or the new text would be what gets saved. Temporary
        // files need none, as they are removed at the end of the run.
        if (file.second.persistent) backupFile(file.first);
        writeConfigurationFile(file.first, file.second.text);
        writeLogins(file.first, file.second.sources, file.second.persistent);
    }
}

void DebianAPTConfigurator::writeLogins(const std::string& list,
                                        const std::vector<const SourceVexon*>& sources,
                                        bool persistent) {
    const std::string path = loginFileOf(list);
    AptAuthFile logins(hostPath(path));
    // The reference cast throws std::bad_cast for another source type; writeSourceLists() adds
    // nothing but SourceVexonApt sources, so the cast holds.
    for (const SourceVexon* source : sources)
        logins.add(dynamic_cast<const SourceVexonApt&>(*source));
    // Without logins no new file is created. If one already exists the code goes on, so that
    // logins left from before are replaced by the empty set.
    if (logins.empty() && !fileops::exists(hostPath(path))) return;
    fileops::create_directory(fileops::dirname(hostPath(path)));
    if (persistent) backupFile(path);
    logins.write();
}

void DebianAPTConfigurator::importKeys() {
    if (context().skipGpgCheck) return;
    AptGpgKeyManager manager(GpgKeyManager::Context{&runner(), context().root});
    // All three keyring files are backed up before updateKeys() may change them.
    for (const char* keyring : {AptGpgKeyManager::kKeyring, AptGpgKeyManager::kTrustedCopy,
                                AptGpgKeyManager::kLegacyKeyring})
        backupFile(keyring);
    const auto sources = productSourcesOf<SourceVexonApt>(*sources_);
    manager.updateKeys(productKeys({sources.begin(), sources.end()}));
}

void DebianAPTConfigurator::updatePackageIndex() {
    // An early answer read from the previous index must not be served after an update; clearing
    // the query text is enough, since it is what prepareAvailablePackagesList() compares.
    earlyQuery_.clear();
    Log(Log::OPERATOR) << Messages().get("process_apt_get_update");
    try {
        // apt-get writes its errors to standard error: they are the cause
        // that a later failure of a package missing from the index quotes.
        const CommandOutput result = runCommand(runner(), "apt-get update 2>&1", runEnvironment());
        std::string output;
        for (const std::string& line : result.lines) {
            Log(Log::INFO) << line;
            output += line + "\n";
        }
        // Keeps the first line marked "E: " of a failed update, and is emptied again by a
        // successful one.
        lastUpdateError_ = result.status == 0 ? std::string() : firstErrorLine(output, "E: ", 0);
        if (result.status != 0) {
            // A failing exit code ends the run just when another process holds the lists lock;
            // otherwise it is a warning and the run continues with the index apt has.
            checkListsLock();
            Log(Log::OPERATOR) << "Warning: there are errors in 'apt-get update'";
        }
    } catch (error& e) {
        // Errors of the command itself and the lock error from checkListsLock() both arrive here.
        // The catch is by reference, so the bare throw passes on the same error with this layer
        // added.
        e.push_back(error::SYSTEM, error::REPEAT_USELESS, error::STATE_STABLE,
                    error::SUPPORT_MAYBE);
        e << Messages().get("err_aptget_update_exec");
        throw;
    }
}

void DebianAPTConfigurator::checkListsLock() const {
    // apt-get says so on its standard error alone; without its lists every
    // later step would fail with less helpful words.
    const std::string holder = aptLockHolder(hostPath(kListsLock));
    // Also taken when the lock was released between apt-get's failure and this probe; the caller
    // then just warns.
    if (holder.empty()) return;
    throw error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE)
        << format_message("err_apt_lock_held", kListsLock, holder);
}

namespace {

/// The lines of a command's output as one text, each ended by a line end.
std::string linesText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

void DebianAPTConfigurator::checkSourceForCurrentRelease() {
    Log(Log::DEBUG)
        << "DEBUG: checkSourceForCurrentRelease: find source compatible with OS release "
        << system_.version();
    // For "release v=12.5,o=Debian,a=stable,n=bookworm,l=Debian,c=main,b=amd64" the first group is
    // "12.5" and the second everything after its comma. The lazy quantifiers stop at the first
    // "v=" and the first comma after it.
    static const std::regex release_line("\\s*release.+?v=(.+?),(.*)");
    const CommandOutput policy = runCommand(runner(), "apt-cache policy", runEnvironment());
    bool served = false;
    std::set<std::string> sections;
    for (const std::string& line : policy.lines) {
        // Set once and not cleared here, so one cdrom line is enough.
        if (!cdromInSources_ && line.find("cdrom://") != std::string::npos) cdromInSources_ = true;
        std::smatch match;
        if (!std::regex_match(line, match, release_line)) continue;
        Log(Log::DEBUG) << "DEBUG: checkSourceForCurrentRelease: " << match[1];
        // The system's vendor chooses the rule: Debian compares major versions.
        if (Opsys("", system_.vendor(), match[1], "", "").matches(system_, true)) served = true;
        const std::string rest = match[2];
        const std::string::size_type c = rest.find("c=");
        if (c == std::string::npos) continue;
        // The section is the text between "c=" and the next comma, "main" in "c=main,b=amd64".
        // With no comma after it the length becomes huge and substr() stops at the end of the
        // string.
        const std::string section = rest.substr(c + 2, rest.find(',', c) - c - 2);
        Log(Log::DEBUG) << "DEBUG: checkSourceForCurrentRelease: add found section '" << section
                        << "'";
        sections.insert(section);
    }
    // The exit code alone is not fatal: the lines that were printed still count, and if none of
    // them names the release the test below handles it.
    if (policy.status != 0)
        Log(Log::INFO) << "Warning: apt-cache policy command failed (" << policy.status
                       << "). Continue.";
    if (!served) {
        const std::string text = "Not found source for system packages (release " +
                                 system_.version() + ") in APT software sources configuration:\n" +
                                 linesText(policy.lines);
        // The option changes the outcome, not the check: the same text is either thrown or logged
        // as a warning.
        if (!context().skipRepositoriesCheck) {
            // A package source of the system is missing: the repository
            // class, so that reports name it; no advice beside the text.
            error e(error::REPOSITORY, error::REPEAT_UNSET, error::STATE_UNSET,
                    error::SUPPORT_UNSET);
            e << text;
            throw e;
        }
        Log(Log::OPERATOR) << "Warning: " << text;
        Log(Log::INFO) << "Note that this check was made non-fatal by the "
                          "'SKIP_REPOSITORIES_CHECK' .deckwrightrc option.";
    }
    std::vector<std::string> wanted;
    if (system_.vendor() == "Ubuntu") wanted = {"universe", "multiverse"};
    if (system_.vendor() == "Debian") wanted = {"contrib", "non-free"};
    // On Ubuntu with the sections main and universe found, multiverse alone is warned about. For
    // other vendors the wanted list is empty and nothing is said.
    for (const std::string& section : wanted)
        if (!sections.count(section))
            Log(Log::OPERATOR) << "Warning: not connected '" << section << "' repository section";
}

const Package* DebianAPTConfigurator::makePackage(const std::string& name,
                                                  const std::string& candidate) {
    std::unique_ptr<Package> package(new DebPackage(name, new DebVersion(candidate)));
    package->setFileName("package_from_apt_cache");
    package->setType(Package::UPSTREAM);
    // packages_ owns the package. The returned pointer, and the copies of it in availableCache_,
    // are valid as long as packages_ keeps the object.
    packages_.push_back(std::move(package));
    return packages_.back().get();
}

// The command text doubles as the key of the early answer, so equal names in equal order must give
// the same text. The C locale keeps the "Candidate:" label untranslated for the parsers below.
std::string DebianAPTConfigurator::candidatesQuery(const std::vector<std::string>& names) {
    std::string command = "env LANG=C LC_ALL=C apt-cache policy ";
    bool any = false;
    // A component names its key packages among its packages too: each name
    // is asked once.
    std::set<std::string> asked;
    for (const std::string& name : names) {
        if (!asked.insert(name).second || !isPackageNameText(name)) continue;
        command += shell_quote(name) + " ";
        any = true;
    }
    // Without a name to ask, the result is empty instead of a bare command: apt-cache policy
    // without arguments lists the sources, not packages.
    return any ? command + "2>/dev/null" : std::string();
}

// Turns a failed read or close into status -1 without lines, so the caller needs a single status
// test and does not parse half an answer.
CommandOutput DebianAPTConfigurator::readCandidates(std::unique_ptr<RunningCommand> query) {
    CommandOutput result;
    try {
        result.lines = query->readLines();
        result.status = query->close();
    } catch (const error& e) {
        Log(Log::DEBUG) << "prepareAvailablePackagesList failed: " << e.message();
        result.lines.clear();
        result.status = -1;
    }
    return result;
}

void DebianAPTConfigurator::prepareAvailablePackagesList(const std::vector<std::string>& names) {
    Log(Log::INFO) << "DebianAPTConfigurator::prepareAvailablePackagesList()";
    std::set<std::string> entered;
    for (const std::string& name : names) {
        if (!entered.insert(name).second) continue;
        // Null means asked and not available. Entering it first lets doGetAvailablePackage()
        // answer for names without a candidate without running apt-cache again.
        availableCache_[name] = nullptr;
        if (!isPackageNameText(name))
            Log(Log::WARNING) << "Warning: '" << name << "' is no package name; not asked for";
    }
    const std::string command = candidatesQuery(names);
    if (command.empty()) return;
    Log(Log::DEBUG) << "DEBUG: prepareAvailablePackagesList cmd = " << command;
    CommandOutput result;
    // The early answer is used when the whole command text is the same; other names, or another
    // order of them, start a new query.
    if (command == earlyQuery_) {
        Log(Log::DEBUG) << "DEBUG: prepareAvailablePackagesList: answered beside the release check";
        result = earlyAnswer_;
    } else {
        try {
            result = readCandidates(runner().startWith(command, runEnvironment()));
        } catch (const error& e) {
            Log(Log::DEBUG) << "prepareAvailablePackagesList failed: " << e.message();
            return;
        }
    }
    if (result.status != 0) {
        Log(Log::DEBUG) << "prepareAvailablePackagesList failed: exit code " << result.status;
        return;
    }
    // A block of the answer starts with a name line such as "libc6:i386:", giving "libc6:i386",
    // and its indented "Candidate: 2.36-9" line follows. "Installed: (none)" and "Version table:"
    // contain a space and so do not match as names.
    static const std::regex name_line("(\\S+):");
    static const std::regex candidate_line("Candidate: (.+)");
    std::string current;
    for (const std::string& raw : result.lines) {
        const std::string line = trim(raw);
        std::smatch match;
        if (std::regex_match(line, match, name_line)) {
            current = match[1];
        } else if (std::regex_match(line, match, candidate_line) && !current.empty()) {
            // Forgetting the name leaves its entry null, the state set before the query.
            if (match[1] == "(none)") {
                current.clear();
                continue;
            }
            // For "libc6:i386" the package is made as "libc6" and entered under both spellings, so
            // a lookup by either one finds it. A name without a colon is used whole.
            const std::string name = current.substr(0, current.find(':'));
            const Package* package = makePackage(name, match[1]);
            availableCache_[name] = package;
            if (name != current) availableCache_[current] = package;
            Log(Log::DEBUG) << "prepareAvailablePackagesList package found (" << name
                            << ") : " << package->toString();
        }
    }
}

const Package* DebianAPTConfigurator::doGetAvailablePackage(const std::string& name) {
    const auto cached = availableCache_.find(name);
    // Presence in the map decides, not the value: a null entry is an answer too and is returned
    // without a query.
    if (cached != availableCache_.end()) {
        if (cached->second)
            Log(Log::DEBUG) << "DEBUG DebianAPTConfigurator package '" << name
                            << "' is available from cache: " << cached->second->toString();
        else
            Log(Log::DEBUG) << "DEBUG DebianAPTConfigurator package '" << name
                            << "' is present in cache but NULL";
        return cached->second;
    }
    Log(Log::DEBUG) << "DEBUG doGetAvailablePackage package not found in cache : " << name;
    if (!isPackageNameText(name)) {
        Log(Log::INFO) << "Package " << name << " not found in apt-cache";
        return nullptr;
    }
    static const std::regex candidate_line("Candidate: (.+)");
    std::string candidate;
    // This path serves names that were not prepared. It starts one apt-cache for the single name
    // and does not enter the answer in availableCache_, so asking again runs the command again.
    try {
        const CommandOutput result = runCommand(
            runner(), "env LANG=C LC_ALL=C apt-cache policy " + shell_quote(name) + " 2>/dev/null",
            runEnvironment());
        for (const std::string& raw : result.lines) {
            const std::string line = trim(raw);
            std::smatch match;
            if (std::regex_match(line, match, candidate_line)) {
                candidate = match[1];
                break;
            }
        }
    } catch (const error&) {
        // Unlike the bulk query, which logs its failures, a failure to run the command here
        // becomes an error naming the package.
        error e = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << format_message("err_deb_info_apt_cache", name);
        throw e;
    }
    // No candidate line at all and a candidate of "(none)" are treated alike: the package is not
    // available, which is no error.
    if (candidate.empty() || candidate == "(none)") {
        Log(Log::INFO) << "Package " << name << " not found in apt-cache";
        return nullptr;
    }
    Log(Log::INFO) << "Package " << name << " with version '" << candidate
                   << "' is available from apt";
    return makePackage(name, candidate);
}
