#include "tests/support/sandbox/ThrowawayRoot.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/sandbox/MachineChecks.h"

using sandbox::CommandResult;
using sandbox::ThrowawayRoot;

namespace {

const char kProbe[] = "/etc/deckwright-sandbox-probe";

bool hostHasFile(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

TEST(ThrowawayRoot, WritesInsideStayInside) {
    ThrowawayRoot root;
    root.writeFile(kProbe, "inside\n");
    EXPECT_EQ("inside\n", root.runChecked(std::string("cat ") + kProbe));
    root.runChecked("echo more >> /usr/share/deckwright-sandbox-probe && rm -f /etc/hostname.none");
    EXPECT_FALSE(hostHasFile(kProbe));
    EXPECT_FALSE(hostHasFile("/usr/share/deckwright-sandbox-probe"));
    EXPECT_EQ("more\n", root.readFile("/usr/share/deckwright-sandbox-probe"));
    // Unreadable is the empty text, also where the open works and the read
    // fails (a folder; a /proc file of a process that has just ended).
    EXPECT_EQ("", root.readFile("/nowhere/probe"));
    EXPECT_EQ("", root.readFile("/etc"));
}

// Also where the checkout lies below /tmp and the root binds it in.
TEST(ThrowawayRoot, WritesToTheProjectsTreesDoNotReachTheCheckout) {
    ThrowawayRoot root;
    for (const std::string& tree : ThrowawayRoot::projectTrees()) {
        const std::string probe = tree + "/deckwright-sandbox-probe";
        root.run("echo inside > " + probe);
        EXPECT_FALSE(hostHasFile(probe)) << probe;
        ::unlink(probe.c_str());
        EXPECT_TRUE(root.exists(tree + "/CMakeCache.txt") || root.exists(tree + "/CMakeLists.txt"))
            << tree << " is visible inside";
    }
}

TEST(ThrowawayRoot, RemovesTheMachinesPackageSourcesAndAptHooksInsideOnly) {
    const sandbox::TreeSnapshot host_apt = sandbox::snapshotTree("/etc/apt");
    ThrowawayRoot root;
    ASSERT_FALSE(root.exists("/etc/apt/sources.list"));
    ASSERT_EQ("", root.runChecked("ls -A /etc/apt/sources.list.d /var/lib/apt/lists | grep -v "
                                  "-e '^/' -e '^$' -e '^partial$' -e '^lock$' || true"));
    // Without sources apt-get has nothing to fetch: an update contacts nobody.
    const CommandResult update = root.run("apt-get update");
    EXPECT_TRUE(update.succeeded()) << update.output;
    EXPECT_EQ(std::string::npos, update.output.find("http")) << update.output;
    // Nothing the machine's other tools hang on apt's runs runs inside, apt
    // keeps its package cache, checks signatures through the root's
    // stand-in for apt-key, and its other settings are the machine's.
    const std::string config = root.runChecked("apt-config dump");
    for (const char* hook :
         {"DPkg::Pre-Install-Pkgs::", "DPkg::Post-Invoke::", "APT::Update::Post-Invoke-Success::"})
        EXPECT_EQ(std::string::npos, config.find(hook)) << hook << "\n" << config;
    const char standIn[] = "/usr/local/lib/deckwright-throwaway-root/apt-key";
    for (const std::string& setting :
         {std::string("Dir::Cache::pkgcache \"pkgcache.bin\";"),
          std::string("Dir::Cache::srcpkgcache \"srcpkgcache.bin\";"),
          "Dir::Bin::apt-key \"" + std::string(standIn) + "\";"})
        EXPECT_NE(std::string::npos, config.find(setting)) << setting << "\n" << config;
    EXPECT_TRUE(root.run("test -x " + std::string(standIn)).succeeded());
    const std::string others =
        "apt-config dump | grep -v -e Invoke -e Pre-Install -e pkgcache -e Dir::Bin::apt-key";
    EXPECT_EQ(sandbox::runChecked({"sh", "-c", others}), root.runChecked(others));
    EXPECT_EQ(host_apt, sandbox::snapshotTree("/etc/apt"));
}

// rpm inside finds its database where the machine's rpm would for the same
// home, without a shell where HOME is set (no bash on the PATH).
TEST(ThrowawayRoot, RpmFindsTheDatabaseOfTheHomeItRunsWith) {
    ThrowawayRoot root;
    const struct {
        const char* environment;  ///< how the command changes it
        const char* database;
    } cases[] = {
        {"", "/root/.rpmdb\n"},
        {"HOME=/srv/elsewhere", "/srv/elsewhere/.rpmdb\n"},
        {"HOME=/srv/elsewhere PATH=/nowhere", "/srv/elsewhere/.rpmdb\n"},
        {"-u HOME", "/root/.rpmdb\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        EXPECT_EQ(c.database, root.runChecked("env " + std::string(c.environment) +
                                              " /usr/bin/rpm --eval '%{_dbpath}'"));
    }
}

TEST(ThrowawayRoot, HasItsOwnProcDevTmpAndRun) {
    ThrowawayRoot root;
    // Its own PID namespace: the shell is a low pid, and pid 1 is the root's
    // first process.
    const std::string pid = root.runChecked("echo $$");
    EXPECT_LT(std::stoi(pid), 100) << pid;
    // Nothing but the project's own trees, when the checkout lies there.
    EXPECT_EQ("", root.ownEntries("/tmp"));
    EXPECT_EQ("lock\n", root.ownEntries("/run"));
    EXPECT_TRUE(
        root.run("echo x > /dev/null && head -c 4 /dev/urandom | wc -c | grep -qx 4").succeeded());
    EXPECT_TRUE(root.run("test -c /dev/pts/ptmx && test -L /dev/fd").succeeded());
    // Files made in /tmp inside do not appear in the machine's /tmp.
    root.runChecked("touch /tmp/deckwright-sandbox-probe");
    EXPECT_FALSE(hostHasFile("/tmp/deckwright-sandbox-probe"));
}

// Each root has an IPC namespace of its own, which every way in enters:
// a System V shared memory segment made in one root (as the program's
// status block is) is not seen in another nor on the machine.
TEST(ThrowawayRoot, HasAnIpcNamespaceOfItsOwn) {
    ThrowawayRoot first;
    ThrowawayRoot second;
    const std::string mine = boost::filesystem::read_symlink("/proc/self/ns/ipc").string();
    const std::string inFirst = first.runChecked("readlink /proc/self/ns/ipc");
    EXPECT_NE(mine + "\n", inFirst);
    EXPECT_NE(inFirst, second.runChecked("readlink /proc/self/ns/ipc"));
    const std::unique_ptr<sandbox::ChildProcess> started = first.start("readlink /proc/self/ns/ipc");
    EXPECT_EQ(inFirst, started->readAll());
    started->wait();
    EXPECT_EQ(inFirst, sandbox::runCommand({"/bin/sh", "-c",
                                            first.commandLine("readlink /proc/self/ns/ipc")})
                           .output);
    EXPECT_EQ(0, first.runInside([&inFirst] {
        return std::system(("test \"$(readlink /proc/self/ns/ipc)\" = '" +
                            inFirst.substr(0, inFirst.size() - 1) + "'")
                               .c_str()) == 0
                   ? 0
                   : 1;
    }));
}

TEST(ThrowawayRoot, CommandLineRunsInsideThroughAShell) {
    ThrowawayRoot root;
    root.writeFile(kProbe, "it's inside\n");
    const CommandResult result = sandbox::runCommand(
        {"/bin/sh", "-c",
         root.commandLine(std::string("cat ") + kProbe + " && echo \"'quoted'\"")});
    EXPECT_TRUE(result.succeeded()) << result.output;
    EXPECT_EQ("it's inside\n'quoted'\n", result.output);
}

TEST(ThrowawayRoot, RunInsideEntersTheRoot) {
    ThrowawayRoot root;
    const int code = root.runInside([] {
        std::ofstream(kProbe) << "from the body\n";
        // Programs the body starts run inside as well.
        return std::system("test -f /etc/deckwright-sandbox-probe") == 0 ? 0 : 1;
    });
    EXPECT_EQ(0, code);
    EXPECT_EQ("from the body\n", root.readFile(kProbe));
    EXPECT_FALSE(hostHasFile(kProbe));
    EXPECT_EQ(7, root.runInside([] { return 7; }));
}

TEST(ThrowawayRoot, EndingTheRootKillsEverythingInsideAndRemovesItsFolder) {
    std::unique_ptr<ThrowawayRoot> root(new ThrowawayRoot);
    const std::string directory = root->directory();
    // A command the test waits for, and a daemon that left its parent.
    std::unique_ptr<sandbox::ChildProcess> waiting = root->start("echo started; exec sleep 600");
    std::string line;
    ASSERT_TRUE(waiting->readLine(&line));
    ASSERT_EQ("started", line);
    root->runChecked(
        "setsid sh -c 'sleep 600 & echo $! > /run/daemon.pid' </dev/null >/dev/null 2>&1");
    const std::vector<pid_t> inside = sandbox::processesInPidNamespaceOf(root->initPid());
    EXPECT_GE(inside.size(), 3u);  // the first process and both sleeps
    const pid_t keeper = root->keeperPid();
    ASSERT_TRUE(sandbox::mountLinesMentioning(directory).empty());
    root.reset();

    CommandResult waited;
    waited.status = waiting->wait();
    EXPECT_EQ(128 + SIGKILL, waited.exitCode());
    for (pid_t pid : inside) EXPECT_FALSE(sandbox::processExists(pid)) << pid;
    EXPECT_FALSE(sandbox::processExists(keeper));
    EXPECT_FALSE(hostHasFile(directory));
    EXPECT_TRUE(sandbox::mountLinesMentioning(directory).empty());
}

// On most machines the mounts of / are shared: a mount made in a copied
// namespace would appear in the machine's own unless the root makes its
// copies private first.
TEST(ThrowawayRoot, MountsStayInsideWhereTheMachinesMountsAreShared) {
    if (!inRerun()) return expectRerunPasses({"--mount", "--propagation", "shared"});
    ThrowawayRoot root;
    root.runChecked("mount -t tmpfs tmpfs /mnt");
    EXPECT_TRUE(sandbox::mountLinesMentioning(root.directory()).empty());
    const std::string mine = sandbox::runChecked({"cat", "/proc/self/mountinfo"});
    EXPECT_EQ(std::string::npos, mine.find("overlay")) << mine;
}

// A separate file system of the machine (here a folder bound on /mnt in a
// private namespace) is in the root too, and writes to it stay inside.
TEST(ThrowawayRoot, CoversTheMachinesOtherFileSystems) {
    if (!inRerun()) return expectRerunPasses({"--mount", "--propagation", "private"});
    TempDir separate("deckwright-separate");
    separate.write("machine.txt", "on the machine\n");
    ASSERT_TRUE(boost::filesystem::is_directory("/mnt"));
    ASSERT_EQ(0, ::mount(separate.path().c_str(), "/mnt", nullptr, MS_BIND, nullptr));
    {
        ThrowawayRoot root;
        EXPECT_EQ("on the machine\n", root.runChecked("cat /mnt/machine.txt"));
        root.runChecked("echo changed > /mnt/machine.txt && touch /mnt/new.txt");
        EXPECT_EQ("changed\n", root.readFile("/mnt/machine.txt"));
    }
    EXPECT_EQ("on the machine\n", readFile(separate.file("machine.txt")));
    EXPECT_FALSE(hostHasFile(separate.file("new.txt")));
    ::umount("/mnt");
}

TEST(ThrowawayRoot, WorksWhereTheMachinesRootIsAnOverlay) {
    struct statfs info;
    ASSERT_EQ(0, ::statfs("/", &info));
    if (info.f_type == 0x794c7630 /* OVERLAYFS_SUPER_MAGIC */)
        GTEST_SKIP() << "the machine's root is an overlay already: every root here shows it";
    ThrowawayRoot outer;
    const int code = outer.runInside([] {
        ThrowawayRoot nested;
        nested.writeFile(kProbe, "nested\n");
        const std::string text = nested.runChecked(std::string("cat ") + kProbe);
        if (text != "nested\n") {
            std::fprintf(stderr, "nested root gave: %s\n", text.c_str());
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(0, code);
    EXPECT_FALSE(outer.exists(kProbe));
}

// A copy starts from the prepared root's files, dpkg's database included,
// with its deletions and replaced folders; what a copy changes, the prepared
// root and the other copies do not see, nor do copies see what the prepared
// root changes after it kept its state. A copy of a copy sees both.
TEST(ThrowawayRoot, ACopyStartsFromTheKeptStateAndChangesOnlyItself) {
    ThrowawayRoot prepared;
    prepared.writeFile(kProbe, "prepared\n");
    prepared.runChecked(
        "rm /etc/debian_version && rm -r /etc/apt/apt.conf.d && mkdir /etc/apt/apt.conf.d && "
        "echo 'APT::Color \"0\";' > /etc/apt/apt.conf.d/only && echo 'bash hold' | dpkg "
        "--set-selections");
    prepared.writeFile("/tmp/left-by-a-run", "left\n");
    const std::unique_ptr<sandbox::ChildProcess> busy = prepared.start("echo up; exec sleep 600");
    std::string line;
    ASSERT_TRUE(busy->readLine(&line));
    const std::string dpkg_state =
        "dpkg --get-selections bash; md5sum /var/lib/dpkg/status; ls -l /var/lib/dpkg/info | "
        "md5sum";
    const std::string prepared_dpkg = prepared.runChecked(dpkg_state);
    const sandbox::KeptState state = prepared.keepState();
    CommandResult ended;
    ended.status = busy->wait();
    EXPECT_EQ(128 + SIGKILL, ended.exitCode()) << "keepState() kills what runs inside";
    prepared.writeFile("/etc/after-keeping", "later\n");

    ThrowawayRoot copy(state), second(state);
    for (const ThrowawayRoot* root : {&copy, &second}) {
        EXPECT_EQ("prepared\n", root->readFile(kProbe));
        EXPECT_FALSE(root->exists("/etc/debian_version")) << "deleted in the prepared root";
        EXPECT_EQ("only\n", root->ownEntries("/etc/apt/apt.conf.d")) << "a replaced folder";
        EXPECT_EQ(prepared_dpkg, root->runChecked(dpkg_state));
        EXPECT_FALSE(root->exists("/etc/after-keeping"));
        EXPECT_EQ("left\n", root->readFile("/tmp/left-by-a-run"));
    }
    copy.runChecked(std::string("echo copy > ") + kProbe +
                    " && echo 'bash install' | dpkg "
                    "--set-selections && touch /etc/copy-only");
    EXPECT_EQ("prepared\n", prepared.readFile(kProbe));
    EXPECT_EQ("prepared\n", second.readFile(kProbe));
    EXPECT_FALSE(second.exists("/etc/copy-only"));
    EXPECT_EQ(prepared_dpkg, second.runChecked(dpkg_state));
    EXPECT_EQ(prepared_dpkg, prepared.runChecked(dpkg_state));
    EXPECT_FALSE(hostHasFile("/etc/copy-only"));

    const sandbox::KeptState copied = copy.keepState();
    ThrowawayRoot copy_of_copy(copied);
    EXPECT_EQ("copy\n", copy_of_copy.readFile(kProbe));
    EXPECT_TRUE(copy_of_copy.exists("/etc/copy-only"));
    EXPECT_FALSE(copy_of_copy.exists("/etc/debian_version"));
    EXPECT_EQ("bash\t\t\t\t\t\tinstall\n", copy_of_copy.runChecked("dpkg --get-selections bash"));
}

// The machine's other disk file systems are copied with the state too.
TEST(ThrowawayRoot, ACopyHoldsTheKeptStateOfTheMachinesOtherFileSystems) {
    if (!inRerun()) return expectRerunPasses({"--mount", "--propagation", "private"});
    TempDir separate("deckwright-separate");
    separate.write("machine.txt", "on the machine\n");
    ASSERT_EQ(0, ::mount(separate.path().c_str(), "/mnt", nullptr, MS_BIND, nullptr));
    {
        ThrowawayRoot prepared;
        prepared.runChecked("echo prepared > /mnt/machine.txt && touch /mnt/new.txt");
        ThrowawayRoot copy(prepared.keepState());
        EXPECT_EQ("prepared\n", copy.readFile("/mnt/machine.txt"));
        EXPECT_TRUE(copy.exists("/mnt/new.txt"));
        copy.runChecked("rm /mnt/new.txt");
        EXPECT_TRUE(prepared.exists("/mnt/new.txt"));
    }
    EXPECT_EQ("on the machine\n", readFile(separate.file("machine.txt")));
    ::umount("/mnt");
}
