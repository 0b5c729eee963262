#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/sandbox/ChildProcess.h"

namespace sandbox {

/// What a prepared root held when ThrowawayRoot::keepState() copied it out:
/// new roots made from it start from that state instead of preparing it
/// again. It names folders of the namespace of the root that kept it (and
/// of the roots that root was copied from): that root must still exist
/// whenever a copy is made from it. Copies already made keep their layers
/// when it ends.
struct KeptState {
    /// The first process of the root that kept the state; copies start in
    /// a copy of its mount namespace, where the kept layers are.
    pid_t holderInit = -1;
    /// Where that root's own overlay is mounted (left out of the copies).
    std::string holderRoot;
    /// The kept folders, the latest first: each holds "upper" (what the
    /// overlay of / held) and "<i>/upper" for the i-th of `submounts`.
    std::vector<std::string> layers;
    /// The machine's other disk file systems, as the root that kept the
    /// state covered them.
    std::vector<std::string> submounts;
};

/// A throwaway copy of the machine's system in which tests run real package
/// managers (apt-get, dpkg, rpm, dnf) without touching the machine.
///
/// A private mount namespace holds an overlay whose lower layer is the
/// machine's root file system and whose upper layer lives on a tmpfs (so it
/// also works where the machine's root is itself an overlay); the machine's
/// other disk file systems (a separate /var, /usr, /home) get overlays of
/// their own at their places. Inside it come
/// a fresh /proc, a minimal /dev (null, zero, full, random, urandom, tty, a
/// private devpts and /dev/shm), and empty tmpfs on /tmp and /run. The
/// machine's package sources (/etc/apt/sources.list, sources.list.d,
/// /etc/yum.repos.d) are removed inside, so nothing reaches outside mirrors,
/// and dpkg's file lists of the machine's largest packages are emptied
/// (dpkg reads every list each time it runs). The commands the machine's
/// other tools hang on apt's runs (debconf's preconfiguration, catalogue
/// refreshes) are cleared, and apt keeps its package cache, as on a server.
///
/// The namespace is owned by a small keeper process, and every command run
/// inside lives in a private PID namespace whose first process is the
/// keeper's child: when the object is destroyed, or when the test process is
/// killed (the keeper gets SIGTERM as its parent dies), every process inside
/// is killed, the mounts vanish with the namespace and the temporary folder
/// is removed. Nothing outside the temporary folder changes.
///
/// A prepared root (the product installed, a run cut at a held script) is
/// copied without doing the work again: keepState() kills every process
/// inside, so that nothing changes its files any more, and copies what its
/// overlays hold (their upper layers, the changes to the machine's file
/// systems) once into a folder of its own tmpfs. A root made from that
/// KeptState stacks the copy as a further lower layer of each of its
/// overlays ("lowerdir=<kept>/upper:/"): it sees the prepared state, and its
/// own changes go to its own upper layer, which neither the prepared root
/// nor any other copy sees. The kept copy never changes afterwards, so the
/// prepared root may go on (and keep other states), and a copy may keep a
/// state of its own for copies of the copy. What /tmp and /run (tmpfs of
/// the root's own) held is copied too: a copy holds what a run killed in
/// the prepared root left there (its lock, its files).
///
/// Needs root (mount and PID namespaces, overlayfs). Keep the object on the
/// thread that made it: its keeper is tied to that thread. Not copied.
class ThrowawayRoot {
  public:
    /// Sets the root up. Throws std::runtime_error naming the step and the
    /// system's error when that fails (not root, no overlayfs, ...).
    ThrowawayRoot();
    /// Sets up a root that starts from a kept state (see the class comment);
    /// the root that kept it must still exist. Throws as the other.
    explicit ThrowawayRoot(const KeptState& from);
    /// Kills everything inside, waits until it is gone and removes the
    /// temporary folder.
    ~ThrowawayRoot();
    ThrowawayRoot(const ThrowawayRoot&) = delete;
    ThrowawayRoot& operator=(const ThrowawayRoot&) = delete;

