#include "common/base/Redact.h"

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <sstream>
#include <thread>
#include <unordered_set>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/SecretPlaces.h"
#include "common/base/error.h"
#include "common/system/POpen.h"
#include "common/system/SystemCmd.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

TEST(RedactTest, UrlCredentialsAreMasked) {
    const std::pair<const char*, const char*> cases[] = {
        {"curl http://joe:pw@proxy:3128/x", "curl http://***@proxy:3128/x"},
        {"Acquire::http::Proxy='https://joe:p%40ss@10.0.0.1:8080'",
         "Acquire::http::Proxy='https://***@10.0.0.1:8080'"},
        {"ftp://token@mirror/a http://u:v@b/", "ftp://***@mirror/a http://***@b/"},
        {"http://mirror.example.com/vexon/", "http://mirror.example.com/vexon/"},
        {"mail joe@example.com", "mail joe@example.com"},  // no URL, no secret
        {"", ""},
        {"http://@host/", "http://@host/"},
        {"see http://a:b@c and https://d@e/f@g", "see http://***@c and https://***@e/f@g"},
        {"tail http://user:pw@", "tail http://***@"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, redact_secrets(c.first)) << c.first;
}

TEST(RedactTest, RegisteredValuesAreMaskedAsWholeValuesLongestFirst) {
    register_secret("s3cr3t");
    register_secret("s3cr3t-and-more");
    register_secret("ab");  // too short to register
    EXPECT_EQ("HTTP_PROXY_AUTH=joe:*** x=*** ab",
              redact_secrets("HTTP_PROXY_AUTH=joe:s3cr3t x=s3cr3t-and-more ab"));
    EXPECT_EQ("***", redact_secrets("s3cr3ts3cr3t"));
}

TEST(RedactTest, CredentialsInEveryCommonFormAreMasked) {
    register_secret("it's-S3cret");
    register_secret("p@ss/w rd");
    register_secret("abcdef");
    register_secret("defxyz");
    register_secret("k9!");  // the shortest value registered
    const std::pair<const char*, const char*> cases[] = {
        // a registered secret as a shell command line quotes it
        {R"(curl --proxy-pass 'it'\''s-S3cret' x)", "curl --proxy-pass '***' x"},
        // and percent-encoded, inside and outside URLs, in either case of hex digits
        {"pw=p%40ss%2Fw%20rd", "pw=***"},
        {"pw=p%40ss%2fw%20rd", "pw=***"},
        // URL passwords with a raw "/", blank or "@": masked up to the last "@"
        {"curl -x http://joe:pa/ss@proxy:3128/x", "curl -x http://***@proxy:3128/x"},
        {"curl -x http://joe:pa ss@proxy:3128 http://mirror/",
         "curl -x http://***@proxy:3128 http://mirror/"},
        {"curl -x http://joe:p@ss@proxy:3128/", "curl -x http://***@proxy:3128/"},
        // user:password@host without a scheme, as proxy settings are written
        {"HTTP_PROXY=joe:plainPw@proxy:3128", "HTTP_PROXY=***@proxy:3128"},
        {"--proxy joe:plain@Pw@proxy:3128 next", "--proxy ***@proxy:3128 next"},
        {"mail root@localhost", "mail root@localhost"},
        // overlapping and touching registered values become one mask
        {"abcdefxyz", "***"},
        {"abcdefabcdef.", "***."},
        {"x k9! y", "x *** y"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, redact_secrets(c.first)) << c.first;
}

// Where a registered value stands whole: the word it starts or ends with
// stops there. Not inside a longer name or a host name, whatever the case.
TEST(RedactTest, AValueIsMaskedWhereItStandsWholeNotInsideAWord) {
    register_secret("pass");
    register_secret("k9!");
    register_secret("пароль");
    const std::pair<const char*, const char*> cases[] = {
        {"pass", "***"},
        {"--pw pass", "--pw ***"},
        {"pw='pass'; next", "pw='***'; next"},
        {"pw=pass.", "pw=***."},
        {"(pass)", "(***)"},
        {"pw:pass\n", "pw:***\n"},
        {"passwd", "passwd"},
        {"bypass", "bypass"},
        {"admin_pass", "admin_pass"},
        {"pass2", "pass2"},
        {"pass-through and by-pass", "pass-through and by-pass"},
        {"pass.example.com", "pass.example.com"},
        // a separator percent-encoded before it, as in a query inside a query
        {"q=pw%3Dpass%26x", "q=pw%3D***%26x"},
        {"q=pw%3dpass", "q=pw%3d***"},
        {"%3pass", "%3pass"},
        {"pass- left", "***- left"},
        // an edge that is no word character stands whole next to anything
        {"k9!y", "***y"},
        {"xk9!", "xk9!"},
        // an ASCII value next to letters of another script stands whole,
        // one of that script inside its word does not
        {"密码pass太短", "密码***太短"},
        {"пароль: пароль", "***: ***"},
        {"паролем", "паролем"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, redact_secrets(c.first)) << c.first;
}

/// The block redacted a line at a time, as the log sees it.
std::string redactedLineByLine(const std::string& block) {
    std::string out;
    std::istringstream lines(block);
    std::string line;
    while (std::getline(lines, line)) out += redact_secrets(line) + "\n";
    if (!block.empty() && block.back() != '\n') out.pop_back();
    return out;
}

TEST(RedactTest, ABlockIsMaskedAsItsLinesAre) {
    register_secret("blk-s3cret");
    register_secret("tail-s3cret");
    register_secret("two\nlines-s3cret");
    const std::string line =
        "curl -x http://joe:blk-s3cret@proxy:3128 http://mirror/x and joe:pw@proxy "
        "HTTP_PROXY=tail-s3cret\n";
    const std::string masked_line =
        "curl -x http://***@proxy:3128 http://mirror/x and ***@proxy HTTP_PROXY=***\n";
    std::string mebibyte, masked_mebibyte;
    while (mebibyte.size() < (1u << 20)) {
        mebibyte += line;
        masked_mebibyte += masked_line;
    }
    const std::pair<std::string, std::string> cases[] = {
        // secrets at the block's start and end
        {"blk-s3cret opens\nthe block ends with blk-s3cret", "*** opens\nthe block ends with ***"},
        {"\nblk-s3cret\n", "\n***\n"},
        // several on one line
        {"x http://a@c blk-s3cret joe:pw@proxy:3128 tail-s3cret\nnext",
         "x http://***@c *** ***@proxy:3128 ***\nnext"},
        {"pw=blk-s3cret\r\nuser=http://u:v@h\r\n", "pw=***\r\nuser=http://***@h\r\n"},
        // credentials never run across a line end
        {"curl http://joe:pa ss\nx@host/\r\nHTTP_PROXY=joe:pw\n@proxy:3128",
         "curl http://joe:pa ss\nx@host/\r\nHTTP_PROXY=joe:pw\n@proxy:3128"},
        {"see https://tok en/x@y\nmail a@b\nhttp://mirror/", "see https://tok en/x@y\nmail a@b\nhttp://mirror/"},
        // nothing to mask
        {"nothing to hide\nhere\n", "nothing to hide\nhere\n"},
        {"\n\n", "\n\n"},
        {mebibyte, masked_mebibyte},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, redact_secrets(c.first)) << c.first.substr(0, 200);
        EXPECT_EQ(redactedLineByLine(c.first), redact_secrets(c.first)) << c.first.substr(0, 200);
    }
    // A registered value that holds a line end is masked whole in a block.
    EXPECT_EQ("a *** b", redact_secrets("a two\nlines-s3cret b"));
}

/// The CPU time this thread has used, in seconds: the work of other
/// processes on a busy machine does not count in it.
double threadSeconds() {
    timespec now;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

TEST(RedactTest, CostGrowsLinearlyWithTheText) {
    // Masking one value after another, each with a scan of the whole text,
    // took about a minute for 4 MiB. The same bytes are redacted as sixteen
    // texts of 256 KiB and as one of 4 MiB: a linear pass costs about the
    // same either way (up to two or three times as much for the large text,
    // which falls out of the caches), a pass quadratic in the text sixteen
    // times as much. Measured as this thread's CPU time, the least of five
    // rounds taken in turn, so that neither the machine's load nor a slow or
    // instrumented build decides the result.
    for (int i = 0; i < 100; ++i) register_secret("secret-value-" + std::to_string(i) + "-x");
    std::string text;
    while (text.size() < (1u << 18)) text += "secret-value-42-x secret-value-7-x ";
    std::string sixteen_times;
    for (int i = 0; i < 16; ++i) sixteen_times += text;
    EXPECT_EQ(std::string::npos, redact_secrets(sixteen_times).find("secret-value"));

    double pieces = 1e9, whole = 1e9;
    for (int round = 0; round < 5; ++round) {
        double start = threadSeconds();
        for (int i = 0; i < 16; ++i) redact_secrets(text);
        pieces = std::min(pieces, threadSeconds() - start);
        start = threadSeconds();
        redact_secrets(sixteen_times);
        whole = std::min(whole, threadSeconds() - start);
    }
    EXPECT_LT(whole, 6 * pieces) << "16 x 256 KiB: " << pieces << " s, 4 MiB: " << whole << " s";
}

// Each registration builds the matcher anew from every form registered so
// far, so the work grows with the square of the count: a hundred a thread
// interleave registrations and redactions plenty (a run holds a handful).
TEST(RedactTest, RegisteringWhileOthersRedactIsSafe) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                register_secret("secret-" + std::to_string(t) + "-" + std::to_string(i));
                EXPECT_EQ("x *** y", redact_secrets("x secret-" + std::to_string(t) + "-" +
                                                    std::to_string(i) + " y"));
            }
        });
    for (auto& thread : threads) thread.join();
}

