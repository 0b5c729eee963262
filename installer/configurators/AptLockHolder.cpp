// Who holds a lock file as apt-get locks it (a write lock over the whole file): the process
// id and command name that a run waiting for dpkg's or apt's lock names.
#include "installer/configurators/AptLockHolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

std::string aptLockHolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::string();
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_GETLK, &probe) == 0;
    ::close(fd);
    if (!asked || probe.l_type == F_UNLCK || probe.l_pid <= 0) return std::string();
    std::string name;
    std::ifstream comm("/proc/" + std::to_string(probe.l_pid) + "/comm");
    std::getline(comm, name);
    return std::to_string(probe.l_pid) + (name.empty() ? "" : " (" + name + ")");
}
