#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

/// Runs one test case of this test binary again in a fresh process, for
/// tests that need a process of their own (state made once per process) or
/// private namespaces (`unshare --net --mount ...`, so that network links,
/// mounts and the host name they change stay inside).
///
///     TEST(Suite, Name) {
///         if (!inRerun()) return expectRerunPasses({"--net", "--mount"});
///         ... the body, with ordinary assertions ...
///     }
namespace rerun {

const char kVariable[] = "DECKWRIGHT_TEST_RERUN";

/// What the fresh process printed and how it ended.
struct Result {
    int status = -1;  ///< the wait status
    std::string output;
};

inline std::string currentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

/// Runs the current test again, under `unshare` with `unshare_options` when
/// there are any. The child's standard output and error are collected.
inline Result run(const std::vector<std::string>& unshare_options) {
    Result result;
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return result;
    self[length] = '\0';
    std::vector<std::string> words;
    if (!unshare_options.empty()) {
        words.push_back("unshare");
        words.insert(words.end(), unshare_options.begin(), unshare_options.end());
    }
    words.push_back(self);
    words.push_back("--gtest_filter=" + currentTestName());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::setenv(kVariable, "1", 1);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, got);
    ::close(fds[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
}

}  // namespace rerun

/// True inside the fresh process of a rerun.
inline bool inRerun() { return std::getenv(rerun::kVariable) != nullptr; }

/// Reruns the current test (see above) and fails unless it passed there.
inline void expectRerunPasses(const std::vector<std::string>& unshare_options = {}) {
    const rerun::Result result = rerun::run(unshare_options);
    EXPECT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0 &&
                result.output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "the rerun of " << rerun::currentTestName() << " failed:\n"
        << result.output;
}
