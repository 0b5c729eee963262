#pragma once

#include <memory>
#include <string>
#include <vector>

#include "installer/downloads/DownloadTarget.h"

/// A download into a local file, created or truncated when opened (mode
/// 0644; a symbolic link in its place is refused), and emptied again before
/// each retry: every attempt starts from an empty file, so what an earlier
/// attempt left (an error page, part of another mirror's copy) never stays
/// behind a later answer. Whether the file is right is for its digest to
/// tell, not its size.
///
/// Blocks are gathered and written kBatchBytes or more at a time: the
/// transfer hands over pieces of a few KiB, and a system call for each costs
/// more than the copy. A failed write of a batch shows as a block not taken
/// (write gives 0) or as finish() or close() failing.
class FileTarget : public DownloadTarget {
  public:
    static constexpr std::size_t kBatchBytes = 256 * 1024;

    /// Throws error::system() "err_filewrite1" with the path and the
    /// system's reason when the file cannot be opened.
    explicit FileTarget(const std::string& path);
    /// A file of `folder` without a name (O_TMPFILE), which nameAs() names
    /// once it is complete: a process killed halfway leaves nothing of it
    /// behind. Null where the file system has no unnamed files (or the
    /// folder cannot take one); the caller then writes under a name.
    static std::unique_ptr<FileTarget> unnamedIn(const std::string& folder);
    ~FileTarget() override;
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;

    std::size_t write(const char* data, std::size_t size) override;
    bool restart() override;
    bool complete() const override { return true; }
    /// Writes what is gathered; false when that fails.
    bool finish() override;

    /// Writes what is gathered and closes the file; false when either
    /// reports a failed write. An unnamed file that was not named is gone.
    bool close();

    /// Gives the unnamed file the name path, after writing what is
    /// gathered. A regular file or a symbolic link in its place (a copy
    /// that a killed run left) is removed first, the link itself and never
    /// what it points to; anything else there is refused. Throws
    /// error::system() "err_no_space2" when the gathered bytes cannot be
    /// written and "err_filewrite1" with the path and the system's reason
    /// when the name cannot be given.
    void nameAs(const std::string& path);
    /// Whether the file has no name (yet).
    bool unnamed() const { return unnamed_; }

  private:
    FileTarget() = default;
    /// Links the open descriptor as path; false with errno set.
    bool link(const std::string& path) const;

    /// Writes the gathered bytes and then data; false when a write fails.
    bool writeThrough(const char* data, std::size_t size);

    std::string path_;
    int fd_ = -1;
    bool unnamed_ = false;
    std::vector<char> pending_;  ///< gathered, not yet written
};
