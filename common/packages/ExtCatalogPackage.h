#pragma once

#include <string>

#include "common/packages/Package.h"

/// A product extension treated as a package so that components can require
/// it: named "ext-" and the extension's code, without version (its version
/// prints as "no_versioning_data" and all such versions compare equal) and
/// without file. The code, display name and download address are properties.
class ExtCatalogPackage : public Package {
  public:
    explicit ExtCatalogPackage(const std::string& name) : Package(name, new Version()) {}

    std::string getExtCode() const { return getProperty("EXT_CODE"); }
    std::string getExtDisplayName() const { return getProperty("EXT_DISPLAY_NAME"); }
    /// Empty for an installed extension.
    std::string getExtDownloadUrl() const { return getProperty("EXT_DOWNLOAD_URL"); }
    void setExtCode(const std::string& code) { setProperty("EXT_CODE", code); }
    void setExtDisplayName(const std::string& name) { setProperty("EXT_DISPLAY_NAME", name); }
    void setExtDownloadUrl(const std::string& url) { setProperty("EXT_DOWNLOAD_URL", url); }
};
