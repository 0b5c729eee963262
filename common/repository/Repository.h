#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/packages/Dependency.h"
#include "common/packages/Package.h"
#include "common/repository/CopyOnWrite.h"
#include "common/repository/NameIndex.h"
#include "common/repository/PackagePairIndex.h"
#include "common/repository/ProvidesIndex.h"
#include "common/repository/Range.h"
#include "common/repository/RequireResolutions.h"

class PackagesProgress;
class Source;
class Version;

/// A package list that someone else owns (the installer's resolved list).
typedef std::vector<const Package*> cpkgs_t;

/// Every package a run knows: the installed ones (read by a system source),
/// those of the product's build files and mirrors, those the system's package
/// manager offers, and synthetic removers. With lookups by name and the
/// dependency indexes: who provides, requires, conflicts with and obsoletes
/// what.
///
/// Indexes are rebuilt lazily: every change of the package list marks them
/// stale (invalidateCaches), and the first query that needs one rebuilds it.
/// So even queries change the repository. One thread at a time.
///
/// Ownership: packages added with addPackage(Package*) stay the caller's and
/// must outlive the repository. Packages the repository makes (records read
/// by addFromCache, removers) or is handed (adoptPackage) are shared by the
/// repository and its copies and die with the last of them. Sources must be
/// destroyed before the repository they registered with; a repository that
/// dies first detaches them.
///
/// Copies (the resolver's trials) share the packages, their dependencies and
/// the sources, and have their own package list, indexes, resolved requires
/// and removers: what is done on a copy never changes the original, and a
/// remover made on a copy dies with it. The indexes are shared until a copy
/// changes or rebuilds one (copy on write), so a copy costs its package list,
/// not the indexes of the whole repository again. Ties between packages that answer a
/// query equally are settled by the order of the package list, never by
/// where objects lie in memory, so a dry run and the real run choose alike.
class Repository {
  public:
    typedef std::vector<Package*> packages_t;
    typedef Range<Package*> range_t;
    typedef Range<Dependency::ptr> provides_range_t;

    /// How addFromCache treats a record whose package (same name, equal
    /// version, same architecture) is listed already, or came earlier in the
    /// same stream.
    enum dups_mode_t {
        DUPS_APPEND = 0,   ///< append every record without looking
        DUPS_SKIP = 1,     ///< keep the listed package, drop the record's
        DUPS_REPLACE = 2,  ///< the record's package takes the listed one's place;
                           ///< the listed one is marked REMOVED and purged
    };

    Repository();
    Repository(const Repository& other) = default;
    Repository& operator=(const Repository& other) = default;
    /// Destroys the members only; detaches the sources still registered.
    ~Repository();

    // ---- The package list -------------------------------------------------

    /// Every listed package, in the order of addition.
    const packages_t& pkgList() const { return pkgList_; }
    /// Packages taken out of the list by purgeRemovedPackages.
    const packages_t& removedPackages() const { return removedPackages_; }
    /// Marks every index stale.
    void invalidateCaches();
    /// Appends package (still the caller's) with its source and invalidates
    /// the indexes; false, changing nothing, when the object is listed.
    bool addPackage(Package* package, Source* source);
    /// addPackage for a package the repository is to own; returns it.
    Package* adoptPackage(std::unique_ptr<Package> package, Source* source);
    /// Appends new packages (none can be listed yet) that the repository is
    /// to own, in order, with their source, and invalidates the indexes
    /// once: a system reader's whole list at a time.
    void adoptPackages(std::vector<std::unique_ptr<Package>> packages, Source* source);
    /// Reads package description records from stream to its end; each new
    /// package gets the type and the source and is settled by `mode`. Calls
    /// the interruption point once per character between records, so a stop
    /// ends a long stream. A malformed record throws the reader's `error`;
    /// packages read before stay listed. Invalidates the indexes.
    void addFromCache(std::FILE* stream, Package::type_t type, dups_mode_t mode, Source* source);
    /// Removes every package whose type is not SYSTEM (order kept) and
    /// invalidates the indexes.
    void keepOnlySystemPackages();
    /// Moves every package of type REMOVED into removedPackages() (order of
    /// the rest kept). Does not invalidate: indexes built before still return
    /// the purged packages, which callers skip by their type.
    void purgeRemovedPackages();

