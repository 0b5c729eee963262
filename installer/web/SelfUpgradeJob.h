#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

/// The background fetch of the installer version that the catalogue requires,
/// run while the backend loop answers "prepare_self_upgrade". It ends ready
/// (the new installer is there) or failed, with the failure's text and class.
/// Any failure of the body, `error` or not, becomes the failed state: nothing
/// leaves the thread.
class SelfUpgradeJob {
  public:
    enum State { RUNNING = 0, READY = 1, FAILED = 2 };

    /// Starts the body on its own thread at once.
    explicit SelfUpgradeJob(std::function<void()> body);
    /// Joins the thread.
    ~SelfUpgradeJob();
    SelfUpgradeJob(const SelfUpgradeJob&) = delete;
    SelfUpgradeJob& operator=(const SelfUpgradeJob&) = delete;

    /// Waits until the body has ended.
    void wait();

    State state() const { return static_cast<State>(state_.load(std::memory_order_acquire)); }
    /// The failure's text and class; meaningful once state() is FAILED.
    const std::string& errorText() const { return error_text_; }
    const std::string& errorClass() const { return error_class_; }

  private:
    void fail(const std::string& text, const std::string& errorClass);

    std::function<void()> body_;
    std::atomic<int> state_{RUNNING};
    std::string error_text_;
    std::string error_class_;
    std::thread thread_;
};
