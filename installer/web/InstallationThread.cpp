#include "installer/web/InstallationThread.h"

#include "common/base/error.h"
#include "common/progress/Progress.h"

namespace {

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
    thread_ = std::thread([this] { run(); });
}

InstallationThread::~InstallationThread() {
    wait();
    Log(Log::DEBUG) << "DEBUG: ~InstallationThread(), after join";
}

void InstallationThread::wait() {
    if (thread_.joinable()) thread_.join();
}

void InstallationThread::rethrowSaved() const {
    if (finished() && saved_) std::rethrow_exception(saved_);
}

void InstallationThread::run() {
    Log(Log::DEBUG) << "DEBUG: InstallationThread: do_job() entry.";
    try {
        job_();
        succeeded_.store(true, std::memory_order_relaxed);
        Progress::interruption_point();
    } catch (const error& e) {
        try {
            if (on_error_) on_error_(e);
        } catch (...) {
            Log(Log::ERROR) << "Error: the failure of the installation could not be reported";
        }
    } catch (const std::exception& e) {
        if (save_(std::current_exception()))
            saved_ = std::current_exception();
        else
            Log(Log::WARNING) << "Unexpected exception: " << e.what();
    } catch (...) {
        const std::exception_ptr caught = std::current_exception();
        if (save_(caught)) {
            saved_ = caught;
            if (is_interruption(caught))
                Log(Log::WARNING) << "Background installation job was cancelled by user";
            else
                Log(Log::INFO)
                    << "Background installation job was terminated by SystemExit exception";
        } else {
            Log(Log::WARNING) << "Unexpected exception caught";
        }
    }
    if (saved_)
        Log(Log::DEBUG) << "The exception from background installation thread was saved to be "
                           "re-thrown into main";
    finished_.store(true, std::memory_order_release);
}
