#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common/progress/PackagesProgress.h"

/// Counts, per release, how far the packages of an installation have come, so
/// that the web wizard can show a status and a percentage per product.
///
/// A release is known here by the key its packages were registered under
/// (the catalogue gives the release's name); the reader maps the keys back to
/// its releases.
///
/// The installer owns one instance for its run. The component manager
/// registers each package with its release, the download and installation
/// steps advance each package's stage (0 registered, 1 downloaded, 2
/// unpacked, 3 installed; every package weighs 3), and the web backend reads
/// the percentages from the single live instance. While the package manager
/// downloads, the share of its downloads done counts for each package of
/// its run not downloaded yet, so that a product moves on as they come.
///
/// Threads: the installation thread writes while the backend loop reads.
/// Every access to the set of live instances and to their contents is made
/// under one process-wide mutex; while it is held only the log's own lock is
/// taken.
class ProductsProgress : public PackagesProgress {
  public:
    /// Release statuses.
    enum { WAITING = 0, STARTED = 1, IN_PROGRESS = 2 };

    struct PackageEntry {
        std::string release;  ///< the key of its release
        int stage;
        int download_share = 0;  ///< percent of its download, while REGISTERED
    };

    /// One release in the result of get_progress().
    struct ReleaseProgress {
        std::string release;  ///< the key its packages were registered under
        int status;           ///< WAITING, STARTED or IN_PROGRESS
        int percentage;       ///< 0..100
    };

    ProductsProgress();
    ~ProductsProgress() override;
    ProductsProgress(const ProductsProgress&) = delete;
    ProductsProgress& operator=(const ProductsProgress&) = delete;

    /// The single live instance; null when none exists; the internal error
    /// when several do. The pointer is only safe while its installer lives:
    /// a reader on another thread uses get_live_progress() instead.
    static ProductsProgress* get_instance();

    /// Finds the live instance and fills `result` from it in one step under
    /// the registry's mutex, so the instance cannot go away meanwhile. False
    /// (result unchanged) when no instance lives; the internal error when
    /// several do.
    static bool get_live_progress(std::vector<ReleaseProgress>& result);

    /// Registers (or registers again, at stage 0) a package of the release
    /// known by the key `release`.
    void add_product_package(const std::string& release, const std::string& package_name);
    void markInstallationStarted() override;
    /// Raises the stage of a registered package (a stage never goes back
    /// but by registering the package again); an unknown name is ignored.
    void set_progress(int stage, const std::string& package_name) override;
    /// Raises the download share of each named package; unknown names are
    /// ignored.
    void set_download_share(int percent, const std::vector<std::string>& package_names) override;
    /// Updates or appends one element per release with packages: percentage
    /// done * 100 / total (a package not downloaded yet counts the download
    /// share of its first stage); status IN_PROGRESS once anything is done, else
    /// STARTED or WAITING by whether the installation has started. With no
    /// package registered the result stays as given.
    void get_progress(std::vector<ReleaseProgress>& result);

  private:
    static ProductsProgress* instanceLocked();
    void progressLocked(std::vector<ReleaseProgress>& result);

    bool started_;
    std::map<std::string, PackageEntry> packages_;
};
