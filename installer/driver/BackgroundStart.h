#pragma once

#include "common/base/FileDescriptor.h"

/// An installation that goes on in the background (XML output without
/// "no-daemon"): the program detaches, and the caller learns
/// "Installation started" only once the detached process holds the
/// instance lock, so that a second installer that wins the race between the
/// check and the lock is an error (exit status 1), never a start that
/// silently does nothing.
class BackgroundStart {
  public:
    /// Forks. The parent waits for the child's word and never returns: it
    /// writes the success report and throws SystemExit with 0 when the child
    /// confirmed, and an error report with SystemExit 1 when the child ended
    /// or gave up first. The child returns in a session of its own, working
    /// in "/", its standard streams on /dev/null.
    void detach();

    /// In the detached child, once it holds the lock: tells the parent. Does
    /// nothing when detach() was not called or confirm() already was.
    void confirm();

  private:
    FileDescriptor confirmation_;  ///< the child's end of the pipe
};
