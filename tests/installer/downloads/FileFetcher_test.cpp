#include "installer/downloads/FileFetcher.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/Md5.h"
#include "installer/downloads/http_error.h"
#include "tests/installer/downloads/DownloadTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

const std::string kOld = "the copy of an earlier run\n";
const std::string kNew = "the file as the mirror has it now\n";

/// The MD5 of a text, as the catalogue writes it.
std::string md5Of(const std::string& text) {
    TempDir dir;
    return get_file_md5(dir.write("x", text));
}

/// Every file below dir, relative to it, sorted.
std::vector<std::string> filesBelow(const std::string& dir) {
    std::vector<std::string> found;
    for (boost::filesystem::recursive_directory_iterator it(dir), end; it != end; ++it)
        if (!boost::filesystem::is_directory(it->symlink_status()))
            found.push_back(it->path().string().substr(dir.size() + 1));
    std::sort(found.begin(), found.end());
    return found;
}

class FileFetcherTest : public DownloadTest {
  protected:
    FileFetcherTest() { ::mkdir(target_.c_str(), 0755); }

    /// A fetcher of the mirror's folder /vexon/ into target_.
    FileFetcher networkFetcher() const {
        return FileFetcher(mirror_.httpUrl("/vexon/products.inf3"), target_, downloads_);
    }

    const std::string target_ = dir_.file("target");
};

TEST_F(FileFetcherTest, ALocalSourceGivesItsOwnFileAndCopiesNothing) {
    writeFile(root_.file("repo/a.deb"), kNew);
    FileFetcher fetcher(root_.path() + "/", target_, downloads_);
    fetcher.setSubdirsOffset("repo");
    EXPECT_EQ(root_.path() + "/repo/a.deb", fetcher.getFile("a.deb", "", "ignored.deb"));
    EXPECT_EQ(root_.path() + "/repo/a.deb", fetcher.fetch("a.deb", md5Of(kNew)));
    EXPECT_TRUE(filesBelow(target_).empty());

    const error missing = thrownError([&] { fetcher.getFile("missing.deb"); });
    EXPECT_EQ(format_message("err_misfile", root_.path() + "/repo/missing.deb") + "\n",
              missing.message());
    const error wrong = thrownError([&] { fetcher.getFile("a.deb", md5Of(kOld)); });
    EXPECT_NE(std::string::npos, wrong.message().find(md5Of(kOld))) << wrong.message();
    EXPECT_TRUE(mirror_.requests().empty());
}

TEST_F(FileFetcherTest, ACopyWithTheExpectedDigestIsUsedWithoutARequest) {
    writeFile(root_.file("vexon/a.deb"), kNew);
    FileFetcher fetcher = networkFetcher();
    const std::string path = target_ + "/a.deb";
    ASSERT_EQ(path, fetcher.getFile("a.deb", md5Of(kNew)));  // downloads
    EXPECT_EQ(kNew, readFile(path));
    EXPECT_EQ(1u, mirror_.requests().size());

    EXPECT_EQ(path, fetcher.getFile("a.deb", md5Of(kNew)));
    EXPECT_EQ(1u, mirror_.requests().size()) << "the digest hit asked nothing";
    EXPECT_EQ(path, fetcher.getFile("a.deb"));
    EXPECT_EQ(2u, mirror_.requests().size()) << "without a digest it downloads again";
    EXPECT_EQ(3u, fetcher.renderer()->files_progress()->value());
}

TEST_F(FileFetcherTest, AWrongDigestKeepsTheEarlierCopyAndLeavesNoTemporaryFile) {
    writeFile(root_.file("vexon/a.deb"), kNew);
    writeFile(target_ + "/a.deb", kOld);
    FileFetcher fetcher = networkFetcher();
    const std::string expected = md5Of("what the catalogue promised");
    const error e = thrownError([&] { fetcher.getFile("a.deb", expected); });
    EXPECT_EQ(format_message("err_mk5check", target_ + "/a.deb.tmp", expected, md5Of(kNew)) + "\n",
              e.message());
    EXPECT_EQ(kOld, readFile(target_ + "/a.deb"));
    EXPECT_EQ(std::vector<std::string>{"a.deb"}, filesBelow(target_));
}

TEST_F(FileFetcherTest, AFailedDownloadLeavesNoTemporaryFile) {
    FileFetcher fetcher = networkFetcher();
    try {
        fetcher.getFile("missing.deb");
        FAIL() << "no error";
    } catch (const http_error& e) {
        EXPECT_EQ(404, e.status());
    }
    EXPECT_TRUE(filesBelow(target_).empty());
}

