// CGI programs and server-side includes, against curl on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

// Runs shell CGI programs and server-side include pages through a live server and checks what curl
// gets back. The fixture fills a web root in a temporary folder, and each test fetches from it by
// URL and compares the status, headers or body. The server member is constructed before the
// constructor body runs, so the www folder and its files appear only after the server object
// exists.
class CgiSsiTest : public ::testing::Test {
  protected:
    CgiSsiTest() {
        ::mkdir(dir.file("www").c_str(), 0755);
        // The :- default prints none when HTTP_PROXY is unset or empty, so either case satisfies
        // the proxy check.
        program("env.cgi",
                "printf 'Content-Type: text/plain\\r\\n\\r\\n'\n"
                "echo \"test=$HTTP_X_TEST proxy=${HTTP_PROXY:-none} method=$REQUEST_METHOD "
                "query=$QUERY_STRING info=$PATH_INFO addr=$REMOTE_ADDR\"\n");
        program("redirect.cgi", "printf 'Location: /elsewhere\\r\\n\\r\\n'\n");
        program("post.cgi",
                "printf 'Content-Type: text/plain\\r\\n\\r\\n'\nhead -c \"$CONTENT_LENGTH\"\n");
        program("missing.cgi",
                "printf 'Status: 404 Not Found\\r\\nContent-Type: text/plain\\r\\n\\r\\nnone'\n");
        // The shell's printf turns \001 into a control byte inside the header name.
        program("broken.cgi", "printf 'Bad\\001Header: x\\r\\n\\r\\n'\n");
        program("silent.cgi", "exit 0\n");
        dir.write("www/part.html", "[part]");
        // The failed #if picks the #else text, and the include that climbs out of the root adds
        // nothing, so the page reads A[part]BrunCyes[part]D.
        dir.write("www/page.shtml",
                  "A<!--#include file=\"part.html\" -->B<!--#exec \"printf run\" -->C"
                  "<!--#if something -->no<!--#else -->yes<!--#endif -->"
                  "<!--#include file=\"../../../../../etc/passwd\" -->"
                  "<!--#include virtual=\"/part.html\" -->D");
        // n0 includes n1 ... includes n7: six levels are read, the rest refused.
        for (int i = 0; i < 8; ++i)
            dir.write("www/n" + std::to_string(i) + (i == 0 ? ".shtml" : ".html"),
                      "L" + std::to_string(i) + "<!--#include file=\"n" + std::to_string(i + 1) +
                          ".html\" -->");
    }
    void program(const std::string& name, const std::string& body) {
        const std::string path = dir.write("www/" + name, "#!/bin/sh\n" + body);
        ::chmod(path.c_str(), 0755);
    }
    std::string curl(const std::string& arguments) {
        // The arguments reach a shell unescaped, so a URL holding ? or & needs its own quotes. -i
        // keeps the headers that the status checks and body() rely on.
        return runCommand("curl -sS -i --max-time 20 " + arguments + " 2>&1");
    }
    static std::string body(const std::string& response) {
        // Without a blank line the whole response is returned, so a failed comparison shows curl's
        // error text.
        const std::size_t end = response.find("\r\n\r\n");
        return end == std::string::npos ? response : response.substr(end + 4);
    }

    // Must stay declared before server, whose initializer uses it; destruction then runs in
    // reverse, server first.
    TempDir dir;
    TestServer server{dir.path(),
                      {{"root", dir.file("www")}, {"error_log", dir.file("error.log")}}};
};

TEST_F(CgiSsiTest, AShellProgramSeesTheRequestButNoProxyHeader) {
    const std::string response = curl("-H 'X-Test: 1' -H 'Proxy: http://127.0.0.1:9/' '" +
                                      server.url("/env.cgi/more?a=b") + "'");
    EXPECT_EQ(200, statusOf(response)) << response;
    EXPECT_EQ("test=1 proxy=none method=GET query=a=b info=/more addr=127.0.0.1\n", body(response));
}

TEST_F(CgiSsiTest, StatusComesFromTheProgramsHeaders) {
    const std::string redirect = curl(server.url("/redirect.cgi"));
    // The program sends Location but no Status, so the code becomes 302 while the reason stays OK.
    EXPECT_EQ(0u, redirect.find("HTTP/1.1 302 OK\r\n")) << redirect;
    EXPECT_NE(std::string::npos, redirect.find("Location: /elsewhere"));
    const std::string missing = curl(server.url("/missing.cgi"));
    EXPECT_EQ(0u, missing.find("HTTP/1.1 404 Not Found\r\n")) << missing;
    EXPECT_EQ(500, statusOf(curl(server.url("/broken.cgi"))));
    EXPECT_EQ(500, statusOf(curl(server.url("/silent.cgi"))));
    EXPECT_EQ(501, statusOf(curl("-I " + server.url("/env.cgi"))));
    EXPECT_EQ(405, statusOf(curl("-X DELETE " + server.url("/env.cgi"))));  // no auth_PUT
}

TEST_F(CgiSsiTest, APostBodyReachesTheProgramsStandardInput) {
    // curl sends a Content-Length of 15 here, and the program echoes exactly that many bytes.
    const std::string response = curl("--data 'hello=world&x=1' " + server.url("/post.cgi"));
    EXPECT_EQ("hello=world&x=1", body(response)) << response;
}

TEST_F(CgiSsiTest, IncludesAndCommandsAreExpandedInsideTheRoot) {
    const std::string response = curl(server.url("/page.shtml"));
    EXPECT_EQ(200, statusOf(response));
    EXPECT_EQ("A[part]BrunCyes[part]D", body(response));
}

TEST_F(CgiSsiTest, IncludesNestSixLevelsDeep) {
    EXPECT_EQ("L0L1L2L3L4L5", body(curl(server.url("/n0.shtml"))));
    EXPECT_NE(std::string::npos, runCommand("cat " + dir.file("error.log"))
                                     .find("ssi: #include: maximum nested level reached"));
}

}  // namespace
