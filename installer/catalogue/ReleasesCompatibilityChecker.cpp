// Checks the selected releases of different products against each other before anything is
// loaded: declared incompatibilities and the releases best taken together.
#include "installer/catalogue/ReleasesCompatibilityChecker.h"

#include <algorithm>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/error.h"
#include "common/packages/Version.h"
#include "installer/catalogue/Product.h"
#include "installer/catalogue/Release.h"

namespace releases_compatibility_checker {
// Compares each selected, not yet installed release with the selected releases of other products.
// visit() filters the release under check, checkPartner() filters the other side, and a pair that
// remains can add a line to errors, or a better version to warnings and bestWithReports. These
// grow during the catalogue walk, so they are read after it, as refuseIncompatible() does.
// Releases must be rated before the walk reaches them, because isActual() throws on an unchecked
// one.
const char* const kUnit = "installer/catalogue/ReleasesCompatibilityChecker";
}  // namespace releases_compatibility_checker

namespace {

bool sameProduct(const Release& a, const Release& b) { return a.product->id == b.product->id; }

}  // namespace

// The list is copied, so the checker holds its releases itself and does not see later additions to
// the caller's list.
ReleasesCompatibilityChecker::ReleasesCompatibilityChecker(const releases_t& releases,
                                                           Repository* repository)
    : releases(releases), repository(repository) {
    Log{Log::DEBUG} << "DEBUG: Checking selected releases for compatibility with each others.";
}

ReleasesCompatibilityChecker::ReleasesCompatibilityChecker(const BuildManager& manager,
                                                           Repository* repository)
    : ReleasesCompatibilityChecker(manager.getReleases(false), repository) {}

ReleasesCompatibilityChecker::~ReleasesCompatibilityChecker() = default;

void ReleasesCompatibilityChecker::visit(release_ptr release) {
    const Release& r = *release;
    if (!r.isActual()) {
        Log{Log::DEBUG} << r.name << " not actual, skip check";
        return;
    }
    if (r.isCurrent()) {
        Log{Log::DEBUG} << r.name << " is currently installed, skip check";
        return;
    }
    if (!r.selected) {
        Log{Log::DEBUG} << releaseLabel(r) << " not checked, skip check";
        return;
    }
    Log{Log::DEBUG} << "ReleasesCompatibilityChecker: check " << r.name;
    // Two new, actual and selected releases meet twice, once in each one's visit, which is how a
    // declaration made by either product is found. If both declare it, two error lines result.
    for (const release_ptr& partner : releases) {
        if (partner.get() == &r || sameProduct(*partner, r)) continue;
        checkPartner(r, *partner);
    }
}

void ReleasesCompatibilityChecker::checkPartner(const Release& r, const Release& s) {
    // A partner of the list may be unrated (set aside before the rating):
    // it is then neither current nor a candidate.
    if (s.release_state != Release::STATE_NOT_CHECKED && s.isCurrent()) {
        Log{Log::DEBUG} << "  secondary " << s.name << " is current, skip";
        return;
    }
    if (!s.selected) {
        Log{Log::DEBUG} << "  secondary " << s.name << " is not checked for install, skip";
        return;
    }
    Log{Log::DEBUG} << "  secondary is " << s.name << " checked and current, check it";
    if (r.isIncompatibleWith(s)) {
        if (!errors.str().empty()) errors << '\n';
        errors << format_message("err_incompatible_products", r.product->name, s.product->name);
    }
    if (isBestWith(r, s)) reportBest(r, s);
}

bool ReleasesCompatibilityChecker::isBestWith(const Release& r, const Release& s) const {
    Log log{Log::DEBUG};
    log << "debug: ReleasesCompatibilityChecker::isBestWith: have products " << releaseLabel(r)
        << " and " << releaseLabel(s) << " any best with link?... ";
    if (sameProduct(r, s)) THROW_INTERNAL_ERROR(releases_compatibility_checker::kUnit);
    // Every listed release of r's product counts, not just r: if r is 11.0 and names nothing but
    // 12.0 names the other product, the answer is still yes.
    const bool linked = std::any_of(releases.begin(), releases.end(), [&](const release_ptr& own) {
        return sameProduct(*own, r) && own->best_with.count(s.product->id) != 0;
    });
    log << (linked ? "yes" : "no");
    return linked;
}

void ReleasesCompatibilityChecker::reportBest(const Release& r, const Release& s) {
    const Version none("0.0");
    std::string best = "0.0";
    const auto named = r.best_with.equal_range(s.product->id);
    for (auto entry = named.first; entry != named.second; ++entry) {
        const Version current(entry->second);
        // Nothing has been written yet, so this leaves no trace even if a higher version was seen:
        // with 2.0 and 3.0 named and 2.0 selected, there is no warning.
        if (current == s.version) return;  // a named version is selected
        // With 2.0 and 3.0 named and 1.0 selected, best goes from 0.0 to 2.0 to 3.0, and 3.0 is
        // proposed.
        if (Version(best) == none || current > Version(best)) best = entry->second;
    }
    // Covers the case where isBestWith() said yes because of another release of the product, while
    // r itself names no version.
    if (Version(best) == none) return;
    const Version proposed(best);
    std::ostringstream line;
    line << r.name << " works better with " << s.product->name << ' ' << proposed << ", but "
         << s.name << " was selected";
    Log{Log::DEBUG} << line.str();
    warnings << '\n' << line.str();
    reportOf(r).entries.push_back(
        {s.product->id, s.product->name, proposed.getVersion(), s.version.getVersion()});
}

// Keeps one report per product; its version is that of the release that first needed it. The
// reference points into the vector and holds only until another report is appended, so use it at
// once.
ReleasesCompatibilityChecker::BestWithReport& ReleasesCompatibilityChecker::reportOf(
    const Release& r) {
    for (BestWithReport& report : bestWithReports) {
        if (report.productId == r.product->id) return report;
    }
    bestWithReports.push_back({r.product->id, r.product->name, r.version.getVersion(), {}});
    return bestWithReports.back();
}

void ReleasesCompatibilityChecker::refuseIncompatible(BuildManager& manager,
                                                      Repository* repository) {
    ReleasesCompatibilityChecker checker(manager, repository);
    manager.accept(checker);
    // Warnings go out before the throw, so they are logged even when the change is refused.
    if (checker.isWarning()) Log(Log::OPERATOR) << "Warning: " << checker.getWarnings();
    if (checker.isError())
        throw error::user(error::REPEAT_USELESS, error::STATE_STABLE, error::SUPPORT_NONE)
            << checker.getErrors();
}
