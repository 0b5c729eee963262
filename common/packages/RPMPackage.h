#pragma once

#include <string>

#include "common/packages/Package.h"

/// A package of an RPM-based system; its version orders by the RPM rules.
///
/// The first RPMPackage of the process reads the RPM library's configuration
/// (the library's own default files); until that succeeds every new
/// RPMPackage tries again.
class RPMPackage : public Package {
  public:
    /// Throws "err_empty_version" for an empty version text, and `error`
    /// error::system() "err_rpm_read_config" when the RPM library's
    /// configuration cannot be read.
    RPMPackage(const std::string& name, const std::string& versionText);

    /// True once the RPM library's configuration has been read in this process.
    static bool isRpmConfigured();

  private:
    static void configureRpm();
};
