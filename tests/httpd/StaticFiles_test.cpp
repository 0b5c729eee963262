// Files, folders and listings below the root, against curl on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

// Runs one server per test over a small folder tree and checks what curl gets back for paths,
// types, redirects, ranges, dates and listings. gtest builds a new fixture for each test, so no
// test sees another's files. The members are initialized before the constructor body, so the
// server object exists before the tree below its root is filled. The tests fetch with get() and
// take the answer apart with header() and body(); the date test also sends two requests over one
// raw connection.
class StaticFilesTest : public ::testing::Test {
  protected:
    StaticFilesTest() {
        ::mkdir(root.c_str(), 0755);
        ::mkdir((root + "/sub").c_str(), 0755);
        ::mkdir((root + "/list").c_str(), 0755);
        // Lies beside www, not in it, so its text in an answer means that a path got out of the
        // root.
        dir.write("secret.txt", "SECRET");
        dir.write("www/a.txt", "0123456789abcdefghij");
        dir.write("www/sub/index.html", "<p>sub index</p>");
        dir.write("www/list/b.txt", "b");
        dir.write("www/list/<x>.txt", "x");
        dir.write("www/list/.hidden", "h");
        // The name really consists of percent signs, digits and letters: a request reaches it as
        // %252e%252e, which one decoding turns into %2e%2e. A second decoding would make it the
        // parent folder.
        dir.write("www/%2e%2e", "literal name");
        for (const char* name : {"page.html", "x.tar.gz", "x.TGZ", "x.weird", "x.foo", "x.png"})
            dir.write(std::string("www/") + name, "content");
        ::symlink("/", (root + "/link").c_str());
        ::symlink("../secret.txt", (root + "/inner").c_str());
    }

    /// curl's output with the response head (-i).
    std::string get(const std::string& path, const std::string& options = "") {
        // --path-as-is keeps curl from resolving "/../" itself, which would leave the server
        // nothing to refuse. The single quotes keep backslashes from the shell, so a path must not
        // contain one; options go in unquoted and bring their own quotes. With 2>&1 a curl error
        // shows up in a failed check.
        return runCommand("curl -sS -i --max-time 20 --path-as-is " + options + " '" +
                          server.url(path) + "' 2>&1");
    }
    // Text without a blank line comes back whole, so a curl error appears in the failure message
    // instead of an empty body.
    static std::string body(const std::string& response) {
        const std::size_t end = response.find("\r\n\r\n");
        return end == std::string::npos ? response : response.substr(end + 4);
    }
    static std::string header(const std::string& response, const std::string& name) {
        // The leading line break ties the match to the start of a line, and the case of the name
        // counts. A missing header gives an empty string, which the range cases use to say that
        // there is none.
        const std::size_t at = response.find("\r\n" + name + ": ");
        if (at == std::string::npos) return std::string();
        // The 4 covers the line break before the name and the colon and space after it: for "Date"
        // the value starts 8 characters past the match.
        const std::size_t start = at + name.size() + 4;
        return response.substr(start, response.find("\r\n", start) - start);
    }

    // The order of these three matters: root is made from dir, and server from both. Destruction
    // runs the other way, so the server goes before its folder.
    TempDir dir;
    std::string root = dir.file("www");
    TestServer server{dir.path(), {{"root", root}, {"mime_types", "foo=application/x-foo"}}};
};

TEST_F(StaticFilesTest, NoPathLeavesTheRoot) {
    const char* const attempts[] = {
        "/../../etc/passwd",
        "/../secret.txt",
        "/%2e%2e/%2e%2e/etc/passwd",
        "/..%2f..%2fetc/passwd",
        "/%2e%2e%2fsecret.txt",
        "/%252e%252e/secret.txt",
        "/..\\..\\etc\\passwd",
        "/%5c..%5c..%5csecret.txt",
        "/.%2e/.%2e/etc/passwd",
        "/link/etc/passwd",
        "/link/",
        "/inner",
        "/sub/../../secret.txt",
        "//etc/passwd",
    };
    // Only the content is checked, not the status, so any way of refusing passes. "root:" is how
    // an entry of /etc/passwd begins.
    for (const char* attempt : attempts) {
        const std::string response = get(attempt);
        EXPECT_EQ(std::string::npos, response.find("SECRET")) << attempt << "\n" << response;
        EXPECT_EQ(std::string::npos, response.find("root:")) << attempt << "\n" << response;
    }
    // A doubly encoded name is a name of the root, decoded once.
    EXPECT_EQ("literal name", body(get("/%252e%252e")));
}

TEST_F(StaticFilesTest, MimeTypesFollowTheEnding) {
    // x.TGZ shows that case does not matter, x.weird what an unknown ending gets, and x.foo that
    // the mime_types option adds a type.
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"/page.html", "text/html"},        {"/x.tar.gz", "application/x-tar-gz"},
        {"/x.TGZ", "application/x-tar-gz"}, {"/x.weird", "text/plain"},
        {"/x.foo", "application/x-foo"},    {"/x.png", "image/png"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.type, header(get(c.path), "Content-Type")) << c.path;
}

