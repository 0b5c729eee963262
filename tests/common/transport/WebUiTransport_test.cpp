#include "common/transport/WebUiTransport.h"

#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <linux/sockios.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/base/FileDescriptor.h"
#include "common/base/error.h"
#include "common/transport/MessageFrame.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/ThrownError.h"

namespace {

using std::chrono::milliseconds;

// ---- framing ----------------------------------------------------------------

TEST(MessageFrame, FramesTheLengthALineFeedAndTheText) {
    EXPECT_EQ("5\nhello", frame_message("hello"));
    EXPECT_EQ("0\n", frame_message(""));
    EXPECT_EQ("hello", frame_payload("5\nhello"));
    EXPECT_EQ("", frame_payload("0\n"));
}

TEST(MessageFrame, StatesOfReceivedBuffers) {
    const struct {
        const char* buffer;
        FrameState state;
    } cases[] = {
        {"", FrameState::INCOMPLETE},
        {"5", FrameState::INCOMPLETE},
        {"5\n", FrameState::INCOMPLETE},
        {"5\nhell", FrameState::INCOMPLETE},
        {"5\nhello", FrameState::COMPLETE},
        {"12\nhello", FrameState::INCOMPLETE},
        {"12\nhello, world", FrameState::COMPLETE},
        {"0\n", FrameState::COMPLETE},
        {"5\nhello!", FrameState::BROKEN},  // more than announced
        {"\nhello", FrameState::BROKEN},    // no digits
        {"\n", FrameState::BROKEN},         // no digits, no text
        {"00000000000000000005\nhello", FrameState::BROKEN},  // longer than any header
        {"-5\nhello", FrameState::BROKEN},  // not a plain number
        {"5 \nhello", FrameState::BROKEN},
        {"x", FrameState::BROKEN},
        {"99999999999999999999\n", FrameState::BROKEN},  // past any limit
        {"1025\n", FrameState::BROKEN},                  // past this limit
        {"1024\n", FrameState::INCOMPLETE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.state, frame_state(c.buffer, 1024)) << "'" << c.buffer << "'";
}

TEST(MessageFrame, AHeaderSplitAnywhereCompletesWithTheLastByte) {
    const std::string framed = frame_message("<request><command value=\"ping\"/></request>");
    for (std::size_t cut = 0; cut <= framed.size(); ++cut) {
        std::string received = framed.substr(0, cut);
        EXPECT_EQ(cut == framed.size(), frame_state(received, 1024) == FrameState::COMPLETE)
            << "cut " << cut;
        received += framed.substr(cut);
        EXPECT_EQ(FrameState::COMPLETE, frame_state(received, 1024)) << "cut " << cut;
    }
}

// ---- the transport between two processes -------------------------------------

/// The address of a Unix socket at path (shorter than the address holds).
sockaddr_un unixAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    return address;
}

/// A raw client of its own: writes the framed request in pieces of the given
/// size, half-closes and reads the whole answer.
std::string raw_exchange(const std::string& path, const std::string& bytes, std::size_t piece) {
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return "connect failed";
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::string part = bytes.substr(at, piece);
        if (::write(fd.get(), part.data(), part.size()) == static_cast<ssize_t>(part.size()))
            continue;
        // A server that drops a broken frame at once may have hung up
        // before the rest was written: what it answered still counts.
        if (errno != EPIPE && errno != ECONNRESET) return "write failed";
        break;
    }
    ::shutdown(fd.get(), SHUT_WR);
    std::string answer;
    char buffer[256];
    for (;;) {
        pollfd watched{fd.get(), POLLIN, 0};
        if (::poll(&watched, 1, 20000) != 1) return answer + "[no end of the answer within 20 s]";
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got <= 0) break;
        answer.append(buffer, got);
    }
    return answer;
}

