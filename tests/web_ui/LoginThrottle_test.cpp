#include "web_ui/LoginThrottle.h"

#include <gtest/gtest.h>

#include "web_ui/ClientNetwork.h"

namespace {

const std::time_t kStart = 1000000;

/// The throttle after `failures` failed logins of one address at kStart.
LoginThrottle throttleAfter(int failures, const std::string& address = "192.0.2.7") {
    LoginThrottle throttle;  // 3 free failures, 2 s first, 300 s at most
    for (int i = 0; i < failures; ++i) throttle.failed(address, kStart);
    return throttle;
}

TEST(LoginThrottle, TheWaitDoublesAfterTheFreeFailuresUpToItsLimit) {
    const struct {
        int failures;
        std::time_t wait;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {4, 4}, {5, 8}, {10, 256}, {11, 300}, {40, 300}};
    for (const auto& c : cases) {
        const LoginThrottle throttle = throttleAfter(c.failures);
        EXPECT_EQ(throttle.waitFor("192.0.2.7", kStart), c.wait) << c.failures << " failures";
        EXPECT_EQ(throttle.allowed("192.0.2.7", kStart), c.wait == 0) << c.failures;
        // The wait runs from the last failure and ends on time.
        EXPECT_TRUE(throttle.allowed("192.0.2.7", kStart + c.wait)) << c.failures;
        if (c.wait > 1) {
            EXPECT_EQ(throttle.waitFor("192.0.2.7", kStart + 1), c.wait - 1);
        }
    }
}

TEST(LoginThrottle, AnAddressWaitsAloneAndASuccessForgetsIt) {
    LoginThrottle throttle = throttleAfter(5);
    EXPECT_FALSE(throttle.allowed("192.0.2.7", kStart));
    EXPECT_TRUE(throttle.allowed("192.0.2.8", kStart));
    throttle.succeeded("192.0.2.7");
    EXPECT_TRUE(throttle.allowed("192.0.2.7", kStart));
    // Counting starts again: the next failure is a free one.
    throttle.failed("192.0.2.7", kStart);
    EXPECT_TRUE(throttle.allowed("192.0.2.7", kStart));
}

TEST(LoginThrottle, AFullThrottleForgetsTheNetworkUnseenLongestFirst) {
    LoginThrottle throttle(1, 2, 300, 2);
    throttle.failed("192.0.2.1", kStart);
    throttle.failed("192.0.2.2", kStart + 10);
    LoginStanding standing;
    EXPECT_EQ(throttle.admit("192.0.2.1", kStart + 20, &standing), 0);  // seen again
    throttle.failed("192.0.2.3", kStart + 20);
    // Two networks fill it: the third's failure leaves 192.0.2.2 no failure
    // to wait for, not even the one whose wait would still run.
    EXPECT_EQ(0, throttle.failures("192.0.2.2"));
    EXPECT_TRUE(throttle.allowed("192.0.2.2", kStart + 10));
    EXPECT_TRUE(throttle.allowed("192.0.2.2", kStart + 20));
    EXPECT_FALSE(throttle.allowed("192.0.2.1", kStart + 1));
    EXPECT_FALSE(throttle.allowed("192.0.2.3", kStart + 20));
}

TEST(LoginThrottle, AFullThrottleKeepsCountingAnAddressItKnows) {
    LoginThrottle throttle(1, 2, 300, 2);
    throttle.failed("192.0.2.1", kStart);
    throttle.failed("192.0.2.2", kStart + 10);
    throttle.failed("192.0.2.1", kStart + 20);
    // The second failure of 192.0.2.1 doubles its wait; 192.0.2.2 stays.
    EXPECT_EQ(throttle.waitFor("192.0.2.1", kStart + 20), 4);
    EXPECT_EQ(throttle.waitFor("192.0.2.2", kStart + 10), 2);
}

TEST(ClientNetwork, AnIpv6AddressCountsAsItsSlash64AndAnIpv4AddressAsItself) {
    const struct {
        const char* address;
        const char* network;
    } rows[] = {
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"fe80::1", "fe80::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"192.0.2.7", "192.0.2.7"},
        {"192.0.2.8", "192.0.2.8"},
        {"", ""},
        {"2001:db8::zz", "2001:db8::zz"},
    };
    for (const auto& row : rows) EXPECT_EQ(client_network(row.address), row.network) << row.address;
}

// The addresses of one IPv6 /64 share their failures, and so their wait;
// an IPv4 address waits alone, as does another /64.
TEST(LoginThrottle, TheAddressesOfOneNetworkWaitTogether) {
    LoginThrottle throttle;
    for (const char* address : {"2001:db8:0:1::1", "2001:db8:0:1::2", "2001:db8:0:1:ffff::3"})
        throttle.failed(address, kStart);
    const struct {
        const char* address;
        std::time_t wait;
    } rows[] = {
        {"2001:db8:0:1::1", 2},
        {"2001:db8:0:1:abcd::99", 2},
        {"2001:db8:0:2::1", 0},
        {"192.0.2.7", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(throttle.waitFor(row.address, kStart), row.wait) << row.address;
    EXPECT_EQ(throttle.failures("2001:db8:0:1::77"), 3);
    // A failure taken back (a login never checked) is no longer counted.
    throttle.forgive("2001:db8:0:1::78");
    EXPECT_EQ(throttle.failures("2001:db8:0:1::1"), 2);
    EXPECT_EQ(throttle.waitFor("2001:db8:0:1::1", kStart), 0);
    throttle.succeeded("2001:db8:0:1::5");
    EXPECT_EQ(throttle.failures("2001:db8:0:1::1"), 0);
    throttle.forgive("192.0.2.9");  // nothing to take back
    EXPECT_EQ(throttle.failures("192.0.2.9"), 0);
}

/// Admits an attempt of address at now; its standing, or a turn of 0 when
/// the network must wait.
LoginStanding attempt(LoginThrottle& throttle, const std::string& address, std::time_t now) {
    LoginStanding standing;
    if (throttle.admit(address, now, &standing) > 0) standing.turn = 0;
    return standing;
}

// Every attempt of a network that has failed counts, whatever becomes of
// it: a burst of five at once, then one a second, so that such a network
// cannot keep its place by posting again and again; another network does
// not wait with it, and an attempt told to wait counts nothing. A network
// without failures (refused again and again for want of a place, none of
// it a failure) is never told to wait, however often it posts.
TEST(LoginThrottle, TheAttemptsOfANetworkThatFailedAreLimited) {
    LoginThrottle throttle;
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(attempt(throttle, "192.0.2.8", kStart + i / 4).turn, 0u) << i;
    throttle.failed("2001:db8:0:1::5", kStart);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(attempt(throttle, "2001:db8:0:1::" + std::to_string(i + 1), kStart).turn, 0u)
            << i;
    EXPECT_EQ(throttle.failures("2001:db8:0:1::9"), 1);
    const struct {
        std::time_t at;
        std::time_t wait;  ///< 0: admitted
    } rows[] = {
        {kStart, 1},     {kStart, 1},     {kStart + 1, 0},  {kStart + 1, 1},
        {kStart + 2, 0}, {kStart + 2, 1}, {kStart + 10, 0},
    };
    for (const auto& row : rows) {
        LoginStanding standing;
        EXPECT_EQ(throttle.admit("2001:db8:0:1::77", row.at, &standing), row.wait)
            << row.at - kStart;
    }
    // Idle for long enough, it has its burst again.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(attempt(throttle, "2001:db8:0:1::1", kStart + 30).turn, 0u);
    EXPECT_EQ(throttle.waitFor("2001:db8:0:1::1", kStart + 30), 1);
    EXPECT_EQ(throttle.waitFor("2001:db8:0:2::1", kStart + 30), 0);
    EXPECT_EQ(throttle.waitFor("192.0.2.7", kStart + 30), 0);
    // A browser marked by an earlier login does not wait for its network.
    LoginStanding standing;
    EXPECT_EQ(throttle.admit("2001:db8:0:1::1", kStart + 30, &standing, true), 0);
    EXPECT_TRUE(standing.trusted);
}

// A turn is worth something only while its network waits for it: one that
// comes back within the lapse keeps its turn, one that comes back later
// takes a new one after everyone's, so turns taken long ago cannot be
// banked and spent against a newcomer.
TEST(LoginThrottle, ATurnLapsesWhenItsNetworkStopsWaiting) {
    LoginThrottle throttle;
    const LoginStanding first = attempt(throttle, "192.0.2.1", kStart);
    EXPECT_EQ(attempt(throttle, "192.0.2.1", kStart + 3).turn, first.turn);
    EXPECT_EQ(attempt(throttle, "192.0.2.1", kStart + 6).turn, first.turn);
    const LoginStanding newcomer = attempt(throttle, "192.0.2.2", kStart + 6);
    EXPECT_GT(newcomer.turn, first.turn);
    const LoginStanding lapsed = attempt(throttle, "192.0.2.1", kStart + 10);
    EXPECT_GT(lapsed.turn, newcomer.turn);
}

// A network takes its turn at its first attempt after its last check and
// keeps it while it finds no place; a place uses it, a place lost to a
// network in better standing gives it back with the failure counted for
// it, and a wait (after failures or too many attempts) gives it up. Each
// outcome leaves the other network as it was.
TEST(LoginThrottle, ANetworkKeepsItsTurnUntilItIsCheckedOrMustWait) {
    LoginThrottle throttle;
    const LoginStanding first = attempt(throttle, "192.0.2.1", kStart);
    const LoginStanding second = attempt(throttle, "2001:db8:0:1::1", kStart);
    ASSERT_LT(first.turn, second.turn);
    EXPECT_EQ(first.failures, 0);
    // Refused for want of a place (nothing else done): the same turn.
    EXPECT_EQ(attempt(throttle, "192.0.2.1", kStart).turn, first.turn);
    EXPECT_EQ(attempt(throttle, "2001:db8:0:1::2", kStart).turn, second.turn);

    // Placed: counted as failed, and its next attempt comes after everyone's.
    throttle.placed("2001:db8:0:1::2", kStart);
    EXPECT_EQ(throttle.failures("2001:db8:0:1::1"), 1);
    const LoginStanding again = attempt(throttle, "2001:db8:0:1::3", kStart + 1);
    EXPECT_GT(again.turn, second.turn);
    EXPECT_EQ(again.failures, 1);
    EXPECT_EQ(attempt(throttle, "192.0.2.1", kStart + 1).turn, first.turn);
    EXPECT_EQ(throttle.failures("192.0.2.1"), 0);

    // Turned away: its failure taken back, its turn given back.
    throttle.placed("192.0.2.1", kStart + 1);
    EXPECT_EQ(throttle.failures("192.0.2.1"), 1);
    throttle.turnedAway("192.0.2.1", first);
    EXPECT_EQ(throttle.failures("192.0.2.1"), 0);
    EXPECT_EQ(attempt(throttle, "192.0.2.1", kStart + 2).turn, first.turn);
    EXPECT_EQ(throttle.failures("2001:db8:0:1::1"), 1);

    // Told to wait (a failure, then its attempts used up): the turn is
    // gone, nothing else counted, and the wait is as long as before.
    throttle.failed("192.0.2.1", kStart + 2);
    for (int i = 0; i < 3; ++i) attempt(throttle, "192.0.2.1", kStart + 2);
    const std::time_t wait = throttle.waitFor("192.0.2.1", kStart + 2);
    ASSERT_GT(wait, 0);
    EXPECT_EQ(attempt(throttle, "192.0.2.1", kStart + 2).turn, 0u);
    EXPECT_EQ(throttle.waitFor("192.0.2.1", kStart + 2), wait);
    EXPECT_EQ(throttle.failures("192.0.2.1"), 1);
    const LoginStanding later = attempt(throttle, "192.0.2.1", kStart + 2 + wait);
    EXPECT_GT(later.turn, again.turn);
    EXPECT_EQ(attempt(throttle, "2001:db8:0:1::1", kStart + 3).turn, again.turn);
}

// A network that logged in during the run comes first in the line, however
// many failures it then makes; a network that did not, does not.
TEST(LoginThrottle, ANetworkThatLoggedInIsTrusted) {
    LoginThrottle throttle;
    EXPECT_FALSE(attempt(throttle, "2001:db8:0:1::1", kStart).trusted);
    throttle.succeeded("2001:db8:0:1::1");
    throttle.failed("2001:db8:0:1::2", kStart);
    const LoginStanding standing = attempt(throttle, "2001:db8:0:1::3", kStart);
    EXPECT_TRUE(standing.trusted);
    EXPECT_EQ(standing.failures, 1);
    EXPECT_FALSE(attempt(throttle, "2001:db8:0:2::1", kStart).trusted);
    EXPECT_FALSE(attempt(throttle, "192.0.2.7", kStart).trusted);
    // The last sixteen networks that logged in are remembered, a network
    // that logs in again as the latest.
    for (int i = 1; i <= 15; ++i) throttle.succeeded("192.0.2." + std::to_string(i));
    throttle.succeeded("2001:db8:0:1::1");
    throttle.succeeded("192.0.2.16");
    EXPECT_TRUE(attempt(throttle, "2001:db8:0:1::1", kStart + 1).trusted);
    EXPECT_FALSE(attempt(throttle, "192.0.2.1", kStart + 1).trusted);
    EXPECT_TRUE(attempt(throttle, "192.0.2.2", kStart + 1).trusted);
    EXPECT_TRUE(attempt(throttle, "192.0.2.16", kStart + 1).trusted);
}

}  // namespace
