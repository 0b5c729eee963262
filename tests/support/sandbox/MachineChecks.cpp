/*
 * Compares the machine before and after a test by reading /etc, /proc and the output of a few
 * system tools. captureMachineState gathers a package list and folder snapshots; machineChanges
 * gathers them again and names the parts that differ, so the first capture must happen before the
 * test acts. The mount and process queries keep no state and look afresh at each call.
 */
#include "tests/support/sandbox/MachineChecks.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/sandbox/ChildProcess.h"

namespace sandbox {
namespace {

namespace fs = boost::filesystem;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesMentioning(const std::string& text, const std::string& needle) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(needle) != std::string::npos) found.push_back(line);
    return found;
}

// readlink adds no terminating NUL, so the string is built from the returned length. Failure gives
// an empty string, which processesInPidNamespaceOf relies on.
std::string linkTarget(const std::string& path) {
    char buffer[4096];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

TreeSnapshot snapshotTree(const std::string& directory) {
    TreeSnapshot snapshot;
    boost::system::error_code error;
    for (fs::recursive_directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string path = it->path().string();
        struct stat info;
        // lstat describes a link itself, not its target. An entry that vanished since it was
        // listed is skipped.
        if (::lstat(path.c_str(), &info) != 0) continue;
        std::ostringstream entry;
        // The octal mode includes the type bits: a root-owned plain file of mode 0644 starts with
        // "100644 0:0 ". Times are left out, so a mere touch is no change.
        entry << std::oct << info.st_mode << std::dec << ' ' << info.st_uid << ':' << info.st_gid
              << ' ';
        if (S_ISREG(info.st_mode)) entry << fileText(path);
        if (S_ISLNK(info.st_mode)) entry << "-> " << linkTarget(path);
        snapshot[path.substr(directory.size())] = entry.str();
    }
    return snapshot;
}

std::string machinePackageList() { return runChecked({"dpkg", "-l"}); }

MachineState captureMachineState() {
    std::string rpm_database = runCommand({"rpm", "--eval", "%{_dbpath}"}).output;
    // Without any output find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase still
    // works.
    rpm_database.erase(rpm_database.find_last_not_of('\n') + 1);
    MachineState state;
    state.packages = machinePackageList();
    state.apt_config = snapshotTree("/etc/apt");
    state.yum_config = snapshotTree("/etc/yum.repos.d");
    state.rpm_database = snapshotTree(rpm_database);
    return state;
}

std::string machineChanges(const MachineState& before) {
    const MachineState now = captureMachineState();
    std::string changes;
    auto note = [&changes](bool changed, const char* what) {
        if (changed) changes += (changes.empty() ? "" : ", ") + std::string(what);
    };
    note(now.packages != before.packages, "the package list");
    note(now.apt_config != before.apt_config, "/etc/apt");
    note(now.yum_config != before.yum_config, "/etc/yum.repos.d");
    note(now.rpm_database != before.rpm_database, "the RPM database");
    return changes;
}

std::vector<std::string> mountLinesMentioning(const std::string& text) {
    std::vector<std::string> found = linesMentioning(fileText("/proc/self/mountinfo"), text);
    const CommandResult fresh = runCommand({"unshare", "--mount", "cat", "/proc/self/mountinfo"});
    // The failure becomes a line of the result, so a test that expects no lines cannot pass by
    // mistake.
    if (!fresh.succeeded()) found.push_back("cannot read a fresh namespace: " + fresh.output);
    for (const std::string& line : linesMentioning(fresh.output, text)) found.push_back(line);
    return found;
}

std::vector<pid_t> processesInPidNamespaceOf(pid_t pid) {
    std::vector<pid_t> found;
    const std::string wanted = linkTarget("/proc/" + std::to_string(pid) + "/ns/pid");
    // Without this return, an empty target would equal that of every process whose link cannot be
    // read.
    if (wanted.empty()) return found;
    boost::system::error_code error;
    for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Skips entries such as "self", which would list a process twice and make std::stoi throw.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (linkTarget("/proc/" + name + "/ns/pid") == wanted) found.push_back(std::stoi(name));
    }
    return found;
}

// Signal 0 checks the target without sending anything; EPERM means the process exists but belongs
// to someone else. The pid must be positive, as kill takes 0 and negative numbers for groups.
bool processExists(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> found;
    // pgrep exits with an error when nothing matches, so the status is not checked and empty
    // output gives an empty list.
    const CommandResult result = runCommand({"pgrep", "-P", std::to_string(parent)});
    std::istringstream pids(result.output);
    for (pid_t pid; pids >> pid;) found.push_back(pid);
    return found;
}

}  // namespace sandbox
