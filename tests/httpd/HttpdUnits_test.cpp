// The embedded server's parts that need no socket: request heads, paths,
// form variables, output of handlers, options, access rules, MIME types.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "httpd/AccessList.h"
#include "httpd/HttpRequest.h"
#include "httpd/IoBuffer.h"
#include "httpd/MimeTypes.h"
#include "httpd/OptionSetters.h"
#include "httpd/ServerContext.h"
#include "httpd/ServedFolders.h"
#include "httpd/ServerOptions.h"
#include "httpd/UriPath.h"
#include "httpd/dwhttpd.h"
#include "common/base/FileDescriptor.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/ProcessStatus.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TempDir.h"

namespace {

// Follows one head from its first byte to the bytes after its blank line. The parser gets the
// whole buffer each time and reports how much of it the head used, so the caller can find the body
// and the next request.
TEST(HttpRequestTest, AHeadIsCompleteAtItsBlankLineAndKeepsWhatFollows) {
    const std::string head =
        "POST /form?x=1 HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n"
        "If-Modified-Since: Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\n";
    HttpRequest request;
    // Each proper prefix is tried, the empty one included, so a head cut in the middle of its
    // closing CR LF CR LF is still incomplete. The same request object serves all the calls, so an
    // incomplete parse must not leave anything behind that spoils the next one.
    for (std::size_t cut = 0; cut < head.size(); ++cut)
        EXPECT_EQ(HttpParseResult::kIncomplete,
                  parseHttpRequest(head.data(), cut, 16384, &request).kind)
            << cut;
    // The data carries the five body bytes that Content-Length announces and the start of another
    // request. headLength must stop at the blank line, or those eight bytes would be lost to
    // whoever reads on.
    const std::string data = head + "abcdeGET";
    const HttpParseResult result = parseHttpRequest(data.data(), data.size(), 16384, &request);
    ASSERT_EQ(HttpParseResult::kComplete, result.kind);
    EXPECT_EQ(head.size(), result.headLength);
    EXPECT_EQ(HttpMethod::kPost, request.method);
    EXPECT_EQ("/form?x=1", request.target);
    EXPECT_EQ(5u, request.contentLength);
    EXPECT_EQ(784111777, request.ifModifiedSince);
    // The head spells the name "Host", the lookup "host": header names are found whatever their
    // case.
    EXPECT_EQ("a", *request.header("host"));
    EXPECT_TRUE(request.keepAlive());
}

// The limit counts the whole head with its closing blank line. A complete head that is too long is
// refused with status 431 rather than taken because its end happens to be in the buffer.
TEST(HttpRequestTest, AHeadOfTheLimitIsTakenAndOneByteMoreIsRefused) {
    const std::size_t limit = 200;
    for (const std::size_t size : {limit - 1, limit, limit + 1, limit + 2}) {
        const std::string start = "GET / HTTP/1.1\r\nHost: x\r\nX-Pad: ";
        // The padding brings the head to exactly the wanted size: start has 32 bytes and the end
        // of the head 4, so a size of 200 takes 164 letters. The assertion below guards this sum
        // if start is ever changed.
        const std::string head = start + std::string(size - start.size() - 4, 'p') + "\r\n\r\n";
        ASSERT_EQ(size, head.size());
        HttpRequest request;
        const HttpParseResult result = parseHttpRequest(head.data(), head.size(), limit, &request);
        if (size <= limit) {
            EXPECT_EQ(HttpParseResult::kComplete, result.kind) << size;
        } else {
            EXPECT_EQ(HttpParseResult::kRefused, result.kind) << size;
            EXPECT_EQ(431, result.status) << size;
        }
    }
}

/// In a child process whose kernel calls openat2 fail with ENOSYS, as on a
/// kernel older than 5.6: the way the server checks paths there.
bool withoutOpenat2() {
    // The filter loads the number of the system call and compares it with openat2. On a match it
    // goes on to the next line, which fails the call with ENOSYS; otherwise it skips that one line
    // and lets the call through.
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]),
                                 filter};
    // An unprivileged process may install a filter only after it has given up gaining privileges,
    // so the order of the two calls matters. A filter cannot be taken off again, which is why this
    // must run in a child and not in the test process itself.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A link out of the root to a folder whose name begins with the root's
