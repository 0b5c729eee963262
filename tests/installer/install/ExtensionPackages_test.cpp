/*
 * Checks which commands the extension tool is given, and in what environment, by putting a
 * recording runner with prepared answers in its place. A test offers extensions through the
 * fixture, prepares the output and exit code for the commands it expects, runs an install or
 * removal pass and compares what the runner recorded. Packages that are not the tool's concern are
 * mixed in to show that they cause no command.
 */
#include "installer/install/ExtensionPackages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/packages/ExtCatalogPackage.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"

namespace {

const char* const kTool = "/usr/local/zdm/bin/extension";
// The path as it appears in a command, quoted for the shell; ExtensionPackages itself is given the
// bare path.
const std::string kQuotedTool = "'/usr/local/zdm/bin/extension'";

class ExtensionPackagesTest : public ::testing::Test {
  protected:
    ExtensionPackagesTest() : log(dir.file("log")), extensions(runner, kTool) {}

    // Makes an extension that is on offer but not installed; a test turns it into an installed one
    // by setting SYSTEM. The reference stays valid when later calls make the vector grow, because
    // the vector holds pointers.
    ExtCatalogPackage& offer(const std::string& code, const std::string& url) {
        offered.emplace_back(new ExtCatalogPackage("ext-" + code));
        ExtCatalogPackage& extension = *offered.back();
        extension.setExtCode(code);
        extension.setExtDisplayName(code + " extension");
        extension.setExtDownloadUrl(url);
        extension.setType(Package::EXTCATALOG);
        return extension;
    }

    // Members are constructed in this order: dir must precede log, whose file lies in it, and
    // runner must precede extensions, which is built on it.
    TempDir dir;
    TestLog log;
    RecordingCommandRunner runner;
    ExtensionPackages extensions;
    Repository repository;
    std::vector<std::unique_ptr<ExtCatalogPackage>> offered;
};

TEST_F(ExtensionPackagesTest, InstallsNewExtensionsInOrderWithTheVariableInTheirEnvironmentOnly) {
    ::setenv("VEXON_INTERNAL_PHP_EXEC", "0", 1);
    // The process has the variable at 0 and the tool must see 1, so a value that leaked either way
    // would show. Of the four packages passed below, curl is no extension and shop is already
    // installed, which leaves two commands.
    ExtCatalogPackage& wiki = offer("wiki", "https://ext.example/wiki.zip");
    ExtCatalogPackage& blog = offer("blog", "https://ext.example/b'log.zip");
    ExtCatalogPackage& installed = offer("shop", "");
    installed.setType(Package::SYSTEM);
    Package plain("curl", "8.0");
    runner.answer(kQuotedTool + " --upgrade-url 'https://ext.example/wiki.zip' 2>&1", "ok\n");
    // A single quote cannot be escaped inside a single-quoted shell string, so b'log is written by
    // closing the string, adding an escaped quote and opening it again.
    runner.answer(kQuotedTool + " --upgrade-url 'https://ext.example/b'\\''log.zip' 2>&1", "ok\n");
    extensions.installExtensionPackages(repository, {&wiki, &plain, &installed, &blog});
    ASSERT_EQ(2u, runner.commands().size());
    for (const auto& environment : runner.environments()) {
        EXPECT_EQ((CommandRunner::Environment{{"VEXON_INTERNAL_PHP_EXEC", "1"}}), environment);
    }
    EXPECT_STREQ("0", std::getenv("VEXON_INTERNAL_PHP_EXEC")) << "the process's own stays";
    ::unsetenv("VEXON_INTERNAL_PHP_EXEC");
}

TEST_F(ExtensionPackagesTest, AFailingToolStopsTheRestWithItsOutputInTheMessage) {
    ExtCatalogPackage& wiki = offer("wiki", "https://ext.example/wiki.zip");
    ExtCatalogPackage& blog = offer("blog", "https://ext.example/blog.zip");
    // Exit code 1 makes this run a failure. The blog extension has no prepared answer, since the
    // pass must end before reaching it.
    runner.answer(kQuotedTool + " --upgrade-url 'https://ext.example/wiki.zip' 2>&1",
                  "license check failed\n", 1);
    try {
        extensions.installExtensionPackages(repository, {&wiki, &blog});
        FAIL() << "the failure passed";
    } catch (const error& e) {
        EXPECT_NE(std::string::npos, e.message().find("wiki extension")) << e.message();
        EXPECT_NE(std::string::npos, e.message().find("license check failed")) << e.message();
        EXPECT_EQ(error::SYSTEM, e.e_class);
    }
    EXPECT_EQ(1u, runner.commands().size()) << "the next extension was run";
    EXPECT_NE(std::string::npos, log.text().find("installation failed with code 1"));
}

// Both removers name installed packages, but curl is no extension and so gives no command. The
// tool is told the extension's code, blog, and not the package name ext-blog.
TEST_F(ExtensionPackagesTest, RemovesOnlyInstalledExtensionsThatRemoversRemove) {
    ExtCatalogPackage& blog = offer("blog", "");
    blog.setType(Package::SYSTEM);
    Package system_package("curl", "8.0");
    system_package.setType(Package::SYSTEM);
    repository.addPackage(&blog, nullptr);
    repository.addPackage(&system_package, nullptr);
    Package* blog_remover = repository.addRemoverFor("ext-blog", "");
    Package* curl_remover = repository.addRemoverFor("curl", "");
    runner.answer(kQuotedTool + " --uninstall 'blog' 2>&1", "");
    extensions.removeExtensionPackages(repository, {curl_remover, blog_remover});
    EXPECT_EQ(std::vector<std::string>{kQuotedTool + " --uninstall 'blog' 2>&1"},
              runner.commands());
}

// The first three cases have a bad code with a good address, the others a good code with a bad
// address: a file: scheme, a space, and none at all.
TEST_F(ExtensionPackagesTest, CodesAndAddressesFromTheFeedAreCheckedBeforeAnythingRuns) {
    const struct {
        const char* code;
        const char* url;
    } cases[] = {
        {"wi ki", "https://ext.example/w.zip"},  {"wiki;reboot", "https://ext.example/w.zip"},
        {"-wiki", "https://ext.example/w.zip"},  {"wiki", "file:///etc/shadow"},
        {"wiki", "https://ext.example/w.zip x"}, {"wiki", ""},
    };
    for (const auto& c : cases) {
        ExtCatalogPackage& extension = offer(c.code, c.url);
        EXPECT_THROW(extensions.installExtensionPackage(&extension), error)
            << c.code << " " << c.url;
    }
    // The cases share one runner, so this single check shows that none of them got as far as a
    // command.
    EXPECT_TRUE(runner.commands().empty());
}

}  // namespace
