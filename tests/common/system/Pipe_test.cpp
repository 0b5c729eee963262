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

/// A widened pipe holds a command's bulk output; one end closed is enough
/// to widen it, and a closed pipe is left alone.
TEST(PipeTest, WidenedPipeHoldsBulkOutput) {
    Pipe pipe;
    const int before = ::fcntl(pipe.out(), F_GETPIPE_SZ);
    pipe.closeIn();
    pipe.widen();
    EXPECT_GE(::fcntl(pipe.out(), F_GETPIPE_SZ), 256 * 1024) << "default " << before;

    Pipe closed;
    closed.closeOut();
    closed.closeIn();
    closed.widen();
}

}  // namespace
