#include "common/system/fileops.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <boost/format.hpp>
#include <csignal>
#include <cstring>

#include "common/base/FormatMessage.h"
#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace bfs = boost::filesystem;

namespace {

template <class... Args>
std::string filled(const char* key, const Args&... args) {
    return format_message(key, args...) + "\n";
}

mode_t modeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// A directory with a file, a sub-directory and links to both and to nothing.
class FileopsTest : public ::testing::Test {
  protected:
    FileopsTest() {
        file = dir.write("file", "content");
        sub = dir.file("sub");
        bfs::create_directory(sub);
        bfs::create_symlink(file, dir.file("file-link"));
        bfs::create_symlink(sub, dir.file("sub-link"));
        bfs::create_symlink(dir.file("nothing"), dir.file("dangling"));
    }
    TempDir dir;
    std::string file, sub;
};

TEST_F(FileopsTest, TypeQuestions) {
    struct {
        std::string path;
        bool exists, is_file, is_directory;
    } cases[] = {
        {file, true, true, false},
        {sub, true, false, true},
        {dir.file("file-link"), true, true, false},
        {dir.file("sub-link"), true, false, true},
        {dir.file("dangling"), false, false, false},
        {dir.file("missing"), false, false, false},
        {file + "/below", false, false, false},
        {"/dev/null", true, true, false},
        {"http://" + file, false, false, false},
        {"ftp://" + sub, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.exists, fileops::exists(c.path)) << c.path;
        EXPECT_EQ(c.is_file, fileops::is_file(c.path)) << c.path;
        EXPECT_EQ(c.is_directory, fileops::is_directory(c.path)) << c.path;
    }
}

TEST_F(FileopsTest, RemoveFilesLinksAndEmptyDirectories) {
    fileops::remove(dir.file("missing"));
    for (const std::string& path : {file, dir.file("dangling"), dir.file("sub-link")}) {
        fileops::remove(path);
        EXPECT_FALSE(bfs::exists(bfs::symlink_status(path))) << path;
    }
    EXPECT_TRUE(bfs::is_directory(sub));  // the link went, not its target

    dir.write("sub/inner", "x");
    error e = thrownError([&] { fileops::remove(sub); });
    expectCodes(e, 4, 1, 1, 2, "non-empty directory");
    EXPECT_EQ(filled("err_rmfile2", sub, std::strerror(ENOTEMPTY)), e.message());
    fileops::remove(dir.file("sub/inner"));
    fileops::remove(sub);
    EXPECT_FALSE(bfs::exists(sub));
}

TEST_F(FileopsTest, RenameReplacesTheTarget) {
    const std::string target = dir.write("target", "old");
    fileops::rename(file, target);
    EXPECT_EQ("content", readFile(target));
    EXPECT_FALSE(bfs::exists(file));
    EXPECT_THROW(fileops::rename(dir.file("missing"), target), bfs::filesystem_error);
}

TEST_F(FileopsTest, CopyReplacesTheTargetWithTheSourcesPermissions) {
    ::chmod(file.c_str(), 0640);
    const std::string target = dir.write("target", "an older and longer content");
    fileops::copy_file(file, target);
    EXPECT_EQ("content", readFile(target));
    EXPECT_EQ(0640u, modeOf(target));

    const std::string fresh = dir.file("sub/fresh");
    ::chmod(file.c_str(), 0666);
    fileops::copy_file(dir.file("file-link"), fresh);
    EXPECT_EQ("content", readFile(fresh));
    EXPECT_EQ(0644u, modeOf(fresh));  // no group or other write

    const std::string empty = dir.write("empty", "");
    fileops::copy_file(empty, target);
    EXPECT_EQ("", readFile(target));
}

TEST_F(FileopsTest, CopyRefusals) {
    const std::string missing = dir.file("missing"), target = dir.write("target", "kept");
    struct {
        std::string from, to, expected;
    } cases[] = {
        {missing, target, filled("err_copy1", missing)},
        {dir.file("dangling"), target, filled("err_copy1", dir.file("dangling"))},
        {sub, target, filled("err_copy2", sub, target)},
        {file, sub, filled("err_copy3", file, sub)},
    };
    for (const auto& c : cases) {
        error e = thrownError([&] { fileops::copy_file(c.from, c.to); });
        EXPECT_EQ(c.expected, e.message()) << c.from << " -> " << c.to;
        expectCodes(e, 4, 1, 1, 2, c.from);
    }
    EXPECT_EQ("kept", readFile(target));
}

TEST_F(FileopsTest, CopyRefusesAFifoOrADeviceAtOnce) {
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const std::string target = dir.write("target", "kept");
    for (const std::string& from : {fifo, std::string("/dev/null")}) {
        const std::string expected = filled("err_fileread1", from, "not a regular file");
        // In a child whose alarm ends a copy that waits for a writer of the
        // FIFO, instead of the whole test run.
        const int status = intFromChild([&] {
            ::alarm(20);
            try {
                fileops::copy_file(from, target);
            } catch (const error& e) {
                return e.message() == expected && e.e_class == 4 ? 0 : 3;
            }
            return 1;
        });
        EXPECT_EQ(0, status) << from << ": 1 copied, 3 another error, -1 waited for a writer";
    }
    EXPECT_EQ("kept", readFile(target));
}

// Files in dir whose names begin with prefix.
std::vector<std::string> namesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : bfs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    return names;
}

