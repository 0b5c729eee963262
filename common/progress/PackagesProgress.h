#pragma once

#include <string>

/// How the download and installation code reports the progress of single
/// packages, without depending on who keeps the count.
class PackagesProgress {
  public:
    /// Package stages.
    enum { REGISTERED = 0, DOWNLOADED = 1, UNPACKED = 2, INSTALLED = 3 };

    virtual ~PackagesProgress() = default;
    /// The installation proper has begun.
    virtual void markInstallationStarted() = 0;
    /// The named package has reached `stage`.
    virtual void set_progress(int stage, const std::string& package_name) = 0;
};
