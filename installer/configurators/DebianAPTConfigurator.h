#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "common/system/RunningCommand.h"
#include "installer/configurators/SystemSpecificConfigurator.h"
#include "installer/repos/GpgKeyManager.h"

class Package;
class Repository;
class SourceManager;
class SourceVexon;
class SourceVexonApt;

/// The configurator of Debian and Ubuntu systems.
///
/// It writes the product sources into APT source lists (one persistent list
/// per product, "/etc/apt/sources.list.d/<product>.list", and the temporary
/// list of the run), their logins into files only root reads, one beside each
/// list and removed with it (a temporary source's login goes at the end of
/// the run), makes the products' keys trusted through the product keyring,
/// refreshes APT's index with "apt-get update", checks that APT also reaches
/// the operating system's own packages of this release, and answers from
/// "apt-cache policy" which version of a package APT would install.
class DebianAPTConfigurator : public SystemSpecificConfigurator {
  public:
    /// The source manager and the repository are not owned; they outlive the
    /// configurator. system is the running one.
    DebianAPTConfigurator(const Context& context, SourceManager* sources, Repository* repository,
                          const Opsys& system = Opsys());
    ~DebianAPTConfigurator() override;

    /// Rewrites the lists; keys are imported and the index refreshed only
    /// when a source or a key is new since the last refresh: a list that
    /// lost sources is read by APT from the lists it fetched already.
    Kind kind() const override { return Kind::Apt; }
    void reconfigureSources() override;
    void prepareAvailablePackagesList(const std::vector<std::string>& names) override;
    /// The candidates of these names are asked while the release check
    /// reads its own answer; the list prepared for the same names later is
    /// made from that answer, unless APT's index was refreshed since.
    void expectPackageNames(const std::vector<std::string>& names) override;

    /// Set when the release check met a source on CD or DVD.
    bool cdromInSources() const { return cdromInSources_; }
    /// apt-get's first error line of the last refresh of the index when it
    /// failed ("E: Release file for ... is expired ..."), else empty: a
    /// failure of the index refresh is only a warning, and the package that
    /// later cannot be found or fetched names no cause of its own.
    const std::string& lastUpdateError() const { return lastUpdateError_; }
    Repository* repository() const { return repository_; }

    static const char* const kSourcesFolder;
    static const char* const kTemporaryList;
    /// The lock that apt-get update takes over apt's lists.
    static const char* const kListsLock;

    /// The login file that goes with a source list: the list's name with
    /// ".conf" instead of ".list" in apt's folder of login files
    /// ("/etc/apt/auth.conf.d/vexon.conf" for "vexon.list"). It is written and
    /// removed with its list, so a login lives as long as the source that
    /// needs it.
    static std::string loginFileOf(const std::string& list);

  protected:
    const Package* doGetAvailablePackage(const std::string& name) override;
    void doInit() override;
    void removeTemporarySources() override;

  private:
    /// What APT's index was last refreshed for: the products' source lines
    /// and the keys made trusted for them.
    struct Indexed {
        std::set<std::string> lines;
        std::set<std::string> keys;
    };

    Indexed currentSources() const;
    void writeSourceLists();
    void writeLogins(const std::string& list, const std::vector<const SourceVexon*>& sources,
                     bool persistent);
    void importKeys();
    void updatePackageIndex();
    /// After a failed apt-get update: another process holding apt's lists
    /// lock is an error that names it ("err_apt_lock_held").
    void checkListsLock() const;
    void checkSourceForCurrentRelease();
    /// The apt-cache query of the candidates of these names, each once; ""
    /// when no name is fit to ask.
    static std::string candidatesQuery(const std::vector<std::string>& names);
    /// Reads a candidates' query to its end: its output lines and exit code.
    CommandOutput readCandidates(std::unique_ptr<RunningCommand> query);
    const Package* makePackage(const std::string& name, const std::string& candidate);

    SourceManager* sources_;
    Indexed indexed_;
    bool cdromInSources_ = false;
    std::string lastUpdateError_;
    Repository* repository_;
    std::map<std::string, const Package*> availableCache_;
    std::vector<std::string> expected_;
    /// The answer to the query of the expected names, asked beside the
    /// release check; cleared when APT's index is refreshed.
    std::string earlyQuery_;
    CommandOutput earlyAnswer_;
    std::vector<std::unique_ptr<Package>> packages_;
    Opsys system_;
};
