#pragma once

#include <string>

#include "common/packages/Package.h"

/// True for a synthetic remover: a DUMMY package with an obsoletes entry
/// (the package it removes; see Repository::addRemoverFor).
bool isRemoverPackage(const Package& package);

/// Accepts the remover that Repository::addRemoverFor(name, arch) makes:
/// a remover whose first obsoletes entry names `name` and whose
/// architecture text is `arch` (empty for a remover made without one).
class RemoverMatch : public Package::Predicate {
  public:
    RemoverMatch(std::string name, std::string arch);
    bool operator()(const Package& package) const override;
    bool operator()(const Package* package) const { return package && (*this)(*package); }

  private:
    std::string name_;
    std::string arch_;
};