// name is no path beneath the root.
TEST(ServedFoldersTest, WithoutOpenat2ALinkIntoASiblingFolderOfTheSameStartIsRefused) {
    // Comparing the resolved path with the root as plain text would be fooled here:
    // ".../www-private/secret.txt" begins with ".../www". The check has to see that the root's
    // name ends at a slash.
    TempDir dir;
    ASSERT_EQ(0, ::mkdir(dir.file("www").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(dir.file("www-private").c_str(), 0755));
    dir.write("www/a.txt", "served");
    dir.write("www-private/secret.txt", "not served");
    // The target of the link is relative to the folder that holds the link, so ".." leads from www
    // to the folder above it.
    ASSERT_EQ(0, ::symlink("../www-private/secret.txt", dir.file("www/link").c_str()));
    const std::string outcome = runInChild([&dir] {
        // Without the filter the kernel's own openat2 would do the checking and the fallback would
        // go untested, so this outcome fails the test instead of passing it.
        if (!withoutOpenat2()) return std::string("no filter");
        ServerOptions options;
        options.set(ServerOptions::kRoot, dir.file("www"));
        ServedFolders folders;
        folders.open(options);
        // The plain file must open. Otherwise a fallback that refuses every path would pass as
        // well.
        const FileDescriptor served(folders.openBeneath(dir.file("www/a.txt")));
        const FileDescriptor escaped(folders.openBeneath(dir.file("www/link")));
        // errno is saved at once, because building the strings below may change it.
        const int reason = errno;
        // Only EXDEV counts as a refusal. An open that fails for another reason, such as a missing
        // file, is reported as "escaped" and fails the test.
        return std::string(served.get() >= 0 ? "served" : "not served") + ", " +
               (escaped.get() < 0 && reason == EXDEV ? "refused" : "escaped");
    });
    EXPECT_EQ("served, refused", outcome);
}

// One moment is written in four ways, and each must give the same count of seconds whatever the
// time zone of the machine. The two-digit years show the choice of century: 94 is 1994 and 14 is
// 2014, which lies 7305 days, or 631152000 seconds, later.
TEST(HttpRequestTest, DatesOfEveryFormReadAsUtc) {
    const struct {
        const char* text;
        std::time_t when;
    } cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777}, {"06/Nov/1994 08:49:37", 784111777},
        {"06 Nov 1994 08:49:37", 784111777},          {"06-Nov-94 08:49:37", 784111777},
        {"06-Nov-14 08:49:37", 1415263777},
    };
    for (const auto& c : cases) {
        std::time_t when = 0;
        EXPECT_TRUE(parseHttpDate(c.text, &when)) << c.text;
        EXPECT_EQ(c.when, when) << c.text;
    }
    std::time_t when = 0;
    // A month name that is nearly right is refused, not guessed. Formatting is then checked as the
    // inverse of parsing, on the same moment as above.
    EXPECT_FALSE(parseHttpDate("Sun, 06 Nox 1994 08:49:37 GMT", &when));
    EXPECT_FALSE(parseHttpDate("yesterday", &when));
    EXPECT_EQ("Sun, 06 Nov 1994 08:49:37 GMT", formatHttpDate(784111777));
}

// The version decides when there is no Connection header: 1.1 keeps the connection and 1.0 does
// not. The word "close" ends it in upper case too.
TEST(HttpRequestTest, KeepAliveNeedsHttp11WithoutClose) {
    const struct {
        const char* head;
        bool keep;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", true},
        {"GET / HTTP/1.0\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: x\r\nConnection: CLOSE\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: x\r\nConnection: keep-alive\r\n\r\n", true},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        ASSERT_EQ(HttpParseResult::kComplete,
                  parseHttpRequest(c.head, std::strlen(c.head), 16384, &request).kind)
            << c.head;
        EXPECT_EQ(c.keep, request.keepAlive()) << c.head;
    }
}

// Cleaning drops the dots and separators that follow a separator; it does not resolve "..". So
// "/a/../b" becomes "/a/b" and not "/b". A backslash counts as a separator here as well, but the
// first one of a run stays in the path: "/a\..\b" becomes "/a\b". Dots inside a segment, as in
// "c..d", are kept.
TEST(UriPathTest, CleaningLeavesNoSegmentThatStartsWithADot) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/a/../b", "/a/b"},
        {"//x", "/x"},
        {"/.x", "/x"},
        {"/a/./b", "/a/b"},
        {"/..\\..\\x", "/x"},
        {"/a\\..\\b", "/a\\b"},
        {"/installer/../installer/", "/installer/installer/"},
        {"/a.b/c..d", "/a.b/c..d"},
        {"/", "/"},
        {"/...", "/"},
    };
    for (const auto& c : cases) {
        std::string path = c.in;
        cleanUriPath(&path);
        EXPECT_EQ(c.out, path) << c.in;
    }
}

// Decoding runs once only: "/%252e" gives "/%2e" and not "/.". It can itself bring forth dots, as
// "/%2e%2E" gives "/..", so a path has to be cleaned after decoding for these to be caught. Broken
// escapes stay as they are, and bytes above 0x7f pass.
TEST(UriPathTest, PathDecodingKeepsPlusAndRefusesControlBytes) {
    const struct {
        const char* in;
        const char* out;  // null: refused
    } cases[] = {
        {"/a+b", "/a+b"},   {"/a%20b", "/a b"},       {"/%2e%2E", "/.."},  {"/%252e", "/%2e"},
        {"/%zz", "/%zz"},   {"/%4", "/%4"},           {"/a%00b", nullptr}, {"/a%0d%0a", nullptr},
        {"/a%7f", nullptr}, {"/%c3%a9", "/\xc3\xa9"},
    };
    for (const auto& c : cases) {
        std::string path = c.in;
        // The return value alone tells of a refusal; what the path holds after one is not laid
        // down here.
        EXPECT_EQ(c.out != nullptr, decodeUriPath(&path)) << c.in;
        if (c.out) {
            EXPECT_EQ(c.out, path) << c.in;
        }
    }
}

