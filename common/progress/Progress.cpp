// Where an installer run stands, and the program's cancellation: stages, steps, the stop
// state and the interruption points.
#include "common/progress/Progress.h"

#include <atomic>
#include <csignal>
#include <exception>
#include <mutex>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/ProgressShm.h"

namespace {

// Moves from STOP_NONE to STOP_REQUESTED in request_stop(), perhaps to STOP_ACKNOWLEDGED in
// take_stop_request(), and to STOP_INTERRUPTED when interruption_point() throws. A new request may
// then start the round again.
std::atomic<int> stop_state{Progress::STOP_NONE};
// The signal of the latest stop request; 0 stands for a stop that came without one.
std::atomic<int> stop_signal{0};
// False inside a section that a SIGHUP or a stop without a signal must not break; other signals
// pass it (stop_allowed_now).
std::atomic<bool> cancel_safe{true};
// A count rather than a flag, so that StopsHeld guards can nest and only the end of the last one
// lets stops through.
std::atomic<int> stops_held_count{0};
/// The pending stop was announced as held.
std::atomic<bool> held_stop_announced{false};
std::atomic<int> outcome_kept_count{0};
/// The last interruption left the status block's outcome alone.
std::atomic<bool> interruption_kept{false};

/// The status block keeps the last change's outcome until the run's own
/// change begins (Progress::keep_outcome_until_change).
std::atomic<bool> outcome_held{false};

/// Whether this run may write the status block now.
bool writesStatus() { return !outcome_held.load(); }

/// What a stop honoured now leaves (Progress::set_stop_leaves).
std::mutex stop_leaves_mutex;
// Guarded by stop_leaves_mutex, so unlike the atomics above it must not be touched from a signal
// handler.
std::string stop_leaves_text;

// An acknowledged stop still counts as pending, since nothing has been thrown for it yet; an
// interrupted one does not.
bool stopPending() {
    const int state = stop_state.load();
    return state == Progress::STOP_REQUESTED || state == Progress::STOP_ACKNOWLEDGED;
}

// An atomic built on a lock could deadlock when the handler interrupts the very thread that holds
// that lock.
static_assert(std::atomic<int>::is_always_lock_free,
              "the signal handler needs a lock-free stop state");
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

struct StageInfo {
    const char* id;
    const char* title_key;
};

const StageInfo kStages[] = {
    {"init", "progress_stage_init"},     {"prep", "progress_stage_prep"},
    {"resolv", "progress_stage_resolv"}, {"download", "progress_stage_download"},
    {"inst", "install_start"},
};

// The highest stage number, not the length of kStages: the stages run from 0 to 4, so "inst" shows
// as 4/4.
const int kStageCount = 4;

}  // namespace

std::string Progress::Interrupted::message() const { return Messages().get("user_canceled"); }

void Progress::keep_outcome_until_change() { outcome_held.store(true); }

void Progress::begin_change() {
    if (outcome_held.exchange(false)) Log(Log::DEBUG) << "DEBUG: the status tells this run's change";
}

// Starts a stage with its step count back at 0. A number outside 0..kStageCount raises the
// internal error, which the catch below turns into a log line, so a bad stage does not end the
// run.
void Progress::stage(int stage, int step_n) {
    if (!writesStatus()) return;
    try {
        if (stage < 0 || stage > kStageCount) THROW_INTERNAL_ERROR("common/progress/Progress");
        // Fetched before the block is opened, so a failure here leaves the status as it was.
        const std::string title = Messages().get(kStages[stage].title_key);
        ProgressShm shm;
        ProgressShmBlock* b = shm.block();
        b->stage = stage;
        b->stage_n = kStageCount;
        b->finished = 0;
        b->failed = 0;
        b->step = 0;
        b->step_n = static_cast<std::uint32_t>(step_n);
        b->step_id[0] = '\0';
        b->step_title[0] = '\0';
        copy_field(b->stage_id, sizeof b->stage_id, kStages[stage].id);
        copy_field(b->stage_title, sizeof b->stage_title, title);
        Log(Log::DEBUG) << "Progress::stage: --- " << static_cast<unsigned>(stage) << "/"
                        << static_cast<unsigned>(kStageCount) << " ("
                        << static_cast<unsigned>(step_n) << " steps) " << b->stage_title;
    } catch (...) {
        Log(Log::INFO) << "Progress::stage() was interrupted by exception";
    }
}