TEST_F(FileopsTest, CopyThatCannotBeWrittenLeavesTheTargetAlone) {
    std::string big(1 << 20, 'x');
    const std::string source = dir.write("big", big);
    const std::string target = dir.write("target", "old target");
    // A file size limit makes the writes of the copy fail part way through.
    const std::string expected = filled("err_filewrite2", target, std::strerror(EFBIG));
    const int status = intFromChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        try {
            fileops::copy_file(source, target);
        } catch (const error& e) {
            return e.message() == expected && e.e_class == 4 ? 0 : 3;
        }
        return 1;  // no error at all
    });
    EXPECT_EQ(0, status) << "1: no error, 3: wrong error";
    EXPECT_EQ("old target", readFile(target));
    EXPECT_EQ(std::vector<std::string>{"target"}, namesStartingWith(dir.path(), "target"));
}

TEST_F(FileopsTest, CreateNestedDirectories) {
    const std::string deep = dir.file("a/b/c");
    EXPECT_TRUE(fileops::create_directory(deep));
    EXPECT_TRUE(bfs::is_directory(dir.file("a/b")));
    EXPECT_TRUE(bfs::is_directory(deep));
    EXPECT_EQ(0755u, modeOf(deep) & ~022u);
    EXPECT_FALSE(fileops::create_directory(deep));
    EXPECT_FALSE(fileops::create_directory(sub));
    EXPECT_TRUE(fileops::create_directory(dir.file("a//d/e/")));
    EXPECT_TRUE(bfs::is_directory(dir.file("a/d/e")));
}

TEST_F(FileopsTest, PlainFileInTheWayIsNamed) {
    TempDir logs;
    Log::open(logs.file("log"), true);
    const std::string wanted = file + "/b/c";
    error e = thrownError([&] { fileops::create_directory(wanted); });
    EXPECT_EQ(filled("err_mkdir", wanted, file + ": " + std::strerror(ENOTDIR)), e.message());
    expectCodes(e, 4, 1, 1, 2, wanted);
    EXPECT_NE(std::string::npos,
              readFile(logs.file("log"))
                  .find("Can't create directory " + wanted + ": error in create " + file + ": "));
    EXPECT_FALSE(bfs::exists(file + "/b"));

    // The path itself is a plain file: not a directory that "already exists".
    e = thrownError([&] { fileops::create_directory(file); });
    EXPECT_EQ(filled("err_mkdir", file, std::strerror(ENOTDIR)), e.message());
}

TEST_F(FileopsTest, CreateEmptyFile) {
    const std::string marker = dir.file("marker");
    fileops::create_empty_file(marker);
    EXPECT_EQ("", readFile(marker));
    EXPECT_EQ(0600u, modeOf(marker));
    fileops::create_empty_file(file);
    EXPECT_EQ("", readFile(file));

    const std::string impossible = dir.file("missing/marker");
    error e = thrownError([&] { fileops::create_empty_file(impossible); });
    EXPECT_EQ(filled("err_filewrite1", impossible, std::strerror(ENOENT)), e.message());
    expectCodes(e, 4, 2, 1, 2, impossible);
}

TEST(FileopsPathTest, DirnameAndBasename) {
    struct {
        const char *path, *dir, *base;
    } cases[] = {
        {"a/b/c", "a/b", "c"}, {"a/b/", "a/b", ""}, {"file", "", "file"},
        {"dir/", "dir", ""},   {"/x", "", "x"},     {"/", "", ""},
        {"//x", "/", "x"},     {"", "", ""},        {"/a/b", "/a", "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.dir, fileops::dirname(c.path)) << c.path;
        EXPECT_EQ(c.dir, fileops::parent_dir(c.path)) << c.path;
        EXPECT_EQ(c.base, fileops::basename(c.path)) << c.path;
        EXPECT_EQ(c.base, fileops::file_name(c.path)) << c.path;
    }
    EXPECT_EQ("/a b", fileops::native_path("/a b"));
}

TEST(FileopsPathTest, TrailingSeparators) {
    const std::pair<const char*, const char*> strip[] = {
        {"a///", "a"}, {"a", "a"}, {"/", ""}, {"", ""}, {"a/b/", "a/b"}};
    for (const auto& c : strip) {
        std::string path = c.first;
        fileops::strip_trailing_separators(path, '/');
        EXPECT_EQ(c.second, path) << c.first;
    }
    const std::pair<const char*, const char*> add[] = {{"", "/"}, {"a", "a/"}, {"a/", "a/"}};
    for (const auto& c : add) {
        std::string path = c.first;
        fileops::add_trailing_separator(path, '/');
        EXPECT_EQ(c.second, path) << c.first;
    }
}

TEST(HomeDirTest, FromTheUserDatabaseOnceThenKept) {
    // Each case in a child: the answer is kept for the life of the process.
    const int root = intFromChild([] {
        struct passwd* entry = ::getpwuid(0);
        return entry && get_home_dir() == entry->pw_dir ? 0 : 1;
    });
    EXPECT_EQ(0, root);

    const int stranger = intFromChild([] {
        if (::seteuid(54321) != 0) return 2;  // no entry in the user database
        const std::string first = get_home_dir();
        if (::seteuid(0) != 0) return 3;
        const std::string expected = bfs::exists("/root") ? "/root" : "/";
        return first == expected && get_home_dir() == first ? 0 : 1;
    });
    EXPECT_EQ(0, stranger);
}

}  // namespace
