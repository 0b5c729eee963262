/*
 * Checks how a FileFetcher turns a name from a source into a path, both for a local folder and for
 * an HTTP mirror. The tests put source files below root_, which the mirror serves, ask a fetcher
 * for a name, and then look at the returned path or the error, at the requests the mirror counted
 * and at the files left in target_. The digest tests depend on the order of a download: it goes to
 * a name ending in .tmp and takes the final name only once its digest fits.
 */
#include "installer/sources/FileFetcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <string>
#include <vector>

#include "common/base/FormatMessage.h"
#include "common/base/error.h"
#include "common/text/Md5.h"
#include "installer/sources/http_error.h"
#include "tests/installer/sources/DownloadTestSupport.h"
#include "tests/support/ThrownError.h"

namespace {

const std::string kOld = "the copy of an earlier run\n";
const std::string kNew = "the file as the mirror has it now\n";

/// The MD5 of a text, as the catalogue writes it.
std::string md5Of(const std::string& text) {
    // The digest is taken from a file, so the text has to be written to one first.
    TempDir dir;
    return get_file_md5(dir.write("x", text));
}

/// Every file below dir, relative to it, sorted.
std::vector<std::string> filesBelow(const std::string& dir) {
    // The folder must be given without a trailing slash, since the cut removes its length plus one
    // character. symlink_status does not follow links, so a link counts as a file here even when
    // it points to a folder.
    std::vector<std::string> found;
    for (boost::filesystem::recursive_directory_iterator it(dir), end; it != end; ++it)
        if (!boost::filesystem::is_directory(it->symlink_status()))
            found.push_back(it->path().string().substr(dir.size() + 1));
    // Directory iteration has no fixed order; sorting makes the list comparable with a literal
    // one.
    std::sort(found.begin(), found.end());
    return found;
}

class FileFetcherTest : public DownloadTest {
  protected:
    // The folder has to exist before a test lists it, because the directory iterator throws on a
    // missing path.
    FileFetcherTest() { ::mkdir(target_.c_str(), 0755); }

    /// A fetcher of the mirror's folder /vexon/ into target_.
    FileFetcher networkFetcher() const {
        return FileFetcher(mirror_.httpUrl("/vexon/products.inf3"), target_);
    }

