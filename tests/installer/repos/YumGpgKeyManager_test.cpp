#include "installer/repos/YumGpgKeyManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/system/SystemCommandRunner.h"
#include "installer/repos/CommandRetries.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

/// A stand-in command that fails with the given output the first `failures`
/// times it runs, then succeeds.
std::string flakyCommand(const TempDir& dir, int failures, const std::string& output) {
    const std::string script = dir.write("flaky.sh", "n=$(cat " + dir.file("count") +
                                                         " 2>/dev/null || echo 0)\n"
                                                         "echo $((n + 1)) > " +
                                                         dir.file("count") +
                                                         "\n"
                                                         "[ \"$n\" -ge " +
                                                         std::to_string(failures) +
                                                         " ] && exit 0\n"
                                                         "echo '" +
                                                         output + "' >&2\nexit 1\n");
    return "sh " + script;
}

TEST(CommandRetriesTest, ALockedDatabaseIsRetriedAndEachRetryIsLogged) {
    TempDir dir{"deckwright-retries"};
    TestLog log(dir.file("test.log"));
    SystemCommandRunner runner;
    const std::string command = flakyCommand(dir, 2, "error: cannot get transaction lock");
    std::string output;
    const CommandRetries retries(runner, 11, std::chrono::milliseconds(1));
    EXPECT_EQ(0, retries.run(command, output));
    EXPECT_EQ("3\n", readFile(dir.file("count")));

    const std::string text = log.text();
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(2u, count("cmd:" + command + " failed: error: cannot get transaction lock"));
    EXPECT_EQ(2u, count("Retry after:0secs.."));
    EXPECT_EQ(1u, count("Succeeded at attempt i:2"));
}

TEST(CommandRetriesTest, OtherFailuresAreFinalAndTheLastStatusIsReturned) {
    TempDir dir{"deckwright-retries"};
    SystemCommandRunner runner;
    std::string output;
    const CommandRetries retries(runner, 11, std::chrono::milliseconds(1));
    EXPECT_EQ(1, retries.run(flakyCommand(dir, 5, "error: key 1 import failed."), output));
    EXPECT_EQ("1\n", readFile(dir.file("count")));
    EXPECT_EQ("error: key 1 import failed.\n", output);

    TempDir locked{"deckwright-retries"};
    const CommandRetries three(runner, 3, std::chrono::milliseconds(1));
    EXPECT_EQ(1, three.run(flakyCommand(locked, 5, "database lock held"), output));
    EXPECT_EQ("3\n", readFile(locked.file("count")));
}

/// Signing keys and a throwaway root whose RPM database the managers change.
class YumGpgKeyManagerTest : public ::testing::Test {
  protected:
    YumGpgKeyManagerTest() : runner(root) {
        context.runner = &runner;
        context.root = sandbox::RootCommandRunner::rootFolder(root);
    }

