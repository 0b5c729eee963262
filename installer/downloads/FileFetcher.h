#pragma once

#include <boost/shared_ptr.hpp>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/progress/DownloadProgressRenderer.h"
#include "common/progress/ProgressValue.h"
#include "installer/downloads/DownloadSettings.h"

/// Turns a file of the package source into a local file. The source is a
/// local directory (an absolute path: its files are used where they are) or
/// a network URL (files are downloaded into the target folder, each first
/// into a file without a name, named "<name>.tmp" once complete, and put in
/// place once, when a digest is given, checked: a run killed during a
/// download leaves nothing, and a "<name>.tmp" that a run killed during the
/// check left is replaced or removed by the next request of that file). A copy in the target folder
/// whose MD5 is the expected one is used without any request, so the target folder is a cache
/// across runs for requests that carry a digest.
///
/// Every name from the source (the file, the subfolder offset, the local
/// name) is checked: absolute names, ".." components and control characters
/// are refused, and a downloaded file's final path must lie inside the
/// target folder once symbolic links are followed. Nothing is written
/// outside it.
///
/// A copy shares everything but the progress renderer: it makes its own.
class FileFetcher {
  public:
    typedef boost::shared_ptr<ProgressValue<unsigned long>> ValuePtr;

    /// For the source location (a SourceUrl's text) and the target folder
    /// ("/" appended unless present). The folder part of the location is the
    /// only mirror. Every download goes with a copy of downloads.
    FileFetcher(const std::string& source, const std::string& target_dir,
                const DownloadSettings& downloads);
    FileFetcher(const FileFetcher& other);
    FileFetcher& operator=(const FileFetcher& other);
    ~FileFetcher();

    /// The folder below the mirror in which requested files lie ("/"
    /// appended unless present). An empty path keeps the offset; an unsafe
    /// one is refused ("err_unsafe_file_name").
    void setSubdirsOffset(const std::string& offset);
    const std::string& getSubdirsOffset() const { return offset_; }

    /// Server credentials handed to each download (none while user is empty).
    void setCredentials(const std::string& user, const std::string& password);

    /// Every later download of this fetcher makes one attempt of at most
    /// max_time, without retry (a check that must not hold up the run).
    void setSingleAttempt(std::chrono::seconds max_time) { single_attempt_ = max_time; }

    /// The local path of `file` (relative to the offset). `md5` (32 lower-case
    /// hexadecimal digits, or empty) is checked; `local_name` (or, when empty,
    /// offset + file) names the copy in the target folder, with each of
    /// ":*?<>|" replaced by "_". Throws the downloader's errors, error
    /// error::system(REPEAT_MAY_HELP, STATE_STABLE, SUPPORT_NONE) "err_misfile" when the file is
    /// missing, error error::system() "err_mk5check" when its digest differs (the earlier copy
    /// stays, the download is removed), error::repository()
    /// "err_unsafe_file_name" for a refused name.
    ///
    /// `size` is the file's size as the catalogue gives it (0: not known):
    /// a download takes exactly that many bytes at most, where it would
    /// otherwise take the downloader's fixed cap, and a longer body fails at
    /// once with the downloader's "err_pkg_dwnld", leaving nothing behind.
    std::string getFile(const std::string& file, const std::string& md5 = std::string(),
                        const std::string& local_name = std::string(), std::uint64_t size = 0);
    /// getFile.
    std::string fetch(const std::string& file, const std::string& md5 = std::string(),
                      const std::string& local_name = std::string(), std::uint64_t size = 0) {
        return getFile(file, md5, local_name, size);
    }

    const std::string& getSource() const { return source_; }
    const std::string& getTargetDir() const { return target_dir_; }
    const std::vector<std::string>& getMirrors() const { return mirrors_; }
    const boost::shared_ptr<DownloadProgressRenderer>& renderer() const { return renderer_; }

  private:
    /// Downloads into the target folder and returns the checked path.
    std::string download(const std::string& relative, const std::string& path,
                         const std::string& md5, std::uint64_t size);

    std::vector<std::string> mirrors_;
    DownloadSettings downloads_;
    std::string source_;
    std::string target_dir_;
    std::string offset_;
    std::string user_;
    std::string password_;
    boost::shared_ptr<DownloadProgressRenderer> renderer_;
    /// Zero: the downloader's own attempts and limits.
    std::chrono::seconds single_attempt_{0};
};