// A star stands for any run of characters, slashes and the empty run included. In "/a*b*c" against
// "/abxbc" the first star takes nothing and the second takes "xb". With a "d" at the end the match
// fails, since nothing in the pattern covers it. Case counts.
TEST(UriPathTest, PatternsMatchWholeUris) {
    const struct {
        const char* pattern;
        const char* uri;
        bool match;
    } cases[] = {
        {"/", "/", true},
        {"/", "/x", false},
        {"/installer/", "/installer/", true},
        {"/js/*", "/js/a/b.js", true},
        {"/js/*", "/js/", true},
        {"/js/*", "/j", false},
        {"*.png", "/a/b.png", true},
        {"*.png", "/a/b.pngx", false},
        {"/a*b*c", "/abxbc", true},
        {"/a*b*c", "/abxbcd", false},
        {"/A", "/a", false},
        {"**", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.match, matchUriPattern(c.pattern, c.uri)) << c.pattern << " " << c.uri;
}

// The result is the length of the decoded value without its NUL, -1 when the name is absent and -2
// when the value does not fit. An empty value gives 0, so callers can tell "a=" from no "a" at
// all. The name is found whatever its case.
TEST(FormVariablesTest, NamesStartTheBufferOrFollowAnAmpersand) {
    // The size counts the closing NUL: "12345" needs 6 bytes, so with 5 it fails and leaves an
    // empty string, while "1234" just fits.
    const struct {
        const char* buffer;
        const char* name;
        int size;
        int result;
        const char* value;
    } cases[] = {
        {"ba=1&a=2", "a", 16, 1, "2"},
        {"A=x", "a", 16, 1, "x"},
        {"a=x+y%21%zz", "a", 16, 7, "x y!%zz"},
        {"a=", "a", 16, 0, ""},
        {"b=1", "a", 16, -1, nullptr},
        {"ab=1", "a", 16, -1, nullptr},
        {"a=12345", "a", 6, 5, "12345"},
        {"a=12345", "a", 5, -2, ""},  // does not fit: an error, never cut
        {"a=1234", "a", 5, 4, "1234"},
    };
    for (const auto& c : cases) {
        // The filling shows that an empty result was really written: a call that left the buffer
        // alone would still read "unchanged".
        char value[16] = "unchanged";
        EXPECT_EQ(c.result, dwhttpd_get_var(c.name, c.buffer,
                                            static_cast<int>(std::strlen(c.buffer)), value, c.size))
            << c.buffer;
        // For an absent name the table gives null and the buffer is not looked at, so its content
        // then is no promise to callers.
        if (c.value) {
            EXPECT_STREQ(c.value, value) << c.buffer;
        }
    }
}

// The caller passes the plain name, and the names in the buffer are decoded before they are
// compared.
TEST(FormVariablesTest, NamesAreComparedDecodedLikeTheValues) {
    // The buffer is split at its raw "&" and "=" first and decoded afterwards, so "rel_x%26y=1" is
    // one variable named "rel_x&y". A decoded NUL does not end a name early: "rel_a%00" is not
    // "rel_a". In the last row the item without "=" is passed over, "rel_a%20" has a blank too
    // many, and the third item gives 3.
    const struct {
        const char* buffer;
        const char* name;
        int result;
        const char* value;
    } cases[] = {
        {"rel_my+product=on", "rel_my product", 2, "on"},
        {"x=1&rel_my%20product=y", "rel_my product", 1, "y"},
        {"rel_a%2Bb=1", "rel_a+b", 1, "1"},
        {"rel_a+b=1", "rel_a+b", -1, nullptr},  // a raw "+" is a blank
        {"rel_x%26y=1&b=2", "rel_x&y", 1, "1"},
        {"rel_a%3Db=z", "rel_a=b", 1, "z"},
        {"rel_%C3%BCber=ja", "rel_über", 2, "ja"},
        {"REL_%c3%bc=1", "rel_ü", 1, "1"},
        {"rel_my+productx=on", "rel_my product", -1, nullptr},
        {"rel_a%00=1", "rel_a", -1, nullptr},
        {"rel_a&rel_a%20=2&rel_a=3", "rel_a", 1, "3"},
    };
    for (const auto& c : cases) {
        char value[16] = "unchanged";
        EXPECT_EQ(c.result,
                  dwhttpd_get_var(c.name, c.buffer, static_cast<int>(std::strlen(c.buffer)), value,
                                  sizeof value))
            << c.buffer;
        if (c.value) {
            EXPECT_STREQ(c.value, value) << c.buffer;
        }
    }
}

// Handlers append to a block of fixed length, and num_bytes is both the count so far and the place
// of the next write. The result is the number of bytes stored, not the length the text would have
// had, as it is with snprintf.
TEST(HandlerOutputTest, TextThatDoesNotFitIsCutWithoutANulByte) {
    char buffer[8];
    dwhttpd_arg arg = {};
    arg.out.buf = buffer;
    // The handler is told of 4 of the 8 bytes, so the "#" in the fifth shows any write past the
    // limit, a closing NUL included.
    arg.out.len = 4;
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(4, dwhttpd_printf(&arg, "%s", "0123456789"));
    EXPECT_EQ(4, arg.out.num_bytes);
    EXPECT_EQ(0, std::memcmp(buffer, "0123#", 5));
    // With no space left the call stores nothing and says so with 0; it is not an error.
    EXPECT_EQ(0, dwhttpd_printf(&arg, "more"));

    arg.out.num_bytes = 0;
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(4, dwhttpd_printf(&arg, "abcd"));  // exactly the space: whole, no NUL
    EXPECT_EQ(0, std::memcmp(buffer, "abcd#", 5));
    arg.out.num_bytes = 0;
    // Two calls in a row join without a gap or a NUL between them: "42" and "xy" fill the 4 bytes.
    EXPECT_EQ(2, dwhttpd_printf(&arg, "%d", 42));
    EXPECT_EQ(2, dwhttpd_printf(&arg, "%s", "xy"));
    EXPECT_EQ(0, std::memcmp(buffer, "42xy", 4));
}

// The capacity is a ceiling, not what is taken at the start. The data must stay whole and in order
// while the block is exchanged for larger ones beneath it.
TEST(IoBufferTest, TheBlockGrowsWithTheDataUpToTheCapacityAndKeepsIt) {
    IoBuffer buffer(40 * 1024);
    EXPECT_EQ(16u * 1024, buffer.room());  // nothing taken yet: the first block
    std::string written;
    for (int i = 0; buffer.room() > 0; ++i) {
        // Whatever order a reader asks in, room() is what space() gives.
        const std::size_t room = buffer.room();
        char* space = buffer.space();
        // Steps of 5000 do not divide the block sizes, so writes of odd lengths end at the block's
        // edge. Each step has its own letter, which makes bytes lost or moved during growth
        // visible.
        const std::size_t n = std::min<std::size_t>(room, 5000);
        std::memset(space, 'a' + i % 26, n);
        written.append(n, static_cast<char>('a' + i % 26));
        buffer.produced(n);
    }
    EXPECT_TRUE(buffer.full());
    EXPECT_EQ(written, std::string(buffer.data(), buffer.size()));
    buffer.consume(30000);
    // Of 40960 bytes 10960 are left, so 30000 are free. The space freed at the front counts as
    // room, although the old data ended at the very end of the block.
    EXPECT_EQ(30000u, buffer.room());
    EXPECT_TRUE(buffer.append(std::string(30000, 'z').data(), 30000));
    // An append that does not fit is refused whole, and the comparison below shows that it left
    // the content alone.
    EXPECT_FALSE(buffer.append("x", 1));
    EXPECT_EQ(written.substr(30000) + std::string(30000, 'z'),
              std::string(buffer.data(), buffer.size()));

    IoBuffer page(1024 * 1024);
    // Asking for the full capacity at once skips the growth in steps, so the caller gets one piece
    // to write a page of up to 1 MiB into.
    page.spaceFor(page.capacity());
    EXPECT_EQ(1024u * 1024, page.room());  // a handler's page gets all of it
}

// The buffer says what its next growth will cost before it happens, so that the cost can be set
// against a budget first. Once it is at its capacity there is nothing more to pay.
TEST(IoBufferTest, GrowthBeyondTheFirstBlockIsToldAheadAndAnEmptyBufferGivesItAllBack) {
    IoBuffer buffer(100 * 1024);
    EXPECT_EQ(0u, buffer.growthBeyondFirstBlock());  // the first block is free of the budget
    // The inner parentheses make this a comma expression, not two arguments: space() takes the
    // block first, then room() gives its size. The bytes are counted as filled without being
    // written, as only the sizes matter here.
    buffer.produced((buffer.space(), buffer.room()));
    EXPECT_EQ(16u * 1024, buffer.allocated());
    EXPECT_EQ(16u * 1024, buffer.growthBeyondFirstBlock());  // to 32 KiB
    buffer.produced((buffer.space(), buffer.room()));
    EXPECT_EQ(32u * 1024, buffer.growthBeyondFirstBlock());  // to 64 KiB
    buffer.produced((buffer.space(), buffer.room()));
    // Doubling 64 KiB would go beyond the capacity, so the last step is cut to 100 - 64 = 36 KiB.
    EXPECT_EQ(36u * 1024, buffer.growthBeyondFirstBlock());  // to the capacity
    buffer.produced((buffer.space(), buffer.room()));
    EXPECT_TRUE(buffer.full());
    EXPECT_EQ(0u, buffer.growthBeyondFirstBlock());
    buffer.release();  // not while it holds data
    EXPECT_EQ(100u * 1024, buffer.allocated());
    // Only an emptied buffer lets go of its block. Afterwards it stands as at the start and can be
    // used again, with the first block on offer.
    buffer.consume(buffer.size());
    buffer.release();
    EXPECT_EQ(0u, buffer.allocated());
    EXPECT_EQ(16u * 1024, buffer.room());
}

// Each block a buffer grows out of goes back to the system: eight buffers
// grown to 8 MiB leave nothing mapped behind (their old blocks would be
// 64 MiB).
TEST(IoBufferTest, AGrowingBufferGivesEachBlockItLeavesBack) {
    // On its way to 8 MiB a buffer leaves blocks of 16 KiB up to 4 MiB, 8176 KiB together. Eight
    // buffers that kept them would add 65408 KiB, well above the 16384 allowed below, which leave
    // slack for the allocator's own mappings.
    const long before = processStatusKib("VmSize");
    for (int i = 0; i < 8; ++i) {
        IoBuffer buffer(8 << 20);
        while (!buffer.full()) buffer.produced((buffer.space(), buffer.room()));
    }
    EXPECT_LT(processStatusKib("VmSize") - before, 16 * 1024);
}

// The budget is taken up to its limit exactly, in one go or in pieces, and
// not a byte beyond; a refused take holds nothing.
TEST(BodyBudgetTest, TheWholeLimitIsTakenInOneGoOrInPiecesAndNotAByteMore) {
    // In the row 60, 41, 40 the second take would make 101 and is refused. Had it held anything,
    // the last 40 would no longer fit. A take of 0 succeeds even when the budget is used up.
    const struct {
        std::vector<std::size_t> takes;
        std::vector<bool> taken;
        std::size_t held;
    } cases[] = {
        {{100}, {true}, 100},
        {{101}, {false}, 0},
        {{100, 1}, {true, false}, 100},
        {{60, 40}, {true, true}, 100},
        {{60, 41, 40}, {true, false, true}, 100},
        {{0, 100, 0}, {true, true, true}, 100},
    };
    for (const auto& c : cases) {
        BodyBudget budget;
        budget.setLimit(100);
        for (std::size_t i = 0; i < c.takes.size(); ++i) {
            // fits() is asked before take(), since a successful take changes the answer. Both must
            // agree.
            const bool fits = budget.fits(c.takes[i]);
            EXPECT_EQ(c.taken[i], budget.take(c.takes[i])) << "take " << i << " of " << c.held;
            EXPECT_EQ(c.taken[i], fits) << "fits " << i << " of " << c.held;
        }
        EXPECT_EQ(c.held, budget.held());
        // Giving back all that is held opens the whole limit again.
        budget.give(budget.held());
        EXPECT_TRUE(budget.take(100));
    }
}

/// Loads one command-line pair over no configuration file, as the server's
/// start-up does: whether it was taken, and the problem when it was not.
bool loadPair(ServerOptions* options, const std::string& name, const std::string& value,
              std::string* problem) {
    // The strings are local and writable because argv takes plain char pointers; they live until
    // load() has returned. The last argument names the configuration file, here an empty one, so
    // that no file of the machine has a say.
    std::string program = "p", dashed = "-" + name, given = value, file = "/dev/null";
    char* argv[] = {&program[0], &dashed[0], &given[0], &file[0], nullptr};
    bool usage = false;
    StderrCapture quiet;
    return options->load(4, argv, problem, &usage);
}

// Every limit against slow and greedy clients is in the option table with
// the default its usage line documents, and takes exactly the whole numbers
// of its range: each end is taken, one beyond either end is refused with the
// option's name (a time-out or a rate of 0 would disarm it; the deadline
// would divide by a rate of 0).
TEST(ServerOptionsTest, EveryLimitHasItsDocumentedDefaultAndTakesExactlyItsRange) {
    // Where a limit has no tighter ceiling this is the highest value taken, 1099511627776. It
    // needs a long of 64 bits.
    const long noMost = 1L << 40;
    const struct {
        const char* name;
        const char* defaultValue;
        long least;
        long most;
    } limits[] = {
        {"header_timeout", "30", 1, 86400},
        {"idle_timeout", "30", 1, 86400},
        {"first_byte_timeout", "10", 1, 86400},
        {"body_timeout", "30", 1, 86400},
        {"min_body_rate", "500", 1, noMost},
        {"min_send_rate", "4096", 1, noMost},
        {"max_conns_per_ip", "32", 1, 1000000},
        {"max_body_size", "1048576", 0, 1L << 30},
        {"max_put_size", "67108864", 0, noMost},
        {"body_buffer_budget", "16777216", 0, noMost},
    };
    const ServerOptions defaults;
    const std::string usage = ServerOptions::usage("p");
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.name);
        const ServerOptions::Row* row = ServerOptions::find(limit.name);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->defaultValue, limit.defaultValue);
        EXPECT_EQ(defaults.get(row->id), limit.defaultValue);
        // The dash before and the tab after the name make sure that the option's own line is
        // found, not a mention of it or a longer name.
        const std::string line = std::string("  -") + limit.name + "\t";
        const std::size_t at = usage.find(line);
        ASSERT_NE(at, std::string::npos) << usage;
        // The search is kept to this one line, so the default of another option cannot stand in
        // for a missing one.
        EXPECT_NE(usage.substr(at, usage.find('\n', at) - at)
                      .find(std::string("(default: ") + limit.defaultValue + ")"),
                  std::string::npos);
        // For header_timeout with 0 the whole message reads "header_timeout: [0] is not a whole
        // number from 1 to 86400".
        const std::string range = "] is not a whole number from " + std::to_string(limit.least) +
                                  " to " + std::to_string(limit.most);
        const struct {
            std::string value;
            bool taken;
        } values[] = {
            {std::to_string(limit.least), true},
            {std::to_string(limit.most), true},
            {limit.least > 0 ? std::to_string(limit.least - 1) : "-1", false},
            {std::to_string(limit.most + 1), false},
        };
        for (const auto& value : values) {
            // Each value gets fresh options, so a value read back can only come from this load.
            ServerOptions options;
            std::string problem;
            EXPECT_EQ(loadPair(&options, limit.name, value.value, &problem), value.taken)
                << value.value;
            if (value.taken)
                EXPECT_EQ(options.get(row->id), value.value);
            else
                EXPECT_EQ(problem, limit.name + (": [" + value.value) + range);
        }
    }
    // What is no whole decimal number is refused the same way.
    for (const char* value : {"+5", "12a", "", " 5", "0x10", "99999999999999999999999"}) {
        ServerOptions options;
        std::string problem;
        // This option's range starts at 0 and is wide, so a lenient reader would let these
        // through: "" as 0, "12a" as 12, "0x10" as 0. The refusal must therefore come from the
        // text itself. The last value is too large for a long and must not be cut to fit.
        EXPECT_FALSE(loadPair(&options, "body_buffer_budget", value, &problem)) << value;
        EXPECT_EQ(problem.rfind(std::string("body_buffer_budget: [") + value +
                                    "] is not a whole number from 0",
                                0),
                  0u)
            << problem;
    }
}

