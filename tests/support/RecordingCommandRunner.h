#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/system/CommandRunner.h"

/// A CommandRunner for tests: it runs nothing, records every command line it
/// is asked to start and answers each with the output and exit code canned
/// for that exact line. A line with no answer is a test failure and reads as
/// a shell that found no such command (no output, exit code 127).
///
///   RecordingCommandRunner runner;
///   runner.answer("dpkg-query ...", "install ok installed\ttool\t1.0\tamd64\t\n");
///   runner.answer("rpm -qa ...", "", 1);      // a failing command
///   runner.refuseToStart("gpg ...");           // the fork failed
///   ... code under test ...
///   EXPECT_EQ(expected, runner.commands());
///
/// Given another runner, it passes on every line it has no answer for
/// instead: a whole run works for real (in a throwaway root, say) while the
/// runner records what it started. It may then be used from several threads.
class RecordingCommandRunner : public CommandRunner {
  public:
    RecordingCommandRunner() = default;
    /// Lines without a canned answer run through `others`, which outlives
    /// this runner.
    explicit RecordingCommandRunner(CommandRunner& others) : others_(&others) {}

    /// Every start of `command` writes `output` and ends with `exit_code`.
    void answer(const std::string& command, const std::string& output, int exit_code = 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[command] = Answer{output, exit_code, false};
    }
    /// Every start of `command` throws the error of a command that cannot be
    /// started, as the real runner does when a pipe or the fork fails.
    void refuseToStart(const std::string& command) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[command] = Answer{"", 0, true};
    }

    /// The command lines started so far, in order. Read it while no other
    /// thread starts commands.
    const std::vector<std::string>& commands() const { return commands_; }

    /// The environment variables given with each started command line, in order.
    const std::vector<Environment>& environments() const { return environments_; }

    std::unique_ptr<RunningCommand> start(const std::string& command) override {
        return startWith(command, {});
    }

    std::unique_ptr<RunningCommand> startWith(const std::string& command,
                                              const Environment& variables) override {
        std::unique_lock<std::mutex> lock(mutex_);
        commands_.push_back(command);
        environments_.push_back(variables);
        const auto found = answers_.find(command);
        if (found == answers_.end() && others_) {
            lock.unlock();
            return others_->startWith(command, variables);
        }
        if (found == answers_.end()) {
            ADD_FAILURE() << "no canned answer for the command line: " << command;
            return std::unique_ptr<RunningCommand>(new Canned(command, "", 127));
        }
        if (found->second.refuse) {
            error e =
                error::system(error::REPEAT_MAY_HELP, error::STATE_STABLE, error::SUPPORT_NONE);
            e << "Can't start the command (canned): " << command;
            throw e;
        }
        return std::unique_ptr<RunningCommand>(
            new Canned(command, found->second.output, found->second.exit_code));
    }

    /// Passed on for a line without a canned answer; recorded when started.
    void startAhead(const std::string& command) override {
        std::unique_lock<std::mutex> lock(mutex_);
        if (others_ && answers_.find(command) == answers_.end()) {
            lock.unlock();
            others_->startAhead(command);
        }
    }

  private:
    struct Answer {
        std::string output;
        int exit_code;
        bool refuse;
    };

    /// Canned output read through a stdio stream over memory.
    class Canned : public RunningCommand {
      public:
        Canned(const std::string& command, const std::string& output, int exit_code)
            : RunningCommand(command), output_(output), exit_code_(exit_code) {
            // fmemopen() refuses an empty buffer on some C libraries.
            stream_ = output_.empty() ? std::fopen("/dev/null", "re")
                                      : ::fmemopen(&output_[0], output_.size(), "r");
            if (!stream_) ADD_FAILURE() << "can't open the canned output of " << command;
        }
        ~Canned() override { close(); }
        std::FILE* output() override { return stream_; }
        int close() override {
            if (stream_) std::fclose(stream_);
            stream_ = nullptr;
            return exit_code_;
        }

      private:
        std::string output_;
        int exit_code_;
        std::FILE* stream_;
    };

    CommandRunner* others_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> commands_;
    std::vector<Environment> environments_;
};
