// The demonstration that `make demo` runs (the README's first command), run
// as it is: the sample mirror installed in a throwaway root.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/sandbox/ChildProcess.h"

namespace {

TEST(Demo, InstallsTheSampleProductInAThrowawayRoot) {
    sandbox::ChildProcess demo({DECKWRIGHT_DEMO});
    const std::string out = demo.readAll();
    const int status = demo.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    for (const char* shown :
         {"vexon        (Vexon)", "Installing packages", "The changes were applied successfully.",
          "  vx-base\t18.0.1-1", "  vx-web-apache\t18.0.1-1", "  vx-mail-postfix\t18.0.1-1",
          "  vx-bootstrap\t18.0.1-1"})
        EXPECT_NE(std::string::npos, out.find(shown)) << shown << "\n" << out;
    EXPECT_EQ(std::string::npos, out.find("vx-mail-webmail\t")) << "not in the preset\n" << out;
    EXPECT_EQ(std::string::npos, out.find("ended with exit status")) << out;
}

}  // namespace
