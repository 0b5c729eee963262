/*
 * Supplies tests with a catalogue and a component tree made in memory, without build files.
 * addRelease() comes first: it creates the product when needed, rates the release and keeps its
 * build under the release id. component(), radio() and subGroup() look that build up, and what
 * they return is not in the tree until the test adds it there.
 */
#pragma once

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <map>
#include <string>
#include <vector>

#include "common/system/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/BuildManager.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "installer/components/DwComponent.h"
#include "installer/components/DwRadioGroup.h"
#include "installer/components/DwSubGroup.h"

/// The system the tests' builds are made for, set before the program first
/// detects the running one, so that every screen reads the same. Call it
/// before any test of the binary describes the system.
inline void useTestSystem() {
    // These values match the platform given to every build in addRelease(), so the two must be
    // changed together.
    Opsys::override_name = "Linux";
    Opsys::override_vendor = "Debian";
    Opsys::override_version = "12";
    Opsys::override_arch = "x86_64";
    Opsys::override_environment = "";
}

/// A catalogue of products with releases already rated against the system,
/// one build per release, and a component tree of those builds.
class TestProducts {
  public:
    // Tests fill this by position in a brace list, so the order of the fields matters. New ones
    // belong at the end, with a default.
    struct ReleaseSpec {
        std::string product, productName, id, codename, version;
        /// The installed version of the product; empty: not installed.
        std::string installed = {};
        bool uninstallSupport = false;
        // Read only when another version is installed; otherwise it has no effect.
        bool majorUpgrade = false;
    };

    BuildManager::release_ptr addRelease(const ReleaseSpec& spec) {
        // A reference into the map: a new id yields an empty pointer, and filling it below stores
        // the product. A later release with the same id shares that product, which keeps its first
        // name.
        boost::shared_ptr<Product>& product = products_[spec.product];
        if (!product) {
            product = boost::make_shared<Product>();
            product->id = spec.product;
            product->name = spec.productName;
        }
        auto release =
            boost::make_shared<Release>(product, spec.id, spec.productName + " " + spec.version,
                                        spec.codename, spec.version, "0.1", "0.1");
        auto build = boost::make_shared<Build>(release, "Linux", "Debian", "12", "x86_64", "", "",
                                               spec.id + ".build.inf3", "false");
        build->uninstall_support = spec.uninstallSupport;
        release->addBuild(build);
        release->release_state = Release::STATE_ACTUAL;
        release->installed_version = spec.installed;
        // Versions are only tested for equality. For version 18.0, an empty installed version
        // gives an install, 18.0 gives up to date, and 17.0 gives a minor or major upgrade as the
        // spec says.
        if (spec.installed.empty()) {
            release->update_mode = Release::MODE_INSTALL;
        } else if (spec.installed == spec.version) {
            release->update_mode = Release::MODE_UP2DATE;
        } else {
            release->update_mode =
                spec.majorUpgrade ? Release::MODE_MAJOR_UPGRADE : Release::MODE_MINOR_UPGRADE;
        }
        catalogue.addRelease(release);
        builds_[spec.id] = build;
        return release;
    }

    /// A component of a release's build with its install mode computed.
    DwComponent::ptr component(const std::string& releaseId, const std::string& name,
                               const std::string& description,
                               DwComponent::install_mode_t mode = DwComponent::INSTALL) {
        // at() throws if addRelease() was not called for this release id. The component gets an
        // empty package list.
        auto made = boost::make_shared<DwComponent>(builds_.at(releaseId), name, description, "",
                                                    std::vector<Component::package_entry>());
        made->setInstallMode(mode);
        return made;
    }

    DwRadioGroup::ptr radio(const std::string& releaseId, const std::string& name,
                            const std::string& description,
                            const std::vector<DwComponent::ptr>& alternatives) {
        auto group = boost::make_shared<DwRadioGroup>(name, description, builds_.at(releaseId));
        for (const DwComponent::ptr& alternative : alternatives) group->addComponent(alternative);
        return group;
    }

    // Children are nodes of the general type, so a group can hold other groups as well as
    // components, while radio() takes components only.
    DwSubGroup::ptr subGroup(const std::string& releaseId, const std::string& name,
                             const std::string& description,
                             const std::vector<DwCompNode::ptr>& children) {
        auto group = boost::make_shared<DwSubGroup>(name, description, builds_.at(releaseId));
        for (const DwCompNode::ptr& child : children) group->addChild(child);
        return group;
    }

    BuildManager catalogue;
    ComponentManager tree;

  private:
    std::map<std::string, boost::shared_ptr<Product>> products_;
    std::map<std::string, boost::shared_ptr<Build>> builds_;
};
