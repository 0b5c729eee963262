#pragma once

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/Release.h"
#include "installer/components/ComponentManager.h"
#include "tests/installer/components/TestTree.h"
#include "tests/support/ProcessTestSupport.h"
#include "tests/support/TestLog.h"

/// "name=version" texts, the way the tables of these tests list packages.
typedef std::vector<std::string> pkg_texts_t;

/// A repository of hand-made packages and a tree of components over it, with
/// the log of the test in a file of its own at debug level.
class PlanTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    /// Product "p" has an actual, up-to-date release, installed at its
    /// version.
    PlanTest() {
        Log::file_level = Log::DEBUG;
        const boost::shared_ptr<Release> release = catalogue.build("p")->getRelease();
        release->release_state = Release::STATE_ACTUAL;
        release->update_mode = Release::MODE_UP2DATE;
        release->installed_version = "1.0";
    }

    /// A package "name=version" (".rpm" packages when rpm_ is set) of a
    /// type, listed in the repository.
    Package* add(const std::string& text, Package::type_t type, const std::string& arch = "") {
        const std::size_t eq = text.find('=');
        const std::string name = text.substr(0, eq);
        const std::string version = eq == std::string::npos ? "1.0" : text.substr(eq + 1);
        owned_.push_back(Package::create(name, version, name + (rpm_ ? ".rpm" : ".deb")));
        Package* package = owned_.back().get();
        if (!arch.empty()) package->setArch(arch);
        package->setType(type);
        repository.addPackage(package, nullptr);
        return package;
    }
    void addAll(const pkg_texts_t& texts, Package::type_t type) {
        for (const std::string& text : texts) add(text, type);
    }
    std::vector<Package*> addBuild(const pkg_texts_t& texts) {
        std::vector<Package*> made;
        for (const std::string& text : texts) made.push_back(add(text, Package::BUILD));
        return made;
    }

    /// A component of product "p" with its entries and build packages.
    DwComponent::ptr component(const std::string& name,
                               const std::vector<Component::package_entry>& entries,
                               const pkg_texts_t& build_packages = {}) {
        auto made = boost::make_shared<DwComponent>(catalogue.build("p"), name, name + " component",
                                                    "", entries);
        for (Package* package : addBuild(build_packages)) made->packages.push_back(package);
        return made;
    }

    static Component::package_entry entry(const std::vector<std::string>& keys,
                                          const std::vector<std::string>& negative = {},
                                          const std::vector<std::string>& provides = {}) {
        Component::package_entry made;
        made.keypackages = keys;
        made.nokeypackages = negative;
        made.keyprovides = provides;
        return made;
    }

    /// The printed packages of a list, each followed by a blank.
    static std::string printed(const cpkgs_t& list) {
        std::ostringstream out;
        for (const Package* p : list) out << *p << " ";
        return out.str();
    }

    /// How often text appears in the log.
    int logged(const std::string& text) const { return occurrences(logText(), text); }

    /// First, so that the packages outlive the repository and the tree.
    std::vector<std::unique_ptr<Package>> owned_;
    Repository repository;
    TestCatalogue catalogue;
    ComponentManager manager;
    bool rpm_ = false;
};
