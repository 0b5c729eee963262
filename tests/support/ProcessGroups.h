#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TextFiles.h"

/// Commands whose shell does not exec the last program: signalling only the
/// shell leaves "sleep 30" running. The last one ignores SIGTERM, so only
/// SIGKILL ends it.
inline const std::vector<std::string>& commands_outliving_their_shell() {
    static const std::vector<std::string> commands = {
        "sleep 30; true",
        "sleep 30 | cat",
        "ls / >/dev/null; sleep 30",  // a program, then a long one
        "trap '' TERM; sleep 30 | cat; true",
    };
    return commands;
}

/// `command`, after the shell has written its process group (from /proc)
/// into `file`, whole.
inline std::string reporting_group(const std::string& file, const std::string& command) {
    return "cut -d' ' -f5 /proc/$$/stat > " + file + ".tmp && mv " + file + ".tmp " + file + "; " +
           command;
}

/// The text of /proc/<pid>/stat; empty when the process is gone (a process
/// that ends while it is read fails the read, which a stream would throw).
inline std::string process_stat(const std::string& pid) {
    const int fd = ::open(("/proc/" + pid + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string();
    char text[1024];
    const ssize_t n = ::read(fd, text, sizeof text);
    ::close(fd);
    return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

/// The processes of process group `group` that still run, as "<pid> <name>
/// <state>", read from /proc. A zombie has ended (only its parent's wait is
/// missing) and is not listed.
inline std::vector<std::string> running_in_group(long group) {
    std::vector<std::string> members;
    DIR* proc = ::opendir("/proc");
    if (!proc) return members;
    while (const struct dirent* entry = ::readdir(proc)) {
        const std::string pid = entry->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = process_stat(pid);
        const std::size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 1));
        std::string state;
        long parent = 0, member_of = 0;
        if (fields >> state >> parent >> member_of && member_of == group && state != "Z" &&
            state != "X")
            members.push_back(pid + " " + stat.substr(open + 1, close - open - 1) + " " + state);
    }
    ::closedir(proc);
    return members;
}

/// Waits (at most `limit`) until a command started with reporting_group()
/// has written its group into `file` and a "sleep" of that group runs.
/// Returns the group, or -1 when that did not happen in time.
inline long wait_for_sleeping_group(const std::string& file,
                                    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    long group = -1;
    while (std::chrono::steady_clock::now() < end) {
        if (group < 0 && ::access(file.c_str(), F_OK) == 0)
            group = std::atol(readFile(file).c_str());
        if (group > 0)
            for (const std::string& member : running_in_group(group))
                if (member.find(" sleep ") != std::string::npos) return group;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}
