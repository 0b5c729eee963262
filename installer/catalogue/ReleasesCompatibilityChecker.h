#pragma once

#include <boost/shared_ptr.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "installer/catalogue/BuildManager.h"

class Addon;
class Build;
class Release;
class Repository;

/// Checks the selected releases of different products against each other
/// before anything is loaded: a product that declares another incompatible
/// gives an error line, a release that names best-with versions of another
/// product none of which is selected gives a warning line and a report.
///
/// The walk of the catalogue calls visit() for each release (the add-ons
/// and builds are of no interest); partners are looked up among releases,
/// the catalogue's main list.
class ReleasesCompatibilityChecker : public BuildManager::Visitor {
  public:
    typedef boost::shared_ptr<Release> release_ptr;
    typedef std::vector<release_ptr> releases_t;

    /// One best-with proposal: the other product and the version of it that
    /// works best, beside the version selected.
    struct BestWithEntry {
        std::string productId;
        std::string productName;
        std::string bestVersion;
        std::string selectedVersion;
    };
    /// The proposals of one product's selected release.
    struct BestWithReport {
        std::string productId;
        std::string productName;
        std::string version;
        std::vector<BestWithEntry> entries;
    };

    /// repository is kept for the walk's users; no check consults it.
    ReleasesCompatibilityChecker(const releases_t& releases, Repository* repository);
    /// Partners are the manager's main list.
    ReleasesCompatibilityChecker(const BuildManager& manager, Repository* repository);
    ~ReleasesCompatibilityChecker() override;

    /// Checks the selected releases of manager's catalogue before a change:
    /// logs the warnings, and refuses incompatible products with
    /// error::user() (support none) of the error lines.
    static void refuseIncompatible(BuildManager& manager, Repository* repository);

    /// The repository the checker was made with, for the walk's users.
    Repository* getRepository() const { return repository; }

    /// Checks a selected, actual release that is not installed yet against
    /// every other selected release of another product.
    void visit(release_ptr release) override;
    void visit(Addon&) override {}
    void visit(Build&) override {}

    bool isError() const { return !errors.str().empty(); }
    bool isWarning() const { return !warnings.str().empty(); }
    /// Error lines separated by newlines.
    std::string getErrors() const { return errors.str(); }
    /// Warning lines, each after a newline.
    std::string getWarnings() const { return warnings.str(); }
    const std::vector<BestWithReport>& getBestWithReports() const { return bestWithReports; }

    /// Whether any release of r's product names best-with versions of s's
    /// product. r and s of one product is an internal error.
    bool isBestWith(const Release& r, const Release& s) const;
    /// Warns when r names best-with versions of s's product and s has none
    /// of them, proposing the highest.
    void reportBest(const Release& r, const Release& s);

  private:
    void checkPartner(const Release& r, const Release& s);
    BestWithReport& reportOf(const Release& r);

    std::ostringstream warnings;
    std::vector<BestWithReport> bestWithReports;
    std::ostringstream errors;
    releases_t releases;
    Repository* repository;
};
