#include "web_ui/PasswordChecker.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "tests/web_ui/GatedBackend.h"
#include "tests/support/Sanitizers.h"

// ---- freed memory -----------------------------------------------------------
// While a watch is armed, every block freed on the heap is searched for its
// text before it goes. The sanitizer trees own the allocator and call a hook of
// ours on each free; elsewhere the test program's own operator new and delete
// take the blocks from malloc, so that they can be looked at.

namespace freed_memory {

constexpr std::size_t kLongest = 128;
char watched[kLongest];
/// The length of the watched text; 0 while no watch is armed. The text
/// itself lives in static storage, so that a free on another thread that
/// read the length just before disarming never reads a text that is gone.
std::atomic<std::size_t> watchedLength{0};
std::atomic<int> sighted{0};

void look(const volatile void* block, std::size_t size) {
    const std::size_t length = watchedLength.load(std::memory_order_acquire);
    if (length == 0 || block == nullptr) return;
    // Either half of the text is sighted: a wipe that stops short of the
    // end (or starts late) leaves one of them whole.
    const std::size_t half = length / 2;
    const void* text = const_cast<const void*>(block);
    if ((half > 0 && ::memmem(text, size, watched, half) != nullptr) ||
        ::memmem(text, size, watched + half, length - half) != nullptr)
        sighted.fetch_add(1);
}

}  // namespace freed_memory

#if defined(DECKWRIGHT_ADDRESS_SANITIZER) || defined(DECKWRIGHT_THREAD_SANITIZER)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);

namespace freed_memory {
void on_malloc(const volatile void*, std::size_t) {}
void on_free(const volatile void* block) { look(block, __sanitizer_get_allocated_size(block)); }
bool watching() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    return installed;
}
}  // namespace freed_memory
#else
namespace freed_memory {
bool watching() { return true; }
void* take(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }
void give_back(void* block, std::size_t size) {
    if (block == nullptr) return;
    look(block, size);
    std::free(block);
}
}  // namespace freed_memory

