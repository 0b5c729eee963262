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

TEST(LoginThrottle, AFullThrottleForgetsTheStalestAddressFirst) {
    LoginThrottle throttle(1, 2, 300, 2);
    throttle.failed("192.0.2.1", kStart + 10);
    throttle.failed("192.0.2.2", kStart);
    throttle.failed("192.0.2.3", kStart + 20);
    EXPECT_TRUE(throttle.allowed("192.0.2.2", kStart + 20));
    EXPECT_FALSE(throttle.allowed("192.0.2.1", kStart + 10));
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

}  // namespace
