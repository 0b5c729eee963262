#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/repository/Repository.h"

/// What the package database must show once a run's job is done: each
/// product package that the run installs at the version it installs, each
/// package that it removes gone. A run says that it succeeded only when
/// the database shows this (target_gaps() finds nothing); until then its
/// failure flag and job record stay, so that the next run finishes the job.
struct PackageTarget {
    /// Name -> the version text the package must be installed at.
    std::map<std::string, std::string> installed;
    /// Names that must not be installed.
    std::set<std::string> absent;

    /// The target of a package list: its BUILD packages (the product's own,
    /// pinned to their version) and what its removers remove; not its
    /// extensions, which the extension tool installs after the package step.
    static PackageTarget of(const cpkgs_t& list);
};

/// One record of a package in the database as it is now.
struct DatabasePackage {
    std::string name;
    std::string arch;
    std::string version;
    /// Installed to its end: dpkg's "install ok installed" (any other state
    /// is not installed); every record of rpm's.
    bool complete = true;
};

/// dpkg's records (SourceSysDeb::packageStates(): "name arch version want
/// flag state" a line).
std::vector<DatabasePackage> dpkg_packages(const std::string& states);
/// rpm's records (SourceSysRPM::packageStates(): "name\tepoch:version-
/// release\tarch\tprovides" a line). A package recorded twice (a
/// transaction cut between the new package and the old one's removal) is
/// two records.
std::vector<DatabasePackage> rpm_packages(const std::string& states);

/// What keeps the database off target, each as "name version (why)": a
/// package of the target missing, unfinished, at another version or
/// recorded twice in one architecture, or one to be removed still there (a
/// package of several architectures has each at the version). Empty: on
/// target.
std::vector<std::string> target_gaps(const PackageTarget& target,
                                     const std::vector<DatabasePackage>& now);