void Progress::step(const std::string& step_id, const std::string& title) {
    if (!writesStatus()) return;
    try {
        ProgressShm shm;
        ProgressShmBlock* b = shm.block();
        b->step += 1;
        // More steps than announced raise the total too: the fourth step of a stage announced with
        // 3 shows as 4/4, not 4/3.
        if (b->step_n < b->step) b->step_n = b->step;
        copy_field(b->step_id, sizeof b->step_id, step_id);
        copy_field(b->step_title, sizeof b->step_title, title);
        Log(Log::DEBUG) << "Progress::step: " << b->step << "/" << b->step_n << " " << title;
    } catch (...) {
        Log(Log::INFO) << "Progress::step() was interrupted by exception";
    }
}

// Swallows its own failures, because interruption_point() calls it just before throwing
// Interrupted, and another exception would take that one's place.
void Progress::fail(const std::string& text) {
    if (!writesStatus()) return;
    try {
        ProgressShm shm;
        ProgressShmBlock* b = shm.block();
        b->finished = 1;
        b->failed = 1;
        copy_field(b->error, sizeof b->error, text);
    } catch (...) {
        Log(Log::INFO) << "Progress::fail() was interrupted by exception";
    }
}

void Progress::finish() {
    if (!writesStatus()) return;
    try {
        ProgressShm shm;
        ProgressShmBlock* b = shm.block();
        b->finished = 1;
        b->failed = 0;
    } catch (...) {
        Log(Log::INFO) << "Progress::finish() was interrupted by exception";
    }
}

// The order decides: a StopsHeld guard blocks every stop, then a signal other than SIGHUP passes
// even an unsafe section, and only SIGHUP or a stop without a signal depends on cancel_safe.
bool Progress::stop_allowed_now() {
    if (stops_held_count.load() > 0) return false;
    const int signal = stop_signal.load();
    if (signal != 0 && signal != SIGHUP) return true;
    return cancel_safe.load();
}

// Returns the state found before the request. When a stop is already pending only the signal is
// replaced, which can matter: a SIGINT after a SIGHUP lets the stop through in an unsafe section.
int Progress::request_stop(int signal) {
    int previous = stop_state.load();
    for (;;) {
        if (previous == STOP_REQUESTED || previous == STOP_ACKNOWLEDGED) break;
        // A second signal while the interruption unwinds must not re-arm it.
        if (previous == STOP_INTERRUPTED && std::uncaught_exceptions() != 0) return previous;
        // On failure previous is loaded with the current state, so the tests above run again on
        // what another thread has set.
        if (stop_state.compare_exchange_weak(previous, STOP_REQUESTED)) break;
    }
    stop_signal.exchange(signal);
    return previous;
}

// Returns true to one caller per request. The stop stays pending afterwards, and the next
// interruption_point() that allows it still throws.
bool Progress::take_stop_request() {
    announce_held_stop();
    if (stop_state.load() != STOP_REQUESTED || !stop_allowed_now()) return false;
    int expected = STOP_REQUESTED;
    return stop_state.compare_exchange_strong(expected, STOP_ACKNOWLEDGED);
}

bool Progress::was_interrupted() { return stop_state.load() == STOP_INTERRUPTED; }

bool Progress::stop_requested() { return stopPending(); }

void Progress::interruption_point() {
    announce_held_stop();
    int state = stop_state.load();
    if ((state != STOP_REQUESTED && state != STOP_ACKNOWLEDGED) || !stop_allowed_now()) return;
    // Only the thread that carries the stop out throws.
    if (!stop_state.compare_exchange_strong(state, STOP_INTERRUPTED)) return;
    say_stopping();
    // Lets a later stop that is held be announced anew.
    held_stop_announced.store(false);
    const bool kept = outcome_kept_count.load() > 0;
    // Remembered for fail_interrupted(), which may run when unwinding has already destroyed the
    // OutcomeKept guards and their count is 0 again.
    interruption_kept.store(kept);
    // A run that has begun no change (OutcomeKept) has nothing to tell of
    // what the stop left: an earlier installation's line does not apply.
    const std::string left = kept ? std::string() : stop_leaves();
    if (!kept) fail(interrupted_text(left));
    throw Interrupted(stop_signal.load(), left);
}

