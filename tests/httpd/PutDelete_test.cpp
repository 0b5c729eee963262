// Uploads and deletions with PUT and DELETE, against curl and raw requests
// on loopback: the uploader's login, the folders made on the way, the
// replacement in one step, and paths that try to leave the root.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/httpd/DigestLogin.h"
#include "tests/httpd/RawClient.h"
#include "tests/httpd/TestServer.h"
#include "tests/support/TempDir.h"

namespace {

// Runs a server on a temporary folder, sends it uploads and deletions, and compares both the
// status codes and the files left on disk. The fixture builds a root "www" beside a folder
// "outside", with links from one to the other, so that a request that escapes the root shows up as
// a changed victim file. Requests go through curl where a plain exchange is enough, and through
// RawClient where the test must control the bytes, such as several requests in one write or a body
// cut short. The file helpers read the disk directly, without asking the server.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses lstat, so a symbolic link counts by itself, wherever it leads. The check that a link was
// deleted while its target stayed depends on this.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

/// The names in a folder that an upload left behind.
std::vector<std::string> leftovers(const std::string& folder) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list. Subfolders are not searched.
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr)
        if (std::string(entry->d_name).find(".upload-") != std::string::npos)
            names.push_back(entry->d_name);
    if (dir) ::closedir(dir);
    return names;
}

// The members are initialised before the constructor's body runs, so the server is built with the
// paths of a root and a password file that are written just afterwards. Their order counts too:
// root needs dir, and server needs both. Destruction runs backwards, so the server goes before its
// folder does.
class PutDeleteTest : public ::testing::Test {
  protected:
    PutDeleteTest() {
        ::mkdir(root.c_str(), 0755);
        ::mkdir(dir.file("outside").c_str(), 0755);
        ::mkdir(dir.file("www/folder").c_str(), 0755);
        // This file lies beside the root and must still read VICTIM after each attempt to reach it
        // through dot segments or a link.
        dir.write("outside/victim.txt", "VICTIM");
        dir.write("www/old.txt", "old content");
        ::chmod(dir.file("www/old.txt").c_str(), 0600);
        ::symlink(dir.file("outside").c_str(), dir.file("www/out").c_str());
        ::symlink(dir.file("outside/victim.txt").c_str(), dir.file("www/victim-link").c_str());
        writePasswordFile(dir.file("put.passwd"), "alice", "secret");
        dir.write("body.txt", "new content");
    }

    /// curl's answer (head and body) to a request with the uploader's login.
    std::string curl(const std::string& arguments, const std::string& login = "alice:secret") {
        // --path-as-is stops curl from resolving "/../" itself, so that the server gets to see it.
        // With --digest curl may ask twice, first to get the challenge, and -i prints both heads;
        // hence the tests judge such answers by lastStatusOf. An empty login sends no credentials.
        return runCommand("curl -sS -i --max-time 20 --path-as-is " +
                          (login.empty() ? std::string() : "--digest -u " + login + " ") +
                          arguments + " 2>&1");
    }
    std::string put(const std::string& path, const std::string& login = "alice:secret") {
        // The quotes keep the shell from interpreting characters of the URL.
        return curl("-T " + dir.file("body.txt") + " '" + server.url(path) + "'", login);
    }
    std::string remove(const std::string& path) {
        return curl("-X DELETE '" + server.url(path) + "'");
    }
    /// The Digest "Authorization" header of the uploader for a raw request.
    std::string authorization(const std::string& method, const std::string& uri) {
        // Digest needs a nonce from the server, so a PUT without a login is sent first to provoke
        // the challenge. The probe is a PUT whatever method is given; the method enters the digest
        // below. "Connection: close" lets readAll return as soon as the answer is complete.
        RawClient client(server.port());
        client.send("PUT " + uri +
                    " HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return digestAuthorization(method, uri, challengeNonce(client.readAll()), "alice",
                                   "secret");
    }

