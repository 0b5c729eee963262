#pragma once

// Package descriptions the sandbox self-tests build as .deb and as .rpm.

#include <string>

#include "tests/support/sandbox/PackageSpec.h"

namespace sandbox_test {

/// Depends on beta (>= 2.0); its maintainer script leaves a file behind.
inline sandbox::PackageSpec alpha() {
    sandbox::PackageSpec spec;
    spec.name = "deckwright-sandbox-alpha";
    spec.depends = {"deckwright-sandbox-beta (>= 2.0)"};
    spec.files = {{"/opt/deckwright-sandbox/alpha.txt", "alpha\n"}};
    spec.postinst = "echo configured > /opt/deckwright-sandbox/alpha.configured";
    return spec;
}

/// The dependency, in the version asked for; its file names the version.
inline sandbox::PackageSpec beta(const std::string& version) {
    sandbox::PackageSpec spec;
    spec.name = "deckwright-sandbox-beta";
    spec.version = version;
    spec.files = {{"/opt/deckwright-sandbox/beta.txt", "beta " + version + "\n"}};
    return spec;
}

/// Adds alpha and two versions of beta to a repository maker, and publishes.
template <class RepoMaker>
void addAlphaAndBetas(const RepoMaker& repo) {
    repo.addPackage(alpha());
    repo.addPackage(beta("1.5-1"));
    repo.addPackage(beta("2.1-1"));
    repo.publish();
}

/// Every field of a description filled, for checking what the makers record.
inline sandbox::PackageSpec gamma() {
    sandbox::PackageSpec spec;
    spec.name = "gamma";
    spec.version = "2:3.4~rc1-5";
    spec.architecture = "amd64";
    spec.depends = {"a (>= 1)", "b (<< 2) | c"};
    spec.pre_depends = {"d"};
    spec.provides = {"virtual-gamma (= 3.4)"};
    spec.conflicts = {"e (>> 2)"};
    spec.breaks = {"f"};
    spec.replaces = {"g"};
    spec.obsoletes = {"old-gamma (<= 1.0)"};
    spec.files = {{"/etc/gamma.conf", "key=value\n", 0640, true},
                  {"/usr/bin/gamma", "#!/bin/sh\necho 100%\n", 0755}};
    spec.postinst = "echo 50% done";
    return spec;
}

}  // namespace sandbox_test
