// A child that leads a process group of its own, stopped as a whole: SIGTERM, then SIGKILL
// after a grace, and reaped.
#include "common/system/ChildGroup.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "common/base/Log.h"

const std::chrono::milliseconds ChildGroup::kGrace(2000);

namespace {

typedef std::chrono::steady_clock Clock;

/// After SIGKILL the members are looked at again this often (a process
/// killed while it sleeps uninterruptibly ends only when it wakes).
const int kAfterKillRecheckMs = 100;
/// How long reap() waits for killed members before it gives up on them.
const std::chrono::seconds kAfterKillLimit(10);
/// Members watched at once through process handles; the rest are seen at
/// the next look.
const std::size_t kWatchedAtOnce = 64;

/// A handle that becomes readable when the process ends; -1 when the
/// kernel has none (or the process is gone: errno ESRCH).
int openProcessHandle(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

/// State and process group of a process from /proc/<pid>/stat; false when
/// it is gone. The name in parentheses may hold blanks and parentheses, so
/// the fields are read after the last ')'.
bool readStat(long pid, char* state, long* group) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[1024];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return false;
    text[n] = '\0';
    const char* end = std::strrchr(text, ')');
    long parent = 0;
    return end && std::sscanf(end + 1, " %c %ld %ld", state, &parent, group) == 3;
}

/// The processes of group `group` that have not ended; zombies are dead
/// already (only their parent's wait is missing) and do not count.
std::vector<pid_t> runningMembers(pid_t group) {
    std::vector<pid_t> members;
    std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
    if (!proc) return members;
    while (const struct dirent* entry = ::readdir(proc.get())) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        char state = 0;
        long member_of = 0;
        if (readStat(pid, &state, &member_of) && member_of == group && state != 'Z' && state != 'X')
            members.push_back(static_cast<pid_t>(pid));
    }
    return members;
}

/// Returns when one of the processes has ended or after timeout_ms.
void waitForAnEnd(const std::vector<pid_t>& processes, int timeout_ms) {
    std::vector<struct pollfd> handles;
    bool gone = false;
    for (std::size_t i = 0; i < processes.size() && i < kWatchedAtOnce && !gone; ++i) {
        const int fd = openProcessHandle(processes[i]);
        if (fd >= 0)
            handles.push_back({fd, POLLIN, 0});
        else
            gone = errno == ESRCH;
    }
    if (!gone && handles.empty()) {
        // No process handles on this kernel: look again a little later.
        ::usleep(static_cast<useconds_t>(std::min(timeout_ms, 10)) * 1000);
    } else if (!gone) {
        while (::poll(handles.data(), handles.size(), timeout_ms) < 0 && errno == EINTR) {
        }
    }
    for (const struct pollfd& h : handles) ::close(h.fd);
}

}  // namespace

ChildGroup::ChildGroup(pid_t leader) : pid_(-1), handle_(-1) { adopt(leader); }

void ChildGroup::adopt(pid_t leader) {
    if (owned() || leader <= 0) return;
    pid_ = leader;
    handle_ = openProcessHandle(leader);
}

ChildGroup::~ChildGroup() {
    if (owned()) {
        try {
            int status;
            terminate(&status);
        } catch (...) {
            // A destructor reports nothing; the group has been signalled.
        }
    }
    release();
}

void ChildGroup::release() {
    pid_ = -1;
    if (handle_ >= 0) ::close(handle_);
    handle_ = -1;
}

ChildGroup::State ChildGroup::state() {
    if (!owned()) {
        errno = ECHILD;
        return LOST;
    }
    siginfo_t info;
    std::memset(&info, 0, sizeof info);
    int r;
    do r = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    while (r < 0 && errno == EINTR);
    if (r < 0) {
        const int saved = errno;
        release();
        errno = saved;
        return LOST;
    }
    return info.si_pid == pid_ ? ENDED : RUNNING;
}

/// Only while the leader is unreaped: its id cannot name another group then.
void ChildGroup::signalGroup(int signal) const {
    if (owned()) ::kill(-pid_, signal);
}

void ChildGroup::stop() {
    if (stopping_ || !owned()) return;
    stopping_ = true;
    kill_due_ = Clock::now() + kGrace;
    Log(Log::DEBUG) << "DEBUG: ending process group " << pid_;
    signalGroup(SIGTERM);
    signalGroup(SIGCONT);
}

int ChildGroup::msUntilKill() const {
    if (!stopping_ || killed_) return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(kill_due_ - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) + 1 : 0;
}

void ChildGroup::killIfGraceOver() {
    if (!stopping_ || killed_ || Clock::now() < kill_due_) return;
    Log(Log::DEBUG) << "DEBUG: process group " << pid_ << " still runs after " << kGrace.count()
                    << " ms: SIGKILL";
    signalGroup(SIGKILL);
    killed_ = true;
}

/// Waits until no member of the group runs, the leader included; SIGKILL
/// once the grace is over, and again at every look in case a member forked.
void ChildGroup::endGroup() {
    for (;;) {
        const std::vector<pid_t> running = runningMembers(pid_);
        if (running.empty()) return;
        killIfGraceOver();
        if (killed_) {
            if (Clock::now() >= kill_due_ + kAfterKillLimit) {
                Log(Log::WARNING) << "Warning: " << running.size() << " process(es) of group "
                                  << pid_ << " still run after SIGKILL";
                return;
            }
            signalGroup(SIGKILL);
        }
        waitForAnEnd(running, killed_ ? kAfterKillRecheckMs : msUntilKill());
    }
}

bool ChildGroup::reap(int* status) {
    if (!owned()) {
        errno = ECHILD;
        return false;
    }
    if (stopping_) endGroup();
    pid_t r;
    do r = ::waitpid(pid_, status, 0);
    while (r < 0 && errno == EINTR);
    const int saved = errno;
    const pid_t leader = pid_;
    release();
    errno = saved;
    return r == leader;
}

bool ChildGroup::terminate(int* status) {
    stop();
    return reap(status);
}
