#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/packages/Package.h"
#include "common/repository/Repository.h"

/// A repository of hand-made packages that it keeps alive: each is added as
/// the package records give it (providing its own name), with an optional
/// obsoletes entry.
class HandMadePackages {
  public:
    Package* add(const std::string& name, const std::string& version, Package::type_t type,
                 const std::string& obsoletes = "") {
        owned_.push_back(Package::create(name, version, name + ".deb"));
        Package* package = owned_.back().get();
        package->setType(type);
        package->setSize("100");
        package->addProvide(name.c_str());
        if (!obsoletes.empty()) package->addObsolete(obsoletes.c_str());
        repository.addPackage(package, nullptr);
        return package;
    }

    Repository repository;

  private:
    std::vector<std::unique_ptr<Package>> owned_;
};
