#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/base/FileDescriptor.h"
#include "web_ui/ClientNetwork.h"
#include "web_ui/LoginStanding.h"

/// What a password check found: the password accepted or refused, or no
/// verdict because the check could not be done (PAM failed), which is no
/// failure of the client's.
enum class PasswordVerdict { ACCEPTED, REFUSED, NOT_CHECKED };

inline PasswordVerdict verdict_of(bool accepted) {
    return accepted ? PasswordVerdict::ACCEPTED : PasswordVerdict::REFUSED;
}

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
    /// Whether the check ended without a verdict (done, never accepted).
    bool notChecked() const;

    /// Called once by the checker's thread.
    void finish(PasswordVerdict verdict);
    /// Called once, instead of finish, by the checker that drops the check.
    void turnAway();

  private:
    void signal();

    mutable std::mutex mutex_;
    bool done_ = false;
    PasswordVerdict verdict_ = PasswordVerdict::REFUSED;
    bool turned_away_ = false;
    FileDescriptor event_;
};

/// Checks passwords on a thread of its own, one after another, so that a
/// check holds up no one but the logins queued behind it. The queue is
/// bounded, and holds at most one check of each client network (see
/// client_network): a flood of logins is refused at once instead of piling
/// up, and the addresses of one network cannot fill it. The checks are
/// shared fairly among blocks of addresses before networks (client_blocks:
/// an IPv6 /48, then its /56s, then its /64s; an IPv4 /16, then its /24s,
/// then its addresses): the waiting check whose blocks have the fewest
/// checks waiting goes first, so that any number of networks inside one
/// block share that block's part, and a newcomer from another block is
/// served within a few checks. A browser marked by an earlier login
/// (LoginStanding::trusted) goes before all of them; among equals, the
/// network with the fewest failed logins, then the earliest turn. A full
/// queue makes room for a newcomer that would be served before a waiting
/// check by turning away the check that would be served last. (PAM's delay
/// after a wrong password is not waited for on this thread: the login
/// throttle slows each network down instead.)
class PasswordChecker {
  public:
    /// check(login, password): the verdict, run on the checker's thread; it
    /// must not throw. capacity: the checks waiting or running at most.
    typedef std::function<PasswordVerdict(const std::string& login, const std::string& password)>
        Check;
    explicit PasswordChecker(Check check, std::size_t capacity = 8);
    /// Lets the running check end, drops the waiting ones (their handles
    /// never become done) and joins the thread.
    ~PasswordChecker();
    PasswordChecker(const PasswordChecker&) = delete;
    PasswordChecker& operator=(const PasswordChecker&) = delete;

    /// Queues a check for a login from the client address, whose network
    /// stands as standing says; null when the queue already holds a check
    /// (waiting or running) of that network, or when it is full of checks in
    /// standing as good or better. The password is wiped from the checker's
    /// memory once it has been checked or turned away.
    std::shared_ptr<PasswordCheck> submit(const std::string& address,
                                          const LoginStanding& standing,
                                          const std::string& login, const std::string& password);

  private:
    struct Job;
    void run();
    /// How many waiting checks share each of blocks (widest first), newcomer
    /// counted among them when it is given (under mutex_).
    std::array<int, 3> crowding(const ClientBlocks& blocks, const Job* newcomer) const;
    /// Whether a is served before b, newcomer counted among the waiting ones.
    bool servedBefore(const Job& a, const Job& b, const Job* newcomer) const;
    /// Whether network has a check waiting or running (under mutex_).
    bool holds(const std::string& network) const;
    /// Turns away the waiting check that would be served last when newcomer
    /// would be served before it (under mutex_).
    void makeRoomFor(const Job& newcomer);
    /// Takes the waiting check that is served first.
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
