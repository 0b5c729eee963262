#pragma once

#include <vector>

#include "headers/checked_pointer.h"
#include "installer/reports/Reporter.h"

class Package;
class Repository;

/// The packages that an installation will install, upgrade or remove: the
/// answer of a dry run and the package part of a problem report. Text
/// lists every change numbered; XML counts and lists them by kind, the
/// removals of installed packages included.
class PackagesReporter : public Reporter {
  public:
    /// xml: the caller's choice of form, not the process-wide switch.
    PackagesReporter(const std::vector<Package*>& packages, Repository* repository, bool xml);
    std::ostream& put(std::ostream& out) const override;

    enum mode_t { INSTALL = 0, UPGRADE = 1, REMOVE = 2 };
    struct Entry {
        Package* package;
        mode_t mode;
    };
    /// The changes in the order they are listed: installs, upgrades, then
    /// removals, each kind by package name.
    std::vector<Entry> entries() const;

  private:
    /// Whether list holds a package of the same name and architecture.
    static bool in_list(const std::vector<Package*>& list, const Package* package);
    std::ostream& putText(std::ostream& out, const std::vector<Entry>& entries) const;
    std::ostream& putPackagesXml(std::ostream& out, const std::vector<Entry>& entries) const;

    std::vector<Package*> packages_;
    checked_pointer<Repository> repository_;
    bool xml_;
};
