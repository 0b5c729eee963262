#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/configurators/SystemSpecificConfigurator.h"

class Package;
class Repository;
class SourceManager;

/// The configurator of RedHat-family systems, with dnf or yum.
///
/// It writes the product sources into .repo files (one persistent file per
/// product, "/etc/yum.repos.d/<product>.repo", and the temporary file of the
/// run), imports the products' keys into the RPM database, installs the
/// package-manager helper of the installation engine, checks the package
/// manager's configuration through the helper and answers from "<tool>
/// info" which version of a package the repositories offer.
class YumConfigurator : public SystemSpecificConfigurator {
  public:
    /// One package tool: its program, the helper's path and the helper script.
    struct Tool {
        const char* path;
        const char* helperPath;
        const char* name;
    };
    static const Tool kDnf;
    static const Tool kYum;

    /// Chooses dnf ("/usr/bin/dnf-3" below root) or else yum ("/usr/bin/yum")
    /// for the process; neither is error::system() "err_yum_not_found".
    static void detectTool(const std::string& root = std::string());

    /// The helper scripts that configure() installs, given by the
    /// installation engine, which owns their text.
    static void setHelperScript(const Tool& tool, const std::string& script);

    /// Requires detectTool(). The source manager and the repository are not
    /// owned; they outlive the configurator. system is the running one.
    YumConfigurator(const Context& context, SourceManager* sources, Repository* repository,
                    const Opsys& system = Opsys());
    ~YumConfigurator() override;

    Kind kind() const override { return Kind::Yum; }
    void reconfigureSources() override;
    void prepareAvailablePackagesList(const std::vector<std::string>& names) override;

    /// The helper of the chosen tool, which the yum installer runs.
    static std::string getHelperPath();
    /// The repository ids of all product sources, as last written.
    const std::set<std::string>& repositoryIds() const { return repositoryIds_; }
    Repository* repository() const { return repository_; }

    static const char* const kReposFolder;
    static const char* const kTemporaryRepo;

    /// The version text of an "info" record: [epoch:]version[-release].
    static std::string infoVersionText(const std::string& version, const std::string& release,
                                       const std::string& epoch);

  protected:
    const Package* doGetAvailablePackage(const std::string& name) override;
    void doInit() override;
    std::string doCheckConfiguration() override;
    void removeTemporarySources() override;

  private:
    void importKeys();
    void writeRepoFiles();
    void configureWrapper();
    /// The helper's command line with its log option.
    std::string helperCommand(const std::string& options) const;
    /// " -e 'id'" for each product repository the run configured.
    std::string enabledRepositoryOptions() const;
    const Package* makePackage(const std::string& name, const std::string& version);
    void readInfoRecords(const std::vector<std::string>& lines);

    SourceManager* sources_;
    Repository* repository_;
    std::set<std::string> repositoryIds_;
    std::map<std::string, const Package*> availableCache_;
    std::vector<std::unique_ptr<Package>> packages_;
    Opsys system_;
};
