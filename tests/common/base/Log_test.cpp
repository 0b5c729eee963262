/*
 * Checks Log through its four outputs: the console on stderr, the log file, the mail copy and the
 * ConsoleMessages reader. An entry is mostly a temporary object that collects streamed text and
 * hands it over at the end of the statement, so the results can be read on the next line. Text
 * logged before Log::open is kept and goes into the file once it opens. Thresholds, indent and the
 * status line switch are static members shared by all cases, which is why the fixture resets the
 * log around each one.
 */
#include "common/base/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <boost/regex.hpp>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include "common/base/Messages.h"
#include "common/base/Redact.h"
#include "common/base/error.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

/// The sinks are process-wide: each case starts from a fresh log and leaves
/// none behind, so the cases pass in one process and in any order.
class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::reset(); }
    void TearDown() override { Log::reset(); }
};

// Matches the time stamp that begins a line of the file: date, time with six decimals, brackets
// and a blank, 29 characters in all. It is a regular expression, so text joined to it is read as a
// pattern too.
const char* const kPrefix = R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{6}\] )";

// regex_match must cover the whole text, so a line too many or a missing line end fails the
// comparison.
bool matches(const std::string& text, const std::string& pattern) {
    return boost::regex_match(text, boost::regex(pattern));
}

TEST_F(LogTest, EachSinkAdmitsLevelsUpToItsThreshold) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    Log::ConsoleMessages reader;
    // With WARNING here and the other thresholds left alone, the four entries reach the console
    // twice, the file three times, the mail copy twice and the reader once.
    Log::console_level = Log::WARNING;
    StderrCapture console;
    Log(Log::ERROR) << "e";
    Log(Log::WARNING) << "w";
    Log(Log::INFO) << "i";
    Log(Log::DEBUG) << "d";
    EXPECT_EQ("e\nw\n", console.text());

    const std::string file = readFile(dir.file("install.log"));
    // Three stamped lines are required, but the character class leaves their order open.
    EXPECT_TRUE(matches(file, std::string("(") + kPrefix + "[ewi]\n){3}")) << file;
    EXPECT_EQ(std::string::npos, file.find("d\n"));

    Log::MailCopy mail = Log::createMailCopy();
    EXPECT_EQ("e\nw\n", readFile(mail.path()));
    EXPECT_EQ("e\n", reader.get_messages());

    // The threshold is consulted for each entry, so a change takes effect on a file that is
    // already open.
    Log::file_level = Log::DEBUG;
    Log(Log::DEBUG) << "now d";
    EXPECT_NE(std::string::npos, readFile(dir.file("install.log")).find("now d\n"));
}

TEST_F(LogTest, AdmitsSaysWhetherAnySinkTakesTheLevel) {
    // No file is open here, and the file's threshold still counts: text at that level would be
    // kept for a later open.
    Log::console_level = Log::ERROR;
    Log::file_level = Log::INFO;
    EXPECT_TRUE(Log::admits(Log::WARNING));  // the mail copy's threshold
    EXPECT_TRUE(Log::admits(Log::INFO));
    // DEBUG lies beyond all three thresholds; raising either the console's or the file's is then
    // enough to admit it.
    EXPECT_FALSE(Log::admits(Log::DEBUG));
    Log::console_level = Log::DEBUG;
    EXPECT_TRUE(Log::admits(Log::DEBUG));
    Log::console_level = Log::ERROR;
    Log::file_level = Log::DEBUG;
    EXPECT_TRUE(Log::admits(Log::DEBUG));
}

