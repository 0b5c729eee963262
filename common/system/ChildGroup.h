#pragma once

#include <sys/types.h>

#include <chrono>

/// A child process that leads a process group of its own (ShellExec::spawn
/// makes it so), together with every process it started in that group.
///
/// "/bin/sh -c" does not exec the last command of a list or a pipeline, so
/// signalling the shell alone would leave "sleep 30" of "sleep 30; true"
/// running. Ending a command therefore signals the whole group: SIGTERM (and
/// SIGCONT, so that a stopped member acts on it), SIGKILL once a short grace
/// has passed, and the leader is reaped only when no member runs any more.
/// Until then the leader stays unreaped (a zombie at worst), so that its
/// process id, which is also the group's, cannot be taken by another process
/// while the group is still being signalled.
///
/// A command that ends by itself is reaped without signalling anybody: what
/// it left running in the background on purpose stays.
///
/// The owner of an unreaped child: the destructor ends the group and reaps
/// the leader, so no command outlives its handle. Not copied; one thread
/// uses it.
class ChildGroup {
  public:
    /// Time the members get between SIGTERM and SIGKILL.
    static const std::chrono::milliseconds kGrace;

    /// Takes over the child `leader` (-1: none).
    explicit ChildGroup(pid_t leader = -1);
    ~ChildGroup();
    ChildGroup(const ChildGroup&) = delete;
    ChildGroup& operator=(const ChildGroup&) = delete;

    /// Takes over the child `leader` when none is owned yet.
    void adopt(pid_t leader);

    pid_t pid() const { return pid_; }
    /// True while there is a leader that has not been reaped.
    bool owned() const { return pid_ > 0; }
    /// A descriptor that becomes readable when the leader ends, for poll();
    /// -1 when the kernel offers none (then ask state() from time to time).
    int handle() const { return handle_; }

    /// Whether the leader has ended; an ended leader is left unreaped. LOST
    /// (errno set, ECHILD) when the leader is no longer ours to wait for, as
    /// when the system reaped it with SIGCHLD ignored: nothing of it is owned
    /// any more then.
    enum State { RUNNING, ENDED, LOST };
    State state();

    /// Starts ending the whole group (SIGTERM and SIGCONT now); SIGKILL
    /// follows when the grace is over (killIfGraceOver(), reap()). Later
    /// calls do nothing.
    void stop();
    bool stopping() const { return stopping_; }
    /// Milliseconds until SIGKILL is due (0 when it is due now); -1 when no
    /// SIGKILL is pending (no stop, or sent already).
    int msUntilKill() const;
    /// Sends SIGKILL to the group when a stop's grace is over.
    void killIfGraceOver();

    /// Waits for the leader and returns true with its raw wait status. After
    /// stop() it first waits until no member of the group runs (SIGKILL when
    /// the grace is over). False with errno set when the leader was lost;
    /// either way the child is no longer owned.
    bool reap(int* status);

    /// stop() and reap(): ends a command whose result nobody waits for.
    bool terminate(int* status);

  private:
    void signalGroup(int signal) const;
    void endGroup();
    void release();

    pid_t pid_;
    int handle_;
    bool stopping_ = false;
    bool killed_ = false;
    std::chrono::steady_clock::time_point kill_due_;
};