void Progress::say_stopping() {
    const int signal = stop_signal.load();
    Log entry(Log::INFO);
    entry << Messages().get("Deckwright");
    if (signal != 0)
        entry << " process has received termination signal and will stop working (signal "
                 "number "
              << signal << ").";
    else
        entry << " process has received termination signal and will stop working.";
}

// Reads the stop_leaves text again, so a text set since the throw gets into the status block.
void Progress::fail_interrupted() {
    if (!interruption_kept.load()) fail(interrupted_text(stop_leaves()));
}

void Progress::set_stop_leaves(const std::string& text) {
    const std::lock_guard<std::mutex> lock(stop_leaves_mutex);
    stop_leaves_text = text;
}

std::string Progress::stop_leaves() {
    const std::lock_guard<std::mutex> lock(stop_leaves_mutex);
    return stop_leaves_text;
}

std::string Progress::interrupted_text(const std::string& left) {
    const std::string& canceled = Messages().get("user_canceled");
    return left.empty() ? canceled : canceled + "\n" + left;
}

// Sections do not nest: a second call without set_cancel_safe() between them raises the internal
// error. set_cancel_safe() itself may be repeated.
void Progress::set_cancel_unsafe() {
    bool expected = true;
    if (!cancel_safe.compare_exchange_strong(expected, false))
        THROW_INTERNAL_ERROR("common/progress/Progress");
    Log(Log::DEBUG) << "DEBUG: Mark cancel/stop operation as unsafe";
}

bool Progress::is_cancel_safe() { return cancel_safe.load(); }

void Progress::set_cancel_safe() {
    cancel_safe.store(true);
    Log(Log::DEBUG) << "DEBUG: Mark cancel/stop operation as safe";
}

bool Progress::stops_held() { return stops_held_count.load() > 0; }

void Progress::announce_held_stop() {
    // The exchange comes last, so the flag is set only when a pending stop is really held, and the
    // announcement is made once for it.
    if (stops_held_count.load() == 0 || !stopPending() || held_stop_announced.exchange(true))
        return;
    try {
        showProgressStep("stop_held", Messages().get("stop_held"));
    } catch (...) {
        Log(Log::INFO) << "Progress::announce_held_stop() was interrupted by exception";
    }
}

Progress::StopsHeld::StopsHeld() {
    if (stops_held_count.fetch_add(1) == 0)
        Log(Log::DEBUG) << "DEBUG: Stops are held until the installation has finished";
}

Progress::StopsHeld::~StopsHeld() {
    // fetch_sub returns the count before the subtraction, so 1 means that the last guard is going.
    // Nothing is thrown from here: the stop is carried out at the next interruption_point().
    if (stops_held_count.fetch_sub(1) == 1) {
        Log(Log::DEBUG) << "DEBUG: Stops are honoured again";
        if (stopPending()) {
            Log(Log::INFO) << "A stop came while the installation had to finish: it is honoured now";
            try {
                const std::string& held = Messages().get("stop_was_held");
                Log(Log::WARNING) << held;
                step("stop_was_held", held);
            } catch (...) {
                Log(Log::INFO) << "Progress::StopsHeld was interrupted by exception";
            }
        }
    }
}

// Acts only when it finds the mark unsafe. A guard nested in another sees it safe already, leaves
// marked_ false and changes nothing at its end, so the outer guard alone restores the unsafe mark.
Progress::SafeToCancel::SafeToCancel() : marked_(!cancel_safe.load()) {
    if (marked_) set_cancel_safe();
}

Progress::SafeToCancel::~SafeToCancel() {
    if (!marked_) return;
    // Not set_cancel_unsafe(): an inner guard has given the mark back, and
    // a destructor throws nothing.
    cancel_safe.store(false);
    Log(Log::DEBUG) << "DEBUG: Mark cancel/stop operation as unsafe";
}

// Works only while alive at the moment interruption_point() throws, as the count is read there.
Progress::OutcomeKept::OutcomeKept() { outcome_kept_count.fetch_add(1); }

Progress::OutcomeKept::~OutcomeKept() { outcome_kept_count.fetch_sub(1); }

void showProgressStep(const std::string& step_id, const std::string& text) {
    Progress::step(step_id, text);
    // Logged even when step() wrote nothing because the status block still keeps the last outcome.
    Log(Log::OPERATOR) << text;
}
