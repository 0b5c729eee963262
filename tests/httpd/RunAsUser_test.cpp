// A server told to run as another user keeps none of root's groups: its
// CGI programs show the user's own.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/httpd/RawClient.h"
#include "tests/support/TempDir.h"
#include "tests/support/sandbox/ChildProcess.h"

namespace {

TEST(RunAsUserTest, TheServerTakesTheUsersGroupsAndDropsRootsOwn) {
    if (::geteuid() != 0 || !::getpwnam("nobody")) GTEST_SKIP() << "needs root and a user nobody";
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    dir.write("id.cgi", "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\n'\nid -u\nid -G\n");
    ::chmod(dir.file("id.cgi").c_str(), 0755);
    // Started with supplementary groups of root's (disk, adm), as a root
    // shell may have them.
    sandbox::ChildProcess server({"setpriv", "--groups", "6,4", "--", DECKWRIGHT_DWHTTPD_SERVE,
                                  "-ports", "127.0.0.1:0", "-root", dir.path(), "-uid", "nobody",
                                  "/dev/null"});
    std::string line;
    while (server.readLine(&line) && line.compare(0, 5, "port ") != 0) {
    }
    ASSERT_EQ(0, line.compare(0, 5, "port ")) << line;
    const std::string answer =
        runCommand("curl -sS --max-time 20 http://127.0.0.1:" + line.substr(5) + "/id.cgi");
    EXPECT_EQ(runCommand("id -u nobody") + runCommand("id -G nobody"), answer);
}

}  // namespace