TEST(ServerOptionsTest, AConfigurationFileIsHeldToTheSameRanges) {
    TempDir dir;
    const std::string file = dir.write("dwhttpd.conf", "body_timeout 5\nmin_body_rate 0\n");
    ServerOptions options;
    std::string problem;
    StderrCapture quiet;
    EXPECT_FALSE(options.loadFile(file, true, &problem));
    // rfind from position 0 finds only a match at the very start, so this compares the beginning
    // of the message.
    EXPECT_EQ(problem.rfind("min_body_rate: [0] is not a whole number from 1", 0), 0u) << problem;
}

// An option lives twice in a running server: as text in its options and as a number in the
// context. A refused change must leave both alone, and a taken one must reach the number at once,
// without a restart.
TEST(ServerOptionsTest, ARunningServerRefusesARateOfZeroAndKeepsItsOwn) {
    // Port 0 lets the system choose a free one, so the test does not clash with another server.
    std::string program = "p", ports = "-ports", port = "127.0.0.1:0", file = "/dev/null";
    char* argv[] = {&program[0], &ports[0], &port[0], &file[0], nullptr};
    dwhttpd_ctx* ctx = dwhttpd_init(4, argv);
    std::string problem;
    const std::string zero = "0", fast = "2000";
    EXPECT_FALSE(changeOption(ctx, "min_body_rate", &zero, &problem));
    EXPECT_NE(problem.find("min_body_rate: [0]"), std::string::npos) << problem;
    EXPECT_EQ(ctx->minBodyRate, 500);
    EXPECT_EQ(ctx->options.get(ServerOptions::kMinBodyRate), "500");
    EXPECT_TRUE(changeOption(ctx, "min_body_rate", &fast, &problem)) << problem;
    EXPECT_EQ(ctx->minBodyRate, 2000);
    EXPECT_FALSE(changeOption(ctx, "min_send_rate", &zero, &problem));
    EXPECT_EQ(ctx->minSendRate, 4096);
    EXPECT_TRUE(changeOption(ctx, "min_send_rate", &fast, &problem)) << problem;
    EXPECT_EQ(ctx->minSendRate, 2000);
    // A null value clears the option, which brings back the default and not the value before the
    // change.
    EXPECT_TRUE(changeOption(ctx, "min_send_rate", nullptr, &problem)) << problem;
    EXPECT_EQ(ctx->minSendRate, 4096);
    const std::string one = "1";
    EXPECT_TRUE(changeOption(ctx, "max_conns_per_ip", &one, &problem)) << problem;
    EXPECT_EQ(ctx->maxPerNetwork, 1);
    EXPECT_TRUE(changeOption(ctx, "max_conns_per_ip", nullptr, &problem)) << problem;
    EXPECT_EQ(ctx->maxPerNetwork, 32);
    const std::string budget = "65536";
    EXPECT_TRUE(changeOption(ctx, "body_buffer_budget", &budget, &problem)) << problem;
    // fits() measures against the limit less what is held. Nothing is held here, so the new limit
    // shows exactly: 65536 fits and one byte more does not.
    EXPECT_TRUE(ctx->bodyBudget.fits(65536));
    EXPECT_FALSE(ctx->bodyBudget.fits(65537));
    // An option cleared on the page falls back to its default.
    const std::string slow = "7";
    EXPECT_TRUE(changeOption(ctx, "body_timeout", &slow, &problem)) << problem;
    EXPECT_EQ(ctx->bodyTimeout, 7);
    EXPECT_TRUE(changeOption(ctx, "body_timeout", nullptr, &problem)) << problem;
    EXPECT_EQ(ctx->bodyTimeout, 30);
    EXPECT_TRUE(changeOption(ctx, "body_buffer_budget", nullptr, &problem)) << problem;
    EXPECT_TRUE(ctx->bodyBudget.fits(16 << 20));
    EXPECT_FALSE(ctx->bodyBudget.fits((16 << 20) + 1));
    dwhttpd_fini(ctx);
}

