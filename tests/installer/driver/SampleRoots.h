#pragma once

// What the program's runs in throwaway roots share beyond ProgramInRoot: an
// AlmaLinux root, and the sample's build files with a POST action added.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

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

/// Adds to the build file at path a critical POST action that runs command.
inline void addPostAction(const std::string& path, const std::string& command) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string build = text.str();
    const std::size_t end = build.find("</bootstrapper>");
    if (end == std::string::npos) throw std::runtime_error("no bootstrapper in " + path);
    build.insert(end,
                 "  <action sequence=\"post\" stage=\"execute\" sequence-order=\"20\" "
                 "critical=\"true\" exec-cmd=\"" +
                     command + "\"/>\n  ");
    std::ofstream(path, std::ios::trunc) << build;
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

/// SIGKILL of the run whose pid /tmp/run.pid holds and of everything it
/// started at once, each command in a group of its own and dpkg in a
/// session of its own: all stopped first, so that none starts another
/// meanwhile.
const char kKillWholeRun[] =
    "all=$(cat /tmp/run.pid); for pass in 1 2 3; do kill -STOP $all 2>/dev/null; "
    "new=$all; while [ -n \"$new\" ]; do next=''; for p in $new; do "
    "next=\"$next $(ps -o pid= --ppid $p)\"; done; new=$(echo $next); "
    "all=\"$all $new\"; done; all=$(echo $all | tr ' ' '\\n' | sort -u); done; "
    "kill -9 $all 2>/dev/null; true";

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
