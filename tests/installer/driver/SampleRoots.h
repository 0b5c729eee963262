#pragma once

// What the program's runs in throwaway roots share beyond ProgramInRoot: an
// AlmaLinux root, and the sample's build files with a POST action added.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/RpmRepoMaker.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

/// What an AlmaLinux 9 system has and this Debian root lacks: the release
/// package in the RPM database, the platform's Python and dnf's folder of
/// repositories; and the operating system the program sees: AlmaLinux 9.
inline void prepareAlmaRoot(const sandbox::ThrowawayRoot& root) {
    TempDir scratch;
    root.copyIn(
        sandbox::RpmRepoMaker::buildBaseSystemPackage(scratch.path(), {"redhat-release (= 9)"}),
        "/tmp/base.rpm");
    root.runChecked("rpm -i --justdb --nodeps /tmp/base.rpm");
    root.runChecked("mkdir -p /usr/libexec && ln -s /usr/bin/python3 /usr/libexec/platform-python");
    root.writeFile("/etc/dnf/dnf.conf", "[main]\nreposdir=/etc/yum.repos.d\n");
    root.writeFile("/root/.deckwrightrc",
                   "OVERRIDE_OS_VENDOR=AlmaLinux\nOVERRIDE_OS_VERSION=9.4\n");
}

/// Adds to the build file at path a critical action of sequence ("prep",
/// "post") that runs command, after the build's own.
inline void addAction(const std::string& path, const std::string& sequence,
                      const std::string& command) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string build = text.str();
    const std::size_t end = build.find("</bootstrapper>");
    if (end == std::string::npos) throw std::runtime_error("no bootstrapper in " + path);
    build.insert(end, "  <action sequence=\"" + sequence +
                          "\" stage=\"execute\" sequence-order=\"20\" "
                          "critical=\"true\" exec-cmd=\"" +
                          command + "\"/>\n  ");
    std::ofstream(path, std::ios::trunc) << build;
}

/// Adds to the build file at path a critical POST action that runs command.
inline void addPostAction(const std::string& path, const std::string& command) {
    addAction(path, "post", command);
}

/// The POST action of the tests that cut runs: records its start and its
/// end, and waits in between while /tmp/hold-post exists (saying so with
/// /tmp/at-post) until /tmp/go-on exists.
const char kHeldPostAction[] =
    "#!/bin/sh\n"
    "mkdir -p /var/lib/vexon; echo started >> /var/lib/vexon/post.log\n"
    "if [ -e /tmp/hold-post ]; then touch /tmp/at-post\n"
    "  while [ ! -e /tmp/go-on ]; do sleep 0.05; done; fi\n"
    "echo finished >> /var/lib/vexon/post.log\n";

/// The processes of the root (pids in the root) in `tree`, those they
/// started, those these started, and so on, as the root's /proc shows them.
inline std::set<pid_t> withDescendants(const sandbox::ThrowawayRoot& root, std::set<pid_t> tree) {
    std::multimap<pid_t, pid_t> children;
    std::error_code ignored;
    for (std::filesystem::directory_iterator it(root.hostPath("/proc"), ignored), end;
         !ignored && it != end; it.increment(ignored)) {
        const std::string name = it->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // "pid (command) state parent ...": the command may hold anything.
        const std::string stat = root.readFile("/proc/" + name + "/stat");
        const std::size_t command_end = stat.rfind(')');
        if (command_end == std::string::npos) continue;  // ended meanwhile
        std::istringstream fields(stat.substr(command_end + 1));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent) children.emplace(parent, std::stoi(name));
    }
    for (std::vector<pid_t> next(tree.begin(), tree.end()); !next.empty();) {
        const auto started = children.equal_range(next.back());
        next.pop_back();
        for (auto child = started.first; child != started.second; ++child)
            if (tree.insert(child->second).second) next.push_back(child->second);
    }
    return tree;
}

/// One process of the root, held open through its /proc folder so that a
/// signal reaches it and no later process that reuses its pid.
class RootProcess {
  public:
    RootProcess(const sandbox::ThrowawayRoot& root, pid_t pid)
        : folder_(::open(root.hostPath("/proc/" + std::to_string(pid)).c_str(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~RootProcess() {
        if (folder_ >= 0) ::close(folder_);
    }
    RootProcess(const RootProcess&) = delete;
    RootProcess& operator=(const RootProcess&) = delete;
    /// Sends `signal`; nothing when the process had ended before it was opened.
    void signal(int signal) const {
        if (folder_ >= 0) ::syscall(SYS_pidfd_send_signal, folder_, signal, nullptr, 0);
    }

  private:
    const int folder_;
};

/// SIGKILL of the run whose pid (in the root) the file `pid_file` holds and
/// of everything it started, at once: each process is stopped as it is
/// found, and the tree read again, until a reading finds no process that a
/// stopped one started meanwhile; then all are killed together, so that
/// none starts another or finishes its work in between. Each command in a
/// group of its own and dpkg in a session of its own are found all the same.
///
/// The test process reads the root's /proc itself: a shell walking the tree
/// with "ps" started some fifty processes for each cut.
inline void killWholeRun(const sandbox::ThrowawayRoot& root,
                         const std::string& pid_file = "/tmp/run.pid") {
    const std::string pid = root.readFile(pid_file);
    if (pid.empty() || pid.find_first_not_of("0123456789\n") != std::string::npos)
        throw std::runtime_error("no pid in " + pid_file + ": " + pid);
    std::map<pid_t, std::unique_ptr<RootProcess>> stopped;
    std::set<pid_t> tree = {std::stoi(pid)};
    for (std::size_t found = 0; tree.size() != found; tree = withDescendants(root, tree)) {
        found = tree.size();
        for (const pid_t process : tree) {
            if (stopped.count(process)) continue;
            stopped[process].reset(new RootProcess(root, process));
            stopped[process]->signal(SIGSTOP);
        }
    }
    for (const auto& process : stopped) process.second->signal(SIGKILL);
}

/// Waits until `reached()` holds, while the process of the root whose pid
/// (in the root) the file `pid_file` holds runs; an empty `pid_file` waits
/// for `reached()` alone. Whether `reached()` holds at the end. A process
/// that has ended (a zombie still counts as running, as for "kill -0") ends
/// the wait.
///
/// The test process looks through the root's folders every 20 ms, without
/// starting a process: a shell loop of "sleep" inside the root cost each
/// look a fork and an exec, more processor time than its wait, taken from
/// the run it waits for.
inline bool waitWhileRunning(const sandbox::ThrowawayRoot& root,
                             const std::function<bool()>& reached,
                             const std::string& pid_file = "/tmp/run.pid") {
    const auto pause = std::chrono::milliseconds(20);
    std::string pid;
    if (!pid_file.empty()) {
        while ((pid = root.readFile(pid_file)).find('\n') == std::string::npos)
            std::this_thread::sleep_for(pause);
        pid.erase(pid.find('\n'));
    }
    while (!reached()) {
        if (!pid.empty() && !root.exists("/proc/" + pid)) return reached();
        std::this_thread::sleep_for(pause);
    }
    return true;
}

/// waitWhileRunning() for a file of the root.
inline bool waitForFileWhileRunning(const sandbox::ThrowawayRoot& root, const std::string& file,
                                    const std::string& pid_file = "/tmp/run.pid") {
    return waitWhileRunning(root, [&root, &file] { return root.exists(file); }, pid_file);
}
