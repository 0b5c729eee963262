#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/system/CommandRunner.h"
#include "common/system/ProxySettings.h"

struct DownloadSettings;
class Options;
class Package;

/// The configurator of the system's package manager for one run.
///
/// It points the package manager at the products' package sources (source
/// lists or .repo files and their signing keys), answers which version of a
/// package the package manager could install, and at the end keeps or undoes
/// what it changed in the persistent configuration: every persistent file is
/// copied to <path>.dw_back before its first rewrite of the run, and finish()
/// either removes those copies (after setCommitChanges()) or puts them back.
///
/// Lifecycle: configure() once; checkSystemRepositories(),
/// prepareAvailablePackagesList() and getAvailablePackage() after it;
/// reconfigureSources() whenever the set of product sources changes; then
/// removeTemporaryRepositories() and finish(), which act only on a
/// configured object and may be called more than once (a second rollback
/// leaves the files of the first in place).
///
/// Every file path is taken below root() ("" on a real run; a throwaway
/// folder in tests). Command lines name the paths without the root, since
/// the commands run on the system that root() shows. One thread at a time.
class SystemSpecificConfigurator {
  public:
    /// What a configurator needs from its caller: the runner of its commands
    /// (not owned; it outlives the configurator) and the folder that stands
    /// for "/" ("" on a real run).
    struct Context {
        CommandRunner* runner = nullptr;
        std::string root;
        /// Switches of the run's options.
        bool skipGpgCheck = false;
        bool skipRepositoriesCheck = false;
        int downloadRetryCount = 3;
        /// The run's download proxy, which the package-manager commands take
        /// too (empty host: none).
        ProxySettings proxy;
        /// The log file named to helpers; empty: the log's own file.
        std::string logFile;

        /// The context of a real run: the runner, the machine's own root,
        /// the switches of the run's options and the proxy of its downloads.
        static Context forRun(CommandRunner& runner, const Options& options,
                              const DownloadSettings& downloads);
    };

    /// The package manager a configurator drives, which chooses the
    /// installer (createInstaller): APT, yum/dnf, none at all (the stand-in
    /// of a system where neither applies), or one that no installer of this
    /// program drives (a configurator made elsewhere, in tests).
    enum class Kind { Apt, Yum, NoPackageManager, Foreign };

    virtual ~SystemSpecificConfigurator();
    SystemSpecificConfigurator(const SystemSpecificConfigurator&) = delete;
    SystemSpecificConfigurator& operator=(const SystemSpecificConfigurator&) = delete;

    /// Which package manager this configurator drives; Foreign here.
    virtual Kind kind() const { return Kind::Foreign; }
    /// Rewrites the sources and keys after the set of product sources changed.
    virtual void reconfigureSources() = 0;
    /// Asks the package manager once for the candidates of all these names,
    /// so that getAvailablePackage() answers them from memory.
    virtual void prepareAvailablePackagesList(const std::vector<std::string>& names);
    /// The names that prepareAvailablePackagesList() is expected to get,
    /// told before configure(): a configurator may ask the package manager
    /// for them beside its own checks, so that the answer is there when the
    /// list is prepared. Does nothing here.
    virtual void expectPackageNames(const std::vector<std::string>& names);

    /// Writes the configuration (doInit). A second call is an internal error.
    void configure();
    /// The repository health warning, "" when there is nothing to report;
    /// checked once (doCheckConfiguration, or skipped with the rc switch
    /// SKIP_REPOSITORIES_CHECK), later calls return the stored text. Before
    /// configure() an internal error.
    std::string checkSystemRepositories();
    /// Removes the temporary sources when configured.
    void removeTemporaryRepositories();
    /// Commits or rolls back the persistent configuration when configured.
    void finish();
    /// Forgets a commit request and finishes: the persistent files are put
    /// back as they were before the run.
    void rollback();
    /// Asks finish() to keep the persistent changes (after a successful installation).
    void setCommitChanges();
    /// The package of this name that the package manager offers, or null.
    /// The package belongs to the configurator. Before configure() throws
    /// error::internal() "err_sysconf_init".
    const Package* getAvailablePackage(const std::string& name);

    bool isConfigured() const { return configured; }
    bool willCommitChanges() const { return commitChanges; }
    /// The persistent files written (or about to be) since the last finish.
    const std::set<std::string>& getTouchedFiles() const { return touchedFiles; }
    const Context& context() const { return context_; }
    /// The variables every package-manager command of this configurator gets
    /// (the proxy, once configure() took it); the installers' runs get them too.
    const CommandRunner::Environment& runEnvironment() const { return environment_; }

    /// The suffix of the backup copies of persistent files.
    static const char* const kBackupSuffix;

    /// The proxy variables that the package-manager commands get ("http_proxy"
    /// and "https_proxy"), empty when the proxy has no host.
    static CommandRunner::Environment proxyEnvironment(const ProxySettings& proxy);

  protected:
    explicit SystemSpecificConfigurator(const Context& context);

    virtual const Package* doGetAvailablePackage(const std::string& name) = 0;
    virtual void doInit() = 0;
    /// The problem text of the package manager's configuration; "" by default.
    virtual std::string doCheckConfiguration();
    virtual void removeTemporarySources() = 0;
    /// Commits when asked to, else rolls back.
    virtual void doFinish();

    /// Records path as a persistent file of this run and, the first time,
    /// copies it to path.dw_back (an existing copy, left by an interrupted
    /// run, stays and serves as this run's backup).
    void backupFile(const std::string& path);
    /// Removes the backups of the touched files and forgets them.
    void commitPersistentConfiguration();
    /// Puts every touched file back from its backup, or removes it when it
    /// did not exist before the run, and forgets them.
    void rollbackPersistentConfiguration();
    /// Takes the context's download proxy as the proxy of this
    /// configurator's package-manager commands (see runEnvironment()).
    void exportHttpProxy();

    /// root() + path: where a system path lies for this configurator.
    std::string hostPath(const std::string& path) const;
    CommandRunner& runner() const;
    /// Writes text as the whole file at path (below the root): temporary
    /// file, fsync, rename; the file gets mode. A failure is error::system()
    /// "err_filewrite1" or "err_filewrite2".
    void writeConfigurationFile(const std::string& path, const std::string& text,
                                unsigned mode = 0644) const;

    bool configured = false;
    bool commitChanges = false;
    std::set<std::string> touchedFiles;
    bool repositoriesCheckDone = false;
    std::string checkResult;

  private:
    Context context_;
    CommandRunner::Environment environment_;
};
