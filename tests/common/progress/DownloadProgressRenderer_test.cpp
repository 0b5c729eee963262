/*
 * Checks the text a download renderer produces, both as log lines and as the raw bytes drawn on a
 * terminal. The fixture tests run in the test process: they attach byte and retry values to a
 * renderer and read the log file back. The console tests run downloadSequence in a forked child
 * whose standard error is a pseudo-terminal, then compare the bytes received with redrawn() and
 * the log with a shorter list. Log and Messages hold process-wide settings, so both paths set them
 * before creating a renderer.
 */
#include "common/progress/DownloadProgressRenderer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <boost/make_shared.hpp>
#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/progress/DownloadFileProgress.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

typedef DownloadProgressRenderer::Value Value;
typedef DownloadProgressRenderer::ValuePtr ValuePtr;

/// The log's lines without their time prefix.
std::vector<std::string> logLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) {
        // Only the first "] " ends the prefix, so a later one in the text is kept. A line without
        // one is returned whole, and a line that is nothing but a prefix becomes "".
        const std::size_t end = line.find("] ");
        lines.push_back(end == std::string::npos ? line : line.substr(end + 2));
    }
    return lines;
}

/// English texts, and a fresh log file without the lines of the switch.
void englishWithLog(const std::string& path) {
    // The locale changes while the log points at the ".before" file. With path opened first,
    // anything the switch logs would stand ahead of the lines a test expects.
    Log::open(path + ".before", true);
    Messages::setLocale("en_US");
    Log::open(path, true);
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::console_level = -1;
        Log::file_level = Log::INFO;
        Log::status_line = false;
        englishWithLog(dir_.file("log"));
    }

    TempDir dir_;
};

TEST_F(RendererTest, LineOfOneState) {
    // Percentages are cut, not rounded: 996 of 1000 is 99.6 and reads 99%. A total of 0 reads 0%
    // whatever was done, the retry part appears once the retry value is above 0, and a countdown
    // message takes the place of the percentage.
    const struct {
        unsigned long done, total;     // bytes
        unsigned long retry, retries;  // retry value and maximum
        const char* countdown;         // retry message
        bool attach_bytes;
        const char* line;  // null: nothing written
    } cases[] = {
        {37, 100, 0, 3, "", true, "Downloading file pool/a.deb: 37%"},
        {500, 0, 0, 3, "", true, "Downloading file pool/a.deb: 0%"},
        {0, 100, 0, 3, "", true, "Downloading file pool/a.deb: 0%"},
        {996, 1000, 0, 3, "", true, "Downloading file pool/a.deb: 99%"},
        {1000, 1000, 0, 3, "", true, "Downloading file pool/a.deb: 100% was finished."},
        {5, 10, 1, 3, "", true, "Downloading file pool/a.deb (retry 1 of 3): 50%"},
        {5, 10, 2, 3, "Timeout. Will retry in 7 second(s)...", true,
         "Downloading file pool/a.deb (retry 2 of 3): Timeout. Will retry in 7 second(s)..."},
        {5, 10, 0, 3, "", false, nullptr},
    };
    for (const auto& c : cases) {
        Log::open(dir_.file("log"), true);
        auto renderer = DownloadProgressRenderer::create();
        DownloadFileProgress file(renderer, "pool/a.deb");
        ValuePtr bytes(new Value(c.done, c.total));
        ValuePtr retries(new Value(c.retry, c.retries, c.countdown));
        // Attaching is enough to write the line; no notify follows. The log is read while `file`
        // is still in scope, so nothing written at its end can count.
        renderer->attach_transfer(c.attach_bytes ? bytes : ValuePtr(), retries);
        const std::vector<std::string> lines = logLines(dir_.file("log"));
        if (c.line) {
            EXPECT_EQ(std::vector<std::string>{c.line}, lines) << c.done << "/" << c.total;
        } else {
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty vector.
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
    }
}

TEST_F(RendererTest, FilesAreCountedOnTheRenderersOwnValue) {
    auto renderer = DownloadProgressRenderer::create();
    { DownloadFileProgress first(renderer, "a"); }
    { DownloadFileProgress second(renderer, "b"); }
    EXPECT_EQ(2u, renderer->files_progress()->value());
    EXPECT_EQ("b", renderer->files_progress()->message());
    // A new renderer starts at 0, which shows that the count is not shared between renderers.
    EXPECT_EQ(0u, DownloadProgressRenderer::create()->files_progress()->value());

    EXPECT_THROW(DownloadFileProgress(boost::shared_ptr<DownloadProgressRenderer>(), "x"), error);
}

TEST_F(RendererTest, TheFileScopeDropsTheTransferValues) {
    auto renderer = DownloadProgressRenderer::create();
    ValuePtr bytes(new Value(1, 2));
    {
        DownloadFileProgress file(renderer, "a");
        renderer->attach_transfer(bytes, ValuePtr(new Value(0, 3)));
    }
    Log::open(dir_.file("log"), true);
    // 2 of 2 is a state that would read "100% was finished." if the values were still attached, so
    // an empty log proves they were dropped.
    bytes->set_value(2);
    bytes->notify(true);  // the renderer still observes it, but forgot it
    EXPECT_TRUE(logLines(dir_.file("log")).empty());
}

/// What a forked child writes to its standard error, a pseudo-terminal in
/// raw mode, while it runs body.
std::string consoleOfChild(const std::function<void()>& body) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The slave side can be opened only after grantpt and unlockpt. The text returned on failure
    // matches no expected output, so the caller's comparison fails and shows it.
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no pty";
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);  // the bytes as written, no "\r" added
    ::tcsetattr(slave, TCSANOW, &raw);
    // The body changes static settings of Log and Messages; in a child those changes end with it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(slave, STDERR_FILENO);
        int code = 0;
        // An exception must not leave this block, or the child would unwind into the test runner
        // and go on as a second copy of it.
        try {
            body();
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    ::close(slave);
    // The parent's own slave descriptor has to be closed by now: while it is open, read would wait
    // forever instead of reporting the child's end.
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // EIO: the child's side is closed
        }
    }
    ::close(master);
    // The child is reaped only after its output is drained, since a child blocked on a full
    // terminal buffer would never exit.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : "child failed: " + output;
}