TEST(ServerOptionsTest, FlagsAreExactTruthWordsAndListsSplitAtBlanksAndCommas) {
    for (const char* word : {"1", "yes", "true", "jawohl"}) EXPECT_TRUE(isTruthWord(word)) << word;
    for (const char* word : {"Yes", "yes ", "on", "0", "", "TRUE"})
        EXPECT_FALSE(isTruthWord(word)) << word;
    // Blanks, tabs and commas all separate, and runs of them leave no empty items.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), splitOptionList(" a,, b\tc ,"));
    ServerOptions options;
    EXPECT_EQ(".", options.get(ServerOptions::kRoot));
    EXPECT_TRUE(options.flag(ServerOptions::kDirList));
    EXPECT_FALSE(options.has(ServerOptions::kSslCert));
    // set() stores the text as given. number() then falls back to its second argument, here 1,
    // when the text is no whole number; the 4 below shows that a good one wins over it.
    options.set(ServerOptions::kThreads, "12a");
    EXPECT_EQ(1, options.number(ServerOptions::kThreads, 1));
    options.set(ServerOptions::kThreads, "4");
    EXPECT_EQ(4, options.number(ServerOptions::kThreads, 1));
}

// The value runs up to the "#" and keeps the blank before it. "dir_list yes # listing" thus gives
// "yes ", which is no truth word, so the comment turns the flag off. The CR of a CR LF line end
// does not reach the last port.
TEST(ServerOptionsTest, AConfigurationLineEndsAtItsCommentAndLaterLinesWin) {
    TempDir dir;
    const std::string path =
        dir.write("dwhttpd.conf",
                  "# comment\n\nroot /srv/a\nroot /srv/b\ndir_list yes # listing\n"
                  "ports 8080, 8443s\r\n");
    ServerOptions options;
    std::string problem;
    ASSERT_TRUE(options.loadFile(path, true, &problem)) << problem;
    EXPECT_EQ("/srv/b", options.get(ServerOptions::kRoot));
    EXPECT_EQ("yes ", options.get(ServerOptions::kDirList));
    EXPECT_FALSE(options.flag(ServerOptions::kDirList));
    EXPECT_EQ((std::vector<std::string>{"8080", "8443s"}), options.list(ServerOptions::kPorts));
    const std::string bad = dir.write("bad.conf", "root .\nnonsense value\n");
    EXPECT_FALSE(options.loadFile(bad, true, &problem));
    EXPECT_EQ("no such option: [nonsense]", problem);
    // With false as the second argument a missing file is no failure, so a server can start
    // without one.
    EXPECT_TRUE(options.loadFile(dir.file("none.conf"), false, &problem));
    const std::string usage = ServerOptions::usage("deckwright");
    EXPECT_NE(std::string::npos, usage.find("usage: deckwright [options] [config_file]\n"));
    EXPECT_NE(std::string::npos, usage.find("  -root\t\tWeb root directory (default: .)\n"));
}

