#include "common/system/ExecDetached.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <fstream>

#include "common/base/Messages.h"
#include "common/system/Cgroups.h"
#include "tests/support/ProcessTestSupport.h"

namespace {

/// The control groups live in a directory of the test: nothing on the
/// machine is moved.
class ExecDetachedTest : public ::testing::Test, protected PrivateRunTest {
  protected:
    ExecDetachedTest() : cgroups_(dir_.file("cgroup")) {
        boost::filesystem::create_directories(cgroups_);
        set_cgroup_root(cgroups_);
    }
    /// Runs a command that leaves its answer in a file (written whole).
    std::string answerOf(const std::string& command, const std::string* input = nullptr) {
        const std::string answer = dir_.file("answer" + std::to_string(++answers_));
        exec_detached(
            "{ " + command + "; } > " + answer + ".tmp && mv " + answer + ".tmp " + answer, input);
        if (!wait_for_file(answer)) return "(no answer)";
        return readFile(answer);
    }

    std::string cgroups_;
    int answers_ = 0;
};

TEST_F(ExecDetachedTest, ProgramRunsAfterTheCallReturned) {
    // The program goes on only once the test lets it, after the call
    // returned (or after half a minute, which a call that waited for it
    // would have spent): however slow the machine, its mark is not there
    // when the call returns, unless the call waited.
    const std::string go = dir_.file("go");
    const std::string marker = dir_.file("marker");
    const std::string command = "i=0; while [ ! -e " + go +
                                " ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done; touch " +
                                marker;
    exec_detached(command, nullptr);
    EXPECT_NE(0, ::access(marker.c_str(), F_OK)) << "the call waited for the program";
    std::ofstream{go};
    EXPECT_TRUE(wait_for_file(marker));
    EXPECT_NE(std::string::npos, logText().find("Execute command " + command));
}

TEST_F(ExecDetachedTest, ProgramGetsItsInput) {
    const std::string input = "first line\nsecond line\n";
    EXPECT_EQ(input, answerOf("cat", &input));
    EXPECT_EQ("", answerOf("cat")) << "no input: end of file at once";
}

// The program runs until the test lets it go (or half a minute passes), and
// says when it ends: a call that waited for it to read its input, or to end,
// returns only after the end mark exists.
TEST_F(ExecDetachedTest, ProgramThatNeverReadsALargeInputDoesNotHoldTheCaller) {
    const std::string input(16 << 20, 'i');
    const std::string go = dir_.file("go"), ended = dir_.file("ended");
    exec_detached("i=0; while [ ! -e " + go + " ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done; "
                  "touch " + ended, &input);
    EXPECT_NE(0, ::access(ended.c_str(), F_OK)) << "the call waited for the program";
    std::ofstream(go.c_str()).close();
    EXPECT_TRUE(wait_for_file(ended));
}

TEST_F(ExecDetachedTest, ProgramHasItsOwnSessionAndOutputGoesToDevNull) {
    const std::string answer =
        answerOf("cut -d' ' -f6 /proc/self/stat; readlink /proc/$$/fd/2; echo lost >&2");
    const std::string session = std::to_string(::getsid(0));
    EXPECT_NE(session + "\n/dev/null\n", answer);
    EXPECT_NE(std::string::npos, answer.find("\n/dev/null\n")) << answer;
    EXPECT_NE(session, answer.substr(0, answer.find('\n')));
}

/// The shell cannot be executed (a file without execute permission is
/// mounted over /bin/sh in a private mount namespace of a child process):
/// the caller learns it and logs it, and its run goes on.
TEST_F(ExecDetachedTest, ProgramThatCannotBeStartedIsLogged) {
    const int code = run_in_child([&] {
        if (!hide_shell_in_private_namespace(dir_.path())) return 2;
        exec_detached("true", nullptr);
        return 0;
    });
    EXPECT_EQ(0, code);
    EXPECT_NE(std::string::npos,
              logText().find(Messages().get("err_exec_execfail") + " (Permission denied)"));
}

/// The layouts of /sys/fs/cgroup the detaching knows, and which file takes
/// the write.
TEST_F(ExecDetachedTest, DetachingPicksTheFileOfTheHierarchy) {
    const struct {
        const char* name;
        std::vector<const char*> files;  // present before
        const char* written;             // the file that gets "0", or null
    } layouts[] = {
        {"hybrid",
         {"unified/system.slice/cgroup.procs", "systemd/system.slice/tasks"},
         "unified/system.slice/cgroup.procs"},
        {"legacy", {"systemd/system.slice/tasks"}, "systemd/system.slice/tasks"},
        {"pure v2",
         {"cgroup.controllers", "deckwright-detached/cgroup.procs"},
         "deckwright-detached/cgroup.procs"},
        {"none", {}, nullptr},
    };
    for (const auto& layout : layouts) {
        const std::string root = dir_.file(std::string("layout-") + layout.name);
        for (const char* file : layout.files) {
            boost::filesystem::create_directories(
                boost::filesystem::path(root + "/" + file).parent_path());
            std::ofstream(root + "/" + file) << "";
        }
        set_cgroup_root(root);
        detach_from_cgroups();
        if (layout.written) {
            EXPECT_EQ("0", readFile(root + "/" + layout.written)) << layout.name;
        }
        for (const char* file : layout.files) {
            if (!layout.written || std::string(file) != layout.written) {
                EXPECT_EQ("", readFile(root + "/" + file)) << layout.name << ": " << file;
            }
        }
    }
    EXPECT_NE(std::string::npos,
              logText().find("Warning: Failed to detach from parents cgroup, installer might be "
                             "unexpectedly killed later by the system"));
}

TEST_F(ExecDetachedTest, DetachedProgramIsMovedOutOfTheServiceGroup) {
    std::ofstream(cgroups_ + "/cgroup.controllers") << "";
    // The kernel makes cgroup.procs with the group; here the test does.
    boost::filesystem::create_directories(cgroups_ + "/deckwright-detached");
    std::ofstream(cgroups_ + "/deckwright-detached/cgroup.procs") << "";
    answerOf("true");
    EXPECT_EQ("0", readFile(cgroups_ + "/deckwright-detached/cgroup.procs"))
        << "the group of our own, written by the program's process";
}

/// With both files of the hybrid hierarchy, the program moves into the
/// first one only.
TEST_F(ExecDetachedTest, DetachedProgramIsMovedIntoTheFirstGroupOnly) {
    const std::string unified = cgroups_ + "/unified/system.slice/cgroup.procs";
    const std::string legacy = cgroups_ + "/systemd/system.slice/tasks";
    writeFile(unified, "");
    writeFile(legacy, "");
    EXPECT_EQ("ran\n", answerOf("echo ran"));
    EXPECT_EQ("0", readFile(unified));
    EXPECT_EQ("", readFile(legacy));
}

TEST_F(ExecDetachedTest, UnwritableGroupIsLoggedAndTheRunGoesOn) {
    std::ofstream(cgroups_ + "/cgroup.controllers") << "";
    // A file where the group of our own would be made.
    std::ofstream(cgroups_ + "/deckwright-detached") << "";
    EXPECT_EQ("ran\n", answerOf("echo ran"));
    EXPECT_NE(std::string::npos, logText().find("Warning: Failed to detach from parents cgroup"));
}

}  // namespace
