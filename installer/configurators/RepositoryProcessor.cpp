// Makes the product sources and the package manager's configuration follow the component
// selection, walked over the tree once the operator's choice is known.
#include "installer/configurators/RepositoryProcessor.h"

#include <boost/weak_ptr.hpp>
#include <set>

#include "common/base/Log.h"
#include "installer/catalogue/Build.h"
#include "installer/configurators/SystemSpecificConfigurator.h"
#include "installer/repos/SourceManager.h"
#include "installer/repos/SourceVexon.h"

namespace {

// Ordering by owner compares which object is shared and not its address, so an entry keeps its
// place even if its build expires, and the set keeps no build alive.
typedef std::set<boost::weak_ptr<Build>, boost::owner_less<boost::weak_ptr<Build>>> active_builds_t;

/// The builds for which the manager holds a product source of kind 'b'.
active_builds_t buildsWithSources(const SourceManager& manager) {
    active_builds_t active;
    for (const auto& source : manager.getSources()) {
        const auto* product = dynamic_cast<const SourceVexon*>(source.get());
        if (product != nullptr && product->getKind() == 'b')
            active.insert(product->getBuildPointer());
    }
    return active;
}

}  // namespace

RepositoryProcessor::RepositoryProcessor(Repository* /*repository*/, const FileFetcher* fetcher,
                                         SourceManager* sources,
                                         SystemSpecificConfigurator* configurator)
    : fetcher_(fetcher), sources_(sources), configurator_(configurator) {
    Log(Log::DEBUG)
        << "DEBUG: Determining components that need to be obtained from addons repositories...";
}

void RepositoryProcessor::visit(const DwComponent::ptr& component) {
    // The first visit of a build enters it as false, so a build with no wanted component is still
    // known to finish(), which may have to drop its sources. Once true, the flag is not reset by
    // later components.
    bool& wanted = builds_[component->getBuild()];
    if (component->willBeInstalled()) wanted = true;
}

void RepositoryProcessor::finish() {
    // Taken once before the loop, because follow() creates and drops sources in the manager while
    // the builds are being walked.
    const active_builds_t active = buildsWithSources(*sources_);
    bool changed = false;
    for (const auto& entry : builds_) {
        // A weak pointer made from the shared one has the same owner, so it finds the entry that
        // came from a source's own build pointer.
        const bool has_sources = active.count(boost::weak_ptr<Build>(entry.first)) != 0;
        if (follow(entry.first, entry.second, has_sources)) changed = true;
    }
    // The configuration is rewritten once, after all builds were followed. Without a configurator
    // the changes to the sources still stand.
    if (changed && configurator_ != nullptr) {
        Log(Log::INFO) << "Info: dynamic components selection was changed, reconfiguring sources.";
        configurator_->reconfigureSources();
    }
}

// Acts only where selection and sources disagree: wanted without sources creates them, unwanted
// with sources drops them. The two agreeing cases return false, so an unchanged selection causes
// no rewrite.
bool RepositoryProcessor::follow(const boost::shared_ptr<Build>& build, bool wanted, bool active) {
    if (wanted && !active) {
        Log(Log::DEBUG) << "DEBUG: activating repositories from " << build->toString() << ".";
        sources_->createSources(*fetcher_, build);
        return true;
    }
    if (!wanted && active) {
        Log(Log::DEBUG) << "DEBUG: deactivating repositories from " << build->toString() << ".";
        sources_->drop(build);
        return true;
    }
    return false;
}
