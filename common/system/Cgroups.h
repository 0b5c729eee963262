#pragma once

#include <string>
#include <vector>

/// Moves the calling process out of the installer's service control group,
/// so that stopping that service (for example when a package upgrade
/// restarts it) does not kill the process. Tried in order: the hybrid
/// hierarchy's "unified/system.slice/cgroup.procs", the legacy
/// "systemd/system.slice/tasks" and, on a pure cgroup v2 system where neither
/// exists, a group of our own ("deckwright-detached" under the root). What
/// fails is logged; the run never fails for it.
void detach_from_cgroups();

/// Where the control groups are mounted, "/sys/fs/cgroup" unless a test
/// points it at a directory of its own.
const std::string& cgroup_root();
void set_cgroup_root(const std::string& root);

/// The files whose write moves a process, in the order to try them, below
/// `root`. Creates the group of our own on a pure v2 system (and logs when it
/// cannot). Empty when there is nothing to try.
std::vector<std::string> cgroup_detach_candidates(const std::string& root);

/// Writes "0" (the writing process) into one such file; 0 on success, else
/// the errno. Async-signal-safe: the detached runner calls it between fork
/// and exec.
int move_into_cgroup(const char* path) noexcept;

/// The log lines of an attempt: "Error writing file <path>" for each failure
/// and the final warning when no file took the write.
void log_cgroup_results(const std::vector<std::string>& paths, const std::vector<int>& errors,
                        bool moved);
