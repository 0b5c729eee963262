// The resolver's fixed total order of packages (name, version, architecture, listing order),
// which keeps its choices the same from run to run.
#include "common/resolver/PackageOrder.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"

PackageOrder::PackageOrder(const Repository& repository)
    : listed_(repository.pkgList().begin(), repository.pkgList().end()) {}

void PackageOrder::placeListed() const {
    places_.reserve(listed_.size());
    for (std::size_t i = 0; i < listed_.size(); ++i) places_.push_back(Place{listed_[i], i});
    // By address, then by place: a package listed twice has its first place.
    std::sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) {
        if (a.package != b.package) return std::less<const Package*>()(a.package, b.package);
        return a.position < b.position;
    });
    std::vector<const Package*>().swap(listed_);
}

std::size_t PackageOrder::position(const Package* package) const {
    if (!listed_.empty()) placeListed();
    const auto at = std::lower_bound(
        places_.begin(), places_.end(), package, [](const Place& place, const Package* wanted) {
            return std::less<const Package*>()(place.package, wanted);
        });
    if (at != places_.end() && at->package == package) return at->position;
    return later_.emplace(package, places_.size() + later_.size()).first->second;
}

bool PackageOrder::less(const Package* a, const Package* b) const {
    if (a == b) return false;
    if (int c = std::strcmp(a->getName(), b->getName())) return c < 0;
    if (a->hasVersion() != b->hasVersion()) return !a->hasVersion();
    if (a->hasVersion()) {
        if (int c = a->getVersion().compare(b->getVersion())) return c < 0;
    }
    if (int c = std::strcmp(a->getArch(), b->getArch())) return c < 0;
    return position(a) < position(b);
}
