// The configurator of the RedHat family with dnf or yum: .repo files, the RPM keys, the
// transaction script of the system's tool and the candidates its info names.
#include "installer/configurators/YumConfigurator.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <regex>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/RPMPackage.h"
#include "common/system/fileops.h"
#include "common/text/StringUtils.h"
#include "common/text/TextEscape.h"
#include "installer/configurators/HelperRun.h"
#include "installer/configurators/PackageNames.h"
#include "installer/configurators/ProductSourceFiles.h"
#include "installer/repos/GpgKeyManager.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexonYum.h"

// Turns the product sources into .repo files and imported keys, installs the helper script of dnf
// or yum, and reads package versions from the text that the tool's "info" command prints. The tool
// and the helper scripts are held for the whole process: detectTool() must run before a
// configurator is constructed, and the tool's script must be set before doInit(). Writing the
// .repo files also collects the repository ids that the later health check hands to the helper.
// Answers from "info" become packages that the configurator owns and caches by name, where a null
// entry means "not available".
const YumConfigurator::Tool YumConfigurator::kDnf = {"/usr/bin/dnf-3",
                                                     "/usr/local/zdm/bin/dnf_install", "dnf"};
const YumConfigurator::Tool YumConfigurator::kYum = {"/usr/bin/yum",
                                                     "/usr/local/zdm/bin/yum_install", "yum"};
const char* const YumConfigurator::kReposFolder = "/etc/yum.repos.d/";
const char* const YumConfigurator::kTemporaryRepo = "/etc/yum.repos.d/deckwright-sources.repo";

namespace {

const YumConfigurator::Tool* chosen_tool = nullptr;

// A static inside a function is built on first use, so setHelperScript() also works when static
// initialization elsewhere calls it. The mutex guards the script map, not chosen_tool.
std::mutex& scriptsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::string>& helperScripts() {
    static std::map<std::string, std::string> scripts;
    return scripts;
}

/// One "Key : value" line of "info" output.
bool infoField(const std::string& line, std::string& key, std::string& value) {
    // The whole line must match, and the key is a single run of letters. "Version      : 1.2"
    // gives "Version" and "1.2"; a continuation line that starts with the colon, or a key of two
    // words, gives nothing. A value may itself contain colons.
    static const std::regex field("([[:alpha:]]+) *: (.+)");
    std::smatch match;
    if (!std::regex_match(line, match, field)) return false;
    key = match[1];
    value = match[2];
    return true;
}

}  // namespace

void YumConfigurator::detectTool(const std::string& root) {
    // dnf is looked for first, so a system that has both programs is driven through dnf.
    if (fileops::exists(root + kDnf.path)) {
        chosen_tool = &kDnf;
        Log(Log::INFO) << "Notice: seems dnf is ready to use.";
    } else if (fileops::exists(root + kYum.path)) {
        chosen_tool = &kYum;
        Log(Log::INFO) << "Notice: seems yum is ready to use.";
    } else {
        error e = error::system(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_MAYBE);
        e << Messages().get("err_yum_not_found");
        throw e;
    }
}

// Scripts are kept by the tool's name, and a later call for the same tool replaces the text. It
// takes effect at the next configureWrapper(), which copies the script to disk.
void YumConfigurator::setHelperScript(const Tool& tool, const std::string& script) {
    std::lock_guard<std::mutex> lock(scriptsMutex());
    helperScripts()[tool.name] = script;
}

std::string YumConfigurator::getHelperPath() {
    if (!chosen_tool) THROW_INTERNAL_ERROR("installer/configurators/YumConfigurator");
    return chosen_tool->helperPath;
}

YumConfigurator::YumConfigurator(const Context& context, SourceManager* sources,
                                 Repository* repository, const Opsys& system)
    : SystemSpecificConfigurator(context),
      sources_(sources),
      repository_(repository),
      system_(system) {
    if (!chosen_tool || !sources_) THROW_INTERNAL_ERROR("installer/configurators/YumConfigurator");
}

