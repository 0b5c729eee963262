#include "common/system/Pipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

/// No child inherits a pipe end it was not given on purpose.
TEST(PipeTest, BothEndsAreCloseOnExec) {
    Pipe pipe;
    EXPECT_NE(0, ::fcntl(pipe.out(), F_GETFD) & FD_CLOEXEC) << "read end";
    EXPECT_NE(0, ::fcntl(pipe.in(), F_GETFD) & FD_CLOEXEC) << "write end";
}

}  // namespace