TEST_F(FileFetcherTest, LocalNamesAndSubfolders) {
    writeFile(root_.file("vexon/pkg:1.0.deb"), kNew);
    writeFile(root_.file("vexon/repo/sub/dir/b.txt"), kOld);
    FileFetcher fetcher = networkFetcher();
    EXPECT_EQ(target_ + "/pkg_1.0.deb", fetcher.getFile("pkg:1.0.deb"));
    EXPECT_EQ(target_ + "/we_ird_na_me___.txt",
              fetcher.getFile("pkg:1.0.deb", "", "we:ird*na?me<>|.txt"));
    fetcher.setSubdirsOffset("repo");
    fetcher.setSubdirsOffset("");  // keeps the offset
    EXPECT_EQ("repo/", fetcher.getSubdirsOffset());
    EXPECT_EQ(target_ + "/repo/sub/dir/b.txt", fetcher.getFile("sub/dir/b.txt"));
    EXPECT_EQ(kOld, readFile(target_ + "/repo/sub/dir/b.txt"));

    FileFetcher copy(fetcher);
    EXPECT_EQ("repo/", copy.getSubdirsOffset());
    EXPECT_EQ(fetcher.getMirrors(), copy.getMirrors());
    EXPECT_NE(fetcher.renderer(), copy.renderer()) << "a copy shows its own downloads";
}

