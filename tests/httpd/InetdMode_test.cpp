// inetd mode: a server process that serves the one connection it finds on
// standard input and output, as inetd starts it, and then ends.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "common/base/FileDescriptor.h"
#include "tests/httpd/RawClient.h"
#include "tests/support/TempDir.h"

// The first two tests connect a pair of loopback sockets, start the server program with one end on
// descriptors 0 and 1, and play the client on the other end. The order matters: spawn, drop the
// test's own copy of the server end, talk, then wait for the exit status. The last test needs no
// socket and goes through the shell. The program runs with the test's own environment.
extern char** environ;

namespace {

/// A connected pair of loopback TCP sockets, as inetd hands one end of a
/// client's connection to the program it starts.
struct LoopbackPair {
    LoopbackPair() {
        FileDescriptor listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // The port stays 0 here, so the kernel picks a free one and getsockname reads it back. The
        // client can connect before accept runs, because listen already queues connections.
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener.get(), 1);
        ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        client.reset(new RawClient(port));
        // Close-on-exec keeps this descriptor out of the started program, which gets just the
        // copies that dup2 makes.
        server.reset(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    }
    int port = 0;
    std::unique_ptr<RawClient> client;
    FileDescriptor server;
};

/// Starts the server process with the socket on its standard input and
/// output; returns its process id.
pid_t startInetdServer(int socket, const std::vector<std::string>& options) {
    std::vector<std::string> args = {DECKWRIGHT_DWHTTPD_SERVE, "-inetd", "yes"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("/dev/null");  // no configuration file
    // The pointers lead into the strings of args, so args must be complete by now and live until
    // posix_spawn returns.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, socket, 0);
    posix_spawn_file_actions_adddup2(&actions, socket, 1);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Blocks until the process ends. Death by a signal gives 128 plus its number, so SIGKILL (9) gives
// 137; -1 means that waitpid failed.
int exitStatusOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(InetdModeTest, TheConnectionOnStandardInputIsServedAndTheProcessEnds) {
    TempDir dir;
    dir.write("a.txt", "inetd served");
    LoopbackPair pair;
    const pid_t pid = startInetdServer(
        pair.server.get(), {"-root", dir.path(), "-access_log", dir.file("access.log")});
    ASSERT_GT(pid, 0);
    // While the test holds a copy, a close in the server process alone does not end the connection
    // for the client.
    pair.server.reset();
    RawClient& client = *pair.client;
    ASSERT_TRUE(client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_NE(std::string::npos, client.readResponse().find("\r\n\r\ninetd served"));
    ASSERT_TRUE(client.send("GET /a.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(200, statusOf(client.readResponse()));
    EXPECT_TRUE(client.closedByServer());
    pair.client.reset();  // the server waits for the client's end, then ends
    EXPECT_EQ(0, exitStatusOf(pid));
    // The log is read after the process has ended, when it can no longer grow.
    std::ifstream in(dir.file("access.log"));
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(std::string::npos, log.str().find("127.0.0.1 - - ["));
    EXPECT_NE(std::string::npos, log.str().find("\"GET /a.txt HTTP/1.1\" 200 "));
}

TEST(InetdModeTest, AClientThatTheAccessListRefusesGetsNothing) {
    TempDir dir;
    dir.write("a.txt", "never");
    LoopbackPair pair;
    const pid_t pid =
        startInetdServer(pair.server.get(), {"-root", dir.path(), "-acl", "-0.0.0.0/0"});
    ASSERT_GT(pid, 0);
    pair.server.reset();
    pair.client->send("GET /a.txt HTTP/1.1\r\nHost: x\r\n\r\n");
    // readAll also returns an empty text after 20 seconds of silence, so the exit status completes
    // the proof: the process ends although the client is still open.
    EXPECT_EQ("", pair.client->readAll());
    EXPECT_EQ(0, exitStatusOf(pid));
}

TEST(InetdModeTest, StandardInputThatIsNoSocketIsRefused) {
    int status = 0;
    // runCommand returns standard output alone; 2>&1 adds the error message to it.
    const std::string output = runCommand(
        std::string(DECKWRIGHT_DWHTTPD_SERVE) + " -inetd yes /dev/null < /dev/null 2>&1", &status);
    EXPECT_EQ(1, status);
    EXPECT_NE(std::string::npos, output.find("inetd: standard input is not a stream socket"))
        << output;
}

}  // namespace
