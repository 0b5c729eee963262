// Request bodies against raw sockets on loopback: the body cap, the body
// deadline that no burst buys off, and the budget of memory that all bodies
// share.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "httpd/dwhttpd.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

typedef std::chrono::steady_clock BodyClock;

double secondsAfter(BodyClock::time_point start) {
    return std::chrono::duration<double>(BodyClock::now() - start).count();
}

/// Waits for the whole body, then answers its length.
void bodyLengthPage(dwhttpd_arg* arg) {
    if (arg->flags & DWHTTPD_MORE_POST_DATA) return;
    const std::string text = std::to_string(arg->in.len);
    arg->in.num_bytes = arg->in.len;
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n%s", text.size(),
                   text.c_str());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

void registerBodyLength(dwhttpd_ctx* ctx) {
    dwhttpd_register_uri(ctx, "/body", bodyLengthPage, nullptr);
}

std::string postHead(std::size_t length, const std::string& extra = std::string()) {
    return "POST /body HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(length) +
           "\r\n" + extra + "\r\n";
}

/// Waits until the server has read everything that was sent before on any
/// of its connections: bytes on loopback are in the server's socket when
/// send() returns, and a turn that answers a new connection has read every
/// readable one.
void roundTrip(int port) {
    RawClient probe(port);
    ASSERT_TRUE(probe.send(postHead(1) + "x"));
    ASSERT_EQ(statusOf(probe.readResponse()), 200);
}

const std::size_t kCap = 5000;

TEST(RequestBodiesTest, ABodyOfTheCapIsTakenAndOneByteMoreRefusedBeforeAnyOfItIsRead) {
    TempDir dir;
    TestServer server(dir.path(), {{"max_body_size", std::to_string(kCap)}}, registerBodyLength);
    struct Case {
        std::size_t length;
        int status;
    };
    for (const Case& c : {Case{kCap, 200}, Case{kCap + 1, 413}, Case{0, 200}}) {
        RawClient client(server.port());
        if (c.status == 413) {
            // The head alone is answered: nothing of the body is waited for.
            ASSERT_TRUE(client.send(postHead(c.length)));
        } else {
            ASSERT_TRUE(client.send(postHead(c.length) + std::string(c.length, 'b')));
        }
        const std::string answer = client.readResponse();
        EXPECT_EQ(statusOf(answer), c.status) << c.length;
        if (c.status == 200) {
            EXPECT_NE(answer.find("\r\n\r\n" + std::to_string(c.length)), std::string::npos);
        }
    }
}

TEST(RequestBodiesTest, TimeIsEarnedAsTheBodyComesButCannotBeBoughtInAdvance) {
    TempDir dir;
    const long timeout = 2;  // seconds of the body time-out
    TestServer server(dir.path(),
                      {{"max_body_size", "200000"},
                       {"body_timeout", std::to_string(timeout)},
                       {"idle_timeout", "60"},
                       {"min_body_rate", "1000"}},
                      registerBodyLength);
    // Slower than the time-out altogether, but never behind the rate for
    // long: 12 pieces of 500 bytes every 250 ms (2,000 bytes a second).
    {
        RawClient slow(server.port());
        ASSERT_TRUE(slow.send(postHead(6000)));
        const BodyClock::time_point start = BodyClock::now();
        for (int i = 0; i < 12; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            ASSERT_TRUE(slow.send(std::string(500, 's'))) << i;
        }
        EXPECT_GT(secondsAfter(start), timeout);
        EXPECT_EQ(statusOf(slow.readResponse()), 200);
    }
    // A body that comes in a later read than its head (the client waits for
    // leave to send it) has the whole time-out.
    {
        RawClient later(server.port());
        ASSERT_TRUE(later.send(postHead(3000, "Expect: 100-continue\r\n")));
        EXPECT_EQ(statusOf(later.readResponse(true)), 100);
        ASSERT_TRUE(later.send(std::string(3000, 'l')));
        EXPECT_EQ(statusOf(later.readResponse()), 200);
    }
    // A body that stops after what came with its head ends at the time-out
    // (not at once, nor at the idle time-out).
    {
        RawClient stopped(server.port());
        ASSERT_TRUE(stopped.send(postHead(3000) + std::string(1000, 'h')));
        const BodyClock::time_point sent = BodyClock::now();
        EXPECT_TRUE(stopped.closedByServer());
        EXPECT_GT(secondsAfter(sent), timeout - 0.2);
        EXPECT_LT(secondsAfter(sent), timeout + 3.0);
    }
    // 99% of a body at once earns no more than the time-out: one byte now
    // and then after it does not keep the connection.
    {
        RawClient bought(server.port());
        ASSERT_TRUE(bought.send(postHead(200000) + std::string(198000, 'b')));
        const BodyClock::time_point burst = BodyClock::now();
        // Bounded only so that a server that keeps it cannot hang the test.
        while (secondsAfter(burst) < 20 && bought.send("d"))
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(bought.closedByServer());
        EXPECT_LT(secondsAfter(burst), timeout + 3.0) << "a body bought time in advance";
    }
    // Nor does 99% of the second body of a kept connection in a later read
    // than its head: what a burst earns is capped as it comes, not only
    // what came with the head.
    {
        RawClient kept(server.port());
        ASSERT_TRUE(kept.send(postHead(3) + "abc"));
        EXPECT_EQ(statusOf(kept.readResponse()), 200);
        ASSERT_TRUE(kept.send(postHead(200000)));
        roundTrip(server.port());  // the head has been read alone
        ASSERT_TRUE(kept.send(std::string(198000, 'b')));
        const BodyClock::time_point burst = BodyClock::now();
        while (secondsAfter(burst) < 20 && kept.send("d"))
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(kept.closedByServer());
        EXPECT_LT(secondsAfter(burst), timeout + 3.0) << "a later burst bought time in advance";
    }
}

