#include "installer/repos/AptGpgKeyManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "installer/repos/AptKeyringRecord.h"
#include "installer/repos/OpenPgpKeyring.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"
#include "tests/support/ThrownError.h"
#include "tests/support/sandbox/GpgHome.h"
#include "tests/support/sandbox/RootCommandRunner.h"
#include "tests/support/sandbox/ThrowawayRoot.h"

namespace {

TEST(AptGpgKeyListingTest, OnlyTheFingerprintAfterAPrimaryKeyCounts) {
    const std::set<std::string> fingerprints = AptGpgKeyManager::parseFingerprints({
        "tru::1:1700000000:0:3:1:5",
        "pub:-:255:22:1111111111111111:1700000000:::-:::scSC::::::23::0:",
        "fpr:::::::::AAAA1111111111111111:",
        "uid:-::::1700000000::HASH::Product <p@example.invalid>::::::::::0:",
        "sub:-:255:18:2222222222222222:1700000000::::::e::::::23:",
        "fpr:::::::::BBBB2222222222222222:",
        "pub:-:255:22:3333333333333333:1700000000:::-:::scSC::::::23::0:",
        "fpr:::::::::CCCC3333333333333333:",
        "fpr:::::::::DDDD4444444444444444:",
        "pub:-:255:22:5555555555555555:1700000000:::-:::scSC::::::23::0:",
        "fpr:short",
    });
    EXPECT_EQ((std::set<std::string>{"AAAA1111111111111111", "CCCC3333333333333333"}),
              fingerprints);
}

TEST(AptGpgKeyListingTest, TheImportStatusNamesTheKeysAndWhetherAnyChanged) {
    const std::string fpr = "D30D3C7EEAC5666A7AA577B5079B5FFC5CF19CB5";
    const std::string ok_new = "[GNUPG:] IMPORT_OK 1 " + fpr;
    const std::string ok_same = "[GNUPG:] IMPORT_OK 0 " + fpr;
    const struct {
        const char* what;
        std::vector<std::string> lines;
        bool changed;
    } cases[] = {
        {"a new key", {ok_new, "[GNUPG:] IMPORT_RES 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0"}, true},
        {"all unchanged", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 1 0 0 0 0 0 0 0 0 0 0"}, false},
        {"a new user id", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 0 1 0 0 0 0 0 0 0 0 0"}, true},
        {"a new subkey", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 0 0 1 0 0 0 0 0 0 0 0"}, true},
        {"a new signature", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0"}, true},
        {"a revocation", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 0 0 0 0 1 0 0 0 0 0 0"}, true},
        {"one of two refused",
         {ok_same, "[GNUPG:] IMPORT_RES 2 0 0 0 1 0 0 0 0 0 0 0 0 1 0"},
         true},
        {"nothing read", {"[GNUPG:] IMPORT_RES 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}, true},
        {"no summary", {ok_same}, true},
        {"a short summary", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 1"}, true},
        {"a summary of 13 counts", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 1 0 0 0 0 0 0 0 0"},
         true},
        {"a summary of 9 counts", {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 1 0 0 0 0"}, true},
        {"a summary that is no number",
         {ok_same, "[GNUPG:] IMPORT_RES 1 0 0 0 x 0 0 0 0 0 0 0 0 0 0"},
         true},
        {"a status-like line of another tool", {"IMPORT_RES 1 0 0 0 1 0 0 0 0 0 0 0 0 0 0"}, true},
    };
    for (const auto& c : cases) {
        const AptGpgKeyManager::ImportStatus status = AptGpgKeyManager::parseImportStatus(c.lines);
        EXPECT_EQ(c.changed, status.changed) << c.what;
    }
    EXPECT_EQ((std::set<std::string>{fpr, "AAAA1111"}),
              AptGpgKeyManager::parseImportStatus({"gpg: key 079B5FFC5CF19CB5: not changed",
                                                   ok_same, "[GNUPG:] KEY_CONSIDERED " + fpr + " 0",
                                                   "[GNUPG:] IMPORT_OK 17 AAAA1111",
                                                   "[GNUPG:] IMPORT_OK 1"})
                  .fingerprints);
}

TEST(AptGpgKeyListingTest, WithoutGnuPGTheManagerCannotBeMadeAndSaysWhy) {
    // A root whose folders of PATH hold no GnuPG; no command is run to ask.
    TempDir root{"deckwright-nogpg"};
    RecordingCommandRunner runner;
    GpgKeyManager::Context context;
    context.runner = &runner;
    context.root = root.path();
    const error e = thrownError([&] { AptGpgKeyManager manager(context); });
    EXPECT_EQ(error::SYSTEM, e.e_class);
    EXPECT_NE(std::string::npos, e.message().find("gnupg, gnupg2 and gnupg1"));
    EXPECT_TRUE(runner.commands().empty());
}

/// Three signing keys made for the test, their armored texts, and a
/// throwaway root whose apt keyrings the managers change.
class AptGpgKeyManagerTest : public ::testing::Test {
  protected:
    // Making keys takes a while: the tests share them.
    static void SetUpTestSuite() {
        gpgA = new sandbox::GpgHome("Product A <a@example.invalid>");
        gpgB = new sandbox::GpgHome("Product B <b@example.invalid>");
        gpgOther = new sandbox::GpgHome("Operating System <os@example.invalid>");
    }
    static void TearDownTestSuite() {
        delete gpgA;
        delete gpgB;
        delete gpgOther;
    }

    AptGpgKeyManagerTest() : runner(root) {
        context.runner = &runner;
        context.root = sandbox::RootCommandRunner::rootFolder(root);
        keyA = gpgA->armoredPublicKey();
        keyB = gpgB->armoredPublicKey();
    }

    void placeKeyring(const std::string& inside, const sandbox::GpgHome& gpg) const {
        const std::string path = scratch.file("ring.gpg");
        gpg.exportPublicKey(path, sandbox::GpgHome::KeyFormat::kBinary);
        root.writeFile(inside, readFile(path));
    }
    std::set<std::string> fingerprints(const std::string& keyring) {
        AptGpgKeyManager reader(context);
        return reader.getKeyringFingerprints(keyring);
    }
    void update(const std::set<std::string>& keys) {
        AptGpgKeyManager manager(context);
        manager.updateKeys(keys);
    }

    TempDir scratch{"deckwright-keys"};
    static sandbox::GpgHome* gpgA;
    static sandbox::GpgHome* gpgB;
    static sandbox::GpgHome* gpgOther;
    sandbox::ThrowawayRoot root;
    sandbox::RootCommandRunner runner;
    GpgKeyManager::Context context;
    std::string keyA;
    std::string keyB;
};

sandbox::GpgHome* AptGpgKeyManagerTest::gpgA = nullptr;
sandbox::GpgHome* AptGpgKeyManagerTest::gpgB = nullptr;
sandbox::GpgHome* AptGpgKeyManagerTest::gpgOther = nullptr;

TEST_F(AptGpgKeyManagerTest, TheProductKeyringCollectsTheKeysOfEveryProduct) {
    update({keyA});
    EXPECT_EQ(std::set<std::string>{gpgA->fingerprint()}, fingerprints(AptGpgKeyManager::kKeyring));
    update({keyB});
    EXPECT_EQ((std::set<std::string>{gpgA->fingerprint(), gpgB->fingerprint()}),
              fingerprints(AptGpgKeyManager::kKeyring));
    const std::string before = root.readFile(AptGpgKeyManager::kKeyring);
    update({});
    EXPECT_EQ(before, root.readFile(AptGpgKeyManager::kKeyring));

    EXPECT_FALSE(root.exists(AptGpgKeyManager::kTrustedCopy));
    EXPECT_EQ(
        "644",
        root.runChecked(std::string("stat -c %a ") + AptGpgKeyManager::kKeyring).substr(0, 3));
    EXPECT_EQ("", root.ownEntries("/tmp")) << "temporary homes and key files are removed";
}

// APT reads the keyring as its own user: it is readable by all, whatever
// the umask the program was started with.
TEST_F(AptGpgKeyManagerTest, TheKeyringIsReadableByAllUnderARestrictiveUmask) {
    const mode_t umask = ::umask(077);
    update({keyA});
    ::umask(umask);
    EXPECT_EQ(
        "644",
        root.runChecked(std::string("stat -c %a ") + AptGpgKeyManager::kKeyring).substr(0, 3));
}

TEST_F(AptGpgKeyManagerTest, AKeyringThatHoldsTheKeysAsTheyAreIsNotWrittenAgain) {
    sandbox::GpgHome product("Product C <c@example.invalid>");
    const std::string first = product.armoredPublicKey();
    update({first, keyA});
    const std::string written = root.readFile(AptGpgKeyManager::kKeyring);
    const auto exports = [&](std::size_t from) {
        std::size_t n = 0;
        for (std::size_t i = from; i < runner.commands().size(); ++i)
            if (runner.commands()[i].find("--export") != std::string::npos) ++n;
        return n;
    };

    std::size_t before = runner.commands().size();
    update({first});
    EXPECT_EQ(0u, exports(before)) << "the keyring already held the key";
    EXPECT_EQ(written, root.readFile(AptGpgKeyManager::kKeyring));
    root.runChecked(std::string("chmod 600 ") + AptGpgKeyManager::kKeyring);
    update({keyA});
    EXPECT_EQ("644",
              root.runChecked(std::string("stat -c %a ") + AptGpgKeyManager::kKeyring).substr(0, 3))
        << "APT's own user can read the keyring kept as it was";

    // The same key with a new user id: the keyring takes the new copy.
    sandbox::runChecked([&] {
        std::vector<std::string> command = product.gpgCommand();
        command.insert(command.end(), {"--quick-add-uid", product.fingerprint(),
                                       "Product C Signing <c2@example.invalid>"});
        return command;
    }());
    before = runner.commands().size();
    update({product.armoredPublicKey()});
    EXPECT_EQ(1u, exports(before));
    EXPECT_NE(written, root.readFile(AptGpgKeyManager::kKeyring));
    EXPECT_EQ((std::set<std::string>{gpgA->fingerprint(), product.fingerprint()}),
              fingerprints(AptGpgKeyManager::kKeyring));
    for (const std::string& command : runner.commands())
        EXPECT_EQ(std::string::npos, command.find("command -v")) << command;
}

/// The GnuPG runs of one update: their number, and how many imported or
/// exported.
struct GpgRuns {
    std::size_t all = 0;
    std::size_t importsAndExports = 0;
};

TEST_F(AptGpgKeyManagerTest, AnUpdateThatWouldChangeNothingRunsNoGnuPG) {
    const auto runsOf = [&](const std::set<std::string>& keys) {
        const std::size_t before = runner.commands().size();
        update(keys);
        GpgRuns runs;
        for (std::size_t i = before; i < runner.commands().size(); ++i) {
            const std::string& command = runner.commands()[i];
            if (command.find("gpg") == std::string::npos) continue;
            ++runs.all;
            if (command.find(" --import ") != std::string::npos ||
                command.find(" --export ") != std::string::npos)
                ++runs.importsAndExports;
        }
        return runs;
    };
    const std::string keyring = AptGpgKeyManager::kKeyring;
    update({keyA});
    const std::string onlyA = root.readFile(keyring);
    EXPECT_EQ(2u, runsOf({keyA, keyB}).importsAndExports) << "the keyring and B read at once";
    const std::string both = root.readFile(keyring);

    // What the two runs made is what importing the earlier keyring and the
    // new key into an empty home and exporting it all makes.
    root.writeFile("/tmp/ring.gpg", onlyA);
    root.writeFile("/tmp/b.asc", keyB);
    root.runChecked(
        "mkdir -m 700 /tmp/home && gpg --no-options --homedir /tmp/home --batch --import "
        "/tmp/ring.gpg /tmp/b.asc 2>/dev/null && gpg --no-options --homedir /tmp/home --batch "
        "--export > /tmp/made.gpg");
    EXPECT_EQ(root.readFile("/tmp/made.gpg"), both);
    root.runChecked("gpgconf --homedir /tmp/home --kill all; rm -rf /tmp/home /tmp/*.gpg /tmp/b.asc");

    EXPECT_EQ(0u, runsOf({keyA, keyB}).all) << "the same keys";
    EXPECT_EQ(0u, runsOf({keyB}).all) << "a key merged before";
    EXPECT_EQ(both, root.readFile(keyring));
    EXPECT_EQ("644", root.runChecked("stat -c %a " + keyring).substr(0, 3));

    // A listing takes the keyring back at its end: the next run that wants
    // the same keys gets the keyring those keys made before.
    root.runChecked("rm " + keyring);
    update({keyA});
    const std::string madeFromA = root.readFile(keyring);
    root.runChecked("rm " + keyring);
    EXPECT_EQ(0u, runsOf({keyA}).all);
    EXPECT_EQ(madeFromA, root.readFile(keyring));
    root.runChecked("rm " + keyring);
    EXPECT_LT(0u, runsOf({keyA, keyB}).all) << "other keys than those that made the copy";
    EXPECT_EQ((std::set<std::string>{gpgA->fingerprint(), gpgB->fingerprint()}),
              fingerprints(keyring));

    // A keyring changed since, or a record that others could have written,
    // costs a full update again.
    placeKeyring(keyring, *gpgA);
    EXPECT_LT(0u, runsOf({keyA, keyB}).all);
    EXPECT_EQ((std::set<std::string>{gpgA->fingerprint(), gpgB->fingerprint()}),
              fingerprints(keyring));
    root.runChecked(std::string("chmod 666 ") + AptKeyringRecord::kFolder +
                    AptKeyringRecord::kRecordName);
    EXPECT_LT(0u, runsOf({keyA, keyB}).all);
}

TEST_F(AptGpgKeyManagerTest, AKeyringIsReadWithoutThePrivateHomesKeys) {
    placeKeyring("/etc/apt/other.gpg", *gpgOther);
    AptGpgKeyManager manager(context);
    manager.importKey(keyA);
    EXPECT_EQ(std::set<std::string>{gpgOther->fingerprint()},
              manager.getKeyringFingerprints("/etc/apt/other.gpg"));
    EXPECT_TRUE(manager.getKeyringFingerprints("/etc/apt/missing.gpg").empty());
}

TEST_F(AptGpgKeyManagerTest, AKeyringOfPlainPacketsIsReadWithoutGnuPG) {
    const std::string plain = scratch.file("plain.gpg");
    gpgA->exportPublicKey(plain, sandbox::GpgHome::KeyFormat::kBinary);
    const std::string other = scratch.file("other.gpg");
    gpgOther->exportPublicKey(other, sandbox::GpgHome::KeyFormat::kBinary);
    root.writeFile("/etc/apt/two.gpg", readFile(plain) + readFile(other));
    AptGpgKeyManager manager(context);
    std::size_t before = runner.commands().size();
    EXPECT_EQ((std::set<std::string>{gpgA->fingerprint(), gpgOther->fingerprint()}),
              manager.getKeyringFingerprints("/etc/apt/two.gpg"));
    EXPECT_EQ(before, runner.commands().size()) << runner.commands().back();

    // Anything else is GnuPG's to read: a keybox, an armored key, a keyring
    // that ends inside a packet.
    const std::string cut = readFile(plain).substr(0, readFile(plain).size() - 3);
    std::set<std::string> fingerprints;
    EXPECT_FALSE(readPrimaryFingerprints(cut, fingerprints));
    EXPECT_FALSE(readPrimaryFingerprints(keyA, fingerprints));
    root.writeFile("/tmp/a.asc", keyA);
    root.runChecked(
        "gpg --no-options --homedir /root --batch --no-default-keyring --keyring "
        "/etc/apt/box.gpg --import /tmp/a.asc 2>/dev/null; rm /tmp/a.asc");
    EXPECT_FALSE(readPrimaryFingerprints(root.readFile("/etc/apt/box.gpg"), fingerprints));
    before = runner.commands().size();
    EXPECT_EQ(std::set<std::string>{gpgA->fingerprint()},
              manager.getKeyringFingerprints("/etc/apt/box.gpg"));
    EXPECT_EQ(before + 1, runner.commands().size());
}

TEST_F(AptGpgKeyManagerTest, AnEarlierSystemWideCopyGoesOnlyWhenItHoldsProductKeysAlone) {
    placeKeyring(AptGpgKeyManager::kTrustedCopy, *gpgA);
    update({keyA});
    EXPECT_FALSE(root.exists(AptGpgKeyManager::kTrustedCopy));

    placeKeyring(AptGpgKeyManager::kTrustedCopy, *gpgOther);
    update({keyA});
    EXPECT_EQ(std::set<std::string>{gpgOther->fingerprint()},
              fingerprints(AptGpgKeyManager::kTrustedCopy));
}

TEST_F(AptGpgKeyManagerTest, TheLegacyKeyringLosesTheProductKeysOnly) {
    // A legacy keyring holding a product key and another key.
    placeKeyring(AptGpgKeyManager::kLegacyKeyring, *gpgA);
    const std::string other = scratch.file("other.gpg");
    gpgOther->exportPublicKey(other, sandbox::GpgHome::KeyFormat::kBinary);
    root.copyIn(other, "/tmp/other.gpg");
    root.runChecked(std::string("gpg --no-options --homedir /root --batch --no-default-keyring "
                                "--keyring ") +
                    AptGpgKeyManager::kLegacyKeyring +
                    " --import /tmp/other.gpg; rm /tmp/other.gpg");
    update({keyA});
    EXPECT_EQ(std::set<std::string>{gpgOther->fingerprint()},
              fingerprints(AptGpgKeyManager::kLegacyKeyring));

    const std::string untouched = root.readFile(AptGpgKeyManager::kLegacyKeyring);
    update({keyB});
    EXPECT_EQ(untouched, root.readFile(AptGpgKeyManager::kLegacyKeyring));
}

TEST_F(AptGpgKeyManagerTest, ABrokenKeyFailsTheImportAndLeavesTheKeyring) {
    update({keyA});
    const std::string before = root.readFile(AptGpgKeyManager::kKeyring);
    const error e =
        thrownError([&] { update({"-----BEGIN PGP PUBLIC KEY BLOCK-----\nbroken\n"}); });
    EXPECT_NE(std::string::npos, e.message().find("Unable to import GPG key.")) << e.message();
    EXPECT_EQ(before, root.readFile(AptGpgKeyManager::kKeyring));
}

}  // namespace
