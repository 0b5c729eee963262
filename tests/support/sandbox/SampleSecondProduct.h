#pragma once

#include <string>

namespace sandbox {

/// Adds a second product to the copy of the sample mirror at site: "mailer"
/// with one release, mailer-2.1 (version 2.1.0, tier "release") for Debian
/// 12, whose build offers the components "core" (not removable) and "spam"
/// (needs core) and the presets "Full" (both) and "Basic" (core). Its
/// packages, ml-core and ml-spam 2.1.0-1, are appended to the site's
/// packages.txt. Call before the packages are read and built.
void addSecondProduct(const std::string& site);

}  // namespace sandbox