TEST(RedactTest, CommandLinesReachTheLogAndErrorsMasked) {
    TempDir dir;
    Log::console_level = -1;
    Log::file_level = Log::DEBUG;
    Log::open(dir.file("log"), true);
    register_secret("hunter22");
    std::ostringstream out;
    try {
        exec_command("echo http://joe:pw@proxy/ hunter22 >/dev/null; exit 3", false, true, &out,
                     &out);
        ADD_FAILURE() << "no error";
    } catch (const error& e) {
        EXPECT_EQ(std::string::npos, e.message().find("hunter22")) << e.message();
        EXPECT_EQ(std::string::npos, e.message().find("joe:pw")) << e.message();
    }
    const std::string log = readFile(dir.file("log"));
    EXPECT_NE(std::string::npos, log.find("http://***@proxy/ ***")) << log;
    EXPECT_EQ(std::string::npos, log.find("hunter22")) << log;
}

TEST(RedactTest, ASecretSplitAcrossTwoWritesOfAChildIsMaskedWhole) {
    TempDir dir;
    Log::console_level = -1;
    Log::file_level = Log::DEBUG;
    Log::open(dir.file("log"), true);
    register_secret("hunter22");
    // The pause makes the copier read the two halves apart.
    const char* const split = "printf 'pw=hun' >&2; sleep 0.3; printf 'ter22 end\\n' >&2";
    {
        SystemCmd command(split, SystemCmd::OPEN_READ);
        while (std::fgetc(command.stream) != EOF) {
        }
        command.close();
    }
    std::ostringstream out;
    exec_command(std::string(split) + " 2>&1", true, true, &out, &out);
    const std::string log = readFile(dir.file("log"));
    EXPECT_EQ(std::string::npos, log.find("hunter22")) << log;
    const std::size_t first = log.find("pw=*** end");
    ASSERT_NE(std::string::npos, first) << log;
    EXPECT_NE(std::string::npos, log.find("pw=*** end", first + 1)) << log;
}