    /// The project's source and build trees, which stay visible at their own
    /// paths inside the root, also when they lie below /tmp or /run, where the
    /// root mounts fresh folders.
    static std::vector<std::string> projectTrees();

    /// The path through which this process reaches `inside` (an absolute path
    /// in the root): "/proc/<pid>/root" + inside. Ordinary file operations
    /// work on it; absolute symbolic links inside the root are not followed
    /// into the root, though.
    std::string hostPath(const std::string& inside) const;
    /// Writes a file inside the root, making its missing parents (mode 0755).
    void writeFile(const std::string& inside, const std::string& content, mode_t mode = 0644) const;
    /// The content of a file inside the root; the empty text when unreadable.
    std::string readFile(const std::string& inside) const;
    /// Copies a file of the machine into the root.
    void copyIn(const std::string& host_file, const std::string& inside) const;
    /// Copies a folder of the machine with everything in it into the root,
    /// making `inside` and its missing parents; the copies get the usual
    /// modes (0644, 0755), so unprivileged readers such as apt's own user
    /// can read them. Tools that resolve
    /// paths (apt-ftparchive, createrepo_c) fail on hostPath() paths: build
    /// a repository in a folder of the machine, then copy it in.
    void copyTreeIn(const std::string& host_dir, const std::string& inside) const;
    /// True when `inside` exists in the root (without following a last link).
    bool exists(const std::string& inside) const;

    /// Runs "/bin/sh -c <command>" inside the root and waits for it. The
    /// command gets the caller's environment with LC_ALL=C, LANG=C,
    /// DEBIAN_FRONTEND=noninteractive, TMPDIR=/tmp, HOME=/root and a
    /// standard PATH.
    CommandResult run(const std::string& command) const;
    /// run(), and throws std::runtime_error with the output when it fails.
    std::string runChecked(const std::string& command) const;
    /// The names in `folder` inside the root, one per line as `ls -A` gives
    /// them, less the project's trees kept visible there.
    std::string ownEntries(const std::string& folder) const;
    /// Starts "/bin/sh -c <command>" inside the root and returns at once;
    /// for servers and for commands a test stops halfway.
    std::unique_ptr<ChildProcess> start(const std::string& command) const;
    /// A shell command line that runs `command` inside the root, for the
    /// program's own command runners: "nsenter ... -- /usr/bin/env HOME=/root /bin/sh -c
    /// '<command>'" (the caller's environment but for the root's home).
    std::string commandLine(const std::string& command) const;

    /// Runs `body` in a forked child that entered the root (its mounts, its
    /// PID namespace, chroot) and returns what body returned (128 + signal
    /// when it died, 99 when it threw). Programs that body starts run inside
    /// the root. Files of the machine outside the root are not visible
    /// there. Assertions in body do not reach the test: say what failed on
    /// standard error and return non-zero.
    int runInside(const std::function<int()>& body) const;

    /// Kills every process inside and copies the root's changes once into a
    /// folder of its own tmpfs; roots made from the result start from this
    /// state (with what /tmp and /run held). Later changes of this root do not
    /// reach them.
    KeptState keepState();

    /// The temporary folder that holds the mount points.
    const std::string& directory() const { return directory_; }
    /// The keeper process (outside the root) and the first process inside
    /// the root, as pids of the caller's PID namespace.
    pid_t keeperPid() const { return keeper_; }
    pid_t initPid() const { return init_; }

  private:
    void startKeeper(const KeptState* from);
    void killEverythingInside() const;
    /// Runs a shell script in the root's mount namespace, outside its
    /// chroot, where its layers are seen.
    void runInMountNamespace(const std::string& script) const;
    void removePackageSources() const;
    void forgetFilesOfLargePackages() const;
    void settleApt() const;
    void settleRpm() const;
    void shutDown();

    std::string directory_;
    pid_t keeper_ = -1;
    pid_t init_ = -1;
    /// The layers under this root's own: those of the state it was made
    /// from, and the submounts it covers.
    std::vector<std::string> lower_;
    std::vector<std::string> submounts_;
    int kept_ = 0;
};

}  // namespace sandbox
