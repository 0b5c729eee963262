// Standard output and standard error mask secrets whoever writes to them:
// credentials split over several writes, a partial line that a flush shows,
// writers on several threads, and the one unmasked answer.
#include "common/base/RedactedStreams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/base/Redact.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace redacted_streams_test {
namespace {

/// What the pieces give when written one by one through the masking buffer
/// and then flushed.
std::string throughBuffer(const std::vector<std::string>& pieces) {
    std::stringbuf target;
    RedactingStreamBuf masking(&target);
    std::ostream out(&masking);
    for (const std::string& piece : pieces) out << piece;
    out << std::flush;
    return target.str();
}

TEST(RedactedStreams, SecretsSplitOverWritesAreMasked) {
    register_secret("Spl1tSecretValue");
    const struct {
        std::vector<std::string> pieces;
        std::string expected;
    } cases[] = {
        {{"get http://joe:", "Pw9", "@mirror.test/x failed\n"},
         "get http://***@mirror.test/x failed\n"},
        {{"value Spl1t", "SecretValue here\n", "next\n"}, "value *** here\nnext\n"},
        // A flush shows a line without its end, masked.
        {{"proxy joe:Pw9@proxy.test:3128"}, "proxy ***@proxy.test:3128"},
        {{"plain text, no end"}, "plain text, no end"},
        {{"one\ntwo Spl1tSecretValue\nthree"}, "one\ntwo ***\nthree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, throughBuffer(c.pieces));
    }
}

TEST(RedactedStreams, CompleteLinesPassAtOnceAndTheRestWaitsForAFlush) {
    std::stringbuf target;
    RedactingStreamBuf masking(&target);
    std::ostream out(&masking);
    out << "first http://joe:pw@h/\nsecond http://joe:";
    EXPECT_EQ("first http://***@h/\n", target.str());
    out << "pw@h/" << std::flush;
    EXPECT_EQ("first http://***@h/\nsecond http://***@h/", target.str());
}

TEST(RedactedStreams, EveryCompleteLineOfOneWritePassesAtOnce) {
    std::stringbuf target;
    RedactingStreamBuf masking(&target);
    std::ostream out(&masking);
    out << "first\nsecond\nthird";
    EXPECT_EQ("first\nsecond\n", target.str());
}

/// A target that takes nothing, as a closed pipe or a full disk.
class RefusingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int sync() override { return 0; }
};

TEST(RedactedStreams, AFlushThatCannotWriteFails) {
    RefusingBuffer target;
    RedactingStreamBuf masking(&target);
    std::ostream out(&masking);
    out << "a prompt: ";
    EXPECT_TRUE(out.good()) << "held, not written yet";
    out << std::flush;
    EXPECT_TRUE(out.bad());
}

// Lines written at once by several threads each come out whole and masked.
TEST(RedactedStreams, WritersOnSeveralThreadsKeepTheirLinesWhole) {
    std::stringbuf target;
    RedactingStreamBuf masking(&target);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&masking] {
            std::ostream out(&masking);
            for (int i = 0; i < 200; ++i) out << "line http://joe:pw@h/ end\n";
        });
    }
    for (std::thread& writer : writers) writer.join();
    std::istringstream lines(target.str());
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_EQ("line http://***@h/ end", line);
    }
    EXPECT_EQ(800, count);
}

// The process's own standard streams, in a child whose descriptors 1 and 2
// go to files.
TEST(RedactedStreams, TheStandardStreamsAreMaskedButForTheUnmaskedAnswer) {
    TempDir dir;
    const std::string out_path = dir.file("out"), err_path = dir.file("err");
    const int status = run_in_child([&] {
        const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) != 1 || ::dup2(err, 2) != 2) return 1;
        redact_standard_streams();
        redact_standard_streams();  // a second call changes nothing
        register_secret("StdStreamSecret");
        std::cout << "download of https://joe:Pw9@mirror.test/ failed\n";
        std::cout << "partial StdStreamSecret";
        unmasked_standard_output() << "\nSecret: StdStreamSecret\n" << std::flush;
        std::cerr << "ERROR: StdStreamSecret\n";
        std::clog << "note http://u:v@h/\n";
        std::cout << "last line without an end";
        std::exit(0);  // the exit flushes what std::cout holds
    });
    ASSERT_EQ(0, status);
    EXPECT_EQ(
        "download of https://***@mirror.test/ failed\npartial ***\nSecret: StdStreamSecret\n"
        "last line without an end",
        readFile(out_path));
    EXPECT_EQ("ERROR: ***\nnote http://***@h/\n", readFile(err_path));
}

}  // namespace
}  // namespace redacted_streams_test