/// Whether the server has closed the client's connection by now (it says
/// nothing to these clients before it answers).
bool closedNow(const RawClient& client) {
    struct pollfd entry = {client.fd(), POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
}

TEST(RequestBodiesTest, BodiesShareABudgetAndTheOneWaitingLongestMakesRoom) {
    TempDir dir;
    // Two bodies of 60,000 bytes fit exactly (each buffer grows by 48 KiB
    // beyond its first 16 KiB block to 64 KiB); a third does not.
    TestServer server(dir.path(),
                      {{"max_body_size", "100000"},
                       {"body_buffer_budget", std::to_string(2 * 48 * 1024)},
                       {"max_conns_per_ip", "100"}},
                      registerBodyLength);
    // Waiting longer than all of them, but for its head, not with a body:
    // the budget does not close it.
    RawClient idle(server.port());
    ASSERT_TRUE(idle.send("POST /body HTTP/1.1\r\n"));
    const std::string part(50000, 'p');
    auto holdBody = [&server, &part] {
        std::unique_ptr<RawClient> client(new RawClient(server.port()));
        EXPECT_TRUE(client->send(postHead(60000) + part));
        roundTrip(server.port());
        return client;
    };
    auto finishBody = [](RawClient& client) {
        EXPECT_TRUE(client.send(std::string(10000, 'r')));
        return statusOf(client.readResponse());
    };
    // Two fill the budget to its limit, and are served.
    std::unique_ptr<RawClient> first = holdBody();
    std::unique_ptr<RawClient> second = holdBody();
    EXPECT_EQ(finishBody(*second), 200);
    // Its buffer went back with its request: a third fits beside the first.
    std::unique_ptr<RawClient> third = holdBody();
    EXPECT_FALSE(closedNow(*first));
    // A fourth does not: the first, waiting longest, is closed for it.
    std::unique_ptr<RawClient> fourth = holdBody();
    EXPECT_TRUE(first->closedByServer());
    EXPECT_EQ(finishBody(*third), 200);
    EXPECT_EQ(finishBody(*fourth), 200);
    ASSERT_TRUE(idle.send("Host: x\r\nContent-Length: 2\r\n\r\nok"));
    EXPECT_EQ(statusOf(idle.readResponse()), 200);
}

// A kept connection takes a share of the budget for each of its bodies and
// gives it back once, when that request ends: three bodies one after the
// other on one connection each fit a budget of one, and once it has ended
// the budget holds exactly one body again (a second closes the first).
TEST(RequestBodiesTest, AKeptConnectionGivesItsShareBackOnceAfterEachOfItsBodies) {
    TempDir dir;
    TestServer server(dir.path(),
                      {{"max_body_size", "100000"},
                       {"body_buffer_budget", std::to_string(48 * 1024)},
                       {"max_conns_per_ip", "100"}},
                      registerBodyLength);
    {
        RawClient kept(server.port());
        for (int request = 0; request < 3; ++request) {
            ASSERT_TRUE(kept.send(postHead(60000) + std::string(60000, 'k')));
            const std::string answer = kept.readResponse();
            EXPECT_EQ(statusOf(answer), 200) << request;
            EXPECT_NE(answer.find("\r\n\r\n60000"), std::string::npos) << request;
        }
    }
    roundTrip(server.port());  // the kept one has ended
    RawClient first(server.port());
    ASSERT_TRUE(first.send(postHead(60000) + std::string(50000, 'f')));
    roundTrip(server.port());
    EXPECT_FALSE(closedNow(first));
    RawClient second(server.port());
    ASSERT_TRUE(second.send(postHead(60000) + std::string(50000, 's')));
    roundTrip(server.port());
    EXPECT_TRUE(first.closedByServer());
    ASSERT_TRUE(second.send(std::string(10000, 'r')));
    EXPECT_EQ(statusOf(second.readResponse()), 200);
}

// A body that wants more room than the longest-waiting one gives back gets
// it at once: as many are closed as it needs, not one a turn. The server
// polls for a minute, so one that closed a body a turn would leave it
// waiting for a deadline.
TEST(RequestBodiesTest, ABodyThatNeedsTwoBodiesClosedGetsItsRoomAtOnce) {
    TempDir dir;
    // Two bodies of 20,000 bytes hold 16 KiB each (32 KiB buffers); one of
    // 120,000 bytes holds 112 KiB (a 128 KiB buffer), the whole budget, once
    // both are gone.
    TestServer server(dir.path(),
                      {{"max_body_size", "200000"},
                       {"body_buffer_budget", std::to_string(112 * 1024)},
                       {"body_timeout", "120"},
                       {"idle_timeout", "120"},
                       {"max_conns_per_ip", "100"},
                       {"ports", "127.0.0.1:0"}},
                      registerBodyLength, 60000);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 2; ++i) {
        held.emplace_back(new RawClient(server.port()));
        ASSERT_TRUE(held.back()->send(postHead(60000) + std::string(20000, 'h')));
        roundTrip(server.port());
    }
    RawClient large(server.port());
    ASSERT_TRUE(large.send(postHead(120000) + std::string(120000, 'l')));
    const std::string answer = large.readResponse();
    EXPECT_EQ(statusOf(answer), 200) << answer;
    EXPECT_NE(answer.find("\r\n\r\n120000"), std::string::npos) << answer;
    for (const auto& client : held) EXPECT_TRUE(client->closedByServer());
}