/// One file that is retried once, as the downloader drives the values.
void downloadSequence(bool quiet, const std::string& log) {
    Log::status_line = true;
    Log::console_level = Log::ERROR;
    Log::file_level = Log::INFO;
    englishWithLog(log);
    auto renderer = DownloadProgressRenderer::create();
    renderer->set_quiet(quiet);
    ValuePtr bytes(new Value(0, 0));
    ValuePtr retries(new Value(0, 3));
    DownloadFileProgress file(renderer, "pool/a.deb");
    renderer->attach_transfer(bytes, retries);
    bytes->set(50, 200);
    bytes->notify(false);
    retries->set_message("Timeout. Will retry in 3 second(s)...");
    retries->notify(false);
    // Value and message change before a single notify, so no text combines "retry 1 of 3" with the
    // old countdown. The bytes still stand at 50 of 200, hence 25% again.
    retries->set_value(1);
    retries->set_message("");
    retries->notify(false);
    bytes->set(0, 0);
    bytes->notify(false);
    bytes->set(200, 200);
    bytes->notify(false);
    file.mark_completed();
}

/// The console redraw of a status text over one of `previous` characters.
std::string redrawn(const std::string& text, std::size_t* previous) {
    // Spaces wipe what a longer text left behind, and backspaces return the cursor to the start.
    // Going from the 66-character countdown to the 47 characters of "(retry 1 of 3): 25%" takes 19
    // spaces and 66 backspaces. The comparison keeps the unsigned subtraction from wrapping.
    const std::size_t pad = *previous > text.size() ? *previous - text.size() : 0;
    *previous = text.size();
    return text + std::string(pad, ' ') + std::string(text.size() + pad, '\b');
}

TEST(DownloadConsoleTest, TheStatusLineIsRedrawnInPlaceAndTheLogGetsEachChangeOfKind) {
    TempDir dir;
    const std::string console =
        consoleOfChild([&dir] { downloadSequence(/*quiet=*/false, dir.file("log")); });

    const std::string name = "Downloading file pool/a.deb";
    std::size_t width = 0;
    std::string expected;
    for (const std::string& text :
         {name + ": 0%", name + ": 25%", name + ": Timeout. Will retry in 3 second(s)...",
          name + " (retry 1 of 3): 25%", name + " (retry 1 of 3): 0%",
          name + " (retry 1 of 3): 100% was finished.", name + " (retry 1 of 3): completed."})
        expected += redrawn(text, &width);
    expected += "\n";
    EXPECT_EQ(expected, console);

    const std::vector<std::string> log = logLines(dir.file("log"));
    // A mere change of percentage is not logged: the first 25% and the 0% after the retry are
    // missing, and so is "completed.". The last entry is an empty line, which the quiet run does
    // not have.
    const std::vector<std::string> changes = {
        name + ": 0%", name + ": Timeout. Will retry in 3 second(s)...",
        name + " (retry 1 of 3): 25%", name + " (retry 1 of 3): 100% was finished.", ""};
    EXPECT_EQ(changes, log);
}

TEST(DownloadConsoleTest, AQuietRendererDrawsNothingAndLogsEachChangeOfKind) {
    TempDir dir;
    EXPECT_EQ("", consoleOfChild([&dir] { downloadSequence(/*quiet=*/true, dir.file("log")); }));
    const std::string name = "Downloading file pool/a.deb";
    const std::vector<std::string> changes = {
        name + ": 0%", name + ": Timeout. Will retry in 3 second(s)...",
        name + " (retry 1 of 3): 25%", name + " (retry 1 of 3): 100% was finished."};
    EXPECT_EQ(changes, logLines(dir.file("log")));
}

}  // namespace
