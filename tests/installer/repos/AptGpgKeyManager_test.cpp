#include "installer/repos/AptGpgKeyManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/base/error.h"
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

TEST(AptGpgKeyListingTest, WithoutGnuPGTheManagerCannotBeMadeAndSaysWhy) {
    RecordingCommandRunner runner;
    for (const char* name : {"gpg", "gpg2", "gpg1"})
        runner.answer(std::string("command -v ") + name, "", 1);
    GpgKeyManager::Context context;
    context.runner = &runner;
    const error e = thrownError([&] { AptGpgKeyManager manager(context); });
    EXPECT_EQ(error::SYSTEM, e.e_class);
    EXPECT_NE(std::string::npos, e.message().find("gnupg, gnupg2 and gnupg1"));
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

TEST_F(AptGpgKeyManagerTest, AKeyringIsReadWithoutThePrivateHomesKeys) {
    placeKeyring("/etc/apt/other.gpg", *gpgOther);
    AptGpgKeyManager manager(context);
    manager.importKey(keyA);
    EXPECT_EQ(std::set<std::string>{gpgOther->fingerprint()},
              manager.getKeyringFingerprints("/etc/apt/other.gpg"));
    EXPECT_TRUE(manager.getKeyringFingerprints("/etc/apt/missing.gpg").empty());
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
