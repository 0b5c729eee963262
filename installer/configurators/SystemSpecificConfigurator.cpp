// The base of the package managers' configurators: the persistent files backed up to
// ".dw_back" and committed or put back, and the proxy given to their commands.
#include "installer/configurators/SystemSpecificConfigurator.h"

#include "common/base/AtomicFile.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/PercentEncode.h"
#include "common/base/error.h"
#include "common/system/ProxySettings.h"
#include "common/system/fileops.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/options/Options.h"

const char* const SystemSpecificConfigurator::kBackupSuffix = ".dw_back";

// The context keeps a pointer to the runner, which must therefore outlive the configurators made
// from it. The root is not set here and keeps its default.
SystemSpecificConfigurator::Context SystemSpecificConfigurator::Context::forRun(
    CommandRunner& runner, const Options& options, const DownloadSettings& downloads) {
    Context context;
    context.runner = &runner;
    context.skipGpgCheck = options.skipGpgCheck;
    context.skipRepositoriesCheck = options.skipRepositoriesCheck;
    context.downloadRetryCount = options.downloadRetryCount;
    context.proxy = downloads.proxy;
    return context;
}

SystemSpecificConfigurator::SystemSpecificConfigurator(const Context& context)
    : context_(context) {}

SystemSpecificConfigurator::~SystemSpecificConfigurator() = default;

void SystemSpecificConfigurator::prepareAvailablePackagesList(const std::vector<std::string>&) {}

void SystemSpecificConfigurator::expectPackageNames(const std::vector<std::string>&) {}

void SystemSpecificConfigurator::configure() {
    // A configurator is set up once. The flag is set only after doInit() returned, so if that
    // throws, the object still counts as not configured.
    if (configured) THROW_INTERNAL_ERROR("installer/configurators/SystemSpecificConfigurator");
    doInit();
    configured = true;
}

std::string SystemSpecificConfigurator::checkSystemRepositories() {
    if (!configured) THROW_INTERNAL_ERROR("installer/configurators/SystemSpecificConfigurator");
    // The check runs at most once to its end and its result is kept for later calls. If it throws,
    // the done flag stays unset and the next call checks again.
    if (!repositoriesCheckDone) {
        if (context_.skipRepositoriesCheck)
            Log(Log::INFO) << "Skipped system repositories check due to "
                              "'SKIP_REPOSITORIES_CHECK' .deckwrightrc option.";
        else
            checkResult = doCheckConfiguration();
        repositoriesCheckDone = true;
    }
    return checkResult;
}

void SystemSpecificConfigurator::removeTemporaryRepositories() {
    if (configured) removeTemporarySources();
}

void SystemSpecificConfigurator::finish() {
    if (configured) doFinish();
}

void SystemSpecificConfigurator::rollback() {
    Log(Log::DEBUG) << "SystemSpecificConfigurator: rollback";
    // Cleared before finish(), so that doFinish() takes the rollback branch even if
    // setCommitChanges() was called earlier.
    commitChanges = false;
    finish();
}

void SystemSpecificConfigurator::setCommitChanges() {
    Log(Log::DEBUG) << "SystemSpecificConfigurator: set commitChanges flag = true";
    // Only notes the decision; the backups are removed later, when finish() runs.
    commitChanges = true;
}

const Package* SystemSpecificConfigurator::getAvailablePackage(const std::string& name) {
    if (!configured) {
        error e = error::internal();
        e << Messages().get("err_sysconf_init");
        throw e;
    }
    return doGetAvailablePackage(name);
}

std::string SystemSpecificConfigurator::doCheckConfiguration() { return std::string(); }

void SystemSpecificConfigurator::doFinish() {
    if (commitChanges)
        commitPersistentConfiguration();
    else
        rollbackPersistentConfiguration();
}

void SystemSpecificConfigurator::backupFile(const std::string& path) {
    // Must be called before the path is first written. Repeated calls return here, so the backup
    // keeps the content from before the first write and not an intermediate one.
    if (!touchedFiles.insert(path).second) return;
    const std::string file = hostPath(path);
    const std::string backup = file + kBackupSuffix;
    // A backup that already exists is kept, and a rollback restores that older content. A path
    // with no file yet gets no backup but stays recorded, which tells the rollback to remove the
    // file.
    if (fileops::exists(file) && !fileops::exists(backup)) fileops::copy_file(file, backup);
}

// Both ends forget the touched files: a configurator is finished again when
// it is replaced or at the end of the run, and a second rollback must not
// remove the files the first one put back.
void SystemSpecificConfigurator::commitPersistentConfiguration() {
    Log(Log::DEBUG) << "SystemSpecificConfigurator: commit persistent configuration";
    for (const std::string& path : touchedFiles) {
        const std::string backup = hostPath(path) + kBackupSuffix;
        // The new files are already in place, so committing means only deleting the copies that
        // could undo them.
        if (fileops::exists(backup)) fileops::remove(backup);
    }
    touchedFiles.clear();
}

void SystemSpecificConfigurator::rollbackPersistentConfiguration() {
    Log(Log::DEBUG) << "SystemSpecificConfigurator: rollback persistent configuration";
    for (const std::string& path : touchedFiles) {
        const std::string file = hostPath(path);
        const std::string backup = file + kBackupSuffix;
        // Moving the backup over the file restores the content and uses up the backup in one step.
        // Without a backup the file is taken as newly created and goes away.
        if (fileops::exists(backup))
            fileops::rename(backup, file);
        else
            fileops::remove(file);
    }
    touchedFiles.clear();
}

CommandRunner::Environment SystemSpecificConfigurator::proxyEnvironment(
    const ProxySettings& proxy) {
    // Without a proxy host no variables are added to the commands' environment.
    if (proxy.host.empty()) return {};
    std::string url = "http://";
    if (!proxy.user.empty())
        url += percent_encode(proxy.user) + ":" + percent_encode(proxy.password) + "@";
    url += proxy.host + ":" + std::to_string(proxy.port);
    return {{"http_proxy", url}, {"https_proxy", url}};
}

void SystemSpecificConfigurator::exportHttpProxy() {
    environment_ = proxyEnvironment(context_.proxy);
}

std::string SystemSpecificConfigurator::hostPath(const std::string& path) const {
    // Plain joining: root "/mnt" and path "/etc/apt" give "/mnt/etc/apt", so paths need their
    // leading slash. An empty root leaves the path as it is.
    return context_.root + path;
}

CommandRunner& SystemSpecificConfigurator::runner() const {
    // A missing runner is reported at its first use, so a configurator can be constructed without
    // one.
    if (!context_.runner)
        THROW_INTERNAL_ERROR("installer/configurators/SystemSpecificConfigurator");
    return *context_.runner;
}

void SystemSpecificConfigurator::writeConfigurationFile(const std::string& path,
                                                        const std::string& text,
                                                        unsigned mode) const {
    // The root is added here, so callers pass the path without it. No backup is made at this
    // point: a file that rollback should restore needs backupFile() first.
    AtomicFile::replace(hostPath(path), text, static_cast<mode_t>(mode),
                        AtomicFile::Existing::replace);
}
