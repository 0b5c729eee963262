// Slow and greedy clients: time-outs, the cap per address and bounded
// memory, against raw sockets on loopback.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "httpd/DescriptorLimit.h"
#include "httpd/dwhttpd.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/TempDir.h"

namespace {

typedef std::chrono::steady_clock Clock;

/// The resident memory of this process (which runs the server) in KiB.
long residentKib() { return processStatusKib("VmRSS"); }

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(SlowClientsTest, DrippingClientsAreClosedAtTheHeaderTimeOutWhileOthersAreServed) {
    TempDir dir;
    dir.write("a.txt", "served");
    const int kSlow = 200;
    // Long enough that half of it, the bound for the client served
    // meanwhile, leaves room for a loaded machine.
    const long kTimeout = 6;
    TestServer server(dir.path(), {{"root", dir.path()},
                                   {"header_timeout", std::to_string(kTimeout)},
                                   {"max_conns_per_ip", "1000"}});
    const long before = residentKib();
    const Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < kSlow; ++i) {
        slow.emplace_back(new RawClient(server.port()));
        ASSERT_TRUE(slow.back()->send("G"));
    }
    // One byte a connection every quarter second: bytes that come keep no
    // request alive beyond the time-out of its head.
    std::atomic<bool> stop{false};
    std::thread dripper([&] {
        while (!stop) {
            for (auto& client : slow) client->send("E");
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    });
    const Clock::time_point asked = Clock::now();
    RawClient normal(server.port());
    ASSERT_TRUE(normal.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(200, statusOf(normal.readResponse()));
    // Served while the slow ones are still open: sooner than half the time-out.
    EXPECT_LT(secondsSince(asked), kTimeout / 2.0);
    const long during = residentKib();

    for (auto& client : slow) EXPECT_TRUE(client->closedByServer());
    const double closedAfter = secondsSince(start);
    stop = true;
    dripper.join();
    EXPECT_GE(closedAfter, kTimeout - 0.1);
    EXPECT_LT(closedAfter, kTimeout + 10.0);
    // A waiting connection holds the pages it filled, not its buffers.
    std::printf("resident memory grew by %ld KiB for %d slow connections\n", during - before,
                kSlow);
    EXPECT_LT(during - before, 32 * 1024) << "KiB for " << kSlow << " slow connections";
}

TEST(SlowClientsTest, AnAddressHoldsNoMoreConnectionsThanItsCap) {
    TempDir dir;
    dir.write("a.txt", "served");
    TestServer server(dir.path(), {{"root", dir.path()}, {"max_conns_per_ip", "3"}});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.emplace_back(new RawClient(server.port()));
        ASSERT_TRUE(held.back()->send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(200, statusOf(held.back()->readResponse()));  // kept open after it
    }
    RawClient refused(server.port());
    refused.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ("", refused.readAll());
    // Another address is not held back by this one.
    RawClient other(server.port(1), "::1");
    ASSERT_TRUE(other.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(200, statusOf(other.readResponse()));
    // A closed connection frees its place.
    held.pop_back();
    bool served = false;
    for (int attempt = 0; attempt < 100 && !served; ++attempt) {
        RawClient again(server.port());
        again.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n");
        served = statusOf(again.readResponse()) == 200;
        if (!served) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(served);
}

TEST(SlowClientsTest, AnIdleKeptConnectionIsClosedAfterTheTimeOut) {
    TempDir dir;
    dir.write("a.txt", "served");
    TestServer server(dir.path(), {{"root", dir.path()}, {"header_timeout", "1"}});
    RawClient client(server.port());
    ASSERT_TRUE(client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(200, statusOf(client.readResponse()));
    const Clock::time_point start = Clock::now();
    EXPECT_EQ("", client.readAll());
    EXPECT_GE(secondsSince(start), 0.9);
}

/// Whether a client from address gets the file within a second.
bool servedWithinASecond(int port, const std::string& address) {
    const Clock::time_point asked = Clock::now();
    try {
        RawClient client(port, "127.0.0.1", address);
        if (!client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"))
            return false;
        return statusOf(client.readResponse()) == 200 && secondsSince(asked) < 1.0;
    } catch (const std::exception&) {
        return false;
    }
}

TEST(SlowClientsTest, AThousandIdleConnectionsLockNoOneOut) {
    TempDir dir;
    dir.write("a.txt", "served");
    TestServer server(dir.path(), {{"root", dir.path()}});
    // 30 silent connections from each of 40 addresses: more than the
    // server's descriptors allow, each address within its cap.
    std::vector<std::unique_ptr<RawClient>> idle;
    int refused = 0;
    for (int address = 0; address < 40; ++address) {
        for (int i = 0; i < 30; ++i)
            idle.emplace_back(new RawClient(server.port(), "127.0.0.1",
                                            "127.0.1." + std::to_string(address + 1)));
        if (!servedWithinASecond(server.port(), "127.0.2.1")) ++refused;
    }
    EXPECT_EQ(refused, 0) << "times a client was locked out among 40 rounds of idle connections";
    EXPECT_TRUE(servedWithinASecond(server.port(), "127.0.2.2"));
}

// A server started with the usual soft limit of 1,024 open files raises it
// towards the hard limit (as far as a server needs), so that idle clients do
// not run it out of descriptors long before its memory.
TEST(SlowClientsTest, AServerRaisesTheLimitOfOpenFilesTowardsTheHardLimit) {
    const std::string seen = runInChild([] {
        struct rlimit files;
        if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return std::string("no limit");
        if (files.rlim_max <= 1024) return std::string("hard limit too low");
        files.rlim_cur = 1024;
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0) return std::string("cannot lower");
        TempDir dir;
        TestServer server(dir.path(), {{"root", dir.path()}});
        ::getrlimit(RLIMIT_NOFILE, &files);
        return std::to_string(files.rlim_cur) + " of " + std::to_string(files.rlim_max);
    });
    struct rlimit files;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_max <= 1024) GTEST_SKIP() << "the hard limit of open files is 1,024";
    const rlim_t raised = std::min<rlim_t>(files.rlim_max, 4096);
    EXPECT_EQ(seen, std::to_string(raised) + " of " + std::to_string(files.rlim_max));
}

/// The highest descriptor of a connection this process accepted on port:
/// a socket whose own port is port and that does not listen.
int highestAcceptedDescriptor(int port) {
    int highest = -1;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_storage own = {};
        socklen_t length = sizeof own;
        int listens = 0;
        socklen_t size = sizeof listens;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) != 0 ||
            ::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) != 0 || listens)
            continue;
        const int ownPort =
            own.ss_family == AF_INET
                ? ntohs(reinterpret_cast<sockaddr_in*>(&own)->sin_port)
                : own.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&own)->sin6_port)
                                            : -1;
        if (ownPort == port) highest = std::max(highest, fd);
    }
    return highest;
}