    TempDir dir;
    std::string root = dir.file("www");
    // Uploads above 4096 bytes are refused, which the case with 5000 bytes relies on. The password
    // file named for PUT governs DELETE as well: a DELETE without a login is answered with 401.
    TestServer server{
        dir.path(),
        {{"root", root}, {"auth_PUT", dir.file("put.passwd")}, {"max_put_size", "4096"}}};
};

// A new file answers 201 and a replaced one 200. Only old.txt exists beforehand, so it is the one
// case that expects 200.
TEST_F(PutDeleteTest, AnUploadIsStoredWithItsFoldersAndReplacesAFileInOneStep) {
    const struct {
        const char* path;
        int status;
        const char* file;  ///< what holds the body afterwards
    } cases[] = {
        {"/new.txt", 201, "www/new.txt"},
        {"/old.txt", 200, "www/old.txt"},
        {"/a/b/c.txt", 201, "www/a/b/c.txt"},
        {"/with%20blank.txt", 201, "www/with blank.txt"},
    };
    for (const auto& c : cases) {
        const std::string response = put(c.path);
        EXPECT_EQ(c.status, lastStatusOf(response)) << c.path << "\n" << response;
        EXPECT_EQ("new content", contentOf(dir.file(c.file))) << c.path;
    }
    // A path that ends in "/" makes the folders alone.
    RawClient client(server.port());
    // The header text from authorization ends its own line, so the next header can follow
    // directly.
    client.send("PUT /made/for/later/ HTTP/1.1\r\nHost: x\r\n" +
                authorization("PUT", "/made/for/later/") + "Content-Length: 0\r\n\r\n");
    EXPECT_EQ(200, statusOf(client.readResponse()));
    struct stat st;
    ASSERT_EQ(0, ::stat(dir.file("www/made/for/later").c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(0755u, st.st_mode & 0777);
    ASSERT_EQ(0, ::stat(dir.file("www/new.txt").c_str(), &st));
    EXPECT_EQ(0644u, st.st_mode & 0777);
    ASSERT_EQ(0, ::stat(dir.file("www/old.txt").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);  // a replaced file keeps its bits
    // No login is given here: reading stays open to everyone, while PUT and DELETE ask for one.
    EXPECT_EQ("new content", runCommand("curl -sS --max-time 20 " + server.url("/a/b/c.txt")));
    EXPECT_TRUE(leftovers(root).empty());
}

TEST_F(PutDeleteTest, AFileServedRightBeforeItsUploadIsServedNewRightAfter) {
    // The server keeps small files it served for the rest of the second;
    // an upload makes it forget them.
    const std::string auth = authorization("PUT", "/old.txt");
    RawClient client(server.port());
    // All three requests go out in one write, so no round trip separates the first GET from the
    // upload. The nonce was fetched beforehand for the same reason. Content-Length 3 covers "new",
    // and the GET right behind it starts the third request.
    client.send("GET /old.txt HTTP/1.1\r\nHost: x\r\n\r\nPUT /old.txt HTTP/1.1\r\nHost: x\r\n" +
                auth + "Content-Length: 3\r\n\r\nnewGET /old.txt HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_NE(std::string::npos, client.readResponse().find("\r\n\r\nold content"));
    EXPECT_EQ(200, statusOf(client.readResponse()));
    EXPECT_NE(std::string::npos, client.readResponse().find("\r\n\r\nnew"));
}

TEST_F(PutDeleteTest, OnlyTheUploaderChangesFilesAndOnlyBeneathTheRoot) {
    // The order of the rows matters. The first path with dot segments creates
    // www/outside/victim.txt and gets 201, so the next two replace it and get 200. That file also
    // gives the "%5c" row its meaning: were a backslash taken as a separator, the DELETE would
    // find it instead of answering 404.
    const struct {
        const char* method;
        const char* path;
        const char* login;
        int status;
    } cases[] = {
        {"PUT", "/x.txt", "", 401},
        {"PUT", "/x.txt", "alice:wrong", 401},
        {"PUT", "/x.txt", "bob:secret", 401},
        {"DELETE", "/old.txt", "", 401},
        {"PUT", "/x.htpasswd", "alice:secret", 403},
        {"PUT", "/folder/a.htpasswd", "alice:secret", 403},
        // Dot segments are dropped: these name www/outside/victim.txt.
        {"PUT", "/../outside/victim.txt", "alice:secret", 201},
        {"PUT", "/%2e%2e/outside/victim.txt", "alice:secret", 200},
        {"PUT", "/..%2foutside%2fvictim.txt", "alice:secret", 200},
        {"PUT", "/out/victim.txt", "alice:secret", 403},
        {"PUT", "/out/new/deeper.txt", "alice:secret", 403},
        {"DELETE", "/out/victim.txt", "alice:secret", 403},
        {"DELETE", "/..%5coutside%5cvictim.txt", "alice:secret", 404},
        {"DELETE", "/folder", "alice:secret", 403},
        {"DELETE", "/missing.txt", "alice:secret", 404},
        {"PUT", "/folder", "alice:secret", 409},
    };
    for (const auto& c : cases) {
        const std::string target = "'" + server.url(c.path) + "'";
        const std::string response = std::string(c.method) == "PUT"
                                         ? put(c.path, c.login)
                                         : curl("-X DELETE " + target, c.login);
        EXPECT_EQ(c.status, lastStatusOf(response)) << c.method << " " << c.path << "\n"
                                                    << response;
    }
    EXPECT_EQ("new content", contentOf(dir.file("www/outside/victim.txt")));
    EXPECT_EQ("VICTIM", contentOf(dir.file("outside/victim.txt")));
    EXPECT_EQ("old content", contentOf(dir.file("www/old.txt")));
    // The upload to /out/new/deeper.txt must be refused before its folders are made, or "new"
    // would appear behind the link.
    EXPECT_FALSE(exists(dir.file("outside/new")));
    EXPECT_FALSE(exists(dir.file("www/x.txt")));
    EXPECT_FALSE(exists(dir.file("www/.htpasswd")));
    EXPECT_TRUE(exists(dir.file("www/folder")));
    // A link beneath the root is replaced or removed itself, never followed.
    EXPECT_EQ(200, lastStatusOf(put("/victim-link")));
    // contentOf follows links, so these two checks together show that the name now holds a file of
    // its own: written through the link, the victim would read "new content" too.
    EXPECT_EQ("VICTIM", contentOf(dir.file("outside/victim.txt")));
    EXPECT_EQ("new content", contentOf(dir.file("www/victim-link")));
    ::unlink(dir.file("www/victim-link").c_str());
    ::symlink(dir.file("outside/victim.txt").c_str(), dir.file("www/victim-link").c_str());
    EXPECT_EQ(200, lastStatusOf(remove("/victim-link")));
    EXPECT_FALSE(exists(dir.file("www/victim-link")));
    EXPECT_EQ("VICTIM", contentOf(dir.file("outside/victim.txt")));
}

TEST_F(PutDeleteTest, DeleteRemovesAFileAndTheNextRequestIsServed) {
    // Fetching the file first gives the server the chance to keep it in memory, so the 404 at the
    // end also shows that a deletion makes it forget the file.
    EXPECT_EQ(200, lastStatusOf(curl("'" + server.url("/old.txt") + "'", "")));
    EXPECT_EQ(200, lastStatusOf(remove("/old.txt")));
    EXPECT_FALSE(exists(dir.file("www/old.txt")));
    EXPECT_EQ(404, lastStatusOf(curl("'" + server.url("/old.txt") + "'", "")));
}

TEST_F(PutDeleteTest, ABrokenOrRefusedUploadLeavesTheOldFileAndNoTemporaryFile) {
    const std::string auth = authorization("PUT", "/old.txt");
    {
        // The block ends the client's life: its destructor closes the socket in the middle of the
        // upload.
        RawClient client(server.port());
        client.send("PUT /old.txt HTTP/1.1\r\nHost: x\r\n" + auth +
                    "Content-Length: 100\r\n\r\nhalf");
    }  // the client goes away with 96 bytes missing
    // Each row fetches a nonce of its own while the table is built. The refusals are for a partial
    // upload (501), a missing length (411) and a length above the limit of 4096 (413), which is
    // answered although no body byte is sent.
    const struct {
        std::string request;
        int status;
    } refused[] = {
        {"PUT /old.txt HTTP/1.1\r\nHost: x\r\n" + authorization("PUT", "/old.txt") +
             "Range: bytes=0-3\r\nContent-Length: 4\r\n\r\nabcd",
         501},
        {"PUT /old.txt HTTP/1.1\r\nHost: x\r\n" + authorization("PUT", "/old.txt") + "\r\n", 411},
        {"PUT /old.txt HTTP/1.1\r\nHost: x\r\n" + authorization("PUT", "/old.txt") +
             "Content-Length: 5000\r\n\r\n",
         413},
    };
    for (const auto& c : refused) {
        RawClient client(server.port());
        client.send(c.request);
        EXPECT_EQ(c.status, statusOf(client.readResponse())) << c.request;
    }
    EXPECT_EQ("old content", contentOf(dir.file("www/old.txt")));
    // The server ends the broken upload when it sees the client gone; wait
    // for that event rather than for a time.
    for (int i = 0; i < 2000 && !leftovers(root).empty(); ++i) ::usleep(1000);
    // The loop above gives up after 2000 rounds of a millisecond, so a temporary file that stays
    // makes this check fail rather than hang the test.
    EXPECT_TRUE(leftovers(root).empty());
}

TEST_F(PutDeleteTest, AClientThatWaitsForLeaveIsToldToSendItsBodyOrClosedOn) {
    RawClient client(server.port());
    client.send("PUT /asked.txt HTTP/1.1\r\nHost: x\r\n" + authorization("PUT", "/asked.txt") +
                "Expect: 100-continue\r\nContent-Length: 5\r\n\r\n");
    // Only the head is asked for: an interim answer has no Content-Length, and a full read would
    // wait for the end of the connection while the server waits for the body.
    EXPECT_EQ("HTTP/1.1 100 Continue\r\n\r\n", client.readResponse(true));
    client.send("hello");
    EXPECT_NE(std::string::npos, client.readResponse().find("HTTP/1.1 201 Created"));
    EXPECT_EQ("hello", contentOf(dir.file("www/asked.txt")));
    // Refused before its body was sent: the body may or may not follow, so
    // the connection ends rather than taking it for the next request.
    RawClient refused(server.port());
    // No login is sent, so the 401 is final and the five announced bytes never follow.
    refused.send(
        "PUT /asked.txt HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n");
    const std::string response = refused.readResponse();
    EXPECT_EQ(401, statusOf(response));
    EXPECT_NE(std::string::npos, response.find("Connection: close"));
    EXPECT_TRUE(refused.closedByServer());
}

// Without a password file nothing can be authorised: no challenge invites
// guesses, the methods are not allowed at all.
TEST(PutWithoutPasswordFileTest, PutAndDeleteAreNotAllowed) {
    TempDir dir;
    dir.write("a.txt", "kept");
    // The auth_PUT option is left out here, unlike in the fixture.
    TestServer server(dir.path(), {{"root", dir.path()}});
    const std::string body = dir.write("body", "x");
    for (const std::string& answer :
         {runCommand("curl -sS -i --max-time 20 -T " + body + " " + server.url("/b.txt")),
          runCommand("curl -sS -i --max-time 20 -X DELETE " + server.url("/a.txt"))}) {
        // Without --digest curl asks once, so the first status line is the answer.
        EXPECT_EQ(405, statusOf(answer)) << answer;
        EXPECT_EQ(std::string::npos, answer.find("WWW-Authenticate")) << answer;
    }
    EXPECT_EQ("kept", contentOf(dir.file("a.txt")));
    EXPECT_FALSE(exists(dir.file("b.txt")));
}

}  // namespace
