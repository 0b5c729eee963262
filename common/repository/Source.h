#pragma once

#include <iosfwd>
#include <memory>

class Package;
class Repository;

/// Where packages of the repository come from and, for some sources, where
/// their files can be fetched: the product's mirror sources, the build
/// files' configuration source, a package cache file, the installed
/// extensions, and the readers of the packages installed in the system.
///
/// A source registers with its repository when it is made and leaves it when
/// it is destroyed, dropping its packages then. Sources must be destroyed
/// before their repository (a repository that goes first detaches them, and
/// they then work on nothing).
class Source {
  public:
    /// The priority a source has unless it is given another.
    static constexpr int kDefaultPriority = 500;

    /// Registers with repository (which must not be null).
    explicit Source(Repository* repository);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    /// Unregisters, then drops the source's packages (made REMOVED and
    /// purged); they no longer name this source.
    virtual ~Source();

    /// Fetches the package's file. The base does nothing.
    virtual void downloadPackage(const Package& package);
    /// Whether this source can fetch package files; the base cannot. The
    /// repository downloads only through sources that can.
    virtual bool isDownloadable() const;
    /// Writes the source's name for log lines: "Package_source_" and the
    /// object's address for the base.
    virtual void printId(std::ostream& out) const;
    /// Adds the source's packages to the repository.
    virtual void readSystemPackagesBrief() = 0;

    /// Lets the query of the brief list start now, to be read by the next
    /// readSystemPackagesBrief (which should follow soon: the list is the
    /// system's state when the query started). By default nothing starts.
    virtual void startBriefQueryAhead() {}
    /// The source's full package information; nothing in the program asks
    /// for it.
    virtual void readSystemPackagesFull() = 0;

    /// Repository::addPackage with this source (the package stays the
    /// caller's).
    bool addPackage(Package* package);
    /// Repository::adoptPackage with this source.
    Package* addPackage(std::unique_ptr<Package> package);
    /// Marks every listed package of this source REMOVED and has the
    /// repository purge the removed packages (of any source).
    void dropPackages();
    /// readSystemPackagesBrief unless the brief list was read already.
    void readBriefOnce();
    /// readSystemPackagesFull unless the full list was read already.
    void readFullOnce();

    /// The repository the source registered with; null once that repository
    /// was destroyed.
    Repository* getRepository() const { return repository_; }
    bool isBriefRead() const { return briefRead_; }
    bool isFullRead() const { return fullRead_; }
    int getPriority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }

  protected:
    /// The repository to work on; the internal error once it was destroyed.
    Repository& repository() const;

  private:
    friend class Repository;
    /// Called by a repository that is destroyed before its sources.
    void detach() { repository_ = nullptr; }

    Repository* repository_;
    bool briefRead_ = false;
    bool fullRead_ = false;
    int priority_ = kDefaultPriority;
};

std::ostream& operator<<(std::ostream& out, const Source& source);
