// Package description records through Package::createFromCache.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "common/base/Messages.h"
#include "common/base/error.h"
#include "common/packages/DebPackage.h"
#include "common/packages/DebVersion.h"
#include "common/packages/DependencyFile.h"
#include "common/packages/DependencyLogical.h"
#include "common/packages/Package.h"
#include "common/packages/RPMPackage.h"
#include "tests/support/MemoryFile.h"
#include "tests/support/TempDir.h"

namespace {

// Digest texts are told apart by their length: 32 hex digits here, 64 in the constant below. A
// regular file's digest of another length is refused, as the "xyz" case further down shows.
const std::string kMd5 = "0123456789abcdef0123456789abcdef";
const std::string kSha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// Reads the first record of a text. The stream closes on return, so the package handed back must
// stand on its own. The count starts at zero, so afterwards it holds the lines of this record
// alone.
std::unique_ptr<Package> readOne(const std::string& text, int* lines) {
    MemoryFile file(text);
    *lines = 0;
    return Package::createFromCache(file.get(), lines);
}

/// Captures what is logged at warning level and above while it exists.
class LoggedText {
  public:
    // The old level is saved before it is overwritten, since the level is shared by the whole
    // process. GoogleTest allows one capture of standard error at a time, so two of these objects
    // must not overlap.
    LoggedText() : saved_(Log::console_level) {
        Log::console_level = Log::WARNING;
        testing::internal::CaptureStderr();
    }
    // Ends the capture if nobody took the text, because a capture left open would make the next
    // one fail. Then the old level comes back, also when a test leaves early through ASSERT.
    ~LoggedText() {
        if (!taken_) testing::internal::GetCapturedStderr();
        Log::console_level = saved_;
    }
    // A copy would end the same capture a second time in its destructor.
    LoggedText(const LoggedText&) = delete;
    LoggedText& operator=(const LoggedText&) = delete;
    // Ends the capture and returns its text. Call it at most once; what is logged afterwards goes
    // to the real standard error again.
    std::string take() {
        taken_ = true;
        return testing::internal::GetCapturedStderr();
    }

