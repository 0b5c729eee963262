#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/base/Log.h"

class error;

/// The background installation of the web wizard: the backend loop keeps
/// answering the page server while the job runs on its own thread.
///
/// The job's outcome is recorded in the status block (Progress) as the
/// other front ends record theirs: finished, failed with the error's report,
/// or interrupted. The job's failures never leave the thread as exceptions:
/// an `error` goes to the error handler (problem report, log) and ends the
/// job without success;
/// the kinds the loop must see again (the interruption by a signal, the
/// program's exit) are saved and thrown again on the loop's thread by
/// rethrowSaved(); anything else is logged. Nothing reaches std::terminate.
///
/// Threads: the job's thread writes the results, the loop's thread reads
/// them; the saved exception and succeeded are stored before finished, so a
/// reader that sees finished sees the complete result.
class InstallationThread {
  public:
    typedef std::function<void()> Job;
    /// Called on the job's thread for an `error` the job let out.
    typedef std::function<void(const error&)> ErrorHandler;
    /// Whether an exception other than `error` is to be saved for the loop.
    typedef std::function<bool(const std::exception_ptr&)> SaveRule;

    /// Starts the job's thread at once. The console reader starts with the
    /// job: it sees everything logged from now on (the log file must be open).
    /// The default rule saves Progress::Interrupted only.
    InstallationThread(Job job, ErrorHandler onError, SaveRule save = SaveRule());
    /// Joins the thread (on the loop's thread).
    ~InstallationThread();
    InstallationThread(const InstallationThread&) = delete;
    InstallationThread& operator=(const InstallationThread&) = delete;

    /// Waits until the job has ended (loop's thread; the destructor does too).
    void wait();

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    bool succeeded() const { return finished() && succeeded_.load(std::memory_order_relaxed); }
    bool finalStatusAsked() const { return final_status_asked_; }
    void setFinalStatusAsked() { final_status_asked_ = true; }
    /// Throws the saved exception, if the finished job saved one.
    void rethrowSaved() const;
    /// Whether the finished job saved an exception for the loop.
    bool savedAny() const { return finished() && saved_; }
    /// Whether the finished job was ended by the operator's stop (it saved
    /// Progress::Interrupted); *left gets what the stop left on the system,
    /// in the operator's words ("" when unknown).
    bool stopped(std::string* left) const;

    /// What the job logged, for the progress and log answers (loop's thread).
    Log::ConsoleMessages& console() { return *console_; }

  private:
    void run();
    /// An exception other than `error`: saved for the loop by the rule
    /// (an interruption is recorded as the run's outcome), or logged with
    /// text and recorded as the failure.
    void keepOrLog(const std::exception_ptr& caught, const std::string& text);

    Job job_;
    ErrorHandler on_error_;
    SaveRule save_;
    std::unique_ptr<Log::ConsoleMessages> console_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> succeeded_{false};
    bool final_status_asked_ = false;
    std::exception_ptr saved_;
    std::thread thread_;
};
