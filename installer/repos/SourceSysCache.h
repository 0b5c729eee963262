#pragma once

#include <sys/types.h>

#include <string>

#include "common/repository/Source.h"

/// The installed packages of the system read from a package-description
/// cache file instead of the rpm or dpkg database.
///
/// The file usually lies in /tmp, where anyone may plant one: it is opened
/// without following a symbolic link and read only when it is a regular file
/// owned by the trusted owner (root) that neither its group nor others may
/// write. Any other file is ignored with a warning and adds nothing.
class SourceSysCache : public Source {
  public:
    /// trusted_owner: the owner the file must have (root; tests pass their
    /// own user).
    SourceSysCache(Repository* repository, const std::string& path, uid_t trusted_owner = 0);

    /// Reads the records of the file into the repository as SYSTEM packages.
    /// A file that cannot be opened is error::system(REPEAT_USELESS,
    /// STATE_STABLE, SUPPORT_MAYBE) "err_syscache_open"; malformed records or
    /// a failing close the same error with "err_syscache_read" (what was read
    /// before stays). An untrusted file only warns.
    void readSystemPackagesBrief() override;
    void readSystemPackagesFull() override {}

    const std::string& getPath() const { return path_; }

  private:
    /// The open descriptor of the file, or -1 when it is not to be trusted.
    int openTrusted() const;
    void readTrusted(int fd);

    std::string path_;
    uid_t trusted_owner_;
};
