// Moves the process out of the installer's service control group, so that stopping the
// service does not kill the run.
#include "common/system/Cgroups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/base/Log.h"
#include "common/system/ShellExec.h"

namespace {

// The function-local static is built on first use, so a caller running during static
// initialisation still finds a constructed string. Reader and setter share this one object, and
// nothing here locks it.
std::string& rootPath() {
    static std::string root = "/sys/fs/cgroup";
    return root;
}

const char kOwnGroup[] = "deckwright-detached";

}  // namespace

const std::string& cgroup_root() { return rootPath(); }

void set_cgroup_root(const std::string& root) { rootPath() = root; }

std::vector<std::string> cgroup_detach_candidates(const std::string& root) {
    std::vector<std::string> candidates;
    for (const char* legacy :
         {"/unified/system.slice/cgroup.procs", "/systemd/system.slice/tasks"}) {
        // Both entries start with a slash, so root is expected without a trailing one:
        // "/sys/fs/cgroup" gives "/sys/fs/cgroup/systemd/system.slice/tasks".
        const std::string path = root + legacy;
        if (::access(path.c_str(), W_OK) == 0) candidates.push_back(path);
    }
    // One writable file is enough to skip the rest, so no group is created on hybrid or legacy
    // systems.
    if (!candidates.empty()) return candidates;

    // A pure v2 hierarchy: its root names the controllers. Its inner groups
    // (system.slice) take no processes, so the process needs a leaf group.
    const std::string controllers = root + "/cgroup.controllers";
    if (::access(controllers.c_str(), F_OK) != 0) return candidates;
    const std::string own = root + "/" + kOwnGroup;
    // EEXIST counts as success: the group stays behind after a run, and later runs reuse it.
    if (::mkdir(own.c_str(), 0755) != 0 && errno != EEXIST) {
        Log(Log::INFO) << "Can't create cgroup " << own << ": " << std::strerror(errno);
        return candidates;
    }
    candidates.push_back(own + "/cgroup.procs");
    return candidates;
}

int move_into_cgroup(const char* path) noexcept {
    const int fd = ::open(path, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is taken before close() can overwrite it; a close() error is reported only when the
    // write went through.
    int failure = write_fully(fd, "0", 1) ? 0 : errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    return failure;
}

void log_cgroup_results(const std::vector<std::string>& paths, const std::vector<int>& errors,
                        bool moved) {
    // errors can be shorter than paths because the caller stops at the first success: two paths
    // with errors {0} log nothing, {EACCES, 0} logs one line for paths[0].
    for (std::size_t i = 0; i < errors.size() && i < paths.size(); ++i)
        if (errors[i] != 0)
            Log(Log::INFO) << "Error writing file " << paths[i] << ": " << std::strerror(errors[i]);
    if (!moved)
        Log(Log::INFO) << "Warning: Failed to detach from parents cgroup, installer might be "
                          "unexpectedly killed later by the system";
}

void detach_from_cgroups() {
    Log(Log::DEBUG) << "DEBUG: detaching from current cgroups";
    const std::vector<std::string> candidates = cgroup_detach_candidates(cgroup_root());
    std::vector<int> errors;
    bool moved = false;
    // With no candidates the loop is skipped and moved stays false, so the final warning still
    // appears.
    for (const std::string& path : candidates) {
        errors.push_back(move_into_cgroup(path.c_str()));
        if (errors.back() == 0) {
            moved = true;
            break;
        }
    }
    log_cgroup_results(candidates, errors, moved);
}
