/*
 * Feeds the host helpers values whose answer is known beforehand: addresses parsed from text must
 * come back as the same text, variables written must read back, and a terminal given 132 columns
 * must report 132. The width query takes no descriptor, so StdoutTo puts a pseudo-terminal, then a
 * plain file, in place of standard output around the call. The stopwatch test really sleeps, so
 * its bounds leave room for a slow machine.
 */
#include "common/system/HostInfo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "common/base/error.h"
#include "common/system/Stopwatch.h"
#include "tests/support/TempDir.h"

namespace {

TEST(HostInfoTest, SocketAddressesAsText) {
    // The same text is input and expected output, so a new case has to be in the shortened form:
    // "2001:db8::17" would come back for "2001:0db8::17" and fail.
    struct {
        int family;
        const char* address;
    } cases[] = {
        {AF_INET, "127.0.0.1"},      {AF_INET, "192.0.2.5"},     {AF_INET, "0.0.0.0"},
        {AF_INET6, "::1"},           {AF_INET6, "2001:db8::17"}, {AF_INET6, "::ffff:192.0.2.1"},
        {AF_INET6, "fe80::1:2:3:4"},
    };
    for (const auto& c : cases) {
        // Large enough and aligned for both families; ss_family lies where sin_family and
        // sin6_family do, so the cast below can follow the family.
        struct sockaddr_storage storage;
        std::memset(&storage, 0, sizeof storage);
        storage.ss_family = static_cast<sa_family_t>(c.family);
        void* bytes =
            c.family == AF_INET
                ? static_cast<void*>(&reinterpret_cast<sockaddr_in*>(&storage)->sin_addr)
                : static_cast<void*>(&reinterpret_cast<sockaddr_in6*>(&storage)->sin6_addr);
        ASSERT_EQ(1, ::inet_pton(c.family, c.address, bytes)) << c.address;
        EXPECT_EQ(c.address, sockaddr_to_string(reinterpret_cast<const sockaddr*>(&storage)));
    }
}

TEST(HostInfoTest, OtherSocketAddressesAreRefused) {
    struct sockaddr_un unix_address;
    std::memset(&unix_address, 0, sizeof unix_address);
    unix_address.sun_family = AF_UNIX;
    std::strcpy(unix_address.sun_path, "/tmp/deckwright_webui_socket");
    const struct {
        const sockaddr* address;
        const char* message;
    } cases[] = {
        {reinterpret_cast<const sockaddr*>(&unix_address), "Unexpected protocol family: 1\n"},
        {nullptr, "Socket address is NULL\n"},
    };
    for (const auto& c : cases) {
        try {
            sockaddr_to_string(c.address);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const error& e) {
            EXPECT_EQ(c.message, e.message());
            EXPECT_EQ(0, e.e_class + e.e_repeat + e.e_state + e.e_support) << c.message;
        }
    }
}

TEST(HostInfoTest, EnvironmentVariables) {
    ::unsetenv("DECKWRIGHT_TEST_VARIABLE");
    EXPECT_EQ("", get_env("DECKWRIGHT_TEST_VARIABLE"));
    EXPECT_EQ(0, set_env("DECKWRIGHT_TEST_VARIABLE", "a b=c"));
    EXPECT_EQ("a b=c", get_env("DECKWRIGHT_TEST_VARIABLE"));
    // An empty value and an unset variable read the same through get_env.
    EXPECT_EQ(0, set_env("DECKWRIGHT_TEST_VARIABLE", ""));
    EXPECT_EQ("", get_env("DECKWRIGHT_TEST_VARIABLE"));
    // setenv refuses a name that contains '=', and set_env has to pass that on as non-zero.
    EXPECT_NE(0, set_env("BAD=NAME", "x"));
}

/// Standard output redirected to `fd` for the life of the object.
class StdoutTo {
  public:
    explicit StdoutTo(int fd) : saved_(::dup(STDOUT_FILENO)) {
        // Text still in the stdio buffer belongs to the old target, so it is flushed before
        // descriptor 1 changes; the destructor does the same before it switches back.
        std::fflush(stdout);
        ::dup2(fd, STDOUT_FILENO);
    }
    ~StdoutTo() {
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }

  private:
    // Owned duplicate of the former standard output; the descriptor passed in stays the caller's
    // to close.
    int saved_;
};

TEST(HostInfoTest, TerminalWidthOfATerminalAndOfAFile) {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, ::grantpt(master));
    ASSERT_EQ(0, ::unlockpt(master));
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    struct winsize size;
    std::memset(&size, 0, sizeof size);
    size.ws_col = 132;
    size.ws_row = 43;
    ASSERT_EQ(0, ::ioctl(terminal, TIOCSWINSZ, &size));
    {
        StdoutTo redirect(terminal);
        EXPECT_EQ(132, get_terminal_width());
    }

    TempDir dir("deckwright-host");
    const int file = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    {
        StdoutTo redirect(file);
        EXPECT_EQ(0, get_terminal_width());
    }
    ::close(file);
    ::close(terminal);
    ::close(master);
}

TEST(HostInfoTest, StopwatchCountsWholeSeconds) {
    Stopwatch watch;
    const double at_once = watch.elapsed();
    EXPECT_TRUE(at_once == 0 || at_once == 1) << at_once;  // 1 only across a second boundary
    // More than a second passes, so at least one second boundary is crossed: from 10.95 to 12.05
    // counts as 2, from 10.1 to 11.2 as 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const double later = watch.elapsed();
    EXPECT_GE(later, 1);
    EXPECT_LE(later, 3);
    EXPECT_EQ(later, static_cast<long>(later));
}

}  // namespace
