#pragma once

#include <string>

#include "installer/sources/DownloadTarget.h"

/// A download into a local file, created or truncated when opened (mode
/// 0644; a symbolic link in its place is refused), and emptied again before
/// each retry: every attempt starts from an empty file, so what an earlier
/// attempt left (an error page, part of another mirror's copy) never stays
/// behind a later answer. Whether the file is right is for its digest to
/// tell, not its size.
class FileTarget : public DownloadTarget {
  public:
    /// Throws error::system() "err_filewrite1" with the path and the
    /// system's reason when the file cannot be opened.
    explicit FileTarget(const std::string& path);
    ~FileTarget() override;
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;

    std::size_t write(const char* data, std::size_t size) override;
    bool restart() override;
    bool complete() const override { return true; }
    bool finish() override;

    /// Closes the file; false when closing reports a failed write.
    bool close();

  private:
    std::string path_;
    int fd_ = -1;
};