// A password may be a word of the program's own messages. Masking it
// there too garbled them ("The specified *** is too ***") and so told an
// onlooker the secret; it is masked where the program or another program
// puts it as a value: its field of a message, a command line, a URL, a line
// of a child's output.
std::string wordMismatches(const std::string& secret) {
    std::ostringstream said;
    const auto check = [&said](const std::string& text, const std::string& expected) {
        const std::string masked = redact_secrets(text);
        if (masked != expected) said << "[" << text << "] became [" << masked << "]\n";
    };
    Messages::setLocale("en_US");  // whatever language an earlier test chose
    const std::string message = format_message("param_password_too_short", "8");
    const std::string setting_error = format_message("err_param_invalid", "admin_password", "x");
    const std::string setting_head = setting_error.substr(0, setting_error.find("('x')"));
    register_secret(secret);
    // The program's own texts stay as they are, a few lines and markup around them.
    for (const std::string& own :
         {message, setting_head, "ERROR: " + message + "\n" + setting_head,
          "<message>" + message + "</message>", message + "\n\n"})
        check(own, own);
    // The catalogue's lines as the terminal wraps them.
    std::string wrapped = message;
    std::replace(wrapped.begin(), wrapped.end(), ' ', '\n');
    check(wrapped, wrapped);
    // Where it stands as a value, it is masked.
    check(format_message("err_param_invalid", "admin_password", secret), setting_head + "('***')");
    check("curl --proxy-pass '" + secret + "' http://mirror/",
          "curl --proxy-pass '***' http://mirror/");
    check("https://host:8447/installer/?secret=" + secret + "&x=1",
          "https://host:8447/installer/?secret=***&x=1");
    check("pw=" + secret + "\n", "pw=***\n");
    check(secret, "***");
    check("Password set: " + secret + ".", "Password set: ***.");
    // The phrases follow the language: the German texts hold no English
    // phrase, so there the value is masked wherever it stands whole.
    Messages::setLocale("de_DE");
    const std::string german_own = redact_secrets(setting_head + "\n" + message);
    Messages::setLocale("en_US");
    if (german_own.find("***") == std::string::npos && secret != "Zq7vK2pLx9wR4mT8")
        said << "[" << german_own << "] kept the English phrases under German texts\n";
    check(message, message);
    return said.str();
}