YumConfigurator::~YumConfigurator() = default;

// A failure after the .repo files were written puts them back: the run ends
// without a configured configurator, which would not undo them.
void YumConfigurator::doInit() {
    exportHttpProxy();
    importKeys();
    writeRepoFiles();
    // Keys come before the .repo files, so a failed key import leaves those files untouched.
    try {
        configureWrapper();
    } catch (...) {
        // The temporary file is written without a backup, so the rollback below does not know it
        // and it has to be removed separately.
        removeTemporarySources();
        rollbackPersistentConfiguration();
        throw;
    }
}

void YumConfigurator::reconfigureSources() {
    importKeys();
    writeRepoFiles();
}

void YumConfigurator::removeTemporarySources() { fileops::remove(hostPath(kTemporaryRepo)); }

void YumConfigurator::writeRepoFiles() {
    // Starting afresh drops the ids of sources that have gone since the last write; otherwise the
    // health check would still name them.
    repositoryIds_.clear();
    ProductSourceFiles files(kReposFolder, ".repo", kTemporaryRepo, "\n\n");
    for (const SourceVexonYum* source : productSourcesOf<SourceVexonYum>(*sources_)) {
        repositoryIds_.insert(source->getRepoId());
        files.add(*source, source->getSection(context().skipGpgCheck));
    }
    fileops::create_directory(hostPath(kReposFolder));
    for (const auto& file : files.files()) {
        // The copy must be made before the write replaces the content. On a later rewrite in the
        // same run backupFile() keeps the first copy, so a rollback still returns to the state
        // before the run.
        if (file.second.persistent) backupFile(file.first);
        // A file whose text is marked secret is readable by its owner alone.
        writeConfigurationFile(file.first, file.second.text, file.second.secret ? 0600 : 0644);
    }
}

void YumConfigurator::importKeys() {
    if (context().skipGpgCheck) return;
    std::unique_ptr<GpgKeyManager> manager =
        GpgKeyManager::create(system_, GpgKeyManager::Context{&runner(), context().root});
    const auto sources = productSourcesOf<SourceVexonYum>(*sources_);
    manager->updateKeys(productKeys({sources.begin(), sources.end()}));
}

void YumConfigurator::configureWrapper() {
    const std::string path = chosen_tool->helperPath;
    std::string script;
    {
        std::lock_guard<std::mutex> lock(scriptsMutex());
        // The script is copied under the lock and written after it is released. A tool that was
        // never registered gets an empty entry here, which the next check treats as missing.
        script = helperScripts()[chosen_tool->name];
    }
    if (script.empty()) {
        error e = error::internal();
        e << "The " << chosen_tool->name << " helper script is not built into this program.";
        throw e;
    }
    fileops::create_directory(hostPath(fileops::dirname(path)));
    try {
        // A failed removal is only logged, because the write below renames a new file over the old
        // one anyway.
        fileops::remove(hostPath(path));
    } catch (const error& e) {
        Log(Log::INFO) << "Cannot remove " << path << ": " << e.message();
    }
    // The owner needs the execute bit, since helperCommand() runs this path as a program.
    writeConfigurationFile(path, script, 0700);
    // chcon gives the helper the SELinux type of the rpm programs. It gets the path without the
    // root, unlike the file operations above. A non-zero status does not stop the configuration
    // here, but an exception reaches doInit(), which puts the .repo files back.
    const HelperRun chcon =
        runHelper(runner(), "chcon system_u:object_r:rpm_exec_t:s0 " + shell_quote(path), {});
    reportCommandStatus("configureWrapper", chcon);
}

// The options are appended directly to the path, so a non-empty text must begin with a space: "
// -s" gives the helper path, then -s, -l with the log file, and --exit-on-lock.
std::string YumConfigurator::helperCommand(const std::string& options) const {
    const std::string log = context().logFile.empty() ? Log::getFileName() : context().logFile;
    return shell_quote(chosen_tool->helperPath) + options + " -l " + shell_quote(log) +
           " --exit-on-lock";
}

