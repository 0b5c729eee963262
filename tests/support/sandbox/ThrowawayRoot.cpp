#include "tests/support/sandbox/ThrowawayRoot.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sandbox {
namespace {

namespace fs = boost::filesystem;

/// One step of setting the root up, run by its first process. Everything is
/// prepared before fork; the child only makes system calls.
struct SetupStep {
    enum Kind { kMount, kUnmount, kMakeDir, kMakeFile, kSymlink, kChroot } kind;
    std::string source;  ///< mount source, or symlink target
    std::string target;  ///< the path the step makes or mounts on
    std::string type;    ///< file system type (kMount)
    unsigned long flags;
    std::string data;  ///< mount options (kMount); mode in octal (kMakeDir)
    std::string what;  ///< for the failure text
};

/// Messages from the keeper and the root's first process to the constructor.
struct Report {
    enum Kind { kInitPid = 1, kReady = 2, kFailed = 3 } kind;
    int value;  ///< the pid, or the index of the failed step
    int error;  ///< errno of the failed step
};

const char* const kDevices[] = {"null", "zero", "full", "random", "urandom", "tty"};

bool isAtOrBelow(const std::string& path, const std::string& folder) {
    return (path + "/").compare(0, folder.size() + 1, folder + "/") == 0;
}

/// Whether the machine's mount at `mount_point` needs an overlay of its own
/// in the root: a disk file system on a folder, not one the root mounts
/// afresh nor the root's own folder, with a name the overlay options take
/// as it is.
bool needsOwnOverlay(const std::string& mount_point, const std::string& type,
                     const std::string& own_directory) {
    static const char* const disk_types[] = {"ext2", "ext3", "ext4", "xfs",      "btrfs",
                                             "zfs",  "f2fs", "jfs",  "reiserfs", "bcachefs"};
    static const char* const fresh[] = {"/proc", "/sys", "/dev", "/run", "/tmp"};
    if (mount_point == "/" || mount_point.find_first_of("\\,:") != std::string::npos) return false;
    if (std::find(std::begin(disk_types), std::end(disk_types), type) == std::end(disk_types))
        return false;
    for (const char* folder : fresh)
        if (isAtOrBelow(mount_point, folder)) return false;
    struct stat info;
    return !isAtOrBelow(mount_point, own_directory) && ::stat(mount_point.c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

/// Mount points of the machine's other disk file systems (a separate /var,
/// /usr or /home, btrfs subvolumes), parents first: an overlay of "/" holds
/// only the root file system, so each of them gets an overlay of its own.
std::vector<std::string> diskSubmounts(const std::string& own_directory) {
    std::vector<std::string> found;
    std::ifstream mountinfo("/proc/self/mountinfo");
    for (std::string line; std::getline(mountinfo, line);) {
        // id parent major:minor root mount-point options... - type source ...
        std::istringstream fields(line);
        std::string ignored, mount_point, word, type;
        fields >> ignored >> ignored >> ignored >> ignored >> mount_point;
        while (fields >> word && word != "-") {
        }
        fields >> type;
        if (needsOwnOverlay(mount_point, type, own_directory) &&
            std::find(found.begin(), found.end(), mount_point) == found.end())
            found.push_back(mount_point);
    }
    return found;
}

/// Steps that make `tree` visible at its own path inside the root, when it
/// lies below one of the folders the root mounts afresh.
void keepTreeVisible(std::vector<SetupStep>& steps, const std::string& root,
                     const std::string& tree, const std::string& own_directory) {
    static const char* const fresh[] = {"/tmp", "/run"};
    const char* const* below = std::find_if(std::begin(fresh), std::end(fresh), [&](const char* f) {
        return tree != f && isAtOrBelow(tree, f);
    });
    if (below == std::end(fresh) || isAtOrBelow(own_directory, tree)) return;
    for (std::size_t slash = std::string(*below).size() + 1; slash != std::string::npos;) {
        slash = tree.find('/', slash + 1);
        const std::string folder = root + tree.substr(0, slash);
        steps.push_back({SetupStep::kMakeDir, "", folder, "", 0, "755", "create " + folder});
    }
    steps.push_back({SetupStep::kMount, tree, root + tree, "", MS_BIND | MS_REC, "",
                     "bind the project's tree " + tree});
    // Read-only, as the rest of the host is to the root: a run inside must
    // not change the checkout or the build it is testing.
    steps.push_back({SetupStep::kMount, "", root + tree, "",
                     MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV, "",
                     "make the project's tree " + tree + " read-only"});
}

/// The lowerdir option of an overlay of `machine_folder`: the kept layers
/// (each "<kept>/<layer>"), the latest first, above the machine's folder.
std::string lowerDirs(const std::vector<std::string>& kept, const std::string& layer,
                      const std::string& machine_folder) {
    std::string dirs;
    for (const std::string& folder : kept) dirs += folder + "/" + layer + ":";
    return dirs + machine_folder;
}

/// The steps that set a root up. `kept`: the layers of the state it starts
/// from (empty for a fresh root), in the namespace it starts in, where the
/// root that kept them is mounted on `holder_root`.
std::vector<SetupStep> setupSteps(const std::string& layers, const std::string& root,
                                  const std::vector<std::string>& submounts,
                                  const std::string& own_directory,
                                  const std::vector<std::string>& kept,
                                  const std::string& holder_root) {
    std::vector<SetupStep> steps;
    auto mount = [&steps](const std::string& source, const std::string& target,
                          const std::string& type, unsigned long flags, const std::string& data,
                          const std::string& what) {
        steps.push_back({SetupStep::kMount, source, target, type, flags, data, what});
    };
    auto makeDir = [&steps](const std::string& path, const char* mode) {
        steps.push_back({SetupStep::kMakeDir, "", path, "", 0, mode, "create " + path});
    };
    auto symlink = [&steps](const std::string& target, const std::string& link) {
        steps.push_back(
            {SetupStep::kSymlink, target, link, "", 0, "", std::string("create the link ") + link});
    };
    const unsigned long nosuid = MS_NOSUID | MS_NODEV;
    mount("", "/", "", MS_REC | MS_PRIVATE, "", "make the mounts private");
    if (!holder_root.empty())
        steps.push_back({SetupStep::kUnmount, "", holder_root, "", MNT_DETACH, "",
                         "leave out the mounts of the root that kept the state"});
    mount("tmpfs", layers, "tmpfs", nosuid, "mode=0700", "mount a tmpfs on " + layers);
    makeDir(layers + "/upper", "755");
    makeDir(layers + "/work", "700");
    mount("overlay", root, "overlay", 0,
          "lowerdir=" + lowerDirs(kept, "upper", "/") + ",upperdir=" + layers +
              "/upper,workdir=" + layers + "/work",
          "mount the overlay of / on " + root);
    for (std::size_t i = 0; i < submounts.size(); ++i) {
        const std::string layer = layers + "/" + std::to_string(i);
        makeDir(layer, "755");
        makeDir(layer + "/upper", "755");
        makeDir(layer + "/work", "700");
        mount("overlay", root + submounts[i], "overlay", 0,
              "lowerdir=" + lowerDirs(kept, std::to_string(i) + "/upper", submounts[i]) +
                  ",upperdir=" + layer + "/upper,workdir=" + layer + "/work",
              "mount the overlay of " + submounts[i]);
    }
    mount("proc", root + "/proc", "proc", nosuid | MS_NOEXEC, "", "mount /proc");
    mount("tmpfs", root + "/dev", "tmpfs", MS_NOSUID, "mode=0755", "mount a tmpfs on /dev");
    for (const char* device : kDevices) {
        const std::string path = root + "/dev/" + device;
        steps.push_back({SetupStep::kMakeFile, "", path, "", 0, "", "create " + path});
        mount(std::string("/dev/") + device, path, "", MS_BIND, "",
              std::string("bind /dev/") + device);
    }
    makeDir(root + "/dev/pts", "755");
    mount("devpts", root + "/dev/pts", "devpts", MS_NOSUID | MS_NOEXEC,
          "newinstance,ptmxmode=0666,mode=0620", "mount a private devpts");
    symlink("pts/ptmx", root + "/dev/ptmx");
    symlink("/proc/self/fd", root + "/dev/fd");
    symlink("/proc/self/fd/0", root + "/dev/stdin");
    symlink("/proc/self/fd/1", root + "/dev/stdout");
    symlink("/proc/self/fd/2", root + "/dev/stderr");
    makeDir(root + "/dev/shm", "1777");
    mount("tmpfs", root + "/dev/shm", "tmpfs", nosuid, "mode=1777", "mount /dev/shm");
    mount("tmpfs", root + "/tmp", "tmpfs", nosuid, "mode=1777", "mount a tmpfs on /tmp");
    mount("tmpfs", root + "/run", "tmpfs", nosuid, "mode=0755", "mount a tmpfs on /run");
    makeDir(root + "/run/lock", "1777");
    for (const std::string& tree : ThrowawayRoot::projectTrees())
        keepTreeVisible(steps, root, tree, own_directory);
    steps.push_back({SetupStep::kChroot, "", root, "", 0, "", "change the root to " + root});
    return steps;
}

/// Runs one step; errno is set when it returns false. Async-signal-safe.
bool runStep(const SetupStep& step) noexcept {
    switch (step.kind) {
        case SetupStep::kMount:
            return ::mount(step.source.empty() ? nullptr : step.source.c_str(), step.target.c_str(),
                           step.type.empty() ? nullptr : step.type.c_str(), step.flags,
                           step.data.empty() ? nullptr : step.data.c_str()) == 0;
        case SetupStep::kUnmount:
            return ::umount2(step.target.c_str(), static_cast<int>(step.flags)) == 0;
        case SetupStep::kMakeDir: {
            mode_t mode = 0;
            for (const char* digit = step.data.c_str(); *digit; ++digit)
                mode = mode * 8 + static_cast<mode_t>(*digit - '0');
            // chmod as well: the umask must not narrow /run/lock or /dev/shm.
            return (::mkdir(step.target.c_str(), mode) == 0 || errno == EEXIST) &&
                   ::chmod(step.target.c_str(), mode) == 0;
        }
        case SetupStep::kMakeFile: {
            const int fd = ::open(step.target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) return false;
            ::close(fd);
            return true;
        }
        case SetupStep::kSymlink:
            return ::symlink(step.source.c_str(), step.target.c_str()) == 0;
        case SetupStep::kChroot:
            return ::chroot(step.target.c_str()) == 0 && ::chdir("/") == 0;
    }
    return false;
}

void sendReport(int fd, Report::Kind kind, int value, int error) noexcept {
    const Report report = {kind, value, error};
    ssize_t ignored = ::write(fd, &report, sizeof report);
    (void)ignored;
}

/// Moves the calling process into the mount namespace named by `path` (a
/// "/proc/<pid>/ns/mnt"). Async-signal-safe.
bool enterMountNamespace(const char* path) noexcept {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool entered = ::setns(fd, CLONE_NEWNS) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return entered;
}

/// The root's first process (pid 1 of its PID namespace): sets the root up in
/// a new mount namespace (a copy of the one `start_in` names, when given),
/// then reaps orphans until it is killed.
[[noreturn]] void runInit(const std::vector<SetupStep>& steps, const char* start_in,
                          int report_fd) noexcept {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (*start_in && !enterMountNamespace(start_in)) {
        sendReport(report_fd, Report::kFailed, -3, errno);
        ::_exit(1);
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        sendReport(report_fd, Report::kFailed, -1, errno);
        ::_exit(1);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!runStep(steps[i])) {
            sendReport(report_fd, Report::kFailed, static_cast<int>(i), errno);
            ::_exit(1);
        }
    }
    sendReport(report_fd, Report::kReady, 0, 0);
    ::close(report_fd);
    sigset_t children;
    sigemptyset(&children);
    sigaddset(&children, SIGCHLD);
    for (;;) {
        ::sigwaitinfo(&children, nullptr);
        int status;
        while (::waitpid(-1, &status, WNOHANG) > 0) {
        }
    }
}

/// Outside the root: owns its PID namespace (through its first process) and
/// removes the mount points when the root ends. It ends the root on SIGTERM,
/// which it also gets when the thread that made it dies.
[[noreturn]] void runKeeper(const std::vector<SetupStep>& steps, const char* start_in,
                            int report_fd, int null_fd, pid_t parent,
                            const char* const* remove_dirs) noexcept {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&signals, signal);
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &dfl, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::setpgid(0, 0);
    // Hold none of the test's descriptors (pipes whose readers wait for their
    // end, the test's output) beyond the report pipe.
    ::dup2(null_fd, 0);
    ::dup2(null_fd, 1);
    ::dup2(null_fd, 2);
    if (report_fd > 3) ::close_range(3, report_fd - 1, 0);
    ::close_range(report_fd + 1, ~0U, 0);

    pid_t init = -1;
    // An IPC namespace of its own too: the program's status block (System V
    // shared memory) in one root is never another root's or the machine's.
    if (::getppid() == parent && ::unshare(CLONE_NEWPID | CLONE_NEWIPC) == 0) init = ::fork();
    if (init == 0) runInit(steps, start_in, report_fd);
    if (init < 0) {
        sendReport(report_fd, Report::kFailed, -2, errno);
    } else {
        sendReport(report_fd, Report::kInitPid, init, 0);
    }
    ::close(report_fd);
    while (init > 0) {
        siginfo_t info;
        const int signal = ::sigwaitinfo(&signals, &info);
        if (signal == SIGCHLD) {
            int status;
            if (::waitpid(init, &status, WNOHANG) == init) break;
            continue;
        }
        if (signal < 0) continue;
        // Killing the first process kills every process of the namespace;
        // the wait returns once they are all gone.
        ::kill(init, SIGKILL);
        int status;
        while (::waitpid(init, &status, 0) < 0 && errno == EINTR) {
        }
        break;
    }
    for (const char* const* dir = remove_dirs; *dir; ++dir) ::rmdir(*dir);
    ::_exit(0);
}

std::string makeTempDirectory(const char* prefix) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create " + pattern + ": " + std::strerror(errno));
    return buffer.data();
}

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<std::string> nsenterWords(pid_t init) {
    return {"nsenter", "--target", std::to_string(init), "--mount", "--pid", "--ipc", "--root",
            "--wd",    "--"};
}