// The unread rest of a body is dropped to keep the connection up to 64 KiB,
// and closes it above; a request that names "Expect: 100-continue" but has
// no body keeps it too.
TEST(RequestBodiesTest, AConnectionIsKeptAfterAnUnreadRestOf64KiBOrAnExpectWithoutBody) {
    TempDir dir;
    dir.write("a.txt", "file");
    TestServer server(dir.path(), {{"root", dir.path()}});
    const std::string next = "GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n";
    struct Case {
        std::string request;
        bool kept;
    };
    const Case cases[] = {
        {"POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 65536\r\n\r\n" +
             std::string(65536, 'u'),
         true},
        {"POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 65537\r\n\r\n", false},
        {"GET /a.txt HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n\r\n", true},
    };
    for (const Case& c : cases) {
        RawClient client(server.port());
        ASSERT_TRUE(client.send(c.request));
        EXPECT_EQ(statusOf(client.readResponse()), 200) << c.request.substr(0, 60);
        if (c.kept) {
            ASSERT_TRUE(client.send(next));
            EXPECT_EQ(statusOf(client.readResponse()), 200) << c.request.substr(0, 60);
        } else {
            EXPECT_TRUE(client.closedByServer()) << c.request.substr(0, 60);
        }
    }
}

/// Takes the body as it comes, and answers once it is whole.
void takingPage(dwhttpd_arg* arg) {
    arg->in.num_bytes = arg->in.len;
    if (arg->flags & DWHTTPD_MORE_POST_DATA) return;
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ntook");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

// A body that a handler has begun to take is being served, not awaited: a
// newer body that wants room is closed rather than it.
TEST(RequestBodiesTest, ABodyBeingTakenIsNotClosedForRoom) {
    TempDir dir;
    TestServer server(dir.path(),
                      {{"max_body_size", "100000"}, {"body_buffer_budget", std::to_string(48 * 1024)}},
                      [](dwhttpd_ctx* ctx) {
                          registerBodyLength(ctx);
                          dwhttpd_register_uri(ctx, "/take", takingPage, nullptr);
                      });
    RawClient taken(server.port());
    ASSERT_TRUE(taken.send("POST /take HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\n" +
                           std::string(50000, 't')));
    roundTrip(server.port());
    RawClient newer(server.port());
    ASSERT_TRUE(newer.send(postHead(60000) + std::string(50000, 'n')));
    roundTrip(server.port());
    EXPECT_TRUE(newer.closedByServer());
    ASSERT_TRUE(taken.send(std::string(10000, 'r')));
    EXPECT_EQ(statusOf(taken.readResponse()), 200);
}

/// Whether holdingPage takes the rest of its body.
std::atomic<bool> holdingReleased(false);

/// Takes what came of the body at its first call, then nothing more until
/// holdingReleased: a handler busy with what it has.
void holdingPage(dwhttpd_arg* arg) {
    const bool first = arg->state == nullptr;
    arg->state = arg;
    arg->in.num_bytes = first || holdingReleased ? arg->in.len : 0;
    if (arg->flags & DWHTTPD_MORE_POST_DATA) return;
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nheld");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

// A request being served whose handler does not take its body for now
// waits for room: it closes no other client's body to get it.
TEST(RequestBodiesTest, ABodyBeingServedWaitsForRoomAndClosesNoOther) {
    TempDir dir;
    holdingReleased = false;
    TestServer server(dir.path(),
                      {{"max_body_size", "100000"},
                       {"body_buffer_budget", std::to_string(48 * 1024)},
                       {"max_conns_per_ip", "100"}},
                      [](dwhttpd_ctx* ctx) {
                          registerBodyLength(ctx);
                          dwhttpd_register_uri(ctx, "/hold", holdingPage, nullptr);
                      });
    // The older body holds the whole budget.
    RawClient older(server.port());
    ASSERT_TRUE(older.send(postHead(60000) + std::string(50000, 'o')));
    roundTrip(server.port());
    RawClient served(server.port());
    ASSERT_TRUE(served.send("POST /hold HTTP/1.1\r\nHost: x\r\nContent-Length: 60000\r\n\r\n" +
                            std::string(1000, 's')));
    roundTrip(server.port());
    // More than its first block holds, which its handler does not take.
    ASSERT_TRUE(served.send(std::string(30000, 's')));
    roundTrip(server.port());
    EXPECT_FALSE(closedNow(older)) << "a request being served closed a waiting body";
    ASSERT_TRUE(older.send(std::string(10000, 'r')));
    EXPECT_EQ(statusOf(older.readResponse()), 200);
    holdingReleased = true;
    ASSERT_TRUE(served.send(std::string(29000, 'r')));
    EXPECT_EQ(statusOf(served.readResponse()), 200);
}

/// The processor time this process (which runs the server) has used, in
/// seconds.
double processorSeconds() {
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Connections that wait for their head or for the rest of a body (with the
// budget full) cost the server no processor time while nothing comes:
// it sleeps in poll() instead of turning again and again.
TEST(RequestBodiesTest, WaitingConnectionsCostTheServerNoProcessorTime) {
    TempDir dir;
    TestServer server(dir.path(),
                      {{"max_body_size", "100000"}, {"body_buffer_budget", std::to_string(48 * 1024)}},
                      registerBodyLength);
    RawClient head(server.port());
    ASSERT_TRUE(head.send("POST /body HTTP/1.1\r\n"));
    RawClient closed(server.port());
    ASSERT_TRUE(closed.send(postHead(60000) + std::string(50000, 'c')));  // the whole budget
    RawClient body(server.port());
    ASSERT_TRUE(body.send(postHead(60000) + std::string(40000, 'b')));  // the first goes for it
    roundTrip(server.port());
    const double before = processorSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // A server that turned without waiting would use most of a processor,
    // or a quarter of one on a machine busy four times over.
    EXPECT_LT(processorSeconds() - before, 0.15);
}

}  // namespace
