#pragma once

// Small catalogues made in code: products, releases and their builds, and a
// repository of installed packages filled from description records.

#include <boost/make_shared.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"
#include "common/system/Opsys.h"
#include "installer/catalogue/Build.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"
#include "tests/support/MemoryFile.h"

namespace fixtures {

/// The system the tests run on: Debian 12.4, x86_64, no environment.
inline Opsys debian(const std::string& version = "12.4", const std::string& arch = "x86_64",
                    const std::string& environment = "") {
    return Opsys("Linux", "Debian", version, arch, environment);
}

inline boost::shared_ptr<Product> product(const std::string& id, const std::string& name = "",
                                          std::vector<std::vector<std::string>> keys = {}) {
    auto made = boost::make_shared<Product>();
    made->id = id;
    made->name = name.empty() ? id : name;
    made->keypackages =
        keys.empty() ? std::vector<std::vector<std::string>>{{id + "-core"}} : std::move(keys);
    return made;
}

inline boost::shared_ptr<Release> release(const boost::shared_ptr<Product>& owner,
                                          const std::string& version,
                                          const std::string& upgradeFrom = "0.1",
                                          const std::string& nokeyupdateFrom = "0.1.2") {
    return boost::make_shared<Release>(owner, owner->id + "-" + version,
                                       owner->name + " " + version, "", version, upgradeFrom,
                                       nokeyupdateFrom);
}

/// Adds a build of owner for a Debian version (and architecture, environment).
inline boost::shared_ptr<Build> addBuild(const boost::shared_ptr<Release>& owner,
                                         const std::string& osVersion,
                                         const std::string& arch = "x86_64",
                                         const std::string& environment = "",
                                         const std::string& deprecated = "",
                                         const std::string& config = "") {
    auto build = boost::make_shared<Build>(
        owner, "Linux", "Debian", osVersion, arch, "", environment,
        config.empty() ? "debian-" + osVersion + "-" + arch + environment + ".build.inf3" : config,
        deprecated);
    if (owner) owner->addBuild(build);
    return build;
}

/// Description records of installed packages: name and version pairs.
inline std::string installedRecords(const std::vector<std::pair<std::string, std::string>>& list) {
    std::string text;
    for (const auto& package : list)
        text += "N:" + package.first + "\nV:" + package.second + "\nA:x86_64\nX:\n";
    return text;
}

/// Fills repository with installed packages read from records.
inline void install(Repository& repository,
                    const std::vector<std::pair<std::string, std::string>>& list) {
    if (list.empty()) return;
    MemoryFile file(installedRecords(list));
    repository.addFromCache(file.get(), Package::SYSTEM, Repository::DUPS_APPEND, nullptr);
}

}  // namespace fixtures
