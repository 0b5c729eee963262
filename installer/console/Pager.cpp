// Pages a long text on the terminal through less or more, run from argument vectors, or
// prints it as it is.
#include "installer/console/Pager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <sstream>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/system/POpen.h"
#include "common/system/Pipe.h"
#include "common/system/ShellExec.h"
#include "installer/console/ConsoleIo.h"
#include "installer/console/TerminalText.h"
#include "installer/console/WrappingStreamBuf.h"

namespace pager_cpp {

bool lessRuns() {
    const bool echo = false;
    const bool check = false;
    try {
        return exec_command("less --version", echo, check, nullptr, nullptr) == 0;
    } catch (const error&) {
        return false;
    }
}

bool moreExists() {
    struct stat info;
    return stat("/bin/more", &info) == 0 && S_ISREG(info.st_mode);
}

const std::vector<std::string> kMore = {"more", "-d"};

/// Waits for the pager and ignores how it ended: the operator left it.
void reap(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

/// Starts argv[0] (searched in PATH) with input's read end as its standard
/// input, writes text into it and waits for the pager to end. False when it
/// could not be started.
bool runWithInput(std::vector<char*>& argv, Pipe& input, Pipe& execReport,
                  const std::string& text) {
    const int inputFd = input.out();
    const int reportFd = execReport.in();
    sigset_t noSignals;
    sigemptyset(&noSignals);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        signal(SIGPIPE, SIG_DFL);
        sigprocmask(SIG_SETMASK, &noSignals, nullptr);
        if (dup2(inputFd, 0) >= 0) execvp(argv[0], argv.data());
        const int failure = errno;
        write_fully(reportFd, &failure, sizeof failure);
        _exit(127);
    }
    input.closeOut();
    execReport.closeIn();
    int failure = 0;
    ssize_t got;
    while ((got = read(execReport.out(), &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    if (got > 0) {
        reap(child);
        return false;
    }
    write_fully(input.in(), text.data(), text.size());
    input.closeIn();
    pager_cpp::reap(child);
    return true;
}

}  // namespace pager_cpp

const char Pager::kKeyPrompt[] = "[q]";

std::vector<std::string> Pager::lessArguments(int columns) {
    return {"less", "-m", "-C", "-Pm" + escapePrompt(prompt(columns))};
}

std::string Pager::prompt(int columns) {
    const std::string& translated = Messages().get("pager_prompt");
    const bool ascii = std::all_of(translated.begin(), translated.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool fits = columns <= 0 || static_cast<int>(translated.size()) < columns;
    return ascii && fits ? translated : kKeyPrompt;
}

std::string Pager::withHint(const std::string& text, int columns) {
    std::stringbuf broken;
    {
        WrappingStreamBuf wrapper(&broken, columns);
        std::ostream out(&wrapper);
        out << terminal_text(Messages().get("pager_prompt")) << "\n\n";
        out.flush();
    }
    return broken.str() + text;
}

std::string Pager::escapePrompt(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '%' || c == '?' || c == ':' || c == '.' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool Pager::show(const std::string& text) {
    if (io_.isTerminal()) {
        if (pager_cpp::lessRuns() && pipeIntoLess(text)) return true;
        if (pager_cpp::moreExists() && pipeInto(pager_cpp::kMore, text)) return false;
        Log(Log::ERROR) << Messages().get("err_no_pagers");
    }
    io_.out() << text << "\n";
    return false;
}

bool Pager::browse(const std::string& text) {
    if (!io_.isTerminal()) return false;
    if (pager_cpp::lessRuns() && pipeIntoLess(text)) return true;
    return pager_cpp::moreExists() && pipeInto(pager_cpp::kMore, text);
}

bool Pager::pipeIntoLess(const std::string& text) {
    const int columns = io_.columns();
    return pipeInto(lessArguments(columns), withHint(text, columns));
}

bool Pager::pipeInto(const std::vector<std::string>& arguments, const std::string& text) {
    io_.out().flush();
    // The pager runs without a shell, so its prompt reaches it as one word
    // whatever the translation holds. It stays in our process group: it
    // must be in the terminal's foreground group to read the operator's
    // keys. A pager that is left early closes the pipe; SIGPIPE is ignored
    // process-wide, so the write below just fails.
    std::vector<char*> argv;
    for (const std::string& word : arguments) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    try {
        Pipe input;
        Pipe execReport;
        return pager_cpp::runWithInput(argv, input, execReport, text);
    } catch (const error&) {
        return false;
    }
}
