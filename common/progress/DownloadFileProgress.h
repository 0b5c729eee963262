#pragma once

#include <boost/shared_ptr.hpp>
#include <string>

#include "common/progress/DownloadProgressRenderer.h"

/// The span of one downloaded file on a renderer. Construction counts one
/// more file and shows its name; destruction ends the file's line (with
/// "completed." when the owner marked it so) and forgets the transfer's byte
/// and retry values.
///
///     DownloadFileProgress file(renderer, "pool/a.deb");
///     renderer->attach_transfer(downloader->bytes(), downloader->retries());
///     downloader->downloadToFile(path);
///     file.mark_completed();
class DownloadFileProgress {
  public:
    /// A null renderer is the internal error of common/progress/DownloadFileProgress.
    DownloadFileProgress(const boost::shared_ptr<DownloadProgressRenderer>& renderer,
                         const std::string& file_name);
    ~DownloadFileProgress();
    DownloadFileProgress(const DownloadFileProgress&) = delete;
    DownloadFileProgress& operator=(const DownloadFileProgress&) = delete;

    /// The file arrived intact.
    void mark_completed() { completed_ = true; }
    bool completed() const { return completed_; }

  private:
    boost::shared_ptr<DownloadProgressRenderer> renderer_;
    bool completed_ = false;
};