    // ---- Sources ----------------------------------------------------------

    /// The registered sources, in the order they registered.
    const std::vector<Source*>& sources() const { return sources_; }
    void registerSource(Source* source);
    /// Unregisters the source and forgets it in the packages that name it.
    void unregisterSource(Source* source);
    /// Has every registered source read its brief package list once, in the
    /// order they registered.
    void getBriefPackagesInfo();
    /// The same for the full package lists. Nothing in the program calls it.
    void getFullPackagesInfo();
    /// The installed version of a package, asked of the system directly
    /// through the first registered rpm reader, else the first dpkg reader;
    /// the empty text when there is neither or the package is not installed.
    /// A failing query throws the reader's `error`.
    std::string getPkgVersionFromSystemDirectly(const std::string& name) const;
    /// The packages that the system's package manager has begun and not
    /// finished installing (dpkg: unpacked, half installed, half configured,
    /// waiting for triggers), by name, each with the version the package
    /// manager records for it (dpkg's "Version", rpm's highest): the system
    /// reader sets them at each read, replacing the earlier ones. They are
    /// not installed packages of the repository; a component that holds one
    /// is installed but not up to date, so that a run selecting it has them
    /// finished.
    void setUnfinishedPackages(std::map<std::string, std::string> versions);
    const std::map<std::string, std::string>& unfinishedPackages() const { return unfinished_; }
    bool isUnfinished(const std::string& name) const { return unfinished_.count(name) != 0; }
    /// The version recorded for an unfinished package; empty for any other.
    std::string unfinishedVersion(const std::string& name) const;
    /// Of those, the ones whose files are not all in place (dpkg: half
    /// installed, or flagged to be reinstalled): only these need their
    /// package file again to be finished, when a run asks for them. One that
    /// is unpacked or half configured needs configuring; one whose
    /// selection is removal and that no run asks for is only removed.
    void setReinstalledPackages(std::set<std::string> names);
    bool needsReinstall(const std::string& name) const { return reinstalled_.count(name) != 0; }

    // ---- Removers ---------------------------------------------------------

    /// The synthetic package that removes `obsolete` (of `arch` when not
    /// empty) by obsoleting it: made once per key "obsolete[:arch]" and then
    /// returned again. It is a DUMMY package named "dummy_obsoleter_<key>",
    /// version "0.0", file name "dummy_remover_for_<key>", listed without a
    /// source; its obsoletes go into the obsoletes index at once, but no
    /// index is invalidated, so name lookups find it only after the next
    /// change. The key holds a colon, not an underscore: RPM names may hold
    /// underscores, so "name_arch" could name two packages.
    Package* addRemoverFor(const std::string& obsolete, const std::string& arch);

    // ---- Lookups by name ----------------------------------------------------

    /// The packages of a name, newest first. Names are compared as interned
    /// texts (internString); any text is accepted.
    range_t findByName(const char* name);
    /// The newest listed package of that name with an equal version and the
    /// same architecture text; null when there is none.
    Package* findPackage(const char* name, const Version& version, const std::string& arch);
    /// The package of that name with the highest version; among equal
    /// versions the newest in the list. Null when the name has none.
    Package* findLatest(const std::string& name);
    /// The same among the packages the predicate accepts.
    Package* findLatest(const std::string& name, const Package::Predicate& predicate);
    /// The installed (SYSTEM) package of an interned name with the highest
    /// version, the newest in the list among equals; null when none.
    Package* findInstalled(const char* name);

    // ---- Downloads ---------------------------------------------------------

    /// Fetches the files of the packages whose source can download them, in
    /// list order: starts progress stage 3 with their count, records the step
    /// "download" per package and tells observer (may be null) that each
    /// fetched package reached stage 1. Calls the interruption point per
    /// package. A failed download throws the source's `error`.
    void downloadPackages(const cpkgs_t& packages, PackagesProgress* observer);

    // ---- Dependency indexes --------------------------------------------------

