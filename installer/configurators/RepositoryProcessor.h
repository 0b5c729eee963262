#pragma once

#include <boost/shared_ptr.hpp>
#include <boost/smart_ptr/owner_less.hpp>
#include <map>

#include "installer/components/ComponentManager.h"

class Build;
class FileFetcher;
class Repository;
class SourceManager;
class SystemSpecificConfigurator;

/// Makes the product sources follow the component selection. Walked over the
/// component tree once the operator's choice is known, it notes for every
/// build of a visited component whether any of its components will be
/// present after the installation; at the end it creates the sources of the
/// builds that gained one (an add-on loaded lazily, without sources), drops
/// those of builds that lost all, and, when that changed anything, has the
/// configurator rewrite the package manager's repository configuration.
///
/// A build counts as having sources while the manager holds a product
/// source of kind 'b' for it. Builds that no visited component belongs to
/// are left alone. One processor per walk; failures of the manager and the
/// configurator pass, with what was done before them kept.
class RepositoryProcessor : public ComponentManager::Visitor {
  public:
    /// None is owned; configurator may be null (nothing is reconfigured).
    /// The sources register in the manager's repository, which is the run's
    /// repository too.
    RepositoryProcessor(Repository* repository, const FileFetcher* fetcher, SourceManager* sources,
                        SystemSpecificConfigurator* configurator);

    void visit(const DwComponent::ptr& component) override;
    void finish() override;

  private:
    typedef std::map<boost::shared_ptr<Build>, bool, boost::owner_less<boost::shared_ptr<Build>>>
        builds_t;

    /// Creates or drops the sources of one build; true when it acted.
    bool follow(const boost::shared_ptr<Build>& build, bool wanted, bool active);

    const FileFetcher* fetcher_;
    SourceManager* sources_;
    SystemSpecificConfigurator* configurator_;
    builds_t builds_;
};