TEST_F(StaticFilesTest, AFolderWithoutItsSlashIsRedirectedAndItsIndexServed) {
    // curl is not told to follow redirects, so the 301 itself is what arrives.
    const std::string response = get("/sub");
    EXPECT_EQ(301, statusOf(response));
    EXPECT_EQ("/sub/", header(response, "Location"));
    EXPECT_EQ("<p>sub index</p>", body(get("/sub/")));
}

TEST_F(StaticFilesTest, RangesAreServedAndCheckedAsHttpSays) {
    // Both ends of a range count, so 0-9 is ten bytes of the 20. A suffix counts from the end: -5
    // starts at 20 - 5 = 15, and -50 is cut to the whole file. An end past the file is cut to 19,
    // but a start at 20 has no byte to give. Several ranges or another unit get the whole file
    // with a 200.
    const struct {
        const char* range;
        int status;
        const char* body;
        const char* contentRange;
    } cases[] = {
        {"bytes=0-9", 206, "0123456789", "bytes 0-9/20"},
        {"bytes=10-", 206, "abcdefghij", "bytes 10-19/20"},
        {"bytes=-5", 206, "fghij", "bytes 15-19/20"},
        {"bytes=-50", 206, "0123456789abcdefghij", "bytes 0-19/20"},
        {"bytes=15-100", 206, "fghij", "bytes 15-19/20"},
        {"bytes=50-10", 416, nullptr, "bytes */20"},
        {"bytes=9-3", 416, nullptr, "bytes */20"},  // reversed inside the file
        {"bytes=20-", 416, nullptr, "bytes */20"},
        {"bytes=-0", 416, nullptr, "bytes */20"},
        {"bytes=0-1,5-6", 200, "0123456789abcdefghij", ""},
        {"pages=1-2", 200, "0123456789abcdefghij", ""},
    };
    for (const auto& c : cases) {
        const std::string response = get("/a.txt", std::string("-H 'Range: ") + c.range + "'");
        EXPECT_EQ(c.status, statusOf(response)) << c.range << "\n" << response;
        if (c.body) {
            EXPECT_EQ(c.body, body(response)) << c.range;
        }
        EXPECT_EQ(c.contentRange, header(response, "Content-Range")) << c.range;
    }
}

TEST_F(StaticFilesTest, DatesAreGmtAndAnUnchangedFileIs304) {
    const std::string response = get("/a.txt");
    const std::regex httpDate(
        "[A-Z][a-z]{2}, \\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d GMT");
    const std::string modified = header(response, "Last-Modified");
    EXPECT_TRUE(std::regex_match(header(response, "Date"), httpDate)) << response;
    EXPECT_TRUE(std::regex_match(modified, httpDate)) << response;
    struct stat st;
    ASSERT_EQ(0, ::stat((root + "/a.txt").c_str(), &st));
    char expected[64];
    struct tm tm;
    gmtime_r(&st.st_mtime, &tm);
    std::strftime(expected, sizeof expected, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    // The header must be the file's own modification time, in GMT and to the second.
    EXPECT_EQ(expected, modified);
    // Sending back the very date received must count as unchanged, so an equal time is enough for
    // a 304.
    const std::string unchanged = get("/a.txt", "-H 'If-Modified-Since: " + modified + "'");
    EXPECT_EQ(304, statusOf(unchanged));
    // A 304 has no body: on a kept connection one would be read as the
    // start of the next response.
    RawClient client(server.port());
    // Both requests go out in one send, so the second answer follows directly on the 304, and
    // stray body bytes would spoil it.
    ASSERT_TRUE(client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\nIf-Modified-Since: " + modified +
                            "\r\n\r\nGET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(304, statusOf(client.readResponse(true)));
    EXPECT_EQ("0123456789abcdefghij", body(client.readResponse()));
    EXPECT_EQ(200,
              statusOf(get("/a.txt", "-H 'If-Modified-Since: Sat, 01 Jan 2000 00:00:00 GMT'")));
}

TEST_F(StaticFilesTest, AListingShowsEntriesEscapedButNotItsOwnFolder) {
    const std::string response = get("/list/");
    EXPECT_EQ(200, statusOf(response));
    EXPECT_NE(std::string::npos, response.find("<h1>Index of /list/</h1>"));
    EXPECT_NE(std::string::npos, response.find("<a href=\"/list/b.txt\">b.txt</a>"));
    // The same name is escaped in two ways: percent-encoded in the link, as HTML entities in the
    // text.
    EXPECT_NE(std::string::npos, response.find("<a href=\"/list/%3Cx%3E.txt\">&lt;x&gt;.txt</a>"));
    EXPECT_NE(std::string::npos, response.find(">.hidden<"));
    EXPECT_NE(std::string::npos, response.find(">../<"));
    // The ">" in front keeps this from matching the "../" entry, which has to be there.
    EXPECT_EQ(std::string::npos, response.find(">./<"));
    EXPECT_EQ(std::string::npos, response.find("<x>"));
}

// Needs options of its own, so it does without the fixture; the root is an empty folder.
TEST(StaticFilesOptionsTest, WithoutListingAFolderWithoutIndexIsRefused) {
    TempDir dir;
    ::mkdir(dir.file("www").c_str(), 0755);
    TestServer server(dir.path(), {{"root", dir.file("www")}, {"dir_list", "no"}});
    EXPECT_EQ(403, statusOf(runCommand("curl -sS -i '" + server.url("/") + "' 2>&1")));
}

}  // namespace
