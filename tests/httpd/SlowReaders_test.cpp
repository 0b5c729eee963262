// Clients that take their answers slowly, and the cap on the connections of
// one network, over the whole life of kept connections. Each test runs in a
// network namespace of its own (a rerun of the test under `unshare --net`),
// whose loopback holds the addresses of the IPv6 networks it sends from and
// whose connections have small kernel buffers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "httpd/dwhttpd.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/Rerun.h"
#include "tests/support/TempDir.h"

// Named after the file: its helpers share a merged unit with the other
// files of the binary.
namespace slow_readers {

typedef std::chrono::steady_clock Clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// In the rerun's network namespace: loopback up with the addresses given,
/// and the kernel's send buffer of a connection kept small (sendBuffer
/// bytes at the most), so that the answers of the tests wait in the server,
/// not in the kernel.
void privateLoopback(const std::vector<std::string>& addresses = {}, int sendBuffer = 65536) {
    std::string batch;
    for (const std::string& address : addresses)
        batch += "address add " + address + "/128 dev lo nodad\n";
    const std::string command = "ip link set lo up && sysctl -q -w net.ipv4.tcp_wmem='4096 " +
                                std::to_string(std::min(sendBuffer, 16384)) + " " +
                                std::to_string(sendBuffer) + "' && printf '" + batch +
                                "' | ip -batch -";
    ASSERT_EQ(0, std::system(command.c_str())) << command;
}

/// The addresses 2001:db8:1:2::<first> to ::<last> of one /64 (the last
/// groups decimal, which reads as hexadecimal too).
std::vector<std::string> addressesOfOneNetwork(int first, int last) {
    std::vector<std::string> addresses;
    for (int i = first; i <= last; ++i) addresses.push_back("2001:db8:1:2::" + std::to_string(i));
    return addresses;
}

const std::size_t kLarge = 2 << 20;
const std::string kLargeRequest = "GET /large.bin HTTP/1.1\r\nHost: x\r\n\r\n";
const std::string kSmallRequest = "GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n";

/// A folder with a small file and one far larger than what the kernel's
/// buffers of a connection hold.
void writeFiles(TempDir& dir) {
    dir.write("a.txt", "served");
    dir.write("large.bin", std::string(kLarge, 'l'));
}

/// The length of a whole answer to kLargeRequest: its head and the file.
std::size_t wholeLargeAnswer(const std::string& answer) {
    return answer.find("\r\n\r\n") + 4 + kLarge;
}

/// A client that asked for the large file and takes a little of it now
/// and then.
struct SlowReader {
    std::unique_ptr<RawClient> client;
    bool ended = false;
    double endedAfter = 0;
};

// 40 addresses of one /64 ask for a large file and take 1 KiB of it every
// tenth of a second (each keeps making progress, so no idle time-out ends
// it). Only as many as the cap per network are answered at all, those are
// closed soon after they fall behind the least send rate, and a client of
// another network is served all along.
TEST(SlowReadersTest, ManySlowReadersOfOneNetworkAreClosedWhileAnotherClientIsServed) {
    if (!inRerun()) return expectRerunPasses({"--net"});
    std::vector<std::string> addresses = addressesOfOneNetwork(1, 40);
    addresses.push_back("2001:db8:9:9::1");
    privateLoopback(addresses);
    TempDir dir;
    writeFiles(dir);
    const long kWindow = 2;  // seconds: the idle time-out
    const int kCap = 8;
    TestServer server(dir.path(), {{"root", dir.path()},
                                   {"idle_timeout", std::to_string(kWindow)},
                                   {"min_send_rate", "65536"},
                                   {"max_conns_per_ip", std::to_string(kCap)}});
    const Clock::time_point start = Clock::now();
    std::vector<SlowReader> slow(40);
    for (std::size_t i = 0; i < slow.size(); ++i) {
        slow[i].client.reset(new RawClient(server.port(1), "::1",
                                           "2001:db8:1:2::" + std::to_string(i + 1), 4096));
        ASSERT_TRUE(slow[i].client->send(kLargeRequest)) << i;
    }
    std::thread legitimate([&server] {
        for (int round = 0; round < 3; ++round) {
            const Clock::time_point asked = Clock::now();
            RawClient client(server.port(1), "::1", "2001:db8:9:9::1");
            ASSERT_TRUE(client.send(kSmallRequest));
            EXPECT_EQ(200, statusOf(client.readResponse())) << round;
            ASSERT_TRUE(client.send(kLargeRequest));
            const std::string answer = client.readResponse();
            EXPECT_EQ(200, statusOf(answer)) << round;
            EXPECT_EQ(answer.size(), wholeLargeAnswer(answer)) << round;
            EXPECT_LT(secondsSince(asked), 5.0) << round;
        }
    });
    // Bounded only so that a server that keeps them cannot hang the test.
    std::size_t ended = 0;
    while (ended < slow.size() && secondsSince(start) < 30) {
        for (SlowReader& reader : slow) {
            if (reader.ended || reader.client->takeNow(1024) >= 0) continue;
            reader.ended = true;
            reader.endedAfter = secondsSince(start);
            ++ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    legitimate.join();
    int answered = 0;
    for (std::size_t i = 0; i < slow.size(); ++i) {
        const std::string& taken = slow[i].client->pending();
        EXPECT_TRUE(slow[i].ended) << i << " still open, " << taken.size() << " bytes taken";
        if (statusOf(taken) != 200) continue;
        ++answered;
        EXPECT_LT(taken.size(), wholeLargeAnswer(taken)) << i;
        EXPECT_LT(slow[i].endedAfter, kWindow + 8.0) << i;
    }
    EXPECT_GE(answered, 1);
    EXPECT_LE(answered, kCap) << "answered connections of one /64";
}

/// Waits until the server holds `count` connections: false when it does
/// not within 30 seconds.
bool waitForConnections(const TestServer& server, int count) {
    const Clock::time_point start = Clock::now();
    while (server.connections() != count) {
        if (secondsSince(start) > 30) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Whether a client from `from` is answered (true) or closed unanswered.
bool answeredFrom(const TestServer& server, const std::string& from) {
    const bool six = from.find(':') != std::string::npos;
    RawClient client(server.port(six ? 1 : 0), six ? "::1" : "127.0.0.1", from);
    client.send(kSmallRequest);
    return statusOf(client.readResponse()) == 200;
}

/// A kept connection from `from` that has been answered three requests.
std::unique_ptr<RawClient> keptAfterThreeRequests(const TestServer& server,
                                                  const std::string& from) {
    const bool six = from.find(':') != std::string::npos;
    std::unique_ptr<RawClient> client(
        new RawClient(server.port(six ? 1 : 0), six ? "::1" : "127.0.0.1", from));
    for (int request = 0; request < 3; ++request) {
        EXPECT_TRUE(client->send(kSmallRequest));
        EXPECT_EQ(200, statusOf(client->readResponse())) << from << " request " << request;
    }
    return client;
}

// Each kept connection holds one place of its network's cap from its start
// to its end, however many requests it is answered in between: a place is
// given back once, when the connection ends, never at the end of a request.
TEST(SlowReadersTest, TheCapCountsTheConnectionsOfANetworkOverTheirWholeLife) {
    if (!inRerun()) return expectRerunPasses({"--net"});
    std::vector<std::string> addresses = addressesOfOneNetwork(1, 6);
    addresses.insert(addresses.end(),
                     {"2001:db8:1:2::99", "2001:db8:1:2:ffff:ffff:ffff:1", "2001:db8:1:3::1"});
    privateLoopback(addresses);
    TempDir dir;
    writeFiles(dir);
    TestServer server(dir.path(), {{"root", dir.path()}, {"max_conns_per_ip", "3"}});
    std::vector<std::unique_ptr<RawClient>> held;
    for (const char* from : {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2::3", "127.0.1.1",
                             "127.0.1.1", "127.0.1.1"})
        held.push_back(keptAfterThreeRequests(server, from));
    const struct {
        const char* from;
        bool answered;
    } cases[] = {
        {"2001:db8:1:2::99", false},             // another address of the full /64
        {"2001:db8:1:2:ffff:ffff:ffff:1", false},  // the /64's last addresses
        {"2001:db8:1:3::1", true},               // the next /64
        {"127.0.1.1", false},                    // the full IPv4 address
        {"127.0.1.2", true},                     // an IPv4 address is a network of its own
    };
    for (const auto& c : cases) EXPECT_EQ(c.answered, answeredFrom(server, c.from)) << c.from;
    // One that ends gives its place back, once: a new connection of the
    // network takes it, and holds it over its own requests.
    held.front().reset();
    bool answered = false;
    for (int attempt = 0; attempt < 100 && !answered; ++attempt) {
        answered = answeredFrom(server, "2001:db8:1:2::4");
        if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(answered);
    // The answered one has gone too once the server holds five again.
    ASSERT_TRUE(waitForConnections(server, 5));
    held.front() = keptAfterThreeRequests(server, "2001:db8:1:2::5");
    EXPECT_FALSE(answeredFrom(server, "2001:db8:1:2::6"));
}

/// Takes what comes, as fast as it comes, until `bytes` have come in all.
void takeUpTo(RawClient& client, std::size_t bytes) {
    const Clock::time_point start = Clock::now();
    while (client.pending().size() < bytes && secondsSince(start) < 30) {
        if (client.takeNow(bytes - client.pending().size()) < 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// One kept connection, three answers, each with only its own time: a small
// one; a large one that the client takes at a few times the least rate,
// which lasts longer than the idle time-out and is served whole; a large one
// that the client takes half of at once and then only a trickle of, below
// the rate but never idle, which is closed soon after the burst: what the
// burst earned was capped at the idle time-out ahead as it came.
TEST(SlowReadersTest, AnAnswerEarnsTimeAsItsClientTakesItButCannotBuyItInAdvance) {
    if (!inRerun()) return expectRerunPasses({"--net"});
    privateLoopback();
    TempDir dir;
    writeFiles(dir);
    const long kWindow = 2;
    TestServer server(dir.path(), {{"root", dir.path()},
                                   {"idle_timeout", std::to_string(kWindow)},
                                   {"header_timeout", "60"},
                                   {"min_send_rate", "32768"}});
    RawClient client(server.port(), "127.0.0.1", std::string(), 8192);
    ASSERT_TRUE(client.send(kSmallRequest));
    EXPECT_EQ(200, statusOf(client.readResponse()));

    ASSERT_TRUE(client.send(kLargeRequest));
    const Clock::time_point steadyStart = Clock::now();
    const std::size_t head = 200;  // more than the answer's head
    while (client.pending().size() < head + kLarge && secondsSince(steadyStart) < 60) {
        // 8 KiB every 20 ms at the most: several times the least rate.
        if (client.takeNow(8192) < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string steady = client.readResponse();
    EXPECT_EQ(200, statusOf(steady));
    EXPECT_EQ(steady.size(), wholeLargeAnswer(steady));
    EXPECT_GT(secondsSince(steadyStart), kWindow) << "the answer did not outlast the time-out";

    ASSERT_TRUE(client.send(kLargeRequest));
    takeUpTo(client, kLarge / 2);
    const Clock::time_point burst = Clock::now();
    // 1 KiB every tenth of a second, until the server has closed it (its
    // count tells: the bytes waiting for the client hide the close) or the
    // bound that keeps a server that never does from hanging the test.
    while (server.connections() > 0 && secondsSince(burst) < 40) {
        if (client.takeNow(1024) < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GT(secondsSince(burst), kWindow - 0.5);
    EXPECT_LT(secondsSince(burst), kWindow + 4.0) << "a burst bought time in advance";
    EXPECT_TRUE(client.closedByServer());
    EXPECT_LT(client.pending().size(), kLarge);
}

/// The bytes waiting in the kernel to be sent on the server's side of each
/// TCP connection to the IPv4 loopback port `port`, orphaned ones included
/// (from /proc/net/tcp of the test's namespace).
std::vector<long> unsentOnPort(int port) {
    std::vector<long> unsent;
    FILE* table = std::fopen("/proc/net/tcp", "re");
    if (!table) return unsent;
    char line[512];
    while (std::fgets(line, sizeof line, table)) {
        unsigned localPort = 0, state = 0;
        unsigned long sendQueue = 0;
        if (std::sscanf(line, " %*u: %*8x:%x %*8x:%*x %x %lx:%*x", &localPort, &state,
                        &sendQueue) == 3 &&
            static_cast<int>(localPort) == port && state != 0x0a /* listening */)
            unsent.push_back(static_cast<long>(sendQueue));
    }
    std::fclose(table);
    return unsent;
}

// A client that asks for a large file and takes none of it, with the kernel's
// usual buffers: the server's side holds no more than a few hundred KiB of
// the answer in the kernel, where the rate check cannot see it, and when the
// client is closed for its slowness the connection is reset, so that no
// orphaned socket keeps the rest of the answer for the kernel to retry.
TEST(SlowReadersTest, ASlowReaderHoldsLittleOfTheKernelsMemoryAndIsReset) {
    if (!inRerun()) return expectRerunPasses({"--net"});
    ASSERT_EQ(0, std::system("ip link set lo up"));
    TempDir dir;
    dir.write("huge.bin", std::string(8 << 20, 'h'));
    TestServer server(dir.path(), {{"root", dir.path()},
                                   {"idle_timeout", "1"},
                                   {"min_send_rate", "65536"}});
    RawClient client(server.port(), "127.0.0.1", std::string(), 4096);
    ASSERT_TRUE(client.send("GET /huge.bin HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_TRUE(waitForConnections(server, 1));
    long most = 0;
    const Clock::time_point start = Clock::now();
    // Until the server has ended the connection (bounded only so that a
    // server that keeps it cannot hang the test).
    while (server.connections() > 0 && secondsSince(start) < 30) {
        for (long unsent : unsentOnPort(server.port())) most = std::max(most, unsent);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.connections(), 0);
    std::printf("at most %ld bytes waited in the kernel\n", most);
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 512 * 1024) << "bytes waiting in the kernel for a slow reader";
    long left = 0;
    for (long unsent : unsentOnPort(server.port())) left += unsent;
    EXPECT_EQ(left, 0) << "bytes the kernel still holds for a closed slow reader";
    // The client sees the reset once it has read what came before it.
    char buffer[65536];
    ssize_t got;
    while ((got = ::recv(client.fd(), buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
    }
    EXPECT_EQ(got, -1);
    EXPECT_EQ(errno, ECONNRESET) << std::strerror(errno);
}

/// The length of an answer that a page writes in pieces.
const int kPiecesLength = 2 << 20;

/// A descriptor that a page waits for, readable once the gate is opened.
struct PageGate {
    PageGate() {
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    }
    ~PageGate() {
        for (int fd : fds) ::close(fd);
    }
    PageGate(const PageGate&) = delete;
    PageGate& operator=(const PageGate&) = delete;
    void open() const { static_cast<void>(::write(fds[1], "o", 1)); }
    bool readable() const {
        struct pollfd entry = {fds[0], POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0;
    }
    int fds[2] = {-1, -1};
};

/// An answer of kPiecesLength bytes: its head and first KiB, then nothing
/// until its gate opens, then the rest as the output has room for it.
void gatedPage(dwhttpd_arg* arg) {
    const PageGate& gate = *static_cast<const PageGate*>(arg->user_data);
    int* written = static_cast<int*>(arg->state);
    if (arg->flags & DWHTTPD_CONNECTION_ERROR) {
        delete written;
        return;
    }
    if (!written) {
        arg->state = written = new int(0);
        dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n", kPiecesLength);
    } else if (!gate.readable()) {
        arg->wait_fd = gate.fds[0];
        return;
    }
    const int most = *written == 0 ? 1024 : kPiecesLength - *written;
    const int piece = std::min(most, arg->out.len - arg->out.num_bytes);
    std::memset(arg->out.buf + arg->out.num_bytes, 'p', static_cast<std::size_t>(piece));
    arg->out.num_bytes += piece;
    if ((*written += piece) < kPiecesLength) return;
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
    delete written;
    arg->state = nullptr;
}

// Only the time an answer waits for its client counts against the client:
// an answer whose server has nothing to send for longer than the idle
// time-out, while its client takes all there is at once, is served whole.
TEST(SlowReadersTest, TheTimeTheServerHasNothingToSendIsNotTheClients) {
    if (!inRerun()) return expectRerunPasses({"--net"});
    privateLoopback();
    TempDir dir;
    const long kWindow = 2;
    const PageGate gate;
    TestServer server(dir.path(),
                      {{"idle_timeout", std::to_string(kWindow)}, {"min_send_rate", "32768"}},
                      [&gate](dwhttpd_ctx* ctx) {
                          dwhttpd_register_uri(ctx, "/gated", gatedPage,
                                               const_cast<PageGate*>(&gate));
                      });
    RawClient prompt(server.port());
    ASSERT_TRUE(prompt.send("GET /gated HTTP/1.1\r\nHost: x\r\n\r\n"));
    ASSERT_TRUE(prompt.readUntil(std::string(1024, 'p')));  // the first KiB
    // The server's pause itself, longer than the idle time-out.
    std::this_thread::sleep_for(std::chrono::milliseconds(kWindow * 1000 + 1500));
    gate.open();
    const std::string answer = prompt.readResponse();
    EXPECT_EQ(200, statusOf(answer));
    EXPECT_EQ(answer.find("\r\n\r\n") + 4 + kPiecesLength, answer.size());
}

}  // namespace slow_readers
