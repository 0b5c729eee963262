/*
 * Runs the installer's page-server launcher against real forked children and judges it by what the
 * system and the log show: process ids, waitpid results, pipe ends and logged lines. Each launcher
 * test hands the launcher a function to run in the child, which reports readiness through a
 * callback, stays silent, ends or ignores signals. The fixture supplies the log, an empty DISPLAY
 * and a recording command runner, so a browser start shows up as a recorded command. Shorter tests
 * cover the page list, the web secret and the address format.
 */
#include "installer/web/WebServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "common/base/FileDescriptor.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "common/system/HostInfo.h"
#include "common/system/NetworkInterfaces.h"
#include "common/text/TextEscape.h"
#include "installer/options/RunSwitches.h"
#include "installer/web/PageTracker.h"
#include "tests/httpd/RawClient.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

using std::chrono::milliseconds;

TEST(PageTracker, PagesAreOnlyAppendedAndAResetLeavesTheSummary) {
    PageTracker pages;
    EXPECT_EQ("", pages.current());
    // A reset of a list that is still empty also yields the summary page, so callers need not tell
    // a first start from a restart.
    pages.reset();
    EXPECT_EQ("summary", pages.current());
    pages.setCurrent("components");
    pages.setCurrent("examine");
    pages.setCurrent("components");  // already reached: the current page stays
    EXPECT_EQ("examine", pages.current());
    EXPECT_TRUE(pages.contains("components"));
    EXPECT_FALSE(pages.contains("params"));
    EXPECT_FALSE(pages.contains("Components"));
    pages.reset();
    EXPECT_EQ(std::vector<std::string>{"summary"}, pages.pages());
}

TEST(WebSecret, TwentyEightRandomLettersExportedAndMasked) {
    TempDir dir;
    TestLog log(dir.path() + "/test.log");
    // Starting from a known other value means the later getenv check can pass only if generating a
    // secret replaced the variable.
    ScopedVariable variable("WEB_SECRET", "old");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string secret = generateWebSecret();
        EXPECT_EQ(28u, secret.size());
        EXPECT_EQ(std::string::npos, secret.find_first_not_of("abcdefghijklmnopqrstuvwxyz"))
            << secret;
        EXPECT_EQ(secret, std::getenv("WEB_SECRET"));
        EXPECT_EQ("***", redact_secrets(secret));
        seen.insert(secret);
    }
    // Twenty rounds take far less than a second as a rule, so a generator seeded from whole
    // seconds would repeat itself and leave only one or two entries in the set.
    EXPECT_EQ(20u, seen.size()) << "secrets made in the same second must differ";
}

class WebServerProcessTest : public ::testing::Test {
  protected:
    // The log's path comes from dir_, so dir_ has to stay declared before log_: members are built
    // in declaration order, whatever this list says.
    WebServerProcessTest() : log_(dir_.path() + "/test.log"), display_("DISPLAY", "") {
        // The switch is static and outlives a test, so it is put back both before and after each
        // one; otherwise the XML mode of one test would change what the next one logs.
        RunSwitches::xml_output = false;
    }
    ~WebServerProcessTest() override { RunSwitches::xml_output = false; }

    /// A stand-in page server: says it is ready and waits to be stopped.
    static int waitingServer(const std::function<void()>& ready) {
        // pause() returns once a signal handler has run, hence the loop. SIGTERM keeps its default
        // action here unless it was changed before, so it ends the process without any return from
        // this function.
        ready();
        for (;;) ::pause();
    }

    /// The page server's process id that the last start logged; 0: none.
    pid_t startedChild() const {
        const std::string text = log_.text();
        const std::string mark = "web server PID: ";
        // The last mark counts, since several starts may write to one log. atoi stops at the first
        // character that is no digit, so "web server PID: 4711" followed by a line feed gives
        // 4711. Tests need this after a failed start, when the launcher's pid() is already 0.
        const std::size_t at = text.rfind(mark);
        return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + mark.size());
    }

    TempDir dir_;
    TestLog log_;
    ScopedVariable display_;
    RecordingCommandRunner runner_;
};

