#include "web_ui/PasswordChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/web_ui/GatedBackend.h"

namespace password_checker_test {

/// A password check that the test lets finish: it admits "right" and waits
/// while the test holds it.
class HeldCheck {
  public:
    PasswordChecker::Check check() {
        return [this](const std::string& login, const std::string& password) {
            std::unique_lock<std::mutex> lock(mutex_);
            started_.push_back(login);
            changed_.notify_all();
            changed_.wait(lock, [this] { return !held_; });
            return password == "right";
        };
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    /// Waits until the check of login has begun (ten seconds at most).
    bool waitUntilStarted(const std::string& login) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] {
            for (const std::string& started : started_)
                if (started == login) return true;
            return false;
        });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = true;
    std::vector<std::string> started_;
};

TEST(PasswordChecker, TheCheckUnderWayCountsAgainstTheCapacity) {
    HeldCheck held;
    PasswordChecker checker(held.check(), 2);
    const auto running = checker.submit("192.0.2.1", "running", "right");
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(held.waitUntilStarted("running"));
    const auto queued = checker.submit("192.0.2.2", "queued", "wrong");
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(checker.submit("192.0.2.3", "one too many", "right"), nullptr);
    held.release();
    ASSERT_TRUE(becomes_readable(queued->fd(), 10000));
    EXPECT_TRUE(running->accepted());
    EXPECT_FALSE(queued->accepted());
}

TEST(PasswordChecker, EveryCheckThatEndedFreesItsPlace) {
    PasswordChecker checker([](const std::string&, const std::string& password) {
        return password == "right";
    }, 2);
    for (int i = 0; i < 12; ++i) {
        const std::string password = i % 3 ? "wrong" : "right";
        // The place is free once the verdict is out: a login posted right
        // after a refused one from the same address is checked at once.
        const std::shared_ptr<PasswordCheck> check = checker.submit("192.0.2.1", "root", password);
        ASSERT_NE(check, nullptr) << "check " << i;
        ASSERT_TRUE(becomes_readable(check->fd(), 10000)) << "check " << i;
        EXPECT_EQ(check->accepted(), password == "right") << "check " << i;
    }
}

}  // namespace password_checker_test