    /// The provides with the same name as dependency (a logical one finds
    /// logical provides, a file one file provides of its path), newest first.
    provides_range_t findProvides(const Dependency& dependency);
    provides_range_t findProvides(const Dependency::ptr& dependency) {
        return findProvides(*dependency);
    }
    /// The owner of a provide named exactly `name` with the highest version;
    /// among equal versions the newest in the list. Null when there is none
    /// (also for a text with a relation, such as "foo >= 1").
    Package* findBestProvider(const std::string& name);

    /// Resolves every require of every listed package against the provides:
    /// records the matching provides of each require (getResolved), fills the
    /// requires index, drops from a package's requires each one the package
    /// satisfies itself, and warns about requires nobody satisfies (not about
    /// "rpmlib(" ones). Providers of the requirer's own name are skipped.
    void resolveRequires();
    /// The providers the last resolution recorded for a require of a listed
    /// package, in the order found; for any other dependency (such as the
    /// resolver's copies), its own Dependency::resolved list. Valid until
    /// the next resolution.
    provides_range_t getResolved(const Dependency& require) const;
    /// True when the last resolution resolved a require of `requirer` to a
    /// provide of `provider`.
    bool requiresFrom(const Package& requirer, const Package& provider) const;
    /// The packages that have a require satisfied by a provide of package
    /// (resolving the requires first when the index is stale).
    range_t findRequirersOf(const Package* package);
    /// The owners of the provides the last resolution found for package's
    /// requires, one entry per provide (a package may repeat).
    range_t findRequiredBy(const Package* package);

    /// The packages package conflicts with (declared conflicts and files it
    /// shares with different content). A package whose declared conflict
    /// matches its own provide conflicts with itself, unless it is a Debian
    /// package: a Debian package's conflicts never match a package of its
    /// own name, as dpkg reads them.
    range_t findConflictsOf(const Package* package);
    bool isConflicting(const Package* a, const Package* b);
    /// The packages that found package as their conflict.
    range_t findConflictingWith(const Package* package);

    /// The packages package obsoletes (never one of its own name).
    range_t findObsoletedBy(const Package* package);
    /// The packages that obsolete package.
    range_t findObsoletersOf(const Package* package);
    /// Enters one package's obsoletes into the obsoletes index without a
    /// rebuild.
    void addObsoletesOf(Package* package);

  private:
    struct PairIndexes {
        PackagePairIndex forward;
        PackagePairIndex reverse;
    };

    void append(Package* package, Source* source);
    void readRecords(std::FILE* stream, Package::type_t type, dups_mode_t mode, Source* source);
    void rebuildNamesCache();
    void ensureNames();
    void ensureProvides();
    void ensureConflicts();
    void ensureObsoletes();
    struct RequireWork;
    /// Resolves the requires of the package at place in the list.
    void resolveRequiresOf(std::uint32_t place, RequireWork& work);
    /// Calls visit with the owner of every provide that one of the
    /// dependencies matches, in the order of the dependencies and provides.
    void forEachMatchingOwner(const Package::dependencies_t& dependencies,
                              const std::function<void(Package*)>& visit);
    void addConflictsOf(Package* package, PairIndexes& conflicts);
    void addFileConflictsOf(Package* package, PairIndexes& conflicts);
    void addObsoletesOf(Package* package, PairIndexes& obsoletes);
    void detachSources();

    packages_t pkgList_;
    std::vector<Source*> sources_;
    packages_t removedPackages_;
    std::map<std::string, Package*> removers_;
    std::map<std::string, std::string> unfinished_;
    std::set<std::string> reinstalled_;
    /// Packages taken together, owned as one entry of owned_.
    typedef std::vector<std::unique_ptr<Package>> PackageBatch;

    /// What holds the packages this repository (and its copies) own: single
    /// packages and batches, one entry per batch, so that a system's or a
    /// mirror's thousands of packages cost no entry each.
    std::vector<std::shared_ptr<const void>> owned_;

    CopyOnWrite<PairIndexes> requires_;
    CopyOnWrite<RequireResolutions> resolved_;
    bool requiresStale_ = true;
    CopyOnWrite<PairIndexes> conflicts_;
    bool conflictsStale_ = true;
    CopyOnWrite<PairIndexes> obsoletes_;
    bool obsoletesStale_ = true;
    CopyOnWrite<NameIndex> names_;
    bool namesStale_ = true;
    CopyOnWrite<ProvidesIndex> provides_;
    bool providesStale_ = true;
};
