#pragma once

class Options;

namespace driver {

/// The way out of a run: thrown by exit_success() and exit_error(), turned
/// into the process's exit status by the program's entry. Deliberately
/// neither an `error` nor a std::exception, so that no handler on the way
/// mistakes it for a failure.
class SystemExit {
  public:
    enum class Outcome { SUCCEEDED, FAILED };
    /// An exit whose outcome follows its code: 0 is success.
    explicit SystemExit(int exit_code)
        : code(exit_code), outcome(exit_code == 0 ? Outcome::SUCCEEDED : Outcome::FAILED) {}
    SystemExit(int exit_code, Outcome how) : code(exit_code), outcome(how) {}
    int code;
    /// How the run ended: an error exit with XML output has the code 0.
    Outcome outcome;
};

/// Mails the log when the options set a notify address (the success texts),
/// logs "Exit with success", pauses when asked to (press_enter_to_exit) and
/// throws SystemExit with 0.
[[noreturn]] void exit_success(const Options& options);

/// Mails the log when the options set a notify address (the failure texts);
/// then, with XML output on, throws SystemExit with 0 at once (the error is
/// in the document); otherwise logs "Exit with error", pauses when asked to
/// and throws SystemExit with 1.
[[noreturn]] void exit_error(const Options& options);

/// Only when the options ask for both an interactive uninstall and the
/// removal of everything: says "press_enter_to_exit" and reads standard input
/// up to the next line end.
void press_enter_to_exit(const Options& options);

}  // namespace driver