TEST_F(WebServerProcessTest, StartsAnnouncesAndStopsItsChild) {
    WebServerProcess::Settings settings;
    settings.startup_check = std::chrono::seconds(30);  // readiness ends the wait
    WebServerProcess server(waitingServer, settings, runner_);
    server.start();
    const pid_t child = server.pid();
    ASSERT_GT(child, 0);
    // Signal 0 delivers nothing and just asks whether the process exists.
    EXPECT_EQ(0, ::kill(child, 0));
    EXPECT_NE(std::string::npos, log_.text().find("Web interface is now started."));
    EXPECT_NE(std::string::npos, log_.text().find("http://")) << "no certificate: plain HTTP";
    EXPECT_TRUE(runner_.commands().empty()) << "no browser without a display";
    EXPECT_TRUE(server.stop(500));
    EXPECT_EQ(0, server.pid());
    // A child that has ended but is not yet reaped would still accept signal 0, so the -1 shows
    // more than its end: its entry in the process table is gone too.
    EXPECT_EQ(-1, ::kill(child, 0)) << "the child is reaped";
}

// A stop sends SIGTERM and gives the page server the time it names to
// end: one that ends on it is reaped at once, without the wait; one that
// lets it pass is killed when the time is up, and reaped.
TEST_F(WebServerProcessTest, APageServerThatOutlastsTheStopIsKilledAndOneThatEndsIsNotWaitedFor) {
    const struct {
        const char* what;
        bool ignoresTerm;
        int limit;  ///< milliseconds
        bool killed;
    } cases[] = {
        {"ends on SIGTERM", false, 60000, false},
        {"ignores SIGTERM", true, 300, true},
    };
    for (const auto& c : cases) {
        WebServerProcess::Settings settings;
        settings.startup_check = std::chrono::seconds(30);  // readiness ends the wait
        const bool ignores = c.ignoresTerm;
        WebServerProcess server(
            [ignores](const std::function<void()>& ready) -> int {
                // The signal has to be ignored before readiness is reported. The other way round,
                // the stop could send SIGTERM while the default action still holds, and the child
                // would end without using up the limit.
                if (ignores) ::signal(SIGTERM, SIG_IGN);
                ready();
                for (;;) ::pause();
            },
            settings, runner_);
        server.start();
        const pid_t child = server.pid();
        ASSERT_GT(child, 0) << c.what;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_TRUE(server.stop(c.limit)) << c.what;
        const auto took = std::chrono::steady_clock::now() - began;
        // With WNOHANG, a running child gives 0 and an ended but unreaped one gives its own id.
        // Only -1 with ECHILD says that this process has no such child left.
        const bool reaped = ::waitpid(child, nullptr, WNOHANG) == -1 && errno == ECHILD;
        EXPECT_TRUE(reaped) << c.what << ": the page server is left running or unreaped";
        if (!reaped) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        // Both rounds write to the same log, so the limit is part of the text searched for: the
        // 300 ms message cannot be taken for one about 60000 ms.
        const bool saidKilled = log_.text().find("did not end in " + std::to_string(c.limit) +
                                                 " ms and is killed") != std::string::npos;
        EXPECT_EQ(c.killed, saidKilled) << c.what << ": " << log_.text();
        // The bounds lie far apart to tolerate a slow machine: the killed server must take at
        // least 300 ms, the willing one less than 30000 ms of its 60000.
        if (c.killed)
            EXPECT_GE(took, milliseconds(c.limit)) << c.what << ": killed before its time";
        else
            EXPECT_LT(took, milliseconds(c.limit / 2))
                << c.what << ": the stop waited for its limit";
    }
}

TEST_F(WebServerProcessTest, AChildThatEndsAtOnceIsAStartFailure) {
    WebServerProcess::Settings settings;
    settings.startup_check = std::chrono::seconds(30);  // the child's end ends the wait
    WebServerProcess server([](const std::function<void()>&) { return 1; }, settings, runner_);
    EXPECT_THROW(server.start(), error);
    EXPECT_EQ(0, server.pid());
    // The failed start has cleared pid(), so the log is the one place left to learn which process
    // to check.
    const pid_t child = startedChild();
    ASSERT_GT(child, 0) << log_.text();
    EXPECT_EQ(-1, ::waitpid(child, nullptr, WNOHANG)) << "the child is reaped";
}