TEST_F(LogTest, EarlyTextMovesToTheHeadOfTheFileWithItsTimeStamps) {
    TempDir dir;
    const std::string path = dir.file("install.log");
    {
        // Content from an earlier run shows that opening without truncation appends after it.
        std::ofstream old(path);
        old << "old content\n";
    }
    Log(Log::INFO) << "early " << 1;
    // An entry without text still takes a line in the file, written as "~empty".
    Log(Log::INFO) << "";
    Log::open(path, false);
    Log(Log::INFO) << "later";
    const std::string file = readFile(path);
    EXPECT_TRUE(matches(file, std::string("old content\n") + kPrefix + "early 1\n" + kPrefix +
                                  "~empty\n" + kPrefix + "later\n"))
        << file;
    EXPECT_EQ(path, Log::getFileName());

    Log::open(path, true);  // truncating: the early text went to the first file only
    Log(Log::INFO) << "fresh";
    EXPECT_TRUE(matches(readFile(path), std::string(kPrefix) + "fresh\n")) << readFile(path);
}

TEST_F(LogTest, NewLogFileIsPrivate) {
    TempDir dir;
    // With a mask of 0 the mode found is the one asked for at creation, not one narrowed by the
    // environment.
    const mode_t old_mask = ::umask(0);  // even a permissive mask gives 0600
    Log::open(dir.file("install.log"), true);
    ::umask(old_mask);
    struct stat st;
    ASSERT_EQ(0, ::stat(dir.file("install.log").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
}

TEST_F(LogTest, PartEntriesContinueTheLineAndUnadmittedEntriesLeaveNoTrace) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    // The false argument leaves the line open. The DEBUG entry is not admitted and must not end
    // it, so "b" completes "ab" under one time stamp. The status text that follows appears nowhere
    // in the file.
    Log(Log::INFO, false) << "a";
    Log(Log::DEBUG) << "hidden";
    Log(Log::INFO) << "b";
    Log(Log::INFO, Log::STATUS) << "status only";
    Log(Log::INFO) << "c";
    const std::string file = readFile(dir.file("install.log"));
    EXPECT_TRUE(matches(file, std::string(kPrefix) + "ab\n" + kPrefix + "c\n")) << file;
}

TEST_F(LogTest, IndentMarksFollowThePrefixInTheFileOnly) {
    TempDir dir;
    // An indent of 2 puts "##" before the text. The entry made before the file is open gets no
    // marks although the indent is already 2, and a negative value gives none.
    Log::indent = 2;
    Log(Log::INFO) << "before open";
    Log::open(dir.file("install.log"), true);
    Log(Log::INFO) << "t";
    Log::indent = -1;
    Log(Log::INFO) << "u";
    const std::string file = readFile(dir.file("install.log"));
    EXPECT_TRUE(
        matches(file, std::string(kPrefix) + "before open\n" + kPrefix + "##t\n" + kPrefix + "u\n"))
        << file;
}

TEST_F(LogTest, StatusLineIsRedrawnInPlaceOnTheConsole) {
    TempDir dir;
    Messages::setLocale("en_US");
    Log::open(dir.file("install.log"), true);
    Log::status_line = true;
    ASSERT_TRUE(Log::isStatusLineEnabled());
    StderrCapture console;
    // Not a text the redaction tests of this program register as a secret.
    Log(Log::ERROR, Log::STATUS) << "ghijkl";
    Log(Log::ERROR, Log::STATUS) << "xyz";
    Log(Log::ERROR, Log::STATUS_LOGGED) << "done";
    Log(Log::ERROR, Log::STATUS) << "\xC3\xA9t\xC3\xA9";  // three characters, five bytes
    // Each text is padded with blanks to the width of the one before, then the cursor goes back
    // over everything written. "xyz" gets 3 blanks to cover "ghijkl" and 6 steps back. "done"
    // needs no padding, because the width remembered is the 3 of "xyz" and not the padded 6. The
    // last text has 3 columns, so 1 blank and 4 steps back.
    EXPECT_EQ(
        "ghijkl\b\b\b\b\b\b"
        "xyz   \b\b\b\b\b\b"
        "done\b\b\b\b"
        "\xC3\xA9t\xC3\xA9 \b\b\b\b",
        console.text());
    // STATUS_LOGGED goes into the file as an ordinary line as well, while plain STATUS texts stay
    // on the console.
    const std::string file = readFile(dir.file("install.log"));
    // The locale switch logged a line before; the status texts add only "done".
    EXPECT_TRUE(
        matches(file, std::string(kPrefix) + "Messages::setLocale[^\n]*\n" + kPrefix + "done\n"))
        << file;
}

// The cursor goes back by the columns the text took on the terminal, so a
// Hebrew text with direction marks, a Japanese one or a combining accent is
// overwritten from its first column; counting characters would leave it
// short or long.
TEST_F(LogTest, StatusLineIsRedrawnByDisplayColumnsNotCharacters) {
    TempDir dir;
    Messages::setLocale("he_IL");
    Log::open(dir.file("install.log"), true);
    Log::status_line = true;
    ASSERT_TRUE(Log::isStatusLineEnabled());
    // 5 letters, a blank, 5 Latin characters between two marks: 11 columns, 13 characters
    const std::string hebrew = "\u05D4\u05D5\u05E8\u05D3\u05D4 \u200Ea.rpm\u200E";
    // 6 wide characters, a blank and "50%": 16 columns, 10 characters
    const std::string japanese = "\u30C0\u30A6\u30F3\u30ED\u30FC\u30C9 50%";
    // e and a combining acute twice: 3 columns, 5 characters
    const std::string accents = "e\u0301te\u0301";
    StderrCapture console;
    Log(Log::ERROR, Log::STATUS) << hebrew;
    Log(Log::ERROR, Log::STATUS) << japanese;
    Log(Log::ERROR, Log::STATUS) << accents;
    Log(Log::ERROR, Log::STATUS_LOGGED) << "done";
    // The Japanese text is wider than the Hebrew one (16 against 11 columns) and needs no blanks.
    // The accented text takes 3 columns, so 13 blanks cover the rest and the cursor goes back 16.
    // "done" with 4 columns covers those 3 without padding.
    EXPECT_EQ(hebrew + std::string(11, '\b') +                              //
                  japanese + std::string(16, '\b') +                        //
                  accents + std::string(13, ' ') + std::string(16, '\b') +  //
                  "done" + std::string(4, '\b'),
              console.text());
}

TEST_F(LogTest, StatusTextsNeedTheStatusLineAndASingleWidthLanguage) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    Messages::setLocale("en_US");
    // With the status line off, a STATUS text vanishes and a STATUS_LOGGED text becomes a normal
    // line with a line end.
    StderrCapture off;
    Log(Log::ERROR, Log::STATUS) << "invisible";
    Log(Log::ERROR, Log::STATUS_LOGGED) << "plain";
    EXPECT_EQ("plain\n", off.text());

    Log::status_line = true;
    // The language can switch the status line off although status_line is true; another locale
    // brings it back without setting the flag again.
    Messages::setLocale("ja_JP");
    EXPECT_FALSE(Log::isStatusLineEnabled());
    Messages::setLocale("de_DE");
    EXPECT_TRUE(Log::isStatusLineEnabled());
}

