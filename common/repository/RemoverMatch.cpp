// The synthetic removers of the repository: DUMMY packages whose obsoletes entry names the
// package they remove.
#include "common/repository/RemoverMatch.h"

#include <utility>

bool isRemoverPackage(const Package& package) {
    return package.getType() == Package::DUMMY && !package.getObsoletes().empty();
}

RemoverMatch::RemoverMatch(std::string name, std::string arch)
    : name_(std::move(name)), arch_(std::move(arch)) {}

bool RemoverMatch::operator()(const Package& package) const {
    return isRemoverPackage(package) && package.getObsolete(0)->getName() == name_ &&
           arch_ == package.getArch();
}
