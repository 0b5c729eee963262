// The web wizard's installation on a thread of its own: its failures handled there, and the
// exit and interruption saved to be thrown again on the loop's thread.
#include "installer/web/InstallationThread.h"

#include "common/base/error.h"
#include "common/progress/Progress.h"

namespace {

// An exception_ptr shows its type only by being thrown again. The pointer must not be null.
bool is_interruption(const std::exception_ptr& caught) {
    try {
        std::rethrow_exception(caught);
    } catch (const Progress::Interrupted&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

InstallationThread::InstallationThread(Job job, ErrorHandler onError, SaveRule save)
    : job_(std::move(job)),
      on_error_(std::move(onError)),
      save_(save ? std::move(save) : SaveRule(is_interruption)),
      console_(new Log::ConsoleMessages) {
    // Started in the body, after the members that run() uses are initialised. Without a save rule,
    // only interruptions are kept.
    thread_ = std::thread([this] { run(); });
}

InstallationThread::~InstallationThread() {
    // Destroying a joinable std::thread ends the process. This blocks until the job returns; it
    // does not ask it to stop.
    wait();
    Log(Log::DEBUG) << "DEBUG: ~InstallationThread(), after join";
}

void InstallationThread::wait() {
    if (thread_.joinable()) thread_.join();
}

void InstallationThread::rethrowSaved() const {
    if (finished() && saved_) std::rethrow_exception(saved_);
}

// Writes *left only when it returns true.
bool InstallationThread::stopped(std::string* left) const {
    if (!savedAny()) return false;
    try {
        std::rethrow_exception(saved_);
    } catch (const Progress::Interrupted& interrupted) {
        *left = interrupted.left;
        return true;
    } catch (...) {
        return false;
    }
}

void InstallationThread::run() {
    Log(Log::DEBUG) << "DEBUG: InstallationThread: do_job() entry.";
    try {
        job_();
        // Set before the interruption point: if that throws, the job still counts as succeeded
        // while the run ends as interrupted.
        succeeded_.store(true, std::memory_order_relaxed);
        Progress::interruption_point();
        Progress::finish();
    } catch (const error& e) {
        // As in the other front ends: the status tells the failure until
        // another run starts.
        Progress::fail(e.report());
        // An exception that left the thread function would end the process, so one from the
        // handler is caught and logged.
        try {
            if (on_error_) on_error_(e);
        } catch (...) {
            Log(Log::ERROR) << "Error: the failure of the installation could not be reported";
        }
    } catch (const std::exception& e) {
        keepOrLog(std::current_exception(), std::string("Unexpected exception: ") + e.what());
    } catch (...) {
        keepOrLog(std::current_exception(), "Unexpected exception caught");
    }
    if (saved_)
        Log(Log::DEBUG) << "The exception from background installation thread was saved to be "
                           "re-thrown into main";
    // Stored last and with release order, so a thread that sees it through an acquire load also
    // sees saved_ and succeeded_.
    finished_.store(true, std::memory_order_release);
}

void InstallationThread::keepOrLog(const std::exception_ptr& caught, const std::string& text) {
    // The save rule must not throw, since nothing above run() would catch it.
    if (!save_(caught)) {
        Log(Log::WARNING) << text;
        Progress::fail(text);
        return;
    }
    saved_ = caught;
    // Any other saved exception leaves the progress status untouched; the thread that rethrows it
    // has to deal with it.
    if (!is_interruption(caught)) {
        Log(Log::INFO) << "Background installation job was terminated by SystemExit exception";
        return;
    }
    Log(Log::WARNING) << "Background installation job was cancelled by user";
    // The browser's console shows it, and the status tells it.
    Log(Log::OPERATOR) << Progress::Interrupted(0).message();
    Progress::fail_interrupted();
}
