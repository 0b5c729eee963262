#pragma once

#include <string>
#include <utility>

/// Where an installer run stands, and the program's cancellation.
///
/// Progress is an empty handle; construct it where needed (`Progress().step(...)`)
/// or call the operations on the class. The stage, the steps and the outcome
/// go to the shared status block (ProgressShm) that a second run of the
/// program reads; reporting progress never stops the run, so those operations
/// log their failures instead of throwing.
///
/// Cancellation: the handler of SIGINT, SIGTERM and SIGHUP (and the web
/// backend, without a signal) records a stop with request_stop(). Code that
/// waits polls take_stop_request() and abandons its wait; long-running code
/// calls interruption_point(), which throws Interrupted once per request.
/// SIGINT and SIGTERM are honoured at any time; SIGHUP and a stop without a
/// signal only while the current operation is marked safe to cancel (see
/// set_cancel_unsafe()); no stop at all while a StopsHeld guard lives.
///
/// Threads and signals: the stop state, the signal number and the cancel-safe
/// flag are lock-free atomics, so request_stop() is safe in a signal handler
/// and against the threads that poll.
class Progress {
  public:
    /// The exception of an interrupted run. Not an `error`: it passes through
    /// every handler unchanged and ends the program with exit status 2.
    class Interrupted {
      public:
        explicit Interrupted(int signal, std::string what_left = "")
            : signal_number(signal), left(std::move(what_left)) {}
        /// The text of "user_canceled".
        std::string message() const;
        int signal_number;  ///< 0 when the stop came without a signal
        /// What the stop left on the system, in the operator's words, as
        /// stop_leaves() said when it was honoured; empty when unknown.
        std::string left;
    };

    /// Stop states, as request_stop() returns them.
    enum { STOP_NONE = 0, STOP_REQUESTED = 1, STOP_ACKNOWLEDGED = 2, STOP_INTERRUPTED = 3 };

    /// From here on the status block keeps the outcome of the last change
    /// (an installation, upgrade, update, addition or removal) until this
    /// run begins one (begin_change()): until then stage, step, fail and
    /// finish write nothing, so a listing or a wizard left before its
    /// installation leaves the status as it was. The program's working
    /// modes call it at their start; without it every call writes.
    static void keep_outcome_until_change();
    /// The run's change begins: the status block tells its outcome.
    static void begin_change();

    /// Starts stage 0..4 with step 0 of step_n; clears the step texts and
    /// the finished and failed marks. Never throws.
    static void stage(int stage, int step_n);
    /// One more step of the current stage, with its id and text. Never throws.
    static void step(const std::string& step_id, const std::string& title);
    /// The run ended in failure with this text. Never throws.
    static void fail(const std::string& text);
    /// The run ended well (the last failure text stays). Never throws.
    static void finish();

    /// Returns when no stop is to be honoured now. Otherwise logs the
    /// interruption, marks the run failed with "user_canceled" (unless an
    /// OutcomeKept guard lives) and throws Interrupted; afterwards it returns
    /// again until a new request.
    static void interruption_point();
    /// Logs that the program stops for the recorded request (with the
    /// signal's number when one brought it), as interruption_point() does
    /// when it throws: for a thread that leaves the stop to another to
    /// carry out.
    static void say_stopping();
    /// Marks the run failed with "user_canceled" again, for the end of a run
    /// that Interrupted ended, unless the interruption point that threw kept
    /// the outcome (OutcomeKept). Never throws.
    static void fail_interrupted();
    /// What a stop honoured from now on leaves on the system, in the
    /// operator's words (such as "No package was changed."): the end of the
    /// run says it before the stop's message, and the status block's
    /// failure text after it. Empty: nothing is said. Set by the installation
    /// as it goes; never throws.
    static void set_stop_leaves(const std::string& text);
    static std::string stop_leaves();
    /// The status block's text of an interruption that left this:
    /// the text of "user_canceled", then the line of what it left.
    static std::string interrupted_text(const std::string& left);

