/*
 * Fetches from a local HTTP and HTTPS server with libcurl and checks what the client got against
 * what the server was told to do and what it logged. A test usually scripts faults for a path with
 * setFaults, calls fetch, then compares the Fetched result or the request log. fetch runs a
 * transfer to its end on the calling thread; a held body needs a second thread, which shares a
 * HeldFetch with the test under its mutex. The plain HTTP tests get a new folder and server from
 * the fixture, while the TLS tests build theirs with certificates.
 */
#include "tests/support/sandbox/MirrorServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/TestCertificates.h"

using sandbox::MirrorFault;
using sandbox::MirrorRequest;
using sandbox::MirrorServer;

namespace {

// Each character occurs once, so a piece of the body shows which offsets it came from: the first
// ten bytes are the digits, and bytes 30 to 39 are "uvwxyzABCD".
const char kContent[] = "0123456789abcdefghijklmnopqrstuvwxyzABCD";  // 40 bytes

/// What a libcurl transfer gave.
struct Fetched {
    // The result of the transfer, apart from the HTTP status: a complete 503 answer is still
    // CURLE_OK, and a body that breaks off is an error with status 200.
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::string effective_url;
    int pieces = 0;  ///< calls of the write callback
};

struct FetchOptions {
    bool follow = false;
    bool head = false;
    // Without the unit: "30-" goes out as "bytes=30-". Empty asks for the whole file.
    std::string range;
    std::string ca_file;  ///< empty: the machine's trust store
};

// libcurl aborts the transfer with a write error if the callback returns anything but the number
// of bytes it was given.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    Fetched* fetched = static_cast<Fetched*>(user);
    fetched->body.append(data, size * count);
    ++fetched->pieces;
    return size * count;
}

// Makes a new handle for each call, so no connection, and no TLS trust, carries over from an
// earlier fetch. A failed transfer is returned like a good one, with the status and the bytes that
// arrived before the failure.
Fetched fetch(const std::string& url, const FetchOptions& options = FetchOptions()) {
    Fetched fetched;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // libcurl would otherwise resolve "/../" and "/./" itself, and the tests of such paths would
    // never show the server the path they name.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    // Keeps a proxy set in the environment from coming between the test and the local server.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "sandbox-test/1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fetched);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.follow ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, options.head ? 1L : 0L);
    if (!options.range.empty()) curl_easy_setopt(curl, CURLOPT_RANGE, options.range.c_str());
    if (!options.ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.ca_file.c_str());
    fetched.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &fetched.status);
    char* effective = nullptr;
    curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
    // The string belongs to the handle, so it is copied before the cleanup frees it.
    if (effective) fetched.effective_url = effective;
    curl_easy_cleanup(curl);
    return fetched;
}

/// A transfer read by another thread: the body so far, and a promise kept
/// when its first piece has come.
struct HeldFetch {
    // Not owned; the promise has to outlive the transfer.
    std::promise<void>* first_piece = nullptr;
    std::mutex mutex;
    std::string body;
    // Written by the client thread without the mutex, so it may be read only after that thread is
    // joined.
    CURLcode code = CURLE_OK;
};

std::size_t collectHeld(char* data, std::size_t size, std::size_t count, void* user) {
    HeldFetch* held = static_cast<HeldFetch*>(user);
    std::lock_guard<std::mutex> lock(held->mutex);
    // An empty body marks the first piece; setting the promise a second time would throw. The
    // mutex is still held here, so a test woken by the promise cannot look at the body before the
    // append below is done.
    if (held->body.empty()) held->first_piece->set_value();
    held->body.append(data, size * count);
    return size * count;
}

// Returns only when the transfer is over, which for a held body is after releaseHolds(). It
// therefore has to run on another thread than the one that releases.
CURLcode heldFetch(const std::string& url, HeldFetch& held) {
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectHeld);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &held);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return code;
}

