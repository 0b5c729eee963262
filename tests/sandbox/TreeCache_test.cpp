// The tree cache keys an entry by the contents of its sources: the same tree
// in another folder finds the entry made before, and any change to a name or
// to a byte of a file (also past the first block that is read) makes it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/sandbox/TreeCache.h"

namespace {

namespace stdfs = std::filesystem;

void writeFile(const std::string& path, const std::string& text) {
    stdfs::create_directories(stdfs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entries of one name replace each other, so the cache keeps one of
// this test's; each run's trees hold a file no other run's do.
class TreeCacheTest : public ::testing::Test {
  protected:
    /// The cached tree of `sources` copied to a new target: whether the
    /// maker ran for it, and what the copy holds.
    bool made(const std::vector<std::string>& sources) {
        bool ran = false;
        const std::string target = work_.file("copy-" + std::to_string(++copies_));
        sandbox::makeCachedTree(
            "tree-cache-test", sources,
            [&](const std::string& folder) {
                ran = true;
                writeFile(folder + "/made", "made " + std::to_string(copies_));
            },
            target);
        EXPECT_FALSE(readFile(target + "/made").empty());
        return ran;
    }

    TempDir work_{"deckwright-tree-cache"};
    int copies_ = 0;
};

TEST_F(TreeCacheTest, TheSameContentsAnywhereReuseTheEntryAndAnyChangeMakesItAgain) {
    // Past the first block of 64 KiB, so that a change there is read too.
    const std::string big(64 * 1024 + 2, 'x');
    const std::string a = work_.file("a");
    writeFile(a + "/big", big);
    writeFile(a + "/sub/ab", "c");
    writeFile(a + "/run", work_.file(""));
    ASSERT_TRUE(made({a}));
    EXPECT_FALSE(made({a})) << "the same tree";

    const std::string b = work_.file("b");
    stdfs::copy(a, b, stdfs::copy_options::recursive);
    EXPECT_FALSE(made({b})) << "a copy of the tree in another folder";

    struct Change {
        const char* what;
        const char* file;
        std::string text;
    };
    const std::vector<Change> changes = {
        {"the last byte of a file past its first block", "big", big.substr(1) + "y"},
        {"a file one byte longer", "big", big + "x"},
        {"a file cut by a byte", "big", big.substr(1)},
    };
    for (const Change& change : changes) {
        const std::string changed = work_.file(std::string("c") + std::to_string(copies_));
        stdfs::copy(a, changed, stdfs::copy_options::recursive);
        writeFile(changed + "/" + change.file, change.text);
        EXPECT_TRUE(made({changed})) << change.what;
    }

    // The same bytes split another way between a name and a file.
    const std::string split = work_.file("split");
    writeFile(split + "/big", big);
    writeFile(split + "/sub/a", "bc");
    writeFile(split + "/run", work_.file(""));
    EXPECT_TRUE(made({split})) << "a name and a file's text split another way";
}

}  // namespace
