#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/system/SelfSignedCertificate.h"
#include "tests/httpd/RawClient.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/PageServerThread.h"
#include "tests/web_ui/StandInBackend.h"
#include "web_ui/FormFields.h"
#include "web_ui/PageServer.h"
#include "tests/support/Sanitizers.h"

#ifdef DECKWRIGHT_ADDRESS_SANITIZER
// The sanitizer's allocator gives back the blocks it keeps after their free.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

/// Descriptors of the tests' own connections are moved up from here: the
/// server, on a thread of this process, then has the low ones to itself and
/// runs out of them as a server of its own would.
const int kHighDescriptors = 2048;

/// Makes room for the attack's sockets and the server's in this process,
/// the attack's far above the server's.
void allowManyDescriptors() {
    struct rlimit files;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    ASSERT_GE(files.rlim_cur, kHighDescriptors + 1100u);
}

/// The memory of this process, which runs the page server on one of its
/// threads, in KiB: what it holds resident once the sanitizer's allocator has
/// given back what it only keeps to catch late uses of freed blocks (without
/// a sanitizer nothing is given back here: what the allocator keeps counts).
long residentKib() {
#ifdef DECKWRIGHT_ADDRESS_SANITIZER
    __sanitizer_purge_allocator();
#endif
    return processStatusKib("VmRSS");
}

/// A socket connected to the page server's port from a loopback address
/// ("127.x.y.z", or "::1" to come over IPv6), with a high descriptor; -1
/// when it cannot be made.
int connectFrom(int port, const std::string& from) {
    const bool six = from == "::1";
    FileDescriptor low(::socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_storage source = {}, target = {};
    socklen_t length = 0;
    if (six) {
        auto& to = reinterpret_cast<sockaddr_in6&>(target);
        to.sin6_family = AF_INET6;
        to.sin6_port = htons(static_cast<uint16_t>(port));
        to.sin6_addr = in6addr_loopback;
        length = sizeof to;
    } else {
        auto& to = reinterpret_cast<sockaddr_in&>(target);
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto& at = reinterpret_cast<sockaddr_in&>(source);
        at.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &at.sin_addr);
        length = sizeof to;
        if (::bind(low.get(), reinterpret_cast<sockaddr*>(&source), sizeof at) != 0) return -1;
    }
    if (low.get() < 0 || ::connect(low.get(), reinterpret_cast<sockaddr*>(&target), length) != 0)
        return -1;
    return ::fcntl(low.get(), F_DUPFD_CLOEXEC, kHighDescriptors);
}

