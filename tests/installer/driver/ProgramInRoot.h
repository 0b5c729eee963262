#pragma once

// The program run as a process inside a throwaway root: its own /tmp (the
// instance lock), /var/log (the log), /root (rc file, options.ini) and
// package databases, with the test's IPC namespace (the status block).

#include <sched.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/sandbox/ThrowawayRoot.h"

/// What one run of the program gave.
struct ProgramOutcome {
    int exitCode = -1;
    std::string out;  ///< standard output
    std::string err;  ///< standard error
};

class ProgramInRoot {
  public:
    /// The program's path; the root sees the machine's files.
    static std::string program() { return DECKWRIGHT_PROGRAM; }

    /// Moves the test process into an IPC namespace of its own (once), so
    /// that the program's shared status block is never the machine's. Call
    /// before the root is made: the root's processes inherit it.
    static void privateIpc() {
        static const bool done = ::unshare(CLONE_NEWIPC) == 0;
        if (!done) throw std::runtime_error("unshare(CLONE_NEWIPC) failed; the tests run as root");
    }

    explicit ProgramInRoot(const sandbox::ThrowawayRoot& root) : root_(root) {}

    /// Runs "<prefix> deckwright <arguments>" (a shell line) inside the root.
    ProgramOutcome run(const std::string& arguments, const std::string& prefix = "") const {
        const sandbox::CommandResult result =
            root_.run("cd / && " + prefix + " " + program() + " " + arguments + " 2>/tmp/dw.err");
        ProgramOutcome outcome;
        outcome.exitCode = result.exitCode();
        outcome.out = result.output;
        outcome.err = root_.readFile("/tmp/dw.err");
        return outcome;
    }

    /// The program's log file of the root.
    std::string log() const { return root_.readFile("/var/log/vexon/install/deckwright3.log"); }

  private:
    const sandbox::ThrowawayRoot& root_;
};
