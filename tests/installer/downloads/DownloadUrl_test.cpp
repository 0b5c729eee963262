#include "installer/downloads/DownloadUrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

std::string text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class DownloadUrlTest : public DownloadTest {};

TEST_F(DownloadUrlTest, TheBodyComesBackEvenOfAnErrorPageAndARedirectIsNotFollowed) {
    root_.write("icon.png", "PNG bytes");
    EXPECT_EQ("PNG bytes", text(downloadUrl(mirror_.httpUrl("/icon.png"))));
    EXPECT_EQ("not found\n", text(downloadUrl(mirror_.httpUrl("/missing.png"))));
    mirror_.setFaults("/moved.png", {MirrorFault::redirect("/icon.png")});
    EXPECT_EQ("", text(downloadUrl(mirror_.httpUrl("/moved.png"))));
    // One request per call: following the redirect would have made a fourth, for /icon.png.
    EXPECT_EQ(3u, mirror_.requests().size());
}

TEST_F(DownloadUrlTest, ABodyOverOneMebibyteEndsInTheWriteError) {
    struct Case {
        std::size_t size;
        bool announced;  ///< whether the answer gives its length
        bool taken;
    };
    // Just over the limit by less than the library's block: the check is
    // made before a block is appended, not after.
    const Case cases[] = {{2 << 20, true, false},  {1056000, true, false},
                          {1056000, false, false}, {(1 << 20) + 1, false, false},
                          {1 << 20, true, true},   {1 << 20, false, true}};
    for (const Case& c : cases) {
        root_.write("icon.png", std::string(c.size, 'x'));
        // Without an announced length the excess shows only as the bytes arrive, so both ways of
        // answering are tried at exactly 1048576 bytes and above it.
        mirror_.setFaults(
            "/icon.png", {c.announced ? MirrorFault::none() : MirrorFault::none().withoutLength()});
        const std::string what = std::to_string(c.size) + (c.announced ? " announced" : " unsized");
        if (c.taken) {
            EXPECT_EQ(c.size, downloadUrl(mirror_.httpUrl("/icon.png")).size()) << what;
            continue;
        }
        const error e = thrownError([&] { downloadUrl(mirror_.httpUrl("/icon.png")); });
        EXPECT_EQ(format_message("err_no_space2") + "\n", e.message()) << what;
        EXPECT_EQ(4, e.e_class) << what;
    }
}

// The web wizard asks for icons through it: a server that takes the
// connection and never answers must not hold it.
TEST_F(DownloadUrlTest, AServerThatNeverAnswersEndsInATimeOut) {
    SilentListener silent;
    DownloadUrlLimits limits;
    limits.total_timeout_seconds = 1;
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/icon.png";
    const auto start = std::chrono::steady_clock::now();
    const error e = thrownError([&] { downloadUrl(url, limits); });
    // 30 seconds is the default total limit, so ending sooner shows that the limit of 1 second was
    // used.
    EXPECT_LT(secondsSince(start), 30.0);
    // The connection was made, so the wait for an answer ran out, not the attempt to connect.
    EXPECT_TRUE(silent.connected());
    // Formatted with an empty reason, the text is the prefix that the actual reason follows.
    EXPECT_EQ(0u, e.message().find(format_message("err_pkg_dwnld", url, "")));
    EXPECT_NE(std::string::npos, e.message().find("timed out")) << e.message();
    EXPECT_EQ(30, DownloadUrlLimits().total_timeout_seconds);
    EXPECT_EQ(10, DownloadUrlLimits().connect_timeout_seconds);
}

TEST_F(DownloadUrlTest, OnlyHttpAndHttpsAndNoEmptyUrl) {
    // The file exists, so a missing file cannot be what makes the download fail.
    const std::string secret = root_.write("secret", "local file\n");
    const error refused = thrownError([&] { downloadUrl("file://" + secret); });
    EXPECT_EQ(4, refused.e_class);
    EXPECT_EQ(std::string::npos, refused.message().find("local file"));

    const error empty = thrownError([] { downloadUrl(""); });
    EXPECT_EQ(3, empty.e_class);
    EXPECT_NE(std::string::npos, empty.message().find("installer/downloads/DownloadUrl"));
}

}  // namespace