/// A client process: runs body, writes what it returns into a pipe that
/// result() reads after the child ended.
class ClientProcess {
  public:
    explicit ClientProcess(const std::function<std::string()>& body) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            // The server's descriptors stay with the server: a connection
            // inherited here would outlive the server's close.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != fds[1]) ::close(fd);
            std::string text;
            try {
                text = body();
            } catch (const error& e) {
                text = "error: " + e.message();
            } catch (...) {
                text = "exception";
            }
            if (::write(fds[1], text.data(), text.size()) < 0) ::_exit(1);
            ::_exit(0);
        }
        ::close(fds[1]);
        read_.reset(fds[0]);
    }
    ~ClientProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::string result() {
        std::string text;
        char buffer[1024];
        ssize_t got;
        while ((got = ::read(read_.get(), buffer, sizeof buffer)) > 0) text.append(buffer, got);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return text;
    }

  private:
    pid_t pid_ = -1;
    FileDescriptor read_;
};

/// From here on, asking the kernel for a socket peer's credentials fails with
/// EACCES on the calling thread alone (its seccomp filter ends with it).
void refuseCredentialQueriesOnThisThread() {
#if defined(__x86_64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
#error "the filter names the architecture of its system calls"
#endif
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_getsockopt, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SO_PEERCRED, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        ADD_FAILURE() << "no seccomp filter: " << std::strerror(errno);
}

class TransportTest : public ::testing::Test {
  protected:
    TransportTest() : log_(dir_.path() + "/test.log") {
        settings_.socket_path = dir_.path() + "/webui/socket";
        settings_.idle_timeout = std::chrono::seconds(20);
        settings_.exchange_timeout = std::chrono::seconds(20);
    }

    std::unique_ptr<WebUiTransport> server() {
        return std::unique_ptr<WebUiTransport>(
            new WebUiTransport(WebUiTransport::SERVER, settings_));
    }
    /// A client in its own process that sends request through the transport.
    std::unique_ptr<ClientProcess> client(const std::string& request) {
        return std::unique_ptr<ClientProcess>(new ClientProcess([this, request] {
            WebUiTransport handle(WebUiTransport::CLIENT, settings_);
            return handle.exchange(request);
        }));
    }

    static void answer(WebUiTransport& server, const std::string& status) {
        TiXmlDocument document;
        TiXmlElement root("deckwright");
        root.SetAttribute("status", status);
        document.InsertEndChild(root);
        server.sendAnswer(document);
    }

    /// Serves on a thread of its own (prepared by setUp) until a client that
    /// must be refused has been dropped; returns the client's outcome. Its
    /// error depends on when the drop came: before the request was written
    /// whole (a broken pipe) or after (no answer).
    std::string refusedClientsOutcome(const std::function<void()>& setUp) {
        settings_.idle_timeout = milliseconds(100);
        auto transport = server();
        auto peer = client("<request/>");
        std::atomic<bool> done(false);
        std::thread serving([&] {
            setUp();
            while (!done) {
                try {
                    transport->receive();
                    ADD_FAILURE() << "a refused client's request arrived";
                } catch (const WebUiTransport::timeout&) {
                }
            }
        });
        const std::string outcome = peer->result();  // ends when the server drops it
        done = true;
        serving.join();
        return outcome;
    }

    TempDir dir_;
    TestLog log_;
    WebUiTransport::Settings settings_;
};

TEST_F(TransportTest, OneRequestAndItsAnswerBetweenTwoProcesses) {
    auto transport = server();
    auto peer = client("<request><command value=\"ping\"/></request>");
    transport->receive();
    EXPECT_EQ("<request><command value=\"ping\"/></request>", transport->getRequest());
    answer(*transport, "ok");
    EXPECT_EQ("<deckwright status=\"ok\" />", peer->result());
}

TEST_F(TransportTest, TheServerReadsARequestSentOneByteAtATime) {
    auto transport = server();
    const std::string request = "<request><command value=\"get_releases_list\"/></request>";
    const std::string path = settings_.socket_path;
    ClientProcess peer([&] { return raw_exchange(path, frame_message(request), 1); });
    transport->receive();
    EXPECT_EQ(request, transport->getRequest());
    answer(*transport, "ok");
    EXPECT_EQ(frame_message("<deckwright status=\"ok\" />"), peer.result());
}

