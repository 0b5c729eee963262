// The installed version of a product, found from the system packages that its catalogue
// entry names.
#include "common/base/error.h"
#include "common/repository/Repository.h"
#include "installer/catalogue/Product.h"

// Finds a product's installed version by asking a lookup object for its key packages one after
// another. The lookup is an interface, so the caller decides where the answers come from; the
// class here asks the repository.
Product::GetSystemPackage::~GetSystemPackage() = default;

std::string Product::GetPkgVerDirectlyFromSystem::operator()(const std::string& name) const {
    return repository_->getPkgVersionFromSystemDirectly(name);
}

std::string Product::detectInstalledVersion(const GetSystemPackage& get) const {
    if (keypackages.empty() || keypackages.front().empty())
        throw internal_error("installer/catalogue/ProductInstalledVersion", __LINE__)
            << "std::string Product::detectInstalledVersion(const GetSystemPackage&) const: "
               "! _keypackages.empty() && ! _keypackages.front().empty()";
    for (const std::vector<std::string>& group : keypackages)
        for (const std::string& name : group) {
            const std::string version = get(name);
            // An empty answer means not installed, so the search goes on. With "a" missing and "b"
            // at 2.0, the result is 2.0 and later names are not asked.
            if (!version.empty()) return version;
        }
    return std::string();
}
