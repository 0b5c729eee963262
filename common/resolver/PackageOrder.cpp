#include "common/resolver/PackageOrder.h"

#include <cstring>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"

PackageOrder::PackageOrder(const Repository& repository) {
    const Repository::packages_t& packages = repository.pkgList();
    positions_.reserve(packages.size());
    for (std::size_t i = 0; i < packages.size(); ++i) positions_.emplace(packages[i], i);
}

std::size_t PackageOrder::position(const Package* package) const {
    return positions_.emplace(package, positions_.size()).first->second;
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
