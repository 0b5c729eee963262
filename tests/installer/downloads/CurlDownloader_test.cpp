/*
 * Runs downloads against a local mirror with scripted faults and checks the requests it received,
 * the bytes written and the error thrown. A test prepares the mirror and the settings in
 * downloads_ first, then creates the downloader, adds sources and observers, and starts the
 * transfer. The tests pin down which failures are tried again: server errors, broken transfers and
 * time-outs are, while a full disk, a passed size limit, a stop request or a failing observer ends
 * the download at once. Observers on the progress values also serve as hooks into a running
 * download, to record waits, ask for a stop or throw.
 */
#include "installer/downloads/CurlDownloader.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <boost/make_shared.hpp>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/base/FileDescriptor.h"
#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/progress/Progress.h"
#include "installer/downloads/Downloader.h"
#include "installer/downloads/FileTarget.h"
#include "installer/downloads/http_error.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/Base64.h"
#include "tests/support/Rerun.h"
#include "tests/support/ThrownError.h"
#include "tests/support/sandbox/TestCertificates.h"

namespace {

const std::string kBody = "the file as the mirror has it\n";

class CurlDownloaderTest : public DownloadTest {
  protected:
    /// A downloader of `target` from the mirror's folders, in order.
    std::unique_ptr<Downloader> downloader(const std::string& target,
                                           const std::vector<std::string>& folders) {
        std::unique_ptr<Downloader> d = Downloader::create(target, downloads_);
        // The order of adding is the order of rotation, which the expected request lists rely on.
        for (const std::string& folder : folders) d->addSource(mirror_.httpUrl(folder));
        return d;
    }

    /// The status of the http_error the action throws; -2 for another error.
    template <class Action>
    long httpStatusOf(Action action) {
        // http_error is caught first, so that the general handler below does not report it as -2.
        try {
            action();
        } catch (const http_error& e) {
            last_message_ = e.message();
            return e.status();
        } catch (const error& e) {
            last_message_ = e.message();
            return -2;
        }
        // Reached only when the action returns normally. The failure is recorded here, and -3
        // matches no status a caller expects.
        ADD_FAILURE() << "nothing thrown";
        return -3;
    }

