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

// Runs password checks one at a time on a worker thread and reports each through a handle with an
// event descriptor. submit queues a Job under mutex_ and wakes run, which takes the job that
// servedBefore ranks first, checks it with the lock released and then finishes its handle. When
// the queue is full, submit may turn a waiting job away instead. Each handle has its own mutex and
// sets its state before writing to the descriptor, so a reader woken by it finds the outcome in
// place.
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
    return done_ && verdict_ == PasswordVerdict::ACCEPTED;
}

bool PasswordCheck::notChecked() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_ && !turned_away_ && verdict_ == PasswordVerdict::NOT_CHECKED;
}

bool PasswordCheck::turnedAway() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return turned_away_;
}

void PasswordCheck::finish(PasswordVerdict verdict) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        verdict_ = verdict;
    }
    // Signalled after the lock is released, so the thread it wakes need not wait for mutex_ to
    // read the verdict.
    signal();
}

void PasswordCheck::turnAway() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // verdict_ keeps its initial REFUSED, so a dropped check reads as done and not accepted.
        done_ = true;
        turned_away_ = true;
    }
    signal();
}

void PasswordCheck::signal() {
    // An eventfd takes eight-byte writes that add to its counter. The class never reads the
    // counter back, which is why the descriptor stays readable.
    const std::uint64_t one = 1;
    if (::write(event_.get(), &one, sizeof one) != static_cast<ssize_t>(sizeof one))
        Log(Log::ERROR) << "A finished password check could not say so: " << std::strerror(errno);
}

/// A queued check; its password is wiped when it goes.
struct PasswordChecker::Job {
    Job(const ClientBlocks& client_blocks, const LoginStanding& network_standing,
        const std::string& login_text,
        const std::string& password_text, std::shared_ptr<PasswordCheck> handle)
        : blocks(client_blocks),
          network(blocks[2]),
          standing(network_standing),
          login(login_text),
          password(password_text),
          check(std::move(handle)) {}
    ~Job() { OPENSSL_cleanse(&password[0], password.size()); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // network is initialised from blocks[2], the narrowest block, so blocks must stay declared
    // before it.
    const ClientBlocks blocks;
    const std::string network;
    const LoginStanding standing;
    const std::string login;
    // Not const like its neighbours, because the destructor overwrites it.
    std::string password;
    const std::shared_ptr<PasswordCheck> check;
};

// thread_ is the last member declared, so the mutex, queue and counters exist before run starts
// using them.
PasswordChecker::PasswordChecker(Check check, std::size_t capacity)
    : check_(std::move(check)), capacity_(capacity), thread_(&PasswordChecker::run, this) {}

PasswordChecker::~PasswordChecker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its wait condition and
        // going to sleep.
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
    std::unique_ptr<Job> job(new Job(client_blocks(address), standing, login, password, check));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Tested before room is made, so a second login from a queued network cannot push out
        // another network's check.
        if (holds(job->network)) return nullptr;
        // The running check counts too: with capacity 8, one running and seven waiting are full.
        if (jobs_.size() + running_ >= capacity_) makeRoomFor(*job);
        // makeRoomFor may have turned no one away, so the size is tested again.
        if (stop_ || jobs_.size() + running_ >= capacity_) return nullptr;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return check;
}

std::array<int, 3> PasswordChecker::crowding(const ClientBlocks& blocks,
                                             const Job* newcomer) const {
    std::array<int, 3> counts = {0, 0, 0};
    auto count = [&](const Job& job) {
        for (std::size_t level = 0; level < counts.size(); ++level)
            if (job.blocks[level] == blocks[level]) ++counts[level];
    };
    for (const auto& job : jobs_) count(*job);
    if (newcomer) count(*newcomer);
    return counts;
}

bool PasswordChecker::servedBefore(const Job& a, const Job& b, const Job* newcomer) const {
    if (a.standing.trusted != b.standing.trusted) return a.standing.trusted;
    const std::array<int, 3> crowdA = crowding(a.blocks, newcomer);
    const std::array<int, 3> crowdB = crowding(b.blocks, newcomer);
    // Arrays compare from index 0, so the widest block decides first: {1, 1, 1} goes before {2, 1,
    // 1}, and {3, 1, 1} before {3, 2, 1}.
    if (crowdA != crowdB) return crowdA < crowdB;
    return comes_before(a.standing, b.standing);
}

bool PasswordChecker::holds(const std::string& network) const {
    if (running_ > 0 && runningNetwork_ == network) return true;
    for (const auto& job : jobs_)
        if (job->network == network) return true;
    return false;
}

void PasswordChecker::makeRoomFor(const Job& newcomer) {
    auto last = jobs_.end();
    // On a tie the later job becomes last, while takeNext keeps the earlier one as best; both
    // favour the job queued first.
    for (auto at = jobs_.begin(); at != jobs_.end(); ++at)
        if (last == jobs_.end() || !servedBefore(**at, **last, &newcomer)) last = at;
    if (last == jobs_.end() || !servedBefore(newcomer, **last, &newcomer)) return;
    (*last)->check->turnAway();
    jobs_.erase(last);
}

std::unique_ptr<PasswordChecker::Job> PasswordChecker::takeNext() {
    // Needs mutex_ held and a job waiting, as best is dereferenced at once; run makes sure of
    // both.
    auto best = jobs_.begin();
    for (auto at = jobs_.begin(); at != jobs_.end(); ++at)
        if (servedBefore(**at, **best, nullptr)) best = at;
    std::unique_ptr<Job> job = std::move(*best);
    jobs_.erase(best);
    return job;
}

void PasswordChecker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so a job queued while a check was running is
        // found although its notify woke no one.
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        std::unique_ptr<Job> job = takeNext();
        ++running_;
        runningNetwork_ = job->network;
        // The check runs unlocked so that submit does not wait for it; running_ and
        // runningNetwork_ keep its place taken meanwhile.
        lock.unlock();
        const PasswordVerdict verdict = check_(job->login, job->password);
        // The network's place is free before its page hears the verdict: a
        // login posted right after a refused one is checked, not turned away.
        lock.lock();
        --running_;
        runningNetwork_.clear();
        lock.unlock();
        job->check->finish(verdict);
        job.reset();
        lock.lock();
    }
}

namespace {

PasswordVerdict check_own_account(const std::string& login, const std::string& password) {
    try {
        // The tests stop at the first that fails, so checkPassword is reached only for a login
        // that is the current user.
        return verdict_of(!login.empty() && is_current_user(login.c_str()) &&
                          checkPassword(login.c_str(), password.c_str()));
    } catch (const error& failure) {
        Log(Log::ERROR) << failure.message();
        // The error must be caught here: an exception leaving the worker thread would end the
        // program.
        return PasswordVerdict::NOT_CHECKED;
    }
}

}  // namespace

std::unique_ptr<PasswordChecker> own_account_checker() {
    return std::unique_ptr<PasswordChecker>(new PasswordChecker(check_own_account));
}