TEST_F(LogTest, RawBlocksAreFilteredExceptOnTheConsole) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    // Of these 8 bytes the file drops the control character, the carriage return and the tab, and
    // keeps the line end and the two bytes of the UTF-8 letter. The console gets all 8 unchanged.
    const char raw[] = {'a', '\x01', 'b', '\r', '\t', '\n', '\xC3', '\xA9'};
    StderrCapture console;
    {
        Log entry(Log::ERROR, false);
        entry.writeRaw(raw, sizeof raw);
    }
    {
        Log hidden(Log::DEBUG, false);  // not admitted by the file: nothing at all
        hidden.writeRaw("zz", 2);
    }
    EXPECT_EQ(std::string(raw, sizeof raw), console.text());
    const std::string file = readFile(dir.file("install.log"));
    // The time stamp is expected once: a line end inside a raw block does not start a new stamp
    // for the bytes after it.
    EXPECT_TRUE(matches(file, std::string(kPrefix) + "ab\n\xC3\xA9")) << file;
}

TEST_F(LogTest, ConsoleMessagesHandOutAtMost256KiBThenCompleteLines) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    // A level of -1 keeps even errors off the console; the reader still receives them.
    Log::console_level = -1;
    Log::ConsoleMessages reader;
    // 999 characters and the line end make 1000 bytes an entry.
    const std::string line(999, 'x');
    for (int i = 0; i < 300; ++i) Log(Log::ERROR) << line;  // 300,000 bytes
    Log(Log::ERROR, false) << "partial";

    // 256 KiB is 262144 bytes, which ends 144 bytes into the 263rd line: the first call cuts by
    // size and not at a line end.
    EXPECT_EQ(262144u, reader.get_messages().size());
    // Continues where the previous call stopped and hands out the other 37856 bytes, up to the
    // last line end. The open "partial" is held back.
    const std::string rest = reader.get_new_messages();
    EXPECT_EQ(300000u - 262144u, rest.size());
    EXPECT_EQ('\n', rest.back());
    EXPECT_EQ("", reader.get_new_messages());  // "partial" has no line end yet
    Log(Log::ERROR) << " end";
    // Once the line is completed, its first half comes with it, so nothing held back is lost.
    EXPECT_EQ("partial end\n", reader.get_new_messages());
    Log(Log::WARNING) << "not an error";
    EXPECT_EQ("", reader.get_new_messages());
}