std::string YumConfigurator::enabledRepositoryOptions() const {
    std::string options;
    for (const std::string& id : repositoryIds_) {
        // An id that fails the check is skipped with a warning and the others still count. If none
        // is left, the helper runs without any -e option.
        if (!isRepositoryIdText(id)) {
            Log(Log::WARNING) << "Invalid repository id left out of the check: '" << id << "'";
            continue;
        }
        options += " -e " + shell_quote(id);
    }
    return options;
}

std::string YumConfigurator::doCheckConfiguration() {
    // The products' own repositories count: a system whose only enabled
    // repositories are the products' is fit to install them.
    const std::string command = helperCommand(enabledRepositoryOptions());
    HelperRun run;
    try {
        run = runHelper(runner(), command, runEnvironment());
    } catch (...) {
        Log(Log::INFO) << "doCheckConfiguration: '" << command << "' failed to run.";
        // An empty text means "nothing to report", so a helper that cannot be started yields no
        // warning and does not stop the run.
        return std::string();
    }
    reportCommandStatus("doCheckConfiguration", run);
    // The signal is tested first, so the exit codes below are read only for a helper that ended by
    // itself.
    if (run.signal != 0)
        return "Failed to check system configuration - Yum utility was terminated by signal " +
               std::to_string(run.signal) + ".\n" + run.errors;
    if (run.code == 2) return Messages().get("err_yum_no_repos");
    if (run.code != 0)
        return "Failed to check system configuration - Yum utility finished with errors. "
               "Installation may fail.\n" +
               run.errors;
    // Even after exit code 0 the error output becomes the warning; it is empty when the helper
    // printed none.
    return run.errors;
}

// Version "1.2", release "3.el8" and epoch "1" give "1:1.2-3.el8"; without an epoch the result is
// "1.2-3.el8", and without a release too it is "1.2".
std::string YumConfigurator::infoVersionText(const std::string& version, const std::string& release,
                                             const std::string& epoch) {
    std::string text = version;
    if (!release.empty()) text += "-" + release;
    if (!epoch.empty()) text = epoch + ":" + text;
    return text;
}

const Package* YumConfigurator::makePackage(const std::string& name, const std::string& version) {
    std::unique_ptr<Package> package(new RPMPackage(name, version));
    package->setFileName("package_from_yum_info");
    package->setType(Package::UPSTREAM);
    // packages_ only grows, and it holds pointers, so a package already handed out stays valid
    // when the vector reallocates or its cache entry is replaced.
    packages_.push_back(std::move(package));
    return packages_.back().get();
}

void YumConfigurator::readInfoRecords(const std::vector<std::string>& lines) {
    std::string name, version, release, epoch;
    // Does nothing at the first "Name" line, when no record has been read yet, and drops a record
    // without a version. A later record of the same name replaces the cached one.
    auto store = [&] {
        if (!name.empty() && !version.empty())
            availableCache_[name] = makePackage(name, infoVersionText(version, release, epoch));
    };
    for (const std::string& raw : lines) {
        std::string key, value;
        if (!infoField(trim(raw), key, value)) continue;
        if (key == "Name") {
            store();
            name = value;
            // Without this reset, a package with no "Epoch" line would inherit the epoch of the
            // record before it.
            version.clear(), release.clear(), epoch.clear();
        } else if (key == "Version") {
            version = value;
        } else if (key == "Release") {
            release = value;
        } else if (key == "Epoch") {
            epoch = value;
        }
    }
    // A record is stored when the next "Name" line arrives, so the last one has to be stored here.
    store();
}

