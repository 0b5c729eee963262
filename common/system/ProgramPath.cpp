// Where a command name leads on PATH, found as the shell's "command -v" would, without a
// shell.
#include "common/system/ProgramPath.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

/// What the shell searches when PATH is not set.
const char kDefaultPath[] = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";

bool isExecutableFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

}  // namespace

std::string find_program(const std::string& name, const std::string& root) {
    if (name.empty() || name.find('/') != std::string::npos) return std::string();
    const char* variable = std::getenv("PATH");
    const std::string path = variable && *variable ? variable : kDefaultPath;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type colon = path.find(':', start);
        std::string folder = path.substr(start, colon - start);
        if (!folder.empty() && folder[0] == '/') {
            if (folder.back() != '/') folder += '/';
            if (isExecutableFile(root + folder + name)) return folder + name;
        }
        if (colon == std::string::npos) return std::string();
        start = colon + 1;
    }
}
