// The server end to end on loopback: curl and raw sockets against pages,
// keep-alive, pipelining, bad requests, the handler protocol and start-up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#include "httpd/dwhttpd.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

/// A page that answers "hello <address>" with the client's address.
void helloPage(dwhttpd_arg* arg) {
    dwhttpd_printf(
        arg, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nhello %s %s",
        dwhttpd_get_env(arg, "REMOTE_ADDR"),
        dwhttpd_get_env(arg, "QUERY_STRING") ? dwhttpd_get_env(arg, "QUERY_STRING") : "-");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// Says its length, truthfully or not (user data: the length to claim).
void lengthPage(dwhttpd_arg* arg) {
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\nfive!",
                   *static_cast<int*>(arg->user_data));
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// Says what its request was: the method, the query ("-" without one), the
/// X-Probe header ("-" without it) and the body's length, with a length of
/// its own so that the connection stays.
void probePage(dwhttpd_arg* arg) {
    if (arg->flags & DWHTTPD_MORE_POST_DATA) return;
    const char* query = dwhttpd_get_env(arg, "QUERY_STRING");
    const char* probe = dwhttpd_get_header(arg, "X-Probe");
    const std::string text = std::string(dwhttpd_get_env(arg, "REQUEST_METHOD")) + " " +
                             (query ? query : "-") + " " + (probe ? probe : "-") + " " +
                             std::to_string(arg->in.len);
    arg->in.num_bytes = arg->in.len;
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n%s", text.size(),
                   text.c_str());
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// Counts what it is called with, for the tests of the handler protocol.
struct HandlerLog {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    int callsWaitingForBody = 0;
    int lastCalls = 0;
    std::string body;

    void note(const dwhttpd_arg* arg) {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
        if (arg->flags & DWHTTPD_MORE_POST_DATA) ++callsWaitingForBody;
        if (arg->flags & DWHTTPD_CONNECTION_ERROR) ++lastCalls;
        changed.notify_all();
    }
    /// Waits until pred holds (or a generous limit passes).
    template <class Pred>
    bool waitFor(Pred pred) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), pred);
    }
};

