// A background installation: the program detaches, and the caller hears "Installation
// started" only once the detached process holds the instance lock.
#include "installer/driver/BackgroundStart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/Lock.h"
#include "installer/process/SystemExit.h"
#include "installer/reports/Reporter.h"

namespace {

/// The parent's part: the child's word, or its end without one.
[[noreturn]] void awaitConfirmation(FileDescriptor& from_child) {
    char word = 0;
    ssize_t got;
    do {
        got = ::read(from_child.get(), &word, 1);
    } while (got < 0 && errno == EINTR);
    // One byte is the child's confirmation. Zero means end of file: the child's end of the pipe
    // closed without a word.
    if (got == 1) {
        std::cout << Reporter(Reporter::STATUS_OK, "Installation started", "") << std::flush;
        Log(Log::INFO) << "Installer was successfully started. The packages are being installed "
                          "in the background mode.";
        throw driver::SystemExit(0);
    }
    // A held lock at this point suggests that another installer won the race; otherwise the child
    // stopped for a reason of its own.
    const std::string text = Lock::test(0) != 0
                                 ? Messages().get("status_locked_by_another")
                                 : std::string(
                                       "The installer stopped before the installation "
                                       "began: see its log file.");
    Log(Log::WARNING) << "Error: " << text;
    std::cout << Reporter(Reporter::STATUS_ERROR, text, "") << std::flush;
    throw driver::SystemExit(1);
}

/// The child's part: a session of its own in "/", nothing on the terminal.
void becomeDaemon() {
    ::setsid();
    if (::chdir("/") != 0) Log(Log::WARNING) << "Cannot change the working directory to /";
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return;
    for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
    // With a standard stream closed beforehand, open may return 0, 1 or 2, and closing that would
    // undo the redirection.
    if (null > 2) ::close(null);
}

}  // namespace

void BackgroundStart::detach() {
    int ends[2];
    // Text still buffered at the fork would be written by both processes.
    std::cout.flush();
    // Close-on-exec keeps programs the child starts from inheriting the write end, which would
    // hide the child's end from the parent.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw error::system(error::REPEAT_MAY_HELP) << Messages().get("err_exec_pipefail");
    FileDescriptor from_child(ends[0]);
    FileDescriptor to_parent(ends[1]);
    const pid_t child = ::fork();
    if (child < 0)
        throw error::system(error::REPEAT_MAY_HELP) << Messages().get("err_exec_forkfail");
    if (child > 0) {
        // The parent must drop its own write end first, or its read would never see end of file.
        to_parent.reset();
        awaitConfirmation(from_child);
    }
    from_child.reset();
    becomeDaemon();
    // Moves the descriptor into the member, so the pipe stays open after this function returns,
    // until confirm().
    confirmation_.reset(to_parent.release());
}

void BackgroundStart::confirm() {
    if (confirmation_.get() < 0) return;
    const char word = 1;
    while (::write(confirmation_.get(), &word, 1) < 0 && errno == EINTR) {
    }
    confirmation_.reset();
}
