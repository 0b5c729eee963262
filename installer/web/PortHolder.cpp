// Who listens on a TCP port of this machine (process and user), read from /proc, for the
// message when the wizard's port is taken.
#include "installer/web/PortHolder.h"

#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace {

/// The state of a listening socket in /proc/net/tcp.
const char listening_state[] = "0A";

/// The sockets that listen on port, from a /proc/net/tcp table: inode and
/// the user id that owns it.
typedef std::map<std::string, std::string> Sockets;

void listening_inodes(const char* table, int port, Sockets& inodes) {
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
        if (std::stol(local.substr(colon + 1), nullptr, 16) == port) inodes[inode] = uid;
    }
}

/// The name of process pid ("comm"), or "".
std::string process_name(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

/// The socket of process pid that is one of the sockets ("" when none).
std::string held_socket(const std::string& pid, const Sockets& inodes) {
    const std::string folder = "/proc/" + pid + "/fd";
    std::unique_ptr<DIR, int (*)(DIR*)> fds(::opendir(folder.c_str()), ::closedir);
    if (!fds) return std::string();
    char target[128];
    while (const dirent* entry = ::readdir(fds.get())) {
        const std::string path = folder + "/" + entry->d_name;
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        const std::string link(target, static_cast<std::size_t>(n));
        if (link.compare(0, 8, "socket:[") != 0 || link.back() != ']') continue;
        const std::string inode = link.substr(8, link.size() - 9);
        if (inodes.count(inode)) return inode;
    }
    return std::string();
}

/// " of user <name>" for the user id text of a socket, or " of user <id>"
/// when the user database has no name for it.
std::string of_user(const std::string& uid_text) {
    const uid_t uid = static_cast<uid_t>(std::stoul(uid_text));
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return std::string(" of user ") + found->pw_name;
    return " of user " + uid_text;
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
        Sockets inodes;
        listening_inodes("/proc/net/tcp", port, inodes);
        listening_inodes("/proc/net/tcp6", port, inodes);
        if (inodes.empty()) return std::string();
        std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
        while (const dirent* entry = processes ? ::readdir(processes.get()) : nullptr) {
            if (!is_number(entry->d_name)) continue;
            const std::string inode = held_socket(entry->d_name, inodes);
            if (inode.empty()) continue;
            return std::string("process ") + entry->d_name + " (" + process_name(entry->d_name) +
                   ")" + of_user(inodes[inode]);
        }
        // The socket's owner is known even when its process cannot be seen.
        return "an unknown process" + of_user(inodes.begin()->second);
    } catch (...) {
        return std::string();
    }
}