TEST(ServerOptionsTest, OnlyARealConfigurationFileIsAnnouncedOnStandardError) {
    TempDir dir;
    const std::string real = dir.write("dwhttpd.conf", "root /srv/a\n");
    const struct {
        std::string path;
        const char* announced;  // the line on standard error; empty: none
    } cases[] = {
        {real, "Loading config file "},
        {"/dev/null", ""},
    };
    for (const auto& c : cases) {
        ServerOptions options;
        std::string problem;
        // The capture must stand before the load, or the announcement would go to the real
        // standard error.
        StderrCapture capture;
        ASSERT_TRUE(options.loadFile(c.path, true, &problem)) << c.path << ": " << problem;
        const std::string expected = *c.announced ? c.announced + c.path + "\n" : "";
        EXPECT_EQ(expected, capture.text()) << c.path;
    }
}

// Makes the address of a client as accept() would give it, with port 0. The text must be a valid
// dotted address, as the result of inet_pton is not looked at.
sockaddr_storage ipv4(const char* text) {
    sockaddr_storage address = {};
    auto& four = reinterpret_cast<sockaddr_in&>(address);
    four.sin_family = AF_INET;
    inet_pton(AF_INET, text, &four.sin_addr);
    return address;
}

sockaddr_storage ipv6(const char* text) {
    sockaddr_storage address = {};
    auto& six = reinterpret_cast<sockaddr_in6&>(address);
    six.sin6_family = AF_INET6;
    inet_pton(AF_INET6, text, &six.sin6_addr);
    return address;
}

