#include "installer/configurators/SystemSpecificConfigurator.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <cstdio>
#include <string>

#include "common/base/error.h"
#include "common/system/ProxySettings.h"
#include "common/system/SystemCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"

namespace {

/// A configurator whose init writes the given persistent files below its
/// root through the base's backup, and counts the checks.
class FileWritingConfigurator : public SystemSpecificConfigurator {
  public:
    FileWritingConfigurator(const Context& context, std::vector<std::string> files)
        : SystemSpecificConfigurator(context), files_(std::move(files)) {}

    void reconfigureSources() override { writeAll("rewritten"); }
    int checks = 0;
    std::string problem = "problem";

  protected:
    const Package* doGetAvailablePackage(const std::string&) override { return nullptr; }
    void doInit() override { writeAll("written"); }
    std::string doCheckConfiguration() override {
        ++checks;
        return problem;
    }
    void removeTemporarySources() override {}

  private:
    void writeAll(const std::string& text) {
        for (const std::string& path : files_) {
            backupFile(path);
            writeConfigurationFile(path, text);
        }
    }
    std::vector<std::string> files_;
};

class ConfiguratorBaseTest : public ::testing::Test {
  protected:
    ConfiguratorBaseTest() {
        context.root = root.path();
        boost::filesystem::create_directories(root.path() + "/etc/apt");
    }
    std::string file(const std::string& path) const { return readFile(root.path() + path); }
    bool exists(const std::string& path) const {
        return boost::filesystem::exists(root.path() + path);
    }

    TempDir root{"deckwright-configurator"};
    SystemSpecificConfigurator::Context context;
};

TEST_F(ConfiguratorBaseTest, OperationsOutOfSequenceAreInternalErrors) {
    FileWritingConfigurator configurator(context, {});
    const error early_check = thrownError([&] { configurator.checkSystemRepositories(); });
    EXPECT_EQ(error::INTERNAL, early_check.e_class);
    const error early_query = thrownError([&] { configurator.getAvailablePackage("alpha"); });
    expectCodes(early_query, 3, 1, 1, 3, "query before configure");
    EXPECT_NE(std::string::npos, early_query.message().find("improper sequence"));

    configurator.configure();
    EXPECT_EQ(error::INTERNAL, thrownError([&] { configurator.configure(); }).e_class);
}

TEST_F(ConfiguratorBaseTest, TheRepositoriesCheckRunsOnceOrIsSkipped) {
    FileWritingConfigurator checked(context, {});
    checked.configure();
    EXPECT_EQ("problem", checked.checkSystemRepositories());
    checked.problem = "another";
    EXPECT_EQ("problem", checked.checkSystemRepositories());
    EXPECT_EQ(1, checked.checks);

    context.skipRepositoriesCheck = true;
    FileWritingConfigurator skipped(context, {});
    skipped.configure();
    EXPECT_EQ("", skipped.checkSystemRepositories());
    EXPECT_EQ(0, skipped.checks);
}

TEST_F(ConfiguratorBaseTest, RollbackRestoresExistingFilesAndRemovesNewOnes) {
    writeFile(root.path() + "/etc/apt/old.list", "before\n");
    FileWritingConfigurator configurator(context, {"/etc/apt/old.list", "/etc/apt/new.list"});
    configurator.configure();
    configurator.reconfigureSources();  // a second rewrite keeps the first backup
    EXPECT_EQ("before\n", file("/etc/apt/old.list.dw_back"));
    EXPECT_EQ("rewritten", file("/etc/apt/old.list"));

    configurator.rollback();
    EXPECT_EQ("before\n", file("/etc/apt/old.list"));
    EXPECT_FALSE(exists("/etc/apt/old.list.dw_back"));
    EXPECT_FALSE(exists("/etc/apt/new.list"));

    // The holder finishes it once more at the end of the run.
    configurator.finish();
    configurator.rollback();
    EXPECT_EQ("before\n", file("/etc/apt/old.list"));
}

TEST_F(ConfiguratorBaseTest, CommitKeepsTheNewFilesAndRemovesTheBackups) {
    writeFile(root.path() + "/etc/apt/old.list", "before\n");
    FileWritingConfigurator configurator(context, {"/etc/apt/old.list", "/etc/apt/new.list"});
    configurator.configure();
    configurator.setCommitChanges();
    configurator.finish();
    EXPECT_EQ("written", file("/etc/apt/old.list"));
    EXPECT_EQ("written", file("/etc/apt/new.list"));
    EXPECT_FALSE(exists("/etc/apt/old.list.dw_back"));

    configurator.rollback();  // after a commit there is nothing left to undo
    EXPECT_EQ("written", file("/etc/apt/old.list"));
    EXPECT_EQ("written", file("/etc/apt/new.list"));
}

TEST_F(ConfiguratorBaseTest, ABackupLeftByAnInterruptedRunServesAsThisRunsBackup) {
    writeFile(root.path() + "/etc/apt/old.list", "half-written\n");
    writeFile(root.path() + "/etc/apt/old.list.dw_back", "original\n");
    FileWritingConfigurator configurator(context, {"/etc/apt/old.list"});
    configurator.configure();
    configurator.rollback();
    EXPECT_EQ("original\n", file("/etc/apt/old.list"));
}

TEST_F(ConfiguratorBaseTest, AConfiguratorNeverConfiguredChangesNothing) {
    writeFile(root.path() + "/etc/apt/old.list", "before\n");
    writeFile(root.path() + "/etc/apt/old.list.dw_back", "stale\n");
    FileWritingConfigurator configurator(context, {"/etc/apt/old.list"});
    configurator.finish();
    configurator.rollback();
    EXPECT_EQ("before\n", file("/etc/apt/old.list"));
    EXPECT_EQ("stale\n", file("/etc/apt/old.list.dw_back"));
}

TEST(ConfiguratorProxyTest, TheProxyReachesBothVariablesWithItsCredentialsEncoded) {
    struct Case {
        ProxySettings proxy;
        std::string url;  // empty: no variables
    };
    const Case cases[] = {
        {{"", 3128, "", ""}, ""},
        {{"proxy.example", 3128, "", ""}, "http://proxy.example:3128"},
        {{"proxy.example", 3128, "ops", ""}, "http://ops:@proxy.example:3128"},
        {{"10.0.0.1", 8080, "ops", "p@ss:w/rd"}, "http://ops:p%40ss%3Aw%2Frd@10.0.0.1:8080"},
    };
    for (const Case& c : cases) {
        const CommandRunner::Environment variables =
            SystemSpecificConfigurator::proxyEnvironment(c.proxy);
        if (c.url.empty()) {
            EXPECT_TRUE(variables.empty()) << c.proxy.host;
            continue;
        }
        const CommandRunner::Environment expected{{"http_proxy", c.url}, {"https_proxy", c.url}};
        EXPECT_EQ(expected, variables);
    }
}

TEST(ConfiguratorProxyTest, TheRealRunnerGivesTheVariablesToTheChildOnly) {
    SystemCommandRunner runner;
    auto command = runner.startWith("printenv https_proxy", {{"https_proxy", "http://h:1"}});
    EXPECT_EQ(std::vector<std::string>{"http://h:1"}, command->readLines());
    EXPECT_EQ(0, command->close());
    const char* own = std::getenv("https_proxy");
    EXPECT_TRUE(own == nullptr || std::string(own) != "http://h:1");
}

}  // namespace
