// The base of the repository's package sources: registration with the repository, the brief
// and full reads done once, and the packages dropped with the source.
#include "common/repository/Source.h"

#include <ostream>

#include "common/base/error.h"
#include "common/packages/Package.h"
#include "common/repository/Repository.h"

Source::Source(Repository* repository) : repository_(repository) {
    // Runs before any derived constructor body, so registration must not call the virtual readers
    // through this pointer.
    repository_->registerSource(this);
}

Source::~Source() {
    if (!repository_) return;
    // Packages go while the source is still registered; the base destructor runs after the derived
    // parts are gone, so nothing here may need their overrides.
    dropPackages();
    repository_->unregisterSource(this);
}

Repository& Source::repository() const {
    if (!repository_) THROW_INTERNAL_ERROR("common/repository/Source");
    return *repository_;
}

void Source::downloadPackage(const Package&) {}

bool Source::isDownloadable() const { return false; }

void Source::printId(std::ostream& out) const {
    out << "Package_source_" << static_cast<const void*>(this);
}

bool Source::addPackage(Package* package) {
    return repository_ && repository_->addPackage(package, this);
}

Package* Source::addPackage(std::unique_ptr<Package> package) {
    // Once detached, the package is destroyed with the parameter and the caller gets null.
    return repository_ ? repository_->adoptPackage(std::move(package), this) : nullptr;
}

void Source::dropPackages() {
    if (!repository_) return;
    for (Package* package : repository_->pkgList()) {
        if (package->getSource() == this) package->setType(Package::REMOVED);
    }
    // Purging waits until the loop ends, so that it cannot alter the list being walked.
    repository_->purgeRemovedPackages();
}

void Source::readBriefOnce() {
    if (briefRead_) return;
    readSystemPackagesBrief();
    // Set only after the read returns: one that throws leaves the flag false, and the next call
    // reads again.
    briefRead_ = true;
}

void Source::readFullOnce() {
    if (fullRead_) return;
    readSystemPackagesFull();
    fullRead_ = true;
}

std::ostream& operator<<(std::ostream& out, const Source& source) {
    source.printId(out);
    return out;
}
