// Digest authentication, the access list and the access log, against curl
// and raw requests on loopback.
#include "httpd/DigestAuth.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

#include "httpd/ServerContext.h"
#include "tests/httpd/DigestLogin.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

class DigestAuthTest : public ::testing::Test {
  protected:
    DigestAuthTest() {
        ::mkdir(dir.file("www").c_str(), 0755);
        ::mkdir(dir.file("www/private").c_str(), 0755);
        dir.write("www/private/doc.txt", "private text");
        dir.write("www/open.txt", "open text");
        dir.write("www/users.htpasswd", "not served");
        writePasswordFile(dir.file("www/private/.htpasswd"), "alice", "secret");
    }
    std::string curl(const std::string& arguments) {
        return runCommand("curl -sS -i --max-time 20 " + arguments + " 2>&1");
    }

    TempDir dir;
};

TEST_F(DigestAuthTest, AFolderWithAPasswordFileAsksForDigestLogin) {
    const std::string log = dir.file("access.log");
    TestServer server(dir.path(), {{"root", dir.file("www")}, {"access_log", log}});
    const std::string refused = curl(server.url("/private/doc.txt"));
    EXPECT_EQ(401, statusOf(refused));
    EXPECT_NE(std::string::npos,
              refused.find(
                  "WWW-Authenticate: Digest qop=\"auth\", realm=\"deckwright.local\", nonce=\""));
    EXPECT_EQ(401, statusOf(curl("--digest -u alice:wrong " + server.url("/private/doc.txt"))));
    EXPECT_EQ(401, statusOf(curl("--digest -u bob:secret " + server.url("/private/doc.txt"))));
    const std::string accepted = curl("--digest -u alice:secret " + server.url("/private/doc.txt"));
    EXPECT_NE(std::string::npos, accepted.find("\r\n\r\nprivate text")) << accepted;
    EXPECT_EQ(200, statusOf(curl(server.url("/open.txt"))));
    // The password files themselves are never served.
    EXPECT_NE(std::string::npos, curl(server.url("/private/.htpasswd")).find("HTTP/1.1 4"));
    EXPECT_EQ(403, statusOf(curl(server.url("/users.htpasswd"))));

    std::ifstream in(log);
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("200") != std::string::npos && line.find("alice") != std::string::npos)
            last = line;
    const std::regex format(
        "127\\.0\\.0\\.1 - alice \\[\\d\\d/[A-Z][a-z]{2}/\\d{4}:\\d\\d:\\d\\d:\\d\\d \\+0000\\] "
        "\"GET /private/doc\\.txt HTTP/1\\.1\" 200 \\d+ - \"curl/[^\"]+\"");
    EXPECT_TRUE(std::regex_match(last, format)) << last;
}

TEST_F(DigestAuthTest, AnAnswerCountsOnlyForItsUriAndAFreshNonceOfTheServer) {
    const std::string gpass = dir.file("www/passwords");
    writePasswordFile(gpass, "alice", "secret");
    TestServer server(dir.path(), {{"root", dir.file("www")}, {"auth_gpass", gpass}});
    const std::string challenge = curl(server.url("/open.txt"));
    const std::string nonce = challengeNonce(challenge);
    ASSERT_NE("", nonce) << challenge;
    auto request = [&](const std::string& path, const std::string& uri,
                       const std::string& useNonce) {
        RawClient client(server.port());
        client.send("GET " + path + " HTTP/1.1\r\nHost: x\r\n" +
                    digestAuthorization("GET", uri, useNonce, "alice", "secret") +
                    "Connection: close\r\n\r\n");
        return statusOf(client.readAll());
    };
    EXPECT_EQ(200, request("/open.txt", "/open.txt", nonce));
    EXPECT_EQ(401, request("/open.txt", "/open.txt", nonce));  // the same answer played back
    EXPECT_EQ(401, request("/private/doc.txt", "/open.txt", nonce));  // played back elsewhere
    EXPECT_EQ(401, request("/open.txt", "/open.txt", "12345-0000"));  // a nonce of its own
    EXPECT_EQ(401, request("/open.txt", "/open.txt", "1-" + nonce.substr(nonce.find('-') + 1)));
    // The global password file lies below the root, under a name of its own:
    // it is not served either.
    EXPECT_EQ(403, request("/passwords", "/passwords", challengeNonce(curl(server.url("/open.txt")))));
}