/// `count` connections to a port from a process of their own, so that the
/// server's descriptors are its own alone, held silent while this lives.
class SilentConnectionsElsewhere {
  public:
    SilentConnectionsElsewhere(int port, int count) {
        int hold[2], ready[2];
        if (::pipe2(hold, O_CLOEXEC) != 0) return;
        if (::pipe2(ready, O_CLOEXEC) != 0) {
            ::close(hold[0]);
            ::close(hold[1]);
            return;
        }
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) holdConnections(port, count, hold, ready);
        ::close(hold[0]);
        ::close(ready[1]);
        hold_ = hold[1];
        char byte = 0;
        connected_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~SilentConnectionsElsewhere() {
        if (hold_ >= 0) ::close(hold_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    SilentConnectionsElsewhere(const SilentConnectionsElsewhere&) = delete;
    SilentConnectionsElsewhere& operator=(const SilentConnectionsElsewhere&) = delete;

    /// Whether all have connected.
    bool connected() const { return connected_; }

  private:
    /// The child: system calls alone (the parent runs a server thread).
    [[noreturn]] static void holdConnections(int port, int count, const int hold[2],
                                             const int ready[2]) {
        ::close(hold[1]);
        ::close(ready[0]);
        sockaddr_in to = {};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
                ::_exit(1);
        }
        char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        while (::read(hold[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }

    pid_t pid_ = -1;
    int hold_ = -1;
    bool connected_ = false;
};

// A server whose open files are limited (here to 256) keeps its clients
// below its ceiling, the limit less a reserve for its own files, and at the
// ceiling makes room for a newcomer by closing the connection that waited
// longest for its request: after more silent connections than it may hold,
// two clients in a row are served (the first still open when the second
// comes), and the highest client descriptor is the one just below the
// ceiling.
TEST(SlowClientsTest, AtItsLimitOfOpenFilesAServerServesNewcomersBelowItsCeiling) {
    const std::string seen = runInChild([] {
        struct rlimit files = {256, 256};
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0) return std::string("cannot lower");
        TempDir dir;
        dir.write("a.txt", "served");
        TestServer server(dir.path(), {{"root", dir.path()}, {"max_conns_per_ip", "1000"}});
        const int ceiling = clientDescriptorCeiling();
        const SilentConnectionsElsewhere silent(server.port(), ceiling + 20);
        if (!silent.connected()) return std::string("no silent connections");
        const std::string get = "GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n";
        RawClient first(server.port());
        const int firstStatus = first.send(get) ? statusOf(first.readResponse()) : 0;
        RawClient second(server.port());
        const int secondStatus = second.send(get) ? statusOf(second.readResponse()) : 0;
        const int highest = highestAcceptedDescriptor(server.port());
        return std::to_string(firstStatus) + " " + std::to_string(secondStatus) +
               ", highest client descriptor " + std::to_string(highest - ceiling) +
               " from the ceiling";
    });
    EXPECT_EQ(seen, "200 200, highest client descriptor -1 from the ceiling");
}

/// A short page that says its length, so that its connection is kept.
void shortPage(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

// A page is written into an output buffer as large as a page may be (a
// mebibyte). A kept connection that waits for its next request gives it
// back, whether the request came alone or with the next one pipelined:
// kept connections that were each answered a page hold no mebibyte each.
TEST(SlowClientsTest, AKeptConnectionGivesBackTheBufferOfItsPage) {
    TempDir dir;
    TestServer server(dir.path(), {{"max_conns_per_ip", "1000"}}, [](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/page", shortPage, nullptr);
    });
    const std::string page = "GET /page HTTP/1.1\r\nHost: x\r\n\r\n";
    {
        RawClient first(server.port());  // whatever the server makes once
        ASSERT_TRUE(first.send(page));
        ASSERT_EQ(200, statusOf(first.readResponse()));
    }
    const long before = processStatusKib("VmSize");
    const int kKept = 40;
    std::vector<std::unique_ptr<RawClient>> kept;
    for (int i = 0; i < kKept; ++i) {
        kept.emplace_back(new RawClient(server.port()));
        const bool pipelined = i % 2 == 1;
        ASSERT_TRUE(kept.back()->send(pipelined ? page + page : page));
        for (int answer = 0; answer < (pipelined ? 2 : 1); ++answer)
            ASSERT_EQ(200, statusOf(kept.back()->readResponse())) << i;
    }
    const long grown = processStatusKib("VmSize") - before;
    std::printf("mapped memory grew by %ld KiB for %d kept connections\n", grown, kKept);
    EXPECT_LT(grown, 8 * 1024) << "KiB for " << kKept << " kept connections";
    // They are still served.
    ASSERT_TRUE(kept.front()->send(page));
    EXPECT_EQ(200, statusOf(kept.front()->readResponse()));
}

TEST(SlowClientsTest, ANewConnectionHasLittleTimeForItsFirstByte) {
    TempDir dir;
    dir.write("a.txt", "served");
    TestServer server(dir.path(), {{"root", dir.path()},
                                   {"first_byte_timeout", "1"},
                                   {"header_timeout", "60"}});
    const Clock::time_point start = Clock::now();
    RawClient silent(server.port());
    RawClient started(server.port());
    ASSERT_TRUE(started.send("GET /a.txt HTTP/1.1\r\n"));
    EXPECT_TRUE(silent.closedByServer());
    EXPECT_LT(secondsSince(start), 10.0);
    // One that has begun its head keeps the header time-out.
    ASSERT_TRUE(started.send("Host: x\r\n\r\n"));
    EXPECT_EQ(statusOf(started.readResponse()), 200);
}

}  // namespace