TEST_F(LogTest, GetLogReturnsTheTailStartingAfterALineEnd) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    Log(Log::INFO) << "before the reader";
    Log::ConsoleMessages reader;
    Log(Log::INFO) << "short";
    // The limit is far larger than the file, yet the line logged before the reader was made is
    // missing: the reader's log starts at its creation.
    const std::string whole = reader.get_log(100000);
    EXPECT_TRUE(matches(whole, std::string(kPrefix) + "short\n")) << whole;

    std::string long_text;
    // Each line takes 90 bytes: 29 of time stamp, 60 letters and the line end.
    for (int i = 0; i < 50; ++i) Log(Log::INFO) << std::string(60, 'a' + i % 26);
    const std::string file = readFile(dir.file("install.log"));
    const std::string tail = reader.get_log(1000);
    // The last 1000 bytes begin inside a line, 10 bytes before its end. That remnant is dropped,
    // and the result is the 11 whole lines after it, 990 bytes.
    const std::size_t from = file.size() - 1000;
    const std::size_t line_end = file.find('\n', from);
    // Also stops the test when no line end is found: npos minus the start is far above 300, and
    // the substr below would otherwise start at a wrong place.
    ASSERT_LT(line_end - from, 300u);
    EXPECT_EQ(file.substr(line_end + 1), tail);
}