/// A child process that fetches one file and is killed with SIGKILL when
/// the object dies, if it has not ended by then.
class FetchingChild {
  public:
    FetchingChild(FileFetcher& fetcher, const std::string& file, const std::string& md5) {
        pid_ = ::fork();
        if (pid_ == 0) {
            try {
                fetcher.getFile(file, md5);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    ~FetchingChild() { kill(); }
    FetchingChild(const FetchingChild&) = delete;
    FetchingChild& operator=(const FetchingChild&) = delete;

    bool started() const { return pid_ > 0; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
};

// A run killed in the middle of a download (SIGKILL: no handler, no
// destructor runs) leaves nothing in the target folder; the next run
// downloads the file as if nothing had happened.
TEST_F(FileFetcherTest, ADownloadKilledHalfwayLeavesNothing) {
    const std::string body(64 * 1024, 'k');
    writeFile(root_.file("vexon/a.deb"), body);
    // 16 bytes every 20 ms: the body would take a minute and a half.
    mirror_.setFaults("/vexon/a.deb", {MirrorFault::drip(16, 20)});
    FileFetcher fetcher = networkFetcher();
    {
        FetchingChild child(fetcher, "a.deb", md5Of(body));
        ASSERT_TRUE(child.started());
        // The mirror logs a request before it answers: the child is in the
        // transfer once the request is there.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (mirror_.requestsFor("/vexon/a.deb").empty() &&
               std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(1u, mirror_.requestsFor("/vexon/a.deb").size());
        child.kill();
    }
    EXPECT_EQ(std::vector<std::string>{}, filesBelow(target_));

    mirror_.setFaults("/vexon/a.deb", {});
    EXPECT_EQ(target_ + "/a.deb", fetcher.getFile("a.deb", md5Of(body)));
    EXPECT_TRUE(readFile(target_ + "/a.deb") == body);
    EXPECT_EQ(std::vector<std::string>{"a.deb"}, filesBelow(target_));
}

// A run killed after its download got its temporary name, before it was put
// in place, leaves "<name>.tmp": the next request of that file replaces it
// with its own download, or removes it when the copy in place is the one
// asked for.
TEST_F(FileFetcherTest, ATemporaryFileOfAKilledRunGoesWithTheNextRequest) {
    writeFile(root_.file("vexon/a.deb"), kNew);
    const struct {
        const char* what;
        const char* in_place;  ///< the copy under the final name, if any
        std::size_t requests;
    } cases[] = {
        {"downloaded again", nullptr, 1},
        {"the copy in place is the one asked for", kNew.c_str(), 0},
    };
    for (const auto& c : cases) {
        boost::filesystem::remove_all(target_);
        ::mkdir(target_.c_str(), 0755);
        if (c.in_place) writeFile(target_ + "/a.deb", c.in_place);
        writeFile(target_ + "/a.deb.tmp", "half of a download");
        const std::size_t before = mirror_.requests().size();
        FileFetcher fetcher = networkFetcher();
        EXPECT_EQ(target_ + "/a.deb", fetcher.getFile("a.deb", md5Of(kNew))) << c.what;
        EXPECT_EQ(kNew, readFile(target_ + "/a.deb")) << c.what;
        EXPECT_EQ(std::vector<std::string>{"a.deb"}, filesBelow(target_)) << c.what;
        EXPECT_EQ(c.requests, mirror_.requests().size() - before) << c.what;
    }
    // What is neither a file nor a link was not left by a download: it stays.
    boost::filesystem::remove_all(target_);
    writeFile(target_ + "/a.deb.tmp/keep", kOld);
    FileFetcher fetcher = networkFetcher();
    const error e = thrownError([&] { fetcher.getFile("a.deb", md5Of(kNew)); });
    EXPECT_NE(std::string::npos, e.message().find(target_ + "/a.deb.tmp")) << e.message();
    EXPECT_EQ(std::vector<std::string>{"a.deb.tmp/keep"}, filesBelow(target_));
}

// The catalogue's size of a file bounds its download: a longer body, with or
// without an announced length, is refused at once (no retry) in the
// system's words, and nothing of it stays.
TEST_F(FileFetcherTest, TheCatalogueSizeBoundsTheDownload) {
    const std::string body(2000, 'b');
    writeFile(root_.file("vexon/a.deb"), body);
    const struct {
        const char* what;
        MirrorFault fault;
    } cases[] = {
        {"announced length", MirrorFault::none()},
        {"no length", MirrorFault::none().withoutLength()},
    };
    for (const auto& c : cases) {
        mirror_.setFaults("/vexon/a.deb", {c.fault});
        const std::size_t before = mirror_.requests().size();
        FileFetcher fetcher = networkFetcher();
        const error e = thrownError([&] { fetcher.getFile("a.deb", "", "", body.size() - 1); });
        EXPECT_NE(std::string::npos,
                  e.message().find("larger than the 1999 bytes the catalogue gives for it"))
            << c.what << ": " << e.message();
        EXPECT_EQ(1u, mirror_.requests().size() - before) << c.what;
        EXPECT_TRUE(filesBelow(target_).empty()) << c.what;

        EXPECT_EQ(target_ + "/a.deb", fetcher.getFile("a.deb", "", "", body.size())) << c.what;
        EXPECT_TRUE(readFile(target_ + "/a.deb") == body) << c.what;
        boost::filesystem::remove(target_ + "/a.deb");
    }
}

// Names from the source never lead outside the target folder: nothing is
// requested, nothing written outside.
TEST_F(FileFetcherTest, NamesThatLeadOutsideAreRefused) {
    const std::string outside = dir_.file("outside");
    ::mkdir(outside.c_str(), 0755);
    ASSERT_EQ(0, ::symlink(outside.c_str(), (target_ + "/link").c_str()));
    ASSERT_EQ(0, ::symlink((outside + "/victim").c_str(), (target_ + "/taken.deb").c_str()));
    ASSERT_EQ(0, ::symlink((outside + "/victim").c_str(), (target_ + "/temp.deb.tmp").c_str()));
    // Points outside, to a folder that is not there (yet).
    ASSERT_EQ(0, ::symlink((outside + "/later").c_str(), (target_ + "/dang").c_str()));
    for (const char* name : {"x", "link/x", "taken.deb", "temp.deb", "ok.deb", "dang/x"})
        writeFile(root_.file(std::string("vexon/") + name), kNew);
    const struct {
        const char* what;
        std::string file;
        std::string local_name;
        std::string offset;
    } cases[] = {
        {"parent folder", "../x", "", ""},
        {"parent deeper", "a/../../x", "", ""},
        {"absolute", "/etc/x", "", ""},
        {"absolute local name", "ok.deb", outside + "/x", ""},
        {"parent in the local name", "ok.deb", "../x", ""},
        {"parent in the offset", "x", "", "../"},
        {"control character", "a\nb", "", ""},
        {"NUL", std::string("ok.deb\0/../../x", 15), "", ""},
        {"link inside pointing out", "link/x", "", ""},
        {"file linked out", "taken.deb", "", ""},
        {"temporary file linked out", "temp.deb", "", ""},
        {"through a dangling link pointing out", "dang/x", "", ""},
    };
    for (const auto& c : cases) {
        FileFetcher fetcher = networkFetcher();
        const error e = thrownError([&] {
            fetcher.setSubdirsOffset(c.offset);
            fetcher.getFile(c.file, "", c.local_name);
        });
        EXPECT_EQ(1, e.e_class) << c.what << ": " << e.message();
        EXPECT_NE(std::string::npos, e.message().find(target_)) << c.what << ": " << e.message();
        EXPECT_TRUE(filesBelow(outside).empty()) << c.what;
        EXPECT_TRUE(mirror_.requests().empty()) << c.what;
    }
    EXPECT_FALSE(boost::filesystem::exists(dir_.file("x")));
}

}  // namespace