ChildOptions insideOptions() {
    ChildOptions options;
    options.environment = {
        {"LC_ALL", "C"},
        {"LANG", "C"},
        {"DEBIAN_FRONTEND", "noninteractive"},
        {"TMPDIR", "/tmp"},
        {"HOME", "/root"},
        {"PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"},
    };
    return options;
}

}  // namespace

// The root runs programs and reads files from these trees, so they must stay
// visible where the root mounts a fresh folder over them (a checkout under
// /tmp).
std::vector<std::string> ThrowawayRoot::projectTrees() {
    std::vector<std::string> trees = {DECKWRIGHT_SOURCE_TREE};
    const std::string build = DECKWRIGHT_BUILD_TREE;
    if (!isAtOrBelow(build, trees.front())) trees.push_back(build);
    return trees;
}

ThrowawayRoot::ThrowawayRoot() : directory_(makeTempDirectory("deckwright-root")) {
    try {
        if (directory_.find_first_of(",:\\") != std::string::npos)
            throw std::runtime_error("throwaway root: the overlay options cannot name " +
                                     directory_ + "; set TMPDIR to a plainer folder");
        submounts_ = diskSubmounts(directory_);
        startKeeper(nullptr);
        removePackageSources();
        forgetFilesOfLargePackages();
        settleApt();
        settleRpm();
    } catch (...) {
        shutDown();
        throw;
    }
}