TEST_F(LogTest, MailCopyHoldsWarningsAndErrorsAndIsRemovedWithItsHolder) {
    TempDir dir;
    {
        // With no warning or error logged and no file open there is nothing to copy, which shows
        // as an empty path.
        Log::MailCopy none = Log::createMailCopy();
        EXPECT_EQ("", none.path());
        EXPECT_FALSE(boost::filesystem::exists(dir.file("mail")));
    }
    Log::console_level = -1;
    // Logged before the file is open and still expected in the mail copy, which collects its text
    // independently of the file.
    Log(Log::WARNING) << "Warning: early";
    Log::open(dir.file("install.log"), true);
    Log(Log::INFO) << "info";
    Log(Log::ERROR) << "ERROR: late";
    std::string path;
    {
        Log::MailCopy copy = Log::createMailCopy();
        path = copy.path();
        // The copy lies in a folder "mail" beside the log file and carries the log file's own
        // name.
        EXPECT_EQ(dir.file("mail/install.log"), path);
        // Neither time stamps nor the INFO line are copied.
        EXPECT_EQ("Warning: early\nERROR: late\n", readFile(path));
        struct stat st;
        ASSERT_EQ(0, ::stat(path.c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 07777);
    }
    // The end of copy's scope removes the folder along with the file.
    EXPECT_FALSE(boost::filesystem::exists(dir.file("mail")));
}

TEST_F(LogTest, MailCopyFailsWhenItsDirectoryCannotBeMade) {
    TempDir dir;
    { std::ofstream blocker(dir.file("mail")); }  // a plain file where the directory goes
    Log::open(dir.file("install.log"), true);
    try {
        Log::createMailCopy();
        FAIL() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(2, e.e_class);
        // The message names the folder that could not be made, not the file that was to go into
        // it.
        EXPECT_EQ("Unable to create temporary directory: \"" + dir.file("mail") + "\"\n",
                  e.message());
    }
}

TEST_F(LogTest, EverySinkMasksSecretsWhateverTheCallerPassed) {
    TempDir dir;
    register_secret("hunter22");
    Log::console_level = Log::DEBUG;
    Log::file_level = Log::DEBUG;
    Log(Log::ERROR) << "early hunter22";  // the early buffer, before the file opens
    Log::open(dir.file("install.log"), true);
    StderrCapture console;
    Log::ConsoleMessages messages;
    // Both the login in the address and the registered word are split over several pieces. Masking
    // piece by piece would miss them, so it has to work on the joined text.
    Log(Log::ERROR) << "proxy http://joe:"
                    << "pw@proxy:3128 and hun"
                    << "ter22";
    // Here the secret closes a part entry and the line goes on in the next one; it must be masked
    // without waiting for the line end.
    Log(Log::DEBUG, false) << "part hunter22";
    Log(Log::DEBUG) << " end";
    const char raw[] = "raw hunter22\n";
    { Log(Log::ERROR, Log::PART).writeRaw(raw, sizeof raw - 1); }
    Log::MailCopy mail = Log::createMailCopy();
    const std::string sinks[] = {console.text(), readFile(dir.file("install.log")),
                                 readFile(mail.path()), messages.get_messages()};
    for (const std::string& text : sinks) {
        EXPECT_EQ(std::string::npos, text.find("hunter22")) << text;
        EXPECT_EQ(std::string::npos, text.find("joe:pw")) << text;
        // The masked form must be there as well, since a sink that dropped the entry would pass
        // the two checks above.
        EXPECT_NE(std::string::npos, text.find("http://***@proxy:3128 and ***")) << text;
    }
}

TEST_F(LogTest, MailCopyDirectoryIsPrivateAndNoPlantedLinkIsFollowed) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    Log(Log::ERROR) << "ERROR: once";
    struct stat st;
    // A folder that already exists is used, but its mode has to be narrowed from 0755 to 0700.
    ASSERT_EQ(0, ::mkdir(dir.file("mail").c_str(), 0755));  // left by an earlier run
    {
        Log::MailCopy copy = Log::createMailCopy();
        ASSERT_EQ(0, ::lstat(dir.file("mail").c_str(), &st));
        EXPECT_EQ(0700u, st.st_mode & 07777);
    }

    // A link planted at the copy's path, and one in place of the directory.
    TempDir elsewhere;
    writeFile(elsewhere.file("victim"), "untouched");
    // Succeeds only because the copy above removed the folder at the end of its scope; mkdir fails
    // on an existing one.
    ASSERT_EQ(0, ::mkdir(dir.file("mail").c_str(), 0700));
    ASSERT_EQ(0, ::symlink(elsewhere.file("victim").c_str(), dir.file("mail/install.log").c_str()));
    EXPECT_THROW(Log::createMailCopy(), error);
    // remove_all deletes the planted link itself and leaves the victim, which is compared at the
    // end.
    boost::filesystem::remove_all(dir.file("mail"));
    ASSERT_EQ(0, ::symlink(elsewhere.path().c_str(), dir.file("mail").c_str()));
    EXPECT_THROW(Log::createMailCopy(), error);
    EXPECT_EQ("untouched", readFile(elsewhere.file("victim")));
    // A folder link that was followed would have put the copy here, under the log file's name.
    EXPECT_FALSE(boost::filesystem::exists(elsewhere.file("install.log")));
}