    static std::string shortId(const sandbox::GpgHome& gpg) {
        std::string id = gpg.keyId().substr(8);
        std::transform(id.begin(), id.end(), id.begin(), ::tolower);
        return id;
    }
    /// The versions (short key ids) of the key packages in the database.
    std::vector<std::string> installedIds() {
        YumGpgKeyManager manager(context);
        std::vector<std::string> ids;
        for (const auto& key : manager.installedKeys()) ids.push_back(key.nvr.substr(11, 8));
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    sandbox::GpgHome older{"Vexon Test Team <test@example.invalid>"};
    sandbox::GpgHome newer{"Vexon Test Team <test@example.invalid>"};
    sandbox::GpgHome system{"Operating System <os@example.invalid>"};
    sandbox::ThrowawayRoot root;
    sandbox::RootCommandRunner runner;
    GpgKeyManager::Context context;
};

TEST_F(YumGpgKeyManagerTest, ANewKeyReplacesTheOlderProductKeyOnly) {
    YumGpgKeyManager keys(context);
    keys.setRetryPause(std::chrono::milliseconds(1));
    keys.importKey(older.armoredPublicKey());
    keys.importKey(system.armoredPublicKey());
    const auto installed = keys.installedKeys();
    ASSERT_EQ(2u, installed.size());
    EXPECT_NE(installed.end(), std::find_if(installed.begin(), installed.end(), [](const auto& k) {
                  return k.summary.find("Vexon Test Team <test@example.invalid>") == 0 ||
                         k.summary == "gpg(Vexon Test Team <test@example.invalid>)";
              }));

    keys.updateKeys({newer.armoredPublicKey()});
    std::vector<std::string> expected{shortId(newer), shortId(system)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, installedIds());

    keys.updateKeys({newer.armoredPublicKey()});  // the key in place stays
    EXPECT_EQ(expected, installedIds());
    keys.updateKeys({});
    EXPECT_EQ(expected, installedIds());
}

// The program knows the owners of its earlier keys by the summaries that rpm
// gave them, "gpg(<owner>)"; rpm since 4.17 writes "<owner> public key". A
// key of a new owner replaces the key of an owner so listed whichever form
// the root's rpm wrote, and leaves other owners' keys alone.
TEST_F(YumGpgKeyManagerTest, AKeyOfANewOwnerReplacesTheKeyOfAnOwnerListedByItsSummary) {
    sandbox::GpgHome renamed{"Vexon Signing <signing@example.invalid>"};
    YumGpgKeyManager keys(context, {"gpg(Vexon Test Team <test@example.invalid>)"});
    keys.setRetryPause(std::chrono::milliseconds(1));
    keys.importKey(older.armoredPublicKey());
    keys.importKey(system.armoredPublicKey());
    keys.updateKeys({renamed.armoredPublicKey()});
    std::vector<std::string> expected{shortId(renamed), shortId(system)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, installedIds());
}

// A key GnuPG cannot read gives no id to keep: rather than taking the key
// just imported for an old one, every product key stays.
TEST_F(YumGpgKeyManagerTest, AKeyThatGnuPGCannotReadIsNeverRemoved) {
    // The product's keys are known by their summary, as the program's are.
    YumGpgKeyManager keys(context, {"gpg(Vexon Test Team <test@example.invalid>)"});
    keys.setRetryPause(std::chrono::milliseconds(1));
    keys.importKey(older.armoredPublicKey());
    root.writeFile("/usr/local/bin/gpg", "#!/bin/sh\nexit 2\n", 0755);
    keys.updateKeys({newer.armoredPublicKey()});
    std::vector<std::string> expected{shortId(older), shortId(newer)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, installedIds());
}

TEST_F(YumGpgKeyManagerTest, AMalformedKeyFailsAtOnceAndTheOldKeyStays) {
    YumGpgKeyManager keys(context);
    keys.setRetryPause(std::chrono::milliseconds(1));
    keys.importKey(older.armoredPublicKey());
    const std::size_t before = runner.commands().size();
    const error e = thrownError([&] {
        keys.updateKeys(
            {"-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nbroken\n"
             "-----END PGP PUBLIC KEY BLOCK-----"});
    });
    EXPECT_NE(std::string::npos, e.message().find("Unable to import GPG key.")) << e.message();
    EXPECT_EQ(std::vector<std::string>{shortId(older)}, installedIds());
    const auto& commands = runner.commands();
    EXPECT_EQ(1, std::count_if(commands.begin() + before, commands.end(),
                               [](const std::string& c) {
                                   return c.find("rpm --import") != std::string::npos;
                               }))
        << "a malformed key is not tried again";
}

TEST(YumGpgKeyQueryTest, TheQueryQuotesItsPatternAndSkipsLinesWithoutASummary) {
    RecordingCommandRunner runner;
    runner.answer(std::string(YumGpgKeyManager::kQueryCommand) + " 2>&1",
                  "gpg-pubkey-1234abcd-5f000000 gpg(Team <t@example.invalid>)\nbroken-line\n");
    GpgKeyManager::Context context;
    context.runner = &runner;
    YumGpgKeyManager keys(context);
    const auto installed = keys.installedKeys();
    ASSERT_EQ(1u, installed.size());
    EXPECT_EQ("gpg-pubkey-1234abcd-5f000000", installed[0].nvr);
    EXPECT_EQ("gpg(Team <t@example.invalid>)", installed[0].summary);
    EXPECT_NE(std::string::npos, runner.commands()[0].find("'gpg-pubkey*'"));
}

}  // namespace
