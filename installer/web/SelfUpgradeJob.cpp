// The background fetch of the installer version that the catalogue requires, ending ready
// or failed without anything leaving its thread.
#include "installer/web/SelfUpgradeJob.h"

#include <exception>

#include "common/base/Log.h"
#include "common/base/error.h"

SelfUpgradeJob::SelfUpgradeJob(std::function<void()> body) : body_(std::move(body)) {
    // Started in the constructor's body, once all members are built, since the thread may set the
    // state before the constructor returns.
    thread_ = std::thread([this] {
        try {
            body_();
            state_.store(READY, std::memory_order_release);
        } catch (const error& e) {
            Log(Log::INFO) << "Error: " << e.message();
            fail(e.message(), e.className());
        } catch (const std::exception& e) {
            fail(std::string("Unexpected exception: ") + e.what() + "\n", "internal");
        } catch (...) {
            fail("Unexpected exception caught\n", "internal");
        }
    });
}

SelfUpgradeJob::~SelfUpgradeJob() { wait(); }

void SelfUpgradeJob::wait() {
    // After an explicit wait() the thread is no longer joinable, so the destructor's call passes
    // instead of joining twice, which would throw.
    if (thread_.joinable()) thread_.join();
}

void SelfUpgradeJob::fail(const std::string& text, const std::string& errorClass) {
    // Both strings are written before the release store of FAILED, so a reader that gets FAILED
    // from state()'s acquire load sees them complete.
    error_text_ = text;
    error_class_ = errorClass;
    state_.store(FAILED, std::memory_order_release);
}