  private:
    int saved_;
    bool taken_ = false;
};

// One input text and what the package read from it must report. The flag `debian` settles both the
// package class and the version class.
struct RecordCase {
    std::string text;
    int lines;  ///< lines the reader counts
    const char* name;
    const char* version;
    const char* arch;
    const char* file;
    bool debian;
};

TEST(PackageRecordTest, ReadsRecordsIntoPackages) {
    // Missing tags get defaults: "V:1.0" alone gives the name "nameless", the architecture "all"
    // and the file name "dummy_filename_nameless-1.0.rpm". E, V and L join as E:V-L, so 2, 1.0 and
    // 3 give "2:1.0-3", while an empty or "(none)" epoch is left out. An empty "N:" does not count
    // as an occurrence, so "N:b" after it is accepted. Comment lines count as lines, and so does a
    // last "X:" without a newline.
    const RecordCase cases[] = {
        {"V:1.0\nX:\n", 2, "nameless", "1.0", "all", "dummy_filename_nameless-1.0.rpm", false},
        {"N:bash\nE:(none)\nV:5.1\nL:6\nA:x86_64\nX:\n", 6, "bash", "5.1-6", "x86_64",
         "dummy_filename_bash-5.1-6.rpm", false},
        {"N:a\nE:\nV:1\nX:", 4, "a", "1", "all", "dummy_filename_a-1.rpm", false},
        {"E:2\nV:1.0\nL:3\nX:\n", 4, "nameless", "2:1.0-3", "all",
         "dummy_filename_nameless-2:1.0-3.rpm", false},
        {"  # a comment\nN:a\nV:1\n#x\nX: ignored\n", 5, "a", "1", "all", "dummy_filename_a-1.rpm",
         false},
        {"N:\nN:b\nV:1\nX:\n", 4, "b", "1", "all", "dummy_filename_b-1.rpm", false},
        {"F:foo_installed.deb\nN:foo\nV:1:1.0~rc1-2\nA:amd64\nX:\n", 5, "foo", "1:1.0~rc1-2",
         "amd64", "foo_installed.deb", true},
        {"\tN: \t spaced  \nV:\t2\nX:\n", 3, "spaced", "2", "all", "dummy_filename_spaced-2.rpm",
         false},
        {"N:a\nV:1\nr:x\nc:x\no:x\nx:x\nX:\n", 7, "a", "1", "all", "dummy_filename_a-1.rpm", false},
    };
    for (const RecordCase& c : cases) {
        int lines = 0;
        // Keeps the reader's warnings out of the test output. The text is not looked at here, so
        // the destructor drops it.
        LoggedText logged;
        const auto package = readOne(c.text, &lines);
        EXPECT_EQ(c.lines, lines) << c.text;
        EXPECT_STREQ(c.name, package->getName()) << c.text;
        EXPECT_EQ(c.version, package->getVersion().toString()) << c.text;
        EXPECT_STREQ(c.arch, package->getArch()) << c.text;
        EXPECT_EQ(c.file, package->getFileName()) << c.text;
        // The class follows the ending of the file name: "foo_installed.deb" gives a Debian
        // package with a Debian version. The default name ends in ".rpm", so records without F
        // become RPM packages.
        EXPECT_EQ(c.debian, dynamic_cast<DebPackage*>(package.get()) != nullptr) << c.text;
        EXPECT_EQ(c.debian, dynamic_cast<const DebVersion*>(&package->getVersion()) != nullptr)
            << c.text;
        EXPECT_EQ(!c.debian, dynamic_cast<RPMPackage*>(package.get()) != nullptr) << c.text;
        // A record does not set the type, so it stays at its neutral value.
        EXPECT_EQ(Package::NO_TYPE, package->getType()) << c.text;
    }
}

TEST(PackageRecordTest, FileFactsAndDependencies) {
    int lines = 0;
    // Upper and lower case are different tags: S is passed over, while s gives the size. Of the
    // three R lines one survives, as the rpmlib entry and the empty one are dropped.
    const auto p = readOne("N:a\nV:1\nf:1700000000\nB:1600000000\nS:anything\ns:100\nM:" + kMd5 +
                               "\nR:rpmlib(X) <= 1\nR:\nR:b >= 1\nP:a = 1\nC:c\nO:d < 1\nX:\n",
                           &lines);
    EXPECT_EQ(1700000000, p->getFileTime());
    EXPECT_EQ(1600000000u, p->getBuildTime());
    EXPECT_EQ(100, p->getSize());
    EXPECT_EQ(kMd5, p->getMD5().toText());
    ASSERT_EQ(1u, p->getRequires().size());
    EXPECT_EQ("b >= 1", p->getRequire(0)->toString());
    ASSERT_EQ(1u, p->getProvides().size());
    EXPECT_EQ("a = 1", p->getProvide(0)->toString());
    // The owner is the address of the package object itself, so it has to be the same object that
    // the caller receives.
    EXPECT_EQ(p.get(), p->getProvide(0)->owner);
    EXPECT_EQ("c", p->getConflict(0)->toString());
    EXPECT_EQ("d < 1", p->getObsolete(0)->toString());
}

TEST(PackageRecordTest, ProvidesLookAheadForModeAndDigest) {
    // The m and 5 lines after a P line belong to that path and may come in either order. A path
    // followed by them becomes a file dependency, while "/usr/bin/plain", followed directly by R,
    // does not. The text after 5 is a digest for a regular file, a target for the link and empty
    // for the directory.
    const std::string record =
        "N:a\nV:1\n"
        "P:/usr/bin/foo\nm:33188\n5:" +
        kMd5 +
        "\n"
        "P:/usr/bin/big\n5:" +
        kSha256 +
        "\nm:33261\n"
        "P:/usr/lib/link\nm:41471\n5:libx.so.1\n"
        "P:/usr/share/doc\nm:16877\n5:\n"
        "P:/usr/bin/twice\nm:33188\n5:" +
        kSha256 + "\n5:" + kMd5 +
        "\n"
        "P:/usr/bin/plain\nR:x\n"
        "P:/usr/bin/indented\n m:33188\n"
        "X:\n";
    int lines = 0;
    LoggedText logged;
    const auto p = readOne(record, &lines);
    // The blank before "m:33188" keeps the line from being attached to the path above it. It is
    // then read as an ordinary line, where m is unknown, so it is logged and skipped instead of
    // refused.
    EXPECT_NE(std::string::npos,
              logged.take().find("Warning: unknow tag in cache, whole line is: m:33188'"));
    // Lines read ahead must be counted exactly once, also when they turn out not to belong to the
    // path and are handled again as ordinary lines.
    EXPECT_EQ(int(std::count(record.begin(), record.end(), '\n')), lines);

    const struct {
        const char* path;
        bool file;
        std::string digest;
        bool regular;
    } expected[] = {
        {"/usr/bin/foo", true, kMd5, true},          {"/usr/bin/big", true, kSha256, true},
        {"/usr/lib/link", true, "libx.so.1", false}, {"/usr/share/doc", true, "", false},
        {"/usr/bin/twice", true, kMd5, true},  // a later line replaces an earlier one
        {"/usr/bin/plain", false, "", false},        {"/usr/bin/indented", false, "", false},
    };
    // Stops here on a wrong count, since the loop below uses the returned pointers without
    // checking them.
    ASSERT_EQ(7u, p->getProvides().size());
    for (std::size_t i = 0; i < 7; ++i) {
        const Dependency::ptr provide = p->getProvide(unsigned(i));
        EXPECT_EQ(expected[i].path, provide->getName());
        const DependencyFile* file = dynamic_cast<const DependencyFile*>(provide.get());
        EXPECT_EQ(expected[i].file, file != nullptr) << expected[i].path;
        // Paths without a mode line are no file dependencies, so there is no digest or mode to ask
        // for.
        if (file) {
            EXPECT_EQ(expected[i].digest, file->getMd5Text()) << expected[i].path;
            EXPECT_EQ(expected[i].regular, file->isRegularFile()) << expected[i].path;
        }
    }
    // The line "R:x" ended the look-ahead for "/usr/bin/plain". It must still be read as a
    // requirement and not get lost.
    ASSERT_EQ(1u, p->getRequires().size());
}

TEST(PackageRecordTest, LongLinesAreReadWhole) {
    // 102400 characters, meant to be far more than one step of line reading would take.
    const std::string longName(100 * 1024, 'n');
    int lines = 0;
    const auto p = readOne("N:" + longName + "\nV:1\nR:" + longName + "2 >= 1\nX:\n", &lines);
    // A long line counts once, however many steps it takes to read.
    EXPECT_EQ(4, lines);
    EXPECT_EQ(longName, p->getName());
    ASSERT_EQ(1u, p->getRequires().size());
    // The digit 2 directly after the long name shows that the text is joined without a gap or a
    // lost character where the line goes on.
    EXPECT_EQ(longName + "2 >= 1", p->getRequire(0)->toString());
}

TEST(PackageRecordTest, ReadsRecordAfterRecord) {
    // The first record ends with a path and its mode and digest, so the look-ahead has to stop
    // right before the X line.
    MemoryFile file("N:a\nV:1\nP:/f\nm:33188\n5:" + kMd5 + "\nX:\nN:b\nV:2\nX:\n");
    int lines = 0;
    const auto a = Package::createFromCache(file.get(), &lines);
    EXPECT_EQ(6, lines);
    // The same counter goes in again. The reader adds to it and does not reset it: 6 lines for the
    // first record plus 3 for the second make 9.
    const auto b = Package::createFromCache(file.get(), &lines);
    EXPECT_EQ(9, lines);
    EXPECT_STREQ("a", a->getName());
    EXPECT_STREQ("b", b->getName());
    // Nothing may be left over, and the reader must not have needed more input after the last X
    // line.
    EXPECT_EQ(EOF, std::fgetc(file.get()));
}

// Relations on paths are file dependencies, the others logical ones; each
// stays usable after its package and the records read after it are gone
// (a resolver keeps dependencies it copied).
TEST(PackageRecordTest, RelationsOnPathsAreFilesAndOutliveTheirPackage) {
    // Covers both spellings of a relation: "b (>= 2)" loses its parentheses and is printed as "b
    // >= 2".
    std::string records = "N:a\nV:1\nR:/bin/sh\nR:b (>= 2)\nC:/etc/a.conf\nO:c\nX:\n";
    // The 600 further records make the reader reuse its buffers many times, so a dependency that
    // merely pointed into them would show a wrong text at the end.
    for (int i = 0; i < 600; ++i) records += "N:n" + std::to_string(i) + "\nV:1\nR:a\nX:\n";
    MemoryFile file(records);
    int lines = 0;
    auto a = Package::createFromCache(file.get(), &lines);
    ASSERT_EQ(2u, a->getRequires().size());
    // These copies of the shared pointers keep the two dependencies alive after the package is
    // gone.
    const Dependency::ptr path = a->getRequire(0), logical = a->getRequire(1);
    EXPECT_NE(nullptr, dynamic_cast<const DependencyFile*>(path.get()));
    EXPECT_EQ("/bin/sh", path->toString());
    EXPECT_NE(nullptr, dynamic_cast<const DependencyFile*>(a->getConflict(0).get()));
    ASSERT_NE(nullptr, DependencyLogical::cast(logical.get()));
    // The owner is compared while the package still exists. After the reset below, only the texts
    // of the dependencies are used.
    EXPECT_EQ(a.get(), logical->owner);
    EXPECT_EQ("c", a->getObsolete(0)->toString());
    for (int i = 0; i < 600; ++i) {
        const auto other = Package::createFromCache(file.get(), &lines);
        EXPECT_EQ("a", other->getRequire(0)->toString());
    }
    a.reset();
    EXPECT_EQ("b >= 2", logical->toString());
    EXPECT_EQ("/bin/sh", path->toString());
}

// The reader keeps its line buffer and the single tags from one record to
// the next: nothing of a record may reach the next one, also after a long
// line or a refused record.
TEST(PackageRecordTest, NothingOfARecordReachesTheNext) {
    const std::string longName(100 * 1024, 'n');
    // Three records: one with a very long line and an architecture, one refused for its second N,
    // and one with "(none)" inside its values. That word is cut out wherever it stands, so
    // "3(none)" becomes "3" and "x (none)>= 1" becomes "x >= 1".
    MemoryFile file("N:" + longName + "\nV:1\nA:noarch\nX:\nN:b\nV:2\nN:c\nX:\n" +
                    "N:d\nE:(none)\nV:3(none)\nR:x (none)>= 1\nX:\n");
    int lines = 0;
    EXPECT_EQ(longName, Package::createFromCache(file.get(), &lines)->getName());
    // The error leaves the stream right after the line "N:c". The rest of the refused record is
    // still unread, and the caller has to skip it.
    EXPECT_THROW(Package::createFromCache(file.get(), &lines), error);  // N twice
    // Room for "X:", the newline and the closing zero. Without this read the next call would start
    // at the leftover X line and fail for want of a version.
    char rest[8];
    ASSERT_NE(nullptr, std::fgets(rest, sizeof rest, file.get()));
    EXPECT_STREQ("X:\n", rest);  // the end of the refused record
    const auto d = Package::createFromCache(file.get(), &lines);
    EXPECT_STREQ("d", d->getName());
    EXPECT_EQ("3", d->getVersion().toString());
    EXPECT_STREQ("all", d->getArch());  // not the first record's architecture
    ASSERT_EQ(1u, d->getRequires().size());
    EXPECT_EQ("x >= 1", d->getRequire(0)->toString());
}

// One malformed record and the error it must cause. The full message is the context, a newline and
// then the message, and it is compared whole.
struct ErrorCase {
    std::string text;
    std::string message;  ///< the original failure's message
    std::string context;  ///< the reader's line, printed first
    int e_class;
    const char* logged;  ///< a text the log must hold, or null
};

TEST(PackageRecordTest, MalformedRecordsAreRefusedWithTheirLine) {
    // The message table holds its texts without the newline that the error adds at the end.
    const auto text = [](const char* key) { return Messages().get(key) + "\n"; };
    const std::string ctx = "Error in Package::createFromCache: input line  ";
    const ErrorCase cases[] = {
        {"", text("err_cache_unexpend"), ctx + "0: ", 1,
         "createFromCache(): package must terminated with 'X'"},
        {"N:a\nV:1\n", text("err_cache_unexpend"), ctx + "2: V:1", 1, nullptr},
        {"N:a\nV:1\n# the end\n", text("err_cache_unexpend"), ctx + "3: # the end", 1, nullptr},
        {"N:a\n\nV:1\nX:\n", text("err_cache_shortline"), ctx + "2: ", 1, nullptr},
        {"N:a\nVV\nX:\n", text("err_cache_semicolon"), ctx + "2: VV", 1, nullptr},
        {"N:a\nN:b\nX:\n", text("err_cache_multitag"), ctx + "2: N:b", 1,
         "Invalid cache format: tag 'N' occured twice, second in 'N:b'"},
        {"N:a\nV:1\nR:b\nN:c\nX:\n", text("err_cache_descend"), ctx + "4: N:c", 1,
         "Invalid cache format: multi-occured fields mixed with single-occured fields"},
        {"N:a\nV:1\nP:/f", text("err_cache_descend"), ctx + "3: P:/f", 1, nullptr},
        {"N:a\nV:1\nP:/f\nm:1", text("err_cache_descend"), ctx + "4: m:1", 1, nullptr},
        {"N:a\nV:1\nP:/f\nm\n", text("err_cache_shortline"), ctx + "4: m", 1, nullptr},
        {"X:\n", text("err_cache_pkgvers"), ctx + "1: X:", 1,
         " 'A=' 'E=' 'F=' 'L=' 'N=nameless' 'V='"},
        {"F:foo.tar\nV:1\nR:x\nX:\n", "Unable to create package object from file foo.tar\n",
         ctx + "3: R:x", 1, nullptr},
        {"V:1\nf:12a\nX:\n", text("err_non_digit"), ctx + "3: X:", 1, nullptr},
        {"V:1\nM:abc\nX:\n", "MD5 string size is not 32- 3 abc\n", ctx + "3: X:", 1, nullptr},
        {"V:1\nP:/f\nm:33188\n5:xyz\nX:\n", "MD5 string size is not 32- 3 xyz\n", ctx + "4: 5:xyz",
         1, nullptr},
        {"V:1\nP:/f\nm:abc\nX:\n", text("err_non_digit"), ctx + "3: m:abc", 1, nullptr},
    };
    for (const ErrorCase& c : cases) {
        // Made before the call, so that what is logged on the way to the error is caught as well.
        LoggedText logged;
        int lines = 0;
        try {
            readOne(c.text, &lines);
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const error& e) {
            EXPECT_EQ(c.context + "\n" + c.message, e.message()) << c.text;
            EXPECT_EQ(c.e_class, e.e_class) << c.text;
            EXPECT_EQ(1, e.e_state) << c.text;
        }
        const std::string log = logged.take();
        // Null means that the log is not checked for this case.
        if (c.logged) {
            EXPECT_NE(std::string::npos, log.find(c.logged)) << c.text << "\nlog: " << log;
        }
    }
}

// Records from the real package tools, of small packages built here.

void writeFile(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next command reads it. Binary mode keeps the newlines as they are.
    std::ofstream(path, std::ios::binary) << text;
}

void run(const std::string& command) {
    // The locale is exported first and so holds for all the programs of a pipeline, which keeps
    // their output untranslated. ASSERT needs a function without a return value, and on failure it
    // leaves this helper, not the calling test.
    ASSERT_EQ(0, std::system(("LC_ALL=C; export LC_ALL; " + command).c_str())) << command;
}

// Reads records until the end of the file, with one line counter for all of them. A file that
// can't be opened gives an empty list, which the callers notice by their check of the size.
std::vector<std::unique_ptr<Package>> readAll(const std::string& path) {
    std::vector<std::unique_ptr<Package>> packages;
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (!file) return packages;
    int lines = 0;
    for (;;) {  // like the repository's loop: white space between records is skipped
        // Looks at one character to tell the end of the file from the start of another record.
        // That character is put back, because the reader needs the whole line with its tag.
        int c = std::fgetc(file);
        while (c != EOF && std::isspace(c)) c = std::fgetc(file);
        if (c == EOF) break;
        std::ungetc(c, file);
        try {
            packages.push_back(Package::createFromCache(file, &lines));
        } catch (const error& e) {
            // After an error the stream stands inside the broken record, so reading on would only
            // add misleading failures.
            ADD_FAILURE() << e.message();
            break;
        }
    }
    std::fclose(file);
    return packages;
}

// Turns dependencies into their texts, so that a whole list can be compared at once, including its
// order.
std::vector<std::string> texts(const Package::dependencies_t& list) {
    std::vector<std::string> result;
    for (const Dependency::ptr& d : list) result.push_back(d->toString());
    return result;
}

TEST(PackageRecordTest, RecordsOfARealDebianPackage) {
    TempDir dir("deckwright-records");
    const std::string d = dir.path();
    // The admin directory serves as a package database of its own, so the result does not depend
    // on what is installed on the machine.
    run("mkdir -p '" + d + "/pkg/DEBIAN' '" + d + "/pkg/usr/share/dwtest' '" + d +
        "/admin/info' '" + d + "/admin/updates'");
    writeFile(d + "/pkg/usr/share/dwtest/file.txt", "hello\n");
    // The version has an epoch, a tilde and a revision, and Provides holds one entry with a
    // version and one without.
    writeFile(
        d + "/pkg/DEBIAN/control",
        "Package: dwtest\nVersion: 1:2.0~rc1-3\nArchitecture: all\n"
        "Maintainer: Test <test@example.invalid>\nDepends: libc6 (>= 2.34)\n"
        "Provides: dwtest-api (= 2.0), virtual-thing\nDescription: test package\n For tests.\n");
    run("dpkg-deb --root-owner-group --build '" + d + "/pkg' '" + d + "/dwtest.deb' >/dev/null");
    // A private package database holding the built package, one removed and one held.
    run("{ dpkg-deb -f '" + d +
        "/dwtest.deb'; echo 'Status: install ok installed'; echo;"
        " printf 'Package: gone\\nStatus: deinstall ok config-files\\nVersion: 1.0\\n"
        "Architecture: amd64\\nMaintainer: x\\nDescription: x\\n\\n';"
        " printf 'Package: held\\nStatus: hold ok installed\\nVersion: 3.0\\n"
        "Architecture: amd64\\nMaintainer: x\\nDescription: x\\n\\n'; } > '" +
        d + "/admin/status'");
    run("touch '" + d + "/admin/available'");
    // The first awk keeps the records whose status starts with install or hold and drops the
    // status line, since s: means the size to the reader. The package "gone" has the status
    // deinstall and falls out. The second awk makes one P line of each provided name: "P:,
    // dwtest-api (= 2.0), virtual-thing" becomes "P:dwtest-api (= 2.0)" and "P:virtual-thing". An
    // empty list leaves no line at all.
    run("dpkg-query --admindir='" + d +
        "/admin' --show "
        "'--showformat=s:${Status}\\nF:${Package}_installed.deb\\nN:${Package}\\nV:${Version}\\n"
        "A:${Architecture}\\nP:, ${Provides}\\nX:\\n'"
        " | awk '/^s:(install|hold) ok/,/^X:/ { if (!/^s:/) print $0 }'"
        " | awk -F ', ' '/^P:, / { for (i=2; i<=NF && $i; i++) print \"P:\" $i; next } 1'"
        " > '" +
        d + "/records'");

    const auto packages = readAll(d + "/records");
    // The built package and the held one, in the order of the status file.
    ASSERT_EQ(2u, packages.size());
    const Package& built = *packages[0];
    ASSERT_TRUE(dynamic_cast<const DebPackage*>(&built));
    EXPECT_STREQ("dwtest", built.getName());
    EXPECT_EQ("1:2.0~rc1-3", built.getVersion().toString());
    // A tilde sorts before the end of the text, so the release candidate is older than 1:2.0-1 in
    // spite of its higher revision.
    EXPECT_LT(built.getVersion().compare(DebVersion("1:2.0-1")), 0);
    EXPECT_STREQ("all", built.getArch());
    EXPECT_EQ((std::vector<std::string>{"dwtest-api = 2.0", "virtual-thing"}),
              texts(built.getProvides()));
    // The cast to a reference throws if the entry is of another class, which fails the test.
    const auto& api = dynamic_cast<const DependencyLogical&>(*built.getProvide(0));
    EXPECT_EQ(DependencyLogical::EQUAL, api.getRelation());
    EXPECT_TRUE(DependencyLogical("dwtest-api >= 2", nullptr).matches(built.getProvide(0)));

    EXPECT_STREQ("held", packages[1]->getName());
    EXPECT_TRUE(packages[1]->getProvides().empty());
}

// Computes the expected digest independently of the package code. SHA-256 sets the length to 32
// bytes, which gives 64 hex digits; the buffer has room for the largest digest OpenSSL knows.
std::string sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    return FileDigest::hex(digest, length);
}