/// A TLS connection of the tests to the page server from a loopback address
/// of its own (see connectFrom). Its socket does not block, so that many
/// connections make their handshakes and are watched at once; session: one
/// to resume (a thousand full handshakes would be most of a flood's time),
/// or null.
class TlsConnection {
  public:
    TlsConnection(SSL_CTX* context, int port, const std::string& from, SSL_SESSION* session)
        : socket_(connectFrom(port, from)), tls_(SSL_new(context), SSL_free) {
        if (socket_.get() < 0) throw std::runtime_error("cannot connect from " + from);
        SSL_set_fd(tls_.get(), socket_.get());
        // The head follows the handshake at once, not after the server's
        // delayed acknowledgement of the last flight.
        const int one = 1;
        ::setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (session) SSL_set_session(tls_.get(), session);
        ::fcntl(fd(), F_SETFL, ::fcntl(fd(), F_GETFL) | O_NONBLOCK);
    }
    int fd() const { return socket_.get(); }
    SSL* tls() const { return tls_.get(); }
    /// One step of the handshake: true once it is made or has failed.
    bool handshakeStep() {
        if (state_ != kShaking) return true;
        ERR_clear_error();  // what another connection left is not this one's
        const int result = SSL_connect(tls_.get());
        if (result == 1) state_ = kReady;
        const int why = SSL_get_error(tls_.get(), result);
        if (result != 1 && why != SSL_ERROR_WANT_READ && why != SSL_ERROR_WANT_WRITE)
            state_ = kFailed;
        return state_ != kShaking;
    }
    bool ok() const { return state_ == kReady; }
    /// Sends text; false when the server has closed the connection.
    bool send(const std::string& text) {
        ERR_clear_error();
        return SSL_write(tls_.get(), text.data(), static_cast<int>(text.size())) > 0;
    }
    /// Everything until the server closes, waiting for it.
    std::string readAll() {
        ::fcntl(fd(), F_SETFL, ::fcntl(fd(), F_GETFL) & ~O_NONBLOCK);
        std::string text;
        char buffer[4096];
        int got;
        while ((got = SSL_read(tls_.get(), buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }
    /// Whether the server has closed the connection: reads what came
    /// without waiting (session tickets, the close).
    bool closed() {
        char buffer[256];
        for (;;) {
            ERR_clear_error();
            const int got = SSL_read(tls_.get(), buffer, sizeof buffer);
            if (got > 0) continue;
            const int why = SSL_get_error(tls_.get(), got);
            return why != SSL_ERROR_WANT_READ && why != SSL_ERROR_WANT_WRITE;
        }
    }

  private:
    FileDescriptor socket_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
    enum { kShaking, kReady, kFailed } state_ = kShaking;
};

/// Makes the handshakes of the connections, all at once; each waits for
/// the server (bounded only so that a server that never answers cannot
/// hang the test).
void shakeHands(const std::vector<TlsConnection*>& connections) {
    std::vector<TlsConnection*> pending = connections;
    while (!pending.empty()) {
        std::vector<pollfd> watched;
        std::vector<TlsConnection*> still;
        for (TlsConnection* connection : pending) {
            if (connection->handshakeStep()) continue;
            still.push_back(connection);
            watched.push_back({connection->fd(), POLLIN, 0});
        }
        pending.swap(still);
        if (!pending.empty() && ::poll(watched.data(), watched.size(), 20000) <= 0) return;
    }
}

/// Whether a GET of the login page over a new TLS connection from address
/// is answered with it.
bool loginPageAnswered(SSL_CTX* context, int port, const std::string& address) {
    TlsConnection client(context, port, address, nullptr);
    shakeHands({&client});
    if (!client.ok() ||
        !client.send("GET /installer/ HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"))
        return false;
    const std::string answer = client.readAll();
    return statusOf(answer) == 200 && answer.find("name=\"password\"") != std::string::npos;
}

// About a thousand TLS connections from many loopback addresses (and one
// over IPv6) send a form's head and then drip its body: a full server
// makes room by closing the one that has waited longest for its body, so
// another client is answered all the while, and each dripping body is
// closed at its deadline however often its bytes come.
TEST(PageServerFlood, SlowBodiesLockNoOneOutAndEndAtTheirDeadline) {
    allowManyDescriptors();
    TempDir work;
    TestLog log(work / "test.log");
    StandInBackend backend;
    PageServerSettings settings = backend.settings();
    settings.ssl_cert = SelfSignedCertificate(work / "certificate").getPath();
    const int deadline = 3;  // seconds; the server's own is 30
    settings.body_timeout_seconds = deadline;
    PageServerThread server(work / "empty", std::string(), settings);
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                              SSL_CTX_free);
    // The attack resumes one TLS 1.2 session, whose ticket comes within the
    // handshake: a thousand full handshakes would be most of the test's time.
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> resuming(SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free);
    SSL_CTX_set_max_proto_version(resuming.get(), TLS1_2_VERSION);

    const std::string head =
        "POST /installer/ HTTP/1.1\r\nHost: x\r\nContent-Length: 500000\r\n\r\nl";
    std::vector<std::unique_ptr<TlsConnection>> attack;
    std::vector<std::string> sources;
    const int addresses = 42, each = 25;  // below the cap of connections per address
    for (int i = 0; i < addresses * each; ++i)
        sources.push_back("127.0." + std::to_string(1 + i % addresses) + ".7");
    sources.push_back("::1");  // the listener takes IPv6 where the machine has it
    // The first session is resumed by all others, some dozens at a time.
    std::unique_ptr<SSL_SESSION, decltype(&SSL_SESSION_free)> session(nullptr, SSL_SESSION_free);
    const std::size_t batch = 50;
    for (std::size_t first = 0; first < sources.size();) {
        const std::size_t end = session ? std::min(sources.size(), first + batch) : first + 1;
        std::vector<std::unique_ptr<TlsConnection>> made;
        std::vector<TlsConnection*> shaking;
        for (std::size_t i = first; i < end; ++i) {
            try {
                made.emplace_back(
                    new TlsConnection(resuming.get(), server.port(), sources[i], session.get()));
                shaking.push_back(made.back().get());
            } catch (const std::exception&) {  // no IPv6 here
            }
        }
        shakeHands(shaking);
        for (auto& connection : made) {
            if (!session && connection->ok()) session.reset(SSL_get1_session(connection->tls()));
            if (connection->ok() && connection->send(head)) attack.push_back(std::move(connection));
        }
        first = end;
    }
    ASSERT_GT(attack.size(), 500u);

    // Meanwhile another client is answered, again and again.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(loginPageAnswered(context.get(), server.port(), "127.0.200.1")) << i;

    // The bodies drip a byte at a time; each ends at its deadline. The wait
    // is bounded only so that a server that keeps them cannot hang the test.
    const auto start = std::chrono::steady_clock::now();
    std::size_t open = attack.size();
    while (open > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        open = 0;
        for (auto& connection : attack) {
            if (!connection) continue;
            if (connection->closed() || !connection->send("x")) {
                connection.reset();
                continue;
            }
            ++open;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(open, 0u) << "dripping bodies outlived their deadline";
    EXPECT_TRUE(loginPageAnswered(context.get(), server.port(), "127.0.200.1"));
}

/// A client of the memory flood: its socket, which does not block, and
/// how much of its request it has sent.
struct FloodClient {
    FileDescriptor socket;
    std::size_t sent = 0;
    bool done = false;
};

/// Sends each client's request as far as the server takes it, until every
/// one is sent whole or closed by the server (bounded only so that a server
/// that takes nothing cannot hang the test). *most: the most memory seen.
void sendAll(std::vector<FloodClient>& clients, const std::string& request, long* most) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
        std::vector<pollfd> watched;
        for (FloodClient& client : clients) {
            if (client.done) continue;
            const ssize_t n = ::send(client.socket.get(), request.data() + client.sent,
                                     request.size() - client.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) client.sent += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) || client.sent == request.size())
                client.done = true;
            else
                watched.push_back({client.socket.get(), POLLOUT, 0});
        }
        *most = std::max(*most, residentKib());
        if (watched.empty()) return;
        ::poll(watched.data(), watched.size(), 100);
    }
}