/// Echoes the whole form body once it has come.
void echoFormPage(dwhttpd_arg* arg) {
    HandlerLog* log = static_cast<HandlerLog*>(arg->user_data);
    log->note(arg);
    if (arg->flags & DWHTTPD_MORE_POST_DATA) return;
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n\r\n%.*s", arg->in.len, arg->in.buf);
    arg->in.num_bytes = arg->in.len;
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

/// Never finishes: writes one line per call.
void endlessPage(dwhttpd_arg* arg) {
    HandlerLog* log = static_cast<HandlerLog*>(arg->user_data);
    log->note(arg);
    if (arg->state == nullptr) {
        dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\n\r\n");
        arg->state = arg;
    }
    dwhttpd_printf(arg, "more\n");
}

/// Waits for work of another thread, here a timer that ticks every 300 ms,
/// for eight ticks (longer than the idle time-out of its test), writing
/// nothing meanwhile, and then answers.
void tickingPage(dwhttpd_arg* arg) {
    struct Ticks {
        int timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
        int count = 0;
        ~Ticks() { ::close(timer); }
    };
    Ticks* ticks = static_cast<Ticks*>(arg->state);
    if (arg->flags & DWHTTPD_CONNECTION_ERROR) {
        delete ticks;
        return;
    }
    if (!ticks) {
        arg->state = ticks = new Ticks();
        const struct itimerspec every = {{0, 300000000}, {0, 300000000}};
        ::timerfd_settime(ticks->timer, 0, &every, nullptr);
    }
    std::uint64_t expirations = 0;
    if (::read(ticks->timer, &expirations, sizeof expirations) > 0)
        ticks->count += static_cast<int>(expirations);
    if (ticks->count < 8) {
        arg->wait_fd = ticks->timer;
        return;
    }
    delete ticks;
    arg->state = nullptr;
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ndone");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

class HttpServerTest : public ::testing::Test {
  protected:
    std::string curl(const std::string& arguments, int* status = nullptr) {
        return runCommand("curl -sS --max-time 20 " + arguments + " 2>&1", status);
    }

    TempDir dir;
};

class WorkerCountTest : public HttpServerTest, public ::testing::WithParamInterface<const char*> {};

/// Answers once the test writes a byte to the pipe whose read end user_data
/// names; waits for it meanwhile.
void gatedPage(dwhttpd_arg* arg) {
    const int gate = *static_cast<int*>(arg->user_data);
    char byte = 0;
    if (::read(gate, &byte, 1) != 1) {
        arg->wait_fd = gate;
        return;
    }
    dwhttpd_printf(arg, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    arg->flags |= DWHTTPD_END_OF_OUTPUT;
}

// A server that is to end once its answers are out counts the requests it
// serves: one whose answer waits counts until the answer is out, and neither
// no connection nor a kept connection between requests counts.
TEST(HttpServerEnd, ARequestCountsAsInProgressUntilItsAnswerIsOut) {
    TempDir dir;
    int gate[2];
    ASSERT_EQ(0, ::pipe2(gate, O_CLOEXEC | O_NONBLOCK));
    std::string words[] = {dir.path() + "/deckwright", "-ports", "127.0.0.1:0"};
    char* argv[] = {&words[0][0], &words[1][0], &words[2][0], nullptr};
    dwhttpd_ctx* ctx = dwhttpd_init(3, argv);
    dwhttpd_register_uri(ctx, "/gated", gatedPage, &gate[0]);
    // The server runs on this thread: the count is read between its turns.
    auto turnsUntil = [ctx](int count) {
        for (int i = 0; i < 1000; ++i) {
            if (dwhttpd_requests_in_progress(ctx) == count) return true;
            dwhttpd_poll(ctx, 10);
        }
        return false;
    };
    EXPECT_EQ(0, dwhttpd_requests_in_progress(ctx));
    RawClient client(dwhttpd_get_port(ctx, 0));
    client.send("GET /gated HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(turnsUntil(1));
    for (int i = 0; i < 5; ++i) dwhttpd_poll(ctx, 10);
    EXPECT_EQ(1, dwhttpd_requests_in_progress(ctx)) << "the answer still waits";
    ASSERT_EQ(1, ::write(gate[1], "x", 1));
    EXPECT_TRUE(turnsUntil(0));
    dwhttpd_fini(ctx);
    const std::string response = client.readAll();
    EXPECT_EQ(0u, response.rfind("HTTP/1.1 200 OK", 0)) << response;
    EXPECT_EQ("ok", response.substr(response.size() - 2)) << response;
    ::close(gate[0]);
    ::close(gate[1]);
}

TEST_P(WorkerCountTest, CurlReachesAPageOverIpv4AndIpv6) {
    dir.write("index.html", "<p>index</p>");
    TestServer server(
        dir.path(), {{"root", dir.path()}, {"threads", GetParam()}},
        [](dwhttpd_ctx* ctx) { dwhttpd_register_uri(ctx, "/hello", helloPage, nullptr); });
    EXPECT_EQ("hello 127.0.0.1 -", curl(server.url("/hello")));
    EXPECT_EQ("hello ::1 a=1&b=2", curl("'" + server.url("/hello?a=1&b=2", 1) + "'"));
    EXPECT_EQ("<p>index</p>", curl(server.url("/index.html", 1)));
    // Several clients at once, all answered.
    const std::string many =
        curl("--parallel --parallel-max 8 " + server.url("/hello") + " " + server.url("/hello") +
             " " + server.url("/hello") + " " + server.url("/hello") + " " + server.url("/hello"));
    std::size_t count = 0;
    for (std::size_t at = many.find("hello 127.0.0.1"); at != std::string::npos;
         at = many.find("hello 127.0.0.1", at + 1))
        ++count;
    EXPECT_EQ(5u, count) << many;
}

INSTANTIATE_TEST_SUITE_P(OneAndFourWorkers, WorkerCountTest, ::testing::Values("1", "4"));

TEST_F(HttpServerTest, AnIpv4ClientOfAMappedListenerIsShownWithItsIpv4Address) {
    TestServer server(dir.path(), {{"ports", "[::ffff:127.0.0.1]:0"}}, [](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/hello", helloPage, nullptr);
    });
    EXPECT_EQ("hello 127.0.0.1 -", curl(server.url("/hello")));
}

TEST_F(HttpServerTest, KeepAliveServesPipelinedRequestsInOrder) {
    dir.write("a.txt", "first");
    dir.write("b.txt", "second!");
    TestServer server(dir.path(), {{"root", dir.path()}});
    RawClient client(server.port());
    ASSERT_TRUE(
        client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\nGET /missing HTTP/1.1\r\nHost: x\r\n\r\n"
                    "HEAD /b.txt HTTP/1.1\r\nHost: x\r\n\r\nGET /b.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string first = client.readResponse();
    EXPECT_EQ(200, statusOf(first));
    EXPECT_NE(std::string::npos, first.find("\r\n\r\nfirst")) << first;
    EXPECT_EQ(404, statusOf(client.readResponse()));
    const std::string head = client.readResponse(true);
    EXPECT_EQ(200, statusOf(head));
    // Rest of the HEAD answer: nothing after the blank line, so the next
    // response starts right away.
    const std::string second = client.readResponse();
    EXPECT_EQ(200, statusOf(second)) << head << second;
    EXPECT_NE(std::string::npos, second.find("\r\n\r\nsecond!")) << second;
    // And the connection still serves a request sent later.
    ASSERT_TRUE(client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(200, statusOf(client.readResponse()));
    EXPECT_EQ("", client.readAll());  // closed after "Connection: close"
}

TEST_F(HttpServerTest, AHandlerResponseThatKeepsToItsLengthKeepsTheConnection) {
    int truthful = 5, lying = 9;
    TestServer server(dir.path(), {}, [&](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/truthful", lengthPage, &truthful);
        dwhttpd_register_uri(ctx, "/lying", lengthPage, &lying);
    });
    RawClient kept(server.port());
    ASSERT_TRUE(kept.send("GET /truthful HTTP/1.1\r\nHost: x\r\n\r\nGET /truthful HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfive!", kept.readResponse());
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfive!", kept.readResponse());
    // A HEAD request gets the head alone, and the connection goes on after it.
    ASSERT_TRUE(kept.send("HEAD /truthful HTTP/1.1\r\nHost: x\r\n\r\nGET /truthful HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", kept.readResponse(true));
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfive!", kept.readResponse());
    RawClient closed(server.port());
    ASSERT_TRUE(closed.send("GET /lying HTTP/1.1\r\nHost: x\r\n\r\nGET /lying HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nfive!", closed.readAll());
}

TEST_F(HttpServerTest, Http10AndConnectionCloseEndTheConnection) {
    dir.write("a.txt", "first");
    TestServer server(dir.path(), {{"root", dir.path()}});
    for (const char* request :
         {"GET /a.txt HTTP/1.0\r\n\r\n", "GET /a.txt HTTP/1.1\r\nHost: x\r\nConnection: Close\r\n\r\n"}) {
        RawClient client(server.port());
        ASSERT_TRUE(client.send(request));
        const std::string all = client.readAll();
        EXPECT_EQ(200, statusOf(all)) << request;
        EXPECT_EQ(all.size() - 5, all.find("first")) << request;
    }
}

TEST_F(HttpServerTest, TheUnreadBodyOfARequestIsNeverTakenForTheNextRequest) {
    dir.write("a.txt", "first");
    dir.write("b.txt", "second");
    TestServer server(dir.path(), {{"root", dir.path()}});
    RawClient client(server.port());
    const std::string smuggled = "GET /b.txt HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_TRUE(
        client.send("POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) +
                    "\r\n\r\n" + smuggled + "GET /a.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string all = client.readAll();
    EXPECT_EQ(std::string::npos, all.find("second")) << all;
    std::size_t answers = 0;
    for (std::size_t at = all.find("HTTP/1.1 200"); at != std::string::npos;
         at = all.find("HTTP/1.1 200", at + 1))
        ++answers;
    EXPECT_EQ(2u, answers) << all;
}

// Each request of a kept connection starts from nothing of the one before:
// not its query, headers, method or body.
TEST_F(HttpServerTest, EachRequestOfAKeptConnectionStartsClean) {
    TestServer server(dir.path(), {}, [](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/probe", probePage, nullptr);
    });
    RawClient client(server.port());
    const struct {
        std::string request;
        std::string answer;
    } exchanges[] = {
        {"POST /probe?first=1 HTTP/1.1\r\nHost: x\r\nX-Probe: one\r\nContent-Length: 3\r\n\r\nabc",
         "POST first=1 one 3"},
        {"GET /probe HTTP/1.1\r\nHost: x\r\n\r\n", "GET - - 0"},
        {"HEAD /probe? HTTP/1.1\r\nHost: x\r\nX-Probe: two\r\n\r\n", ""},
        {"GET /probe HTTP/1.1\r\nHost: x\r\n\r\n", "GET - - 0"},
    };
    for (const auto& exchange : exchanges) {
        ASSERT_TRUE(client.send(exchange.request)) << exchange.request;
        const bool head = exchange.request.compare(0, 4, "HEAD") == 0;
        const std::string response = client.readResponse(head);
        EXPECT_EQ(200, statusOf(response)) << exchange.request;
        EXPECT_EQ(response.size() - exchange.answer.size(), response.rfind(exchange.answer))
            << exchange.request << "\n"
            << response;
    }
}

// The rest of a body that comes only after its response was sent is
// dropped while the next request is awaited, never read as a request.
TEST_F(HttpServerTest, TheRestOfABodyAfterItsResponseIsNeverTakenForTheNextRequest) {
    dir.write("a.txt", "first");
    dir.write("b.txt", "second");
    TestServer server(dir.path(), {{"root", dir.path()}});
    RawClient client(server.port());
    const std::string smuggled = "GET /b.txt HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_TRUE(client.send("POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                            std::to_string(smuggled.size()) + "\r\n\r\n"));
    const std::string answer = client.readResponse();
    EXPECT_NE(std::string::npos, answer.find("\r\n\r\nfirst")) << answer;
    ASSERT_TRUE(
        client.send(smuggled + "GET /a.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string rest = client.readAll();
    EXPECT_EQ(std::string::npos, rest.find("second")) << rest;
    EXPECT_EQ(200, statusOf(rest)) << rest;
    EXPECT_NE(std::string::npos, rest.find("\r\n\r\nfirst")) << rest;
}

struct BadRequest {
    const char* name;
    std::string request;
    int status;
};

TEST_F(HttpServerTest, BadRequestsGetTheirStatus) {
    dir.write("a.txt", "first");
    const std::string longUri = "/" + std::string(16360, 'a');
    const std::string tooLongUri = "/" + std::string(16400, 'a');
    const BadRequest cases[] = {
        // A tab is white space, as HTTP says, not a forbidden byte.
        {"tab in a header line", "GET /a.txt HTTP/1.1\r\nHost: x\r\nX-Test:\tvalue\r\n\r\n", 200},
        {"under 16 bytes", "GET /\r\n\r\n", 400},
        {"control byte",
         "GET /a.txt HTTP/1.1\r\nHost: x\r\nX-Test: a\x01"
         "b\r\n\r\n",
         400},
        {"unknown method", "BREW /a.txt HTTP/1.1\r\nHost: x\r\n\r\n", 501},
        {"method as a prefix", "GETX /a.txt HTTP/1.1\r\nHost: x\r\n\r\n", 501},
        {"HTTP/1.2", "GET /a.txt HTTP/1.2\r\n\r\n", 505},
        {"HTTP/2.0", "GET /a.txt HTTP/2.0\r\n\r\n", 505},
        {"HTTP/1.0x", "GET /a.txt HTTP/1.0x\r\n\r\n", 400},
        {"no version", "GET /a.txt\r\nHost: x\r\n\r\n", 400},
        {"empty URI", "GET  HTTP/1.1\r\nHost: somewhere\r\n\r\n", 400},
        {"relative URI", "GET a.txt HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"NUL encoded in the path", "GET /a.txt%00.html HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"root and URI over 16383 bytes", "GET " + longUri + " HTTP/1.0\r\n\r\n", 400},
        {"head over 16 KiB", "GET " + tooLongUri + " HTTP/1.1\r\nHost: x\r\n\r\n", 431},
        {"header line without colon", "GET /a.txt HTTP/1.1\r\nHost: x\r\nno colon here\r\n\r\n", 400},
        {"folded header line", "GET /a.txt HTTP/1.1\r\nHost: x\r\nX-A: b\r\n c\r\n\r\n", 400},
        {"blank before the colon", "GET /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length : 0\r\n\r\n", 400},
        {"Transfer-Encoding", "POST /a.txt HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {"Transfer-Encoding and Content-Length",
         "POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\nabc", 400},
        {"two different lengths",
         "POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400},
        {"length with a sign", "POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: +3\r\n\r\nabc", 400},
        // 2^64 + 1 would wrap to a length of 1.
        {"twenty digits",
         "POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 18446744073709551617\r\n\r\nx", 400},
        {"body over the cap", "POST /a.txt HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999\r\n\r\n", 413},
        // A bare CR is no line end: within a value it would end the line
        // for one reader and not for another.
        {"bare CR in a header value", "GET /a.txt HTTP/1.1\r\nHost: x\r\nX-A: a\rb\r\n\r\n", 400},
        {"bare CR in the request line", "GET /a.txt\rX HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"HTTP/1.1 without Host", "GET /a.txt HTTP/1.1\r\nX-A: b\r\n\r\n", 400},
        {"two Host lines", "GET /a.txt HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400},
        {"two Host lines in HTTP/1.0", "GET /a.txt HTTP/1.0\r\nHost: x\r\nhost: x\r\n\r\n", 400},
        {"HTTP/1.0 without Host", "GET /a.txt HTTP/1.0\r\n\r\n", 200},
    };
    TestServer server(dir.path(), {{"root", dir.path()}});
    for (const BadRequest& c : cases) {
        RawClient client(server.port());
        ASSERT_TRUE(client.send(c.request)) << c.name;
        EXPECT_EQ(c.status, statusOf(client.readResponse())) << c.name;
    }
}

TEST_F(HttpServerTest, AHeadOfAMebibyteWithoutItsBlankLineIsRefusedWhileItIsSent) {
    TestServer server(dir.path(), {{"root", dir.path()}});
    RawClient client(server.port());
    std::string request = "GET / HTTP/1.1\r\nHost: x\r\n";
    while (request.size() < 1024 * 1024) request += "X-Filler: " + std::string(100, 'x') + "\r\n";
    // The server answers and closes while the client still sends: the
    // client must still read the answer rather than a reset.
    std::thread sender([&] { client.send(request); });
    const std::string answer = client.readResponse();
    ::shutdown(client.fd(), SHUT_RDWR);
    sender.join();
    EXPECT_EQ(431, statusOf(answer)) << answer.substr(0, 200);
}

TEST_F(HttpServerTest, AHandlerWaitingForTheBodyIsCalledAgainWhenMoreComesNotInALoop) {
    HandlerLog log;
    TestServer server(dir.path(), {}, [&](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/form", echoFormPage, &log);
    });
    RawClient client(server.port());
    ASSERT_TRUE(client.send("POST /form HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabcde"));
    ASSERT_TRUE(log.waitFor([&] { return log.callsWaitingForBody >= 1; }));
    // A handler called in a loop would be called thousands of times here.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(client.send("fghij"));
    const std::string answer = client.readAll();
    EXPECT_EQ("HTTP/1.1 200 OK\r\n\r\nabcdefghij", answer);
    std::lock_guard<std::mutex> lock(log.mutex);
    EXPECT_LE(log.callsWaitingForBody, 3);
}

TEST_F(HttpServerTest, AnUnfinishedHandlerGetsOneLastCallWhenTheClientGoes) {
    HandlerLog log;
    TestServer server(dir.path(), {}, [&](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/endless", endlessPage, &log);
    });
    {
        RawClient client(server.port());
        ASSERT_TRUE(client.send("GET /endless HTTP/1.1\r\nHost: x\r\n\r\n"));
        ASSERT_TRUE(client.readUntil("more\nmore\n"));
    }
    ASSERT_TRUE(log.waitFor([&] { return log.lastCalls >= 1; }));
    std::lock_guard<std::mutex> lock(log.mutex);
    EXPECT_EQ(1, log.lastCalls);
}

TEST_F(HttpServerTest, PatternsMatchTheWholeCleanedUriWithoutItsQuery) {
    TestServer server(dir.path(), {{"root", dir.path()}}, [](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/installer/", helloPage, nullptr);
        dwhttpd_register_uri(ctx, "/img/*.png", helloPage, nullptr);
    });
    EXPECT_EQ("hello 127.0.0.1 unit=3", curl(server.url("/installer/?unit=3")));
    EXPECT_EQ("hello 127.0.0.1 -", curl(server.url("/img/a/b.png")));
    EXPECT_EQ("Error: 404",
              curl("--path-as-is " + server.url("/installer/../installer/")).substr(0, 10));
    EXPECT_EQ("Error: 404", curl(server.url("/installer/x")).substr(0, 10));
}

TEST_F(HttpServerTest, AServerOfRegisteredPagesOnlyServesNothingElse) {
    // The working folder's files and a configuration file that would open
    // it up: none of it counts.
    dir.write("dwhttpd.conf", "root " + dir.path() + "\ndir_list yes\ncgi_ext sh\n");
    dir.write("page.html", "<p>not to be served</p>");
    const std::string script =
        dir.write("run.sh", "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\nran'\n");
    ::chmod(script.c_str(), 0755);
    TempDir empty;
    ::chmod(empty.path().c_str(), 0700);
    const int cwd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(0, ::chdir(dir.path().c_str()));
    std::vector<std::string> args = {"deckwright", "-ports",   "127.0.0.1:0", "-root", empty.path(),
                                     "-dir_list",  "no",       "-cgi_ext",    "",      "-ssi_ext",
                                     "",           "/dev/null"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    dwhttpd_ctx* ctx = dwhttpd_init(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(0, ::fchdir(cwd));
    ::close(cwd);
    dwhttpd_register_uri(ctx, "/hello", helloPage, nullptr);
    std::atomic<bool> stop{false};
    std::thread poller([&] {
        while (!stop) dwhttpd_poll(ctx, 20);
    });
    const std::string base = "http://127.0.0.1:" + std::to_string(dwhttpd_get_port(ctx, 0));
    EXPECT_EQ("hello 127.0.0.1 -", curl(base + "/hello"));
    for (const char* path : {"/", "/page.html", "/run.sh", "/dwhttpd.conf"}) {
        const std::string answer = curl("-i " + base + path);
        EXPECT_TRUE(statusOf(answer) == 403 || statusOf(answer) == 404) << path << "\n" << answer;
    }
    stop = true;
    poller.join();
    dwhttpd_fini(ctx);
}

/// dwhttpd_init with the given arguments, in a child that the death test
/// watches.
/// Starts the server as the program would, in a death test's child: the
/// child runs the test again from its start, with a folder of its own that
/// its exit() would otherwise leave behind.
void initWith(const TempDir& dir, std::vector<std::string> args) {
    dir.removeAtExit();
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    dwhttpd_init(static_cast<int>(args.size()), argv.data());
    std::exit(0);
}

TEST_F(HttpServerTest, StartUpFailuresEndTheProcessWithTheirMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string program = dir.file("deckwright");
    EXPECT_EXIT(initWith(dir, {program, "-A", "x"}), ::testing::ExitedWithCode(1),
                "no such option: \\[A\\]");
    EXPECT_EXIT(initWith(dir, {program, "-ports"}), ::testing::ExitedWithCode(1), "usage: ");
    EXPECT_EXIT(initWith(dir, {program, "-ports", "127.0.0.1:0s"}), ::testing::ExitedWithCode(1),
                "cannot add SSL socket, please specify certificate file");
    EXPECT_EXIT(
        initWith(dir, {program, "-ports", "127.0.0.1:0", "-acl", "-0.0.0.0/0,+127.0.0.1/33"}),
        ::testing::ExitedWithCode(1), "bad subnet mask: 33");
    const std::string config = dir.write("bad.conf", "ports\n");
    EXPECT_EXIT(initWith(dir, {program, "-ports", "127.0.0.1:0", config}),
                ::testing::ExitedWithCode(1), "line 1 in .*bad.conf is invalid");
    EXPECT_EXIT(initWith(dir, {program, dir.file("missing.conf")}), ::testing::ExitedWithCode(1),
                "cannot open config file");
}

TEST_F(HttpServerTest, TheConfigurationFileBesideTheProgramIsReadAndTheCommandLineWins) {
    TempDir root;
    ::mkdir(root.file("sub").c_str(), 0755);
    root.write("sub/file.txt", "x");
    // "yes " with its blank is no truth word: listing is off.
    dir.write("dwhttpd.conf", "# comment\n\nroot /nonexistent\ndir_list yes # listing\n");
    TestServer server(dir.path(), {{"root", root.path()}});
    EXPECT_EQ("Error: 403", curl(server.url("/sub/")).substr(0, 10));
    EXPECT_EQ("x", curl(server.url("/sub/file.txt")));
}

// A handler that waits for another thread's work is called whenever its
// descriptor is readable; each such call keeps the connection from the idle
// time-out, however long the work takes in all.
TEST_F(HttpServerTest, AHandlerWaitingForItsDescriptorOutlivesTheIdleTimeOut) {
    TestServer server(dir.path(), {{"idle_timeout", "1"}}, [](dwhttpd_ctx* ctx) {
        dwhttpd_register_uri(ctx, "/ticking", tickingPage, nullptr);
    });
    RawClient client(server.port());
    client.send("GET /ticking HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string response = client.readAll();
    EXPECT_EQ(200, statusOf(response)) << response;
    EXPECT_NE(std::string::npos, response.find("\r\n\r\ndone")) << response;
}

}  // namespace