TEST(PackageRecordTest, RecordsOfARealRpmPackage) {
    TempDir dir("deckwright-records");
    const std::string d = dir.path();
    run("mkdir -p '" + d + "/SPECS'");
    // Listing the directory under %files also packs what is in it, so the package has three paths:
    // the directory, the text file and the link.
    writeFile(d + "/SPECS/dwtest.spec",
              "Name: dwtest\nVersion: 2.0\nRelease: 3\nEpoch: 1\nSummary: test package\n"
              "License: MIT\nBuildArch: noarch\nProvides: dwtest-api = 2.0\nRequires: /bin/sh\n"
              "Requires: coreutils >= 8.0\nConflicts: dwold < 1.0\nObsoletes: dwancient < 1\n"
              "%description\nA package for tests.\n"
              "%install\nmkdir -p %{buildroot}/usr/share/dwtest\n"
              "echo hello > %{buildroot}/usr/share/dwtest/file.txt\n"
              "ln -s file.txt %{buildroot}/usr/share/dwtest/link\n"
              "%files\n/usr/share/dwtest\n");
    // A private top directory and database; the machine's rpm database is never opened.
    const std::string defines = " --define '_topdir " + d + "' --define '_dbpath " + d + "/db'";
    // HOME points into the temporary directory, so a user's own rpm settings play no part. The
    // private database is empty, hence --nodeps.
    run("cd '" + d + "' && HOME='" + d + "' rpmbuild -bb --nodeps --quiet" + defines +
        " --define '_binary_payload w9.gzdio' --define '__os_install_post %{nil}'"
        " SPECS/dwtest.spec >/dev/null 2>&1");
    // Square brackets repeat their content for each array entry, so every path is followed
    // directly by its own m and 5 lines, as the look-ahead needs. Digest and link target share the
    // 5 line because a path has at most one of them.
    run("HOME='" + d + "' rpm --dbpath '" + d +
        "/db' -qp --queryformat "
        "'F:%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\nV:%{VERSION}\\n"
        "L:%{RELEASE}\\nA:%{ARCH}\\nf:%{BUILDTIME}\\nB:%{BUILDTIME}\\ns:%{SIZE}\\n"
        "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
        "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
        "[P:%{FILENAMES}\\nm:%{FILEMODES}\\n5:%{FILEDIGESTS}%{FILELINKTOS}\\n]"
        "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
        "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n' '" +
        d + "/RPMS/noarch/dwtest-2.0-3.noarch.rpm' > '" + d + "/records'");

    const auto packages = readAll(d + "/records");
    ASSERT_EQ(1u, packages.size());
    const Package& p = *packages[0];
    ASSERT_TRUE(dynamic_cast<const RPMPackage*>(&p));
    EXPECT_STREQ("dwtest", p.getName());
    EXPECT_EQ("1:2.0-3", p.getVersion().toString());
    EXPECT_STREQ("noarch", p.getArch());
    EXPECT_EQ("dwtest-2.0-3.noarch.rpm", const_cast<Package&>(p).getFileName());
    EXPECT_GT(p.getBuildTime(), 1600000000u);
    // The query writes the build time into both the f and the B line.
    EXPECT_EQ(std::int64_t(p.getBuildTime()), p.getFileTime());
    // rpmbuild adds rpmlib(...) requirements of its own. The reader drops them, which leaves the
    // two from the spec file.
    EXPECT_EQ((std::vector<std::string>{"/bin/sh", "coreutils >= 8.0"}), texts(p.getRequires()));
    // The first entry, with epoch and release, is added by rpmbuild itself. The paths come last
    // because the query prints them after the named provides.
    EXPECT_EQ((std::vector<std::string>{"dwtest = 1:2.0-3", "dwtest-api = 2.0", "/usr/share/dwtest",
                                        "/usr/share/dwtest/file.txt", "/usr/share/dwtest/link"}),
              texts(p.getProvides()));
    EXPECT_EQ((std::vector<std::string>{"dwold < 1.0"}), texts(p.getConflicts()));
    EXPECT_EQ((std::vector<std::string>{"dwancient < 1"}), texts(p.getObsoletes()));

    // The indexes 2, 3 and 4 used from here on rely on the order checked above.
    const auto& directory = dynamic_cast<const DependencyFile&>(*p.getProvide(2));
    EXPECT_TRUE(directory.isDirectory());
    const auto& file = dynamic_cast<const DependencyFile&>(*p.getProvide(3));
    EXPECT_TRUE(file.isRegularFile());
    // The spec file writes the text with echo, so the newline is part of the content.
    EXPECT_EQ(sha256Hex("hello\n"), file.getMd5Text());  // rpm's file digests are SHA-256
    EXPECT_EQ(FileDigest::SHA256, file.getDigestKind());
    const auto& link = dynamic_cast<const DependencyFile&>(*p.getProvide(4));
    EXPECT_FALSE(link.isRegularFile());
    // For a link the 5 line holds the target, which is kept as it is and not checked as a digest.
    EXPECT_EQ("file.txt", link.getMd5Text());
    // The wanted version names no release, so release 3 of 1:2.0 satisfies it.
    EXPECT_TRUE(
        DependencyLogical("dwtest >= 1:2.0", nullptr).isSatisfiedBy(const_cast<Package&>(p)));
}

}  // namespace