    const std::string target_ = dir_.file("target");
};

TEST_F(FileFetcherTest, ALocalSourceGivesItsOwnFileAndCopiesNothing) {
    writeFile(root_.file("repo/a.deb"), kNew);
    FileFetcher fetcher(root_.path() + "/", target_);
    fetcher.setSubdirsOffset("repo");
    // The third argument, a local name, has no effect for a local source: the path returned is
    // that of the source file itself.
    EXPECT_EQ(root_.path() + "/repo/a.deb", fetcher.getFile("a.deb", "", "ignored.deb"));
    EXPECT_EQ(root_.path() + "/repo/a.deb", fetcher.fetch("a.deb", md5Of(kNew)));
    EXPECT_TRUE(filesBelow(target_).empty());

    const error missing = thrownError([&] { fetcher.getFile("missing.deb"); });
    EXPECT_EQ(format_message("err_misfile", root_.path() + "/repo/missing.deb") + "\n",
              missing.message());
    // The digest is checked for a local source too, although nothing is copied: a.deb holds kNew,
    // so asking for the digest of kOld must fail and name the expected value.
    const error wrong = thrownError([&] { fetcher.getFile("a.deb", md5Of(kOld)); });
    EXPECT_NE(std::string::npos, wrong.message().find(md5Of(kOld))) << wrong.message();
    EXPECT_TRUE(mirror_.requests().empty());
}

TEST_F(FileFetcherTest, ACopyWithTheExpectedDigestIsUsedWithoutARequest) {
    writeFile(root_.file("vexon/a.deb"), kNew);
    FileFetcher fetcher = networkFetcher();
    const std::string path = target_ + "/a.deb";
    // target_ is still empty, so this call has to make the one request that the later counts build
    // on.
    ASSERT_EQ(path, fetcher.getFile("a.deb", md5Of(kNew)));  // downloads
    EXPECT_EQ(kNew, readFile(path));
    EXPECT_EQ(1u, mirror_.requests().size());

    EXPECT_EQ(path, fetcher.getFile("a.deb", md5Of(kNew)));
    EXPECT_EQ(1u, mirror_.requests().size()) << "the digest hit asked nothing";
    EXPECT_EQ(path, fetcher.getFile("a.deb"));
    EXPECT_EQ(2u, mirror_.requests().size()) << "without a digest it downloads again";
    // All three getFile calls count as progress, including the digest hit that made no request:
    // two downloads and one hit give 3.
    EXPECT_EQ(3u, fetcher.renderer()->files_progress()->value());
}

TEST_F(FileFetcherTest, AWrongDigestKeepsTheEarlierCopyAndLeavesNoTemporaryFile) {
    writeFile(root_.file("vexon/a.deb"), kNew);
    writeFile(target_ + "/a.deb", kOld);
    FileFetcher fetcher = networkFetcher();
    // This digest fits neither the copy in place nor the mirror's file, so the fetcher has to
    // download and then reject what it got.
    const std::string expected = md5Of("what the catalogue promised");
    const error e = thrownError([&] { fetcher.getFile("a.deb", expected); });
    EXPECT_EQ(format_message("err_mk5check", target_ + "/a.deb.tmp", expected, md5Of(kNew)) + "\n",
              e.message());
    // The old copy survives because the check runs on a.deb.tmp, the name in the error, before
    // anything replaces a.deb.
    EXPECT_EQ(kOld, readFile(target_ + "/a.deb"));
    EXPECT_EQ(std::vector<std::string>{"a.deb"}, filesBelow(target_));
}

TEST_F(FileFetcherTest, AFailedDownloadLeavesNoTemporaryFile) {
    FileFetcher fetcher = networkFetcher();
    // Caught by its own type so that the status can be read; any other exception fails the test.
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
    // Only the local name changes: the request still uses the colon, as the mirror's file has it.
    EXPECT_EQ(target_ + "/pkg_1.0.deb", fetcher.getFile("pkg:1.0.deb"));
    // Each of the six special characters becomes its own underscore, so the run "<>|" gives three.
    EXPECT_EQ(target_ + "/we_ird_na_me___.txt",
              fetcher.getFile("pkg:1.0.deb", "", "we:ird*na?me<>|.txt"));
    fetcher.setSubdirsOffset("repo");
    fetcher.setSubdirsOffset("");  // keeps the offset
    EXPECT_EQ("repo/", fetcher.getSubdirsOffset());
    // The offset is part of both the source path and the local path, and the missing subfolders
    // are created below target_.
    EXPECT_EQ(target_ + "/repo/sub/dir/b.txt", fetcher.getFile("sub/dir/b.txt"));
    EXPECT_EQ(kOld, readFile(target_ + "/repo/sub/dir/b.txt"));

    FileFetcher copy(fetcher);
    EXPECT_EQ("repo/", copy.getSubdirsOffset());
    EXPECT_EQ(fetcher.getMirrors(), copy.getMirrors());
    EXPECT_NE(fetcher.renderer(), copy.renderer()) << "a copy shows its own downloads";
}

// Names from the source never lead outside the target folder: nothing is
// requested, nothing written outside.
TEST_F(FileFetcherTest, NamesThatLeadOutsideAreRefused) {
    const std::string outside = dir_.file("outside");
    ::mkdir(outside.c_str(), 0755);
    ASSERT_EQ(0, ::symlink(outside.c_str(), (target_ + "/link").c_str()));
    // The victim file does not exist, so a write that followed this link would create it, and the
    // listing of the outside folder would show it.
    ASSERT_EQ(0, ::symlink((outside + "/victim").c_str(), (target_ + "/taken.deb").c_str()));
    ASSERT_EQ(0, ::symlink((outside + "/victim").c_str(), (target_ + "/temp.deb.tmp").c_str()));
    // Points outside, to a folder that is not there (yet).
    ASSERT_EQ(0, ::symlink((outside + "/later").c_str(), (target_ + "/dang").c_str()));
    // The mirror really has these names, so a name that slipped through would show up as a request
    // and a written file, not as a harmless 404.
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
        // A fresh fetcher for each case, because an empty offset keeps the earlier one and "../"
        // would otherwise carry over to the cases after it.
        FileFetcher fetcher = networkFetcher();
        const error e = thrownError([&] {
            // Both calls stand inside the lambda, since a bad offset may be refused by either of
            // them.
            fetcher.setSubdirsOffset(c.offset);
            fetcher.getFile(c.file, "", c.local_name);
        });
        EXPECT_EQ(1, e.e_class) << c.what << ": " << e.message();
        EXPECT_NE(std::string::npos, e.message().find(target_)) << c.what << ": " << e.message();
        EXPECT_TRUE(filesBelow(outside).empty()) << c.what;
        EXPECT_TRUE(mirror_.requests().empty()) << c.what;
    }
    // With target_ directly below dir_, the names "../x" and "a/../../x" would both end up at this
    // path.
    EXPECT_FALSE(boost::filesystem::exists(dir_.file("x")));
}

}  // namespace
