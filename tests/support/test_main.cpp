#include <gtest/gtest.h>

#include <csignal>

// Like the program, the tests treat a write to a closed pipe as a failed write.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
