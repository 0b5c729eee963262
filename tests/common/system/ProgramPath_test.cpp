#include "common/system/ProgramPath.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstdlib>
#include <string>

#include "tests/support/TempDir.h"

namespace {

/// PATH (and the working directory) as a case sets them, restored after it.
class PathGuard {
  public:
    PathGuard() : had_(std::getenv("PATH") != nullptr), old_(had_ ? std::getenv("PATH") : "") {
        char* cwd = ::getcwd(nullptr, 0);
        cwd_ = cwd ? cwd : "/";
        std::free(cwd);
    }
    ~PathGuard() {
        if (had_)
            ::setenv("PATH", old_.c_str(), 1);
        else
            ::unsetenv("PATH");
        if (::chdir(cwd_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << cwd_;
    }
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

  private:
    bool had_;
    std::string old_;
    std::string cwd_;
};

/// Folders a, b, c and d below a root folder: "prog" is an executable in b
/// and d, a file without execute bits in a, a folder in c; "tool" is an
/// executable in the root folder itself, the working directory of the cases.
class ProgramPathTest : public ::testing::Test {
  protected:
    ProgramPathTest() {
        for (const char* folder : {"a", "b", "c", "d"})
            boost::filesystem::create_directories(root.file(folder));
        executable("b/prog");
        executable("d/prog");
        root.write("a/prog", "#!/bin/sh\n");
        ::chmod(root.file("a/prog").c_str(), 0644);
        boost::filesystem::create_directories(root.file("c/prog"));
        executable("tool");
        if (::chdir(root.path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << root.path();
    }
    void executable(const std::string& name) const {
        root.write(name, "#!/bin/sh\n");
        ::chmod(root.file(name).c_str(), 0755);
    }
    std::string folder(const char* name) const { return root.file(name); }

    TempDir root{"deckwright-path"};
    PathGuard guard;
};

TEST_F(ProgramPathTest, TheFirstExecutableOnPathIsFound) {
    const std::string a = folder("a"), b = folder("b"), c = folder("c"), d = folder("d");
    const struct {
        std::string path;
        std::string name;
        std::string found;
    } cases[] = {
        {b + ":" + d, "prog", b + "/prog"},
        {d + "/:" + b, "prog", d + "/prog"},
        {a + ":" + c + ":" + d, "prog", d + "/prog"},  // not executable, a folder: passed over
        {a + ":" + c, "prog", ""},
        {b, "missing", ""},
        {b, "", ""},
        {root.path(), "b/prog", ""},      // a path, not a command name
        {b + "::.:" + d, "tool", ""},     // the working directory is never searched
        {"b:" + d, "prog", d + "/prog"},  // nor a folder named relative to it
    };
    for (const auto& c : cases) {
        ::setenv("PATH", c.path.c_str(), 1);
        EXPECT_EQ(c.found, find_program(c.name)) << "PATH=" << c.path << " name=" << c.name;
    }
}

TEST_F(ProgramPathTest, BelowARootTheProgramIsNamedAsTheRootSeesIt) {
    boost::filesystem::create_directories(root.file("usr/bin"));
    executable("usr/bin/prog");
    ::setenv("PATH", "/a:/usr/bin", 1);
    EXPECT_EQ("/usr/bin/prog", find_program("prog", root.path()));
    ::setenv("PATH", "/a:/c", 1);
    EXPECT_EQ("", find_program("prog", root.path()));
    // Without PATH the shell's default folders are searched.
    ::unsetenv("PATH");
    EXPECT_EQ("/usr/bin/prog", find_program("prog", root.path()));
    ::setenv("PATH", "", 1);
    EXPECT_EQ("/usr/bin/prog", find_program("prog", root.path()));
}

}  // namespace
