#include "installer/web/PortHolder.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

/// The state of a listening socket in /proc/net/tcp.
const char listening_state[] = "0A";

/// The inodes of the sockets that listen on port, from a /proc/net/tcp table.
void listening_inodes(const char* table, int port, std::set<std::string>& inodes) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
            timeout >> inode;
        const std::size_t colon = local.rfind(':');
        if (!fields || colon == std::string::npos || state != listening_state) continue;
        if (std::stol(local.substr(colon + 1), nullptr, 16) == port) inodes.insert(inode);
    }
}

/// The name of process pid ("comm"), or "".
std::string process_name(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

/// Whether one of the descriptors of process pid is one of the sockets.
bool holds_socket(const std::string& pid, const std::set<std::string>& inodes) {
    const std::string folder = "/proc/" + pid + "/fd";
    std::unique_ptr<DIR, int (*)(DIR*)> fds(::opendir(folder.c_str()), ::closedir);
    if (!fds) return false;
    char target[128];
    while (const dirent* entry = ::readdir(fds.get())) {
        const std::string path = folder + "/" + entry->d_name;
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        const std::string link(target, static_cast<std::size_t>(n));
        if (link.compare(0, 8, "socket:[") == 0 && link.back() == ']' &&
            inodes.count(link.substr(8, link.size() - 9)))
            return true;
    }
    return false;
}

bool is_number(const char* text) {
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

}  // namespace

std::string port_holder(int port) {
    try {
        std::set<std::string> inodes;
        listening_inodes("/proc/net/tcp", port, inodes);
        listening_inodes("/proc/net/tcp6", port, inodes);
        if (inodes.empty()) return std::string();
        std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
        while (const dirent* entry = processes ? ::readdir(processes.get()) : nullptr) {
            if (!is_number(entry->d_name) || !holds_socket(entry->d_name, inodes)) continue;
            return std::string("process ") + entry->d_name + " (" + process_name(entry->d_name) +
                   ")";
        }
        return "an unknown process";
    } catch (...) {
        return std::string();
    }
}
