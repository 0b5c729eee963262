#pragma once

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <string>

#include "common/progress/ProgressValue.h"
#include "common/progress/ProgressValueObserver.h"

/// The console line of downloads: "Downloading file <name>: 37%", rewritten
/// in place while a transfer runs, with " (retry 1 of 3)" after the name and
/// the countdown instead of the percentage while a retry waits.
///
/// It observes three values: its file counter (files begun; the message is
/// the current file's name), and the byte and retry values of the current
/// transfer (attach_transfer). Every render draws the console status line
/// (unless quiet), and writes the line to the log when its kind changes
/// (percentage, retry text, final text): at level 1 when the console shows a
/// status line or the renderer is quiet, else at level 0 so the console shows
/// it as an ordinary line.
///
/// Always owned by a boost::shared_ptr (made by create()): the values hold
/// it through weak references. Used by the thread that runs the download.
class DownloadProgressRenderer : public ProgressValueObserver,
                                 public boost::enable_shared_from_this<DownloadProgressRenderer> {
  public:
    typedef ProgressValue<unsigned long> Value;
    typedef boost::shared_ptr<Value> ValuePtr;

    /// A renderer with a fresh file counter (0 of 0, no name) that it observes.
    static boost::shared_ptr<DownloadProgressRenderer> create();

    /// Observes a transfer's values (the retries first, then the bytes) and
    /// renders. Either may be null.
    void attach_transfer(const ValuePtr& bytes, const ValuePtr& retries);
    /// Forgets the transfer's values (the end of one file).
    void detach_transfer();

    const ValuePtr& files_progress() const { return files_; }

    /// Quiet: no console status line; the lines at a change of kind go to
    /// the log at level 1 only.
    void set_quiet(bool quiet) { quiet_ = quiet; }
    bool quiet() const { return quiet_; }

    /// Renders with an empty tail.
    void update() override;
    /// Builds the line and writes it as described above; a non-empty tail
    /// ends the line instead of the countdown or percentage. Writes nothing
    /// while no byte value is attached and neither a tail nor a countdown is
    /// there. Never throws for missing values.
    void render(const std::string& tail);
    /// Ends one file's line: renders "completed." when the file arrived
    /// intact, ends the console status line and starts the next file afresh.
    void finish(bool completed);

  private:
    DownloadProgressRenderer();

    /// The kind of the last line, so that only a change reaches the log.
    enum Kind { NONE = 0, PERCENTAGE = 1, RETRY_TEXT = 2, FINAL_TEXT = 3 };

    int last_kind_ = NONE;
    bool quiet_ = false;
    ValuePtr files_;
    ValuePtr retries_;
    ValuePtr bytes_;
};
