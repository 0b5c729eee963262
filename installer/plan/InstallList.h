#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "common/repository/Repository.h"

class DwComponent;
class Package;

/// The list of packages handed to the resolver, owned by the caller, with
/// the rules that decide what enters it. Each package name enters once: the
/// names already listed are kept in a set (package names are interned, so
/// the set compares pointers), which keeps the collection linear in the
/// number of packages however long the list grows.
class InstallList {
  public:
    /// list: the caller's list, which may already hold packages (their names
    /// count as listed). Both must outlive this object.
    InstallList(cpkgs_t& list, Repository& repository);

    /// The list holds a package of that name (a path is reduced to its last
    /// part).
    bool holdsName(const std::string& name) const;
    /// The list holds the remover that Repository::addRemoverFor(name, arch)
    /// makes.
    bool holdsRemoverFor(const std::string& name, const std::string& arch) const;

    /// Appends the package; registers it with the installation progress
    /// under its component's release when a progress lives and a component
    /// is named. Logs the line at debug level.
    void schedule(const Package* package, const DwComponent* component, const std::string& logLine);

    /// Build packages of a component (or of none): each is looked up in the
    /// repository by name, version and architecture (unknown: a warning and
    /// error::repository "err_misheaders"); skipped when its name is listed,
    /// when the same or a newer version is installed, or when the installed
    /// package is replaced by one that is not the build's (another vendor);
    /// otherwise scheduled. An RPM upgrade that changes one i-architecture
    /// into another (i386 to i686) is warned about.
    void addBuildPackages(const DwComponent* component, const cpkgs_t& packages);

    Repository& repository() const { return repository_; }
    const cpkgs_t& packages() const { return list_; }

    /// "Following ... will be installed: " and the printed packages, or
    /// "(empty)".
    std::string describe() const;

  private:
    void addBuildPackage(const DwComponent* component, const Package& declared);
    static std::string removerKey(const std::string& name, const std::string& arch);
    void remember(const Package* package);

    cpkgs_t& list_;
    Repository& repository_;
    std::unordered_set<const char*> names_;
    std::unordered_set<std::string> removers_;
};