    /// Records a stop request; returns the previous stop state. A request
    /// that arrives while an interruption is being unwound changes nothing.
    /// Async-signal-safe.
    static int request_stop(int signal);
    /// True, once per request, when a stop was requested and may be honoured
    /// now; the caller then ends its wait and reaches an interruption point.
    static bool take_stop_request();
    /// Whether a recorded stop may be honoured now.
    static bool stop_allowed_now();
    /// True once an interruption point has thrown for the current request.
    static bool was_interrupted();
    /// True while a stop is recorded that no interruption point has
    /// honoured yet (held, or not allowed now).
    static bool stop_requested();

    /// Marks the current operation unsafe to cancel by SIGHUP or a stop
    /// without a signal; nesting is an internal error.
    static void set_cancel_unsafe();
    static void set_cancel_safe();

    /// Whether the current operation may be cancelled by SIGHUP or a stop
    /// without a signal.
    static bool is_cancel_safe();

    /// Whether a StopsHeld guard is alive.
    static bool stops_held();
    /// When a stop is pending while a StopsHeld guard holds it, says so
    /// once per request: the text of "stop_held" on the console and in the
    /// log, and as the current step of the status block. Waits that a
    /// signal interrupts call it, and so do interruption_point() and
    /// take_stop_request(). Never throws; not for a signal handler.
    static void announce_held_stop();

    /// Holds every stop, SIGINT and SIGTERM too, for its scope: once the
    /// package step has begun, what must follow it (the post-installation
    /// actions, the failure flag removed) runs to its end, or the system is
    /// left installed but not configured with no run to finish it. A stop
    /// recorded meanwhile stays pending (announce_held_stop() says so) and
    /// is honoured at the first interruption point after the outermost
    /// guard has gone, which records in the log and as the status block's
    /// step that it was held ("stop_was_held"). Guards nest.
    /// (SIGKILL cannot be held: the failure flag tells the next run.)
    class StopsHeld {
      public:
        StopsHeld();
        ~StopsHeld();
        StopsHeld(const StopsHeld&) = delete;
        StopsHeld& operator=(const StopsHeld&) = delete;
    };

    /// For its scope, the run has begun no work whose outcome the status
    /// block tells (a wizard that has not started an installation): an
    /// interruption ends the run and leaves the block's outcome as the last
    /// run left it. Guards nest.
    class OutcomeKept {
      public:
        OutcomeKept();
        ~OutcomeKept();
        OutcomeKept(const OutcomeKept&) = delete;
        OutcomeKept& operator=(const OutcomeKept&) = delete;
    };

    /// Makes the current operation safe to cancel for its scope, inside an
    /// operation that is not: a step that changes nothing a stop cannot
    /// take back (the download of the package files) or whose end is a
    /// sound place to stop (the bootstrapper's packages, before the
    /// product's). The mark comes back as it was at the end.
    class SafeToCancel {
      public:
        SafeToCancel();
        ~SafeToCancel();
        SafeToCancel(const SafeToCancel&) = delete;
        SafeToCancel& operator=(const SafeToCancel&) = delete;

      private:
        bool marked_;
    };

    /// Holds the current operation unsafe to cancel for its scope. Guards
    /// nest: an inner one (the package step inside the whole installation
    /// run) leaves the mark to the outermost, which alone takes it back.
    class UnsafeToCancel {
      public:
        UnsafeToCancel() : marked_(Progress::is_cancel_safe()) {
            if (marked_) Progress::set_cancel_unsafe();
        }
        ~UnsafeToCancel() {
            if (marked_) Progress::set_cancel_safe();
        }
        UnsafeToCancel(const UnsafeToCancel&) = delete;
        UnsafeToCancel& operator=(const UnsafeToCancel&) = delete;

      private:
        bool marked_;
    };
};

/// Progress::step, and the text as a log entry of level 0 so that the
/// console shows it.
void showProgressStep(const std::string& step_id, const std::string& text);
