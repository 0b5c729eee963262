#include "SendMail.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/regex.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Log.h"
#include "Messages.h"
#include "TextEscape.h"

extern char** environ;

namespace {

// Minimal stand-in for the shared command runner, kept private to the mail
// until that is in place.

/// The process environment with LC_ALL and LANG set to C.
std::vector<std::string> cLocaleEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.compare(0, 7, "LC_ALL=") != 0 && text.compare(0, 5, "LANG=") != 0)
            environment.push_back(text);
    }
    environment.push_back("LC_ALL=C");
    environment.push_back("LANG=C");
    return environment;
}

/// Runs the command through /bin/sh -c with `input` on its standard input;
/// the wait status, or -1 with errno when it could not be started.
int runWithInput(const std::string& command, const std::string& input) {
    std::vector<std::string> environment = cLocaleEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int saved = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        errno = saved;
        return -1;
    }
    if (pid == 0) {
        if (::dup2(fds[0], STDIN_FILENO) < 0) ::_exit(251);
        ::execve("/bin/sh", const_cast<char* const*>(argv), envp.data());
        ::_exit(251);
    }
    ::close(fds[0]);
    // A mail command that stops reading early is judged by its exit status.
    for (std::size_t done = 0; done < input.size();) {
        const ssize_t written = ::write(fds[1], input.data() + done, input.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 0x100;  // lost track of the child: not a success
    }
    return status;
}

/// The address as the log may show it: control bytes become "?".
std::string printable(const std::string& text) {
    std::string shown = text;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

}  // namespace

bool is_plain_mail_address(const std::string& address) {
    static const boost::regex plain(
        "[A-Za-z0-9][A-Za-z0-9._%+-]*"
        "(@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*)?");
    return address.size() <= 254 && boost::regex_match(address, plain);
}

void send_mail(const std::string& recipient, const std::string& subject, const std::string& body,
               const std::string& attachment) {
    if (!is_plain_mail_address(recipient)) {
        Log(Log::WARNING) << Messages().get("err_send_mail");
        Log(Log::WARNING) << "The notification address is not a plain e-mail address: '"
                          << printable(recipient) << "'";
        return;
    }
    std::string command = "s-nail -s " + shell_quote(subject);
    if (!attachment.empty()) command += " -a " + shell_quote(attachment);
    command += " -. " + shell_quote(recipient);

    const int status = runWithInput(command, body);
    if (status == -1) {
        std::fprintf(stderr, "Can't run 's-nail' command, mail was not sent.\n");
        std::fprintf(stderr, "Failed command: %s\n", command.c_str());
        std::fprintf(stderr, "The body of mail:\n%s\n", body.c_str());
        return;
    }
    if (status != 0) Log(Log::WARNING) << Messages().get("err_send_mail");
}
