#pragma once

#include <string>

#include "DebVersion.h"
#include "Package.h"

/// A package of a Debian-based system; its version is a DebVersion and
/// orders by the Debian rules.
class DebPackage : public Package {
  public:
    /// Takes ownership of version.
    DebPackage(const std::string& name, DebVersion* version) : Package(name, version) {}
};