// A child that ends without a word while something it started still holds
// its end of the readiness pipe: the check judges by the child itself.
TEST_F(WebServerProcessTest, AChildThatEndsWithoutAWordIsAStartFailure) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    FileDescriptor stay(fds[0]), release(fds[1]);
    WebServerProcess::Settings settings;
    settings.startup_check = std::chrono::seconds(2);  // far longer than the child lives
    // Capturing by reference works across the forks, because each process has its own copy of the
    // two objects and resetting one there leaves the test's copy open.
    WebServerProcess server(
        [&stay, &release](const std::function<void()>&) {
            // The grandchild keeps every descriptor until the test lets it go.
            if (::fork() == 0) {
                // The grandchild must drop its own copy of the write end, or its read below would
                // wait for itself and go on after the test has let go.
                release.reset();
                char byte;
                while (::read(stay.get(), &byte, 1) > 0) {
                }
                ::_exit(0);
            }
            return 1;
        },
        settings, runner_);
    EXPECT_THROW(server.start(), error);
    EXPECT_EQ(0, server.pid());
    // This closes the last write end, as the child's copy went with the child. The grandchild's
    // read returns 0 and it exits. Closing earlier could end it during the start and release the
    // readiness pipe that it is meant to hold.
    release.reset();
}

// A child that closes its end of the readiness pipe and goes on is no page
// server: it is stopped and reaped.
TEST_F(WebServerProcessTest, AChildThatDropsThePipeIsStoppedAndReaped) {
    WebServerProcess::Settings settings;
    settings.startup_check = std::chrono::seconds(30);
    WebServerProcess server(
        [](const std::function<void()>&) -> int {
            // The readiness pipe's number is unknown here, so everything above the three standard
            // streams is closed. The launcher then sees the pipe end without a word while the
            // child still runs.
            for (int fd = 3; fd < 1024; ++fd) ::close(fd);
            for (;;) ::pause();
        },
        settings, runner_);
    EXPECT_THROW(server.start(), error);
    const pid_t child = startedChild();
    ASSERT_GT(child, 0) << log_.text();
    const bool reaped = ::waitpid(child, nullptr, WNOHANG) == -1 && errno == ECHILD;
    EXPECT_TRUE(reaped) << "the child is left running or unreaped";
    if (!reaped) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
}

// A page server reaped by someone else (a handler of the children's ends,
// say) has ended all the same.
TEST_F(WebServerProcessTest, APageServerReapedElsewhereHasEnded) {
    WebServerProcess::Settings settings;
    settings.startup_check = std::chrono::seconds(30);
    WebServerProcess server(waitingServer, settings, runner_);
    server.start();
    const pid_t child = server.pid();
    ASSERT_GT(child, 0);
    EXPECT_FALSE(server.ended());
    ::kill(child, SIGKILL);
    // The blocking wait takes the exit status away, so a later waitpid by the launcher finds no
    // such child. It also makes sure that the process is gone before ended() is asked.
    ASSERT_EQ(child, ::waitpid(child, nullptr, 0));
    EXPECT_TRUE(server.ended());
    // Once a process is reaped, the system may give its number to another one, so the launcher
    // must not keep it for a later signal.
    EXPECT_EQ(0, server.pid());
}

TEST_F(WebServerProcessTest, AChildThatStaysSilentButRunsPassesTheCheck) {
    WebServerProcess::Settings settings;
    // Here the wait is meant to run out, so it is short: silence up to the limit counts as started
    // as long as the child lives.
    settings.startup_check = milliseconds(50);
    WebServerProcess server(
        [](const std::function<void()>&) -> int {
            for (;;) ::pause();
        },
        settings, runner_);
    server.start();
    EXPECT_GT(server.pid(), 0);
}