void* operator new(std::size_t size) {
    if (void* block = freed_memory::take(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return freed_memory::take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return freed_memory::take(size); }
void operator delete(void* block) noexcept { freed_memory::give_back(block, ::malloc_usable_size(block)); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete(void* block, std::size_t size) noexcept { freed_memory::give_back(block, size); }
void operator delete[](void* block, std::size_t size) noexcept { freed_memory::give_back(block, size); }
void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { operator delete(block); }
#endif

namespace freed_memory {

/// Counts the blocks freed while it lives that hold text, or either half of it.
class Watch {
  public:
    explicit Watch(const std::string& text) {
        if (!watching()) ADD_FAILURE() << "no hook on the allocator's frees";
        if (text.empty() || text.size() > kLongest) ADD_FAILURE() << "a text of 1 to 128 bytes";
        std::memcpy(watched, text.data(), std::min(text.size(), kLongest));
        sighted = 0;
        watchedLength.store(std::min(text.size(), kLongest), std::memory_order_release);
    }
    ~Watch() { watchedLength.store(0, std::memory_order_release); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    int sightings() const { return sighted.load(); }
};

}  // namespace freed_memory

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
            return verdict_of(password == "right");
        };
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    /// The logins whose checks have begun, in the order they began.
    std::vector<std::string> started() {
        std::lock_guard<std::mutex> lock(mutex_);
        return started_;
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
    const auto running = checker.submit("192.0.2.1", LoginStanding(), "running", "right");
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(held.waitUntilStarted("running"));
    const auto queued = checker.submit("192.0.2.2", LoginStanding(), "queued", "wrong");
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(checker.submit("192.0.2.3", LoginStanding(), "one too many", "right"), nullptr);
    held.release();
    ASSERT_TRUE(becomes_readable(queued->fd(), 10000));
    EXPECT_TRUE(running->accepted());
    EXPECT_FALSE(queued->accepted());
}

/// The standing of a network that has not logged in during the run.
LoginStanding standing(int failures, std::uint64_t turn) {
    LoginStanding made;
    made.failures = failures;
    made.turn = turn;
    return made;
}

/// The standing of a network that logged in during the run.
LoginStanding trusted(int failures, std::uint64_t turn) {
    LoginStanding made = standing(failures, turn);
    made.trusted = true;
    return made;
}

// Among networks of one block, the waiting checks are served by the
// standing of their networks, not by arrival: a network that logged in
// during the run first, then the fewest failed logins, then the earliest
// turn.
TEST(PasswordChecker, TheNetworkInBestStandingIsCheckedFirst) {
    HeldCheck held;
    PasswordChecker checker(held.check(), 8);
    const auto running = checker.submit("192.0.2.1", standing(5, 1), "running", "wrong");
    ASSERT_TRUE(held.waitUntilStarted("running"));
    const struct {
        const char* address;
        LoginStanding standing;
        const char* login;
    } arrivals[] = {
        {"192.0.2.6", standing(3, 2), "three failures"},
        {"192.0.2.2", standing(1, 9), "one failure, later turn"},
        {"192.0.2.3", standing(0, 12), "no failure, later turn"},
        {"192.0.2.7", standing(1, 5), "one failure, earlier turn"},
        {"192.0.2.4", trusted(2, 20), "logged in before"},
        {"192.0.2.5", standing(0, 11), "no failure, earlier turn"},
    };
    std::vector<std::shared_ptr<PasswordCheck>> checks;
    for (const auto& arrival : arrivals) {
        checks.push_back(checker.submit(arrival.address, arrival.standing, arrival.login, "wrong"));
        ASSERT_TRUE(checks.back()) << arrival.login;
    }
    held.release();
    for (const auto& check : checks) ASSERT_TRUE(becomes_readable(check->fd(), 10000));
    EXPECT_EQ(held.started(),
              (std::vector<std::string>{"running", "logged in before", "no failure, earlier turn",
                                        "no failure, later turn", "one failure, earlier turn",
                                        "one failure, later turn", "three failures"}));
}

// A full queue refuses a newcomer in no better standing than every waiting
// check, and makes room for one in better standing by turning the waiting
// check in the worst standing away: a network that has not failed gets the
// next free check, however many failing networks keep the queue full, and
// one whose turn came first that of any network whose turn came later. The
// running check is never turned away; one turned away is done, and says so
// to the page waiting for it. A refused newcomer leaves nothing in the
// queue, and changes nothing of what waits there; a network turned away
// holds no place any more and may come again.
TEST(PasswordChecker, AFullQueueMakesRoomForANetworkInBetterStanding) {
    HeldCheck held;
    PasswordChecker checker(held.check(), 3);
    const auto running = checker.submit("192.0.2.1", standing(9, 1), "running", "wrong");
    ASSERT_TRUE(held.waitUntilStarted("running"));
    std::map<std::string, std::shared_ptr<PasswordCheck>> checks;
    checks["192.0.2.2"] = checker.submit("192.0.2.2", standing(2, 20), "192.0.2.2", "wrong");
    checks["192.0.2.3"] = checker.submit("192.0.2.3", standing(2, 21), "192.0.2.3", "wrong");
    ASSERT_TRUE(checks["192.0.2.2"] && checks["192.0.2.3"]);
    const struct {
        const char* address;
        LoginStanding standing;
        bool queues;
        const char* turned_away;  ///< the address of the check that goes
    } rows[] = {
        {"192.0.2.4", standing(2, 22), false, nullptr},  // no better than the waiting ones
        {"192.0.2.5", standing(3, 2), false, nullptr},   // an early turn, more failures
        {"192.0.2.1", standing(0, 3), false, nullptr},   // the running check's own network
        {"192.0.2.10", standing(2, 5), true, "192.0.2.3"},  // the latest turn goes
        {"192.0.2.10", standing(0, 6), false, nullptr},     // its network waits
        {"192.0.2.6", standing(0, 30), true, "192.0.2.2"},  // fewer failures
        {"192.0.2.3", standing(0, 7), true, "192.0.2.10"},  // turned away, and back
        {"192.0.2.8", standing(0, 32), false, nullptr},  // all waiting ones stand better
        {"192.0.2.9", trusted(5, 40), true, "192.0.2.6"},
        {"192.0.2.4", standing(0, 8), false, nullptr},  // refused before, no better now
    };
    for (const auto& row : rows) {
        const auto check = checker.submit(row.address, row.standing, row.address, "right");
        EXPECT_EQ(bool(check), row.queues) << row.address;
        if (!row.turned_away) continue;
        const auto& away = checks[row.turned_away];
        ASSERT_TRUE(away) << row.address;
        EXPECT_TRUE(away->done()) << row.address;
        EXPECT_TRUE(away->turnedAway()) << row.address;
        EXPECT_FALSE(away->accepted()) << row.address;
        // The page that waits for it is woken to answer at once.
        EXPECT_TRUE(becomes_readable(away->fd(), 1000)) << row.address;
        checks.erase(row.turned_away);
        if (check) checks[row.address] = check;
    }
    // Those refused left nothing behind: the two that hold places are
    // checked, and no one else.
    std::vector<std::shared_ptr<PasswordCheck>> queued;
    for (const char* address : {"192.0.2.9", "192.0.2.3"}) queued.push_back(checks.at(address));
    EXPECT_FALSE(running->done());
    held.release();
    ASSERT_TRUE(becomes_readable(running->fd(), 10000));
    EXPECT_FALSE(running->turnedAway());
    for (const auto& check : queued) {
        ASSERT_TRUE(becomes_readable(check->fd(), 10000));
        EXPECT_TRUE(check->accepted());
        EXPECT_FALSE(check->turnedAway());
    }
    EXPECT_EQ(held.started(), (std::vector<std::string>{"running", "192.0.2.9", "192.0.2.3"}));
}

// The checks are shared among blocks of addresses before networks: a full
// queue of checks of one /48 (any number of /64s) makes room for a newcomer
// from another block, in a worse standing though it is, and the newcomer is
// checked next; inside the /48, a /56 with fewer checks waiting goes before
// the crowded one, and an IPv4 /24 likewise inside its /16.
TEST(PasswordChecker, TheChecksAreSharedAmongBlocksBeforeNetworks) {
    HeldCheck held;
    PasswordChecker checker(held.check(), 8);
    const auto running = checker.submit("2001:db8:0:1::1", standing(0, 1), "running", "wrong");
    ASSERT_TRUE(held.waitUntilStarted("running"));
    std::vector<std::shared_ptr<PasswordCheck>> checks;
    for (int i = 0; i < 7; ++i) {
        const std::string address = "2001:db8:0:" + std::to_string(10 + i) + "::1";
        checks.push_back(checker.submit(address, standing(0, 2 + i), address, "wrong"));
        ASSERT_TRUE(checks.back()) << address;
    }
    // Full: another /64 of the same /48 finds no place.
    EXPECT_EQ(checker.submit("2001:db8:0:20::1", standing(0, 10), "same block", "wrong"), nullptr);
    const struct {
        const char* address;
        const char* login;
    } newcomers[] = {
        {"192.0.2.1", "another block"},
        {"2001:db8:0:100::1", "another /56"},
        {"192.0.3.1", "another /24"},
    };
    for (const auto& newcomer : newcomers) {
        checks.push_back(checker.submit(newcomer.address, standing(2, 50), newcomer.login, "x"));
        EXPECT_TRUE(checks.back()) << newcomer.login;
    }
    int turnedAway = 0;
    for (const auto& check : checks)
        if (check && check->turnedAway()) ++turnedAway;
    EXPECT_EQ(turnedAway, 3);
    held.release();
    for (const auto& check : checks)
        if (check) {
            ASSERT_TRUE(becomes_readable(check->fd(), 10000));
        }
    const std::vector<std::string> started = held.started();
    ASSERT_GE(started.size(), 4u);
    // The blocks with the fewest checks waiting first: the IPv4 /24s, one
    // each in their /16, and the other /56 before the crowded one.
    EXPECT_EQ(std::vector<std::string>(started.begin() + 1, started.begin() + 4),
              (std::vector<std::string>{"another block", "another /24", "another /56"}));
}

TEST(PasswordChecker, EveryCheckThatEndedFreesItsPlace) {
    PasswordChecker checker([](const std::string&, const std::string& password) {
        return verdict_of(password == "right");
    }, 2);
    for (int i = 0; i < 12; ++i) {
        const std::string password = i % 3 ? "wrong" : "right";
        // The place is free once the verdict is out: a login posted right
        // after a refused one from the same address is checked at once.
        const std::shared_ptr<PasswordCheck> check =
            checker.submit("192.0.2.1", LoginStanding(), "root", password);
        ASSERT_NE(check, nullptr) << "check " << i;
        ASSERT_TRUE(becomes_readable(check->fd(), 10000)) << "check " << i;
        EXPECT_EQ(check->accepted(), password == "right") << "check " << i;
    }
}

// A password is wiped, all of it, before its check's memory goes back to the heap, where
// anything allocated later could read it. Both places a string keeps its text:
// inside the check itself (a short one) and in a buffer of its own (a long one).
TEST(PasswordChecker, AFinishedCheckLeavesNoCopyOfThePasswordInFreedMemory) {
    for (const char* row : {"Qz7-pw-Xk", "Qz7-a-password-far-too-long-to-be-kept-inside-its-string-Xk"}) {
        const std::string password = row;
        freed_memory::Watch watch(password);
        {
            PasswordChecker checker([](const std::string&, const std::string& given) {
                return verdict_of(given.size() > 3);
            }, 2);
            const std::shared_ptr<PasswordCheck> check =
                checker.submit("192.0.2.1", LoginStanding(), "root", password);
            ASSERT_NE(check, nullptr) << row;
            ASSERT_TRUE(becomes_readable(check->fd(), 10000)) << row;
            EXPECT_TRUE(check->accepted()) << row;
        }  // the checker's thread has ended, and with it every check it held
        EXPECT_EQ(0, watch.sightings()) << row;
    }
}

}  // namespace password_checker_test
