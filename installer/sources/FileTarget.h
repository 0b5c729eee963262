#pragma once

#include <string>
#include <vector>

#include "installer/sources/DownloadTarget.h"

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
    ~FileTarget() override;
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;

    std::size_t write(const char* data, std::size_t size) override;
    bool restart() override;
    bool complete() const override { return true; }
    /// Writes what is gathered; false when that fails.
    bool finish() override;

    /// Writes what is gathered and closes the file; false when either
    /// reports a failed write.
    bool close();

  private:
    /// Writes the gathered bytes and then data; false when a write fails.
    bool writeThrough(const char* data, std::size_t size);

    std::string path_;
    int fd_ = -1;
    std::vector<char> pending_;  ///< gathered, not yet written
};
