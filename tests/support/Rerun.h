#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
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
extern char** environ;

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

/// The process's environment with the variables of `set` given these values.
inline std::vector<std::string> environmentWith(
    const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> environment;
    for (const auto& variable : set) environment.push_back(variable.first + "=" + variable.second);
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        for (const auto& variable : set)
            replaced = replaced ||
                       (std::strncmp(*entry, variable.first.c_str(), variable.first.size()) == 0 &&
                        (*entry)[variable.first.size()] == '=');
        if (!replaced) environment.push_back(*entry);
    }
    return environment;
}

/// Runs `words` (the program is looked up in PATH) with the process's
/// environment and the variables of `set`, and collects its standard output
/// and error. Started with posix_spawn, not fork: a copy of a large test
/// process is slower to make than the fresh process is to start.
/// echo: also writes the output to this process's standard output as it
/// comes, so that a test that CTest ends at its time-out shows how far its
/// fresh process got.
inline Result runCollecting(std::vector<std::string> words,
                            const std::vector<std::pair<std::string, std::string>>& set,
                            bool echo = false) {
    Result result;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    std::vector<std::string> environment = environmentWith(set);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(&entry[0]);
    envp.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    pid_t pid = -1;
    const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (failed != 0) {
        ::close(fds[0]);
        result.output = "cannot start " + words[0] + ": " + std::strerror(failed);
        return result;
    }
    char buffer[4096];
    ssize_t got;
    std::fflush(stdout);
    while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        result.output.append(buffer, got);
        if (echo && ::write(STDOUT_FILENO, buffer, static_cast<std::size_t>(got)) != got)
            echo = false;  // no one reads this process's output any more
    }
    ::close(fds[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
}

/// Runs the current test again, under `unshare` with `unshare_options` when
/// there are any. The child's standard output and error are collected and
/// shown as they come.
inline Result run(const std::vector<std::string>& unshare_options) {
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return Result();
    self[length] = '\0';
    std::vector<std::string> words;
    if (!unshare_options.empty()) {
        words.push_back("unshare");
        words.insert(words.end(), unshare_options.begin(), unshare_options.end());
    }
    words.push_back(self);
    words.push_back("--gtest_filter=" + currentTestName());
    return runCollecting(words, {{kVariable, "1"}}, true);
}

/// True when a gtest program's output and wait status say that exactly one
/// test ran and passed.
inline bool passedOneTest(const Result& result) {
    return WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0 &&
           result.output.find("[  PASSED  ] 1 test.") != std::string::npos;
}

}  // namespace rerun

/// True inside the fresh process of a rerun.
inline bool inRerun() { return std::getenv(rerun::kVariable) != nullptr; }

/// Reruns the current test (see above) and fails unless it passed there.
inline void expectRerunPasses(const std::vector<std::string>& unshare_options = {}) {
    const rerun::Result result = rerun::run(unshare_options);
    EXPECT_TRUE(rerun::passedOneTest(result))
        << "the rerun of " << rerun::currentTestName() << " failed (its output is above)";
}
