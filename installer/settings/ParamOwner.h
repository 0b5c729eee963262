#pragma once

#include <string>

/// What a setting needs of the component that declares it. The component
/// tree's component implements it; settings hold their owners by shared
/// pointer and compare them by object identity.
class ParamOwner {
  public:
    /// Install modes of a component.
    enum InstallMode { NOT_COMPUTED = 0, INSTALL = 1, UPGRADE = 2, UP_TO_DATE = 3, FAILED = 4 };

    virtual ~ParamOwner() = default;

    /// The id of the product whose build holds the component; empty when the
    /// component has no build.
    virtual std::string getProductId() const = 0;
    /// The install mode; an internal error while it is not computed yet.
    virtual int getInstallMode() const = 0;
    /// The component is asked to be installed and its mode is INSTALL or UPGRADE.
    virtual bool willBeInstalledOrUpgraded() const = 0;
    /// The parameters file path that the component's build names (empty when
    /// it names none); a component without a build is an internal error.
    virtual std::string getParametersFilePath() const = 0;
};
