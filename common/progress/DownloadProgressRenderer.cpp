// The console line of downloads ("Downloading file <name>: 37%"), rewritten in place, with
// the retry and the countdown between attempts.
#include "common/progress/DownloadProgressRenderer.h"

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"

DownloadProgressRenderer::DownloadProgressRenderer() : files_(new Value()) {}

boost::shared_ptr<DownloadProgressRenderer> DownloadProgressRenderer::create() {
    boost::shared_ptr<DownloadProgressRenderer> renderer(new DownloadProgressRenderer());
    // The constructor cannot do this itself: observing needs a shared_ptr that already owns the
    // renderer.
    renderer->files_->add_observer(renderer);
    return renderer;
}

void DownloadProgressRenderer::attach_transfer(const ValuePtr& bytes, const ValuePtr& retries) {
    bytes_ = bytes;
    retries_ = retries;
    if (retries_) retries_->add_observer(shared_from_this());
    if (bytes_) bytes_->add_observer(shared_from_this());
    // Draws at once, so a fresh transfer shows "0%" before its first byte arrives.
    render(std::string());
}

void DownloadProgressRenderer::detach_transfer() {
    // With no byte value, the notification that names the next file writes nothing until a
    // transfer is attached.
    bytes_.reset();
    retries_.reset();
}

void DownloadProgressRenderer::update() { render(std::string()); }

void DownloadProgressRenderer::render(const std::string& tail) {
    std::string text = Messages().get("download_file") + files_->message();
    if (retries_ && retries_->value() != 0)
        text += format_message("download_retry_progress", retries_->value(), retries_->maximum());
    text += ": ";

    int kind;
    // A tail wins over a countdown, and a countdown over the percentage.
    if (!tail.empty()) {
        text += tail;
        kind = FINAL_TEXT;
    } else if (retries_ && !retries_->message().empty()) {
        text += retries_->message();
        kind = RETRY_TEXT;
    } else if (bytes_) {
        // A total of 0 gives 0% instead of a division by zero; 999 of 1000 gives 99.
        const unsigned long done = bytes_->value();
        const unsigned long total = bytes_->maximum();
        // Truncated, so that only the last byte makes "100%".
        const int percent = done == 0 || total == 0 ? 0 : static_cast<int>(done * 100.0 / total);
        if (percent == 100) {
            text += "100% " + Messages().get("download_done");
            kind = FINAL_TEXT;
        } else {
            text += std::to_string(percent) + "%";
            kind = PERCENTAGE;
        }
    } else {
        // Leaves last_kind_ alone, since no line was written.
        return;
    }

    const int previous = last_kind_;
    last_kind_ = kind;
    if (!quiet_) Log(Log::OPERATOR, Log::STATUS) << text;
    // From 0% to 99% the kind stays PERCENTAGE, so the log gets one line; 100% adds a second, and
    // a "completed." after it, also FINAL_TEXT, adds none.
    if (kind != previous)
        Log(quiet_ || Log::isStatusLineEnabled() ? Log::WARNING : Log::OPERATOR) << text;
}

void DownloadProgressRenderer::finish(bool completed) {
    if (completed) render(Messages().get("download_completed"));
    // An entry without text is a bare line end: it closes the status line.
    if (!quiet_ && Log::isStatusLineEnabled()) Log{Log::OPERATOR};
    // Must follow the render above, which sets last_kind_; otherwise a next file starting with the
    // same kind would miss its first log line.
    last_kind_ = NONE;
}