// The kept state has the package sources removed and the large file lists
// emptied already.
ThrowawayRoot::ThrowawayRoot(const KeptState& from)
    : directory_(makeTempDirectory("deckwright-root")),
      lower_(from.layers),
      submounts_(from.submounts) {
    try {
        if (from.layers.empty() || from.holderInit <= 0)
            throw std::invalid_argument("throwaway root: no kept state to start from");
        startKeeper(&from);
        std::string script = "true";
        for (const char* fresh : {"/tmp", "/run"})
            script += " && cp -a --one-file-system " + shellQuote(from.layers.front() + fresh) +
                      "/. " + shellQuote(directory_ + "/root" + fresh);
        runInMountNamespace(script);
    } catch (...) {
        shutDown();
        throw;
    }
}

ThrowawayRoot::~ThrowawayRoot() { shutDown(); }

void ThrowawayRoot::startKeeper(const KeptState* from) {
    const std::string layers = directory_ + "/layers";
    const std::string root = directory_ + "/root";
    for (const std::string& dir : {layers, root})
        if (::mkdir(dir.c_str(), 0755) != 0)
            throw std::runtime_error("cannot create " + dir + ": " + std::strerror(errno));
    const std::vector<SetupStep> steps = setupSteps(layers, root, submounts_, directory_, lower_,
                                                    from ? from->holderRoot : std::string());
    const std::string start_in =
        from ? "/proc/" + std::to_string(from->holderInit) + "/ns/mnt" : std::string();
    const char* const remove_dirs[] = {root.c_str(), layers.c_str(), directory_.c_str(), nullptr};

    int report[2];
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null_fd < 0 || ::pipe2(report, O_CLOEXEC) != 0) {
        if (null_fd >= 0) ::close(null_fd);
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    const pid_t parent = ::getpid();
    std::fflush(nullptr);
    keeper_ = ::fork();
    if (keeper_ == 0) runKeeper(steps, start_in.c_str(), report[1], null_fd, parent, remove_dirs);
    const int fork_errno = errno;
    ::close(null_fd);
    ::close(report[1]);
    if (keeper_ < 0) {
        ::close(report[0]);
        throw std::runtime_error(std::string("cannot fork: ") + std::strerror(fork_errno));
    }
    std::string failure = "the root's first process ended before it was ready";
    bool ready = false;
    Report message;
    while (::read(report[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
        if (message.kind == Report::kInitPid) init_ = message.value;
        if (message.kind == Report::kReady) ready = true;
        if (message.kind == Report::kFailed) {
            const std::string step = message.value == -3   ? "enter the kept state's namespace"
                                     : message.value == -2 ? "make a PID namespace"
                                     : message.value == -1 ? "make a mount namespace"
                                                           : steps[message.value].what;
            failure = "cannot " + step + ": " + std::strerror(message.error);
        }
    }
    ::close(report[0]);
    if (!ready || init_ <= 0) throw std::runtime_error("throwaway root: " + failure);
}

KeptState ThrowawayRoot::keepState() {
    killEverythingInside();
    // The layers are seen only in the root's mount namespace, outside its
    // chroot: cp runs there. -a keeps what makes a layer: whiteouts (device
    // nodes 0:0), the overlay's attributes of opaque folders, owners, modes.
    const std::string layers = directory_ + "/layers";
    const std::string kept = layers + "/kept-" + std::to_string(kept_++);
    std::string script = "mkdir " + shellQuote(kept) + " && cp -a " +
                         shellQuote(layers + "/upper") + " " + shellQuote(kept + "/upper");
    for (std::size_t i = 0; i < submounts_.size(); ++i) {
        const std::string layer = "/" + std::to_string(i);
        script += " && mkdir " + shellQuote(kept + layer) + " && cp -a " +
                  shellQuote(layers + layer + "/upper") + " " + shellQuote(kept + layer + "/upper");
    }
    // What a killed run left in /tmp and /run (the instance lock, its files)
    // is part of the state; the project's trees bound there are not.
    for (const char* fresh : {"/tmp", "/run"})
        script += " && cp -a --one-file-system " + shellQuote(directory_ + "/root" + fresh) + " " +
                  shellQuote(kept + fresh);
    runInMountNamespace(script);
    KeptState state;
    state.holderInit = init_;
    state.holderRoot = directory_ + "/root";
    state.layers.push_back(kept);
    state.layers.insert(state.layers.end(), lower_.begin(), lower_.end());
    state.submounts = submounts_;
    return state;
}

void ThrowawayRoot::runInMountNamespace(const std::string& script) const {
    sandbox::runChecked(
        {"nsenter", "--target", std::to_string(init_), "--mount", "--", "/bin/sh", "-c", script});
}

// kill(-1) from inside reaches every process of the root's PID namespace
// but its first one; that one reaps them.
void ThrowawayRoot::killEverythingInside() const {
    run("kill -KILL -1 2>/dev/null; true");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        bool others = false;
        boost::system::error_code ignored;
        for (fs::directory_iterator it(hostPath("/proc"), ignored), last; !ignored && it != last;
             it.increment(ignored)) {
            const std::string name = it->path().filename().string();
            others = others ||
                     (name != "1" && name.find_first_not_of("0123456789") == std::string::npos);
        }
        if (!others) return;
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("throwaway root: processes inside outlived SIGKILL");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ThrowawayRoot::removePackageSources() const {
    boost::system::error_code ignored;
    fs::remove(hostPath("/etc/apt/sources.list"), ignored);
    // Lists and caches of the machine's sources would let apt-get reach
    // their mirrors before the test's first update.
    const char* const emptied[] = {"/etc/apt/sources.list.d", "/etc/yum.repos.d",
                                   "/var/lib/apt/lists", "/var/cache/apt"};
    for (const char* dir : emptied) {
        for (fs::directory_iterator it(hostPath(dir), ignored), end; !ignored && it != end;
             it.increment(ignored)) {
            const std::string name = it->path().filename().string();
            if (name != "partial" && name != "lock" && name != "archives")
                fs::remove_all(it->path(), ignored);
        }
        ignored.clear();
    }
}

void ThrowawayRoot::forgetFilesOfLargePackages() const {
    // dpkg reads the file list of every installed package each time it runs;
    // on a development machine a dozen lists (documentation, sources and
    // headers of large packages no test installs or removes) hold three
    // quarters of them. Emptied in the root, dpkg takes those packages for
    // owning no files: nothing a test does with dpkg depends on them.
    constexpr std::uintmax_t kLargeList = 64 * 1024;
    boost::system::error_code ignored;
    for (fs::directory_iterator it(hostPath("/var/lib/dpkg/info"), ignored), end;
         !ignored && it != end; it.increment(ignored)) {
        if (it->path().extension() != ".list") continue;
        boost::system::error_code failed;
        if (fs::file_size(it->path(), failed) <= kLargeList || failed) continue;
        // Opened truncating, the overlay copies none of the content up.
        const int fd = ::open(it->path().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
}

namespace {

/// The architectures dpkg installs on the machine (the roots share its
/// dpkg), as apt's setting: "APT::Architectures { "amd64"; ... };". Asked
/// once; empty where dpkg cannot tell.
std::string dpkgArchitectures() {
    static const std::string setting = [] {
        const CommandResult native = runCommand({"dpkg", "--print-architecture"});
        const CommandResult foreign = runCommand({"dpkg", "--print-foreign-architectures"});
        if (!native.succeeded() || !foreign.succeeded()) return std::string();
        std::istringstream names(native.output + foreign.output);
        std::string list;
        for (std::string name; names >> name;) list += " \"" + name + "\";";
        return list.empty() ? list : "APT::Architectures {" + list + " };\n";
    }();
    return setting;
}

/// Where the root keeps its stand-in for apt-key, and beside it the (empty)
/// GnuPG home that gpgv gets.
const char kAptKeyStandIn[] = "/usr/local/lib/deckwright-throwaway-root/apt-key";
const char kGpgvHome[] = "/usr/local/lib/deckwright-throwaway-root/gpgv-home";

/// apt asks apt-key to check each signature: "--quiet --readonly
/// [--keyring FILE | --keyid ID]... verify --status-fd N SIGNATURE DATA".
/// For one binary keyring that can be read, apt-key's verify comes down to
/// gpgv on that keyring, which this runs as apt-key does; every other form
/// (no keyring or several, a key id, an armoured or missing file, another
/// command) goes to apt-key itself, unchanged.
const char kAptKeyVerify[] = R"(#!/bin/sh
keyring= taken=0 next= verb=
for word do
    taken=$((taken + 1))
    if [ -n "$next" ]; then
        [ -z "$keyring" ] || exec /usr/bin/apt-key "$@"
        keyring=$word next=
        continue
    fi
    case $word in
        --quiet|--readonly) ;;
        --keyring) next=1 ;;
        verify) verb=verify; break ;;
        *) exec /usr/bin/apt-key "$@" ;;
    esac
done
case $keyring in
    /*.gpg) ;;
    *) exec /usr/bin/apt-key "$@" ;;
esac
[ "$verb" = verify ] && [ -f "$keyring" ] && [ -r "$keyring" ] || exec /usr/bin/apt-key "$@"
shift "$taken"
exec gpgv --homedir "${0%/*}/gpgv-home" --keyring "$keyring" --ignore-time-conflict "$@"
)";

}  // namespace

void ThrowawayRoot::settleApt() const {
    // The machine's other tools hang commands on apt's runs: debconf's
    // preconfiguration (a perl program that extracts the templates of every
    // package before dpkg sees it), the software catalogue's refresh after
    // each update, the package daemon's wake-up after each dpkg run. No
    // package of the tests asks debconf anything and neither daemon runs in
    // a root, so the root clears those lists after every file that fills
    // them. A machine set up as a container image may also have turned off
    // apt's package cache, so that every apt-get and apt-cache run rebuilds
    // it from dpkg's database; a server keeps it, and so does the root.
    // Each apt program (apt-key runs apt-config five times for each
    // signature it checks) asks dpkg for the architectures it installs
    // unless its settings name them: they name what dpkg answers, so apt
    // sees the same and starts no dpkg for it.
    // apt checks each signature through apt-key, which starts a dozen
    // programs around gpgv; the root's stand-in runs gpgv alone for the
    // form the product's sources ask for (see kAptKeyVerify).
    // A machine without apt gets no settings for it.
    if (!exists("/etc/apt/apt.conf.d")) return;
    writeFile(kAptKeyStandIn, kAptKeyVerify, 0755);
    fs::create_directories(hostPath(kGpgvHome));
    writeFile("/etc/apt/apt.conf.d/zz-deckwright-throwaway-root",
              "#clear DPkg::Pre-Install-Pkgs;\n"
              "#clear DPkg::Post-Invoke;\n"
              "#clear APT::Update::Post-Invoke-Success;\n"
              "Dir::Cache::pkgcache \"pkgcache.bin\";\n"
              "Dir::Cache::srcpkgcache \"srcpkgcache.bin\";\n"
              "Dir::Bin::apt-key \"" +
                  std::string(kAptKeyStandIn) + "\";\n" + dpkgArchitectures());
}

void ThrowawayRoot::settleRpm() const {
    // The machine's rpm finds its database with a shell: "%(bash -c 'echo
    // ~/.rpmdb')", two programs at every start of rpm, rpmkeys, rpmbuild or
    // dnf. The root names the same folder from rpm's own Lua, and falls back
    // to the shell where HOME is not set.
    if (!exists("/usr/lib/rpm/macros")) return;
    writeFile("/etc/rpm/macros.deckwright-throwaway-root",
              "%_dbpath %{lua: local home = os.getenv(\"HOME\"); "
              "if home then print(home .. \"/.rpmdb\") "
              "else print(rpm.expand(\"%(bash -c 'echo ~/.rpmdb')\")) end}\n");
}

void ThrowawayRoot::shutDown() {
    if (keeper_ > 0) {
        ::kill(keeper_, SIGTERM);
        int status;
        while (::waitpid(keeper_, &status, 0) < 0 && errno == EINTR) {
        }
        keeper_ = -1;
        init_ = -1;
    }
    // The keeper removed the (empty) mount points; this only catches a keeper
    // that was killed. The mounts exist only in the root's namespace, so
    // nothing here reaches into the overlay.
    boost::system::error_code ignored;
    if (!directory_.empty()) fs::remove_all(directory_, ignored);
}

std::string ThrowawayRoot::hostPath(const std::string& inside) const {
    if (inside.empty() || inside[0] != '/')
        throw std::invalid_argument("not an absolute path in the root: " + inside);
    return "/proc/" + std::to_string(init_) + "/root" + inside;
}

void ThrowawayRoot::writeFile(const std::string& inside, const std::string& content,
                              mode_t mode) const {
    const fs::path path(hostPath(inside));
    fs::create_directories(path.parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) throw std::runtime_error("cannot write " + inside + ": " + std::strerror(errno));
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0 && errno != EINTR) break;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    const bool ok = done == content.size() && ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (!ok) throw std::runtime_error("cannot write " + inside + ": " + std::strerror(errno));
}

std::string ThrowawayRoot::readFile(const std::string& inside) const {
    std::ifstream in(hostPath(inside), std::ios::binary);
    // The stream throws when a read fails after the open worked (a folder; a
    // /proc file of a process that has just ended gives ESRCH).
    try {
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return std::string();
    }
}

void ThrowawayRoot::copyIn(const std::string& host_file, const std::string& inside) const {
    std::ifstream in(host_file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + host_file);
    struct stat info;
    const mode_t mode = ::stat(host_file.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
    writeFile(inside,
              std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              mode);
}

void ThrowawayRoot::copyTreeIn(const std::string& host_dir, const std::string& inside) const {
    fs::create_directories(hostPath(inside));
    // Modes are not kept: a TempDir is private, and apt reads file: sources
    // as its unprivileged user.
    sandbox::runChecked(
        {"cp", "-R", "--no-preserve=mode,ownership", "--", host_dir + "/.", hostPath(inside)});
}

bool ThrowawayRoot::exists(const std::string& inside) const {
    struct stat info;
    return ::lstat(hostPath(inside).c_str(), &info) == 0;
}

CommandResult ThrowawayRoot::run(const std::string& command) const {
    std::vector<std::string> argv = nsenterWords(init_);
    argv.insert(argv.end(), {"/bin/sh", "-c", command});
    return runCommand(argv, insideOptions());
}

std::string ThrowawayRoot::ownEntries(const std::string& folder) const {
    std::vector<std::string> kept;
    const std::string prefix = folder + "/";
    for (const std::string& tree : projectTrees())
        if (tree.compare(0, prefix.size(), prefix) == 0)
            kept.push_back(
                tree.substr(prefix.size(), tree.find('/', prefix.size()) - prefix.size()));
    std::istringstream listing(runChecked("ls -A " + shellQuote(folder)));
    std::string entries;
    for (std::string name; std::getline(listing, name);)
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) entries += name + "\n";
    return entries;
}

std::string ThrowawayRoot::runChecked(const std::string& command) const {
    const CommandResult result = run(command);
    if (!result.succeeded())
        throw std::runtime_error("in the throwaway root, " + command + " failed with exit code " +
                                 std::to_string(result.exitCode()) + ":\n" + result.output);
    return result.output;
}

std::unique_ptr<ChildProcess> ThrowawayRoot::start(const std::string& command) const {
    std::vector<std::string> argv = nsenterWords(init_);
    argv.insert(argv.end(), {"/bin/sh", "-c", command});
    return std::unique_ptr<ChildProcess>(new ChildProcess(argv, insideOptions()));
}

std::string ThrowawayRoot::commandLine(const std::string& command) const {
    std::string line;
    for (const std::string& word : nsenterWords(init_)) line += word + " ";
    // The root's home, not the caller's (rpm keeps its database under it on
    // this system); the rest of the caller's environment goes in.
    return line + "/usr/bin/env HOME=/root /bin/sh -c " + shellQuote(command);
}

int ThrowawayRoot::runInside(const std::function<int()>& body) const {
    const std::string proc = "/proc/" + std::to_string(init_);
    const int mount_ns = ::open((proc + "/ns/mnt").c_str(), O_RDONLY | O_CLOEXEC);
    const int pid_ns = ::open((proc + "/ns/pid").c_str(), O_RDONLY | O_CLOEXEC);
    const int ipc_ns = ::open((proc + "/ns/ipc").c_str(), O_RDONLY | O_CLOEXEC);
    const int root_fd = ::open((proc + "/root").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mount_ns < 0 || pid_ns < 0 || ipc_ns < 0 || root_fd < 0) {
        for (int fd : {mount_ns, pid_ns, ipc_ns, root_fd})
            if (fd >= 0) ::close(fd);
        throw std::runtime_error("cannot open the namespaces of " + proc);
    }
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        // This process enters the mount namespace and the root; its child is
        // the first to be in the PID namespace, so it dies with the root.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent || ::setns(mount_ns, CLONE_NEWNS) != 0 ||
            ::setns(pid_ns, CLONE_NEWPID) != 0 || ::setns(ipc_ns, CLONE_NEWIPC) != 0 ||
            ::fchdir(root_fd) != 0 || ::chroot(".") != 0 ||
            ::chdir("/") != 0) {
            std::perror("entering the throwaway root");
            ::_exit(98);
        }
        const pid_t inner = ::fork();
        if (inner == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The root's home, as commands run inside get it (rpm keeps its
            // database under it on this system), not the caller's.
            ::setenv("HOME", "/root", 1);
            int code = 99;
            try {
                code = body();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "exception inside the throwaway root: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "unknown exception inside the throwaway root\n");
            }
            std::fflush(nullptr);
            ::_exit(code);
        }
        int status = 0;
        while (inner > 0 && ::waitpid(inner, &status, 0) < 0 && errno == EINTR) {
        }
        ::_exit(inner < 0 ? 98 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    for (int fd : {mount_ns, pid_ns, ipc_ns, root_fd}) ::close(fd);
    if (child < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace sandbox
