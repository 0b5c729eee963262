#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TextFiles.h"

/// The kernel's id of the calling thread, to watch it from another thread.
inline long current_thread_id() { return ::syscall(SYS_gettid); }

/// The scheduler state of a thread of this process ('R', 'S', 'D', ...), or
/// 0 when it has ended.
inline char thread_state(long tid) {
    const std::string stat = readFile("/proc/self/task/" + std::to_string(tid) + "/stat");
    const std::size_t close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

/// Waits until the thread sleeps in the kernel (blocked on a timer, a
/// futex, a pipe...). The event itself, not a time: a thread that never
/// blocks keeps the caller waiting until the test's own time-out.
inline void wait_until_thread_sleeps(long tid) {
    while (thread_state(tid) != 'S') std::this_thread::yield();
}

/// Times the calling thread went to sleep so far (voluntary context
/// switches), -1 when the kernel does not say.
inline long voluntary_switches() {
    std::istringstream status(readFile("/proc/thread-self/status"));
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 24, "voluntary_ctxt_switches:") == 0) return std::stol(line.substr(24));
    return -1;
}
