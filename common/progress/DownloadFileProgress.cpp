// The span of one downloaded file on the download line: one more file counted and named,
// its line ended when the file is done.
#include "common/progress/DownloadFileProgress.h"

#include "common/base/error.h"

DownloadFileProgress::DownloadFileProgress(
    const boost::shared_ptr<DownloadProgressRenderer>& renderer, const std::string& file_name)
    : renderer_(renderer) {
    if (!renderer_) THROW_INTERNAL_ERROR("common/progress/DownloadFileProgress");
    const DownloadProgressRenderer::ValuePtr& files = renderer_->files_progress();
    files->set_value(files->value() + 1);
    files->set_message(file_name);
    files->notify(false);
}

DownloadFileProgress::~DownloadFileProgress() {
    try {
        renderer_->finish(completed_);
    } catch (...) {
        // Showing progress never ends a run; the file itself is done.
    }
    renderer_->detach_transfer();
}