// The phrases are the words next to a value in the program's texts, with
// blanks and line ends between them as one blank; an occurrence inside a
// longer word is none.
TEST(RedactWords, APhraseIsTheValueWithTheWordBeforeOrAfterIt) {
    using secret_places::inOwnPhrase;
    using secret_places::ownPhrases;
    const std::vector<std::string> texts = {"The password is too short. The password\nshould",
                                            "a shortcut", "short", "密码 short"};
    const std::unordered_set<std::string> expected = {"too short", "short. The", "密码 short"};
    EXPECT_EQ(expected, ownPhrases("short", texts));
    EXPECT_TRUE(ownPhrases("", texts).empty());
    const std::unordered_set<std::string> password = {"The password", "password is",
                                                      "password should"};
    EXPECT_EQ(password, ownPhrases("password", texts));
    const std::string text = "it is too\n  short.\tThe end; x short y; 密码short";
    const struct {
        std::size_t at;
        bool own;
    } rows[] = {{text.find("short"), true},
                {text.find("x short") + 2, false},
                {text.rfind("short"), false}};
    for (const auto& row : rows)
        EXPECT_EQ(row.own, inOwnPhrase(text, row.at, row.at + 5, expected)) << row.at;
    EXPECT_FALSE(inOwnPhrase(text, text.find("short"), text.find("short") + 5, {}));
}

// Each secret alone, in a process of its own: registered values stay for
// the life of the process.
TEST(RedactWords, AWordOfTheMessagesIsMaskedAsAValueAndLeftInTheMessages) {
    for (const char* secret : {"short", "password", "setting", "the", "Zq7vK2pLx9wR4mT8"}) {
        EXPECT_EXIT(
            {
                const std::string said = wordMismatches(secret);
                std::fputs(said.c_str(), stderr);
                std::_Exit(said.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << secret;
    }
}

}  // namespace
