#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/base/FileDescriptor.h"

/// One password check handed to a PasswordChecker. The page server's thread
/// waits for fd() to become readable and then reads the verdict; the
/// checker's thread fills it in. Either side may drop its handle first.
class PasswordCheck {
  public:
    /// Throws error (system) when no event descriptor can be made.
    PasswordCheck();
    PasswordCheck(const PasswordCheck&) = delete;
    PasswordCheck& operator=(const PasswordCheck&) = delete;

    /// Readable once the check is done (and from then on).
    int fd() const { return event_.get(); }
    bool done() const;
    /// Whether the password was accepted; false until done().
    bool accepted() const;
    /// Whether the check was dropped unchecked to make room for the check of
    /// a network in better standing (done, never accepted).
    bool turnedAway() const;

    /// Called once by the checker's thread.
    void finish(bool accepted);
    /// Called once, instead of finish, by the checker that drops the check.
    void turnAway();

  private:
    void signal();

    mutable std::mutex mutex_;
    bool done_ = false;
    bool accepted_ = false;
    bool turned_away_ = false;
    FileDescriptor event_;
};

/// Checks passwords on a thread of its own, one after another, so that a
/// check holds up no one but the logins queued behind it. The queue is
/// bounded, and holds at most one check of each client network (see
/// client_network): a flood of logins is refused at once instead of piling
/// up, and the addresses of one network cannot fill it. The queue serves the
/// network in best standing (fewest failed logins) first, and a full queue
/// makes room for a newcomer in better standing than a waiting check by
/// turning that check away: a network that has not failed gets the next
/// free check, however many failing ones keep the queue full. (PAM's delay
/// after a wrong password is not waited for on this thread: the login
/// throttle slows each network down instead.)
class PasswordChecker {
  public:
    /// check(login, password): the verdict, run on the checker's thread; it
    /// must not throw. capacity: the checks waiting or running at most.
    typedef std::function<bool(const std::string& login, const std::string& password)> Check;
    explicit PasswordChecker(Check check, std::size_t capacity = 8);
    /// Lets the running check end, drops the waiting ones (their handles
    /// never become done) and joins the thread.
    ~PasswordChecker();
    PasswordChecker(const PasswordChecker&) = delete;
    PasswordChecker& operator=(const PasswordChecker&) = delete;

    /// Queues a check for a login from the client address, whose network's
    /// standing is the number of its failed logins so far; null when the
    /// queue already holds a check (waiting or running) of that network, or
    /// when it is full of checks in standing as good or better. The password
    /// is wiped from the checker's memory once it has been checked or turned
    /// away.
    std::shared_ptr<PasswordCheck> submit(const std::string& address, int standing,
                                          const std::string& login, const std::string& password);

  private:
    struct Job;
    void run();
    /// Whether network has a check waiting or running (under mutex_).
    bool holds(const std::string& network) const;
    /// Turns the waiting check in the worst standing away when it stands
    /// worse than standing (under mutex_).
    void makeRoomFor(int standing);
    /// Takes the waiting check in the best standing, the oldest of equals.
    std::unique_ptr<Job> takeNext();

    Check check_;
    std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Job>> jobs_;
    std::size_t running_ = 0;
    std::string runningNetwork_;  ///< the network of the running check
    bool stop_ = false;
    std::thread thread_;
};

/// A checker of the page server's own account: its password through PAM
/// (is_current_user and checkPassword).
std::unique_ptr<PasswordChecker> own_account_checker();

/// The checker of the running page's server (current_page_server), made at
/// its first login.
PasswordChecker& password_checker();
