// Login passwords checked one after another on a thread of their own, the queue serving the
// network in best standing first.
#include "web_ui/PasswordChecker.h"

#include <openssl/crypto.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "common/base/Log.h"
#include "common/base/error.h"
#include "web_ui/ClientNetwork.h"
#include "web_ui/password_check.h"

PasswordCheck::PasswordCheck() : event_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (event_.get() < 0)
        throw error::system() << "Cannot make an event descriptor: " << std::strerror(errno);
}

bool PasswordCheck::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

bool PasswordCheck::accepted() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_ && accepted_;
}

bool PasswordCheck::turnedAway() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return turned_away_;
}

void PasswordCheck::finish(bool accepted) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        accepted_ = accepted;
    }
    signal();
}

void PasswordCheck::turnAway() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        turned_away_ = true;
    }
    signal();
}

void PasswordCheck::signal() {
    const std::uint64_t one = 1;
    if (::write(event_.get(), &one, sizeof one) != static_cast<ssize_t>(sizeof one))
        Log(Log::ERROR) << "A finished password check could not say so: " << std::strerror(errno);
}

/// A queued check; its password is wiped when it goes.
struct PasswordChecker::Job {
    Job(const std::string& network_text, const LoginStanding& network_standing,
        const std::string& login_text,
        const std::string& password_text, std::shared_ptr<PasswordCheck> handle)
        : network(network_text),
          standing(network_standing),
          login(login_text),
          password(password_text),
          check(std::move(handle)) {}
    ~Job() { OPENSSL_cleanse(&password[0], password.size()); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    const std::string network;
    const LoginStanding standing;
    const std::string login;
    std::string password;
    const std::shared_ptr<PasswordCheck> check;
};

PasswordChecker::PasswordChecker(Check check, std::size_t capacity)
    : check_(std::move(check)), capacity_(capacity), thread_(&PasswordChecker::run, this) {}

PasswordChecker::~PasswordChecker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

std::shared_ptr<PasswordCheck> PasswordChecker::submit(const std::string& address,
                                                       const LoginStanding& standing,
                                                       const std::string& login,
                                                       const std::string& password) {
    auto check = std::make_shared<PasswordCheck>();
    const std::string network = client_network(address);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (holds(network)) return nullptr;
        if (jobs_.size() + running_ >= capacity_) makeRoomFor(standing);
        if (stop_ || jobs_.size() + running_ >= capacity_) return nullptr;
        jobs_.emplace_back(new Job(network, standing, login, password, check));
    }
    wake_.notify_one();
    return check;
}

bool PasswordChecker::holds(const std::string& network) const {
    if (running_ > 0 && runningNetwork_ == network) return true;
    for (const auto& job : jobs_)
        if (job->network == network) return true;
    return false;
}

void PasswordChecker::makeRoomFor(const LoginStanding& standing) {
    auto worst = jobs_.end();
    for (auto at = jobs_.begin(); at != jobs_.end(); ++at)
        if (worst == jobs_.end() || !comes_before((*at)->standing, (*worst)->standing)) worst = at;
    if (worst == jobs_.end() || !comes_before(standing, (*worst)->standing)) return;
    (*worst)->check->turnAway();
    jobs_.erase(worst);
}

std::unique_ptr<PasswordChecker::Job> PasswordChecker::takeNext() {
    auto best = jobs_.begin();
    for (auto at = jobs_.begin(); at != jobs_.end(); ++at)
        if (comes_before((*at)->standing, (*best)->standing)) best = at;
    std::unique_ptr<Job> job = std::move(*best);
    jobs_.erase(best);
    return job;
}

void PasswordChecker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        std::unique_ptr<Job> job = takeNext();
        ++running_;
        runningNetwork_ = job->network;
        lock.unlock();
        const bool accepted = check_(job->login, job->password);
        // The network's place is free before its page hears the verdict: a
        // login posted right after a refused one is checked, not turned away.
        lock.lock();
        --running_;
        runningNetwork_.clear();
        lock.unlock();
        job->check->finish(accepted);
        job.reset();
        lock.lock();
    }
}

namespace {

bool check_own_account(const std::string& login, const std::string& password) {
    try {
        return !login.empty() && is_current_user(login.c_str()) &&
               checkPassword(login.c_str(), password.c_str());
    } catch (const error& failure) {
        Log(Log::ERROR) << failure.message();
        return false;
    }
}

}  // namespace

std::unique_ptr<PasswordChecker> own_account_checker() {
    return std::unique_ptr<PasswordChecker>(new PasswordChecker(check_own_account));
}