TEST_F(TransportTest, AHeaderOfZeroIsAnEmptyRequest) {
    auto transport = server();
    const std::string path = settings_.socket_path;
    ClientProcess peer([&] { return raw_exchange(path, "0\n", 1); });
    transport->receive();
    EXPECT_EQ("", transport->getRequest());
    answer(*transport, "ok");
    peer.result();
}

TEST_F(TransportTest, TheSocketFolderIsRootsAloneAndTheSocketHasNoRightsForOthers) {
    auto transport = server();
    struct stat folder {};
    ASSERT_EQ(0, ::lstat((dir_.path() + "/webui").c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 07777);
    struct stat socket_file {};
    ASSERT_EQ(0, ::lstat(settings_.socket_path.c_str(), &socket_file));
    EXPECT_TRUE(S_ISSOCK(socket_file.st_mode));
    EXPECT_EQ(0u, socket_file.st_mode & 077);
    transport.reset();
    EXPECT_NE(0, ::access(settings_.socket_path.c_str(), F_OK)) << "the socket file stays";
}

TEST_F(TransportTest, AForkedChildLeavesTheServersSocketAlone) {
    auto transport = server();
    ClientProcess child([&transport] {
        transport.reset();
        return std::string("gone");
    });
    EXPECT_EQ("gone", child.result());
    EXPECT_EQ(0, ::access(settings_.socket_path.c_str(), F_OK)) << "the child took the socket";
    auto peer = client("<request/>");
    transport->receive();
    answer(*transport, "ok");
    EXPECT_EQ("<deckwright status=\"ok\" />", peer->result());
}

TEST_F(TransportTest, AStaleSocketIsReplaced) {
    { auto first = server(); }
    // A socket file left behind by a run that did not end cleanly.
    FileDescriptor stale(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, settings_.socket_path.c_str());
    ASSERT_EQ(0, ::bind(stale.get(), reinterpret_cast<sockaddr*>(&address), sizeof address));
    stale.reset();
    auto transport = server();
    auto peer = client("<request/>");
    transport->receive();
    answer(*transport, "ok");
    EXPECT_EQ("<deckwright status=\"ok\" />", peer->result());
}

TEST_F(TransportTest, ALinkInPlaceOfTheSocketFolderIsRefused) {
    const std::string elsewhere = dir_.path() + "/elsewhere";
    ASSERT_EQ(0, ::mkdir(elsewhere.c_str(), 0700));
    ASSERT_EQ(0, ::symlink(elsewhere.c_str(), (dir_.path() + "/webui").c_str()));
    const error e = thrownError([&] { server(); });
    EXPECT_NE(std::string::npos, e.message().find("socket folder refused")) << e.message();
    EXPECT_EQ(error::SYSTEM, e.e_class);
    EXPECT_NE(0, ::access((elsewhere + "/socket").c_str(), F_OK));
}

TEST_F(TransportTest, APeerOfAnotherUserIsRefused) {
    settings_.peer_uid = 4711;  // the test's client runs as root
    const std::string outcome = refusedClientsOutcome([] {});
    EXPECT_EQ(0u, outcome.rfind("error: ", 0)) << outcome;
    EXPECT_NE(std::string::npos, log_.text().find("refused a client of user 0"));
}

// Credentials that cannot be read leave the peer unknown: it is refused, never
// taken for the user the zeroed answer would name (root).
TEST_F(TransportTest, APeerWhoseCredentialsCannotBeReadIsRefused) {
    const std::string outcome = refusedClientsOutcome(refuseCredentialQueriesOnThisThread);
    EXPECT_EQ(0u, outcome.rfind("error: ", 0)) << outcome;
    EXPECT_NE(std::string::npos, log_.text().find("no credentials of a client: Permission denied"))
        << log_.text();
}

TEST_F(TransportTest, AShortenedTimeOutRaisesItsError) {
    settings_.idle_timeout = milliseconds(50);
    auto transport = server();
    EXPECT_THROW(transport->receive(), WebUiTransport::timeout);
}

// The installer looks after its page server while it waits: the check runs
// during the wait, and the idle time-out still counts from the wait's start.
TEST_F(TransportTest, TheIdleCheckRunsWhileTheServerWaits) {
    settings_.idle_timeout = milliseconds(150);
    settings_.check_interval = milliseconds(10);
    int checks = 0;
    settings_.idle_check = [&checks] { ++checks; };
    auto transport = server();
    EXPECT_THROW(transport->receive(), WebUiTransport::timeout);
    EXPECT_GE(checks, 3);
}

// A stop may have been recorded while the server was busy, or on another
// thread, so that no wait was cut short: the stop check runs before the first
// wait and at every wake-up, also without an idle check, and what it throws
// ends receive() long before the idle time-out.
TEST_F(TransportTest, TheStopCheckRunsBeforeTheWaitAndAtEveryWakeUp) {
    struct Stopped {};
    settings_.check_interval = milliseconds(10);
    for (const int stopAt : {1, 3}) {
        int checks = 0;
        settings_.stop_check = [&checks, stopAt] {
            if (++checks == stopAt) throw Stopped();
        };
        auto transport = server();
        EXPECT_THROW(transport->receive(), Stopped) << "stop at check " << stopAt;
        EXPECT_EQ(stopAt, checks);
    }
}

// A stop seen while a request is under way would drop the request unanswered:
// the check waits until the request is complete.
TEST_F(TransportTest, AStopCheckWaitsForTheRequestUnderWay) {
    struct Stopped {};
    settings_.check_interval = milliseconds(10);
    const std::string halfSent = dir_.file("half-sent");
    settings_.stop_check = [&halfSent] {
        if (::access(halfSent.c_str(), F_OK) == 0) throw Stopped();
    };
    auto transport = server();
    const std::string request = "<request><command value=\"ping\"/></request>";
    ClientProcess peer([this, &request, &halfSent] {
        // Half the request, then the rest after many check intervals.
        const std::string framed = frame_message(request);
        FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, settings_.socket_path.c_str());
        if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return std::string("connect failed");
        const std::size_t half = framed.size() / 2;
        if (::write(fd.get(), framed.data(), half) != static_cast<ssize_t>(half))
            return std::string("write failed");
        // Only a request the server has begun to read is under way: until
        // then the connection waits in the backlog, and a stop seen there
        // drops nothing. The half counts against this socket until it is read.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int unread = 1; unread > 0;) {
            if (::ioctl(fd.get(), SIOCOUTQ, &unread) != 0) return std::string("ioctl failed");
            if (std::chrono::steady_clock::now() > deadline) return std::string("half never read");
            if (unread > 0) std::this_thread::sleep_for(milliseconds(1));
        }
        FileDescriptor(::open(halfSent.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        std::this_thread::sleep_for(milliseconds(200));
        const std::size_t rest = framed.size() - half;
        if (::write(fd.get(), framed.data() + half, rest) != static_cast<ssize_t>(rest))
            return std::string("write failed");
        return std::string("sent");
    });
    transport->receive();
    EXPECT_EQ(request, transport->getRequest());
    EXPECT_EQ("sent", peer.result());
}

void ignore_signal(int) {}

// A signal that cuts the wait for the rest of a request short, and a stop
// check that throws then (the web wizard hands such a stop to its
// installation and serves on): the next receive() reads that request on
// and its client gets the answer, instead of a dropped connection.
TEST_F(TransportTest, ARequestAStopCutShortIsReadOnByTheNextReceive) {
    struct Stopped {};
    struct sigaction handler {}, previous{};
    handler.sa_handler = &ignore_signal;  // no SA_RESTART: the wait ends with EINTR
    sigemptyset(&handler.sa_mask);
    ASSERT_EQ(0, ::sigaction(SIGUSR1, &handler, &previous));
    const std::string halfRead = dir_.file("half-read");
    const std::string stopped = dir_.file("stopped");
    settings_.stop_check = [&halfRead, &stopped] {
        if (::access(halfRead.c_str(), F_OK) != 0 || ::access(stopped.c_str(), F_OK) == 0) return;
        FileDescriptor(::open(stopped.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        throw Stopped();
    };
    auto transport = server();
    const std::string request = "<request><command value=\"get_progress_delta\"/></request>";
    const pid_t server_pid = ::getpid();
    ClientProcess peer([&] {
        const std::string framed = frame_message(request);
        FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const sockaddr_un address = unixAddress(settings_.socket_path);
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return std::string("connect failed");
        const std::size_t half = framed.size() / 2;
        if (::write(fd.get(), framed.data(), half) != static_cast<ssize_t>(half))
            return std::string("write failed");
        // Once the server has read the half, signals until its stop check
        // has thrown (a signal that comes between its waits cuts nothing).
        for (int unread = 1; unread > 0;) {
            if (::ioctl(fd.get(), SIOCOUTQ, &unread) != 0) return std::string("ioctl failed");
            if (unread > 0) std::this_thread::sleep_for(milliseconds(1));
        }
        FileDescriptor(::open(halfRead.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        while (::access(stopped.c_str(), F_OK) != 0) {
            ::kill(server_pid, SIGUSR1);
            std::this_thread::sleep_for(milliseconds(1));
        }
        const std::size_t rest = framed.size() - half;
        if (::write(fd.get(), framed.data() + half, rest) != static_cast<ssize_t>(rest))
            return std::string("write failed");
        ::shutdown(fd.get(), SHUT_WR);
        std::string answer;
        char buffer[256];
        ssize_t got;
        while ((got = ::read(fd.get(), buffer, sizeof buffer)) > 0) answer.append(buffer, got);
        return answer;
    });
    EXPECT_THROW(transport->receive(), Stopped);
    settings_.idle_timeout = std::chrono::seconds(20);
    try {
        transport->receive();
        EXPECT_EQ(request, transport->getRequest());
        answer(*transport, "ok");
    } catch (const WebUiTransport::timeout&) {
        ADD_FAILURE() << "the request cut short never came";
    }
    EXPECT_EQ(frame_message("<deckwright status=\"ok\" />"), peer.result());
    ::sigaction(SIGUSR1, &previous, nullptr);
}

TEST_F(TransportTest, AClientThatTheIdleCheckStartsIsServed) {
    std::unique_ptr<ClientProcess> peer;
    settings_.check_interval = milliseconds(10);
    settings_.idle_check = [this, &peer] {
        if (!peer) peer = client("<request><command value=\"ping\"/></request>");
    };
    auto transport = server();
    transport->receive();
    EXPECT_EQ("<request><command value=\"ping\"/></request>", transport->getRequest());
    answer(*transport, "ok");
    EXPECT_EQ("<deckwright status=\"ok\" />", peer->result());
}

TEST_F(TransportTest, TheClientGivesUpWhenTheAnswerDoesNotCome) {
    settings_.exchange_timeout = milliseconds(200);
    auto transport = server();
    auto peer = client("<request/>");
    transport->receive();  // and never answers
    EXPECT_NE(std::string::npos, peer->result().find("did not answer within"));
}

TEST_F(TransportTest, ASecondAnswerOnlyWarns) {
    auto transport = server();
    auto peer = client("<request/>");
    transport->receive();
    answer(*transport, "ok");
    answer(*transport, "warning");
    EXPECT_EQ("<deckwright status=\"ok\" />", peer->result());
    EXPECT_NE(std::string::npos,
              log_.text().find(
                  "XML answer is already sent (try to send '<deckwright status=\"warning\""));
}

TEST_F(TransportTest, ANewReceiveDropsAnUnansweredClient) {
    auto transport = server();
    auto first = client("<request>first</request>");
    transport->receive();
    auto second = client("<request>second</request>");
    transport->receive();
    EXPECT_EQ("<request>second</request>", transport->getRequest());
    EXPECT_NE(std::string::npos, first->result().find("An internal error occured"));
    answer(*transport, "ok");
    EXPECT_EQ("<deckwright status=\"ok\" />", second->result());
}

TEST_F(TransportTest, BrokenFramesAreDroppedAndTheNextClientServed) {
    auto transport = server();
    std::string request;
    std::thread serving([&] {
        transport->receive();
        request = transport->getRequest();
        answer(*transport, "ok");
    });
    const std::string path = settings_.socket_path;
    ClientProcess broken([&] { return raw_exchange(path, "3\ntoo long", 4); });
    EXPECT_EQ("", broken.result());
    ClientProcess early([&] { return raw_exchange(path, "40\nshort", 4); });
    EXPECT_EQ("", early.result());
    auto good = client("<request/>");
    EXPECT_EQ("<deckwright status=\"ok\" />", good->result());
    serving.join();
    EXPECT_EQ("<request/>", request);
}

// A client whose frame is broken is dropped at once, although it keeps its
// side open: it never holds the server until it goes.
TEST_F(TransportTest, ABrokenFrameDropsTheClientThatSentIt) {
    auto transport = server();
    std::thread serving([&] {
        transport->receive();
        answer(*transport, "ok");
    });
    const std::string path = settings_.socket_path;
    ClientProcess broken([&] {
        FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const sockaddr_un address = unixAddress(path);
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return std::string("connect failed");
        const std::string bytes = "3\ntoo long";
        if (::write(fd.get(), bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            return std::string("write failed");
        pollfd watched{fd.get(), POLLIN, 0};
        char byte;
        if (::poll(&watched, 1, 20000) == 1 && ::read(fd.get(), &byte, 1) <= 0)
            return std::string("dropped");
        return std::string("not dropped within 20 seconds");
    });
    EXPECT_EQ("dropped", broken.result());
    auto good = client("<request/>");
    EXPECT_EQ("<deckwright status=\"ok\" />", good->result());
    serving.join();
}

// An answer cut short (the backend went in the middle of it) is refused,
// never taken for the part that came.
TEST_F(TransportTest, ATruncatedAnswerIsRefused) {
    ASSERT_EQ(0, ::mkdir((dir_.path() + "/webui").c_str(), 0700));
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_un address = unixAddress(settings_.socket_path);
    ASSERT_EQ(0, ::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address),
                        sizeof address));
    ASSERT_EQ(0, ::listen(listener.get(), 1));
    std::thread backend([&] {
        FileDescriptor connection(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        char buffer[256];
        while (::read(connection.get(), buffer, sizeof buffer) > 0) {
        }
        const std::string cut = "40\n<deckwright status=\"ok\"";
        if (::write(connection.get(), cut.data(), cut.size()) < 0) return;
    });
    settings_.exchange_timeout = std::chrono::seconds(20);
    WebUiTransport handle(WebUiTransport::CLIENT, settings_);
    const error e = thrownError([&] { handle.exchange("<request/>"); });
    backend.join();
    EXPECT_EQ(error::SYSTEM, e.e_class);
    EXPECT_NE(std::string::npos, e.message().find("The backend's answer is incomplete"))
        << e.message();
}

// The socket address holds 107 bytes and the terminating NUL: a path of
// 108 bytes is refused on both sides, whole, instead of being cut or
// written past the address.
TEST_F(TransportTest, ASocketPathOfTheAddressesFullSizeIsRefused) {
    std::string path = dir_.path() + "/webui/";
    ASSERT_LT(path.size(), 100u);
    path += std::string(sizeof(sockaddr_un::sun_path) - path.size(), 's');
    ASSERT_EQ(108u, path.size());
    settings_.socket_path = path;
    for (const error& e :
         {thrownError([&] { server(); }), thrownError([&] {
              WebUiTransport handle(WebUiTransport::CLIENT, settings_);
              handle.exchange("<request/>");
          })})
        EXPECT_NE(std::string::npos, e.message().find("socket path too long: " + path))
            << e.message();
    settings_.socket_path = path.substr(0, 107);
    auto transport = server();
    auto peer = client("<request/>");
    transport->receive();
    answer(*transport, "ok");
    EXPECT_EQ("<deckwright status=\"ok\" />", peer->result());
}

TEST_F(TransportTest, AnswersAreMaskedLikeTheLog) {
    auto transport = server();
    auto peer = client("<request/>");
    transport->receive();
    TiXmlDocument document;
    TiXmlElement root("deckwright");
    root.SetAttribute("status", "ok");
    root.SetAttribute("src", "http://joe:secret@mirror.example/");
    document.InsertEndChild(root);
    transport->sendAnswer(document);
    EXPECT_EQ("<deckwright status=\"ok\" src=\"http://***@mirror.example/\" />", peer->result());
}

}  // namespace
