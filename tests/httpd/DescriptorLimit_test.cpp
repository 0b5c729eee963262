// The server's limit of open files and the descriptor number from which it
// makes room instead of keeping a new client, for the limits it may start with.
#include "httpd/DescriptorLimit.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "tests/support/ForkedChild.h"

namespace {

/// Sets the limit of open files (soft and hard) in this process.
bool limitFiles(rlim_t soft, rlim_t hard) {
    const struct rlimit files = {soft, hard};
    return ::setrlimit(RLIMIT_NOFILE, &files) == 0;
}

rlim_t softLimit() {
    struct rlimit files;
    return ::getrlimit(RLIMIT_NOFILE, &files) == 0 ? files.rlim_cur : 0;
}

// A limit below four times the reserve keeps a quarter of itself free; a
// larger one keeps the reserve; the ceiling never passes the number the
// server raises its limit to. Each row in a child of its own, whose limits
// it lowers.
TEST(DescriptorLimitTest, TheCeilingKeepsTheReserveOrAQuarterOfASmallLimitFree) {
    const struct {
        rlim_t soft;
        int ceiling;
    } rows[] = {
        {64, 48}, {256, 192}, {511, 384}, {512, 384}, {1000, 872}, {4096, 3968}, {8192, 3968},
    };
    for (const auto& row : rows) {
        const std::string seen = runInChild([&] {
            if (!limitFiles(row.soft, row.soft)) return std::string("setrlimit failed");
            return std::to_string(clientDescriptorCeiling());
        });
        EXPECT_EQ(std::to_string(row.ceiling), seen) << "a limit of " << row.soft;
    }
}

rlim_t hardLimit() {
    struct rlimit files;
    return ::getrlimit(RLIMIT_NOFILE, &files) == 0 ? files.rlim_max : 0;
}

// At its start the server raises its soft limit towards the number it
// wants, as far as the hard limit lets it, and never lowers it. The hard
// limits are this process's or lower: only they can be set without a right.
TEST(DescriptorLimitTest, TheSoftLimitIsRaisedAsFarAsTheHardLimitLets) {
    const rlim_t hard = hardLimit();
    const struct {
        rlim_t soft;
        rlim_t hard;
        rlim_t raised;
    } rows[] = {
        {256, 1000, 1000}, {256, hard, std::min<rlim_t>(hard, 4096)}, {hard, hard, hard},
        {1024, 1024, 1024},
    };
    for (const auto& row : rows) {
        const std::string seen = runInChild([&] {
            if (!limitFiles(row.soft, row.hard)) return std::string("setrlimit failed");
            raiseDescriptorLimit();
            return std::to_string(softLimit());
        });
        EXPECT_EQ(std::to_string(row.raised), seen) << row.soft << " of " << row.hard;
    }
}

}  // namespace