// googletest makes a new fixture for each test, so every test starts with an empty request log and
// no faults.
class MirrorServerTest : public ::testing::Test {
  protected:
    MirrorServerTest() {
        // The server is already constructed at this point, so the tests count on it finding files
        // that were added to its folder later.
        root_.write("file.txt", kContent);
        root_.write("other.txt", "the other file\n");
    }

    // Declared before the mirror, which needs its path on construction and is destroyed before the
    // folder goes.
    TempDir root_{"deckwright-mirror-root"};
    MirrorServer mirror_{root_.path()};
};

}  // namespace

// Each case scripts the faults of /file.txt and fetches it as often as the
// case has expected answers.
TEST_F(MirrorServerTest, ScriptedFaults) {
    struct Answer {
        CURLcode code;
        long status;
        std::string body;
    };
    const struct {
        const char* name;
        // One fault is used up per request and the last one stays in force: {500, none} answers
        // 500, then the file, then the file again. An empty list serves the file as it is.
        std::vector<MirrorFault> faults;
        std::vector<Answer> answers;
    } cases[] = {
        {"no fault", {}, {{CURLE_OK, 200, kContent}}},
        {"status",
         {MirrorFault::withStatusOnly(503)},
         {{CURLE_OK, 503, "status 503\n"}, {CURLE_OK, 503, "status 503\n"}}},
        {"fails, then serves the file",
         {MirrorFault::withStatusOnly(500), MirrorFault::none()},
         {{CURLE_OK, 500, "status 500\n"}, {CURLE_OK, 200, kContent}, {CURLE_OK, 200, kContent}}},
        {"body that changes between requests",
         {MirrorFault::body("first"), MirrorFault::body("second")},
         {{CURLE_OK, 200, "first"}, {CURLE_OK, 200, "second"}, {CURLE_OK, 200, "second"}}},
        {"body with a status",
         {MirrorFault::body("gone").withStatus(410)},
         {{CURLE_OK, 410, "gone"}}},
        {"cut body", {MirrorFault::cut(10)}, {{CURLE_PARTIAL_FILE, 200, "0123456789"}}},
        {"cut, then whole",
         {MirrorFault::cut(0), MirrorFault::none()},
         {{CURLE_PARTIAL_FILE, 200, ""}, {CURLE_OK, 200, kContent}}},
        {"redirect, not followed", {MirrorFault::redirect("/other.txt")}, {{CURLE_OK, 302, ""}}},
        {"permanent redirect",
         {MirrorFault::redirect("/other.txt").withStatus(301)},
         {{CURLE_OK, 301, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces what the previous case left on the shared server, so each case starts at its
        // own first fault.
        mirror_.setFaults("/file.txt", c.faults);
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const Fetched fetched = fetch(mirror_.httpUrl("/file.txt"));
            EXPECT_EQ(c.answers[i].code, fetched.code) << "request " << i;
            EXPECT_EQ(c.answers[i].status, fetched.status) << "request " << i;
            EXPECT_EQ(c.answers[i].body, fetched.body) << "request " << i;
        }
    }
}

TEST_F(MirrorServerTest, RedirectLeadsToTheTarget) {
    mirror_.setFaults("/file.txt", {MirrorFault::redirect("/other.txt")});
    FetchOptions follow;
    follow.follow = true;
    const Fetched fetched = fetch(mirror_.httpUrl("/file.txt"), follow);
    EXPECT_EQ(CURLE_OK, fetched.code);
    EXPECT_EQ("the other file\n", fetched.body);
    // The final URL shows that the client went to the target itself, and that the server did not
    // just send the other file under the first path.
    EXPECT_EQ(mirror_.httpUrl("/other.txt"), fetched.effective_url);
}

TEST_F(MirrorServerTest, SlowDripSendsTheBodyInPiecesWithPauses) {
    mirror_.setFaults("/file.txt", {MirrorFault::drip(8, 40)});
    // 40 bytes in pieces of 8, with 40 ms between them. The clock is steady, so setting the system
    // time cannot bend the measurement.
    const auto start = std::chrono::steady_clock::now();
    const Fetched fetched = fetch(mirror_.httpUrl("/file.txt"));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(CURLE_OK, fetched.code);
    EXPECT_EQ(kContent, fetched.body);
    // Five pieces of 8 bytes, four pauses of 40 ms between them.
    EXPECT_GE(elapsed, std::chrono::milliseconds(160));
    // Not five, because the network stack may join pieces before libcurl hands them on. Two are
    // enough to show that the body did not come in one go.
    EXPECT_GE(fetched.pieces, 2);
}

// The body stops after its first bytes until the test lets it go on; a new
// fault table holds again.
TEST_F(MirrorServerTest, AHeldBodyGoesOnOnlyOnceReleased) {
    for (int round = 0; round < 2; ++round) {
        mirror_.setFaults("/file.txt", {MirrorFault::hold(10)});
        // New in each round, since a promise can be kept only once.
        std::promise<void> firstPiece;
        HeldFetch held;
        held.first_piece = &firstPiece;
        std::thread client(
            [this, &held] { held.code = heldFetch(mirror_.httpUrl("/file.txt"), held); });
        // Without this wait the check below could run before the client has received anything.
        firstPiece.get_future().wait();
        {
            // The lock must be gone before the join: the callback needs the mutex for the rest of
            // the body, and the client would never finish.
            std::lock_guard<std::mutex> lock(held.mutex);
            EXPECT_EQ(std::string(kContent, 10), held.body) << "round " << round;
        }
        mirror_.releaseHolds();
        // From here on no other thread touches held, so it is read without the mutex.
        client.join();
        EXPECT_EQ(CURLE_OK, held.code) << "round " << round;
        EXPECT_EQ(kContent, held.body) << "round " << round;
    }
}

TEST_F(MirrorServerTest, ADelayBySuffixHoldsEveryMatchingPathThatHasNoFaultsOfItsOwn) {
    mirror_.setFaults("*.txt", {MirrorFault::delay(300)});
    mirror_.setFaults("/other.txt", {MirrorFault::withStatusOnly(503)});
    const auto start = std::chrono::steady_clock::now();
    const Fetched delayed = fetch(mirror_.httpUrl("/file.txt"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(kContent, delayed.body);
    // The path's own faults come first: answered at once with its status.
    EXPECT_EQ(503, fetch(mirror_.httpUrl("/other.txt")).status);
    // With an empty list for the pattern the file must still arrive whole; the time is not
    // measured here.
    mirror_.setFaults("*.txt", {});
    EXPECT_EQ(kContent, fetch(mirror_.httpUrl("/file.txt")).body);
}

TEST_F(MirrorServerTest, AddedHeadersRangesAndHead) {
    mirror_.setFaults("/file.txt", {MirrorFault::none().withHeader("X-Sandbox", "yes")});
    FetchOptions range;
    range.range = "30-";
    const Fetched partial = fetch(mirror_.httpUrl("/file.txt"), range);
    EXPECT_EQ(206, partial.status);
    EXPECT_EQ("uvwxyzABCD", partial.body);
    // The file has 40 bytes, so a range from 100 starts past its end and cannot be met.
    range.range = "100-";
    EXPECT_EQ(416, fetch(mirror_.httpUrl("/file.txt"), range).status);
    FetchOptions head;
    head.head = true;
    const Fetched headed = fetch(mirror_.httpUrl("/other.txt"), head);
    EXPECT_EQ(CURLE_OK, headed.code);
    EXPECT_EQ(200, headed.status);
    EXPECT_EQ("", headed.body);
    // Two, the good range and the bad one; the HEAD request went to the other file.
    const std::vector<MirrorRequest> seen = mirror_.requestsFor("/file.txt");
    ASSERT_EQ(2u, seen.size());
    // libcurl sends the name as "Range", so the lookup has to ignore case.
    EXPECT_EQ("bytes=30-", seen[0].header("range"));
}

TEST_F(MirrorServerTest, ServesNothingOutsideItsFolder) {
    // Fatal, because without the link a 404 for /escape would prove nothing.
    ASSERT_EQ(0, ::symlink("/etc/passwd", root_.file("escape").c_str()));
    // Different ways out: a name that does not exist, parent folders written plainly and
    // percent-encoded, a link that lies inside the folder but points out of it, and the folder
    // itself, which must not be listed.
    const char* const outside[] = {"/missing.txt", "/../../../../etc/passwd",
                                   "/%2e%2e/%2e%2e/%2e%2e/etc/passwd", "/escape", "/"};
    for (const char* path : outside) {
        const Fetched fetched = fetch(mirror_.httpUrl(path));
        EXPECT_EQ(404, fetched.status) << path;
        // The password file contains "root:", so its text would be noticed even in the body of an
        // error page.
        EXPECT_EQ(std::string::npos, fetched.body.find("root:")) << path;
    }
}

TEST_F(MirrorServerTest, LogsEveryRequestBeforeAnswering) {
    mirror_.setFaults("/file.txt", {MirrorFault::withStatusOnly(404), MirrorFault::none()});
    // The query plays no part in finding the faults: this request gets the 404 scripted for
    // /file.txt, while the log keeps the target as it was sent.
    fetch(mirror_.httpUrl("/file.txt?x=1"));
    // The same path, as apt asks for files of a flat repository.
    EXPECT_EQ(kContent, fetch(mirror_.httpUrl("/.//file.txt")).body);
    fetch(mirror_.httpUrl("/other.txt"));
    // Read straight after the last answer without waiting, so an entry made only after answering
    // could be missing here.
    const std::vector<MirrorRequest> all = mirror_.requests();
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("GET", all[0].method);
    EXPECT_EQ("/file.txt?x=1", all[0].target);
    EXPECT_EQ("http", all[0].scheme);
    EXPECT_EQ(404, all[0].status);
    EXPECT_EQ("/.//file.txt", all[1].target);
    EXPECT_EQ(200, all[1].status);
    EXPECT_EQ("sandbox-test/1", all[2].header("User-Agent"));
    EXPECT_EQ("127.0.0.1:" + std::to_string(mirror_.httpPort()), all[2].header("host"));
    // Counted by the resolved path: "/file.txt?x=1" and "/.//file.txt" both belong to /file.txt.
    EXPECT_EQ(2u, mirror_.requestsFor("/file.txt").size());
}

TEST(MirrorServerTls, ServesHttpsWithTheTestsOwnAuthority) {
    TempDir root("deckwright-mirror-root");
    root.write("file.txt", kContent);
    sandbox::TestCertificates certificates;
    // The server is given a pointer to the certificate files, so their owner is declared first and
    // outlives it.
    MirrorServer mirror(root.path(), &certificates.server());
    ASSERT_NE(0, mirror.httpsPort());

    FetchOptions trusting;
    trusting.ca_file = certificates.caCertificate();
    const Fetched fetched = fetch(mirror.httpsUrl("/file.txt"), trusting);
    EXPECT_EQ(CURLE_OK, fetched.code) << curl_easy_strerror(fetched.code);
    EXPECT_EQ(kContent, fetched.body);
    // The certificate has to be valid for the name localhost too, not just for the host that
    // httpsUrl puts in.
    EXPECT_EQ(
        CURLE_OK,
        fetch("https://localhost:" + std::to_string(mirror.httpsPort()) + "/file.txt", trusting)
            .code);

    // The machine's trust store does not know the authority, nor does another one.
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, fetch(mirror.httpsUrl("/file.txt")).code);
    // An authority made in the same way but with another key must not do.
    sandbox::TestCertificates other;
    FetchOptions wrong;
    wrong.ca_file = other.caCertificate();
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, fetch(mirror.httpsUrl("/file.txt"), wrong).code);
    // Plain HTTP goes on beside it, and the log tells the schemes apart.
    EXPECT_EQ(kContent, fetch(mirror.httpUrl("/file.txt")).body);
    const std::vector<MirrorRequest> seen = mirror.requests();
    // Five fetches but three entries: the two that failed verification broke off in the handshake,
    // before any request was sent. That leaves two over https and the last over http.
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ("https", seen[0].scheme);
    EXPECT_EQ("http", seen[2].scheme);
}

TEST(MirrorServerTls, ACertificateForAnotherHostIsRefused) {
    TempDir root("deckwright-mirror-root");
    root.write("file.txt", kContent);
    sandbox::TestCertificates certificates;
    // Issued by the authority the client trusts, so the only thing left to object to is the host
    // name.
    const sandbox::CertificateFiles elsewhere =
        certificates.issue("mirror.test", {"DNS:mirror.test"});
    MirrorServer mirror(root.path(), &elsewhere);
    FetchOptions trusting;
    trusting.ca_file = certificates.caCertificate();
    EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, fetch(mirror.httpsUrl("/file.txt"), trusting).code);
}

TEST(MirrorServerTls, CutBodyOverHttpsIsAnError) {
    TempDir root("deckwright-mirror-root");
    root.write("file.txt", kContent);
    sandbox::TestCertificates certificates;
    MirrorServer mirror(root.path(), &certificates.server());
    mirror.setFaults("/file.txt", {MirrorFault::cut(5)});
    FetchOptions trusting;
    trusting.ca_file = certificates.caCertificate();
    const Fetched fetched = fetch(mirror.httpsUrl("/file.txt"), trusting);
    // No particular error is asked for, since a TLS connection that ends early can be reported in
    // more than one way. The five bytes sent before the cut still reach the client.
    EXPECT_NE(CURLE_OK, fetched.code);
    EXPECT_EQ("01234", fetched.body);
}

// apt asks for one file after another on one kept-alive connection. Each
// answer goes out as headers and body in two writes; unless the server sends
// small writes at once, the body waits for the client's delayed
// acknowledgement (40 ms or more), and every apt run of every test and
// benchmark pays that per file.
TEST_F(MirrorServerTest, AKeptAliveConnectionIsAnsweredWithoutWaitingForAcknowledgements) {
    // One handle for all requests, because libcurl keeps its connection open between transfers;
    // fetch would connect anew each time.
    CURL* curl = curl_easy_init();
    std::string body;
    // libcurl copies the URL, so the temporary string may go at the end of the statement.
    curl_easy_setopt(curl, CURLOPT_URL, mirror_.httpUrl("/file.txt").c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // The plus turns the lambda into a plain function pointer, which a variadic function such as
    // curl_easy_setopt needs.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size,
                                                      std::size_t count, void* user) {
        static_cast<std::string*>(user)->append(data, size * count);
        return size * count;
    });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    std::vector<double> milliseconds;
    // The first request also pays for connecting, which leaves 20 to compare.
    for (int i = 0; i < 21; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(CURLE_OK, curl_easy_perform(curl)) << "request " << i;
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    long connections = 0;
    // Counts the new connections of the last transfer alone, so 0 means it reused one. It has to
    // be read before the handle is cleaned up.
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connections);
    curl_easy_cleanup(curl);
    EXPECT_EQ(21 * std::strlen(kContent), body.size());
    EXPECT_EQ(0, connections) << "the last request did not reuse the connection";
    // The wait for the acknowledgement holds every answer after the first;
    // the fastest of them shows it whatever else the machine is doing.
    const double fastest = *std::min_element(milliseconds.begin() + 1, milliseconds.end());
    // The limit lies below the 40 ms a delayed acknowledgement takes at least, with room for a
    // slow machine.
    EXPECT_LT(fastest, 30.0) << "fastest of the 20 requests after the first, ms";
}