void YumConfigurator::prepareAvailablePackagesList(const std::vector<std::string>& names) {
    Log(Log::DEBUG) << "DEBUG prepareAvailablePackagesList";
    const std::string solve =
        helperCommand(" -s") + " --tries=" + std::to_string(context().downloadRetryCount);
    // The outcome of this helper run is only logged; the "info" query below is made whatever
    // happens.
    try {
        reportCommandStatus("prepareAvailablePackagesList",
                            runHelper(runner(), solve, runEnvironment()));
    } catch (...) {
        Log(Log::INFO) << "prepareAvailablePackagesList: '" << solve << "' failed to run.";
    }
    // The C locale keeps the field names in English, as readInfoRecords() compares them with
    // "Name", "Version" and so on.
    std::string query = std::string("env LANG=C LC_ALL=C ") + chosen_tool->path + " info ";
    for (const SourceVexonYum* source : productSourcesOf<SourceVexonYum>(*sources_))
        if (isRepositoryIdText(source->getRepoId()))
            query += "--enablerepo=" + shell_quote(source->getRepoId()) + " ";
    bool any = false;
    for (const std::string& name : names) {
        // Null is entered first, so a name that the output lacks, or every name after a failed
        // query, is later answered from the cache without a new query.
        availableCache_[name] = nullptr;
        if (!isPackageNameText(name)) continue;
        query += shell_quote(name) + " ";
        any = true;
    }
    // Without a name, "info" would list all packages instead of none.
    if (!any) return;
    query += "2>/dev/null";
    Log(Log::DEBUG) << "DEBUG: prepareAvailablePackagesList cmd = " << query;
    try {
        const CommandOutput result = runCommand(runner(), query, runEnvironment());
        if (result.status != 0) {
            Log(Log::DEBUG) << "prepareAvailablePackagesList failed: exit code " << result.status;
            return;
        }
        readInfoRecords(result.lines);
    } catch (const error& e) {
        Log(Log::DEBUG) << "prepareAvailablePackagesList failed: " << e.message();
    }
}

const Package* YumConfigurator::doGetAvailablePackage(const std::string& name) {
    const auto cached = availableCache_.find(name);
    // A cached null is an answer too, so the search tells a missing entry from a null one.
    if (cached != availableCache_.end()) return cached->second;
    Log(Log::DEBUG) << "DEBUG doGetAvailablePackage package not found in cache : " << name;
    if (!isPackageNameText(name)) {
        Log(Log::INFO) << "Package " << name << " was not found in enabled yum repos";
        return nullptr;
    }
    // An unreachable repository is skipped, except those whose id starts with "VEXON_": they make
    // the query fail, and the answer is then null. The quotes keep the shell from expanding the
    // asterisks.
    const std::string query = std::string("env LANG=C LC_ALL=C ") + chosen_tool->path + " info " +
                              shell_quote(name) +
                              " --setopt='*.skip_if_unavailable=1'"
                              " --setopt='VEXON_*.skip_if_unavailable=0' 2>/dev/null";
    std::string version, release, epoch;
    try {
        const CommandOutput result = runCommand(runner(), query, runEnvironment());
        if (result.status != 0) {
            Log(Log::DEBUG) << "Most probably new version of package '" << name
                            << "' is not available from enabled repos: exit code " << result.status;
            return nullptr;
        }
        bool wanted = false;
        for (const std::string& raw : result.lines) {
            std::string key, value;
            if (!infoField(trim(raw), key, value)) continue;
            // Each "Name" line decides whether the fields after it count, so records of other
            // packages are passed over.
            if (key == "Name") wanted = value == name;
            if (!wanted) continue;
            if (key == "Version") version = value;
            if (key == "Release") release = value;
            if (key == "Epoch") epoch = value;
        }
    } catch (const error& e) {
        Log(Log::DEBUG) << "Most probably new version of package '" << name
                        << "' is not available from enabled repos: " << e.message();
        return nullptr;
    }
    // Reached when the tool succeeded but no record of exactly this name carried a version. This
    // null is not cached, so the next call asks again.
    if (version.empty()) {
        Log(Log::INFO) << "Package " << name << " was not found in enabled yum repos";
        return nullptr;
    }
    const Package* package = makePackage(name, infoVersionText(version, release, epoch));
    availableCache_[name] = package;
    return package;
}
