#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <string>

#include "installer/downloads/FileFetcher.h"

/// Watches one build file for the length of a run: made when the build
/// loader fetches the file, it notes the file's MD5; when it is destroyed
/// at the normal end of the run, it fetches the file once more and warns
/// ("new_build_avail") when the source now serves a different file, so the
/// operator learns that a newer build was published meanwhile.
///
/// The check at the end makes one attempt of at most the check time and draws
/// no progress line; it is skipped when the run was interrupted or the
/// guard is destroyed while an exception is on its way (an error path must
/// not fetch again). Nothing escapes the destructor: every problem is a
/// log line.
class ProductInf3FileGuard {
  public:
    /// Fetches file (relative to the fetcher's offset) through a copy of
    /// fetcher and notes its MD5. Passes the fetcher's errors; an MD5 that
    /// cannot be computed is error::system(REPEAT_USELESS, STATE_STABLE,
    /// SUPPORT_MAYBE) "err_md5_pre" naming the local path.
    ProductInf3FileGuard(const FileFetcher& fetcher, const std::string& file);
    ~ProductInf3FileGuard();
    ProductInf3FileGuard(const ProductInf3FileGuard&) = delete;
    ProductInf3FileGuard& operator=(const ProductInf3FileGuard&) = delete;

    /// The local copy of the file.
    const std::string& getLocalPath() const { return local_path_; }
    const std::string& getMd5() const { return md5_; }

    /// Set, for the whole process, once any guard found its file changed.
    static std::atomic<bool> buildChanged;

    /// How long the check at the end may wait for the server (10 s unless set).
    static void setCheckTime(std::chrono::seconds time);

  private:
    void check();

    FileFetcher fetcher_;
    std::string file_;
    std::string local_path_;
    std::string md5_;
    /// std::uncaught_exceptions() at construction: more at destruction means
    /// the guard goes away on an error path.
    int exceptions_at_start_;
};