/// Says to each client's server that it has sent all it will, and waits
/// until the server has ended every connection (bounded only so that a
/// server that keeps them cannot hang the test). *most: the most memory
/// seen meanwhile. Returns how many are still open.
std::size_t leaveAll(std::vector<FloodClient>& clients, long* most) {
    for (FloodClient& client : clients) ::shutdown(client.socket.get(), SHUT_WR);
    const auto start = std::chrono::steady_clock::now();
    std::size_t open = clients.size();
    while (open > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        std::vector<pollfd> watched;
        for (const FloodClient& client : clients)
            if (client.socket.get() >= 0) watched.push_back({client.socket.get(), POLLIN, 0});
        ::poll(watched.data(), watched.size(), 100);
        *most = std::max(*most, residentKib());
        open = 0;
        for (FloodClient& client : clients) {
            if (client.socket.get() < 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(client.socket.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                client.socket.reset();
            else
                ++open;
        }
    }
    return open;
}

// 320 connections from 32 addresses post the head of the wizard's largest
// form and 99% of its body at once. The bodies that the server keeps fit its
// budget (the one waiting longest is closed for a newer one), so however
// many come its memory stays within the budget and a first block for each
// connection; and the buffers go back to the system when the clients leave.
TEST(PageServerFlood, BodiesSentAtOnceHoldNoMoreThanTheBudgetAndTheirMemoryGoesBack) {
    allowManyDescriptors();
    TempDir work;
    TestLog log(work / "test.log");
    StandInBackend backend;
    PageServerSettings settings = backend.settings();
    settings.body_buffer_budget = 2 * 1024 * 1024;
    PageServerThread server(work / "empty", std::string(), settings);
    ASSERT_EQ(statusOf(server.get("/installer/")), 200);
    const long before = residentKib();

    const std::string request =
        "POST /installer/ HTTP/1.1\r\nHost: x\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(max_form_body) + "\r\n\r\n" +
        std::string(max_form_body * 99 / 100, 'b');
    std::vector<FloodClient> clients(320);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        clients[i].socket.reset(
            connectFrom(server.port(), "127.0." + std::to_string(1 + i % 32) + ".9"));
        ASSERT_GE(clients[i].socket.get(), 0) << i;
        ::fcntl(clients[i].socket.get(), F_SETFL, O_NONBLOCK);
    }
    long most = before;
    sendAll(clients, request, &most);
    // Another client is answered meanwhile.
    EXPECT_EQ(statusOf(server.get("/installer/")), 200);
    EXPECT_EQ(leaveAll(clients, &most), 0u) << "connections kept after their clients left";
    const long during = most - before;
    const long after = residentKib() - before;
    std::printf("resident memory grew by %ld KiB at most during the flood, %ld KiB after it\n",
                during, after);
    // The budget (2 MiB) and a first block of 16 KiB for each connection
    // (5 MiB), with room for the rest of the server and the test; without
    // a budget the bodies alone would hold 80 MiB.
    EXPECT_LT(during, 24 * 1024) << "KiB during the flood";
    EXPECT_LT(after, 8 * 1024) << "KiB after the clients left";
}

}  // namespace