    // Filled by httpStatusOf() from the error it caught last; an action that throws nothing leaves
    // the older text in place.
    std::string last_message_;
};

TEST_F(CurlDownloaderTest, MirrorsRotateAndTheWaitsGrowUntilTheRetriesAreUsedUp) {
    // Each path gets one fault, yet "/a/f" is asked twice and fails both times: the last fault of
    // a list goes on applying.
    for (const char* path : {"/a/f", "/b/f", "/c/f"})
        mirror_.setFaults(path, {MirrorFault::withStatusOnly(500)});
    auto d = downloader("f", {"/a", "/b", "/c"});
    auto countdown = boost::make_shared<CountdownRecorder>(d->retries());
    d->retries()->add_observer(countdown);

    EXPECT_EQ(500, httpStatusOf([&] { d->downloadToFile(dir_.file("out/f")); }));
    // One first attempt and three retries. Attempt n, counted from 0, goes to mirror n modulo 3,
    // so 0, 1, 2, 3 give a, b, c and a again.
    EXPECT_EQ((std::vector<std::string>{"/a/f", "/b/f", "/c/f", "/a/f"}), requestedPaths());
    // One wait before each retry, each twice the one before plus one: 3, then 2 * 3 + 1 = 7, then
    // 2 * 7 + 1 = 15.
    EXPECT_EQ(countdownOf({3, 7, 15}), countdown->seconds);
    EXPECT_EQ(3u, d->retries()->value());
    EXPECT_NE(std::string::npos, d->retries()->message().find("500")) << "the final text";
    // The error names the mirror of the last attempt, which is the first mirror again, together
    // with the address it was reached at.
    EXPECT_NE(std::string::npos, last_message_.find(mirror_.httpUrl("/a/f") + " (127.0.0.1)"))
        << last_message_;
}

TEST_F(CurlDownloaderTest, AMissingFileDropsItsMirrorForTheRestOfTheDownload) {
    mirror_.setFaults("/a/f", {MirrorFault::withStatusOnly(404)});
    mirror_.setFaults("/b/f", {MirrorFault::withStatusOnly(500)});
    mirror_.setFaults("/c/f", {MirrorFault::withStatusOnly(500)});
    auto d = downloader("f", {"/a", "/b", "/c"});
    EXPECT_EQ(500, httpStatusOf([&] { d->downloadToFile(dir_.file("f")); }));
    // After A is gone, retry n asks mirror n modulo 2 of B, C.
    EXPECT_EQ((std::vector<std::string>{"/a/f", "/c/f", "/b/f", "/c/f"}), requestedPaths());
}

TEST_F(CurlDownloaderTest, StatusesThatDropTheOnlyMirrorEndAtOnce) {
    for (int status : {401, 402, 403, 404, 418}) {
        mirror_.setFaults("/a/f", {MirrorFault::withStatusOnly(status)});
        // The mirror's list of requests grows over the whole loop, so each status is judged by
        // what it adds.
        const std::size_t before = mirror_.requests().size();
        auto d = downloader("f", {"/a"});
        auto countdown = boost::make_shared<CountdownRecorder>(d->retries());
        d->retries()->add_observer(countdown);
        EXPECT_EQ(status, httpStatusOf([&] { d->downloadToFile(dir_.file("f")); }));
        EXPECT_EQ(before + 1, mirror_.requests().size()) << status;
        EXPECT_TRUE(countdown->seconds.empty()) << status << ": no wait";
    }
}

TEST_F(CurlDownloaderTest, AServerErrorIsRetriedOnTheSameMirror) {
    root_.write("f", kBody);
    // Faults are used up in order, one for each request: the first gets the 500, the second the
    // real file.
    mirror_.setFaults("/f", {MirrorFault::withStatusOnly(500), MirrorFault::none()});
    auto d = downloader("f", {"/"});
    d->downloadToFile(dir_.file("sub/dir/f"));
    EXPECT_EQ(kBody, readFile(dir_.file("sub/dir/f")));
    EXPECT_EQ((std::vector<std::string>{"/f", "/f"}), requestedPaths());
    EXPECT_EQ(1u, d->retries()->value());
    // Only the file's own bytes count: the failed attempt leaves nothing behind in the value or in
    // the maximum.
    EXPECT_EQ(kBody.size(), d->bytes()->value());
    EXPECT_EQ(kBody.size(), d->bytes()->maximum());
}

TEST_F(CurlDownloaderTest, ARetryCountOfZeroTriesUntilSuccess) {
    // Zero stands for no limit, not for a single attempt.
    downloads_.retries = 0;
    root_.write("f", kBody);
    // Six failures are more than the three retries after which the first test gives up, so a limit
    // still in force would show. The success is the seventh request.
    std::vector<MirrorFault> faults(6, MirrorFault::withStatusOnly(503));
    faults.push_back(MirrorFault::none());
    mirror_.setFaults("/f", faults);
    auto d = downloader("f", {"/"});
    d->downloadToFile(dir_.file("f"));
    EXPECT_EQ(kBody, readFile(dir_.file("f")));
    EXPECT_EQ(7u, mirror_.requests().size());
}

// A mirror that refuses the connection answers no status: the final failure
// is an http_error of status 0 all the same.
TEST_F(CurlDownloaderTest, ARefusedConnectionEndsAsStatusZero) {
    // A port bound but never listened on refuses every connection, and no
    // one else can take it while it is held.
    const FileDescriptor held(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_LE(0, held.get());
    // The zeroed address leaves the port at 0, which makes bind() pick a free one; getsockname()
    // then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(0, ::bind(held.get(), reinterpret_cast<sockaddr*>(&address), size));
    ASSERT_EQ(0, ::getsockname(held.get(), reinterpret_cast<sockaddr*>(&address), &size));
    auto d = Downloader::create("f", downloads_);
    d->addSource("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    EXPECT_EQ(0, httpStatusOf([&] { d->downloadToFile(dir_.file("f")); })) << last_message_;
}

TEST_F(CurlDownloaderTest, NoMirrorsFailsBeforeAnyRequest) {
    auto d = Downloader::create("f", downloads_);
    const error e = thrownError([&] { d->downloadToFile(dir_.file("f")); });
    EXPECT_EQ(format_message("err_srcs_empty") + "\n", e.message());
    EXPECT_EQ(3, e.e_class);
    // The missing mirrors are noticed before the network is touched, so there is no attempt that
    // could be retried.
    EXPECT_TRUE(mirror_.requests().empty());
}

TEST_F(CurlDownloaderTest, MirrorsAreNormalisedAsTheyAreAdded) {
    auto d = Downloader::create("pool/a.deb", downloads_);
    for (const char* base : {"", "http://h/x", "http://h/y/"}) d->addSource(base);
    EXPECT_EQ((std::vector<std::string>{"/", "http://h/x/", "http://h/y/"}), d->mirrors());
    EXPECT_EQ("pool/a.deb", d->target());
    EXPECT_NE(nullptr, dynamic_cast<CurlDownloader*>(d.get()));
}

// Only http and https are spoken, also where a redirect leads; a mirror or a
// redirect naming another scheme gets nothing from it.
TEST_F(CurlDownloaderTest, OnlyHttpAndHttpsAlsoAfterARedirect) {
    // One retry is enough here and keeps the refused rows short.
    downloads_.retries = 1;
    // The file exists and has content, so a redirect that was followed would leave text in the
    // output instead of passing for a missing file.
    const std::string secret = root_.write("secret", "not to be read through a redirect\n");
    // A port that really listens, so that following the redirect would leave a trace to check
    // after the loop.
    SilentListener ftp;
    const struct {
        const char* name;
        // The file row names the folder that holds the secret file; with the target "secret"
        // added, it points at an existing file as well.
        std::string mirror;
        std::string redirect;
    } cases[] = {
        {"file mirror", "file://" + root_.path(), ""},
        {"redirect to file", mirror_.httpUrl("/"), "file://" + secret},
        {"redirect to ftp", mirror_.httpUrl("/"),
         "ftp://127.0.0.1:" + std::to_string(ftp.port()) + "/secret"},
    };
    for (const auto& c : cases) {
        if (!c.redirect.empty()) mirror_.setFaults("/secret", {MirrorFault::redirect(c.redirect)});
        const std::size_t before = mirror_.requests().size();
        auto d = Downloader::create("secret", downloads_);
        d->addSource(c.mirror);
        const std::string out = dir_.file("out");
        EXPECT_THROW(d->downloadToFile(out), error) << c.name;
        EXPECT_EQ("", readFile(out)) << c.name;
        // No request line of another protocol ever reached the mirror.
        for (std::size_t i = before; i < mirror_.requests().size(); ++i)
            EXPECT_EQ("/secret", mirror_.requests()[i].target) << c.name;
    }
    EXPECT_FALSE(ftp.connected()) << "the redirect to ftp was followed";
}

TEST_F(CurlDownloaderTest, AStopRequestEndsARunningTransfer) {
    root_.write("big", std::string(1 << 20, 'x'));
    // 1 KiB every 100 ms: ten seconds a mebibyte would take.
    mirror_.setFaults("/big", {MirrorFault::drip(1024, 100)});
    auto d = downloader("big", {"/"});
    // The stop is asked for from within the download's own progress report, and only once bytes
    // have arrived, so that it meets a running transfer and not the connection phase.
    auto stopper = boost::make_shared<RecordingObserver>([&d] {
        if (d->bytes()->value() > 0) Progress::request_stop(SIGTERM);
    });
    d->bytes()->add_observer(stopper);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(d->downloadToFile(dir_.file("big")), Progress::Interrupted);
    EXPECT_LT(secondsSince(start), 8.0) << "ended by the stop, not by the transfer";
    EXPECT_LT(d->bytes()->value(), 1u << 20);
    // A stop is not a failed attempt: no further request follows it.
    EXPECT_EQ(1u, mirror_.requests().size());
}

TEST_F(CurlDownloaderTest, AStopRequestEndsAWaitingRetryWithinASecond) {
    // The length of one counted second. The countdown runs in real time here, so the moment of the
    // stop can be measured.
    downloads_.countdownTick = std::chrono::seconds(1);
    mirror_.setFaults("/f", {MirrorFault::withStatusOnly(500)});
    auto d = downloader("f", {"/"});
    auto countdown = boost::make_shared<CountdownRecorder>(d->retries());
    std::promise<void> waiting;
    // Fulfilled when the countdown first reports, which proves that the download is already
    // waiting. A promise takes a value only once; a second set_value() would throw.
    countdown->on_first = [&waiting] { waiting.set_value(); };
    d->retries()->add_observer(countdown);

    // The request comes from another thread, as a signal would, while the
    // download sleeps through its countdown.
    std::chrono::steady_clock::time_point requested;
    std::thread stopper([&] {
        waiting.get_future().wait();
        // Written by the other thread and read only after join(), so it needs no lock.
        requested = std::chrono::steady_clock::now();
        Progress::request_stop(SIGTERM);
    });
    // EXPECT_THROW goes on after a failure, so join() is reached in any case. An ASSERT would
    // leave the test with the thread still joinable, and its destructor would end the whole
    // program.
    EXPECT_THROW(d->downloadToFile(dir_.file("f")), Progress::Interrupted);
    stopper.join();
    EXPECT_LT(secondsSince(requested), 2.5) << "the wait is 3 seconds; the stop comes within 1";
    EXPECT_EQ(1u, mirror_.requests().size());
}

TEST_F(CurlDownloaderTest, TheFirstWaitLastsThreeSeconds) {
    downloads_.countdownTick = std::chrono::seconds(1);
    root_.write("f", kBody);
    mirror_.setFaults("/f", {MirrorFault::withStatusOnly(500), MirrorFault::none()});
    auto d = downloader("f", {"/"});
    auto countdown = boost::make_shared<CountdownRecorder>(d->retries());
    d->retries()->add_observer(countdown);
    const auto start = std::chrono::steady_clock::now();
    d->downloadToFile(dir_.file("f"));
    // Three ticks of one second each. Only a lower bound is checked, since a loaded machine may
    // take longer.
    EXPECT_GE(secondsSince(start), 3.0);
    EXPECT_EQ(countdownOf({3}), countdown->seconds);
    EXPECT_EQ(kBody, readFile(dir_.file("f")));
}

// A later answer shorter than what an earlier attempt wrote (a body cut
// short, an error page, another mirror's copy) is the file, with nothing of
// the earlier attempt behind it.
TEST_F(CurlDownloaderTest, EachRetryStartsFromAnEmptyFile) {
    root_.write("f", std::string(1000, 'A'));
    // The first attempt leaves 100 bytes and the second brings 5. In a file that was not emptied,
    // "short" would be followed by 95 letters of the first attempt.
    mirror_.setFaults("/f", {MirrorFault::cut(100), MirrorFault::body("short")});
    auto d = downloader("f", {"/"});
    d->downloadToFile(dir_.file("f"));
    EXPECT_EQ("short", readFile(dir_.file("f")));
    EXPECT_EQ(1u, d->retries()->value());
}

// The file is written in batches: nothing an attempt gathered or wrote
// before it failed stays in front of or behind the next attempt's bytes,
// wherever the failure cut the body.
TEST_F(CurlDownloaderTest, BatchedWritesKeepNothingOfAFailedAttempt) {
    const std::size_t batch = FileTarget::kBatchBytes;
    // Four full batches and 3 bytes more, so that the end of the file is a partly filled batch.
    std::string body(batch * 4 + 3, '\0');
    // Neighbouring bytes differ (a, h, o, v, c and so on), and the pattern repeats only after 26
    // bytes, so bytes that are lost, doubled or shifted show up in the comparison.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = char('a' + i * 7 % 26);
    root_.write("f", body);
    // The cuts fall early in the body, 4096 bytes past the end of the first batch, and exactly on
    // the edge of a batch.
    for (const std::size_t cut : {std::size_t(100), batch + 4096, batch * 3}) {
        mirror_.setFaults("/f", {MirrorFault::cut(long(cut)), MirrorFault::none()});
        auto d = downloader("f", {"/"});
        d->downloadToFile(dir_.file("f"));
        // Compared as a plain condition, so a failure prints the cut and not two whole bodies.
        EXPECT_TRUE(readFile(dir_.file("f")) == body) << "cut after " << cut;
        EXPECT_EQ(1u, d->retries()->value()) << "cut after " << cut;
    }
}

// The last bytes are written when the transfer ends: a failure then is a
// full disk as well, never a short file and success.
TEST_F(CurlDownloaderTest, AFailedLastBatchIsAFullDisk) {
    root_.write("f", kBody);
    auto d = downloader("f", {"/"});
    // Opening /dev/full succeeds and only writing to it fails, so the error cannot appear before
    // the gathered bytes are written out.
    const error e = thrownError([&] { d->downloadToFile("/dev/full"); });
    EXPECT_EQ(format_message("err_no_space2") + "\n", e.message());
    EXPECT_EQ(1u, mirror_.requests().size()) << "no retry";
}

// A stream cannot be emptied: a shorter later answer would leave the tail of
// the earlier one behind it, so it does not pass.
TEST_F(CurlDownloaderTest, AStreamRefusesAShorterLaterAnswer) {
    downloads_.retries = 1;
    root_.write("f", std::string(1000, 'A'));
    // 100 bytes are already in the stream when the second answer turns out to have only 5, and
    // they cannot be taken back.
    mirror_.setFaults("/f", {MirrorFault::cut(100), MirrorFault::body("short")});
    std::ostringstream out;
    auto d = downloader("f", {"/"});
    const error e = thrownError([&] { d->download(out); });
    EXPECT_NE(std::string::npos, e.message().find("Unexpected size of file")) << e.message();

    std::ostringstream longer;
    // Text that was in the stream before the download. It must stay, and must not be counted as
    // part of the file.
    longer << "kept:";
    downloads_.retries = 3;
    // The 10 bytes of the broken attempt are not doubled by the full answer: 1000 letters follow
    // the prefix, not 1010.
    mirror_.setFaults("/f", {MirrorFault::cut(10), MirrorFault::none()});
    downloader("f", {"/"})->download(longer);
    EXPECT_EQ("kept:" + std::string(1000, 'A'), longer.str());
}

TEST_F(CurlDownloaderTest, AFullDiskEndsTheDownloadAtOnce) {
    // Outside the rerun the test only starts itself again with "--mount" and checks that this
    // passes. The part below mounts a file system and runs in the rerun alone.
    if (!inRerun()) return expectRerunPasses({"--mount"});
    const std::string small = dir_.file("small");
    ASSERT_EQ(0, ::mkdir(small.c_str(), 0700));
    ASSERT_EQ(0, ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k")) << errno;
    // Taken off before the test's folder goes, which a mount point would keep.
    struct Unmount {
        std::string path;
        // Runs however the test ends, also when an ASSERT returns early. MNT_DETACH takes the
        // mount away even while a file on it is still open.
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{small};
    // 2 MiB, eight times what the small file system holds, so the disk fills up in the middle of
    // the transfer.
    root_.write("big", std::string(2 << 20, 'x'));
    auto d = downloader("big", {"/"});
    const error e = thrownError([&] { d->downloadToFile(small + "/big"); });
    EXPECT_EQ(format_message("err_no_space2") + "\n", e.message());
    EXPECT_EQ(4, e.e_class);
    EXPECT_EQ(1u, mirror_.requests().size()) << "no retry";
    EXPECT_EQ(0u, d->retries()->value());
}

// A stream that takes no more (here /dev/full, which answers every write
// with "no space") ends the download at once, as a full disk does.
TEST_F(CurlDownloaderTest, AFailingStreamEndsTheDownloadAtOnce) {
    // The stream buffers small output; 256 KiB forces real writes, and so the failure, while the
    // download is still running.
    root_.write("big", std::string(256 << 10, 'x'));
    std::ofstream full("/dev/full", std::ios::binary);
    ASSERT_TRUE(full.is_open());
    auto d = downloader("big", {"/"});
    const error e = thrownError([&] { d->download(full); });
    EXPECT_EQ(format_message("err_no_space2") + "\n", e.message());
    EXPECT_EQ(1u, mirror_.requests().size()) << "no retry";
}

// A server that announces an endless length, sends past the limit or drips
// can neither fill the disk or the memory nor hold the run.
TEST_F(CurlDownloaderTest, AnAnnouncedLengthPastTheLimitEndsAtOnce) {
    // 64 MiB is 64 * 1048576 = 67108864 bytes, the number the message below has to name.
    EXPECT_EQ(64u << 20, Downloader::Limits().max_bytes);
    root_.write("f", kBody);
    // Only the header is huge, the body is the short one, so the announced length alone has to end
    // the download.
    mirror_.setFaults("/f", {MirrorFault::none().withHeader("Content-Length", "1000000000000000")});
    auto d = downloader("f", {"/"});
    const auto start = std::chrono::steady_clock::now();
    const error e = thrownError([&] { d->downloadToFile(dir_.file("f")); });
    EXPECT_LT(secondsSince(start), 20.0);
    EXPECT_NE(std::string::npos, e.message().find("larger than 67108864 bytes")) << e.message();
    EXPECT_EQ(4, e.e_class);
    EXPECT_EQ(1u, mirror_.requests().size()) << "no retry";
    EXPECT_EQ("", readFile(dir_.file("f")));
}

TEST_F(CurlDownloaderTest, ABodyPastTheLimitEndsAtOnceWithoutFillingTheTarget) {
    root_.write("big", std::string(1 << 20, 'x'));
    Downloader::Limits limits;
    limits.max_bytes = 100000;
    // With an announced length the header is enough to refuse the file. Without one, only counting
    // the bytes as they arrive can notice the excess.
    for (const bool announced : {true, false}) {
        mirror_.setFaults("/big",
                          {announced ? MirrorFault::none() : MirrorFault::none().withoutLength()});
        const std::size_t before = mirror_.requests().size();
        std::ostringstream stream;
        auto d = downloader("big", {"/"});
        d->setLimits(limits);
        const error e = thrownError([&] { d->download(stream); });
        EXPECT_NE(std::string::npos, e.message().find("larger than 100000 bytes")) << e.message();
        // Part of the body may have been written before the limit was noticed, but no more than
        // the limit itself.
        EXPECT_LE(stream.str().size(), limits.max_bytes) << announced;
        EXPECT_EQ(before + 1, mirror_.requests().size()) << "no retry";
    }
    // Exactly the limit is taken.
    root_.write("big", std::string(limits.max_bytes, 'x'));
    mirror_.setFaults("/big", {MirrorFault::none().withoutLength()});
    auto d = downloader("big", {"/"});
    d->setLimits(limits);
    d->downloadToFile(dir_.file("big"));
    EXPECT_EQ(limits.max_bytes, readFile(dir_.file("big")).size());
}

TEST_F(CurlDownloaderTest, AnAttemptPastItsTimeFailsAndIsRetried) {
    EXPECT_EQ(std::chrono::seconds(600), Downloader::Limits().max_time);
    // 1,000 bytes a second: fast enough for the library's low-speed rule.
    root_.write("slow", std::string(1 << 20, 'x'));
    // At 1,000 bytes a second the 1048576 bytes would need more than 17 minutes, far beyond the
    // one second allowed below.
    mirror_.setFaults("/slow", {MirrorFault::drip(1000, 1000)});
    downloads_.retries = 1;
    Downloader::Limits limits;
    limits.max_time = std::chrono::seconds(1);
    auto d = downloader("slow", {"/"});
    d->setLimits(limits);
    const auto start = std::chrono::steady_clock::now();
    const error e = thrownError([&] { d->downloadToFile(dir_.file("slow")); });
    EXPECT_LT(secondsSince(start), 20.0);
    EXPECT_NE(std::string::npos, e.message().find("timed out")) << e.message();
    // The time limit holds for one attempt, not for the whole download, and running out of it
    // counts as a failure worth a retry: one first attempt and one more.
    EXPECT_EQ(2u, mirror_.requests().size());
}

TEST_F(CurlDownloaderTest, ServerCredentialsOfAnyLengthReachTheServer) {
    root_.write("f", kBody);
    // The first request is answered with a challenge, the second with the file. With credentials
    // set, the 401 must not drop the only mirror, as it does without them.
    mirror_.setFaults("/f", {MirrorFault::withStatusOnly(401).withHeader("WWW-Authenticate",
                                                                         "Basic realm=\"mirror\""),
                             MirrorFault::none()});
    // The colon checks that only the first one separates name and password. The 160 characters
    // make the encoded text 228 characters long, enough to show whether it is cut or broken into
    // lines.
    const std::string password = "pass:word/" + std::string(150, 'w');
    auto d = downloader("f", {"/"});
    d->setCredentials("operator", password);
    d->downloadToFile(dir_.file("f"));
    EXPECT_EQ(kBody, readFile(dir_.file("f")));
    const std::vector<sandbox::MirrorRequest> requests = mirror_.requestsFor("/f");
    ASSERT_EQ(2u, requests.size());
    std::string encoded = base64_lines("operator:" + password);
    // base64_lines() breaks its result into lines, while the header's value has to be a single
    // one.
    encoded.erase(std::remove(encoded.begin(), encoded.end(), '\n'), encoded.end());
    EXPECT_EQ("Basic " + encoded, requests.back().header("Authorization"));
    EXPECT_EQ(std::string::npos, logText().find(password));
}

TEST_F(CurlDownloaderTest, AFailureInsideACallbackIsThrownAfterTheTransfer) {
    root_.write("f", kBody);
    auto d = downloader("f", {"/"});
    // The observer is called while libcurl is running the transfer. An exception cannot pass
    // through the frames of a C library, so the downloader has to keep it and throw it once the
    // transfer has returned, with its message unchanged.
    auto failing = boost::make_shared<RecordingObserver>([&d] {
        if (d->bytes()->value() > 0) throw error::internal() << "observer failed";
    });
    d->bytes()->add_observer(failing);
    const error e = thrownError([&] { d->downloadToFile(dir_.file("f")); });
    EXPECT_EQ("observer failed\n", e.message());
    EXPECT_EQ(1u, mirror_.requests().size()) << "no retry";
}

class HttpsDownloadTest : public DownloadTest {
  protected:
    // A member of the fixture, so it outlives the servers in the test, which are given pointers to
    // its certificates.
    sandbox::TestCertificates tls_;
};

TEST_F(HttpsDownloadTest, TheServerMustProveItsNameWithATrustedCertificate) {
    downloads_.retries = 1;
    root_.write("f", kBody);
    // Issued by the same test authority as the good certificate, so the name is the only thing
    // that can be refused about it.
    const sandbox::CertificateFiles wrong_name = tls_.issue("other.test", {"DNS:other.test"});
    sandbox::MirrorServer good(root_.path(), &tls_.server());
    sandbox::MirrorServer misnamed(root_.path(), &wrong_name);
    const struct {
        const char* name;
        const sandbox::MirrorServer* server;
        std::string ca;
        bool accepted;
    } cases[] = {
        {"the test CA given", &good, tls_.caCertificate(), true},
        {"the system's store", &good, "", false},
        {"a certificate for another name", &misnamed, tls_.caCertificate(), false},
    };
    for (const auto& c : cases) {
        // Set before the downloader is created, as it differs from row to row.
        downloads_.caCertificates = c.ca;
        auto d = Downloader::create("f", downloads_);
        d->addSource(c.server->httpsUrl("/"));
        // Each row has a file of its own, so what an accepted transfer wrote cannot be taken for
        // the output of a refused one.
        const std::string out = dir_.file(std::string("out-") + c.name);
        if (c.accepted) {
            EXPECT_NO_THROW(d->downloadToFile(out)) << c.name;
            EXPECT_EQ(kBody, readFile(out)) << c.name;
        } else {
            EXPECT_THROW(d->downloadToFile(out), error) << c.name;
            EXPECT_EQ("", readFile(out)) << c.name;
        }
    }
    // The certificate is checked during the TLS handshake, before any HTTP request is sent. A
    // refused server therefore sees no request at all, and the good one sees only that of the
    // first row.
    EXPECT_EQ(1u, good.requestsFor("/f").size()) << "only the trusted transfer got an answer";
    EXPECT_TRUE(misnamed.requestsFor("/f").empty());
}

}  // namespace
