#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <memory>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/repos/ProductSourceSettings.h"

class Build;
class CommandRunner;
class ComponentManager;
class FileFetcher;
class Repository;
class Source;

/// The package sources of a run beside the system's own readers: the
/// product mirror sources of every loaded build (one per repository kind
/// and system family) and the source of the installed extensions.
///
/// The build loader creates the sources of each build it loads, the
/// repository processor creates and drops them as the selection changes, the
/// configurators turn the list into apt or yum/dnf configuration, and the
/// sources reporter prints it. The list holds the only long-lived owners of
/// the sources, in order of creation.
class SourceManager {
  public:
    typedef std::vector<std::shared_ptr<Source>> sources_t;

    /// The names that the loaded build files give for the system's template:
    /// the force-remove package names and the template name.
    class OsTemplateInfo {
      public:
        explicit OsTemplateInfo(const Opsys& system) : system_(system) {}
        /// Appends name unless listed already.
        void addName(const std::string& name);
        /// Sets the template name; a different name set before is
        /// error::repository(..., SUPPORT_MAYBE) "OS template name is already
        /// defined as <old> (try set name <new>)".
        void setName(const std::string& name);
        /// The name, or one made of the system's vendor in lower case, its
        /// version and "x86_64" or "x86" (with a warning that it was made up).
        std::string getName() const;
        const std::vector<std::string>& getNames() const { return names_; }

      private:
        Opsys system_;
        std::vector<std::string> names_;
        std::string name_;
    };

    /// The runner (for the sources' commands) must outlive the manager;
    /// system is the one the sources are made for, settings what the run's
    /// options say to every product source.
    SourceManager(Repository* repository, CommandRunner& runner, const Opsys& system = Opsys(),
                  const ProductSourceSettings& settings = ProductSourceSettings());
    ~SourceManager();
    SourceManager(const SourceManager&) = delete;
    SourceManager& operator=(const SourceManager&) = delete;

    /// Appends the product sources of build, each with its own copy of
    /// fetcher: on the RedHat family one yum source of the build's own
    /// repository and one per "thirdparty" and "extras" section with a
    /// folder; on the Debian family one apt source per apt line (the
    /// temporary one, then the persistent one). Any other system is an
    /// internal error. A second call for one build makes a second set.
    void createSources(const FileFetcher& fetcher, const boost::shared_ptr<Build>& build);
    /// Removes the product sources of build (compared by ownership); other
    /// entries keep their order.
    void drop(const boost::weak_ptr<Build>& build);
    /// Appends the source of the installed extensions.
    void addSystemExtensionsSource(ComponentManager* components);

    const sources_t& getSources() const { return sources_; }
    OsTemplateInfo& getOsTemplateInfo() { return *os_template_; }
    const OsTemplateInfo& getOsTemplateInfo() const { return *os_template_; }
    CommandRunner& getRunner() const { return runner_; }

  private:
    void createYumSources(const FileFetcher& fetcher, const boost::shared_ptr<Build>& build);
    void createAptSources(const FileFetcher& fetcher, const boost::shared_ptr<Build>& build);

    Repository* repository_;
    std::unique_ptr<OsTemplateInfo> os_template_;
    sources_t sources_;
    CommandRunner& runner_;
    Opsys system_;
    ProductSourceSettings settings_;
};
