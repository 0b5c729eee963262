#pragma once

#include <string>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"

/// A remover: the synthetic DUMMY package that stands for the removal of
/// the package its obsoletes entry names.
inline bool isRemover(const Package& package) {
    return package.getType() == Package::DUMMY && !package.getObsoletes().empty();
}

/// A requirer: a DUMMY package that only carries requires; no package
/// manager ever sees it.
inline bool isRequirer(const Package& package) {
    return package.getType() == Package::DUMMY && !package.getRequires().empty();
}

/// A package of the product: one that the product's build files name (its
/// own, third-party or extra packages).
inline bool isProductPackage(Repository& repository, const std::string& name) {
    for (const Package* package : repository.findByName(name.c_str())) {
        const Package::type_t type = package->getType();
        if (type == Package::BUILD || type == Package::THIRDPARTY || type == Package::EXTRAS)
            return true;
    }
    return false;
}

/// The printed forms of the list's packages, each followed by a blank, or
/// "(empty)", for the debug lines of the installers.
inline std::string printedPackages(const cpkgs_t& list) {
    if (list.empty()) return "(empty)";
    std::string text;
    for (const Package* package : list) text += package->toString() + " ";
    return text;
}
