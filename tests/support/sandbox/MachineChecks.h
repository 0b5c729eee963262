#pragma once

// Checks that a test left the machine as it found it: files, package
// database, mounts and processes.

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// Every entry below a folder: relative path -> type, mode, and the content of
/// a file or the target of a link. Equal snapshots mean nothing changed.
typedef std::map<std::string, std::string> TreeSnapshot;

/// The snapshot of `directory` (empty when it does not exist).
TreeSnapshot snapshotTree(const std::string& directory);

/// The output of the machine's "dpkg -l".
std::string machinePackageList();

/// What a test must leave as it found it: the machine's package list, its
/// apt and yum configuration and its RPM database.
struct MachineState {
    std::string packages;  ///< "dpkg -l"
    TreeSnapshot apt_config;
    TreeSnapshot yum_config;
    TreeSnapshot rpm_database;  ///< the folder rpm --eval %{_dbpath} names
};

/// The machine's state now.
MachineState captureMachineState();

/// What differs from `before` now ("the package list, /etc/apt"); empty
/// when nothing does.
std::string machineChanges(const MachineState& before);

/// Lines of the machine's /proc/self/mountinfo, and of a fresh mount
/// namespace's, that mention `text`.
std::vector<std::string> mountLinesMentioning(const std::string& text);

/// The pids (in the caller's PID namespace) of all processes that share the
/// PID namespace of `pid`, that process included.
std::vector<pid_t> processesInPidNamespaceOf(pid_t pid);

/// True while pid names a process (a zombie included).
bool processExists(pid_t pid);

/// The pids whose parent is `parent`, as "pgrep -P" lists them.
std::vector<pid_t> childrenOf(pid_t parent);

}  // namespace sandbox
