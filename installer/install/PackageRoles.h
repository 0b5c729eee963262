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

/// The printed forms of the list's packages, each followed by a blank, or
/// "(empty)", for the debug lines of the installers.
inline std::string printedPackages(const cpkgs_t& list) {
    if (list.empty()) return "(empty)";
    std::string text;
    for (const Package* package : list) text += package->toString() + " ";
    return text;
}