// SIGKILL leaves the installer no chance to stop its child, so the page server has to end without
// any help from the installer's own cleanup.
TEST_F(WebServerProcessTest, ThePageServerEndsWithItsInstaller) {
    // The page server inherits the write end of a pipe that only it keeps
    // open: the test sees the end of the pipe when the page server is gone.
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    FileDescriptor reader(fds[0]), writer(fds[1]);
    const pid_t installer = ::fork();
    ASSERT_GE(installer, 0);
    if (installer == 0) {
        reader.reset();
        WebServerProcess::Settings settings;
        settings.startup_check = std::chrono::seconds(30);
        WebServerProcess server(waitingServer, settings, runner_);
        server.start();
        const std::string pid = std::to_string(server.pid()) + "\n";
        // The id travels over the same pipe whose end is watched later. It must be written before
        // the installer closes its copy of the write end.
        if (::write(writer.get(), pid.data(), pid.size()) != static_cast<ssize_t>(pid.size()))
            ::_exit(1);
        writer.reset();
        for (;;) ::pause();
    }
    // While the test held a write end itself, the pipe would not end, even with every other
    // process gone.
    writer.reset();
    std::string text;
    char byte = 0;
    // Reading stops at the line feed, or at the end of the pipe if the installer failed before
    // writing. In that case the text is empty, atoi gives 0 and the assertion below reports it.
    while (text.find('\n') == std::string::npos && ::read(reader.get(), &byte, 1) == 1)
        text += byte;
    const pid_t pageServer = std::atoi(text.c_str());
    ASSERT_GT(pageServer, 0) << text;
    ::kill(installer, SIGKILL);
    ::waitpid(installer, nullptr, 0);
    pollfd watched{reader.get(), POLLIN, 0};
    // poll also wakes when the last writer closes, without being asked for it. The read that
    // returns 0 then tells the end of the pipe from further data.
    const bool ended = ::poll(&watched, 1, 20000) == 1 && ::read(reader.get(), &byte, 1) == 0;
    EXPECT_TRUE(ended) << "the page server outlived its installer";
    // The page server is the installer's child, not the test's, so it can be signalled here but
    // not waited for.
    if (!ended) ::kill(pageServer, SIGKILL);
}

