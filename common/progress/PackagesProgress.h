#pragma once

#include <string>
#include <vector>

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
    /// The downloads of a package manager's run as a whole have come this
    /// far (0..100): it reports only the whole, so each of the run's
    /// packages not downloaded yet is that far on to its download. This
    /// base ignores it.
    virtual void set_download_share(int percent, const std::vector<std::string>& package_names) {
        (void)percent;
        (void)package_names;
    }
};