// A password file may hold the same user in several realms: the line of
// the server's realm counts.
TEST_F(DigestAuthTest, TheLineOfTheServersRealmCounts) {
    const std::string gpass = dir.file("www/passwords");
    const std::string other = "alice:elsewhere:" + md5Hex("alice:elsewhere:another") + "\n";
    writePasswordFile(gpass + ".ours", "alice", "secret");
    runCommand("{ printf '%s' '" + other + "'; cat " + gpass + ".ours; } > " + gpass);
    TestServer server(dir.path(), {{"root", dir.file("www")}, {"auth_gpass", gpass}});
    EXPECT_EQ(200, lastStatusOf(curl("--digest -u alice:secret " + server.url("/open.txt"))));
    EXPECT_EQ(401, lastStatusOf(curl("--digest -u alice:another " + server.url("/open.txt"))));
}

// An answer made with a nonce of the server that has aged is refused as
// stale, so that the browser asks again without asking for the password;
// one with a nonce the server never made is no stale one.
TEST_F(DigestAuthTest, AnAgedNonceOfTheServerIsStale) {
    const std::string gpass = dir.file("www/passwords");
    writePasswordFile(gpass, "alice", "secret");
    dwhttpd_ctx* context = nullptr;
    TestServer server(dir.path(), {{"root", dir.file("www")}, {"auth_gpass", gpass}},
                      [&context](dwhttpd_ctx* ctx) { context = ctx; });
    ASSERT_NE(nullptr, context);
    unsigned char strangers[32] = {7};
    const struct {
        std::string nonce;
        bool stale;
    } rows[] = {
        {makeNonce(context->nonceKey, std::time(nullptr) - 3600, 1), true},
        {makeNonce(strangers, std::time(nullptr), 1), false},
    };
    for (const auto& row : rows) {
        RawClient client(server.port());
        client.send("GET /open.txt HTTP/1.1\r\nHost: x\r\n" +
                    digestAuthorization("GET", "/open.txt", row.nonce, "alice", "secret") +
                    "Connection: close\r\n\r\n");
        const std::string answer = client.readAll();
        EXPECT_EQ(401, statusOf(answer)) << row.nonce;
        EXPECT_EQ(row.stale, answer.find(", stale=true") != std::string::npos)
            << row.nonce << "\n" << answer;
    }
}

TEST_F(DigestAuthTest, APasswordFileThatCannotBeReadRefusesInsteadOfOpening) {
    // The folder was meant to be protected: a file that is gone, or is no
    // file, keeps it closed rather than open to all.
    for (const std::string& file : {dir.file("gone.htpasswd"), dir.file("www")}) {
        TestServer protectedServer(dir.path(), {{"root", dir.file("www")},
                                                {"protect", "/open.txt=" + file}});
        EXPECT_EQ(403, statusOf(curl(protectedServer.url("/open.txt")))) << file;
        TestServer global(dir.path(), {{"root", dir.file("www")}, {"auth_gpass", file}});
        EXPECT_EQ(403, statusOf(curl(global.url("/open.txt")))) << file;
    }
}

TEST(NonceTest, ANonceIsFreshOnlyWhileYoungAndWithTheServersKey) {
    unsigned char key[32] = {1, 2, 3};
    unsigned char other[32] = {9};
    const std::string nonce = makeNonce(key, 1000);
    bool ours = false;
    EXPECT_TRUE(nonceIsFresh(key, nonce, 1000, 300, &ours));
    EXPECT_TRUE(nonceIsFresh(key, nonce, 1300, 300, &ours));
    EXPECT_FALSE(nonceIsFresh(key, nonce, 1301, 300, &ours));
    EXPECT_TRUE(ours);  // stale, but made by the server
    EXPECT_FALSE(nonceIsFresh(other, nonce, 1000, 300, &ours));
    EXPECT_FALSE(ours);
    for (const char* bad : {"", "-", "1000", "x-abc", "1000-", "99999999999999999999-ab"})
        EXPECT_FALSE(nonceIsFresh(key, bad, 1000, 300, &ours)) << bad;
}

TEST(AccessListServerTest, OnlyTheAllowedLoopbackAddressIsServed) {
    TempDir dir;
    dir.write("a.txt", "served");
    TestServer server(dir.path(), {{"root", dir.path()}, {"acl", "-0.0.0.0/0, +127.0.0.1"}});
    int status = 0;
    EXPECT_EQ("served", runCommand("curl -sS --max-time 20 " + server.url("/a.txt"), &status));
    EXPECT_EQ("", runCommand("curl -sS --max-time 20 --interface 127.0.0.2 " +
                                 server.url("/a.txt") + " 2>/dev/null",
                             &status));
    EXPECT_NE(0, status);
    // An IPv6 client is no IPv4 address: only the rule for every address
    // speaks of it.
    EXPECT_EQ("", runCommand("curl -sS --max-time 20 " + server.url("/a.txt", 1) + " 2>/dev/null",
                             &status));
    EXPECT_NE(0, status);
}

}  // namespace
