#pragma once

#include "common/repository/Source.h"

/// The source of the packages that the loaded build files declare: the build
/// loader registers them with it (Source::addPackage). It reads nothing of
/// its own and cannot fetch files; the package manager's repositories give
/// them (the product sources).
class SourceConfig : public Source {
  public:
    explicit SourceConfig(Repository* repository) : Source(repository) {}

    /// Nothing: the packages are added as the build files are loaded.
    void readSystemPackagesBrief() override {}
    /// Drops the source's packages (made REMOVED and purged).
    void readSystemPackagesFull() override { dropPackages(); }
};
