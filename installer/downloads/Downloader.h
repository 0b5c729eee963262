#pragma once

#include <boost/shared_ptr.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/progress/ProgressValue.h"
#include "common/system/ProxySettings.h"
#include "installer/downloads/DownloadSettings.h"
#include "installer/downloads/DownloadTarget.h"

/// Fetches one file of a package source, given by its path relative to the
/// source, from a list of mirror base URLs: the mirrors are tried in
/// rotation, with waits of 3, 7 and 15 seconds between attempts, up to the
/// settings' number of retries; a mirror that answers 401 to 404 or 418 is
/// dropped for good. Received bytes and retries are reported through two
/// progress values; a stop request of the operator ends the download at the
/// next interruption point (at least once a second while it waits).
///
///     std::unique_ptr<Downloader> d = Downloader::create("pool/a.deb", settings);
///     d->addSource(main_url);  d->addSource(other_url);
///     renderer->attach_transfer(d->bytes(), d->retries());
///     d->downloadToFile(local_path);
///
/// One downloader serves one file and one thread, with its own copy of the
/// run's download settings (proxy, retry count, trusted certificates,
/// countdown tick).
class Downloader {
  public:
    /// The proxy: empty host = none, empty user = no proxy credentials.
    typedef ProxySettings Proxy;
    typedef ProgressValue<unsigned long> Value;
    typedef boost::shared_ptr<Value> ValuePtr;

    /// The bounds of one download, so that a server that drips, announces a
    /// huge length or never ends cannot hang the run or fill the disk or
    /// the memory. The defaults fit the catalogue and build files.
    struct Limits {
        /// The largest body taken. A server that announces or sends more
        /// ends the download at once, without retry: error::system()
        /// "err_pkg_dwnld" naming the limit.
        std::uint64_t max_bytes = 64ull << 20;
        /// How long one attempt may last, from the request to its last
        /// byte; an attempt that runs out of time fails and is retried.
        std::chrono::seconds max_time = std::chrono::minutes(10);
        /// One attempt only: its failure is the download's, without retry
        /// or countdown.
        bool single_attempt = false;
        /// Whether max_bytes is the size the catalogue gives for the file
        /// (the refusal then says so) rather than a fixed cap.
        bool catalogue_size = false;

        /// The bounds of a file whose size the catalogue gives: exactly that
        /// many bytes, and as long again as the default time for every
        /// kKiBPerSecondFloor KiB a second would need beyond it, so that a
        /// large package on a slow line is not cut off at each retry. A
        /// size of 0 (not known) keeps the defaults.
        static Limits forCatalogueSize(std::uint64_t size);
        static constexpr std::uint64_t kKiBPerSecondFloor = 64;
    };

    /// A curl downloader for the path `target` (relative to each mirror),
    /// with the settings' proxy, certificates, retries and countdown.
    static std::unique_ptr<Downloader> create(const std::string& target,
                                              const DownloadSettings& settings);

    /// The settings' retry count is the retries' maximum.
    Downloader(const std::string& target, const DownloadSettings& settings);
    virtual ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// Appends a mirror base URL, with "/" appended unless it ends with one
    /// ("" becomes "/").
    void addSource(const std::string& base);
    /// Server credentials for this download (none while the user is empty).
    /// The password is registered as a secret, so no log line shows it.
    void setCredentials(const std::string& user, const std::string& password);

    /// The bounds of this download (Limits' defaults until set).
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }

    /// Retries so far of the maximum, with the countdown or final error text.
    const ValuePtr& retries() const { return retries_; }
    /// Bytes of the current attempt of the total the server announced (0 when
    /// it did not).
    const ValuePtr& bytes() const { return bytes_; }
    const std::string& target() const { return target_; }
    const std::vector<std::string>& mirrors() const { return mirrors_; }

    /// Downloads into the file at path, creating its missing folders; each
    /// retry starts from an empty file. Throws error::system()
    /// "err_download_mkdir" or "err_filewrite1" when the folder or file
    /// cannot be made, and the errors of fetch(). A failed download leaves
    /// what was written; the caller removes or replaces the file.
    void downloadToFile(const std::string& path);
    /// Downloads into the stream from its current position.
    void download(std::ostream& out);
    /// Downloads into the target; the caller finishes it.
    void download(DownloadTarget& out) { fetch(out); }

    /// Creates the missing folders above path. Throws error::system()
    /// "err_download_mkdir" with the folder and the reason.
    static void makeFolderFor(const std::string& path);

  protected:
    /// The transfer with mirrors and retries into the target.
    virtual void fetch(DownloadTarget& out) = 0;

    /// The wait after a failed attempt: 3, 7 or 15 countdown seconds for
    /// the first, second and later retries, each second shown as "<text>.
    /// Will retry in <s> second(s)..." and passing the interruption point.
    void countdown(const std::string& error_text);

    DownloadSettings settings_;
    std::string target_;
    std::vector<std::string> mirrors_;
    std::string user_;
    std::string password_;
    ValuePtr retries_;
    ValuePtr bytes_;
    Limits limits_;
};