TEST(AccessListTest, TheLastMatchingRuleDecides) {
    AccessList acl;
    std::string problem;
    ASSERT_TRUE(acl.parse("-0.0.0.0/0, +127.0.0.1 +10.0.0.0/8 -10.0.0.7", &problem));
    EXPECT_TRUE(acl.allows(ipv4("127.0.0.1")));
    EXPECT_FALSE(acl.allows(ipv4("127.0.0.2")));
    EXPECT_TRUE(acl.allows(ipv4("10.200.1.1")));
    EXPECT_FALSE(acl.allows(ipv4("10.0.0.7")));
    EXPECT_TRUE(acl.allows(ipv6("::ffff:127.0.0.1")));  // the dual-stack listener's IPv4 client
    EXPECT_FALSE(acl.allows(ipv6("::1")));              // only the rule for all speaks of IPv6
    EXPECT_EQ("127.0.0.1", clientAddressText(ipv6("::ffff:127.0.0.1")));
    EXPECT_EQ("::1", clientAddressText(ipv6("::1")));
    ASSERT_TRUE(acl.parse("-10.1.2.3/8", &problem));  // bits outside the mask: never matches
    EXPECT_TRUE(acl.allows(ipv4("10.1.2.3")));
}

// The connection cap counts networks as the login throttle does: an IPv6
// address counts as its /64, an IPv4 one (mapped ones too) as itself.
TEST(AccessListTest, AClientsNetworkIsItsIpv6SlashSixtyFourOrItsIpv4Address) {
    // The first two addresses share their first four groups, which are 64 bits, and so count as
    // one; the third differs in the fourth group. Mapped addresses have to be told apart before
    // the cut: their first 64 bits are all zero, so every IPv4 client would otherwise share
    // "::/64" with "::1".
    const struct {
        sockaddr_storage address;
        const char* network;
    } cases[] = {
        {ipv6("2001:db8:1:2::1"), "2001:db8:1:2::/64"},
        {ipv6("2001:db8:1:2:ffff:ffff:ffff:ffff"), "2001:db8:1:2::/64"},
        {ipv6("2001:db8:1:3::1"), "2001:db8:1:3::/64"},
        {ipv6("::1"), "::/64"},
        {ipv6("::ffff:192.0.2.7"), "192.0.2.7"},
        {ipv4("192.0.2.7"), "192.0.2.7"},
        {ipv4("192.0.2.8"), "192.0.2.8"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.network, clientNetworkText(c.address)) << c.network;
}

// One bad rule fails the whole list, even after a good one, and the message quotes that rule with
// its flag.
TEST(AccessListTest, BadRulesAreRefusedWithTheirMessage) {
    const struct {
        const char* value;
        const char* problem;
    } cases[] = {
        {"+127.0.0", "[+127.0.0]: subnet must be [+|-]x.x.x.x[/x]"},
        {"*127.0.0.1", "flag must be + or -: [*127.0.0.1]"},
        {"+127.0.0.1 +1.2.3.256", "bad ip address: [+1.2.3.256]"},
        {"+127.0.0.1/33", "bad subnet mask: 33 [+127.0.0.1/33]"},
    };
    for (const auto& c : cases) {
        AccessList acl;
        std::string problem;
        EXPECT_FALSE(acl.parse(c.value, &problem)) << c.value;
        EXPECT_EQ(c.problem, problem) << c.value;
    }
}

// The caller's items win even with a shorter ending: "gz" beats the table's entry for "tar.gz". An
// ending must follow a dot, so neither "/html" nor "/a.xhtml" counts as HTML, and what nothing
// matches is text/plain. Case is ignored, as INDEX.HTM shows.
TEST(MimeTypesTest, OwnItemsComeFirstThenTheTable) {
    const std::vector<std::string> extra = {"js=application/javascript", "gz=application/gzip"};
    EXPECT_EQ("application/javascript", mimeTypeOf("/a/b.js", extra));
    EXPECT_EQ("application/gzip", mimeTypeOf("/a.tar.gz", extra));
    EXPECT_EQ("application/x-tar-gz", mimeTypeOf("/a.tar.gz", {}));
    EXPECT_EQ("text/html", mimeTypeOf("/INDEX.HTM", {}));
    EXPECT_EQ("text/plain", mimeTypeOf("/html", {}));
    EXPECT_EQ("text/plain", mimeTypeOf("/a.xhtml", {}));
    EXPECT_TRUE(hasEnding("/x.cgi", {"cgi", "pl"}));
    EXPECT_FALSE(hasEnding("/xcgi", {"cgi"}));
    EXPECT_FALSE(hasEnding("cgi", {"cgi"}));
}

}  // namespace