TEST_F(LogTest, UnopenableLogFileIsSaidOnceAndTheRunGoesOn) {
    TempDir dir;
    Log::console_level = -1;
    StderrCapture console;
    Log::open(dir.file("missing/install.log"), true);
    // A second open that fails in the same way adds nothing: the one line on the console names the
    // first path.
    Log::open(dir.file("missing/again.log"), true);
    Log(Log::ERROR) << "still logged";
    Log::MailCopy copy = Log::createMailCopy();  // the mail copy does not need the file
    const std::string said = console.text();
    EXPECT_EQ(1u, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find(dir.file("missing/install.log"))) << said;
    EXPECT_NE(std::string::npos, readFile(copy.path()).find("still logged\n"));
}

// /dev/full fails every write with ENOSPC, as a full disk does: the console
// hears of it once, not at every line.
TEST_F(LogTest, ALogFileThatCannotBeWrittenIsSaidOnceOnTheConsole) {
    Log::console_level = -1;
    StderrCapture console;
    // Kept in memory until the open, so the first write to the full device may already be that of
    // the early text; the four entries together must still give one line.
    Log(Log::ERROR) << "early text";
    Log::open("/dev/full", false);
    for (int i = 0; i < 3; ++i) Log(Log::ERROR) << "lost line " << i;
    const std::string said = console.text();
    EXPECT_EQ(1u, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find("/dev/full: No space left on device")) << said;
    // A log file opened anew is said again when it fails too.
    StderrCapture reopened;
    // Opening again starts a new report, even for the same path, so the second failure is not
    // swallowed by the first.
    Log::open("/dev/full", false);
    Log(Log::ERROR) << "lost again";
    const std::string again = reopened.text();
    EXPECT_EQ(1u, std::count(again.begin(), again.end(), '\n')) << again;
}

TEST_F(LogTest, ThreadsNeverInterleaveWithinALine) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    // Eight threads keep the number to one digit and the letters to a through h, as the pattern
    // below expects.
    const int threads = 8, lines = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < lines; ++i)
                Log(Log::INFO) << "thread " << t << " line " << i << ' '
                               << std::string(40, 'a' + t);
        });
    }
    for (auto& w : workers) w.join();
    std::ifstream in(dir.file("install.log"));
    // \2 repeats the captured letter 39 times, which with the first makes the 40 written. A piece
    // of another thread's line would break the run.
    const boost::regex line_pattern(std::string(kPrefix) + R"(thread (\d) line \d+ ([a-h])\2{39})");
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        boost::smatch m;
        ASSERT_TRUE(boost::regex_match(line, m, line_pattern)) << line;
        // Ties the letter to the number: thread 3 must be followed by d. This catches a line put
        // together from two threads whose parts look right by themselves.
        EXPECT_EQ('a' + std::stoi(m[1]), m[2].str()[0]) << line;
        ++count;
    }
    // 16000 lines; a lost or doubled entry would still match the pattern and shows up only in the
    // count.
    EXPECT_EQ(threads * lines, count);
}

TEST_F(LogTest, StreamedArgumentMayWaitForAnotherThreadThatLogs) {
    TempDir dir;
    Log::open(dir.file("install.log"), true);
    auto run = std::async(std::launch::async, [] {
        auto inner = [] {
            std::thread other([] { Log(Log::INFO) << "inner"; });
            other.join();
            return "outer";
        };
        // The entry for "outer" can already exist while inner() waits for a thread that logs. A
        // lock held from the start of an entry to its end would leave both waiting for each other.
        Log(Log::INFO) << inner();
    });
    if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "logging deadlocked";
        // The future of std::async waits for its task when destroyed, so returning from the test
        // would hang as well. Ending the process at once avoids that.
        std::_Exit(1);
    }
    const std::string file = readFile(dir.file("install.log"));
    // "inner" comes first because an entry reaches the file when it is complete and not when it is
    // begun.
    EXPECT_TRUE(matches(file, std::string(kPrefix) + "inner\n" + kPrefix + "outer\n")) << file;
}

}  // namespace