/// A listening socket on a free port of every address ([::]), held by a
/// child process that first became the user uid: a program of any local
/// user could hold the wizard's port so. The child ends with the object.
class PortSquatter {
  public:
    // Two pipes link the object to its child: one brings back the port number, the other keeps the
    // child alive while its write end stays open here. If any step fails, port() is 0, which the
    // test checks before going on.
    explicit PortSquatter(uid_t uid) {
        int ready[2], hold[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            const gid_t gid = uid;
            // The user id goes last, because after giving up root the process may no longer change
            // its groups. Uid 0 skips the switch; any other uid needs the test to run as root.
            if (uid != 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(1);
            const int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in6 address = {};
            address.sin6_family = AF_INET6;
            socklen_t length = sizeof address;
            // The zeroed address means every interface and port 0, which lets the system pick a
            // free port. getsockname then writes the chosen port back into the address.
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
                ::listen(fd, 1) != 0 ||
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                ::_exit(1);
            const int port = ntohs(address.sin6_port);
            char byte;
            if (::write(ready[1], &port, sizeof port) == sizeof port)
                (void)::read(hold[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        // A child that exits early writes nothing. As this side has closed its own write end, the
        // read then returns 0 instead of blocking.
        if (::read(ready[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        ::close(ready[0]);
    }
    ~PortSquatter() {
        ::close(hold_);
        // The hold pipe has to be closed first: that ends the child's read and lets it exit.
        // Waiting before closing would block for good.
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    PortSquatter(const PortSquatter&) = delete;
    PortSquatter& operator=(const PortSquatter&) = delete;

    pid_t pid() const { return pid_; }
    int port() const { return port_; }

  private:
    pid_t pid_ = -1;
    int hold_ = -1;
    int port_ = 0;
};

// Reads the name the kernel keeps for the process, so the expected message fits whatever the test
// program is called. If the process is gone, the result is empty.
std::string commandName(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// The refusal names the process and its user, so that the operator knows
// whether the holder is one of their own programs.
TEST_F(WebServerProcessTest, AStartThatFindsThePortTakenSaysWhatHoldsItAndWhose) {
    const struct {
        uid_t uid;
        const char* user;
    } holders[] = {{0, "root"}, {65534, "nobody"}};
    for (const auto& holder : holders) {
        PortSquatter squatter(holder.uid);
        ASSERT_NE(squatter.port(), 0) << holder.user;
        WebServerProcess::Settings settings;
        settings.port = squatter.port();
        settings.startup_check = std::chrono::seconds(30);
        // A page server that cannot listen ends at once.
        WebServerProcess server([](const std::function<void()>&) { return 1; }, settings, runner_);
        try {
            server.start();
            ADD_FAILURE() << "started";
        } catch (const error& e) {
            // With port 40123 held by process 812 running as "tests" under uid 65534, the message
            // must contain "the port 40123 is in use by process 812 (tests) of user nobody".
            const std::string expected = "the port " + std::to_string(settings.port) +
                                         " is in use by process " + std::to_string(squatter.pid()) +
                                         " (" + commandName(squatter.pid()) + ") of user " +
                                         holder.user;
            EXPECT_NE(e.message().find(expected), std::string::npos) << holder.user << "\n"
                                                                     << e.message();
        }
    }
}

TEST_F(WebServerProcessTest, TheAnnouncementNamesEveryAddressAndTheCertificatesFingerprint) {
    const std::string pem = dir_.path() + "/web.pem";
    runCommand("cd " + dir_.path() +
               " && openssl req -x509 -newkey rsa:2048 -nodes -keyout key -out cert -subj /CN=dw"
               " -days 2 2>/dev/null && cat key cert > web.pem");
    std::string fingerprint =
        runCommand("openssl x509 -in " + pem + " -noout -fingerprint -sha256");
    // openssl prints a label, an equals sign and the value; the label and the final line feed are
    // cut off. Without an equals sign, npos + 1 is 0 and the whole text stays, which the length
    // check then catches.
    fingerprint = fingerprint.substr(fingerprint.find('=') + 1);
    fingerprint.erase(fingerprint.find_last_not_of("\n") + 1);
    // A SHA-256 digest has 32 bytes: 64 hex digits and 31 colons between them make 95 characters.
    ASSERT_EQ(fingerprint.size(), 95u) << fingerprint;
    EXPECT_EQ(certificate_fingerprint(pem), fingerprint);
    EXPECT_EQ(certificate_fingerprint(dir_.path() + "/none.pem"), "");

    WebServerProcess::Settings settings;
    settings.certificate = pem;
    settings.port = 8447;
    WebServerProcess server(waitingServer, settings, runner_);
    server.start();
    const std::string text = log_.text();
    // An interface without an address text would show up as an address with an empty host.
    EXPECT_EQ(text.find("https://:"), std::string::npos) << text;
    for (const ifaceinfo& iface : get_ifaceinfo())
        EXPECT_NE(text.find("https://" + iface.address_text + ":8447/installer/"),
                  std::string::npos)
            << text;
    EXPECT_NE(text.find(fingerprint), std::string::npos) << text;
}

TEST_F(WebServerProcessTest, StopWithoutAChildSignalsNobody) {
    // A stop of a launcher whose fork never happened must not reach
    // kill(0, ...) or kill(-1, ...): this test's own process group would get
    // the signal, and the test would die with it.
    WebServerProcess server(waitingServer, WebServerProcess::Settings(), runner_);
    EXPECT_TRUE(server.stop(500));
    EXPECT_TRUE(server.stop(500));
}

TEST_F(WebServerProcessTest, TheBrowserOpensWithADisplayAndTheXmlModePrintsOnlyAStatus) {
    ScopedVariable display("DISPLAY", ":0");
    RunSwitches::xml_output = true;
    WebServerProcess::Settings settings;
    settings.open_browser = true;
    settings.certificate = "/root/.deckwright/deckwright.pem";
    // The settings leave the port alone, so 8447 is the default expected here, and the certificate
    // makes the scheme https. The command must match the recorded one to the letter, including the
    // shell quoting.
    const std::string browser =
        "xdg-open " + shell_quote(WebServerProcess::address(get_host_fqdn(), 8447, true));
    runner_.answer(browser, "");
    std::string printed;
    {
        WebServerProcess server(waitingServer, settings, runner_);
        // An error from the start is caught inside the capture, so the capture is ended in that
        // case too and the output can still be checked.
        testing::internal::CaptureStdout();
        try {
            server.start();
        } catch (const error& e) {
            ADD_FAILURE() << e.message();
        }
        printed = testing::internal::GetCapturedStdout();
    }
    EXPECT_NE(std::string::npos, printed.find("<deckwright status=\"")) << printed;
    EXPECT_EQ(std::string::npos, printed.find("Web interface")) << printed;
    ASSERT_EQ(1u, runner_.commands().size());
    EXPECT_EQ(browser, runner_.commands()[0]);
}

TEST(WebServerAddress, SchemeByCertificate) {
    EXPECT_EQ("https://host.example:8447/installer/",
              WebServerProcess::address("host.example", 8447, true));
    EXPECT_EQ("http://h:8447/installer/", WebServerProcess::address("h", 8447, false));
}

}  // namespace
