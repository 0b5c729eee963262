#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "common/packages/Dependency.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"

class PkgManagerImpl;

/// The dependency resolver. In: a repository of installed and available
/// packages, a start list (the necessary list's content when the resolver
/// is made) and the requested packages. Out: the necessary list, grown by
/// everything that must come along so that the requested packages can be
/// installed (chosen providers of requirements, packages that must change
/// with them, removers of installed packages that must go), or an `error`
/// that says why there is no such list.
///
/// Where it runs today: only in the installation engine's default package
/// step (Installer::installPackages(), rpm group by group), which the real
/// installers of apt and dnf/yum replace by the package manager's own
/// transaction; so in a real installation the resolver decides nothing, and
/// the package list comes from the component tree and the package manager's
/// plan (installer/install/InstallDeb.h, InstallYum.h). The catalogue's
/// preferred packages are still registered with it (addPreferredPackage).
///
/// The installation engine resolves one package at a time with
/// findRequiredFor() at level 5 and restarts on unhappy itself, up to a
/// limit of its own; findNecessaryPackages() is the whole procedure in
/// passes with its own restarts. Failures that mean that no solution exists
/// are `error` of class 5; an empty os_arch when an architecture is
/// compared is an internal-class error. One thread at a time.
class PkgManager {
  public:
    struct settings_t {
        int mode = 1;                  ///< ordering mode; only 1 exists
        bool versionFirst = false;     ///< same-name candidates: version before type
        bool forceRemoveTree = false;  ///< installed packages in the way may be removed
    };

    /// Thrown by findRequiredFor after a package was black-listed: the
    /// necessary list built so far is void, empty it and start again.
    class unhappy {};

    /// Hash and equality of dependencies by name, relation and version.
    struct DependencyHash {
        std::size_t operator()(const Dependency::ptr& d) const { return d->hash(); }
    };
    struct DependencyEqual {
        bool operator()(const Dependency::ptr& a, const Dependency::ptr& b) const {
            return a->isEqual(b);
        }
    };
    typedef std::unordered_set<Dependency::ptr, DependencyHash, DependencyEqual> DependencySet;

    /// Neither repository nor list are owned; both must outlive the
    /// resolver. The list's current content becomes the start list.
    PkgManager(Repository& repository, cpkgs_t* necessaryList, settings_t settings);
    ~PkgManager();
    PkgManager(const PkgManager&) = delete;
    PkgManager& operator=(const PkgManager&) = delete;

    /// Appends packages, in order, to the requested list.
    void addRequestedPackages(const cpkgs_t& packages);
    /// Adds a preferred package name (process-wide; level 3 reads it).
    static void addPreferredPackage(const std::string& name);

    /// Settles the requirements of package and runs the indirect checks on
    /// it; appends to the necessary list. Throws unhappy or `error`.
    void findRequiredFor(const Package* package);
    /// The whole procedure in passes from the start list; restarts on
    /// unhappy up to the pass limit. Throws `error` ("err_bad_deps",
    /// "err_deps_nochance", "err_deps_resolve_build" for two packages of the
    /// start list that conflict, ...) or the interruption of a stop request.
    void findNecessaryPackages(bool predicted);

    /// The list the resolver grows (the caller's).
    cpkgs_t& necessaryList();
    /// The number of black-listed packages (a restart that leaves it as it
    /// was would repeat the same pass).
    std::size_t blackListSize() const;

  private:
    std::unique_ptr<PkgManagerImpl> impl_;

  public:
    // ---- State the caller sets or empties between calls --------------------
    /// The system's architecture; required before an architecture is compared.
    std::string& os_arch;
    /// How hard the provider choice looks: 1 plain, up to 5 (the engine's).
    int& level;
    /// Dependencies already settled; the caller empties it on a restart.
    DependencySet& resolvedDependencies;
};
