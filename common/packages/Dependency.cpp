// The common part of dependencies: the providers a dependency records in itself, hashing
// and comparison.
#include "common/packages/Dependency.h"

#include <sstream>

#include "common/packages/Package.h"

// Holds what the dependency kinds share: toString and the stream operator go through the derived
// class's print, and isSatisfiedBy through its matches, while placeholderOwner stands in for a
// null owner at construction.
Package* placeholderOwner() {
    static Package* placeholder = [] {
        Package* package = new Package("dummy_masterpackage_for_dependency", "1.2.3");
        package->setType(Package::DUMMY);
        return package;
    }();
    return placeholder;
}

Dependency::Dependency(Package* owner_) : owner(owner_ ? owner_ : placeholderOwner()) {}

// Written out because ProviderList and std::atomic can't be copied, so a defaulted copy
// constructor would be deleted.
Dependency::Dependency(const Dependency& other) : owner(other.owner) {}

Dependency::~Dependency() = default;

std::string Dependency::toString() const {
    std::ostringstream out;
    print(out);
    return out.str();
}

Dependency::ptr Dependency::getResolved(unsigned index) const {
    return index < resolved.size() ? resolved[index] : ptr();
}

bool Dependency::isSatisfiedBy(Package& package) const {
    for (const ptr& provide : package.getProvides()) {
        if (matches(provide.get())) return true;
    }
    return matches(package.selfProvide().get());
}

std::ostream& operator<<(std::ostream& out, const Dependency& dependency) {
    dependency.print(out);
    return out;
}

// Compares at most the first seven characters, so a shorter text such as "rpm" is simply unequal.
bool isArtificialRequire(std::string_view text) { return text.compare(0, 7, "rpmlib(") == 0; }
