#pragma once

#include <string>

#include "common/packages/DebVersion.h"
#include "common/packages/Package.h"

/// A package of a Debian-based system; its version is a DebVersion and
/// orders by the Debian rules, and so do the versions of its relations.
class DebPackage : public Package {
  public:
    /// Takes ownership of version.
    DebPackage(const std::string& name, DebVersion* version)
        : Package(name, version, RelationOrder::DEBIAN) {}
};
